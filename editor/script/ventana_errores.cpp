/*
 * Appends messages to a read-only text control, each in its own colour, weight and slant, and sets
 * window fonts by size.
 */
#include "editor/script/ventana_errores.h"

#include <wx/font.h>

#include "player/texto_wx.h"

VentanaErrores::VentanaErrores(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano)
    : wxTextCtrl(padre, id, wxString(), posicion, tamano, wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2) {}

void VentanaErrores::limpiar() { Clear(); }

void VentanaErrores::agregarMensaje(std::string_view texto, const wxColour &color, int estilo, bool saltoLinea,
                                    bool negrita) {
    wxFont fuente = GetFont();
    fuente.SetWeight(negrita ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    if (estilo != 0) fuente.SetStyle(wxFONTSTYLE_ITALIC);
    // The default style affects only text appended after it, so it is set before AppendText.
    SetDefaultStyle(wxTextAttr(color, wxNullColour, fuente));
    wxString t = aWx(texto);
    // The break follows the text, so the next message starts on a new line.
    if (saltoLinea) t += wxString::FromAscii("\n");
    AppendText(t);
}

void estFuenteVentana(wxWindow *ventana, int tamano) {
    ventana->SetFont(wxFont(wxFontInfo(tamano).Family(wxFONTFAMILY_DEFAULT)));
}
