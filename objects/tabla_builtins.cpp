// The builtin family of the table: the 24 zstabla rows. Every row takes the table's name
// first; where a row takes a cell, the column comes before the row.
#include <string>

#include "engine/library.h"
#include "engine/stack.h"
#include "objects/familia.h"
#include "objects/tabla.h"

namespace {

using T = PTabla;
// Passed with the name to paraCada and primero, so that a lookup is for tables.
constexpr int32_t K = TIPO_TABLA;

// Naming the two numbers keeps them from being swapped: scripts give the column first, while the
// table's methods take the row first.
struct Celda {
    int columna;
    int fila;
};

// Pops the row, then the column.
Celda popCelda() {
    // The stack gives back the last argument first. A script's column 2, row 5 is popped as fila =
    // 5, then columna = 2, and reaches the methods as (5, 2).
    Celda c;
    c.fila = wStackPopInt();
    c.columna = wStackPopInt();
    return c;
}

// name, index, size: a row's or a column's size.
template <void (T::*Op)(int, int)>
void bDimension() {
    // Arguments come off in reverse, one statement each, because C++ does not fix the order in
    // which the arguments of a single call are evaluated. The operation then runs on each table
    // that paraCada finds under the name.
    const int tamano = wStackPopInt();
    const int indice = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { (t.*Op)(indice, tamano); });
}

// name, index -> a size of the first.
template <int (T::*Op)(int) const>
void bObtDimension() {
    // Both arguments are popped before the lookup, so the stack is left clear of them even when no
    // table is found. In that case nothing is pushed.
    const int indice = wStackPopInt();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) wStackPushNumber(static_cast<float>((t->*Op)(indice)));
}

// name, column, row, red, green, blue.
template <void (T::*Op)(int, int, RegistroColor)>
void bColorCelda() {
    // The colour was given last, so it must be popped before the cell and the name.
    const RegistroColor c = popColor();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { (t.*Op)(celda.fila, celda.columna, c); });
}

void bEstValorCelda() {
    // The value lies on top of the cell's two numbers; popping in another order would read the
    // wrong arguments.
    const std::string valor = wStackPopString();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { t.estValorCelda(celda.fila, celda.columna, valor); });
}

// The cell's text whole.
void bObtValorCelda() {
    // A getter answers for the first table found, unlike the setters, which go through paraCada.
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) pushTexto(t->obtValorCelda(celda.fila, celda.columna));
}

void bEstFuenteCelda() {
    // The whole font is popped before the cell, as it follows the cell in the script's arguments.
    const RegistroFuente f = popFuente();
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { t.estFuenteCelda(celda.fila, celda.columna, f); });
}

// Size, style, weight, underline, face, then the cell's text colour.
void bObtFuenteCelda() {
    // The font is pushed before the colour, so a caller popping the results meets the colour
    // first. With no table, neither is pushed.
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    const T *t = primero<T>(K, nombre);
    if (!t) return;
    pushFuente(t->obtFuenteCelda(celda.fila, celda.columna));
    pushColor(t->obtColorFuenteCelda(celda.fila, celda.columna));
}

void bObtColorFuenteCelda() {
    const Celda celda = popCelda();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) pushColor(t->obtColorFuenteCelda(celda.fila, celda.columna));
}

// Each row ties a script name to a function without arguments; the templates fix the method at
// compile time. The table is handed over without a count, so the pair of nulls must stay last.
const wBuiltinBinding kBuiltinsTabla[] = {
    {"zstablaestedicion", bEst<T, K, &T::estEdicion, forma::Bandera>},
    {"zstablavaciar", bOperacion<T, K, &T::vaciar>},
    {"zstablaestvalorcelda", bEstValorCelda},
    {"zstablaobtvalorcelda", bObtValorCelda},
    {"zstablaestfuentecelda", bEstFuenteCelda},
    {"zstablaobtfuentecelda", bObtFuenteCelda},
    {"zstablaestfuente", bFuente<T, K>},
    {"zstablaestcolorfuente", bColor<T, K, &T::estColorFuente>},
    {"zstablaestcolorfondo", bColor<T, K, &T::estColorFondo>},
    {"zstablaestcolorfuentecelda", bColorCelda<&T::estColorFuenteCelda>},
    {"zstablaestcolorfondocelda", bColorCelda<&T::estColorFondoCelda>},
    {"zstablaobtcolorfuentecelda", bObtColorFuenteCelda},
    {"zstablaestcolorlinea", bColor<T, K, &T::estColorLinea>},
    {"zstablaobtcolorlinea", bObtColor<T, K, &T::obtColorLinea>},
    {"zstablaestdimensionfila", bDimension<&T::estDimensionFila>},
    {"zstablaestdimensioncolumna", bDimension<&T::estDimensionColumna>},
    {"zstablaobtdimensionfila", bObtDimension<&T::obtDimensionFila>},
    {"zstablaobtdimensioncolumna", bObtDimension<&T::obtDimensionColumna>},
    {"zstablaadicionarfila", bEntero<T, K, &T::adicionarFila>},
    {"zstablaadicionarcolumna", bEntero<T, K, &T::adicionarColumna>},
    {"zstablaeliminarfila", bEntero<T, K, &T::eliminarFila>},
    {"zstablaeliminarcolumna", bEntero<T, K, &T::eliminarColumna>},
    {"zstablaobtnumerofilas", bObtEntero<T, K, &T::obtNumeroFilas>},
    {"zstablaobtnumerocolumnas", bObtEntero<T, K, &T::obtNumeroColumnas>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsTabla() { wBindBuiltins(kBuiltinsTabla); }
