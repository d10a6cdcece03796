// The polygon's window side: its polygon shape on the page view, drawn from a copy of the
// state's points, which does what the polygon's state (objects/poligono.h) asks through
// LadoPoligono, and the roads that make a polygon on the page view (a record, a script,
// the script class).
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "objects/poligono.h"

class DragShape;
class Proyector;

class VistaPoligono : public LadoPoligono {
public:
    // Makes the shape at the polygon's point and registers its reaction to the mouse.
    VistaPoligono(Proyector &vista, PPoligono &poligono);

    void mostrarForma() override;
    Rectangulo rectangulo() const override;
    void mostrarVisible(bool visible) override;
    void actualizar() override;
    void destruir() override;

    std::vector<wxPoint> puntos;  // the state's, as the shape draws them
    DragShape *forma = nullptr;

private:
    Proyector &vista_;
    PPoligono &poligono_;
};

// The window side of a polygon made on the page view.
inline VistaPoligono &vistaPoligono(const PPoligono &p) { return static_cast<VistaPoligono &>(*p.lado); }

PPoligono *crearPoligono(Proyector &vista, const char *nombre, int modo);
// The page builder's road for a polygon record: its points are relative to the record's
// position, and the record's rectangle becomes the one the polygon covers once placed.
Objeto *poligonoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearpoligono (creacion.h): pops name.
Objeto *poligonoDesdeScript(Proyector &vista);
