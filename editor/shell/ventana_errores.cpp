/*
 * Appends coloured report lines to a read-only text by changing the control's default style,
 * writing, then putting the base style back, so that each message starts from the same style.
 */
#include "editor/shell/ventana_errores.h"

#include <wx/font.h>

#include "player/texto_wx.h"

wxColour colorMensajeBase() { return wxColour(100, 33, 32); }
wxColour colorMensajeLector() { return wxColour(28, 104, 23); }
wxColour colorMensajeError() { return wxColour(255, 10, 10); }

VentanaErrores::VentanaErrores(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano)
    : wxTextCtrl(padre, id, wxString(), posicion, tamano, wxTE_MULTILINE | wxTE_RICH | wxNO_BORDER | wxTE_READONLY,
                 wxDefaultValidator, wxASCII_STR("text")) {
    SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_DEFAULT)));
    estiloBase_.SetTextColour(colorMensajeBase());
    SetDefaultStyle(estiloBase_);
}

void VentanaErrores::agregarMensaje(std::string_view texto, const wxColour &color, bool nuevaLinea, bool negrita) {
    wxFont fuente = GetFont();
    // Each style set below is merged into the current default: only what it gives changes.
    if (negrita) {
        fuente.SetWeight(wxFONTWEIGHT_BOLD);
        wxTextAttr gruesa(GetDefaultStyle());
        gruesa.SetFont(fuente, wxTEXT_ATTR_FONT_WEIGHT);
        SetDefaultStyle(gruesa);
    }
    SetDefaultStyle(wxTextAttr(color));
    // The null text colour leaves the one just set in place; this step gives only the white
    // background.
    SetDefaultStyle(wxTextAttr(wxNullColour, *wxWHITE));
    wxString t = aWx(texto);
    if (nuevaLinea) t += wxString::FromAscii("\n");
    AppendText(t);
    // Styles merge, so bold would carry over to the next message unless normal weight is given
    // explicitly; only the weight is flagged.
    fuente.SetWeight(wxFONTWEIGHT_NORMAL);
    estiloBase_.SetFont(fuente, wxTEXT_ATTR_FONT_WEIGHT);
    estiloBase_.SetTextColour(colorMensajeBase());
    SetDefaultStyle(estiloBase_);
}

// Read-only stops the user's typing, not changes made from code.
void VentanaErrores::limpiar() { Clear(); }
