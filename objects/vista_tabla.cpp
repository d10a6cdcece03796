/*
 * Shows a table as a wxGrid on a panel, with a thin frame shape behind it in both states and a
 * margin picture around it in design state. The panel is made first, because the sizes of frame
 * and margin are taken from it. Cell, row and column requests go on to the panel or its grid,
 * which hold the contents. destruir removes the shapes but only detaches the panel; the destructor
 * deletes it later. The creation functions fix the number of columns and rows before any cell is
 * written.
 */
#include "objects/vista_tabla.h"

#include "engine/stack.h"
#include "objects/panel_base.h"
#include "objects/panel_tabla.h"
#include "objects/tipos.h"
#include "player/construccion.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {

// Total over both sides: the frame stands out 2 pixels on each side, which is why the constructor
// places it at x - 2, y - 2.
constexpr int kHolguraMarco = 4;
// Total over both sides: 10 pixels each, matching the x - 10, y - 10 where the margin is placed.
constexpr int kHolguraMargen = 20;

RegistroColor colorDeWx(const wxColour &c) { return RegistroColor(c.Red(), c.Green(), c.Blue()); }

}  // namespace

VistaTabla::VistaTabla(Proyector &v, PTabla &t, int columnas, int filas) : VistaControl(v, t) {
    panel = new PanelBaseTabla(v, wxPoint(t.x, t.y), t.ancho, t.alto, columnas, filas);
    t.grupo->agregar({panel, PARTE_VENTANA});
    const Tamano s = dimensiones();
    // The panel's measured size is taken less 2. A measured 302 x 102 gives a frame of 304 x 104
    // and a margin of 320 x 120, the same as dimensionar gets from a table of 300 x 100.
    marco = wxSize(s.ancho - 2 + kHolguraMarco, s.alto - 2 + kHolguraMarco);
    margen = wxSize(s.ancho - 2 + kHolguraMargen, s.alto - 2 + kHolguraMargen);
    // The frame is a black rectangle drawn as one (a filled polygon), not a picture of the
    // table's size.
    formaMarco = DragShape::dePoligono(v.medidor(), &puntosMarco_, t.x - 2, t.y - 2, &t);
    formaMarco->estiloRelleno = 100;
    formaMarco->estiloLinea = 100;
    formaMarco->grosorLinea = 1;
    v.agregarForma(formaMarco);
    // Fills the points whose address the shape was given above; until then the polygon is empty.
    dibujarMarco();
    t.grupo->agregar({formaMarco, PARTE_FORMA});
    forma = v.crearFormaImagen(v.crearBitmapVacio(margen.x, margen.y), &t, t.x - 10, t.y - 10);
    t.grupo->agregar({forma, PARTE_FORMA});
}

// The panel is deleted here and not in destruir, which may be called while one of the panel's own
// handlers is running.
VistaTabla::~VistaTabla() { delete panel; }

void VistaTabla::dibujarMarco() {
    // Corners are the first and last pixels, so a frame 304 wide runs from 0 to 303. Assigning to
    // the vector keeps the address that the shape holds.
    puntosMarco_ = {{0, 0}, {marco.x - 1, 0}, {marco.x - 1, marco.y - 1}, {0, marco.y - 1}};
}

void VistaTabla::mostrarActivo(bool a) {
    if (a) {
        // The frame belongs to both states, so it follows the table's own visibility whichever
        // state is entered.
        formaMarco->visible = objeto_.visible != 0;
        vista_.redibujarForma(formaMarco);
        forma->visible = false;
        vista_.redibujarForma(forma);
        // The margin is not shown in live state, so its picture is released once the shape is
        // hidden; the design branch makes it again.
        forma->estBitmap(wxNullBitmap);
    } else {
        vista_.estPunteroPagina();
        // The picture was released on going live, so it must be made before the margin is shown.
        // It uses the present margen, which dimensionar keeps up to date in live state too.
        forma->estBitmap(vista_.crearBitmapVacio(margen.x, margen.y));
        formaMarco->visible = objeto_.visible != 0;
        forma->visible = objeto_.visible != 0;
        vista_.redibujarForma(formaMarco);
        vista_.redibujarForma(forma);
    }
}

void VistaTabla::mostrarVisible(bool v) {
    formaMarco->visible = v;
    vista_.redibujarForma(formaMarco);
    // A live table has no margin picture, so only the frame and the panel change there.
    if (!objeto_.activo) {
        forma->visible = v;
        vista_.redibujarForma(forma);
    }
    panel->Show(v);
}

void VistaTabla::redibujar() {
    vista_.redibujarForma(formaMarco);
    vista_.actualizarObjeto(&objeto_);
}

// A hidden table stays hidden.
void VistaTabla::restaurar() {
    if (objeto_.visible) panel->Show();
    // The frame's points and, in design state, the margin picture are rebuilt from the sizes
    // already held in marco and margen.
    dibujarMarco();
    if (!objeto_.activo) forma->estBitmap(vista_.crearBitmapVacio(margen.x, margen.y));
    panel->Refresh();
}

// Works from the table's stored size, which must be updated before the call. The panel and its
// rows and columns are not resized here; escalar does that.
void VistaTabla::dimensionar() {
    marco = wxSize(objeto_.ancho + kHolguraMarco, objeto_.alto + kHolguraMarco);
    margen = wxSize(objeto_.ancho + kHolguraMargen, objeto_.alto + kHolguraMargen);
    dibujarMarco();
    // The margin shows only in design state: the runtime makes no picture of the table's size.
    if (!objeto_.activo) forma->estBitmap(vista_.crearBitmapVacio(margen.x, margen.y));
}

void VistaTabla::destruir() {
    // Detached, not deleted: the pointer stays valid until the destructor runs.
    panel->desprender();
    formaMarco->Destroy();
    forma->Destroy();
}

// ---- The grid ----

int VistaTabla::filas() const { return panel->grid->GetNumberRows(); }
int VistaTabla::columnas() const { return panel->grid->GetNumberCols(); }

std::string VistaTabla::valorCelda(int fila, int columna) const { return deWx(panel->obtValorCelda(fila, columna)); }

void VistaTabla::estValorCelda(int fila, int columna, const std::string &valor) {
    panel->estValorCelda(fila, columna, aWx(valor));
}

void VistaTabla::estFuenteCelda(int fila, int columna, const RegistroFuente &f) {
    panel->estFuenteCelda(fila, columna, fuenteWx(f));
}

RegistroFuente VistaTabla::fuenteCelda(int fila, int columna) const {
    return fuenteDeWx(panel->obtFuenteCelda(fila, columna));
}

void VistaTabla::estColorFuenteCelda(int fila, int columna, RegistroColor c) {
    panel->estColorFuenteCelda(fila, columna, colorWx(c));
}

void VistaTabla::estColorFondoCelda(int fila, int columna, RegistroColor c) {
    panel->estColorFondoCelda(fila, columna, colorWx(c));
}

RegistroColor VistaTabla::colorFuenteCelda(int fila, int columna) const {
    return colorDeWx(panel->obtColorFuenteCelda(fila, columna));
}

void VistaTabla::mostrarFuente(const RegistroFuente &f) {
    // Changes the grid's default, so cells that were given a font of their own keep it.
    panel->grid->SetDefaultCellFont(fuenteWx(f));
    panel->grid->ForceRefresh();
}

void VistaTabla::mostrarColorFuente(RegistroColor c) {
    panel->grid->SetDefaultCellTextColour(colorWx(c));
    // Selected text gets the same colour as the rest. Together with the selection background set
    // in mostrarColorFondo, this leaves selected cells looking like the others.
    panel->grid->SetSelectionForeground(colorWx(c));
    panel->grid->ForceRefresh();
}

void VistaTabla::mostrarColorFondo(RegistroColor c) {
    panel->grid->SetDefaultCellBackgroundColour(colorWx(c));
    panel->grid->SetSelectionBackground(colorWx(c));
}

void VistaTabla::estColorLinea(RegistroColor c) { panel->grid->SetGridLineColour(colorWx(c)); }

RegistroColor VistaTabla::colorLinea() const { return colorDeWx(panel->grid->GetGridLineColour()); }

int VistaTabla::dimensionFila(int fila) const { return panel->obtDimensionFila(fila); }
int VistaTabla::dimensionColumna(int columna) const { return panel->obtDimensionColumna(columna); }

void VistaTabla::estDimensionFila(int fila, int alto) { panel->estDimensionFila(fila, alto); }
void VistaTabla::estDimensionColumna(int columna, int ancho) { panel->estDimensionColumna(columna, ancho); }

Tamano VistaTabla::dimensiones() const {
    const wxSize s = panel->obtDimensiones();
    return {s.x, s.y};
}

// Scales each column and row by itself and then fits the panel to the table's size. Widths are cut
// to whole pixels: 75 * 1.5 = 112.5 becomes 112, so five such columns take 560 and not 562. The
// panel therefore takes its size from the object and not from the sum.
void VistaTabla::escalar(float sx, float sy) {
    wxGrid &g = *panel->grid;
    // Holds back repainting until EndBatch, so the grid is not redrawn for each row and column.
    // The two calls must stay paired.
    g.BeginBatch();
    for (int i = 0; i < g.GetNumberCols(); ++i)
        panel->estDimensionColumna(i, static_cast<int>(static_cast<float>(g.GetColSize(i)) * sx));
    for (int i = 0; i < g.GetNumberRows(); ++i)
        panel->estDimensionFila(i, static_cast<int>(static_cast<float>(g.GetRowSize(i)) * sy));
    g.EndBatch();
    const Tamano s = objeto_.obtDimensiones();
    panel->SetSize(s.ancho, s.alto);
}

void VistaTabla::adicionarFilas(int n) { panel->adicionarFilas(n); }
void VistaTabla::adicionarColumnas(int n) { panel->adicionarColumnas(n); }
void VistaTabla::eliminarFila(int fila) { panel->eliminarFila(fila); }
void VistaTabla::eliminarColumna(int columna) { panel->eliminarColumna(columna); }

void VistaTabla::estEdicion(bool editable) { panel->estEdicion(editable); }

void VistaTabla::vaciar() { panel->vaciar(); }

// ---- Creation ----

PTabla *crearTabla(Proyector &vista, const char *nombre, int x, int y, int columnas, int filas, int ancho, int alto,
                   int modo) {
    // Comes before the table is built, as the name and size it handles are the ones passed on to
    // the constructor.
    acotarObjeto(nombre, ancho, alto);
    PTabla *t = conVista<VistaTabla>(vista, *new PTabla(vista, nombre, x, y, ancho, alto), modo, columnas, filas);
    // The panel is linked to its table only after conVista has finished, since vistaTabla reads
    // the window side through lado.
    vistaTabla(*t).panel->vincular(t);
    return t;
}

Objeto *tablaDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    // Shared by all records without table properties, hence const; only a record's own properties
    // are written to.
    static const PropiedadesTabla kPorDefecto;
    PropiedadesTabla *p = r.propiedadesDe<PropiedadesTabla>();
    if (p) {
        // The current cell goes back to the first one in the record itself, so a position left
        // there earlier does not carry over.
        p->filaActual = 0;
        p->columnaActual = 0;
    }
    const PropiedadesTabla &b = p ? *p : kPorDefecto;
    // The grid is made with the record's full count of columns and rows, which the cells and sizes
    // applied below refer to by index.
    PTabla *t = crearTabla(vista, r.nombre, X_CREACION, Y_CREACION, b.columnas, b.filas, r.ancho, r.alto, modo);
    t->estColorLinea(b.colorLinea);
    t->estFuente(b.fuente);
    t->estColorFuente(b.colorFuente);
    t->estColorFondo(b.colorFondo);
    // The runtime applies the record's editable flag; the editor's canvas keeps every table
    // editable, as design state makes it.
    if constexpr (!kConstruccionEditor) t->estEdicion(b.editable != 0);
    // Cells come after the table-wide font and colours, so that what a cell has of its own stands
    // over the defaults.
    for (const RegistroCelda *c : b.celdas) {
        t->estValorCelda(c->fila, c->columna, c->texto.c_str());
        t->estColorFondoCelda(c->fila, c->columna, c->colorFondo);
        t->estColorFuenteCelda(c->fila, c->columna, c->colorFuente);
        t->estFuenteCelda(c->fila, c->columna, c->fuente);
    }
    // Row and column sizes come last, so no later step of the build alters the recorded ones.
    for (const RegistroDimension *d : b.dimensionesFilas) t->estDimensionFila(d->indice, d->dimension);
    for (const RegistroDimension *d : b.dimensionesColumnas) t->estDimensionColumna(d->indice, d->dimension);
    return t;
}

// zscreartabla (name, x, y, columns, rows, width, height).
Objeto *tablaDesdeScript(Proyector &vista) {
    // Popped last argument first. For ("t", 10, 20, 3, 5, 300, 100) that is 100, 300, then 5 rows,
    // 3 columns, 20, 10 and "t"; rows come off before columns because the script gives columns
    // first.
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int filas = wStackPopInt();
    const int columnas = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    return crearTabla(vista, nombre.c_str(), x, y, columnas, filas, ancho, alto, 1);
}
