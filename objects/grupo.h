// The group object (kind 11): a live object with no drawing of its own that holds other
// live objects of the page and moves them together. Scripts make it with zscreargrupo and
// fill it with zsgrupoadicionarobjeto; its members are not owned by it (they are objects of
// the page in their own right, and go with the page).
#pragma once

#include <vector>

#include "player/objeto.h"

class PGrupo : public ObjetoInerte {
public:
    PGrupo(Escena &escena, const char *nombre, int x, int y);

    // Moves every member by (x, y) minus the group's position, each object once (a group
    // among the members moves its own members the same way, and a group that holds itself
    // is not followed again); the position becomes (x, y). An empty group does nothing.
    void estPosicion(int x, int y);
    void moverA(int px, int py) override { estPosicion(px, py); }
    Coordenada posicion() const override { return {x, y}; }

    std::vector<Objeto *> miembros;
};

PGrupo *crearGrupo(Escena &escena, const char *nombre, int x, int y);
// zscreargrupo's creator (objects/creacion.h): pops name, x, y.
Objeto *grupoDesdeEscena(Escena &escena);
