// The runtime's named-event dispatcher: every script event of the runtime passes through
// it. Given an event code, its origin and its data, it applies the rules of the event's
// group, composes the name of the routine that handles it ("mouseclick_boton1",
// "pageenter_portada", "appready"), and when such a routine exists pushes the event's
// arguments and runs it to its end. The page view raises through it once the runtime's
// frame has set it (Proyector::estDespachador).
//
// Rules: object events run only for objects whose event flag is set, except "load" and
// "destroy"; "select" stops once the frame is closing; page, sound and script-timer
// events run only while a book runs; application events only in a plain-script run,
// except "appready", which always runs.
#pragma once

#include <cstdint>

#include "player/eventos.h"

class Proyector;

// Set when the frame is being destroyed: selections that controls report while they go
// run no routine.
extern int cerrandoMarco;

void despacharEvento(Proyector &vista, intptr_t origen, int codigo, const DatosEvento *datos);
