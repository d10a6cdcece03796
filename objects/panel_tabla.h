// The panel of a table: a panel window holding a scrolled window ("panel") that holds the
// grid ("grid"), with its labels hidden, centred wrapping cells and the table's
// construction font (12 points, roman). The grid is 20 pixels wider and taller than the
// window that shows it; the panel and that window take the grid's size from the sizes of
// its rows and columns, less one pixel on this platform.
//
// Rows and columns are numbered from 0. Positions outside the grid never reach the grid's
// string table (which does not allow them): their texts read "" and their sizes 0, and the
// fonts and colours set there are kept here and given to the cells when the grid grows to
// them.
//
// The grid's handlers keep the table's total size when the user drags a border between two
// rows or columns (no row or column is left below 11 pixels), clear any range selection at
// once, and raise the object's events ("mousedown" with button 1 or 3, "resizerow",
// "resizecol"); on the editor's canvas they tell the editor (avisarEdicion).
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <wx/grid.h>
#include <wx/scrolwin.h>

#include "objects/panel_base.h"

class PanelBaseTabla : public PanelObjeto {
public:
    PanelBaseTabla(Proyector &vista, const wxPoint &pos, int ancho, int alto, int columnas, int filas);

    bool dentro(int fila, int columna) const;
    // (sum of the column widths + 1, sum of the row heights + 1).
    wxSize obtDimensiones() const;
    // The grid, the scrolled window and the panel sized from the rows and columns.
    void ajustarTamano();

    void adicionarFilas(int n);
    void adicionarColumnas(int n);
    void eliminarFila(int n);
    void eliminarColumna(int n);
    void estDimensionFila(int n, int alto);
    void estDimensionColumna(int n, int ancho);
    int obtDimensionFila(int n) const;
    int obtDimensionColumna(int n) const;
    void estEdicion(bool editable);
    void vaciar();

    void estValorCelda(int fila, int columna, const wxString &valor);
    wxString obtValorCelda(int fila, int columna) const;
    void estFuenteCelda(int fila, int columna, const wxFont &fuente);
    wxFont obtFuenteCelda(int fila, int columna) const;
    void estColorFuenteCelda(int fila, int columna, const wxColour &color);
    wxColour obtColorFuenteCelda(int fila, int columna) const;
    void estColorFondoCelda(int fila, int columna, const wxColour &color);
    wxColour obtColorFondoCelda(int fila, int columna) const;

    wxGrid *grid;
    wxScrolledWindow *ventana;
    int32_t filas = 0;
    int32_t columnas = 0;
    float anchoColumna = 0;  // the width asked for over the columns (integer division)
    float altoFila = 0;
    wxFont fuente;           // the construction font, also of the cells added later
    // Subtracted from every size the panel gives itself and its scrolled window.
    static constexpr int kCorreccion = 1;

private:
    // What a click left for the size handlers: sizes then, and the centres of the rows and
    // columns (one per row and column, however many there are).
    struct Pulsacion {
        int fila = -1, columna = -1;
        int filas = 0, columnas = 0;
        wxPoint punto;
        int altoFila = 0, altoAnterior = 0, altoSiguiente = 0;
        int anchoColumna = 0, anchoAnterior = 0, anchoSiguiente = 0;
        std::vector<int> centrosFilas, centrosColumnas;
    };
    // Fonts and colours set at positions outside the grid.
    struct Pendiente {
        std::optional<wxFont> fuente;
        std::optional<wxColour> colorFuente;
        std::optional<wxColour> colorFondo;
    };

    void alPulsarCelda(wxGridEvent &e);
    void alPulsarCeldaDerecho(wxGridEvent &e);
    void alCambiarAltoFila(wxGridSizeEvent &e);
    void alCambiarAnchoColumna(wxGridSizeEvent &e);
    void alSeleccionarRango(wxGridRangeSelectEvent &e);
    // Keeps the total size across a dragged border (the rows or the columns).
    void repartir(bool filas);
    void avisarEditor();
    void aplicarPendientes();
    const Pendiente *pendiente(int fila, int columna) const;

    Pulsacion pulsacion_;
    std::map<std::pair<int, int>, Pendiente> pendientes_;
};
