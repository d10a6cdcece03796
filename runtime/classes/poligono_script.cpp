// `zspoligono`: the polygon's class. Points are numbered as the polygon's operations
// number them.
#include <string>

#include "objects/vista_poligono.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using P = PPoligono;

// (nombre): a polygon without points.
void nuevo() {
    // m.texto(1) gives a view of the text, so it is copied into a std::string for a terminated
    // c_str(); that temporary lives until crearPoligono returns.
    nuevoObjeto([](Metodo &m) { return crearPoligono(vistaScript(), std::string(m.texto(1)).c_str(), 1); });
}
void adicionarPunto() {
    Metodo m;
    P &o = objetoTipo<P>(m);
    const Punto &p = m.valor<Punto>(1, clase::zspunto);
    o.adicionarPunto(p.x, p.y);
    m.sinResultado();
}
// (n, punto): insertarpunto and estpunto.
template <void (P::*Op)(int, int, int)>
void puntoEn() {
    // Op is fixed at compile time for each row. With n 3 and a point (10, 20) it is called as
    // Op(3, 10, 20).
    Metodo m;
    P &o = objetoTipo<P>(m);
    const Punto &p = m.valor<Punto>(2, clase::zspunto);
    (o.*Op)(m.entero(1), p.x, p.y);
    m.sinResultado();
}
// (n): a new point; Nothing for a position the polygon lacks.
void obtPunto() {
    Metodo m;
    const auto p = objetoTipo<P>(m).obtPunto(m.entero(1));
    // Tested before p is read; no zspunto instance is made for a missing point.
    if (!p) return m.sinResultado();
    m.devolverNuevo(clase::zspunto, new Punto{p->x, p->y});
}

}  // namespace

// The mEntero rows cut their number toward zero, so 2.9 reaches eliminarPunto as 2, and the mColor
// rows turn a zscolor into a RegistroColor. The point routines are written out because they take
// or give a zspunto.
const MiembroClase kMiembrosPoligono[] = {
    {"new", nuevo, 1, 1, "nombre as string"},
    {"adicionarpunto", adicionarPunto, 1, 1, "punto as zsPunto"},
    {"insertarpunto", puntoEn<&P::insertarPunto>, 2, 2, "pos as integer, punto as zsPunto"},
    {"eliminarpunto", mEntero<P, &P::eliminarPunto>, 1, 1, "pos as integer"},
    {"estestilo", mEntero<P, &P::estEstilo>, 1, 1, "estilo as integer"},
    {"estestilolinea", mEntero<P, &P::estEstiloLinea>, 1, 1, "estilo as integer"},
    {"estentramado", mEntero<P, &P::estEntramado>, 1, 1, " entramado as integer"},
    {"estcolorfondo", mColor<P, &P::estColorFondo>, 1, 1, "color as zsColor"},
    {"estcolorlinea", mColor<P, &P::estColorLinea>, 1, 1, "color as zsColor"},
    {"estgrosorlinea", mEntero<P, &P::estGrosorLinea>, 1, 1, "grosor as integer"},
    {"estpunto", puntoEn<&P::estPunto>, 2, 2, "punto as integer, punto as zsPunto"},
    {"obtpunto", obtPunto, 1, 1, ""},
    {},
};
