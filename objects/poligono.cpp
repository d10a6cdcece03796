/*
 * Keeps a polygon's points and drawing attributes and pushes them to its window side. Most setters
 * store a value and end in cambiado, which updates the shape, reads its rectangle back, redraws
 * and, if asked, raises EV_CHANGE. The window side must be in place before any of this runs,
 * because lado is used without a test.
 */
#include "objects/poligono.h"

#include "book/tipo_objeto.h"

namespace {

// Point numbers start at 1. The lower test is needed because 0 would pass the upper one; with an
// empty list no number is in range.
bool enRango(int n, size_t cantidad) { return n >= 1 && static_cast<size_t>(n) <= cantidad; }

}  // namespace

PPoligono::PPoligono(Escena &e, const char *n) : Objeto(e, n, -1, -1, 0) { tipo = TIPO_POLIGONO; }

void PPoligono::redibujar() { lado->actualizar(); }

void PPoligono::moverA(int px, int py) {
    estPosicion(px, py);
    // Read after the move, since the rectangle is taken from where the shape lies now.
    rectanguloForma = lado->rectangulo();
}

void PPoligono::cambiado(bool conAviso) {
    // The shape must take the new state before its rectangle is read, or rectanguloForma would
    // describe the old outline. The event comes last, so a handler sees everything updated.
    lado->mostrarForma();
    rectanguloForma = lado->rectangulo();
    redibujar();
    if (conAviso) dispararEvento(EV_CHANGE);
}

void PPoligono::adicionarPunto(int px, int py) {
    // This also applies after the list has been emptied: the next point added sets the position
    // again.
    if (puntos.empty()) {
        x = px;
        y = py;
    }
    puntos.push_back({px, py});
    cambiado(true);
}

void PPoligono::insertarPunto(int n, int px, int py) {
    // With two points, n = 2 inserts between them, while n = 3 inserts nothing rather than
    // appending. The shape is refreshed either way, with no EV_CHANGE.
    if (enRango(n, puntos.size())) puntos.insert(puntos.begin() + (n - 1), Coordenada{px, py});
    cambiado(false);
}

void PPoligono::estPunto(int n, int px, int py) {
    if (!enRango(n, puntos.size())) return;
    puntos[static_cast<size_t>(n - 1)] = {px, py};
    cambiado(false);
}

void PPoligono::eliminarPunto(int n) {
    if (enRango(n, puntos.size())) puntos.erase(puntos.begin() + (n - 1));
    // EV_CHANGE is raised even when n was out of range and nothing was removed.
    cambiado(true);
}

std::optional<Coordenada> PPoligono::obtPunto(int n) const {
    if (!enRango(n, puntos.size())) return std::nullopt;
    return puntos[static_cast<size_t>(n - 1)];
}

void PPoligono::estEstilo(int regla) {
    reglaRelleno = regla;
    cambiado(true);
}

void PPoligono::estEntramado(int estilo) {
    estiloRelleno = estilo;
    cambiado(true);
}

void PPoligono::estEstiloLinea(int estilo) {
    estiloLinea = estilo;
    cambiado(true);
}

void PPoligono::estColorFondo(RegistroColor c) {
    colorRelleno = c;
    cambiado(true);
}

void PPoligono::estColorLinea(RegistroColor c) {
    colorLinea = c;
    cambiado(true);
}

void PPoligono::estGrosorLinea(int g) {
    grosor = g;
    cambiado(true);
}

void PPoligono::estVisible(bool v) {
    lado->mostrarVisible(v);
    // Set before the events, so their handlers read the new visibility.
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
        escena->estPunteroPagina();
        redibujar();
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

bool PPoligono::Destroy() {
    // The points go and the shape is let go, but lado itself stays owned by the object.
    puntos.clear();
    lado->destruir();
    return true;
}
