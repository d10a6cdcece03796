#include "player/objeto_ventana.h"

#include "player/construccion.h"
#include "player/drag_shape.h"
#include "player/limites.h"
#include "player/proyector.h"

Proyector &proyectorDe(const Objeto &o) { return static_cast<Proyector &>(*o.escena); }

void vigilarImagen(Objeto &o, const wxBitmap &fuente, const wxBitmap &mostrada) {
    if (o.sinImagenAvisado || !fuente.IsOk() || mostrada.IsOk() || o.ancho < 1 || o.alto < 1) return;
    o.sinImagenAvisado = true;
    avisarLimite("la imagen del objeto \"" + o.nombre + "\" es demasiado grande para mostrarse");
}

ObjetoVentana::ObjetoVentana(Proyector &v, const char *n, int px, int py, int act)
    : Objeto(v, n, px, py, act), vista(&v) {}

void ObjetoDePanel::estActivoConForma(DragShape *forma, bool a, int ancho, int alto) {
    if (a) {
        arrastrable = 0;
        forma->visible = false;
        vista->redibujarForma(forma);
        forma->estBitmap(wxNullBitmap);
    } else {
        arrastrable = 1;
        vista->estPunteroPagina();
        forma->estBitmap(vista->crearBitmapVacio(ancho, alto));
        forma->visible = true;
        vista->redibujarForma(forma);
    }
    activo = a ? 1 : 0;
}

void ObjetoDePanel::redibujarEnSuSitio(DragShape *forma) {
    vista->redibujarForma(forma);
    vista->redibujarRectangulo(forma->obtRectangulo());
}

void ObjetoDePanel::avisarVisibilidad(bool v) {
    if constexpr (!kConstruccionEditor) {
        dispararEvento(v ? EV_SHOW : EV_HIDE);
        dispararEvento(EV_CHANGE);
    }
}

void ObjetoDePanel::avisarDimensiones() {
    if constexpr (!kConstruccionEditor) {
        dispararEvento(EV_RESIZE);
        dispararEvento(EV_CHANGE);
    }
}
