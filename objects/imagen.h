// The image (kind 0): a picture centred on its point, with a second picture that a mode
// swaps in: never (0), while the mouse is over it (1), or on each press (2). The pictures
// drawn are rebuilt from the loaded ones on every redraw: scaled to the object's size,
// turned about its centre, hue-shifted and faded (player/bitmaps.h).
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "book/registros.h"
#include "player/objeto_ventana.h"

class DragShape;

// The image modes.
constexpr int32_t IMAGEN_NORMAL = 0;
constexpr int32_t IMAGEN_INTERCAMBIO_SOBRE = 1;
constexpr int32_t IMAGEN_INTERCAMBIO_PULSAR = 2;

class PImagen : public ObjetoVentana {
public:
    // A missing file gives a black picture of the object's size.
    PImagen(Proyector &vista, const char *nombre, const char *fichero, int x, int y, int ancho, int alto);

    void estActivo(bool activo) override;
    void rotar(float grados) override;
    void estOpacidad(int porcentaje) override;
    void estVisible(bool v) override;
    void operacionVacia() override {}
    void restaurarEstadoNormal() override;
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }
    bool Destroy() override;

    // Picture 1 or 2 from a file (black of the object's size when it is missing).
    void estImagen1(const char *fichero);
    void estImagen2(const char *fichero);
    // Picture 1 or 2 from an image held by a script.
    void estImagenDesdeImagen1(const wxImage &imagen);
    void estImagenDesdeImagen2(const wxImage &imagen);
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

    wxBitmap mostrado[2];  // the pictures drawn
    wxBitmap origen[2];    // the pictures as loaded
    DragShape *forma = nullptr;
    int32_t imagen1Puesta = 1;
    int32_t imagen2Puesta = 0;
    int32_t imagenMostrada = 1;
    int32_t tipoImagen = IMAGEN_NORMAL;
    int32_t estado = 1;

private:
    wxBitmap leer(const char *fichero) const;
    void mostrar(int n);
    void ponerImagen(int n, const wxBitmap &b);
};

PImagen *crearImagen(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                     int alto);
// The page builder's road for an image record.
Objeto *imagenDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearimagen (creacion.h): pops name, file, x, y, width, height.
Objeto *imagenDesdeScript(Proyector &vista);
// The image's builtins: the eight zsimagen rows.
void vincularBuiltinsImagen();
