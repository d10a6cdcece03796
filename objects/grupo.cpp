#include "objects/grupo.h"

#include <string>
#include <unordered_set>

#include "engine/library.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "book/tipo_objeto.h"
#include "objects/builtins_tipos.h"

namespace {

void moverMiembros(PGrupo &g, int dx, int dy, std::unordered_set<const Objeto *> &movidos) {
    for (Objeto *m : g.miembros) {
        if (!movidos.insert(m).second) continue;
        if (m->tipo == TIPO_GRUPO) {
            auto &sub = static_cast<PGrupo &>(*m);
            if (sub.miembros.empty()) continue;
            moverMiembros(sub, dx, dy, movidos);
            sub.x += dx;
            sub.y += dy;
        } else {
            const Coordenada p = m->posicion();
            m->moverA(p.x + dx, p.y + dy);
        }
    }
}

}  // namespace

// zsgrupoadicionarobjeto (group, object): the first alive group object of that name and
// the first alive object of that name, whoever made them (the same object may be both);
// once both are found the object joins the group. Nothing when either is missing.
void bGrupoAdicionarObjeto() {
    const std::string objeto = wStackPopString();
    const std::string grupo = wStackPopString();
    wStackDropArgs();
    if (!escenaActual) return;
    PGrupo *g = nullptr;
    Objeto *miembro = nullptr;
    for (int i = 1; Objeto *o = escenaActual->obtObjeto(i); ++i) {
        if (!o->vivo) continue;
        if (!g && o->tipo == TIPO_GRUPO && o->nombre == grupo) g = static_cast<PGrupo *>(o);
        if (!miembro && o->nombre == objeto) miembro = o;
        if (g && miembro) {
            g->miembros.push_back(miembro);
            return;
        }
    }
}

PGrupo::PGrupo(Escena &v, const char *n, int px, int py) : ObjetoInerte(v, n, px, py, 0) { tipo = TIPO_GRUPO; }

void PGrupo::estPosicion(int px, int py) {
    if (miembros.empty()) return;
    std::unordered_set<const Objeto *> movidos{this};
    moverMiembros(*this, px - x, py - y, movidos);
    x = px;
    y = py;
}

PGrupo *crearGrupo(Escena &escena, const char *nombre, int x, int y) { return new PGrupo(escena, nombre, x, y); }

Objeto *grupoDesdeEscena(Escena &escena) {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    return crearGrupo(escena, nombre.c_str(), x, y);
}
