/*
 * Keeps the timer's interval and live flag, and hands starting, stopping and drawing to the window
 * side, which also answers whether it runs.
 */
#include "objects/timer.h"

#include "book/registros.h"
#include "book/tipo_objeto.h"

PTimer::PTimer(Escena &e, const char *n, int px, int py) : ObjetoInerte(e, n, px, py, 0) {
    ancho = DIMENSION_RELOJ;
    alto = DIMENSION_RELOJ;
    tipo = TIPO_RELOJ;
}

void PTimer::redibujar() {
    lado->redibujar();
    dispararEvento(EV_CHANGE);
}

void PTimer::estActivo(bool a) {
    lado->mostrarIcono(!a);
    if (!a) detener();
    activo = a ? 1 : 0;
}

void PTimer::iniciar() {
    // A refused start leaves intervaloIniciado at the interval of the last start that succeeded.
    if (lado->iniciar(intervalo)) intervaloIniciado = intervalo;
}

void PTimer::detener() { lado->detener(); }

void PTimer::estIntervalo(int ms) {
    intervalo = ms;
    if (enMarcha()) iniciar();
}

int32_t PTimer::enMarcha() const { return lado->enMarcha() ? 1 : 0; }

bool PTimer::Destroy() {
    lado->destruir();
    return true;
}
