// The toolkit event classes and the binding of script routines to toolkit events of
// windows (the engine's connect and disconnect hooks).
#pragma once

#include "runtime/classes/envoltura.h"

// A registration step after the event classes' members: the class of each event type that
// a connected routine receives, and the connect and disconnect hooks.
void instalarEventos();
