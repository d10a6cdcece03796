// The builtin family of the table: the 24 zstabla rows. Every row takes the
// table's name first; where a row takes a cell, the column comes before the row.
#include <string>

#include "engine/library.h"
#include "engine/stack.h"
#include "book/tipo_objeto.h"
#include "objects/familia.h"
#include "objects/tabla.h"

namespace {

template <class F>
void paraCada(const std::string &nombre, F &&f) {
    paraCada<PTabla>(TIPO_TABLA, nombre, f);
}

PTabla *primero(const std::string &nombre) { return primero<PTabla>(TIPO_TABLA, nombre); }

struct Celda {
    int columna;
    int fila;
};

// Pops the row, then the column.
Celda popCelda() {
    Celda c;
    c.fila = wStackPopInt();
    c.columna = wStackPopInt();
    return c;
}

// ---- Rows by their form ----

// name
template <void (PTabla::*Op)()>
void bAccion() {
    const std::string nombre = popNombre();
    paraCada(nombre, [](PTabla &t) { (t.*Op)(); });
}

// name, number
template <void (PTabla::*Op)(int)>
void bConNumero() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { (t.*Op)(n); });
}

// name, index, size
template <void (PTabla::*Op)(int, int)>
void bDimension() {
    const int tamano = wStackPopInt();
    const int indice = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { (t.*Op)(indice, tamano); });
}

// name, red, green, blue
template <void (PTabla::*Op)(RegistroColor)>
void bColor() {
    const RegistroColor c = popColor();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { (t.*Op)(c); });
}

// name, column, row, red, green, blue
template <void (PTabla::*Op)(int, int, RegistroColor)>
void bColorCelda() {
    const RegistroColor c = popColor();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { (t.*Op)(celda.fila, celda.columna, c); });
}

// name -> a number of the first
template <int (PTabla::*Op)() const>
void bObtNumero() {
    const std::string nombre = popNombre();
    if (PTabla *t = primero(nombre)) wStackPushNumber(static_cast<float>((t->*Op)()));
}

// name, index -> a size of the first
template <int (PTabla::*Op)(int) const>
void bObtDimension() {
    const int indice = wStackPopInt();
    const std::string nombre = popNombre();
    if (PTabla *t = primero(nombre)) wStackPushNumber(static_cast<float>((t->*Op)(indice)));
}

void bEstEdicion() {
    const bool editable = wStackPopInt() != 0;
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { t.estEdicion(editable); });
}

void bEstValorCelda() {
    const std::string valor = wStackPopString();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { t.estValorCelda(celda.fila, celda.columna, valor); });
}

void bObtValorCelda() {
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    if (PTabla *t = primero(nombre)) pushTexto(t->obtValorCelda(celda.fila, celda.columna));
}

void bEstFuenteCelda() {
    const RegistroFuente f = popFuente();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { t.estFuenteCelda(celda.fila, celda.columna, f); });
}

// Size, style, weight, underline, face, then the cell's text colour.
void bObtFuenteCelda() {
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    PTabla *t = primero(nombre);
    if (!t) return;
    const RegistroFuente f = t->obtFuenteCelda(celda.fila, celda.columna);
    wStackPushNumber(static_cast<float>(f.puntos));
    wStackPushNumber(static_cast<float>(f.estilo));
    wStackPushNumber(static_cast<float>(f.peso));
    wStackPushNumber(f.subrayado ? 1 : 0);
    pushTexto(f.cara.c_str());
    pushColor(t->obtColorFuenteCelda(celda.fila, celda.columna));
}

void bEstFuente() {
    const RegistroFuente f = popFuente();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTabla &t) { t.estFuente(f); });
}

void bObtColorFuenteCelda() {
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    if (PTabla *t = primero(nombre)) pushColor(t->obtColorFuenteCelda(celda.fila, celda.columna));
}

void bObtColorLinea() {
    const std::string nombre = popNombre();
    if (PTabla *t = primero(nombre)) pushColor(t->obtColorLinea());
}

const wBuiltinBinding kBuiltinsTabla[] = {
    {"zstablaestedicion", bEstEdicion},
    {"zstablavaciar", bAccion<&PTabla::vaciar>},
    {"zstablaestvalorcelda", bEstValorCelda},
    {"zstablaobtvalorcelda", bObtValorCelda},
    {"zstablaestfuentecelda", bEstFuenteCelda},
    {"zstablaobtfuentecelda", bObtFuenteCelda},
    {"zstablaestfuente", bEstFuente},
    {"zstablaestcolorfuente", bColor<&PTabla::estColorFuente>},
    {"zstablaestcolorfondo", bColor<&PTabla::estColorFondo>},
    {"zstablaestcolorfuentecelda", bColorCelda<&PTabla::estColorFuenteCelda>},
    {"zstablaestcolorfondocelda", bColorCelda<&PTabla::estColorFondoCelda>},
    {"zstablaobtcolorfuentecelda", bObtColorFuenteCelda},
    {"zstablaestcolorlinea", bColor<&PTabla::estColorLinea>},
    {"zstablaobtcolorlinea", bObtColorLinea},
    {"zstablaestdimensionfila", bDimension<&PTabla::estDimensionFila>},
    {"zstablaestdimensioncolumna", bDimension<&PTabla::estDimensionColumna>},
    {"zstablaobtdimensionfila", bObtDimension<&PTabla::obtDimensionFila>},
    {"zstablaobtdimensioncolumna", bObtDimension<&PTabla::obtDimensionColumna>},
    {"zstablaadicionarfila", bConNumero<&PTabla::adicionarFila>},
    {"zstablaadicionarcolumna", bConNumero<&PTabla::adicionarColumna>},
    {"zstablaeliminarfila", bConNumero<&PTabla::eliminarFila>},
    {"zstablaeliminarcolumna", bConNumero<&PTabla::eliminarColumna>},
    {"zstablaobtnumerofilas", bObtNumero<&PTabla::obtNumeroFilas>},
    {"zstablaobtnumerocolumnas", bObtNumero<&PTabla::obtNumeroColumnas>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsTabla() { wBindBuiltins(kBuiltinsTabla); }

Objeto *tablaDesdeScript(Proyector &vista) {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int filas = wStackPopInt();
    const int columnas = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    return crearTabla(vista, nombre.c_str(), x, y, columnas, filas, ancho, alto, 1);
}
