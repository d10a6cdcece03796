// What the kinds shown by a toolkit control of their own share (list, html view, video,
// multi-line text, table): a control can be neither rotated nor made translucent, so those
// do nothing, and a locked one is simply not draggable. Their named events on showing and
// resizing are raised here; the editor's canvas raises none.
#pragma once

#include "player/objeto.h"

// What such a kind's state asks of its window side about the object on the page; each
// kind's side adds the answers and changes of its own control (LadoLista, LadoHtml ...).
class LadoControl {
public:
    virtual ~LadoControl() = default;
    // Live: the control alone; design: the placeholder picture in its place, or around it.
    virtual void mostrarActivo(bool activo) = 0;
    virtual void mostrarVisible(bool visible) = 0;
    // The control and its pictures at the object's size.
    virtual void dimensionar() = 0;
    // The object drawn again.
    virtual void redibujar() = 0;
    // The object is being destroyed: its pictures let go, its control silent.
    virtual void destruir() = 0;
};

class ObjetoDeControl : public Objeto {
public:
    using Objeto::Objeto;
    void rotar(float) override {}
    void estOpacidad(int) override {}
    void operacionVacia() override {}
    void restaurarEstadoNormal() override {}
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }

protected:
    // "show" or "hide", then "change"; "resize", then "change". Never on the editor's canvas.
    void avisarVisibilidad(bool visible);
    void avisarDimensiones();
};
