/*
 * State changes of a live object, with all drawing left to its scene. Construction creates the
 * group and then joins the page's list; the index received there is what events later travel
 * under. Moves and cursor changes go through the same scene pointer.
 */
#include "player/objeto.h"

#include "book/tipo_objeto.h"

Objeto::Objeto(Escena &e, const char *n, int px, int py, int act)
    : nombre(n ? n : ""), x(px), y(py), escena(&e), grupo(e.nuevoGrupo(px, py)), activo(act) {
    // Runs before the kind's own constructor body, so the scene can store the pointer but not yet
    // use the kind's overrides.
    indice = e.agregarObjeto(this);
}

Objeto::~Objeto() = default;

wObject *duenoPerdido() {
    static char marca;
    // The static's address is unique and never null, so a lost owner cannot be mistaken for null,
    // which marks the book's objects.
    return reinterpret_cast<wObject *>(&marca);
}

void Objeto::estPosicion(int px, int py) {
    if (tipo == TIPO_TABLA) {
        x = px;
        y = py;
        // For a table, (0, 40) is stored as given while the group goes to (1, 40), so the default
        // posicion() then reports 1.
        escena->moverGrupo(*this, px == 0 ? 1 : px, py == 0 ? 1 : py);
        return;
    }
    escena->moverGrupo(*this, px, py);
    x = px;
    y = py;
}

void Objeto::dispararEvento(int codigo, const DatosEvento *datos) {
    // An object that a routine destroyed meanwhile (the page changed) raises nothing: its
    // number may already name an object of the new page.
    if (!vivo || escena->obtObjeto(indice) != this) return;
    escena->dispararEvento(indice, codigo, datos);
}

bool Objeto::punteroPropio() const {
    return cursor != escena->punteroAplicacion || ficheroCursor != escena->ficheroPunteroAplicacion;
}

void Objeto::aplicarPuntero() {
    if (punteroPropio()) escena->estPuntero(cursor, ficheroCursor);
}

void Objeto::restaurarPunteroAplicacion() {
    if (punteroPropio()) escena->estPuntero(escena->punteroAplicacion, escena->ficheroPunteroAplicacion);
}
