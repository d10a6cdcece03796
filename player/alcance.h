// How the zs builtins reach the live objects they act on, and the forms of argument they
// share. An object is reached by its exact name (byte for byte: stored names are lower
// case), among the alive objects of the current page (escenaActual, player/escena.h) whose
// owner is the running script object: top-level code, global routines and action lists
// reach the book's objects and those made outside any method; a method reaches only those
// its own object made. A kind's family adds the kind; the zsobjeto family takes any kind.
//
// Setters act on every object reached, in list order; getters answer for the first and
// push nothing when none is reached (the caller gets the engine's empty value).
//
//     const std::string nombre = wStackPopString();
//     wStackDropArgs();
//     paraCadaObjeto(nombre.c_str(), TIPO_BOTON, [&](Objeto &o) { ... });
//     if (Objeto *o = primerObjeto(nombre.c_str(), TIPO_BOTON)) wStackPushNumber(o->ancho);
#pragma once

#include <cstdint>

#include "book/registros.h"
#include "player/objeto.h"
#include "player/escena.h"

// Any kind.
constexpr int32_t TIPO_CUALQUIERA = -1;

// True when the running code reaches the object by that name (and kind, unless any).
bool alcanzable(const Objeto &o, const char *nombre, int32_t tipo);

// The first object reached, null when none.
Objeto *primerObjeto(const char *nombre, int32_t tipo);

// Calls f on every object reached, in list order; how many were reached. Objects made
// meanwhile (by a routine that what f does ran) are not visited, so a "change" routine that
// makes an object of that name cannot keep the walk going. A routine run by what f does
// that goes to another page ends the walk: the list then holds that page's objects.
template <class F>
int paraCadaObjeto(const char *nombre, int32_t tipo, F &&f) {
    Escena *v = escenaActual;
    if (!v) return 0;
    const uint64_t limpiezas = v->limpiezas();
    const int total = v->obtNumObjetos();
    int n = 0;
    for (int i = 1; i <= total; ++i) {
        Objeto *o = v->obtObjeto(i);
        if (!o) break;
        if (!alcanzable(*o, nombre, tipo)) continue;
        ++n;
        f(*o);
        if (v->limpiezas() != limpiezas) break;
    }
    return n;
}

// Three numbers popped (blue, green, red: the last argument first) as a colour: each cut
// toward zero to an integer and taken modulo 256 (300 is 44, -1 is 255).
RegistroColor popColor();
// A colour's three numbers pushed: red, green, blue.
void pushColor(RegistroColor c);

// The native object of a script object of that class (or a class derived from it),
// popped; null for the value Nothing. Another value raises the engine's type error. While
// the class is not registered (its issue has not landed), only Nothing is taken.
void *popObjetoDeClase(const char *clase);
