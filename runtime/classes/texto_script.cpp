// `zstexto`: the multi-line text's class. Positions and lines are counted from 0.
#include <string>

#include "objects/vista_texto.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using T = PTexto;

// (nombre, pos, dimension).
void nuevo() {
    // pos is argument 2 and dimension the one after it; nuevoEnCaja hands them to the lambda as p
    // and d.
    nuevoEnCaja(2, [](Metodo &m, const Punto &p, const Dim &d) {
        return crearTexto(vistaScript(), std::string(m.texto(1)).c_str(), p.x, p.y, d.ancho, d.alto, 1);
    });
}
void estSeleccion() {
    Metodo m;
    // Both positions go through as given, in script order; this method neither swaps them nor
    // checks them against the text's length.
    objetoTipo<T>(m).seleccionar(m.entero(1), m.entero(2));
    m.sinResultado();
}
void reemplazar() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    t.reemplazar(m.entero(1), m.entero(2), std::string(m.texto(3)));
    m.sinResultado();
}
// Saved as given; loaded from the path with this system's separator, when it is there.
void guardar() {
    Metodo m;
    // The script gets no result, so it cannot learn from this call whether the file was written.
    objetoTipo<T>(m).guardar(std::string(m.texto(1)));
    m.sinResultado();
}
void cargar() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    // The path is converted first so that the existence test and the load look at the same file.
    // When the file is missing, the text stays as it was and the script gets no sign of it.
    const std::string ruta = rutaScript(m.texto(1));
    if (ficheroExiste(ruta)) t.cargar(ruta);
    m.sinResultado();
}
void obtLongitudLinea() {
    Metodo m;
    // The line number is passed on unchecked, and the length is turned into a float because script
    // numbers are returned that way.
    m.devolverNumero(static_cast<float>(objetoTipo<T>(m).obtLongitudLinea(m.entero(1))));
}
void obtTextoLinea() {
    Metodo m;
    const std::string t = objetoTipo<T>(m).obtTextoLinea(m.entero(1));
    m.devolverTexto(t);
}

// The range styles: a style that carries only its one value, applied to posini..posfin;
// the range's other properties stay.
void aplicarEstilo(const Metodo &m, T &t, const EstiloTexto &e) {
    // The range is read from arguments 1 and 2 here, so a caller's script signature must put
    // posini and posfin there and its own value in argument 3. This helper also ends the call with
    // no result, so callers must not set one afterwards.
    t.estEstilo(m.entero(1), m.entero(2), e);
    m.sinResultado();
}
// The two member pointers must name a matching pair, as conColorTexto with colorTexto: a
// mismatched pair would mark one colour as present while filling in the other.
template <bool EstiloTexto::*Con, RegistroColor EstiloTexto::*Color>
void colorSeleccion() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    EstiloTexto e;
    e.*Con = true;
    e.*Color = registroColor(m.valor<wxColour>(3, clase::zscolor));
    aplicarEstilo(m, t, e);
}
void fuenteSeleccion() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    const FuenteScript &f = m.valor<FuenteScript>(3, clase::zsfuente);
    // A null font skips the style altogether, and since aplicarEstilo is then not reached,
    // sinResultado has to be called here.
    if (f.nula) return m.sinResultado();
    EstiloTexto e;
    e.conFuente = true;
    e.fuente = f.datos;
    aplicarEstilo(m, t, e);
}
// ZSTEXTO_ALINEACION_ 0 default, 1 left, 2 centred, 3 right, 4 justified; the control's
// numbers are 0 left (or default), 1 centred, 2 right, 3 justified. Others set nothing.
void alineacionSeleccion() {
    Metodo m;
    T &t = objetoTipo<T>(m);
    const int a = m.entero(3);
    EstiloTexto e;
    // Outside 0 to 4 the flag is false, so the style is still applied to the range but carries no
    // alignment.
    e.conAlineacion = a >= 0 && a <= 4;
    // Shifts the script's numbers down by one: 3 (right) becomes 2 and 4 becomes 3, while 0 and 1
    // both become 0. A value such as 7 also gives 0, and only the false flag tells it apart from
    // left.
    e.alineacion = a > 0 && a <= 4 ? a - 1 : 0;
    aplicarEstilo(m, t, e);
}

}  // namespace

// Members that pass one value or none straight to PTexto use the shared adapters; those that work
// on a range, a path or a line have their own functions above. The rows for range styles must keep
// posini and posfin first, because aplicarEstilo reads them by position.
const MiembroClase kMiembrosTexto[] = {
    {"new", nuevo, 3, 3, "nombre as string, pos as zsPunto, dimension as zsDim"},
    {"adicionartexto", mTexto<T, &T::adicionarTexto>, 1, 1, "texto as string"},
    {"vaciar", mOperacion<T, &T::vaciar>, 0, 0, ""},
    {"descartaredicion", mOperacion<T, &T::descartarEdicion>, 0, 0, ""},
    {"editable", mBandera<T, &T::estEditable>, 1, 1, "editable as integer"},
    {"estpuntoinsercion", mEntero<T, &T::estPuntoInsercion>, 1, 1, "pos as integer"},
    {"estpuntoinsercionfinal", mOperacion<T, &T::estPuntoInsercionFinal>, 0, 0, ""},
    {"estmaxlongitudtexto", mEntero<T, &T::estMaximaLongitudTexto>, 1, 1, "max as integer"},
    {"estseleccion", estSeleccion, 2, 2, "posinicial as integer, posfinal as integer"},
    {"esttexto", mTexto<T, &T::estTexto>, 1, 1, "texto as string"},
    {"cambiartexto", mTexto<T, &T::cambiarTexto>, 1, 1, "texto as string"},
    {"mostrarposicion", mEntero<T, &T::mostrarPosicion>, 1, 1, "pos as integer"},
    {"escribir", mTexto<T, &T::escribir>, 1, 1, "texto as string"},
    {"deshacer", mOperacion<T, &T::deshacer>, 0, 0, ""},
    {"guardar", guardar, 1, 1, "fichero as string"},
    {"reemplazar", reemplazar, 3, 3, "posini as integer, posfin as integer, valor as string"},
    {"rehacer", mOperacion<T, &T::rehacer>, 0, 0, ""},
    {"pegar", mOperacion<T, &T::pegar>, 0, 0, ""},
    {"cargar", cargar, 1, 1, "fichero as string"},
    {"copiar", mOperacion<T, &T::copiar>, 0, 0, ""},
    {"cortar", mOperacion<T, &T::cortar>, 0, 0, ""},
    {"puedecopiar", mObtNumero<T, &T::puedeCopiar>, 0, 0, ""},
    {"puedecortar", mObtNumero<T, &T::puedeCortar>, 0, 0, ""},
    {"puedepegar", mObtNumero<T, &T::puedePegar>, 0, 0, ""},
    {"puededeshacer", mObtNumero<T, &T::puedeDeshacer>, 0, 0, ""},
    {"obtpuntoinsercion", mObtNumero<T, &T::obtPuntoInsercion>, 0, 0, ""},
    {"obtlongitudlinea", obtLongitudLinea, 1, 1, "linea as integer"},
    {"obttextolinea", obtTextoLinea, 1, 1, "linea as integer"},
    {"contarlineas", mObtNumero<T, &T::contarLineas>, 0, 0, ""},
    {"obtseleccion", mObtTexto<T, &T::obtSeleccion>, 0, 0, ""},
    {"obtvalor", mObtTexto<T, &T::obtValor>, 0, 0, ""},
    {"estcolortextoseleccion", colorSeleccion<&EstiloTexto::conColorTexto, &EstiloTexto::colorTexto>, 3, 3,
     "posini as integer, posfin as integer, color as zsColor"},
    {"estcolorfondoseleccion", colorSeleccion<&EstiloTexto::conColorFondo, &EstiloTexto::colorFondo>, 3, 3,
     "posini as integer, posfin as integer, color as zsColor"},
    {"estfuenteseleccion", fuenteSeleccion, 3, 3, "posini as integer, posfin as integer, fuente as zsFuente"},
    {"estalineacionseleccion", alineacionSeleccion, 3, 3,
     "posini as integer, posfin as integer, alineacion as integer"},
    {"estfuente", mFuente<T>, 1, 1, "fuente as zsFuente"},
    {"obtfuente", mObtFuente<T, &T::obtFuente>, 0, 0, ""},
    {},
};
