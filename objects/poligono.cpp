#include "objects/poligono.h"

#include "book/tipo_objeto.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"

namespace {

PPoligono &poligono(Objeto &o) { return static_cast<PPoligono &>(o); }

bool enRango(int n, size_t cantidad) { return n >= 1 && static_cast<size_t>(n) <= cantidad; }

}  // namespace

PPoligono::PPoligono(Proyector &v, const char *n) : ObjetoVentana(v, n, -1, -1, 0) {
    forma = DragShape::dePoligono(v.medidor(), &puntos, x, y, this);
    forma->grosorLinea = grosor;
    v.agregarForma(forma);
    agregarAGrupo({forma, PARTE_FORMA});
    rectanguloForma = forma->obtRectangulo();
    tipo = TIPO_POLIGONO;
    const int f = forma->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { poligono(o).alPasarRaton(); });
    for (int raton = 0; raton < 6; ++raton) v.registrarEstadoForma(f, raton, raton);
}

void PPoligono::redibujar() { vista->actualizarObjeto(this); }

void PPoligono::moverA(int px, int py) {
    estPosicion(px, py);
    rectanguloForma = forma->obtRectangulo();
}

void PPoligono::cambiado(bool conAviso) {
    rectanguloForma = forma->obtRectangulo();
    redibujar();
    if (conAviso) dispararEvento(EV_CHANGE);
}

void PPoligono::adicionarPunto(int px, int py) {
    if (puntos.empty()) {
        x = px;
        y = py;
    }
    puntos.emplace_back(px, py);
    cambiado(true);
}

void PPoligono::insertarPunto(int n, int px, int py) {
    if (enRango(n, puntos.size())) puntos.insert(puntos.begin() + (n - 1), wxPoint(px, py));
    cambiado(false);
}

void PPoligono::estPunto(int n, int px, int py) {
    if (!enRango(n, puntos.size())) return;
    puntos[static_cast<size_t>(n - 1)] = wxPoint(px, py);
    cambiado(false);
}

void PPoligono::eliminarPunto(int n) {
    if (enRango(n, puntos.size())) puntos.erase(puntos.begin() + (n - 1));
    cambiado(true);
}

std::optional<wxPoint> PPoligono::obtPunto(int n) const {
    if (!enRango(n, puntos.size())) return std::nullopt;
    return puntos[static_cast<size_t>(n - 1)];
}

void PPoligono::estEstilo(int regla) {
    forma->reglaRelleno = regla;
    cambiado(true);
}

void PPoligono::estEntramado(int estilo) {
    forma->estiloRelleno = estilo;
    cambiado(true);
}

void PPoligono::estEstiloLinea(int estilo) {
    forma->estiloLinea = estilo;
    cambiado(true);
}

void PPoligono::estColorFondo(RegistroColor c) {
    forma->colorRelleno = colorWx(c);
    cambiado(true);
}

void PPoligono::estColorLinea(RegistroColor c) {
    forma->colorLinea = colorWx(c);
    cambiado(true);
}

void PPoligono::estGrosorLinea(int g) {
    grosor = g;
    forma->grosorLinea = g;
    cambiado(true);
}

void PPoligono::estVisible(bool v) {
    forma->visible = v;
    vista->redibujarForma(forma);
    visible = v ? 1 : 0;
    dispararEvento(v ? EV_SHOW : EV_HIDE);
    dispararEvento(EV_CHANGE);
}

void PPoligono::alPasarRaton() {
    if (activo) aplicarPuntero();
}

void PPoligono::restaurarEstadoNormal() {
    if (activo) restaurarPunteroAplicacion();
}

void PPoligono::estActivo(bool a) {
    if (!a) {
        arrastrable = 1;
        vista->estPunteroPagina();
        redibujar();
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

bool PPoligono::Destroy() {
    puntos.clear();
    forma->Destroy();
    return true;
}

PPoligono *crearPoligono(Proyector &vista, const char *nombre, int modo) {
    auto *p = new PPoligono(vista, nombre);
    vista.estActivoObjeto(p, modo != 0);
    return p;
}

Objeto *poligonoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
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
    for (int i = 1; i <= p.puntos.cantidad(); ++i) {
        const RegistroPunto *punto = p.puntos.obt(i);
        o->adicionarPunto(punto->x, punto->y);
    }
    if (b) {
        // Where the rectangle lies once the polygon stands at the record's position.
        const wxRect rect = o->forma->obtRectangulo();
        const wxPoint origen = o->grupo->obtPosicion();
        b->rectangulo = {rect.x - origen.x + r.x, rect.y - origen.y + r.y, rect.width, rect.height};
    }
    return o;
}
