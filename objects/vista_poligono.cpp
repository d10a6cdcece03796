/*
 * Draws a polygon as a shape on the page view. The shape is given the address of puntos, a wxPoint
 * copy of the state's points, so that vector is refilled in place and must live as long as the
 * shape uses it. mostrarForma brings both points and look up to date from the state. The creation
 * functions attach this side first and then set the look and the points.
 */
#include "objects/vista_poligono.h"

#include "engine/stack.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/geometria_wx.h"
#include "player/grupo.h"
#include "player/proyector.h"

namespace {

PPoligono &poligono(Objeto &o) { return static_cast<PPoligono &>(o); }

}  // namespace

VistaPoligono::VistaPoligono(Proyector &v, PPoligono &p) : vista_(v), poligono_(p) {
    forma = DragShape::dePoligono(v.medidor(), &puntos, p.x, p.y, &p);
    // The thickness is set before the shape joins the view and before its rectangle is first
    // taken.
    forma->grosorLinea = p.grosor;
    v.agregarForma(forma);
    p.grupo->agregar({forma, PARTE_FORMA});
    // No points have been copied yet, so this is the rectangle of an empty polygon.
    p.rectanguloForma = rectangulo();
    const int f = forma->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { poligono(o).alPasarRaton(); });
    for (int raton = 0; raton < 6; ++raton) v.registrarEstadoForma(f, raton, raton);
}

void VistaPoligono::mostrarForma() {
    const PPoligono &p = poligono_;
    // Refilled rather than replaced, as the shape was given this vector's address. The points go
    // in before the look is applied.
    puntos.clear();
    for (const Coordenada &c : p.puntos) puntos.push_back(aWx(c));
    forma->estAspectoPoligono(p.reglaRelleno, p.estiloRelleno, p.estiloLinea, p.colorRelleno, p.colorLinea, p.grosor);
}

Rectangulo VistaPoligono::rectangulo() const { return deWx(forma->obtRectangulo()); }

void VistaPoligono::mostrarVisible(bool v) {
    forma->visible = v;
    vista_.redibujarForma(forma);
}

void VistaPoligono::actualizar() { vista_.actualizarObjeto(&poligono_); }

void VistaPoligono::destruir() {
    puntos.clear();
    forma->Destroy();
}

PPoligono *crearPoligono(Proyector &vista, const char *nombre, int modo) {
    auto *p = new PPoligono(vista, nombre);
    p->lado = std::make_unique<VistaPoligono>(vista, *p);
    vista.estActivoObjeto(p, modo != 0);
    return p;
}

Objeto *poligonoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    // b is null when the record has no polygon properties. p then refers to the defaults, so only
    // b may be written to.
    PropiedadesPoligono *b = r.propiedadesDe<PropiedadesPoligono>();
    const PropiedadesPoligono &p = propiedadesODefecto<PropiedadesPoligono>(r);
    PPoligono *o = crearPoligono(vista, r.nombre, modo);
    // Built where every object of a page is built until it is placed.
    o->estPosicion(X_CREACION, Y_CREACION);
    o->estEstilo(p.estilo);
    o->estEntramado(p.entramado);
    o->estEstiloLinea(p.estiloLinea);
    o->estColorFondo(p.colorFondo);
    o->estColorLinea(p.colorLinea);
    o->estGrosorLinea(p.grosor);
    // The record's points are numbered from 1, so the loop includes cantidad().
    for (int i = 1; i <= p.puntos.cantidad(); ++i) {
        const RegistroPunto *punto = p.puntos.obt(i);
        o->adicionarPunto(punto->x, punto->y);
    }
    if (b) {
        // Where the rectangle lies once the polygon stands at the record's position.
        const wxRect rect = vistaPoligono(*o).forma->obtRectangulo();
        const wxPoint origen = o->grupo->obtPosicion();
        // Takes away the place where the polygon was built and adds the record's. If the group is
        // at x = 500, the rectangle at 495 and r.x is 40, the result is 495 - 500 + 40 = 35:
        // points left of the origin keep their offset.
        b->rectangulo = {rect.x - origen.x + r.x, rect.y - origen.y + r.y, rect.width, rect.height};
    }
    return o;
}

// zscrearpoligono (name): a polygon without points, at (-1, -1) until it gets some.
Objeto *poligonoDesdeScript(Proyector &vista) {
    const std::string nombre = wStackPopString();
    return crearPoligono(vista, nombre.c_str(), 1);
}
