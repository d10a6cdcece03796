// The table (kind 8): a grid of text cells, always a real toolkit control (the panel
// PanelBaseTabla) with its top-left corner at the object's point. Two shapes go with it on
// the page: the frame, a black rectangle 2 pixels larger than the table on every side,
// behind the grid; and the margin, the placeholder picture 10 pixels larger on every side,
// by which the editor's canvas drags the table (hidden in the runtime).
//
// Rows and columns are numbered from 0. In the runtime the cells are read-only and cannot
// be resized until editing is turned on (estEdicion, or the record's editable flag); every
// change of cells, sizes, fonts, colours, rows or columns raises "change" once, after its
// effect.
#pragma once

#include <string>
#include <vector>

#include "book/registros.h"
#include "objects/panel_base.h"

class DragShape;
class PanelBaseTabla;

class PTabla : public ObjetoDePanel {
public:
    PTabla(Proyector &vista, const char *nombre, int x, int y, int columnas, int filas, int ancho, int alto);
    ~PTabla() override;

    void estActivo(bool activo) override;
    void estVisible(bool v) override;
    void restaurarEstadoNormal() override;
    // Every row and column scaled by the new size over the old one.
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

    int obtNumeroColumnas() const;
    int obtNumeroFilas() const;
    void estEdicion(bool editable);
    void vaciar();
    void estColorLinea(RegistroColor color);
    RegistroColor obtColorLinea() const;
    // A cell outside the grid: its text is "" and cannot be set; its font and colours are
    // kept for when the grid grows to it.
    std::string obtValorCelda(int fila, int columna) const;
    void estValorCelda(int fila, int columna, const std::string &valor);
    void estFuenteCelda(int fila, int columna, const RegistroFuente &fuente);
    RegistroFuente obtFuenteCelda(int fila, int columna) const;
    void estFuente(const RegistroFuente &fuente);
    void estColorFuente(RegistroColor color);
    void estColorFondo(RegistroColor color);
    void estColorFuenteCelda(int fila, int columna, RegistroColor color);
    void estColorFondoCelda(int fila, int columna, RegistroColor color);
    RegistroColor obtColorFuenteCelda(int fila, int columna) const;
    // 0 outside the grid.
    int obtDimensionColumna(int columna) const;
    int obtDimensionFila(int fila) const;
    // (sum of the column widths - 1, sum of the row heights - 1).
    wxSize obtDimensiones() const;
    // Sizes below 0 and positions outside the grid change nothing.
    void estDimensionColumna(int columna, int ancho);
    void estDimensionFila(int fila, int alto);
    // A count of 0 or less adds nothing.
    void adicionarFila(int n);
    void adicionarColumna(int n);
    void eliminarFila(int fila);
    void eliminarColumna(int columna);

    PanelBaseTabla *panel = nullptr;
    DragShape *formaMarco = nullptr;   // the black rectangle behind the grid
    DragShape *formaMargen = nullptr;  // the placeholder picture around it (design state)
    wxSize marco;                      // table size + 4
    wxSize margen;                     // table size + 20

private:
    // The frame and the margin at the table's present size, then a redraw.
    void refrescarImagenes();
    void dibujarMarco();
    void avisarCambio();

    std::vector<wxPoint> puntosMarco_;
};

// Creates a table in live (modo 1) or design state.
PTabla *crearTabla(Proyector &vista, const char *nombre, int x, int y, int columnas, int filas, int ancho, int alto,
                   int modo);
// The page builder's road for a table record.
Objeto *tablaDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// The family: the 24 zstabla rows.
void vincularBuiltinsTabla();
// zscreartabla's creator (objects/creacion.h): pops name, x, y, columns, rows, width, height.
Objeto *tablaDesdeScript(Proyector &vista);
