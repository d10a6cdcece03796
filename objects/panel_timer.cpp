/*
 * Turns the ticks of a repeating toolkit timer into EV_TIMER on the object behind the panel.
 */
#include "objects/panel_timer.h"

#include "player/objeto.h"

// Naming the panel as the timer's owner is what makes the ticks arrive at the handler bound below.
PanelBaseTimer::PanelBaseTimer(Proyector &v, const wxPoint &pos) : PanelObjeto(v, pos, wxSize(50, 50)), temporizador_(this) {
    Hide();
    Bind(wxEVT_TIMER, &PanelBaseTimer::alTemporizador, this);
}

void PanelBaseTimer::iniciar(int ms) { temporizador_.Start(ms < 1 ? 1 : ms, wxTIMER_CONTINUOUS); }

void PanelBaseTimer::detener() { temporizador_.Stop(); }

void PanelBaseTimer::alTemporizador(wxTimerEvent &evento) {
    // A tick that finds no object raises nothing.
    if (Objeto *o = objeto()) o->dispararEvento(EV_TIMER);
    evento.Skip();
}
