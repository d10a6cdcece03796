// The media seam: one control that loads and plays one medium (a sound or a video) in a
// window, over one of two back ends. The real one is the toolkit's media control
// (GStreamer); the simulated one, which tests choose by setting the environment variable
// TARVO_MEDIOS to "simulado", plays RIFF/WAVE files on a timer (their length from the
// header, nothing sounds) and shows a black window.
//
// The control answers the same whichever back end plays:
// - with nothing loaded: position and length -1, state 0, volume and rate 0, and every
//   setter false. A file the back end cannot play is refused by the simulated back end;
//   GStreamer takes it, but it never tells it loaded, and its position and length stay -1
//   (as do a good medium's, until its length is known);
// - the state is one of objects/estado_medio.h's; a loaded medium that has not played yet
//   is stopped (GStreamer keeps it paused, ready to play);
// - what it tells (SucesoMedio), after the medium did it and always later, from the event
//   loop: "loaded" once per load, when the medium's length is known; "plays" when it starts
//   or resumes; "paused" only when a playing medium pauses; "stopped" and "finished" once
//   each per play (a medium that ends is stopped, then finished); "state changed" after
//   each of these that changed the state.
//
//     ControlMedios medio(panel, wxPoint(0, 0), panel->GetClientSize());
//     medio.estAviso([](SucesoMedio s) { ... });
//     if (medio.cargar("sonido.wav")) medio.reproducir();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <wx/gdicmn.h>

#include "objects/estado_medio.h"

class wxWindow;
class MotorMedios;

enum class SucesoMedio { Cargado, Reproduce, Pausa, Detenido, Terminado, CambioEstado };

class ControlMedios {
public:
    // The medium's window, a child of `padre` at that place.
    ControlMedios(wxWindow *padre, const wxPoint &pos, const wxSize &size);
    ~ControlMedios();
    ControlMedios(const ControlMedios &) = delete;
    ControlMedios &operator=(const ControlMedios &) = delete;

    // Who is told what the medium did. The call may destroy this control.
    void estAviso(std::function<void(SucesoMedio)> aviso) { aviso_ = std::move(aviso); }
    wxWindow *ventana() const;
    // True when the back end took the file (a CP1252 path); a file it cannot play turns out
    // not loaded afterwards.
    bool cargar(const std::string &ruta);
    bool cargado() const { return cargado_; }

    bool reproducir();
    bool pausar();
    bool detener();
    // Milliseconds from the start: the new position, or -1.
    int64_t posicionar(int64_t ms);
    int64_t posicion() const;
    int64_t duracion() const;
    int estado() const { return cargado_ ? estado_ : MEDIO_DETENIDO; }
    bool estVolumen(double volumen);  // 0.0 .. 1.0
    double volumen() const;
    // A rate of 0 or less is refused.
    bool estTasa(double tasa);
    double tasa() const;
    wxSize dimensionesOptimas() const;

    // What a back end tells of its medium (the real one, many times over).
    void alSucesoMotor(SucesoMedio s);

private:
    // Tells one event; false when the call destroyed this control.
    bool avisar(SucesoMedio s);
    // Sets the state; true when it changed.
    bool cambiarEstado(int nuevo);

    std::unique_ptr<MotorMedios> motor_;
    std::function<void(SucesoMedio)> aviso_;
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
    bool cargado_ = false;
    bool cargaPendiente_ = false;    // loaded, not told yet
    bool cambioPorCarga_ = false;    // the load stopped a medium that played or paused
    bool detencionAvisada_ = true;   // the stop of this play was told
    bool finAvisado_ = true;
    int estado_ = MEDIO_DETENIDO;
};
