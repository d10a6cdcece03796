// The messages pane: a read-only multi-line text to which lines are added in a colour,
// plain or bold. The script editor has its own for quick help.
#pragma once

#include <string_view>

#include <wx/colour.h>
#include <wx/textctrl.h>

class VentanaErrores : public wxTextCtrl {
public:
    VentanaErrores(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano);
    void limpiar();
    // Appends the text (CP1252) in the colour; a line break first when `saltoLinea`; bold
    // when `negrita`; `estilo` picks one of the pane's two text styles (0 the normal one).
    void agregarMensaje(std::string_view texto, const wxColour &color, int estilo, bool saltoLinea, bool negrita);
};

// Gives the window a font of that size: default family, normal style and weight.
void estFuenteVentana(wxWindow *ventana, int tamano);
