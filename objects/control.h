// What the kinds shown by a toolkit control of their own share (list, html view, video,
// multi-line text, table): a control can be neither rotated nor made translucent, so it
// keeps Objeto's turning and fading that do nothing, and a locked one is simply not
// draggable. Their named events on showing and resizing are raised here; the editor's
// canvas raises none.
#pragma once

#include <cstdint>
#include <memory>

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

protected:
    // "show" or "hide", then "change"; "resize", then "change". Never on the editor's canvas.
    void avisarVisibilidad(bool visible);
    void avisarDimensiones();
};

// Such a kind with its window side, a Lado (a LadoControl the creator gives it): being made
// live or put in design state, being redrawn and being destroyed are the window side's
// affair; showing and resizing change the object and then its window side, and raise
// "show"/"hide" and "resize", each followed by "change", unless the kind says otherwise.
template <class Lado>
class ObjetoConLado : public ObjetoDeControl {
public:
    // At its size, of that kind.
    ObjetoConLado(Escena &escena, const char *nombre, int x, int y, int w, int h, int32_t t)
        : ObjetoDeControl(escena, nombre, x, y, 0) {
        ancho = w;
        alto = h;
        tipo = t;
    }

    void estActivo(bool activo) override { lado->mostrarActivo(activo); }
    void estVisible(bool v) override {
        mostrar(v);
        avisarVisibilidad(v);
    }
    void estDimensiones(int w, int h) override {
        redimensionar(w, h);
        avisarDimensiones();
    }
    void redibujar() override { lado->redibujar(); }
    bool Destroy() override {
        lado->destruir();
        return true;
    }

    std::unique_ptr<Lado> lado;

protected:
    // Shown or hidden, or at the new size, on the page: no event.
    void mostrar(bool v) {
        visible = v ? 1 : 0;
        lado->mostrarVisible(v);
    }
    void redimensionar(int w, int h) {
        ancho = w;
        alto = h;
        lado->dimensionar();
    }
};
