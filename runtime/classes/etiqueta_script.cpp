// `zsetiqueta`: the label's class.
#include <string>

#include "objects/vista_etiqueta.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using E = PEtiqueta;

// (nombre, texto, pos): the label takes the size of its text.
void nuevo() {
    // The script gives the name first and the text second, while crearEtiqueta takes them the
    // other way round. Both are built as std::string so that c_str() ends in a null; the name's
    // temporary lives only until the call returns.
    nuevoObjeto([](Metodo &m) {
        const Punto &p = m.valor<Punto>(3, clase::zspunto);
        const std::string texto(m.texto(2));
        return crearEtiqueta(vistaScript(), texto.c_str(), std::string(m.texto(1)).c_str(), p.x, p.y, 1, -1, -1);
    });
}

}  // namespace

// Rows with a member pointer bind a shared wrapper to one PEtiqueta method at compile time, so a
// new setter or getter of the same shape needs only a row here.
const MiembroClase kMiembrosEtiqueta[] = {
    {"new", nuevo, 3, 3, "nombre as string, texto as string, pos as zsPunto"},
    {"estcolor1", mColor<E, &E::estColor1>, 1, 1, "color as zsColor"},
    {"estcolor2", mColor<E, &E::estColor2>, 1, 1, "color as zsColor"},
    {"estcolor3", mColor<E, &E::estColor3>, 1, 1, "color as zsColor"},
    {"esttexto", mTexto<E, &E::estTexto>, 1, 1, "texto as string"},
    {"obttexto", mObtTexto<E, &E::texto>, 0, 0, ""},
    {"estfuente", mFuente<E>, 1, 1, "fuente as zsFuente"},
    {"obtfuente", mObtFuente<E, &E::fuente>, 0, 0, ""},
    {"obtcolor1", mObtColor<E, &E::color1>, 0, 0, ""},
    {"obtcolor2", mObtColor<E, &E::color2>, 0, 0, ""},
    {"obtcolor3", mObtColor<E, &E::color3>, 0, 0, ""},
    {},
};
