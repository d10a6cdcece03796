// The image's window side: its pictures and its shape on the page view, which do what the
// image's state (objects/imagen.h) asks through LadoImagen, and the roads that make an
// image on the page view (a record, a script, the script class).
#pragma once

#include <wx/bitmap.h>

#include "engine/library.h"
#include "objects/imagen.h"

class DragShape;
class Proyector;

class VistaImagen : public LadoImagen {
public:
    // Loads picture 1 from the file and makes the shape; registers the image's reactions to
    // the mouse on it.
    VistaImagen(Proyector &vista, PImagen &imagen, const char *fichero);

    void cargarImagen(int n, const char *fichero) override;
    void ponerImagen(int n, const ImagenDada &imagen) override;
    void redibujar() override;
    void mostrar(int n) override;
    void mostrarVisible(bool visible) override;
    void actualizar() override;
    void destruir() override;

    wxBitmap mostrado[2];  // the pictures drawn
    wxBitmap origen[2];    // the pictures as loaded
    DragShape *forma = nullptr;

private:
    wxBitmap leer(const char *fichero) const;

    Proyector &vista_;
    PImagen &imagen_;
};

// The window side of an image made on the page view.
inline VistaImagen &vistaImagen(const PImagen &i) { return static_cast<VistaImagen &>(*i.lado); }

PImagen *crearImagen(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                     int alto);
// The page builder's road for an image record.
Objeto *imagenDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearimagen (creacion.h): pops name, file, x, y, width, height.
Objeto *imagenDesdeScript(Proyector &vista);
// The image's window-side builtin rows, those that take a picture held by a script (its
// state's rows are in objects/builtins_tipos.cpp); ended by a null row.
extern const wBuiltinBinding kBuiltinsImagenVentana[];
