/*
 * Reaches the page view from an object by an unchecked downcast, and reports a missing picture
 * once.
 */
#include "player/objeto_ventana.h"

#include "player/limites.h"
#include "player/proyector.h"

Proyector &proyectorDe(const Objeto &o) { return static_cast<Proyector &>(*o.escena); }

void vigilarImagen(Objeto &o, const wxBitmap &fuente, const wxBitmap &mostrada) {
    // With a side below 1 no picture is expected, so the flag stays clear for later.
    if (o.sinImagenAvisado || !fuente.IsOk() || mostrada.IsOk() || o.ancho < 1 || o.alto < 1) return;
    o.sinImagenAvisado = true;
    avisarLimite("la imagen del objeto \"" + o.nombre + "\" es demasiado grande para mostrarse");
}
