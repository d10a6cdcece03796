// The text box (kind 3): a one-line text field. It is drawn by a text-box shape: the text,
// cut to the box's width, inside a rounded frame. While the user edits it, a real text
// control (PanelBaseInput) stands over the hidden shape; ending the edit takes the typed
// text back into the box (newlines become spaces) and hides the control again.
//
// Unlike the label and the button, a box is placed by its corner: its shape's centre lies
// at (x + w / 2, y + h / 2), (w, h) being the shape's size, so the editing panel's corner is
// the object's point. At most one box of a page is edited at a time (the page view's
// objetoEditando).
//
// This is the box's state, with no toolkit: its window side (objects/vista_input.h) draws
// the shape, measures it, and owns the editing control; it does what LadoInput asks.
#pragma once

#include <memory>
#include <string>

#include "book/registros.h"
#include "player/geometria.h"
#include "player/objeto.h"

// What the text box's state asks of its window side.
class LadoInput {
public:
    virtual ~LadoInput() = default;
    // The shape shows the text (what fits), and the editing control holds it for the next
    // edit.
    virtual void mostrarTexto(const std::string &texto) = 0;
    // The shape takes the font and the width: the box's size as measured.
    virtual Tamano mostrarFuente(const RegistroFuente &f) = 0;
    virtual Tamano dimensionar(int ancho) = 0;
    virtual void mostrarColorTexto(RegistroColor c) = 0;
    virtual void mostrarColorMarco(RegistroColor c) = 0;
    virtual void mostrarMarco(bool visible) = 0;
    virtual void mostrarVisible(bool visible) = 0;
    // The box shown again as it is; the whole page repainted.
    virtual void actualizar() = 0;
    virtual void refrescarPagina() = 0;
    // Editing: the control over the box, with the box's text, focused (an edit open on
    // another box ends first); whether it is open; and its end: the shape shown with the
    // control's text (newlines as spaces), which it answers, the control hidden.
    virtual void iniciarEdicion() = 0;
    virtual bool editando() const = 0;
    virtual std::string terminarEdicion() = 0;
    // The page no longer has this box edited.
    virtual void olvidarEdicion() = 0;
    // The shape and the control let go.
    virtual void destruir() = 0;
};

class PInput : public Objeto {
public:
    // A box `ancho` pixels wide, empty, framed, 8-point default font, black. The creator
    // gives it its window side, which measures it.
    PInput(Escena &escena, const char *nombre, int x, int y, int ancho);

    void estActivo(bool activo) override;
    void estOpacidad(int porcentaje) override;
    void estVisible(bool v) override;
    void restaurarEstadoNormal() override;
    // The width is the box's; its height stays the font's.
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

    // Newlines are dropped: "a\nb" is "ab".
    void estTexto(const char *texto);
    // The whole text, as shown and edited (not cut to the width).
    const std::string &obtTexto() const { return texto; }
    void vaciar();
    // True when the box holds no text (typed text counts).
    bool estaVacia() const { return texto.empty(); }
    // An invalid font changes nothing; the box becomes as high as the font's text.
    void estFuente(const RegistroFuente &f);
    const RegistroFuente &obtFuente() const { return fuente; }
    void estColorFuente(RegistroColor c);
    RegistroColor obtColorFuente() const { return colorFuente; }
    void estColorMarco(RegistroColor c);
    RegistroColor obtColorMarco() const { return colorMarco; }
    void estMarcoVisible(bool visible);

    // Editing. An active box starts it on a mouse press, an inactive one on a double click;
    // Enter in the control, or a mouse release on the box, ends it.
    void alPulsarRaton();
    void alDobleClic();
    void alPasarRaton();
    void finalizarEdicion() override;
    bool editando() const { return lado->editando(); }

    std::string texto;
    RegistroFuente fuente;
    RegistroColor colorFuente{0, 0, 0};
    RegistroColor colorMarco{0, 0, 0};
    int32_t marcoVisible = 1;
    std::unique_ptr<LadoInput> lado;

private:
    void vaciarSinAviso();
    void mostrarTexto(std::string texto);
};
