// The image's builtin family, one row per builtin.
#include <wx/image.h>

#include "engine/files.h"
#include "engine/library.h"
#include "objects/familia_wx.h"
#include "objects/imagen.h"
#include "player/proyector.h"

namespace {

using I = PImagen;
constexpr int32_t K = TIPO_IMAGEN;

// name, file: the picture, when the file is there; a missing file changes nothing.
template <void (I::*Op)(const char *)>
void bFichero() {
    const std::string fichero = rutaNormalizada(wStackPopString());
    const std::string nombre = popNombre();
    if (!wFileExists(fichero.c_str())) return;
    paraCada<I>(K, nombre, [&fichero](I &i) { (i.*Op)(fichero.c_str()); });
}

// name, image: the picture from an image a script holds (Nothing changes nothing).
template <void (I::*Op)(const wxImage &)>
void bImage() {
    const wxImage imagen = popImagenScript();
    const std::string nombre = popNombre();
    if (!imagen.IsOk()) return;
    paraCada<I>(K, nombre, [&imagen](I &i) { (i.*Op)(imagen); });
}

void bEstEstado() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<I>(K, nombre, [n](I &i) {
        i.estEstado(n);
        i.vista->redibujarObjeto(&i);
    });
}

const wBuiltinBinding kBuiltinsImagen[] = {
    {"zsimagenestimagen", bFichero<&I::estImagen1>},
    {"zsimagenestimagen2", bFichero<&I::estImagen2>},
    {"zsimagenestimage", bImage<&I::estImagenDesdeImagen1>},
    {"zsimagenestimage2", bImage<&I::estImagenDesdeImagen2>},
    {"zsimagenesttipoimagen", bEntero<I, K, &I::estTipoImagen>},
    {"zsimagenobttipoimagen", bObtEntero<I, K, &I::obtTipoImagen>},
    {"zsimagenestestado", bEstEstado},
    {"zsimagenobtestado", bObtEntero<I, K, &I::obtEstado>},
    {nullptr, nullptr},
};

}  // namespace

// zscrearimagen (name, file, x, y, width, height).
Objeto *imagenDesdeScript(Proyector &vista) {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string fichero = rutaNormalizada(wStackPopString());
    const std::string nombre = wStackPopString();
    return crearImagen(vista, fichero.c_str(), nombre.c_str(), x, y, 1, ancho, alto);
}

void vincularBuiltinsImagen() { wBindBuiltins(kBuiltinsImagen); }
