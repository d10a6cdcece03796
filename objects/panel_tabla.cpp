/*
 * Keeps a grid, the scrolled window around it and the panel at sizes that follow from the rows and
 * columns. Changes to the rows and columns end by measuring the grid and resizing the three
 * windows. Fonts and colours for cells that do not exist yet wait in pendientes_ and are handed
 * over by aplicarPendientes when the grid grows. A left click records sizes and cell centres in
 * pulsacion_; when a border has been dragged, repartir compares them with the present sizes to
 * correct the neighbour, and only then is the object's event raised.
 */
#include "objects/panel_tabla.h"

#include <algorithm>
#include <cmath>

#include "player/proyector.h"

namespace {

// No row or column is left lower or narrower than this by a dragged border.
constexpr int kMinimo = 11;
// Counts of rows and columns a table starts with, at most.
constexpr int kMaximoInicial = 50;

// Every cell: centred, its text wrapping inside it, edited the same way.
void vestirCeldas(wxGrid &g) {
    // The grid takes ownership of the renderer and the editor, so nothing here deletes them.
    g.SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    g.SetDefaultRenderer(new wxGridCellAutoWrapStringRenderer);
    g.SetDefaultEditor(new wxGridCellAutoWrapStringEditor);
}

}  // namespace

PanelBaseTabla::PanelBaseTabla(Proyector &v, const wxPoint &pos, int w, int h, int c, int r)
    : PanelObjeto(v, pos, wxSize(w, h)) {
    // Counts are brought into 1 to 50, which also keeps the divisions below from dividing by zero.
    if (c <= 0) c = 1;
    if (r <= 0) r = 1;
    ventana = new wxScrolledWindow(this, wxID_ANY, wxPoint(0, 0), wxSize(w + 20, h + 20), wxBORDER_STATIC,
                                   wxASCII_STR("panel"));
    grid = new wxGrid(ventana, wxID_ANY, wxPoint(0, 0), wxSize(w + 20, h + 20), wxWANTS_CHARS, wxASCII_STR("grid"));
    grid->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
    columnas = std::min(c, kMaximoInicial);
    filas = std::min(r, kMaximoInicial);
    grid->AppendCols(columnas);
    grid->AppendRows(filas);
    grid->SetRowLabelSize(0);
    grid->SetColLabelSize(0);
    grid->SetSelectionBackground(*wxWHITE);
    grid->SetSelectionForeground(*wxBLACK);
    // Small cells must be allowed: a width of 100 over 50 columns gives 2 pixels each, below the
    // grid's usual minimum.
    grid->SetColMinimalAcceptableWidth(0);
    grid->SetRowMinimalAcceptableHeight(0);
    // The division drops the remainder, so a table can come out smaller than asked. A width of 100
    // over 3 columns gives 33 each; obtDimensiones then returns 100 (99 + 1) and the panel becomes
    // 99 wide.
    anchoColumna = static_cast<float>(w / columnas);
    altoFila = static_cast<float>(h / filas);
    fuente = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN));
    grid->SetDefaultCellFont(fuente);
    vestirCeldas(*grid);
    grid->BeginBatch();
    for (int i = 0; i < columnas; ++i) grid->SetColSize(i, static_cast<int>(std::lround(anchoColumna)));
    for (int i = 0; i < filas; ++i) grid->SetRowSize(i, static_cast<int>(std::lround(altoFila)));
    grid->EndBatch();
    const wxSize s = obtDimensiones();
    ventana->SetSize(s.x - kCorreccion, s.y - kCorreccion);
    SetSize(s.x - kCorreccion, s.y - kCorreccion);

    grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &PanelBaseTabla::alPulsarCelda, this);
    grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &PanelBaseTabla::alPulsarCeldaDerecho, this);
    grid->Bind(wxEVT_GRID_ROW_SIZE, &PanelBaseTabla::alCambiarAltoFila, this);
    grid->Bind(wxEVT_GRID_COL_SIZE, &PanelBaseTabla::alCambiarAnchoColumna, this);
    grid->Bind(wxEVT_GRID_RANGE_SELECTED, &PanelBaseTabla::alSeleccionarRango, this);
}

// The counts come from the grid itself and not from filas and columnas, which are updated only
// after the grid has changed.
bool PanelBaseTabla::dentro(int fila, int columna) const {
    return fila >= 0 && columna >= 0 && fila < grid->GetNumberRows() && columna < grid->GetNumberCols();
}

wxSize PanelBaseTabla::obtDimensiones() const {
    int w = 0, h = 0;
    for (int i = 0; i < grid->GetNumberCols(); ++i) w += grid->GetColSize(i);
    for (int i = 0; i < grid->GetNumberRows(); ++i) h += grid->GetRowSize(i);
    return {w + 1, h + 1};
}

// Call it after a change to any row or column size. Three columns of 33 measure 100, so the grid
// becomes 119 wide and the window and panel 99.
void PanelBaseTabla::ajustarTamano() {
    const wxSize s = obtDimensiones();
    grid->SetSize(s.x + 20 - kCorreccion, s.y + 20 - kCorreccion);
    ventana->SetSize(s.x - kCorreccion, s.y - kCorreccion);
    SetSize(s.x - kCorreccion, s.y - kCorreccion);
}

// ---- Rows and columns ----

void PanelBaseTabla::adicionarFilas(int n) {
    if (n <= 0) return;
    const int antes = grid->GetNumberRows();
    const wxSize s = obtDimensiones();
    // The new height is worked out before the rows are added, from the construction height and not
    // from what the user has since dragged. Four rows of 25 measure 101; two more make 151, and
    // the panel becomes 150 high.
    const int nuevoAlto = s.y + static_cast<int>(static_cast<float>(n) * altoFila);
    grid->BeginBatch();
    grid->AppendRows(n);
    // The new rows take the construction font, whatever the table's font is now.
    for (int i = antes; i < antes + n; ++i) {
        grid->SetRowSize(i, static_cast<int>(altoFila));
        // The grid takes ownership of the attribute, so each row needs a new one.
        auto *atributo = new wxGridCellAttr;
        atributo->SetFont(fuente);
        grid->SetRowAttr(i, atributo);
    }
    grid->EndBatch();
    filas = antes + n;
    // This must follow the append, since only then does dentro accept the new positions. A font
    // that was waiting for one cell is set on the cell itself and so wins over the row's font.
    aplicarPendientes();
    const wxSize s2 = obtDimensiones();
    grid->SetSize(s2.x + 20, nuevoAlto + 20);
    ventana->SetSize(s2.x - kCorreccion, nuevoAlto - kCorreccion);
    SetSize(s2.x - kCorreccion, nuevoAlto - kCorreccion);
}

void PanelBaseTabla::adicionarColumnas(int n) {
    if (n <= 0) return;
    const int antes = grid->GetNumberCols();
    const wxSize s = obtDimensiones();
    // As for rows, the width grows by the construction width, while the height is measured again
    // after the columns are in.
    const int nuevoAncho = s.x + static_cast<int>(static_cast<float>(n) * anchoColumna);
    grid->BeginBatch();
    grid->AppendCols(n);
    for (int i = antes; i < antes + n; ++i) {
        grid->SetColSize(i, static_cast<int>(anchoColumna));
        auto *atributo = new wxGridCellAttr;
        atributo->SetFont(fuente);
        grid->SetColAttr(i, atributo);
    }
    grid->EndBatch();
    columnas = antes + n;
    aplicarPendientes();
    const wxSize s2 = obtDimensiones();
    grid->SetSize(nuevoAncho + 20, s2.y + 20);
    ventana->SetSize(nuevoAncho - kCorreccion, s2.y - kCorreccion);
    SetSize(nuevoAncho - kCorreccion, s2.y - kCorreccion);
}

void PanelBaseTabla::eliminarFila(int n) {
    if (n < 0 || n >= grid->GetNumberRows()) return;
    // The rows below move up one number. Entries in pendientes_ keep the positions they were
    // given. Removing the only row is allowed: the measured height is then 1 and the panel's 0.
    grid->DeleteRows(n);
    filas = grid->GetNumberRows();
    ajustarTamano();
}

void PanelBaseTabla::eliminarColumna(int n) {
    if (n < 0 || n >= grid->GetNumberCols()) return;
    grid->DeleteCols(n);
    columnas = grid->GetNumberCols();
    ajustarTamano();
}

void PanelBaseTabla::estDimensionFila(int n, int alto) {
    // A number outside the grid or a negative height changes no row, though the windows are still
    // fitted again. A height of 0 is accepted and hides the row.
    if (n >= 0 && n < grid->GetNumberRows() && alto >= 0) grid->SetRowSize(n, alto);
    ajustarTamano();
}

void PanelBaseTabla::estDimensionColumna(int n, int ancho) {
    if (n >= 0 && n < grid->GetNumberCols() && ancho >= 0) grid->SetColSize(n, ancho);
    ajustarTamano();
}

int PanelBaseTabla::obtDimensionFila(int n) const {
    return n >= 0 && n < grid->GetNumberRows() ? grid->GetRowSize(n) : 0;
}

int PanelBaseTabla::obtDimensionColumna(int n) const {
    return n >= 0 && n < grid->GetNumberCols() ? grid->GetColSize(n) : 0;
}

void PanelBaseTabla::estEdicion(bool editable) {
    grid->EnableDragRowSize(editable);
    grid->EnableDragColSize(editable);
    grid->EnableDragGridSize(editable);
    grid->EnableEditing(editable);
}

void PanelBaseTabla::vaciar() {
    // Closing the cell editor stores its text in the cell, so it must come before the clearing;
    // otherwise the text being typed would be left in the emptied table. Only texts are cleared:
    // fonts, colours and waiting entries stay.
    if (grid->IsCellEditControlEnabled()) grid->DisableCellEditControl();
    grid->ClearGrid();
}

// ---- Cells ----

void PanelBaseTabla::estValorCelda(int fila, int columna, const wxString &valor) {
    if (dentro(fila, columna)) grid->SetCellValue(fila, columna, valor);
}

wxString PanelBaseTabla::obtValorCelda(int fila, int columna) const {
    return dentro(fila, columna) ? grid->GetCellValue(fila, columna) : wxString();
}

// The pointer leads into the map and is good only until that entry is erased.
const PanelBaseTabla::Pendiente *PanelBaseTabla::pendiente(int fila, int columna) const {
    const auto it = pendientes_.find({fila, columna});
    return it == pendientes_.end() ? nullptr : &it->second;
}

void PanelBaseTabla::estFuenteCelda(int fila, int columna, const wxFont &f) {
    // Font, text colour and background wait separately, so setting one leaves the others unset. A
    // second font for the same position replaces the first.
    if (!dentro(fila, columna)) {
        pendientes_[{fila, columna}].fuente = f;
        return;
    }
    grid->SetCellFont(fila, columna, f);
    grid->ForceRefresh();
}

wxFont PanelBaseTabla::obtFuenteCelda(int fila, int columna) const {
    if (dentro(fila, columna)) return grid->GetCellFont(fila, columna);
    // A position outside the grid answers with what is waiting for it, or else with the grid's
    // default, so a caller reads back what it set.
    const Pendiente *p = pendiente(fila, columna);
    return p && p->fuente ? *p->fuente : grid->GetDefaultCellFont();
}

void PanelBaseTabla::estColorFuenteCelda(int fila, int columna, const wxColour &c) {
    if (!dentro(fila, columna)) {
        pendientes_[{fila, columna}].colorFuente = c;
        return;
    }
    grid->SetCellTextColour(fila, columna, c);
    grid->ForceRefresh();
}

wxColour PanelBaseTabla::obtColorFuenteCelda(int fila, int columna) const {
    if (dentro(fila, columna)) return grid->GetCellTextColour(fila, columna);
    const Pendiente *p = pendiente(fila, columna);
    return p && p->colorFuente ? *p->colorFuente : grid->GetDefaultCellTextColour();
}

void PanelBaseTabla::estColorFondoCelda(int fila, int columna, const wxColour &c) {
    if (!dentro(fila, columna)) {
        pendientes_[{fila, columna}].colorFondo = c;
        return;
    }
    grid->SetCellBackgroundColour(fila, columna, c);
    grid->ForceRefresh();
}

wxColour PanelBaseTabla::obtColorFondoCelda(int fila, int columna) const {
    if (dentro(fila, columna)) return grid->GetCellBackgroundColour(fila, columna);
    const Pendiente *p = pendiente(fila, columna);
    return p && p->colorFondo ? *p->colorFondo : grid->GetDefaultCellBackgroundColour();
}

void PanelBaseTabla::aplicarPendientes() {
    // Entries still outside stay for a later growth. In a table of 3 rows, a font set at row 5 is
    // kept when 2 rows are added (rows 0 to 4) and applied when one more arrives. Parts that were
    // never set leave the cell as it is, and erase gives the next entry, so the loop does not step
    // on a removed one.
    for (auto it = pendientes_.begin(); it != pendientes_.end();) {
        const auto [fila, columna] = it->first;
        if (!dentro(fila, columna)) {
            ++it;
            continue;
        }
        const Pendiente &p = it->second;
        if (p.fuente) grid->SetCellFont(fila, columna, *p.fuente);
        if (p.colorFuente) grid->SetCellTextColour(fila, columna, *p.colorFuente);
        if (p.colorFondo) grid->SetCellBackgroundColour(fila, columna, *p.colorFondo);
        it = pendientes_.erase(it);
    }
}

// ---- The grid's handlers ----

void PanelBaseTabla::avisarEditor() { avisarEdicion(*this); }

void PanelBaseTabla::alPulsarCelda(wxGridEvent &e) {
    Pulsacion &p = pulsacion_;
    // Everything is recorded before the event is raised, so the record holds the sizes from before
    // any routine changes the table. Neighbours beyond the edge read 0, which repartir relies on.
    p.filas = grid->GetNumberRows();
    p.columnas = grid->GetNumberCols();
    grid->ClearSelection();
    p.fila = e.GetRow();
    p.columna = e.GetCol();
    p.anchoColumna = obtDimensionColumna(p.columna);
    p.anchoAnterior = obtDimensionColumna(p.columna - 1);
    p.anchoSiguiente = obtDimensionColumna(p.columna + 1);
    p.altoFila = obtDimensionFila(p.fila);
    p.altoAnterior = obtDimensionFila(p.fila - 1);
    p.altoSiguiente = obtDimensionFila(p.fila + 1);
    p.punto = e.GetPosition();
    p.centrosColumnas.clear();
    p.centrosFilas.clear();
    // Each centre is the running sum less half the cell: widths 40 and 60 give centres 20 and 70.
    for (int i = 0, suma = 0; i < p.columnas; ++i) {
        suma += grid->GetColSize(i);
        p.centrosColumnas.push_back(suma - grid->GetColSize(i) / 2);
    }
    for (int i = 0, suma = 0; i < p.filas; ++i) {
        suma += grid->GetRowSize(i);
        p.centrosFilas.push_back(suma - grid->GetRowSize(i) / 2);
    }
    DatosEvento d;
    d.boton = 1;
    disparar(EV_MOUSEDOWN, &d);
    avisarEditor();
    seguir(e);
}

// A right click leaves pulsacion_ alone, so the size handlers go on using the last left click.
void PanelBaseTabla::alPulsarCeldaDerecho(wxGridEvent &) {
    DatosEvento d;
    d.boton = 3;
    disparar(EV_MOUSEDOWN, &d);
}

// The grid has already given the dragged border's row (or column) its new size; the one on
// the other side of that border takes what the pair had at the click, so that the table
// keeps its size; below the minimum, both go back to their sizes at the click.
void PanelBaseTabla::repartir(bool enFilas) {
    const Pulsacion &p = pulsacion_;
    const int r = enFilas ? p.fila : p.columna;
    const std::vector<int> &centros = enFilas ? p.centrosFilas : p.centrosColumnas;
    // Before the first left click the row and column are -1, and nothing is shared out.
    if (r < 0 || r >= static_cast<int>(centros.size())) return;
    const int cantidad = enFilas ? p.filas : p.columnas;
    auto tamano = [&](int i) { return enFilas ? obtDimensionFila(i) : obtDimensionColumna(i); };
    // Writes to a neighbour that does not exist are dropped, so the code below need not check for
    // the first or last one.
    auto poner = [&](int i, int t) {
        if (i < 0 || i >= (enFilas ? grid->GetNumberRows() : grid->GetNumberCols())) return;
        if (enFilas) grid->SetRowSize(i, t);
        else grid->SetColSize(i, t);
    };
    const int clic = enFilas ? p.punto.y : p.punto.x;
    const int propio = enFilas ? p.altoFila : p.anchoColumna;
    const int anterior = enFilas ? p.altoAnterior : p.anchoAnterior;
    const int siguiente = enFilas ? p.altoSiguiente : p.anchoSiguiente;
    // The half of the cell that was clicked tells which border moved. With rows of 30 and 30, a
    // click in the upper half of row 1 and row 0 dragged to 40 leaves 30 + 30 - 40 = 20 for row 1,
    // and the sum stays 60. Dragged to 55 it would leave 5, so both return to 30. In row 0 both
    // neighbour sizes are 0 and the row keeps its own.
    if (clic < centros[static_cast<size_t>(r)]) {
        // The border above (left of) the clicked cell moved.
        const int nuevo = propio + anterior - tamano(r - 1);
        if (nuevo < kMinimo) {
            poner(r, propio);
            poner(r - 1, anterior);
        } else {
            poner(r, nuevo);
        }
    } else {
        // Here the clicked cell already has its new size and the next one takes the rest: of two
        // columns of 50, the first dragged to 70 leaves 30 for the second. The last one has no
        // neighbour to give or take, so it keeps the dragged size and the table's total changes.
        const int nuevo = propio + siguiente - tamano(r);
        if (nuevo < kMinimo) {
            if (r != cantidad - 1) {
                poner(r, propio);
                poner(r + 1, siguiente);
            }
        } else {
            poner(r + 1, nuevo);
        }
    }
}

void PanelBaseTabla::alCambiarAltoFila(wxGridSizeEvent &e) {
    // The order matters: repartir may change the neighbour, so the windows are fitted after it,
    // and the event comes last so that a routine reads final sizes.
    repartir(true);
    ajustarTamano();
    DatosEvento d;
    d.indice = e.GetRowOrCol();
    disparar(EV_RESIZEROW, &d);
    avisarEditor();
    seguir(e);
}

void PanelBaseTabla::alCambiarAnchoColumna(wxGridSizeEvent &e) {
    repartir(false);
    ajustarTamano();
    DatosEvento d;
    d.indice = e.GetRowOrCol();
    disparar(EV_RESIZECOL, &d);
    avisarEditor();
    seguir(e);
}

void PanelBaseTabla::alSeleccionarRango(wxGridRangeSelectEvent &e) {
    // Clearing can itself raise a range event. The test ends that second call at once, because by
    // then nothing is selected.
    if (grid->IsSelection()) grid->ClearSelection();
    seguir(e);
}
