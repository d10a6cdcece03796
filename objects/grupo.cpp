#include "objects/grupo.h"

#include <string>
#include <unordered_set>

#include "engine/library.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "book/tipo_objeto.h"
#include "player/proyector.h"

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
            const wxPoint p = m->posicion();
            m->vista->moverObjeto(m, p.x + dx, p.y + dy);
        }
    }
}

void bCrearGrupo() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    if (proyectorActual) {
        PGrupo *g = crearGrupo(*proyectorActual, nombre.c_str(), x, y);
        g->eventosActivos = 1;
        g->instanciaScript = wCurrentObject;
        g->dispararEvento(EV_LOAD);
    }
    wStackPushNumber(1);
}

const wBuiltinBinding kBuiltinsGrupo[] = {
    {"zscreargrupo", bCrearGrupo},
    {nullptr, nullptr},
};

}  // namespace

PGrupo::PGrupo(Proyector &v, const char *n, int px, int py) : ObjetoInerte(v, n, px, py, 0) { tipo = TIPO_GRUPO; }

void PGrupo::estPosicion(int px, int py) {
    if (miembros.empty()) return;
    std::unordered_set<const Objeto *> movidos{this};
    moverMiembros(*this, px - x, py - y, movidos);
    x = px;
    y = py;
}

PGrupo *crearGrupo(Proyector &vista, const char *nombre, int x, int y) { return new PGrupo(vista, nombre, x, y); }

void vincularBuiltinsGrupo() { wBindBuiltins(kBuiltinsGrupo); }
