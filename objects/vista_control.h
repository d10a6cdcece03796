// What the window sides of the kinds shown by a control on a panel share (list, html view,
// video, table, multi-line text, and the timer's hidden holder): the page view and the
// object they draw, the panel and the picture that stands for the object in design state;
// and the road by which such an object, new on the page view, takes its window side.
//
//     class VistaHtml : public VistaControl<LadoHtml, PHtml, PanelBaseHtml> { ... };
//
//     // VistaHtml(vista, *h, pagina) made for the new object, which is made live or not
//     PHtml *h = conVista<VistaHtml>(vista, *new PHtml(vista, nombre, x, y, ancho, alto), modo, pagina);
//     vistaHtml(*h).panel->vincular(h);
#pragma once

#include <memory>
#include <utility>

#include "player/proyector.h"

class DragShape;

template <class Lado, class T, class Panel>
class VistaControl : public Lado {
public:
    VistaControl(Proyector &vista, T &objeto) : vista_(vista), objeto_(objeto) {}

    Panel *panel = nullptr;
    DragShape *forma = nullptr;  // the picture that stands for the object in design state

protected:
    Proyector &vista_;
    T &objeto_;
};

// The object takes its window side V (made from the page view, the object and `args`), is
// drawn, and is made live (modo 1) or put in design state. (The kinds whose panel raises
// the object's events have it answer for the object only after that: what the panel does
// while it is first shown raises none.)
template <class V, class T, class... A>
T *conVista(Proyector &vista, T &objeto, int modo, A &&...args) {
    objeto.lado = std::make_unique<V>(vista, objeto, std::forward<A>(args)...);
    objeto.redibujar();
    vista.estActivoObjeto(&objeto, modo != 0);
    return &objeto;
}
