// The panel of a multi-line text: a panel window holding the rich multi-line text control
// ("text", no border, white), with the control's clicks, keys and text changes turned into
// the object's named events. The panel keeps its own size when the control is resized.
#pragma once

#include <wx/textctrl.h>

#include "objects/panel_base.h"

class PTexto;

class PanelBaseTexto : public PanelObjeto {
public:
    PanelBaseTexto(Proyector &vista, PTexto &texto, const wxPoint &pos, const wxSize &size);

    // The control's size; the panel keeps its own.
    void estTamano(int ancho, int alto);

    wxTextCtrl *control;

private:
    void alActualizarTexto(wxCommandEvent &e);
    void alPulsarRaton(wxMouseEvent &e);
    void alPulsarTecla(wxKeyEvent &e);
    void alSoltarTecla(wxKeyEvent &e);
    void alEventoRaton(wxMouseEvent &e);

    PTexto *texto_;
};

// The paragraph alignment of the control at a position, as the style rows number it (0 left
// or not set, 1 centred, 2 right, 3 justified). The toolkit's style reading leaves it out on
// this platform: it is read from the text view itself (texto_gtk.cpp).
int alineacionEnPosicion(wxTextCtrl &control, long posicion);
