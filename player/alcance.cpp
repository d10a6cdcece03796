/*
 * Finds the objects a script may act on by name, kind and owner in the current scene, and moves
 * colours and native objects between the script stack and the player's types.
 */
#include "player/alcance.h"

#include "engine/error.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"

bool alcanzable(const Objeto &o, const char *nombre, int32_t tipo) {
    return o.vivo && (tipo == TIPO_CUALQUIERA || o.tipo == tipo) && o.instanciaScript == wCurrentObject &&
           o.nombre == nombre;
}

Objeto *primerObjeto(const char *nombre, int32_t tipo) {
    Escena *v = escenaActual;
    if (!v) return nullptr;
    // The list counts from 1 and a null marks its end.
    for (int i = 1; Objeto *o = v->obtObjeto(i); ++i)
        if (alcanzable(*o, nombre, tipo)) return o;
    return nullptr;
}

RegistroColor popColor() {
    // Blue was pushed last, so it comes off first; pushColor pushes red first, so the two match.
    const int32_t azul = wStackPopInt();
    const int32_t verde = wStackPopInt();
    const int32_t rojo = wStackPopInt();
    // Each keeps its low 8 bits.
    return RegistroColor(rojo, verde, azul);
}

void pushColor(RegistroColor c) {
    wStackPushNumber(c.rojo);
    wStackPushNumber(c.verde);
    wStackPushNumber(c.azul);
}

void *popObjetoDeClase(const char *clase) {
    wSymbol *s = wSymbolFind(clase, wGlobalScope);
    if (wSymbolIsClass(s)) return wStackPopObject(s);
    // Only looks: the cell stays on the stack for the pop below.
    const wCell *c = wStackPeek(0);
    if (c->type == W_OBJECT && c->object)
        wErrorRaise(W_ERR_INTERNAL, "Se esperaba %s, no %s", clase, c->object->cls->name);
    // Nothing, or a value that is no object (whose error the engine's pop raises).
    return wStackPopObject(nullptr);
}
