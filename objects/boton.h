// The button (kind 1): a picture with a caption, in three looks: normal (1), under the
// mouse (2) and pressed (3), each with its own picture and caption colour. Its window side
// shows the picture of the current look centred on the button's point, and the caption
// centred there too, letting the mouse through to the picture.
//
// The pictures shown are built from the loaded ones on every redraw: scaled to the
// button's size, turned, hue-shifted and faded (player/bitmaps.h). A missing image file
// gives a black picture of the button's size.
//
// In the runtime its operations raise named events once their effect is complete: "change"
// for the caption, its colours, the pictures and the hue; "rotate" then "change", "resize"
// then "change"; "change" for the opacity; "show" or "hide" then "change".
//
// This is the button's state, with no toolkit: its window side (objects/vista_boton.h)
// holds the pictures and shapes and does what LadoBoton asks.
#pragma once

#include <memory>
#include <string>

#include "book/registros.h"
#include "player/imagen_dada.h"
#include "player/objeto.h"

// What the button's state asks of its window side. Looks are numbered 0..2 here.
class LadoBoton {
public:
    virtual ~LadoBoton() = default;
    // The picture of a look as loaded: from a file (black of the button's size when it
    // cannot be read), from a script's picture, or the one another look loaded.
    virtual void cargarImagen(int look, const char *fichero) = 0;
    virtual void ponerImagen(int look, const ImagenDada &imagen) = 0;
    virtual void copiarImagen(int desde, int hasta) = 0;
    // The pictures shown built again from the loaded ones (ParametrosBitmap), the current
    // look's shown, picture and caption placed on the button's point, and shown again.
    virtual void redibujar() = 0;
    // The picture of that look shown, and the caption in that colour.
    virtual void mostrarLook(int look, RegistroColor color) = 0;
    virtual void mostrarTexto(const std::string &texto) = 0;
    // The caption's font (the caller redraws).
    virtual void mostrarFuente(const RegistroFuente &f) = 0;
    virtual void mostrarColorTexto(RegistroColor c) = 0;
    // The caption turned by that many degrees (shown at the next redraw).
    virtual void mostrarAngulo(float grados) = 0;
    virtual void mostrarVisible(bool visible) = 0;
    // The button shown again as it is.
    virtual void actualizar() = 0;
    // The pictures and shapes let go.
    virtual void destruir() = 0;
};

class PBoton : public Objeto {
public:
    // At its size, captioned "Texto"; the creator gives it its window side.
    PBoton(Escena &escena, const char *nombre, int x, int y, int ancho, int alto);

    void estActivo(bool activo) override;
    void rotar(float grados) override;
    void estOpacidad(int porcentaje) override;
    void estVisible(bool v) override;
    void restaurarEstadoNormal() override;
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

    // The picture of look 1, 2 or 3 from a file (black of the button's size when it is
    // missing). Look 1 redraws; looks 2 and 3 show the next time the button enters them.
    // A pressed picture alone also gives the button a hover look: its normal picture.
    void estImagen1(const char *fichero);
    void estImagen2(const char *fichero);
    void estImagen3(const char *fichero);
    // The picture of a look from an image held by a script; each redraws.
    void estImagen1Base(const ImagenDada &imagen);
    void estImagen2Base(const ImagenDada &imagen);
    void estImagen3Base(const ImagenDada &imagen);
    void estTexto(const char *texto);
    // Caption colours of the normal, hover and pressed looks; the normal one shows at once.
    void estColor1(RegistroColor c);
    void estColor2(RegistroColor c);
    void estColor3(RegistroColor c);
    void estAnguloHue(int hue);
    // The caption's font; an invalid font changes nothing.
    void estFuente(const RegistroFuente &f);
    const RegistroFuente &obtFuente() const { return fuente; }

    // Built-in reactions to the mouse on the picture (only while the button is active).
    void alPasarRaton();
    void alPulsarRaton();
    void alSoltarRaton();

    std::string texto;
    RegistroFuente fuente;
    RegistroColor color1, color2, color3;
    int32_t imagen1Puesta = 1;
    int32_t conHover = 0;    // a hover look exists
    int32_t conPulsado = 0;  // a pressed look exists
    int32_t look = 1;
    int32_t pulsado = 0;     // from a press until the release or the mouse leaving
    std::unique_ptr<LadoBoton> lado;

private:
    void mostrarLook(int nuevo, RegistroColor color);
};
