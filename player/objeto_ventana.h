// The window side of the live object base (player/objeto.h): what the kinds' shapes,
// pictures and panels share, on the page view (player/proyector.h).
//
// A kind whose state is plain (the label, objects/etiqueta.h) has its window side in a
// class of its own (objects/vista_etiqueta.h) that reaches the page view through
// proyectorDe. A kind that still keeps its live state in toolkit controls derives from
// ObjetoVentana (or ObjetoDePanel), which holds the page view.
#pragma once

#include <wx/bitmap.h>

#include "player/grupo.h"
#include "player/objeto.h"

class DragShape;
class Proyector;

// The page view an object lives on (in the programs every page is one).
Proyector &proyectorDe(const Objeto &o);

// After a display bitmap of the object was built from its source: one that could not be
// (it would pass the pixels the programs build, player/limites.h) leaves the object
// without its picture, which is said once per object on standard error.
void vigilarImagen(Objeto &o, const wxBitmap &fuente, const wxBitmap &mostrada);

// A live object whose kind keeps its state with its windows.
class ObjetoVentana : public Objeto {
public:
    ObjetoVentana(Proyector &vista, const char *nombre, int x, int y, int activo);

    void agregarAGrupo(ParteGrupo parte) { grupo->agregar(parte); }
    void vigilarImagen(const wxBitmap &fuente, const wxBitmap &mostrada) { ::vigilarImagen(*this, fuente, mostrada); }

    Proyector *vista;
};

// The kinds shown by a child window of the page (list, html view, video, multi-line text,
// table): a window can be neither rotated nor made translucent, so those do nothing, and a
// locked one is simply not draggable.
class ObjetoDePanel : public ObjetoVentana {
public:
    using ObjetoVentana::ObjetoVentana;
    void rotar(float) override {}
    void estOpacidad(int) override {}
    void operacionVacia() override {}
    void restaurarEstadoNormal() override {}
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }

protected:
    // Active (a playing book): the control alone, its placeholder picture hidden and let go,
    // the object not draggable. Design (the editor's canvas): the placeholder picture of
    // that size shown in the control's place, the object draggable.
    void estActivoConForma(DragShape *forma, bool activo, int ancho, int alto);
    // The picture drawn again where it lies; the control stays where it is.
    void redibujarEnSuSitio(DragShape *forma);
    // "show" or "hide", then "change"; "resize", then "change". Never on the editor's canvas.
    void avisarVisibilidad(bool visible);
    void avisarDimensiones();
};
