// The table (kind 8): a grid of text cells, always a real toolkit control with its top-left
// corner at the object's point. Two shapes go with it on the page: the frame, a black
// rectangle 2 pixels larger than the table on every side, behind the grid; and the margin,
// the placeholder picture 10 pixels larger on every side, by which the editor's canvas drags
// the table (hidden in the runtime).
//
// Rows and columns are numbered from 0. In the runtime the cells are read-only and cannot
// be resized until editing is turned on (estEdicion, or the record's editable flag); every
// change of cells, sizes, fonts, colours, rows or columns raises "change" once, after its
// effect.
//
// This is the table's state, with no toolkit: its cells and their sizes, fonts and colours
// live in the grid, which its window side (objects/vista_tabla.h) owns and answers for
// through LadoTabla.
#pragma once

#include <string>

#include "book/registros.h"
#include "objects/control.h"
#include "player/geometria.h"

// What the table's state asks of its window side: the grid's live answers and changes.
// Positions outside the grid are the grid's affair: their texts read "" and cannot be set,
// their sizes read 0 and cannot be set, and the fonts and colours set there are kept for
// when the grid grows to them.
class LadoTabla : public LadoControl {
public:
    virtual int filas() const = 0;
    virtual int columnas() const = 0;
    virtual std::string valorCelda(int fila, int columna) const = 0;
    virtual void estValorCelda(int fila, int columna, const std::string &valor) = 0;
    // A font that can be made.
    virtual void estFuenteCelda(int fila, int columna, const RegistroFuente &fuente) = 0;
    virtual RegistroFuente fuenteCelda(int fila, int columna) const = 0;
    virtual void estColorFuenteCelda(int fila, int columna, RegistroColor color) = 0;
    virtual void estColorFondoCelda(int fila, int columna, RegistroColor color) = 0;
    virtual RegistroColor colorFuenteCelda(int fila, int columna) const = 0;
    // The cells' font (one that can be made) and colours, the grid's lines.
    virtual void mostrarFuente(const RegistroFuente &fuente) = 0;
    virtual void mostrarColorFuente(RegistroColor color) = 0;
    virtual void mostrarColorFondo(RegistroColor color) = 0;
    virtual void estColorLinea(RegistroColor color) = 0;
    virtual RegistroColor colorLinea() const = 0;
    virtual int dimensionFila(int fila) const = 0;
    virtual int dimensionColumna(int columna) const = 0;
    // A size below 0 changes nothing; the grid takes its size from its rows and columns.
    virtual void estDimensionFila(int fila, int alto) = 0;
    virtual void estDimensionColumna(int columna, int ancho) = 0;
    // (sum of the column widths + 1, sum of the row heights + 1).
    virtual Tamano dimensiones() const = 0;
    // Every row and column scaled by these factors, the grid at the table's size.
    virtual void escalar(float x, float y) = 0;
    // A count of 0 or less adds nothing; the new rows and columns take the construction
    // font and the fonts and colours kept for them.
    virtual void adicionarFilas(int n) = 0;
    virtual void adicionarColumnas(int n) = 0;
    virtual void eliminarFila(int fila) = 0;
    virtual void eliminarColumna(int columna) = 0;
    // Cells editable and rows and columns resizable by the user, or neither.
    virtual void estEdicion(bool editable) = 0;
    // Every cell's text emptied.
    virtual void vaciar() = 0;
    // The mouse left: the shapes again, and the grid when the table is shown.
    virtual void restaurar() = 0;
};

class PTabla : public ObjetoConLado<LadoTabla> {
public:
    // At its size; the creator gives it its window side, which makes the grid.
    PTabla(Escena &escena, const char *nombre, int x, int y, int ancho, int alto);

    void estActivo(bool activo) override;
    // "show" or "hide" alone.
    void estVisible(bool v) override;
    void restaurarEstadoNormal() override;
    // Every row and column scaled by the new size over the old one.
    void estDimensiones(int ancho, int alto) override;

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
    // A font that cannot be made changes nothing (the change is raised all the same).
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
    Tamano obtDimensiones() const;
    // Sizes below 0 and positions outside the grid change nothing.
    void estDimensionColumna(int columna, int ancho);
    void estDimensionFila(int fila, int alto);
    // A count of 0 or less adds nothing.
    void adicionarFila(int n);
    void adicionarColumna(int n);
    void eliminarFila(int fila);
    void eliminarColumna(int columna);

private:
    // The table takes the grid's size; the frame and the margin follow, then a redraw.
    void refrescarImagenes();
    void avisarCambio();
};

// The family: the 24 zstabla rows.
void vincularBuiltinsTabla();
