// The image's builtin family, one row per builtin. (The rows that take a picture held by a
// script are its window side's, objects/vista_imagen.cpp.)
#include "engine/library.h"
#include "objects/familia.h"
#include "objects/imagen.h"

namespace {

using I = PImagen;
constexpr int32_t K = TIPO_IMAGEN;

void bEstEstado() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<I>(K, nombre, [n](I &i) {
        i.estEstado(n);
        i.redibujar();
    });
}

const wBuiltinBinding kBuiltinsImagen[] = {
    // A missing file changes nothing.
    {"zsimagenestimagen", bFichero<I, K, &I::estImagen1>},
    {"zsimagenestimagen2", bFichero<I, K, &I::estImagen2>},
    {"zsimagenesttipoimagen", bEntero<I, K, &I::estTipoImagen>},
    {"zsimagenobttipoimagen", bObtEntero<I, K, &I::obtTipoImagen>},
    {"zsimagenestestado", bEstEstado},
    {"zsimagenobtestado", bObtEntero<I, K, &I::obtEstado>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsImagen() { wBindBuiltins(kBuiltinsImagen); }
