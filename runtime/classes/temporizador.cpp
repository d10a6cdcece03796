// `zstemporizador`: a named repeating timer that belongs to no page object. Each tick runs
// the routine "temporizador_" + its name (only while a book plays; the name is used as
// given, so a name with a capital finds no routine). A timer outlives its script instance
// and every page change: the class has no finalize, and a timer lives, and ticks while
// started, until the program ends.
#include <cstdint>
#include <string>

#include <wx/event.h>
#include <wx/timer.h>

#include "player/eventos.h"
#include "player/proyector.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"

namespace {

constexpr int EV_TEMPORIZADOR = 57;

// An event handler owning its toolkit timer, whose ticks come to it: no window is made.
class TemporizadorScript : public wxEvtHandler {
public:
    explicit TemporizadorScript(std::string nombre) : nombre_(std::move(nombre)), reloj_(this) {
        Bind(wxEVT_TIMER, [this](wxTimerEvent &) { alTic(); });
    }
    // An interval below 1 ms stops the timer, as the toolkit would after refusing it.
    void iniciar(int ms) {
        if (ms > 0)
            reloj_.Start(ms, wxTIMER_CONTINUOUS);
        else
            reloj_.Stop();
    }
    void detener() { reloj_.Stop(); }
    bool iniciado() const { return reloj_.IsRunning(); }

private:
    void alTic() {
        // The page view raises through the runtime's dispatcher; none while the frame goes.
        if (proyectorActual)
            proyectorActual->dispararEvento(reinterpret_cast<intptr_t>(nombre_.c_str()), EV_TEMPORIZADOR, nullptr);
    }

    std::string nombre_;
    wxTimer reloj_;
};

void nuevo() {
    Metodo m;
    // Never deleted: the timer lives as long as the program.
    m.enlazar(new TemporizadorScript(std::string(m.texto(1))));
    m.sinResultado();
}
// (intervalo): milliseconds, truncated; a started timer restarts with the new interval.
// The instance goes without its timer: the timer keeps ticking (and wxobject's finalize,
// which would delete it, is not inherited).
void finalizar() {
    Metodo m;
    m.sinResultado();
}
void iniciar() {
    Metodo m;
    m.yo<TemporizadorScript>().iniciar(m.entero(1));
    m.sinResultado();
}
void iniciado() {
    Metodo m;
    m.devolverBandera(m.yo<TemporizadorScript>().iniciado());
}
void detener() {
    Metodo m;
    m.yo<TemporizadorScript>().detener();
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosTemporizador[] = {
    {"finalize", finalizar, 0, 0, ""},
    {"new", nuevo, 1, 0, "nombre as string"},
    {"iniciar", iniciar, 1, 0, "intervalo as integer"},
    {"iniciado", iniciado, 0, 0, ""},
    {"detener", detener, 0, 0, ""},
    {},
};
