// The button (kind 1): a picture with a caption, in three looks: normal (1), under the
// mouse (2) and pressed (3), each with its own picture and caption colour. A bitmap shape
// shows the picture of the current look, centred on the button's point; a text shape shows
// the caption centred there too, and lets the mouse through to the picture.
//
// The pictures shown are built from the loaded ones on every redraw: scaled to the
// button's size, turned, hue-shifted and faded (player/bitmaps.h). A missing image file
// gives a black picture of the button's size.
//
// In the runtime its operations raise named events once their effect is complete: "change"
// for the caption, its colours, the pictures and the hue; "rotate" then "change", "resize"
// then "change"; "change" for the opacity; "show" or "hide" then "change".
#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "book/registros.h"
#include "player/objeto_ventana.h"

class DragShape;

class PBoton : public ObjetoVentana {
public:
    PBoton(Proyector &vista, const char *nombre, const char *fichero, int x, int y, int ancho, int alto);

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

    // The picture of look 1, 2 or 3 from a file (black of the button's size when it is
    // missing). Look 1 redraws; looks 2 and 3 show the next time the button enters them.
    // A pressed picture alone also gives the button a hover look: its normal picture.
    void estImagen1(const char *fichero);
    void estImagen2(const char *fichero);
    void estImagen3(const char *fichero);
    // The picture of a look from an image held by a script; each redraws.
    void estImagen1Base(const wxImage &imagen);
    void estImagen2Base(const wxImage &imagen);
    void estImagen3Base(const wxImage &imagen);
    void estTexto(const char *texto);
    // Caption colours of the normal, hover and pressed looks; the normal one shows at once.
    void estColor1(RegistroColor c);
    void estColor2(RegistroColor c);
    void estColor3(RegistroColor c);
    void estAnguloHue(int hue);
    // The caption's font; an invalid font changes nothing.
    void estFuente(const RegistroFuente &f);
    void colocarFormaTexto();

    // Built-in reactions to the mouse on the picture (only while the button is active).
    void alPasarRaton();
    void alPulsarRaton();
    void alSoltarRaton();

    std::string texto;
    RegistroFuente fuente;
    RegistroColor color1, color2, color3;
    wxBitmap mostrado[3];  // the pictures drawn for looks 1..3
    wxBitmap origen[3];    // the pictures as loaded
    DragShape *formaBitmap = nullptr;
    DragShape *formaTexto = nullptr;
    int32_t imagen1Puesta = 1;
    int32_t conHover = 0;    // a hover look exists
    int32_t conPulsado = 0;  // a pressed look exists
    int32_t look = 1;
    int32_t pulsado = 0;     // from a press until the release or the mouse leaving

private:
    wxBitmap leerImagen(const char *fichero, int w, int h);
    void mostrarLook(int nuevo, RegistroColor color);
};

// Creates a button and puts it in live (modo 1) or design state at its size.
PBoton *crearBoton(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                   int alto);
// The page builder's road for a button record.
Objeto *botonDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearboton's creator (objects/creacion.h): pops name, image file, x, y, width, height.
Objeto *botonDesdeScript(Proyector &vista);

// The button's builtin family (zsboton...), in boton_builtins.cpp.
void vincularBuiltinsBoton();
