// The doors through which the player runs script code when something happens on a page:
// a global routine called by name (page and application events) and an object's event
// routine (the method of that name in the object's script instance, else the global
// routine of that name). The runtime's dispatcher composes the names and calls these; the
// editor, which runs no event scripts, never does.
//
//     wSymbol *r = buscarRutinaEvento("mouseclick_boton1", instancia);
//     if (r) {                         // push only when something will run
//         int n = apilarArgumentosEvento(fila, datos);
//         ejecutarRutinaEvento(r, instancia, n);
//     }
//
// The current object is what it was before, after every call: a routine run with no
// current object (an object without a script instance, a page) does not cut the method
// that raised the event off from its own objects.
#pragma once

struct wObject;
struct wSymbol;

// The routine an event would run: with a script instance, the method of that name in its
// class or a base class (the name used as given); without one, the global routine of the
// lower-cased name seen from the current scope (page namespaces honoured). Null when none.
wSymbol *buscarRutinaEvento(const char *nombre, wObject *instancia);

// Runs what buscarRutinaEvento found, with `argc` arguments already on the data stack:
// a method with the instance as Me and as the current object; a global routine with no
// current object.
void ejecutarRutinaEvento(wSymbol *rutina, wObject *instancia, int argc);

// A global routine by name (lower-cased); 1 when one was found and run, else 0 (the caller
// pushed `argc` arguments, which stay on the stack when nothing runs).
int llamarRutinaGlobal(const char *nombre, int argc);

// An object's event routine: 1 when something ran, else 0.
int llamarEventoObjeto(const char *nombre, wObject *instancia, int argc);

// 1 when an event of that routine name would run something for an object with that
// script instance (null for none).
int tieneRutinaEvento(const char *nombre, wObject *instancia);
