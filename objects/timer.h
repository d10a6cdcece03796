// The timer (kind 9): an object with no look of its own in the runtime that ticks at an
// interval in milliseconds while it runs, each tick raising its "timer" event. It never
// starts by itself: a script or an action starts it. In design state (the editor's canvas)
// a 32 x 32 clock picture stands for it.
#pragma once

#include "player/objeto_ventana.h"

class DragShape;
class PanelBaseTimer;

// It cannot be turned, faded, hidden or resized (it stays 32 x 32): those do nothing.
class PTimer : public ObjetoInerte {
public:
    PTimer(Proyector &vista, const char *nombre, int x, int y);

    // Live: the picture hides. Design: it shows and the timer stops.
    void estActivo(bool activo) override;
    void redibujar() override;
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }
    bool Destroy() override;

    // Starts (or restarts) the timer at the interval set.
    void iniciar();
    void detener();
    // A running timer restarts at once with the new interval; a stopped one stays stopped.
    void estIntervalo(int ms);
    // The interval of the last start (0 before the first): a new interval shows only once
    // the timer starts with it.
    int32_t obtIntervalo() const { return intervaloIniciado; }
    int32_t enMarcha() const;

    DragShape *forma = nullptr;
    PanelBaseTimer *panel = nullptr;
    int32_t intervalo = 1000;
    int32_t intervaloIniciado = 0;
};

PTimer *crearReloj(Proyector &vista, const char *nombre, int x, int y, int modo);
// The page builder's road for a timer record.
Objeto *relojDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearreloj (creacion.h): pops name, x, y.
Objeto *relojDesdeScript(Proyector &vista);
// The timer's builtins: the five zsreloj rows.
void vincularBuiltinsReloj();
