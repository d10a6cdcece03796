// `zsctexto`: the text box's class.
#include <string>

#include "objects/vista_input.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using C = PInput;

// (nombre, pos, largo): a box largo pixels wide, redrawn once more after its "load".
void nuevo() {
    Metodo m;
    const int largo = m.entero(3);
    const Punto &p = m.valor<Punto>(2, clase::zspunto);
    const std::string nombre(m.texto(1));
    PInput *c = crearCajaTexto(vistaScript(), nombre.c_str(), p.x, p.y, 1, largo);
    void *handle = handleObjeto(*c);
    enlazarObjetoCreado(m, *c);
    // "load" may have destroyed it.
    if (Objeto *o = objetoDeHandle(handle)) o->redibujar();
}

}  // namespace

const MiembroClase kMiembrosCajaTexto[] = {
    {"new", nuevo, 3, 3, "nombre as string, pos as zsPunto, largo as integer"},
    {"esttexto", mTexto<C, &C::estTexto>, 1, 1, "texto as string"},
    {"obttexto", mObtTexto<C, &C::obtTexto>, 0, 0, ""},
    {"estfuente", mFuente<C>, 1, 1, "fuente as zsFuente"},
    {"obtfuente", mObtFuente<C, &C::fuente>, 0, 0, ""},
    {"vaciar", mOperacion<C, &C::vaciar>, 0, 0, ""},
    {"vacia", mObtNumero<C, &C::estaVacia>, 0, 0, ""},
    {"estcolormarco", mColor<C, &C::estColorMarco>, 1, 1, "color as zsColor"},
    {"obtcolormarco", mObtColor<C, &C::colorMarco>, 0, 0, ""},
    {"estmarcovisible", mBandera<C, &C::estMarcoVisible>, 1, 1, "visible as integer"},
    {},
};
