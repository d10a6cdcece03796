/*
 * Joins a multi-line text control to the program's object events. Keys are raised as events
 * straight from here, clicks go to the viewer once the panel has an index, and edits pass first
 * through the text object, which compares and records them, before avisarEdicion is told. Events
 * are split between the two windows according to whether the toolkit passes them up to a parent.
 */
#include "objects/panel_texto.h"

#include "objects/texto.h"
#include "player/proyector.h"

PanelBaseTexto::PanelBaseTexto(Proyector &v, PTexto &texto, const wxPoint &pos, const wxSize &size)
    : PanelObjeto(v, pos, size), texto_(&texto) {
    control = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(10, 10),
                             wxTE_MULTILINE | wxTE_RICH | wxBORDER_NONE, wxDefaultValidator, wxASCII_STR("text"));
    control->SetSize(size);
    control->SetBackgroundColour(*wxWHITE);
    // Mouse and key events do not climb from a child window to its parent, so these three are
    // bound on the control itself.
    control->Bind(wxEVT_LEFT_DOWN, &PanelBaseTexto::alPulsarRaton, this);
    control->Bind(wxEVT_KEY_DOWN, &PanelBaseTexto::alPulsarTecla, this);
    control->Bind(wxEVT_KEY_UP, &PanelBaseTexto::alSoltarTecla, this);
    // A text event is a command event and does climb, so the panel can catch it for its child.
    Bind(wxEVT_TEXT, &PanelBaseTexto::alActualizarTexto, this);
    for (const wxEventTypeTag<wxMouseEvent> &t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                                wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK,
                                wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(t, &PanelBaseTexto::alEventoRaton, this);
}

void PanelBaseTexto::estTamano(int ancho, int alto) {
    control->SetSize(ancho, alto);
    control->Refresh();
}

void PanelBaseTexto::alActualizarTexto(wxCommandEvent &e) {
    // The object's own changes raise their "change" themselves.
    if (indice > 0 && !texto_->cambiandoTexto()) {
        // The text object takes in the edit first, so avisarEdicion runs when its stored text is
        // already up to date.
        texto_->alEditarUsuario();
        avisarEdicion(*this);
    }
    e.Skip();
}

void PanelBaseTexto::alPulsarRaton(wxMouseEvent &e) {
    // The event is not skipped here: whether it goes on to the control is left to the viewer.
    if (indice > 0) vista().alPulsarPanel(indice, e);
    else e.Skip();
}

void PanelBaseTexto::alPulsarTecla(wxKeyEvent &e) {
    DatosEvento d;
    d.tecla = e.GetKeyCode();
    disparar(EV_KEYDOWN, &d);
    seguir(e);
}

void PanelBaseTexto::alSoltarTecla(wxKeyEvent &e) {
    DatosEvento d;
    d.tecla = e.GetKeyCode();
    disparar(EV_KEYUP, &d);
    seguir(e);
}

void PanelBaseTexto::alEventoRaton(wxMouseEvent &e) {
    if (e.Entering()) disparar(EV_MOUSEIN);
    else if (e.Leaving()) disparar(EV_MOUSEOUT);
}
