// `zstabla`: the table's class. Every cell method takes the column, then the row (also
// where its argument text names the row first) and hands them to the table as (row,
// column); rows and columns are counted from 0.
#include <string>

#include "objects/vista_tabla.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using T = PTabla;

// (nombre, columnas, filas, pos, dimensiones).
void nuevo() {
    // The 4 is the place of pos among the script's arguments; dimensiones follows it, and the two
    // reach the lambda as p and d. The name's temporary string lasts only until crearTabla
    // returns.
    nuevoEnCaja(4, [](Metodo &m, const Punto &p, const Dim &d) {
        const int filas = m.entero(3);
        const int columnas = m.entero(2);
        return crearTabla(vistaScript(), std::string(m.texto(1)).c_str(), p.x, p.y, columnas, filas, d.ancho,
                          d.alto, 1);
    });
}
// (columna, fila, valor).
void estValorCelda() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    // The indices swap here: a script's estvalorcelda(2, 5, "x") means column 2, row 5, and
    // reaches the table as (5, 2, "x"). Each cell method repeats this swap by hand, so a new one
    // must do it too.
    t.estValorCelda(m.entero(2), m.entero(1), std::string(m.texto(3)));
    m.sinResultado();
}
void obtValorCelda() {
    Metodo m;
    const std::string v = objetoTipo<T>(m).obtValorCelda(m.entero(2), m.entero(1));
    m.devolverTexto(v);
}
// The table's method is a template argument, so each instantiation is a plain function without
// parameters that fits a row of kMiembrosTabla. Op takes (row, column, colour), which lets one
// body serve both the text and the background colour.
template <void (T::*Op)(int, int, RegistroColor)>
void colorCelda() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    (t.*Op)(m.entero(2), m.entero(1), registroColor(m.valor<wxColour>(3, clase::zscolor)));
    m.sinResultado();
}
void estFuenteCelda() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    const FuenteScript &f = m.valor<FuenteScript>(3, clase::zsfuente);
    // A null font leaves the cell as it is, but the call still ends through sinResultado below.
    if (!f.nula) t.estFuenteCelda(m.entero(2), m.entero(1), f.datos);
    m.sinResultado();
}
void obtFuenteCelda() {
    Metodo m;
    const RegistroFuente f = objetoTipo<T>(m).obtFuenteCelda(m.entero(2), m.entero(1));
    // The script gets a new font object on each call, built from the record the table returned;
    // giving the cell another font takes a call to estfuentecelda.
    m.devolverNuevo(clase::zsfuente, new FuenteScript(fuenteScript(f)));
}
// (n, tamano): estdimensioncolumna and estdimensionfila.
template <void (T::*Op)(int, int)>
void dimension() {
    // Argument 1 is a column or a row according to Op; with a single index there is nothing to
    // swap.
    Metodo m;
    T &t = objetoTipo<T>(m);
    (t.*Op)(m.entero(1), m.entero(2));
    m.sinResultado();
}
template <int (T::*Op)(int) const>
void obtDimension() {
    Metodo m;
    // The size goes to the script as a float, which holds whole numbers exactly up to 16777216.
    m.devolverNumero(static_cast<float>((objetoTipo<T>(m).*Op)(m.entero(1))));
}

}  // namespace

// The argument counts must agree with the positions the functions read, such as argument 3 in
// colorCelda. Where the text puts sfila first, as in obtvalorcelda, the first argument is still
// taken as the column.
const MiembroClase kMiembrosTabla[] = {
    {"new", nuevo, 5, 5,
     "nombre as string, columnas as integer, filas as integer, pos as zsPunto, dimensiones as zsDim"},
    {"adicionarcolumnas", mEntero<T, &T::adicionarColumna>, 1, 1, "ncol as integer"},
    {"adicionarfilas", mEntero<T, &T::adicionarFila>, 1, 1, "nfil as integer"},
    {"eliminarfila", mEntero<T, &T::eliminarFila>, 1, 1, "sfila as integer"},
    {"eliminarcolumna", mEntero<T, &T::eliminarColumna>, 1, 1, "scolumna as integer"},
    {"estedicion", mBandera<T, &T::estEdicion>, 1, 1, "edit as integer"},
    {"vaciar", mOperacion<T, &T::vaciar>, 0, 0, ""},
    {"estvalorcelda", estValorCelda, 3, 3, "scolumna as integer, sfila as integer, valor as string"},
    {"estcolorlinea", mColor<T, &T::estColorLinea>, 1, 1, "color as zsColor"},
    {"estfuentecelda", estFuenteCelda, 3, 3, "scolumna as integer, sfila as integer, fuente as zsFuente"},
    {"estcolorfuente", mColor<T, &T::estColorFuente>, 1, 1, "color as zsColor"},
    {"estcolorfuentecelda", colorCelda<&T::estColorFuenteCelda>, 3, 3,
     " sfila as integer, scolumna as integer, color as zsColor"},
    {"estcolorfondocelda", colorCelda<&T::estColorFondoCelda>, 3, 3,
     "scolumna as integer, sfila as integer, color as zsColor"},
    {"estcolorfondo", mColor<T, &T::estColorFondo>, 1, 1, "rcolor as zsColor"},
    {"estdimensioncolumna", dimension<&T::estDimensionColumna>, 2, 2, "scolumna as integer, tam as integer"},
    {"estdimensionfila", dimension<&T::estDimensionFila>, 2, 2, "sfila as integer, tam as integer"},
    {"obtfuentecelda", obtFuenteCelda, 2, 2, "scolumna as integer, sfila as integer"},
    {"obtnumerocolumnas", mObtNumero<T, &T::obtNumeroColumnas>, 0, 0, ""},
    {"obtnumerofilas", mObtNumero<T, &T::obtNumeroFilas>, 0, 0, ""},
    {"obtdimensioncolumna", obtDimension<&T::obtDimensionColumna>, 1, 1, "scolumna as integer"},
    {"obtdimensionfila", obtDimension<&T::obtDimensionFila>, 1, 1, "sfila as intege"},
    {"obtcolorlinea", mObtColor<T, &T::obtColorLinea>, 0, 0, ""},
    {"obtvalorcelda", obtValorCelda, 2, 2, "sfila as integer, scolumna as integer"},
    {},
};
