// Pixels of the screen as the X server holds them (the toolkit's screen device context may
// hand back what it read before).
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "tests/support/ventanas.h"

wxColour pixelPantalla(wxPoint p) {
    const Rgb c = pixelPantalla(p.x, p.y);
    return c.r < 0 ? wxColour() : wxColour(static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                           static_cast<unsigned char>(c.b));
}
