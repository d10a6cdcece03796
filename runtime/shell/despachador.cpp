#include "runtime/shell/despachador.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/error.h"
#include "engine/host.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "engine/call.h"
#include "player/grupo.h"
#include "player/llamadas.h"
#include "player/objeto.h"
#include "player/proyector.h"

int cerrandoMarco = 0;

namespace {

// Runs the routine of that name, when there is one, with the event's arguments.
void ejecutar(const std::string &nombre, wObject *instancia, const FilaEvento &fila, const DatosEvento *datos) {
    wSymbol *rutina = buscarRutinaEvento(nombre.c_str(), instancia);
    // Nothing to run: nothing is pushed either.
    if (!rutina) return;
    const int argc = apilarArgumentosEvento(fila, datos);
    ejecutarRutinaEvento(rutina, instancia, argc);
}

void despachar(Proyector &vista, intptr_t origen, const FilaEvento &fila, int codigo, const DatosEvento *datos) {
    switch (fila.grupo) {
    case GrupoEvento::Ninguno:
        return;
    case GrupoEvento::Objeto: {
        Objeto *o = vista.obtObjeto(static_cast<int>(origen));
        if (!o || !fila.palabra) return;
        if (!fila.siempre && o->eventosActivos != 1) return;
        if (codigo == EV_SELECT && cerrandoMarco) return;
        // Its owner was freed: no method of it can run.
        if (o->instanciaScript == duenoPerdido()) return;
        ejecutar(nombreRutinaEvento(fila.palabra, o->nombre.c_str()), o->instanciaScript, fila, datos);
        return;
    }
    case GrupoEvento::Pagina: {
        if (!modoProyecto) return;
        const RegistroPagina *p = vista.sesion().libro().obtPagina(static_cast<int>(origen));
        if (!p) return;
        std::string nombre = nombreRutinaEvento(fila.palabra, p->nombre.c_str());
        wCStrLower(nombre.data());
        ejecutar(nombre, nullptr, fila, datos);
        return;
    }
    case GrupoEvento::Aplicacion:
        if (modoProyecto && !fila.siempre) return;
        ejecutar(fila.palabra, nullptr, fila, datos);
        return;
    case GrupoEvento::Sonido:
    case GrupoEvento::Temporizador: {
        // The origin is the source's name. It is used as given: routine names are kept in
        // lower case, so a name with a capital letter finds no routine.
        if (!modoProyecto || !origen) return;
        const std::string fuente = reinterpret_cast<const char *>(origen);
        if (std::any_of(fuente.begin(), fuente.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return;
        for (const char *palabra : {fila.palabra, fila.palabra2})
            if (palabra) ejecutar(nombreRutinaEvento(palabra, fuente.c_str()), nullptr, fila, datos);
        return;
    }
    }
}

}  // namespace

void despacharEvento(Proyector &vista, intptr_t origen, int codigo, const DatosEvento *datos) {
    const FilaEvento *fila = filaEvento(codigo);
    if (!fila) return;
    // Raised from a toolkit handler, the routine's error ends the program here; raised
    // from inside a running script (a builtin that navigates), it goes back to that
    // script, whose Try may take it.
    if (wCurrentFrame) {
        despachar(vista, origen, *fila, codigo, datos);
    } else {
        wErrorGuard([&] { despachar(vista, origen, *fila, codigo, datos); });
    }
    std::fflush(stdout);
}
