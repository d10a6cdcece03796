// The media seam's real back end: the toolkit's media control ("mediaCtrl"), GStreamer on
// this platform. Every event of the control is passed on as it comes; the seam sorts out
// GStreamer's extra ones.
//
// This unit is a loadable module of its own, which the programs carry and load the first
// time a medium is shown (objects/medios_carga.cpp): linked into the program, the toolkit's
// media library and the dozen GStreamer libraries it brings would cost every start, of
// every book, their loading and relocation.
#include <map>

#include <wx/mediactrl.h>

#include "objects/medios_motor.h"

namespace {

class MotorWx : public MotorMedios {
public:
    MotorWx(wxWindow *padre, const wxPoint &pos, const wxSize &size) {
        control_ = new wxMediaCtrl(padre, wxID_ANY, wxString(), pos, size, 0, wxString(), wxDefaultValidator,
                                   wxASCII_STR("mediaCtrl"));
        pasar(wxEVT_MEDIA_LOADED, SucesoMedio::Cargado);
        pasar(wxEVT_MEDIA_PLAY, SucesoMedio::Reproduce);
        pasar(wxEVT_MEDIA_PAUSE, SucesoMedio::Pausa);
        pasar(wxEVT_MEDIA_STOP, SucesoMedio::Detenido);
        pasar(wxEVT_MEDIA_FINISHED, SucesoMedio::Terminado);
        pasar(wxEVT_MEDIA_STATECHANGED, SucesoMedio::CambioEstado);
    }
    // The control goes with its parent window.
    ~MotorWx() override {
        for (const auto &t : {wxEVT_MEDIA_LOADED, wxEVT_MEDIA_PLAY, wxEVT_MEDIA_PAUSE, wxEVT_MEDIA_STOP,
                              wxEVT_MEDIA_FINISHED, wxEVT_MEDIA_STATECHANGED})
            control_->Unbind(t, &MotorWx::alEvento, this);
        control_->Stop();
    }

    wxWindow *ventana() const override { return control_; }
    bool cargar(const wxString &ruta) override { return control_->Load(ruta); }
    bool reproducir() override { return control_->Play(); }
    bool pausar() override { return control_->Pause(); }
    bool detener() override { return control_->Stop(); }
    int64_t buscar(int64_t ms) override { return control_->Seek(ms); }
    int64_t posicion() const override { return control_->Tell(); }
    int64_t duracion() const override { return control_->Length(); }
    bool estVolumen(double v) override { return control_->SetVolume(v); }
    double volumen() const override { return control_->GetVolume(); }
    bool estTasa(double t) override { return control_->SetPlaybackRate(t); }
    double tasa() const override { return control_->GetPlaybackRate(); }
    wxSize dimensionesOptimas() const override { return control_->GetBestSize(); }

private:
    void pasar(const wxEventTypeTag<wxMediaEvent> &tipo, SucesoMedio s) {
        control_->Bind(tipo, &MotorWx::alEvento, this);
        sucesos_[tipo] = s;
    }
    void alEvento(wxMediaEvent &e) {
        e.Skip();
        const auto it = sucesos_.find(e.GetEventType());
        if (it != sucesos_.end() && aviso) aviso(it->second);
    }

    wxMediaCtrl *control_;
    std::map<wxEventType, SucesoMedio> sucesos_;
};

}  // namespace

// The module's one entry, looked up by this name once the module is loaded.
extern "C" __attribute__((visibility("default"))) MotorMedios *tarvoCrearMotorWx(wxWindow *padre,
                                                                                  const wxPoint &pos,
                                                                                  const wxSize &size) {
    return new MotorWx(padre, pos, size);
}
