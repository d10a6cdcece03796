// The window side of the live object base (player/objeto.h): what the kinds' window sides
// (objects/vista_<kind>.h, objects/panel_base.h) share on the page view
// (player/proyector.h).
#pragma once

#include <wx/bitmap.h>

#include "player/objeto.h"

class Proyector;

// The page view an object lives on (in the programs every page is one).
Proyector &proyectorDe(const Objeto &o);

// After a display bitmap of the object was built from its source: one that could not be
// (it would pass the pixels the programs build, player/limites.h) leaves the object
// without its picture, which is said once per object on standard error.
void vigilarImagen(Objeto &o, const wxBitmap &fuente, const wxBitmap &mostrada);
