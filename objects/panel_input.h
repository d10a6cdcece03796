// The text box's editing panel: a single-line text control over the box's shape while the
// user edits the box. The control has no border and the panel is the shape's size and clips
// it (a toolkit entry is taller than an 8-point line), so the box looks like its shape.
// Enter ends the edit and raises the box's "enter".
#pragma once

#include <string>

#include <wx/textctrl.h>

#include "objects/panel_base.h"

class PInput;

class PanelBaseInput : public PanelObjeto {
public:
    PanelBaseInput(PInput &dueno, Proyector &vista, const wxPoint &pos, const wxSize &size);

    // The panel and its control take that size, each at its place.
    void dimensionar(const wxSize &size);
    // The control's text in CP1252 (a character it cannot hold becomes "?").
    std::string valor() const;
    void estValor(const std::string &texto);

    wxTextCtrl *texto;

private:
    void alPulsarIntro(wxCommandEvent &evento);

    PInput *dueno_;
};
