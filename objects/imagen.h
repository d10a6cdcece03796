// The image (kind 0): a picture centred on its point, with a second picture that a mode
// swaps in: never (0), while the mouse is over it (1), or on each press (2). The pictures
// drawn are rebuilt from the loaded ones on every redraw: scaled to the object's size,
// turned about its centre, hue-shifted and faded (player/bitmaps.h).
//
// This is the image's state, with no toolkit: its window side (objects/vista_imagen.h)
// holds the pictures and the shape and does what LadoImagen asks.
#pragma once

#include <memory>

#include "book/registros.h"
#include "player/imagen_dada.h"
#include "player/objeto.h"

// The image modes.
constexpr int32_t IMAGEN_NORMAL = 0;
constexpr int32_t IMAGEN_INTERCAMBIO_SOBRE = 1;
constexpr int32_t IMAGEN_INTERCAMBIO_PULSAR = 2;

// What the image's state asks of its window side. Pictures are numbered 1 and 2.
class LadoImagen {
public:
    virtual ~LadoImagen() = default;
    // Picture n as loaded: from a file (black of the object's size when it cannot be read)
    // or from a script's picture.
    virtual void cargarImagen(int n, const char *fichero) = 0;
    virtual void ponerImagen(int n, const ImagenDada &imagen) = 0;
    // The pictures drawn built again from the loaded ones (ParametrosBitmap), picture
    // `estado` shown centred on the point, and the object shown again.
    virtual void redibujar() = 0;
    // The shape shows picture n as drawn.
    virtual void mostrar(int n) = 0;
    virtual void mostrarVisible(bool visible) = 0;
    // The object shown again as it is.
    virtual void actualizar() = 0;
    // The pictures and the shape let go.
    virtual void destruir() = 0;
};

class PImagen : public Objeto {
public:
    // At its size; the creator gives it its window side.
    PImagen(Escena &escena, const char *nombre, int x, int y, int ancho, int alto);

    void estActivo(bool activo) override;
    void rotar(float grados) override;
    void estOpacidad(int porcentaje) override;
    void estVisible(bool v) override;
    void restaurarEstadoNormal() override;
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

    // Picture 1 or 2 from a file (black of the object's size when it is missing).
    void estImagen1(const char *fichero);
    void estImagen2(const char *fichero);
    // Picture 1 or 2 from an image held by a script.
    void estImagenDesdeImagen1(const ImagenDada &imagen);
    void estImagenDesdeImagen2(const ImagenDada &imagen);
    // The mode alone: nothing is redrawn and the picture shown stays.
    void estTipoImagen(int modo) { tipoImagen = modo; }
    int32_t obtTipoImagen() const { return tipoImagen; }
    int32_t obtEstado() const { return estado; }
    // In mode 2, a state of 1 or 2 other than the current one swaps the pictures.
    void estEstado(int n);
    void estAnguloHue(int hue);

    // Built-in reactions to the mouse (only while the object is active).
    void alPasarRaton();
    void alternarImagen();

    int32_t imagen1Puesta = 1;
    int32_t imagen2Puesta = 0;
    int32_t imagenMostrada = 1;
    int32_t tipoImagen = IMAGEN_NORMAL;
    int32_t estado = 1;
    std::unique_ptr<LadoImagen> lado;

private:
    void mostrar(int n);
    // Picture n is in place: it counts as set, the object is redrawn, "change".
    void imagenPuesta(int n);
};
