// The polygon (kind 7): a closed figure through a list of points, filled with a colour and
// a brush style under a fill rule, outlined with a pen of a colour, width and style. A
// polygon shape draws it from the object's own point list; the points are offsets from the
// shape's origin, which follows the object's group. Its rectangle (the points' bounding box
// grown by the line width on every side) is what the mouse finds. It cannot be turned,
// faded or resized: it changes shape through its points only.
#pragma once

#include <optional>
#include <vector>

#include <wx/gdicmn.h>

#include "book/registros.h"
#include "player/objeto_ventana.h"

class DragShape;

class PPoligono : public ObjetoVentana {
public:
    // No points yet, at (-1, -1); line width 1.
    PPoligono(Proyector &vista, const char *nombre);

    void estActivo(bool activo) override;
    void rotar(float) override {}
    void estOpacidad(int) override {}
    void estVisible(bool v) override;
    void operacionVacia() override {}
    void restaurarEstadoNormal() override;
    void estDimensiones(int, int) override {}
    void redibujar() override;
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }
    bool Destroy() override;
    // Moving keeps the rectangle where the shape is.
    void moverA(int x, int y) override;

    // The first point also becomes the object's position.
    void adicionarPunto(int x, int y);
    // Before point n (1..count); any other n inserts nothing.
    void insertarPunto(int n, int x, int y);
    // Point n (1..count); any other n changes nothing.
    void estPunto(int n, int x, int y);
    void eliminarPunto(int n);
    // Point n; none outside 1..count.
    std::optional<wxPoint> obtPunto(int n) const;
    int contarPuntos() const { return static_cast<int>(puntos.size()); }

    // Stored numbers, drawn through the toolkit tables (player/tablas_wx.h).
    void estEstilo(int regla);
    void estEntramado(int estilo);
    void estEstiloLinea(int estilo);
    void estColorFondo(RegistroColor c);
    void estColorLinea(RegistroColor c);
    void estGrosorLinea(int grosor);

    void alPasarRaton();

    std::vector<wxPoint> puntos;
    DragShape *forma = nullptr;
    int32_t grosor = 1;
    wxRect rectanguloForma;  // where the shape lies

private:
    // The rectangle again, the object redrawn, and "change" when the operation raises it.
    void cambiado(bool conAviso);
};

PPoligono *crearPoligono(Proyector &vista, const char *nombre, int modo);
// The page builder's road for a polygon record: its points are relative to the record's
// position, and the record's rectangle becomes the one the polygon covers once placed.
Objeto *poligonoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearpoligono (creacion.h): pops name.
Objeto *poligonoDesdeScript(Proyector &vista);
// The polygon's builtins: the eleven zspoligono rows.
void vincularBuiltinsPoligono();
