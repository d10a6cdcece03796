// `zsimagen`: the image's class.
#include <string>

#include "objects/vista_imagen.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using I = PImagen;

// (nombre, fichero, pos, dimension): the file as given (a missing one shows black).
void nuevo() {
    // Script arguments 3 and 4, the position and the size, reach the lambda as p and d.
    nuevoEnCaja(3, [](Metodo &m, const Punto &p, const Dim &d) {
        // The text is copied into a std::string because crearImagen takes a C string and a view
        // need not end in a null character. The temporary made for the name lives until
        // crearImagen returns.
        const std::string fichero(m.texto(2));
        return crearImagen(vistaScript(), fichero.c_str(), std::string(m.texto(1)).c_str(), p.x, p.y, 1, d.ancho,
                           d.alto);
    });
}

// Shows picture 1 or 2, then the object is drawn again.
void estEstado() {
    // The state is stored before the redraw, so the redraw can show the newly chosen picture; an
    // object whose vivo is false keeps the new state but is not redrawn.
    Metodo m;
    I &i = objetoTipo<I>(m);
    i.estEstado(m.entero(1));
    if (i.vivo) i.redibujar();
    m.sinResultado();
}

}  // namespace

// Columns: script name, handler, fewest and most arguments, parameter text. The empty row ends the
// table.
const MiembroClase kMiembrosImagen[] = {
    {"new", nuevo, 4, 4, "nombre as string, fichero as string, pos as zsPunto, dimension as zsDim"},
    {"estimagen", mFichero<I, &I::estImagen1>, 1, 1, "fichero as string"},
    {"estimagen2", mFichero<I, &I::estImagen2>, 1, 1, "fichero as string"},
    {"esttipoimagen", mEntero<I, &I::estTipoImagen>, 1, 1, "tipo as integer"},
    {"obttipoimagen", mObtNumero<I, &I::obtTipoImagen>, 0, 0, ""},
    {"obtestado", mObtNumero<I, &I::obtEstado>, 0, 0, ""},
    {"estestado", estEstado, 1, 1, "estado as integer"},
    {"estimagenib", mImagen<I, &I::estImagenDesdeImagen1>, 1, 1, "data as zsImagenBase"},
    {"estimagen2ib", mImagen<I, &I::estImagenDesdeImagen2>, 1, 1, "data as zsImagenBase"},
    {"estangulocolores", mEntero<I, &I::estAnguloHue>, 1, 1, "angulo as integer"},
    {},
};
