// The timer's panel: a hidden window that owns the toolkit timer and receives its ticks;
// each tick raises the owning timer object's "timer" event.
#pragma once

#include <wx/timer.h>

#include "objects/panel_base.h"

class PanelBaseTimer : public PanelObjeto {
public:
    PanelBaseTimer(Proyector &vista, const wxPoint &pos);

    // Starts (or restarts) the timer, repeating, every `ms` milliseconds; an interval below
    // 1 ticks every millisecond.
    void iniciar(int ms);
    void detener();
    bool enMarcha() const { return temporizador_.IsRunning(); }

private:
    void alTemporizador(wxTimerEvent &evento);

    wxTimer temporizador_;
};
