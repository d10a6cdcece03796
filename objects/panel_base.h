// What the panels of the kinds share. A kind that shows a real toolkit control (the text
// box's editor, the list, the timer's hidden holder) puts it on a panel, a child window of
// the page view that moves with the object (a window part of its Grupo).
//
// A panel knows its object by its number in the page view's list, as the events it raises
// name it; it answers for its object only while that number still names it alive, so a
// control event that arrives after the page changed reaches nothing.
//
//     auto *p = new PanelBaseLista(vista, {x, y}, {w, h}, estilo);
//     p->vincular(lista);          // the creation routine, once the object is in the list
//     if (Objeto *o = p->objeto()) o->dispararEvento(EV_SELECT, &datos);
#pragma once

#include <cstdint>

#include <wx/panel.h>

class Objeto;
class Proyector;

class PanelObjeto : public wxPanel {
public:
    // A borderless panel on the page view, named "panel".
    PanelObjeto(Proyector &vista, const wxPoint &pos, const wxSize &size);

    void vincular(Objeto *dueno);
    // The owning object while the page view's list still holds it alive; null otherwise.
    Objeto *objeto() const;
    Proyector &vista() const { return *vista_; }

    int32_t indice = 0;  // the owning object's 1-based number in the page view's list

private:
    Proyector *vista_;
    Objeto *dueno_ = nullptr;
};

// Hides a kind's window and has the toolkit delete it once the events under way have
// returned (an object may be destroyed by a routine its own control's event ran).
void retirarVentana(wxWindow *ventana);
