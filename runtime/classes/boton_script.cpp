// `zsboton`: the button's class. Its methods run the button's own operations on the
// object the instance stands for.
#include <string>

#include "objects/vista_boton.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using B = PBoton;

// (nombre, fimagen, pos, dimensiones).
void nuevo() {
    // The script's arguments 1 and 2 are read inside the lambda, while pos and dimensiones, third
    // and fourth in the signature, reach it already converted as p and d.
    nuevoEnCaja(3, [](Metodo &m, const Punto &p, const Dim &d) {
        // Held in a local so that the pointer from c_str() stays valid through the call below.
        const std::string ruta = rutaScript(m.texto(2));
        // The path goes before the name here, the reverse of the script's order. The temporary
        // string gives the name a terminating null and lives only until crearBoton returns.
        return crearBoton(vistaScript(), ruta.c_str(), std::string(m.texto(1)).c_str(), p.x, p.y, 1, d.ancho,
                          d.alto);
    });
}

}  // namespace

// Setters and getters are bound as template arguments, so one wrapper serves several rows:
// estimagen2 reaches estImagen2 through mFichero, estimagen2ib reaches estImagen2Base through
// mImagen. The empty row stays last.
const MiembroClase kMiembrosBoton[] = {
    {"new", nuevo, 4, 4, "nombre as string, fimagen as string, pos as zsPunto, dimensiones as zsDim"},
    {"estimagen1", mFichero<B, &B::estImagen1>, 1, 1, "fimagen as string"},
    {"estimagen2", mFichero<B, &B::estImagen2>, 1, 1, "fimagen as string"},
    {"estimagen3", mFichero<B, &B::estImagen3>, 1, 1, "fimagen as string"},
    {"estimagen1ib", mImagen<B, &B::estImagen1Base>, 1, 1, "data as zsImagenBase"},
    {"estimagen2ib", mImagen<B, &B::estImagen2Base>, 1, 1, "data as zsImagenBase"},
    {"estimagen3ib", mImagen<B, &B::estImagen3Base>, 1, 1, "data as zsImagenBase"},
    {"esttexto", mTexto<B, &B::estTexto>, 1, 1, "texto as string"},
    {"estfuente", mFuente<B>, 1, 1, "fuente as zsFuente"},
    {"obttexto", mObtTexto<B, &B::texto>, 0, 0, ""},
    {"obtfuente", mObtFuente<B, &B::fuente>, 0, 0, ""},
    {"obtcolor1", mObtColor<B, &B::color1>, 0, 0, ""},
    {"obtcolor2", mObtColor<B, &B::color2>, 0, 0, ""},
    {"obtcolor3", mObtColor<B, &B::color3>, 0, 0, ""},
    {"estcolor1", mColor<B, &B::estColor1>, 1, 1, "color as zsColor"},
    {"estcolor2", mColor<B, &B::estColor2>, 1, 1, "color as zsColor"},
    {"estcolor3", mColor<B, &B::estColor3>, 1, 1, "color as zsColor"},
    {"estangulocolores", mEntero<B, &B::estAnguloHue>, 1, 1, "angulo as integer"},
    {},
};
