#include "player/llamadas.h"

#include <string>

#include "engine/call.h"
#include "engine/memory.h"
#include "engine/object.h"
#include "engine/symbol.h"

namespace {

wSymbol *buscarGlobal(const char *nombre) {
    std::string minusculas = nombre ? nombre : "";
    wCStrLower(minusculas.data());
    wSymbol *s = wSymbolFind(minusculas.c_str(), wCurrentScope);
    return s && (s->kind == W_KIND_SUB || s->kind == W_KIND_FUNCTION) ? s : nullptr;
}

// Puts the current-object stack back to its depth when the call ends, also when an error
// leaves it (a script Try further out may go on running).
struct ObjetoActualGuardado {
    int32_t profundidad = wObjectStackDepth();
    ~ObjetoActualGuardado() {
        if (wObjectStackDepth() > profundidad) wObjectStackUnwind(profundidad);
    }
};

struct LlamadaNativa {
    LlamadaNativa() { ++wNativeCallDepth; }
    ~LlamadaNativa() { --wNativeCallDepth; }
    LlamadaNativa(const LlamadaNativa &) = delete;
    LlamadaNativa &operator=(const LlamadaNativa &) = delete;
};

}  // namespace

wSymbol *buscarRutinaEvento(const char *nombre, wObject *instancia) {
    if (instancia) {
        wSymbol *m = wSymbolFindMember(instancia->cls, nombre ? nombre : "");
        return m && (m->kind == W_KIND_SUB || m->kind == W_KIND_FUNCTION) ? m : nullptr;
    }
    return buscarGlobal(nombre);
}

void ejecutarRutinaEvento(wSymbol *rutina, wObject *instancia, int argc) {
    ObjetoActualGuardado guardado;
    LlamadaNativa profundidad;
    // With no instance the routine runs with no current object, so that its look-ups by
    // name reach the objects of the page; the one before comes back afterwards.
    wObjectStackPush(instancia);
    wCallRoutine(rutina, argc, 0, instancia, nullptr);
    wObjectStackPop();
}

int llamarRutinaGlobal(const char *nombre, int argc) {
    wSymbol *r = buscarGlobal(nombre);
    if (!r) return 0;
    ejecutarRutinaEvento(r, nullptr, argc);
    return 1;
}

int llamarEventoObjeto(const char *nombre, wObject *instancia, int argc) {
    wSymbol *r = buscarRutinaEvento(nombre, instancia);
    if (!r) return 0;
    ejecutarRutinaEvento(r, instancia, argc);
    return 1;
}

int tieneRutinaEvento(const char *nombre, wObject *instancia) { return buscarRutinaEvento(nombre, instancia) ? 1 : 0; }
