// The table's own builtin routines; its rows are in objects/builtins_tipos.cpp. Every
// routine takes the table's name first; where it takes a cell, the column comes before the
// row.
#include <string>

#include "engine/library.h"
#include "engine/stack.h"
#include "objects/builtins_tipos.h"
#include "objects/familia.h"
#include "objects/tabla.h"

namespace {

using T = PTabla;
constexpr int32_t K = TIPO_TABLA;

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

}  // namespace

// name, index, size: a row's or a column's size.
template <void (T::*Op)(int, int)>
void bTablaDimension() {
    const int tamano = wStackPopInt();
    const int indice = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { (t.*Op)(indice, tamano); });
}

// name, index -> a size of the first.
template <int (T::*Op)(int) const>
void bTablaObtDimension() {
    const int indice = wStackPopInt();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) wStackPushNumber(static_cast<float>((t->*Op)(indice)));
}

// name, column, row, red, green, blue.
template <void (T::*Op)(int, int, RegistroColor)>
void bTablaColorCelda() {
    const RegistroColor c = popColor();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { (t.*Op)(celda.fila, celda.columna, c); });
}

void bTablaEstValorCelda() {
    const std::string valor = wStackPopString();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { t.estValorCelda(celda.fila, celda.columna, valor); });
}

// The cell's text whole.
void bTablaObtValorCelda() {
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) pushTexto(t->obtValorCelda(celda.fila, celda.columna));
}

void bTablaEstFuenteCelda() {
    const RegistroFuente f = popFuente();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { t.estFuenteCelda(celda.fila, celda.columna, f); });
}

// Size, style, weight, underline, face, then the cell's text colour.
void bTablaObtFuenteCelda() {
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    const T *t = primero<T>(K, nombre);
    if (!t) return;
    pushFuente(t->obtFuenteCelda(celda.fila, celda.columna));
    pushColor(t->obtColorFuenteCelda(celda.fila, celda.columna));
}

void bTablaObtColorFuenteCelda() {
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) pushColor(t->obtColorFuenteCelda(celda.fila, celda.columna));
}

// The instances the table's rows use.
template void bTablaDimension<&PTabla::estDimensionFila>();
template void bTablaDimension<&PTabla::estDimensionColumna>();
template void bTablaObtDimension<&PTabla::obtDimensionFila>();
template void bTablaObtDimension<&PTabla::obtDimensionColumna>();
template void bTablaColorCelda<&PTabla::estColorFuenteCelda>();
template void bTablaColorCelda<&PTabla::estColorFondoCelda>();
