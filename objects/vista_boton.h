// The button's window side: its pictures and its picture and caption shapes on the page
// view, which do what the button's state (objects/boton.h) asks through LadoBoton, and the
// roads that make a button on the page view (a record, a script, the script class).
#pragma once

#include <wx/bitmap.h>

#include "engine/library.h"
#include "objects/boton.h"

class DragShape;
class Proyector;

class VistaBoton : public LadoBoton {
public:
    // Loads look 1's picture from the file, makes the picture shape (hidden until the
    // first redraw) and the caption shape, and registers the button's reactions to the
    // mouse on the picture.
    VistaBoton(Proyector &vista, PBoton &boton, const char *fichero);

    void cargarImagen(int look, const char *fichero) override;
    void ponerImagen(int look, const ImagenDada &imagen) override;
    void copiarImagen(int desde, int hasta) override;
    void redibujar() override;
    void mostrarLook(int look, RegistroColor color) override;
    void mostrarTexto(const std::string &texto) override;
    void mostrarFuente(const RegistroFuente &f) override;
    void mostrarColorTexto(RegistroColor c) override;
    void mostrarAngulo(float grados) override;
    void mostrarVisible(bool visible) override;
    void actualizar() override;
    void destruir() override;

    wxBitmap mostrado[3];  // the pictures drawn for looks 1..3
    wxBitmap origen[3];    // the pictures as loaded
    DragShape *formaBitmap = nullptr;
    DragShape *formaTexto = nullptr;

private:
    wxBitmap leerImagen(const char *fichero) const;

    Proyector &vista_;
    PBoton &boton_;
};

// The window side of a button made on the page view.
inline VistaBoton &vistaBoton(const PBoton &b) { return static_cast<VistaBoton &>(*b.lado); }

// Creates a button and puts it in live (modo 1) or design state at its size.
PBoton *crearBoton(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                   int alto);
// The page builder's road for a button record.
Objeto *botonDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearboton's creator (objects/creacion.h): pops name, image file, x, y, width, height.
Objeto *botonDesdeScript(Proyector &vista);

// The button's window-side builtin rows, those that take a picture held by a script (its
// state's rows are in objects/builtins_tipos.cpp); ended by a null row.
extern const wBuiltinBinding kBuiltinsBotonVentana[];
