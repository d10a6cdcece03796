// The label (kind 2): one line of text drawn centred on the label's point, in the label's
// font, turned by its angle. It has three colours: normal, under the mouse and pressed;
// while it is active the mouse moves it between them (the page view's mouse handling calls
// the reactions its window side registered for its text shape).
//
// Its size is the size of its first text in the default font, measured by its window side
// when it was built; later texts and fonts resize only the text shape, and estDimensiones
// does nothing.
//
// This is the label's state, with no toolkit: its window side (objects/vista_etiqueta.h)
// draws the text shape and does what LadoEtiqueta asks.
#pragma once

#include <memory>
#include <string>

#include "book/registros.h"
#include "player/objeto.h"

// What the label's state asks of its window side.
class LadoEtiqueta {
public:
    virtual ~LadoEtiqueta() = default;
    // The text shape takes the text, the font or the colour, and the label is shown again.
    virtual void mostrarTexto(const std::string &texto) = 0;
    virtual void mostrarFuente(const RegistroFuente &f) = 0;
    virtual void mostrarColor(RegistroColor c) = 0;
    // The text turned by that many degrees (shown at the next repaint).
    virtual void mostrarAngulo(float grados) = 0;
    virtual void mostrarVisible(bool visible) = 0;
    // The label shown again as it is.
    virtual void actualizar() = 0;
    // The text shape let go.
    virtual void destruir() = 0;
};

class PEtiqueta : public Objeto {
public:
    PEtiqueta(Escena &escena, const char *nombre, const char *texto, int x, int y);

    void estActivo(bool activo) override;
    // Turns the text about the label's point; the caller repaints.
    void rotar(float grados) override;
    // Kept only: a label's text is always drawn opaque.
    void estOpacidad(int porcentaje) override;
    void estVisible(bool v) override;
    void restaurarEstadoNormal() override;
    void estDimensiones(int, int) override {}
    void redibujar() override;
    bool Destroy() override;

    void estTexto(const char *texto);
    // An invalid font (a size below 1) changes nothing.
    void estFuente(const RegistroFuente &f);
    const RegistroFuente &obtFuente() const { return fuente; }
    // The normal colour shows at once; the other two at the next hover or press.
    void estColor1(RegistroColor c);
    void estColor2(RegistroColor c);
    void estColor3(RegistroColor c);

    // Built-in reactions to the mouse on the text (only while the label is active).
    void alPasarRaton();
    void alPulsarRaton();
    void alSoltarRaton();

    std::string texto;
    RegistroFuente fuente;
    RegistroColor color1{0, 0, 0};
    RegistroColor color2{0, 0, 255};
    RegistroColor color3{255, 0, 0};
    int32_t pulsado = 0;  // from a press until the release or the mouse leaving
    std::unique_ptr<LadoEtiqueta> lado;

private:
    void punteroAlPulsar();
};
