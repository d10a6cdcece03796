// The timer (kind 9): an object with no look of its own in the runtime that ticks at an
// interval in milliseconds while it runs, each tick raising its "timer" event. It never
// starts by itself: a script or an action starts it. In design state (the editor's canvas)
// a 32 x 32 clock picture stands for it.
//
// This is the timer's state, with no toolkit: its window side (objects/vista_timer.h) owns
// the toolkit's timer, which alone knows whether it runs, and the clock picture.
#pragma once

#include <memory>

#include "player/objeto.h"

// What the timer's state asks of its window side.
class LadoTimer {
public:
    virtual ~LadoTimer() = default;
    // Starts (or restarts) the ticks, repeating, every `ms` milliseconds; false, and nothing
    // started, once the timer has been let go.
    virtual bool iniciar(int ms) = 0;
    virtual void detener() = 0;
    virtual bool enMarcha() const = 0;
    // The clock picture shown or hidden, and drawn again where it lies.
    virtual void mostrarIcono(bool visible) = 0;
    virtual void redibujar() = 0;
    // The ticks stopped, the picture and the timer's window let go.
    virtual void destruir() = 0;
};

// It cannot be turned, faded, hidden or resized (it stays 32 x 32): those do nothing.
class PTimer : public ObjetoInerte {
public:
    // The creator gives it its window side.
    PTimer(Escena &escena, const char *nombre, int x, int y);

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

    int32_t intervalo = 1000;
    int32_t intervaloIniciado = 0;
    std::unique_ptr<LadoTimer> lado;
};
