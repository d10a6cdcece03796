#include "objects/medios.h"

#include <cstdlib>
#include <cstring>

#include <wx/filename.h>

#include "objects/medios_motor.h"
#include "player/limites.h"
#include "player/texto_wx.h"

ControlMedios::ControlMedios(wxWindow *padre, const wxPoint &pos, const wxSize &size) {
    const char *eleccion = std::getenv("TARVO_MEDIOS");
    const bool simulado = eleccion && std::strcmp(eleccion, "simulado") == 0;
    if (!simulado) motor_ = crearMotorWx(padre, pos, size);
    // Without the media module the simulated back end stands in: its window is blank and it
    // loads nothing but WAVE files, so a book still runs, as on a machine that cannot play.
    if (!motor_) motor_ = crearMotorSimulado(padre, pos, size);
    motor_->aviso = [this](SucesoMedio s) { alSucesoMotor(s); };
}

ControlMedios::~ControlMedios() {
    *vivo_ = false;
    motor_->aviso = nullptr;
}

wxWindow *ControlMedios::ventana() const { return motor_->ventana(); }

bool ControlMedios::avisar(SucesoMedio s) {
    if (!aviso_) return true;
    const std::shared_ptr<bool> vivo = vivo_;
    aviso_(s);
    return *vivo;
}

bool ControlMedios::cambiarEstado(int nuevo) {
    if (estado_ == nuevo) return false;
    estado_ = nuevo;
    return true;
}

bool ControlMedios::cargar(const std::string &ruta) {
    wxFileName nombre(aWx(ruta));
    nombre.MakeAbsolute();
    const int antes = estado();
    // A file that is not a regular one (a FIFO would make the back end wait for ever) is not
    // handed on: it loads nothing, like a file the back end cannot play.
    cargado_ = ficheroLegible(ruta) && motor_->cargar(nombre.GetFullPath());
    cargaPendiente_ = cargado_;
    cambioPorCarga_ = cargado_ && antes != MEDIO_DETENIDO;
    estado_ = MEDIO_DETENIDO;
    detencionAvisada_ = true;
    finAvisado_ = true;
    return cargado_;
}

void ControlMedios::alSucesoMotor(SucesoMedio s) {
    if (!cargado_) return;
    // A load is told once the medium's length is known: GStreamer learns it a little after
    // it says it loaded, and never for a file it cannot play.
    if (cargaPendiente_ && motor_->duracion() > 0) {
        cargaPendiente_ = false;
        if (!avisar(SucesoMedio::Cargado)) return;
        if (cambioPorCarga_) {
            cambioPorCarga_ = false;
            if (!avisar(SucesoMedio::CambioEstado)) return;
        }
    }
    switch (s) {
    case SucesoMedio::Reproduce:
        if (cambiarEstado(MEDIO_REPRODUCIENDO)) {
            detencionAvisada_ = false;
            finAvisado_ = false;
            if (!avisar(SucesoMedio::Reproduce)) return;
            avisar(SucesoMedio::CambioEstado);
        }
        return;
    case SucesoMedio::Pausa:
        // GStreamer pauses on its way to playing, and to hold a medium ready: only a pause
        // of a playing medium is one.
        if (estado_ == MEDIO_REPRODUCIENDO) {
            estado_ = MEDIO_PAUSA;
            if (!avisar(SucesoMedio::Pausa)) return;
            avisar(SucesoMedio::CambioEstado);
        }
        return;
    case SucesoMedio::Detenido:
        if (!detencionAvisada_) {
            detencionAvisada_ = true;
            const bool cambio = cambiarEstado(MEDIO_DETENIDO);
            if (!avisar(SucesoMedio::Detenido)) return;
            if (cambio) avisar(SucesoMedio::CambioEstado);
        }
        return;
    case SucesoMedio::Terminado:
        if (!finAvisado_) {
            finAvisado_ = true;
            detencionAvisada_ = true;
            if (cambiarEstado(MEDIO_DETENIDO) && !avisar(SucesoMedio::CambioEstado)) return;
            avisar(SucesoMedio::Terminado);
        }
        return;
    case SucesoMedio::Cargado:
    case SucesoMedio::CambioEstado:
        return;
    }
}

bool ControlMedios::reproducir() { return cargado_ && motor_->reproducir(); }

bool ControlMedios::pausar() { return cargado_ && motor_->pausar(); }

bool ControlMedios::detener() { return cargado_ && motor_->detener(); }

int64_t ControlMedios::posicionar(int64_t ms) { return cargado_ ? motor_->buscar(ms) : -1; }

// Until its length is known a medium has no position either.
int64_t ControlMedios::posicion() const { return duracion() > 0 ? motor_->posicion() : -1; }

int64_t ControlMedios::duracion() const {
    const int64_t d = cargado_ ? motor_->duracion() : -1;
    return d > 0 ? d : -1;
}

bool ControlMedios::estVolumen(double v) { return cargado_ && motor_->estVolumen(v); }

double ControlMedios::volumen() const { return cargado_ ? motor_->volumen() : 0; }

bool ControlMedios::estTasa(double t) { return cargado_ && t > 0 && motor_->estTasa(t); }

double ControlMedios::tasa() const { return cargado_ ? motor_->tasa() : 0; }

wxSize ControlMedios::dimensionesOptimas() const { return motor_->dimensionesOptimas(); }
