// The runtime's hidden buttons: the page view's focus button, which takes the keys for the
// page, and the frame's second child, which keeps the frame from stretching the page view.
// Both lie off the window and show nothing.
//
//   wxButton *foco = crearBotonOculto(vista, wxPoint(-100, -100), "WxButton2");
#ifndef TARVO_PLAYER_BOTON_OCULTO_H
#define TARVO_PLAYER_BOTON_OCULTO_H

#include <wx/button.h>

// A push button of `padre` at `pos`, named `nombre`, with no label and nothing inside.
wxButton *crearBotonOculto(wxWindow *padre, const wxPoint &pos, const char *nombre);

#endif
