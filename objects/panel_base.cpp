/*
 * Ties a control's panel to its object in the page view and swaps the control for a placeholder
 * picture in design state. Linking records both the object's number and its pointer; events are
 * raised by number alone, while objeto() demands that both agree. A handler raises its event first
 * and then calls seguir(), which consumes the page-change flag shared with the player.
 */
#include "objects/panel_base.h"

#include <wx/app.h>

#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/navegador.h"
#include "player/objeto.h"
#include "player/proyector.h"

PanelObjeto::PanelObjeto(Proyector &v, const wxPoint &pos, const wxSize &size)
    : wxPanel(&v, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, wxASCII_STR("panel")), vista_(&v) {}

void PanelObjeto::vincular(Objeto *dueno) {
    dueno_ = dueno;
    indice = dueno ? dueno->indice : 0;
}

Objeto *PanelObjeto::objeto() const {
    // The number may by now name another object, so the pointer is compared too; dueno_ itself is
    // never dereferenced, as its object may be gone.
    Objeto *o = vista_->obtObjeto(indice);
    return o && o == dueno_ && o->vivo ? o : nullptr;
}

void retirarVentana(wxWindow *ventana) {
    if (!ventana) return;
    ventana->Hide();
    // Without an application there is no later moment to delete it in, so it goes at once.
    if (wxTheApp) wxTheApp->ScheduleForDestruction(ventana);
    else ventana->Destroy();
}

void PanelObjeto::disparar(int codigo, const DatosEvento *datos) {
    if (indice > 0) vista_->dispararEvento(indice, codigo, datos);
}

void PanelObjeto::seguir(wxEvent &evento) {
    if (paginaCambiada) {
        paginaCambiada = 0;
        return;
    }
    evento.Skip();
}

void PanelObjeto::desprender() {
    // Unlinking sets the number to 0, which disparar() ignores.
    vincular(nullptr);
    Hide();
}

void avisarEdicion(const PanelObjeto &panel) {
    EdicionLienzo *edicion = panel.vista().edicion();
    if (!edicion) return;
    if (Objeto *o = panel.objeto()) edicion->alEditarPanel(*o);
}

void estActivoConForma(Objeto &o, Proyector &vista, DragShape *forma, bool a, int ancho, int alto) {
    if (a) {
        o.arrastrable = 0;
        forma->visible = false;
        vista.redibujarForma(forma);
        forma->estBitmap(wxNullBitmap);
    } else {
        o.arrastrable = 1;
        vista.estPunteroPagina();
        // The picture was let go on activation, so a blank one is made before the shape shows
        // again.
        forma->estBitmap(vista.crearBitmapVacio(ancho, alto));
        forma->visible = true;
        vista.redibujarForma(forma);
    }
    o.activo = a ? 1 : 0;
}

void redibujarEnSuSitio(Proyector &vista, DragShape *forma) {
    vista.redibujarForma(forma);
    vista.redibujarRectangulo(forma->obtRectangulo());
}

DragShape *formaDeControl(Proyector &vista, Objeto &o, const wxBitmap &imagen, int x, int y) {
    DragShape *forma = vista.crearFormaImagen(imagen, &o, x, y);
    o.grupo->agregar({forma, PARTE_FORMA});
    for (int raton : {0, 1, 2, 4}) vista.registrarEstadoForma(forma->indice, raton, raton);
    return forma;
}
