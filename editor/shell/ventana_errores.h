// The messages pane: a read-only multi-line text to which the editor appends report lines,
// each in a colour, plain or bold (a book loaded, its reader's lines, the steps of a long
// operation, failures). The main window docks one at the bottom; the script editor window
// has one of its own for its quick help. Texts are CP1252; they cross into the toolkit
// through the one crossing of texts (player/texto_wx.h).
//
//     VentanaErrores *m = new VentanaErrores(padre, wxID_ANY, wxDefaultPosition, wxSize(300, 90));
//     m->limpiar();
//     m->agregarMensaje("Hecho", colorMensajeBase(), true, false);
#pragma once

#include <string_view>

#include <wx/colour.h>
#include <wx/textctrl.h>

// The colours of the editor's messages: ordinary lines, the book reader's lines, failures.
wxColour colorMensajeBase();     // (100, 33, 32)
wxColour colorMensajeLector();   // (28, 104, 23)
wxColour colorMensajeError();    // (255, 10, 10)

class VentanaErrores : public wxTextCtrl {
public:
    VentanaErrores(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano);
    // Appends `texto` in `color` at the end, followed by a line break when `nuevaLinea`, in
    // bold when `negrita`; the next message starts in normal weight and the base colour.
    void agregarMensaje(std::string_view texto, const wxColour &color, bool nuevaLinea, bool negrita);
    // Removes every line.
    void limpiar();

private:
    wxTextAttr estiloBase_;
};
