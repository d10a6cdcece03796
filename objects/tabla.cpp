#include "objects/tabla.h"

#include "book/tipo_objeto.h"
#include "objects/panel_base.h"
#include "objects/panel_tabla.h"
#include "objects/tipos.h"
#include "player/construccion.h"
#include "player/drag_shape.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {

constexpr int kHolguraMarco = 4;
constexpr int kHolguraMargen = 20;

RegistroColor colorDeWx(const wxColour &c) { return RegistroColor(c.Red(), c.Green(), c.Blue()); }

}  // namespace

PTabla::PTabla(Proyector &v, const char *n, int px, int py, int c, int r, int w, int h) : ObjetoDePanel(v, n, px, py, 0) {
    panel = new PanelBaseTabla(v, wxPoint(px, py), w, h, c, r);
    agregarAGrupo({panel, PARTE_VENTANA});
    tipo = TIPO_TABLA;
    const wxSize s = obtDimensiones();
    marco = wxSize(s.x + kHolguraMarco, s.y + kHolguraMarco);
    margen = wxSize(s.x + kHolguraMargen, s.y + kHolguraMargen);
    // The frame is a black rectangle drawn as one (a filled polygon), not a picture of the
    // table's size.
    formaMarco = DragShape::dePoligono(v.medidor(), &puntosMarco_, px - 2, py - 2, this);
    formaMarco->estiloRelleno = 100;
    formaMarco->estiloLinea = 100;
    formaMarco->grosorLinea = 1;
    v.agregarForma(formaMarco);
    dibujarMarco();
    agregarAGrupo({formaMarco, PARTE_FORMA});
    formaMargen = v.crearFormaImagen(v.crearBitmapVacio(margen.x, margen.y), this, px - 10, py - 10);
    agregarAGrupo({formaMargen, PARTE_FORMA});
    ancho = w;
    alto = h;
    x = px;
    y = py;
    redibujar();
}

// Freed by the page view once none of its events runs: the panel is in none of its handlers.
PTabla::~PTabla() { delete panel; }

void PTabla::dibujarMarco() {
    puntosMarco_ = {{0, 0}, {marco.x - 1, 0}, {marco.x - 1, marco.y - 1}, {0, marco.y - 1}};
}

void PTabla::avisarCambio() {
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

void PTabla::estActivo(bool a) {
    if (a) {
        panel->estEdicion(false);
        arrastrable = 0;
        formaMarco->visible = visible != 0;
        vista->redibujarForma(formaMarco);
        formaMargen->visible = false;
        vista->redibujarForma(formaMargen);
        formaMargen->estBitmap(wxNullBitmap);
    } else {
        panel->estEdicion(true);
        arrastrable = 1;
        vista->estPunteroPagina();
        formaMargen->estBitmap(vista->crearBitmapVacio(margen.x, margen.y));
        formaMarco->visible = visible != 0;
        formaMargen->visible = visible != 0;
        vista->redibujarForma(formaMarco);
        vista->redibujarForma(formaMargen);
    }
    activo = a ? 1 : 0;
}

void PTabla::estVisible(bool v) {
    visible = v ? 1 : 0;
    formaMarco->visible = v;
    vista->redibujarForma(formaMarco);
    if (!activo) {
        formaMargen->visible = v;
        vista->redibujarForma(formaMargen);
    }
    panel->Show(v);
    if constexpr (!kConstruccionEditor) dispararEvento(v ? EV_SHOW : EV_HIDE);
}

void PTabla::redibujar() {
    vista->redibujarForma(formaMarco);
    vista->actualizarObjeto(this);
}

// The mouse left the table: its pictures again, and its panel when the table is shown (a
// hidden table stays hidden).
void PTabla::restaurarEstadoNormal() {
    if (visible) panel->Show();
    dibujarMarco();
    if (!activo) formaMargen->estBitmap(vista->crearBitmapVacio(margen.x, margen.y));
    panel->Refresh();
}

void PTabla::refrescarImagenes() {
    const wxSize s = obtDimensiones();
    ancho = s.x;
    alto = s.y;
    marco = wxSize(s.x + kHolguraMarco, s.y + kHolguraMarco);
    margen = wxSize(s.x + kHolguraMargen, s.y + kHolguraMargen);
    dibujarMarco();
    // The margin shows only in design state: the runtime makes no picture of the table's size.
    if (!activo) formaMargen->estBitmap(vista->crearBitmapVacio(margen.x, margen.y));
    redibujar();
}

void PTabla::estDimensiones(int w, int h) {
    if (ancho > 0 && alto > 0) {
        const float sx = static_cast<float>(w) / static_cast<float>(ancho);
        const float sy = static_cast<float>(h) / static_cast<float>(alto);
        wxGrid &g = *panel->grid;
        g.BeginBatch();
        for (int i = 0; i < g.GetNumberCols(); ++i)
            panel->estDimensionColumna(i, static_cast<int>(static_cast<float>(g.GetColSize(i)) * sx));
        for (int i = 0; i < g.GetNumberRows(); ++i)
            panel->estDimensionFila(i, static_cast<int>(static_cast<float>(g.GetRowSize(i)) * sy));
        g.EndBatch();
        panel->SetSize(obtDimensiones());
    }
    refrescarImagenes();
    ancho = w;
    alto = h;
    if constexpr (!kConstruccionEditor) {
        dispararEvento(EV_RESIZE);
        dispararEvento(EV_CHANGE);
    }
}

bool PTabla::Destroy() {
    panel->desprender();
    formaMarco->Destroy();
    formaMargen->Destroy();
    return true;
}

// ---- Operations ----

int PTabla::obtNumeroColumnas() const { return panel->grid->GetNumberCols(); }
int PTabla::obtNumeroFilas() const { return panel->grid->GetNumberRows(); }

void PTabla::estEdicion(bool editable) { panel->estEdicion(editable); }

void PTabla::vaciar() {
    panel->vaciar();
    avisarCambio();
}

void PTabla::estColorLinea(RegistroColor c) {
    panel->grid->SetGridLineColour(colorWx(c));
    avisarCambio();
}

RegistroColor PTabla::obtColorLinea() const { return colorDeWx(panel->grid->GetGridLineColour()); }

std::string PTabla::obtValorCelda(int fila, int columna) const { return deWx(panel->obtValorCelda(fila, columna)); }

void PTabla::estValorCelda(int fila, int columna, const std::string &valor) {
    panel->estValorCelda(fila, columna, aWx(valor));
    avisarCambio();
}

void PTabla::estFuenteCelda(int fila, int columna, const RegistroFuente &f) {
    const wxFont fuente = fuenteWx(f);
    if (fuente.IsOk()) panel->estFuenteCelda(fila, columna, fuente);
    avisarCambio();
}

RegistroFuente PTabla::obtFuenteCelda(int fila, int columna) const {
    return fuenteDeWx(panel->obtFuenteCelda(fila, columna));
}

void PTabla::estFuente(const RegistroFuente &f) {
    const wxFont fuente = fuenteWx(f);
    if (fuente.IsOk()) {
        panel->grid->SetDefaultCellFont(fuente);
        panel->grid->ForceRefresh();
    }
    avisarCambio();
}

void PTabla::estColorFuente(RegistroColor c) {
    panel->grid->SetDefaultCellTextColour(colorWx(c));
    panel->grid->SetSelectionForeground(colorWx(c));
    panel->grid->ForceRefresh();
    avisarCambio();
}

void PTabla::estColorFondo(RegistroColor c) {
    panel->grid->SetDefaultCellBackgroundColour(colorWx(c));
    panel->grid->SetSelectionBackground(colorWx(c));
    avisarCambio();
}

void PTabla::estColorFuenteCelda(int fila, int columna, RegistroColor c) {
    panel->estColorFuenteCelda(fila, columna, colorWx(c));
    avisarCambio();
}

void PTabla::estColorFondoCelda(int fila, int columna, RegistroColor c) {
    panel->estColorFondoCelda(fila, columna, colorWx(c));
    avisarCambio();
}

RegistroColor PTabla::obtColorFuenteCelda(int fila, int columna) const {
    return colorDeWx(panel->obtColorFuenteCelda(fila, columna));
}

int PTabla::obtDimensionColumna(int columna) const { return panel->obtDimensionColumna(columna); }
int PTabla::obtDimensionFila(int fila) const { return panel->obtDimensionFila(fila); }

wxSize PTabla::obtDimensiones() const {
    const wxSize s = panel->obtDimensiones();
    return {s.x - 2, s.y - 2};
}

void PTabla::estDimensionColumna(int columna, int w) {
    panel->estDimensionColumna(columna, w);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::estDimensionFila(int fila, int h) {
    panel->estDimensionFila(fila, h);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::adicionarFila(int n) {
    panel->adicionarFilas(n);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::adicionarColumna(int n) {
    panel->adicionarColumnas(n);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::eliminarFila(int fila) {
    panel->eliminarFila(fila);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::eliminarColumna(int columna) {
    panel->eliminarColumna(columna);
    refrescarImagenes();
    avisarCambio();
}

// ---- Creation ----

PTabla *crearTabla(Proyector &vista, const char *nombre, int x, int y, int columnas, int filas, int ancho, int alto,
                   int modo) {
    acotarObjeto(nombre, ancho, alto);
    auto *t = new PTabla(vista, nombre, x, y, columnas, filas, ancho, alto);
    vista.estActivoObjeto(t, modo != 0);
    t->panel->vincular(t);
    return t;
}

Objeto *tablaDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    static const PropiedadesTabla kPorDefecto;
    PropiedadesTabla *p = r.propiedadesDe<PropiedadesTabla>();
    if (p) {
        p->filaActual = 0;
        p->columnaActual = 0;
    }
    const PropiedadesTabla &b = p ? *p : kPorDefecto;
    PTabla *t = crearTabla(vista, r.nombre, X_CREACION, Y_CREACION, b.columnas, b.filas, r.ancho, r.alto, modo);
    t->estColorLinea(b.colorLinea);
    t->estFuente(b.fuente);
    t->estColorFuente(b.colorFuente);
    t->estColorFondo(b.colorFondo);
    // The runtime applies the record's editable flag; the editor's canvas keeps every table
    // editable, as design state makes it.
    if constexpr (!kConstruccionEditor) t->estEdicion(b.editable != 0);
    for (const RegistroCelda *c : b.celdas) {
        t->estValorCelda(c->fila, c->columna, c->texto.c_str());
        t->estColorFondoCelda(c->fila, c->columna, c->colorFondo);
        t->estColorFuenteCelda(c->fila, c->columna, c->colorFuente);
        t->estFuenteCelda(c->fila, c->columna, c->fuente);
    }
    for (const RegistroDimension *d : b.dimensionesFilas) t->estDimensionFila(d->indice, d->dimension);
    for (const RegistroDimension *d : b.dimensionesColumnas) t->estDimensionColumna(d->indice, d->dimension);
    return t;
}
