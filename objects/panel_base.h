// What the panels of the kinds share. A kind that shows a real toolkit control (the text
// box's editor, the list, the timer's hidden holder, the html view, the video's media, the
// table's grid, the multi-line text) puts it on a panel, a child window of the page view that
// moves with the object (a window part of its Grupo). The panel belongs to the kind's window
// side (objects/vista_<kind>.h); what the kinds shown by a control share apart from it is
// window-free (ObjetoDeControl, objects/control.h).
//
// A panel knows its object by its number in the page view's list, as the events it raises
// name it; it answers for its object only while that number still names it alive, so a
// control event that arrives after the page changed reaches nothing.
//
//     auto *p = new PanelBaseLista(vista, {x, y}, {w, h}, estilo);
//     p->vincular(lista);          // the creation routine, once the object is in the list
//     if (Objeto *o = p->objeto()) o->dispararEvento(EV_SELECT, &datos);
//
// The panels of the multi-line text, table, html and video raise through the panel and
// stay until their object is freed (its Destroy only detaches them; its window side deletes
// them with it):
//
//     void PanelBaseTabla::alPulsarCelda(wxGridEvent &e) {
//         DatosEvento d;
//         d.boton = 1;
//         disparar(EV_MOUSEDOWN, &d);
//         seguir(e);   // a routine that changed page stops the toolkit's event here
//     }
#pragma once

#include <cstdint>

#include <wx/event.h>
#include <wx/panel.h>

#include "player/eventos.h"

class DragShape;
class Objeto;
class wxBitmap;
class Proyector;

// Active (a playing book): the control alone, its placeholder picture hidden and let go,
// the object not draggable. Design (the editor's canvas): the placeholder picture of that
// size shown in the control's place, the object draggable.
void estActivoConForma(Objeto &o, Proyector &vista, DragShape *forma, bool activo, int ancho, int alto);
// The picture drawn again where it lies; the control stays where it is.
void redibujarEnSuSitio(Proyector &vista, DragShape *forma);
// The picture that stands for a kind shown by a control in design state, at that point: a
// shape of the object's, part of its group, that takes the mouse's states 0, 1, 2 and 4.
DragShape *formaDeControl(Proyector &vista, Objeto &o, const wxBitmap &imagen, int x, int y);

class PanelObjeto : public wxPanel {
public:
    // A borderless panel on the page view, named "panel".
    PanelObjeto(Proyector &vista, const wxPoint &pos, const wxSize &size);

    void vincular(Objeto *dueno);
    // The owning object while the page view's list still holds it alive; null otherwise.
    Objeto *objeto() const;
    Proyector &vista() const { return *vista_; }
    // Raises a named event of the object by its number (nothing once detached).
    void disparar(int codigo, const DatosEvento *datos = nullptr);
    // After raising: when a routine changed page, the flag is cleared and the toolkit's
    // event stops here; otherwise the toolkit goes on with it.
    void seguir(wxEvent &evento);
    // No more events, hidden: the object is being destroyed.
    void desprender();

    int32_t indice = 0;  // the owning object's 1-based number in the page view's list

private:
    Proyector *vista_;
    Objeto *dueno_ = nullptr;
};

// Hides a kind's window and has the toolkit delete it once the events under way have
// returned (an object may be destroyed by a routine its own control's event ran).
void retirarVentana(wxWindow *ventana);

// The editor's half of the panels: an author edited a control on the canvas (typed in a
// multi-line text, clicked or resized a table's cells). The page view's editing (the
// editor's; the runtime has none) is told, for the panel's object while it is alive.
void avisarEdicion(const PanelObjeto &panel);
