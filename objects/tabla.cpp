/*
 * Passes table operations to the grid held by the window side and keeps the object's own size in
 * step with it. Changes to cells, fonts and colours go to lado and then raise EV_CHANGE; changes
 * to rows and columns first run refrescarImagenes, because they alter the grid's total size. Cell
 * contents are not copied here, so the getters ask the grid each time.
 */
#include "objects/tabla.h"

#include "book/tipo_objeto.h"
#include "player/construccion.h"

PTabla::PTabla(Escena &e, const char *n, int px, int py, int w, int h) : ObjetoConLado(e, n, px, py, w, h, TIPO_TABLA) {}

void PTabla::avisarCambio() {
    // The test is made at compile time: an editor build raises no change event from here.
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

// Live, the user neither edits the cells nor resizes rows and columns until editing is
// turned on; in design the grid takes both.
void PTabla::estActivo(bool a) {
    // Going live locks the grid, and estEdicion can unlock it later without touching activo or
    // arrastrable.
    lado->estEdicion(!a);
    arrastrable = a ? 0 : 1;
    lado->mostrarActivo(a);
    activo = a ? 1 : 0;
}

void PTabla::estVisible(bool v) {
    mostrar(v);
    if constexpr (!kConstruccionEditor) dispararEvento(v ? EV_SHOW : EV_HIDE);
}

void PTabla::restaurarEstadoNormal() { lado->restaurar(); }

void PTabla::refrescarImagenes() {
    // The size is taken from the grid before dimensionar and the redraw, so both run with the new
    // ancho and alto.
    const Tamano s = obtDimensiones();
    ancho = s.ancho;
    alto = s.alto;
    lado->dimensionar();
    redibujar();
}

void PTabla::estDimensiones(int w, int h) {
    // The factors come from the old size, so this must run before ancho and alto change, and a
    // zero size is skipped because it would divide by zero. Going from 200 x 100 to 300 x 50
    // scales columns by 1.5 and rows by 0.5.
    if (ancho > 0 && alto > 0)
        lado->escalar(static_cast<float>(w) / static_cast<float>(ancho), static_cast<float>(h) / static_cast<float>(alto));
    refrescarImagenes();
    // refrescarImagenes has just stored the grid's measured size; the requested one replaces it,
    // so the next resize computes its factors from what was asked for.
    ancho = w;
    alto = h;
    if constexpr (!kConstruccionEditor) {
        dispararEvento(EV_RESIZE);
        dispararEvento(EV_CHANGE);
    }
}

// ---- Cells ----

int PTabla::obtNumeroColumnas() const { return lado->columnas(); }
int PTabla::obtNumeroFilas() const { return lado->filas(); }

void PTabla::estEdicion(bool editable) { lado->estEdicion(editable); }

void PTabla::vaciar() {
    lado->vaciar();
    avisarCambio();
}

std::string PTabla::obtValorCelda(int fila, int columna) const { return lado->valorCelda(fila, columna); }

void PTabla::estValorCelda(int fila, int columna, const std::string &valor) {
    lado->estValorCelda(fila, columna, valor);
    avisarCambio();
}

void PTabla::estFuenteCelda(int fila, int columna, const RegistroFuente &f) {
    // An invalid font leaves the cell alone, but the change is still raised.
    if (escena->fuenteValida(f)) lado->estFuenteCelda(fila, columna, f);
    avisarCambio();
}

RegistroFuente PTabla::obtFuenteCelda(int fila, int columna) const { return lado->fuenteCelda(fila, columna); }

void PTabla::estColorFuenteCelda(int fila, int columna, RegistroColor c) {
    lado->estColorFuenteCelda(fila, columna, c);
    avisarCambio();
}

void PTabla::estColorFondoCelda(int fila, int columna, RegistroColor c) {
    lado->estColorFondoCelda(fila, columna, c);
    avisarCambio();
}

RegistroColor PTabla::obtColorFuenteCelda(int fila, int columna) const {
    return lado->colorFuenteCelda(fila, columna);
}

// ---- The whole grid ----

void PTabla::estFuente(const RegistroFuente &f) {
    if (escena->fuenteValida(f)) lado->mostrarFuente(f);
    avisarCambio();
}

void PTabla::estColorFuente(RegistroColor c) {
    lado->mostrarColorFuente(c);
    avisarCambio();
}

void PTabla::estColorFondo(RegistroColor c) {
    lado->mostrarColorFondo(c);
    avisarCambio();
}

void PTabla::estColorLinea(RegistroColor c) {
    lado->estColorLinea(c);
    avisarCambio();
}

RegistroColor PTabla::obtColorLinea() const { return lado->colorLinea(); }

// ---- Rows and columns ----

int PTabla::obtDimensionColumna(int columna) const { return lado->dimensionColumna(columna); }
int PTabla::obtDimensionFila(int fila) const { return lado->dimensionFila(fila); }

Tamano PTabla::obtDimensiones() const {
    const Tamano s = lado->dimensiones();
    // The side answers the sum plus 1, so taking 2 leaves the sum less 1: two columns of 80 give
    // 161 there and 159 here.
    return {s.ancho - 2, s.alto - 2};
}

void PTabla::estDimensionColumna(int columna, int w) {
    lado->estDimensionColumna(columna, w);
    // Must follow the grid's change, since it copies the grid's new total into the object.
    refrescarImagenes();
    avisarCambio();
}

void PTabla::estDimensionFila(int fila, int h) {
    lado->estDimensionFila(fila, h);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::adicionarFila(int n) {
    lado->adicionarFilas(n);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::adicionarColumna(int n) {
    lado->adicionarColumnas(n);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::eliminarFila(int fila) {
    // The index goes to the grid as it comes; the refresh and the event follow whatever the grid
    // did with it.
    lado->eliminarFila(fila);
    refrescarImagenes();
    avisarCambio();
}

void PTabla::eliminarColumna(int columna) {
    lado->eliminarColumna(columna);
    refrescarImagenes();
    avisarCambio();
}
