/*
 * Keeps a single receiver, swapped by conectar and called directly by comunicar.
 */
#include "book/cambios.h"

#include <utility>

ReceptorCambios CambiosLibro::conectar(ReceptorCambios receptor) { return std::exchange(receptor_, std::move(receptor)); }

void CambiosLibro::comunicar(const Cambio &cambio) const {
    if (receptor_) receptor_(cambio);
}
