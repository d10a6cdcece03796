/*
 * Plays a media file inside a panel and passes what the medium does on to the panel's owner. The
 * control's notices arrive at one lambda set in the constructor, which handles the retry timer and
 * the waiting volume first and then calls alSuceso, where each kind of panel raises its own event
 * from a shared table. Playing goes through the timer: reproducir loads the file and each tick
 * asks the control to play. The strip of buttons calls the same methods as other callers, and
 * colocar divides the panel between it and the medium.
 */
#include "objects/panel_medios.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/slider.h>

#include "engine/files.h"
#include "player/proyector.h"

namespace {

constexpr int kIntervaloReintento = 1000;  // ms
constexpr int kTicksReintento = 6;
constexpr int kAltoTira = 30;              // the player controls' strip

constexpr int kControlesAvance = 1;
constexpr int kControlesVolumen = 2;

}  // namespace

PanelBaseMedios::PanelBaseMedios(Proyector &v, const std::string &fichero, const wxPoint &pos,
                                 const wxSize &size)
    : PanelObjeto(v, pos, size), medio(this, wxPoint(0, 0), size), reintento(this), fichero_(fichero) {
    medio.estAviso([this](SucesoMedio s) {
        // The medium plays: no more tries.
        if (s == SucesoMedio::Reproduce) reintento.Stop();
        // A negative volumenInicial_ means that no volume is waiting. It is applied once and
        // reset, so a later load does not undo a volume set in between.
        if (s == SucesoMedio::Cargado && volumenInicial_ >= 0) {
            medio.estVolumen(volumenInicial_);
            volumenInicial_ = -1;
        }
        alSuceso(s);
    });
    if (!fichero_.empty()) medio.cargar(fichero_);
    Bind(wxEVT_TIMER, [this](wxTimerEvent &) { reintentarReproduccion(); });
}

PanelBaseMedios::~PanelBaseMedios() { detenerTodo(); }

// The notice is removed before the medium is stopped, so the stop itself raises nothing. The
// destructor depends on this: by then the derived part is gone and alSuceso has no body to run.
void PanelBaseMedios::detenerTodo() {
    reintento.Stop();
    medio.estAviso(nullptr);
    medio.detener();
}

// The deletion is queued because the caller may be inside one of this panel's own events; deleting
// at once would destroy the window that is still handling it.
void PanelBaseMedios::retirar() {
    detenerTodo();
    Hide();
    // A call queued on the panel itself goes with the panel if its parent deletes it first.
    CallAfter([this] { delete this; });
}

// A paused medium goes on from its place and must not reach cargar, which would start it over.
// Otherwise the first request to play comes with the first tick, a second later.
void PanelBaseMedios::reproducir() {
    if (medio.estado() == MEDIO_PAUSA) {
        medio.reproducir();
        return;
    }
    if (!fichero_.empty()) medio.cargar(fichero_);
    reintento.Start(kIntervaloReintento);
}

void PanelBaseMedios::reintentarReproduccion() {
    medio.reproducir();
    if (medio.estado() == MEDIO_REPRODUCIENDO) reintento.Stop();
    // The count is shared by the plays until it reaches six; only then it starts again.
    if (ticks++ >= kTicksReintento - 1) {
        ticks = 0;
        reintento.Stop();
    }
}

bool PanelBaseMedios::cargar(const std::string &fichero) {
    // The name is kept even when the result is false, so a later reproducir tries this file again.
    fichero_ = fichero;
    return wFileExists(fichero.c_str()) && medio.cargar(fichero);
}

void PanelBaseMedios::estVolumenInicial(double volumen) {
    // A volume the control does not accept now waits for the next loaded notice.
    if (!medio.estVolumen(volumen)) volumenInicial_ = volumen;
}

void PanelBaseMedios::estTamano(int ancho, int alto) {
    SetSize(ancho, alto);
    colocar();
}

bool PanelBaseMedios::mostrarControles(int opciones) {
    controles_ = opciones;
    // The strip is built once, the first time an option needs it; later calls only show or hide
    // its parts. Option 2 shows the slider without the buttons, and 0 hides the whole strip.
    if (!tira_ && (opciones & (kControlesAvance | kControlesVolumen))) {
        tira_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                            wxASCII_STR("controles"));
        auto *fila = new wxBoxSizer(wxHORIZONTAL);
        botonReproducir_ = new wxButton(tira_, wxID_ANY, wxASCII_STR("Reproducir"), wxDefaultPosition, wxDefaultSize,
                                        wxBU_EXACTFIT);
        botonDetener_ = new wxButton(tira_, wxID_ANY, wxASCII_STR("Detener"), wxDefaultPosition, wxDefaultSize,
                                     wxBU_EXACTFIT);
        volumen_ = new wxSlider(tira_, wxID_ANY, 100, 0, 100);
        fila->Add(botonReproducir_, 0, wxEXPAND);
        fila->Add(botonDetener_, 0, wxEXPAND);
        fila->Add(volumen_, 1, wxEXPAND);
        tira_->SetSizer(fila);
        botonReproducir_->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { alBotonReproducir(); });
        botonDetener_->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { detener(); });
        volumen_->Bind(wxEVT_SLIDER, [this](wxCommandEvent &) { medio.estVolumen(volumen_->GetValue() / 100.0); });
    }
    if (tira_) {
        botonReproducir_->Show((opciones & kControlesAvance) != 0);
        botonDetener_->Show((opciones & kControlesAvance) != 0);
        volumen_->Show((opciones & kControlesVolumen) != 0);
        tira_->Show((opciones & (kControlesAvance | kControlesVolumen)) != 0);
    }
    colocar();
    return true;
}

void PanelBaseMedios::alBotonReproducir() {
    if (medio.estado() == MEDIO_REPRODUCIENDO) pausar();
    else reproducir();
}

void PanelBaseMedios::colocar() {
    const wxSize s = GetClientSize();
    const bool conTira = tira_ && tira_->IsShown();
    // A panel 200 high gives the medium 170 and the strip 30. One only 20 high gives the medium 0
    // and the strip the 20 that remain.
    const int altoMedio = conTira ? std::max(s.y - kAltoTira, 0) : s.y;
    medio.ventana()->SetSize(0, 0, s.x, altoMedio);
    if (conTira) {
        tira_->SetSize(0, altoMedio, s.x, s.y - altoMedio);
        tira_->Layout();
    }
}

// ---- The owners' events ----

namespace {

struct EventoDeSuceso {
    SucesoMedio suceso;
    int objeto;  // the video object's event
    int sonido;  // the sound's
};

const EventoDeSuceso kEventos[] = {
    {SucesoMedio::Cargado, EV_LOADFILE, EV_SLOAD},      {SucesoMedio::Reproduce, EV_PLAY, EV_SPLAY},
    {SucesoMedio::Pausa, EV_PAUSE, EV_SPAUSE},          {SucesoMedio::Detenido, EV_STOP, EV_SSTOP},
    {SucesoMedio::Terminado, EV_FINISHED, EV_SFINISHED}, {SucesoMedio::CambioEstado, EV_CHANGESTATE, EV_SSTATECHANGE},
};

// A notice that the table does not hold falls back to the first row, the loaded one, so a new
// SucesoMedio value needs its own row.
const EventoDeSuceso &eventoDe(SucesoMedio s) {
    for (const EventoDeSuceso &e : kEventos)
        if (e.suceso == s) return e;
    return kEventos[0];
}

}  // namespace

void PanelBaseVideo::alSuceso(SucesoMedio s) {
    // A medium loaded by another road than the panel's file raises no "loadfile".
    if (s == SucesoMedio::Cargado && fichero().empty()) return;
    disparar(eventoDe(s).objeto);
}

PanelBaseSonido::PanelBaseSonido(Proyector &v, const std::string &n, const std::string &fichero,
                                 const wxPoint &pos, const wxSize &size)
    : PanelBaseMedios(v, fichero, pos, size), nombre(n) {}

void PanelBaseSonido::alSuceso(SucesoMedio s) {
    // The name travels as the address of its characters, which stays good only while this panel
    // lives.
    vista().dispararEvento(reinterpret_cast<intptr_t>(nombre.c_str()), eventoDe(s).sonido, nullptr);
}
