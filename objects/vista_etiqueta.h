// The label's window side: its text shape on the page view, which does what the label's
// state (objects/etiqueta.h) asks through LadoEtiqueta, and the roads that make a label on
// the page view (a record, a script, the script class).
#pragma once

#include "objects/etiqueta.h"

class DragShape;
class Proyector;

class VistaEtiqueta : public LadoEtiqueta {
public:
    // Makes the text shape on the label's point in the label's first colour, gives the label
    // the size of its text, and registers the label's reactions to the mouse on the shape.
    VistaEtiqueta(Proyector &vista, PEtiqueta &etiqueta);

    void mostrarTexto(const std::string &texto) override;
    void mostrarFuente(const RegistroFuente &f) override;
    void mostrarColor(RegistroColor c) override;
    void mostrarAngulo(float grados) override;
    void mostrarVisible(bool visible) override;
    void actualizar() override;
    void destruir() override;

    DragShape *formaTexto = nullptr;

private:
    Proyector &vista_;
    PEtiqueta &etiqueta_;
};

// The window side of a label made on the page view.
inline VistaEtiqueta &vistaEtiqueta(const PEtiqueta &e) { return static_cast<VistaEtiqueta &>(*e.lado); }

// Creates a label and puts it in live (modo 1) or design state; a size other than -1, -1
// is passed on to estDimensiones (which a label ignores).
PEtiqueta *crearEtiqueta(Proyector &vista, const char *texto, const char *nombre, int x, int y, int modo, int ancho,
                         int alto);
// The page builder's road for a label record.
Objeto *etiquetaDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearetiqueta (creacion.h): pops name, text, x, y.
Objeto *etiquetaDesdeScript(Proyector &vista);
