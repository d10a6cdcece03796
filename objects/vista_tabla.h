// The table's window side: the grid on its panel (objects/panel_tabla.h), the frame behind
// it and the margin around it, which answer and do what the table's state (objects/tabla.h)
// asks through LadoTabla, and the roads that make a table on the page view (a record, a
// script, the script class).
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "objects/tabla.h"
#include "objects/vista_control.h"

class PanelBaseTabla;

// Its picture for design state (forma) is the margin.
class VistaTabla : public VistaControl<LadoTabla, PTabla, PanelBaseTabla> {
public:
    // Makes the grid of that many columns and rows on its panel at the table's corner (its
    // rows and columns share the table's size), the frame and the margin.
    VistaTabla(Proyector &vista, PTabla &tabla, int columnas, int filas);
    // The page view frees the object only once none of its events runs: the panel is in
    // none of its handlers.
    ~VistaTabla() override;

    int filas() const override;
    int columnas() const override;
    std::string valorCelda(int fila, int columna) const override;
    void estValorCelda(int fila, int columna, const std::string &valor) override;
    void estFuenteCelda(int fila, int columna, const RegistroFuente &fuente) override;
    RegistroFuente fuenteCelda(int fila, int columna) const override;
    void estColorFuenteCelda(int fila, int columna, RegistroColor color) override;
    void estColorFondoCelda(int fila, int columna, RegistroColor color) override;
    RegistroColor colorFuenteCelda(int fila, int columna) const override;
    void mostrarFuente(const RegistroFuente &fuente) override;
    void mostrarColorFuente(RegistroColor color) override;
    void mostrarColorFondo(RegistroColor color) override;
    void estColorLinea(RegistroColor color) override;
    RegistroColor colorLinea() const override;
    int dimensionFila(int fila) const override;
    int dimensionColumna(int columna) const override;
    void estDimensionFila(int fila, int alto) override;
    void estDimensionColumna(int columna, int ancho) override;
    Tamano dimensiones() const override;
    void escalar(float x, float y) override;
    void adicionarFilas(int n) override;
    void adicionarColumnas(int n) override;
    void eliminarFila(int fila) override;
    void eliminarColumna(int columna) override;
    void estEdicion(bool editable) override;
    void vaciar() override;
    void mostrarActivo(bool activo) override;
    void mostrarVisible(bool visible) override;
    void dimensionar() override;
    void restaurar() override;
    void redibujar() override;
    void destruir() override;

    DragShape *formaMarco = nullptr;  // the black rectangle behind the grid
    wxSize marco;                     // table size + 4
    wxSize margen;                    // table size + 20

private:
    void dibujarMarco();

    std::vector<wxPoint> puntosMarco_;
};

// The window side of a table made on the page view.
inline VistaTabla &vistaTabla(const PTabla &t) { return static_cast<VistaTabla &>(*t.lado); }

// Creates a table in live (modo 1) or design state.
PTabla *crearTabla(Proyector &vista, const char *nombre, int x, int y, int columnas, int filas, int ancho, int alto,
                   int modo);
// The page builder's road for a table record.
Objeto *tablaDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscreartabla's creator (objects/creacion.h): pops name, x, y, columns, rows, width, height.
Objeto *tablaDesdeScript(Proyector &vista);
