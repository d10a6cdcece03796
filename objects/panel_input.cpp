#include "objects/panel_input.h"

#include <algorithm>

#include "objects/vista_input.h"
#include "player/texto_wx.h"

PanelBaseInput::PanelBaseInput(PInput &dueno, Proyector &v, const wxPoint &pos, const wxSize &size)
    : PanelObjeto(v, pos, size), dueno_(&dueno) {
    vincular(&dueno);
    texto = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(0, 0), wxDefaultSize,
                           wxTE_PROCESS_ENTER | wxBORDER_NONE, wxDefaultValidator, wxASCII_STR("Caja de Texto"));
    dimensionar(size);
    texto->Bind(wxEVT_TEXT_ENTER, &PanelBaseInput::alPulsarIntro, this);
}

void PanelBaseInput::dimensionar(const wxSize &size) {
    SetSize(size);
    // The control keeps at least its own height (the toolkit draws no entry lower than
    // that), centred on the panel, which shows its middle: the line of text.
    const int alto = std::max(size.y, texto->GetBestSize().y);
    texto->SetSize(0, (size.y - alto) / 2, size.x, alto);
}

std::string PanelBaseInput::valor() const { return deWx(texto->GetValue()); }

void PanelBaseInput::estValor(const std::string &t) { texto->ChangeValue(aWx(t)); }

void PanelBaseInput::alPulsarIntro(wxCommandEvent &) {
    // The box was destroyed meanwhile (its page went): nothing of it is left to end.
    if (!objeto()) return;
    dueno_->finalizarEdicion();
    dueno_->dispararEvento(EV_ENTER);
}
