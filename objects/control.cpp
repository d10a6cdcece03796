/*
 * Raises the events of showing and resizing, with EV_CHANGE always second; in an editor build both
 * methods do nothing.
 */
#include "objects/control.h"

#include "player/construccion.h"

void ObjetoDeControl::avisarVisibilidad(bool v) {
    if constexpr (!kConstruccionEditor) {
        dispararEvento(v ? EV_SHOW : EV_HIDE);
        dispararEvento(EV_CHANGE);
    }
}

void ObjetoDeControl::avisarDimensiones() {
    if constexpr (!kConstruccionEditor) {
        dispararEvento(EV_RESIZE);
        dispararEvento(EV_CHANGE);
    }
}
