// The polygon (kind 7): a closed figure through a list of points, filled with a colour and
// a brush style under a fill rule, outlined with a pen of a colour, width and style. A
// polygon shape draws it from the object's points; the points are offsets from the shape's
// origin, which follows the object's group. Its rectangle (the points' bounding box grown by
// the line width on every side) is what the mouse finds. It cannot be turned, faded or
// resized: it changes shape through its points only.
//
// This is the polygon's state, with no toolkit: its window side (objects/vista_poligono.h)
// draws the shape and does what LadoPoligono asks.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "book/registros.h"
#include "player/geometria.h"
#include "player/objeto.h"

// What the polygon's state asks of its window side.
class LadoPoligono {
public:
    virtual ~LadoPoligono() = default;
    // The shape takes the polygon's points, fill and line as the state holds them.
    virtual void mostrarForma() = 0;
    // Where the shape lies now.
    virtual Rectangulo rectangulo() const = 0;
    virtual void mostrarVisible(bool visible) = 0;
    // The polygon shown again as it is.
    virtual void actualizar() = 0;
    // The shape let go.
    virtual void destruir() = 0;
};

class PPoligono : public Objeto {
public:
    // No points yet, at (-1, -1); line width 1. The creator gives it its window side.
    PPoligono(Escena &escena, const char *nombre);

    void estActivo(bool activo) override;
    void estVisible(bool v) override;
    void restaurarEstadoNormal() override;
    void estDimensiones(int, int) override {}
    void redibujar() override;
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
    std::optional<Coordenada> obtPunto(int n) const;
    int contarPuntos() const { return static_cast<int>(puntos.size()); }

    // Stored numbers, drawn through the toolkit tables (player/tablas_wx.h).
    void estEstilo(int regla);
    void estEntramado(int estilo);
    void estEstiloLinea(int estilo);
    void estColorFondo(RegistroColor c);
    void estColorLinea(RegistroColor c);
    void estGrosorLinea(int grosor);

    void alPasarRaton();

    std::vector<Coordenada> puntos;
    int32_t reglaRelleno = 1;
    int32_t estiloRelleno = 112;
    int32_t estiloLinea = 100;
    RegistroColor colorRelleno;
    RegistroColor colorLinea;
    int32_t grosor = 1;
    Rectangulo rectanguloForma;  // where the shape lies
    std::unique_ptr<LadoPoligono> lado;

private:
    // The shape takes the state, the rectangle again, the object redrawn, and "change"
    // when the operation raises it.
    void cambiado(bool conAviso);
};
