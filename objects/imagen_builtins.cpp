// The image's own builtin routine; its rows are in objects/builtins_tipos.cpp.
#include "engine/library.h"
#include "objects/builtins_tipos.h"
#include "objects/familia.h"
#include "objects/imagen.h"

namespace {

using I = PImagen;
constexpr int32_t K = TIPO_IMAGEN;

}  // namespace

void bImagenEstEstado() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<I>(K, nombre, [n](I &i) {
        i.estEstado(n);
        i.redibujar();
    });
}
