// The builtin family of the multi-line text: the 38 zstexto rows. Every row takes the
// object's name first; setters act on every reachable text of that name, getters answer for
// the first (objects/familia.h). The texts the control answers are pushed whole.
#include <string>

#include "engine/library.h"
#include "engine/stack.h"
#include "objects/familia.h"
#include "objects/texto.h"

namespace {

using T = PTexto;
constexpr int32_t K = TIPO_TEXTO;

// The rows on a range: name, start, end, then the row's own arguments, which it has popped
// already. `f` runs with the start and the end on every text reached.
template <class F>
void enRango(F &&f) {
    const long fin = wStackPopInt();
    const long inicio = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { f(t, inicio, fin); });
}

void bSeleccionar() {
    enRango([](T &t, long inicio, long fin) { t.seleccionar(inicio, fin); });
}

// name, start, end, text
void bReemplazar() {
    const std::string texto = wStackPopString();
    enRango([&](T &t, long inicio, long fin) { t.reemplazar(inicio, fin, texto); });
}

void bObtTextoLinea() {
    const long linea = wStackPopInt();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) pushTexto(t->obtTextoLinea(linea));
}

void bObtLongitudLinea() {
    const long linea = wStackPopInt();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) wStackPushNumber(static_cast<float>(t->obtLongitudLinea(linea)));
}

// ---- Styles ----

// The style of the character at `desde` with one colour replaced, over the range.
template <bool EstiloTexto::*Con, RegistroColor EstiloTexto::*Color, int Desde>
void bColorSeleccionado() {
    const RegistroColor c = popColor();
    enRango([&](T &t, long inicio, long fin) {
        EstiloTexto e = t.obtEstilo(inicio + Desde);
        e.*Con = true;
        e.*Color = c;
        t.estEstilo(inicio, fin, e);
    });
}

// Background colour, font, text colour and alignment code, popped last first: the whole
// style of the two style rows, every part set (the alignment only for a code of 0..3).
EstiloTexto popEstilo() {
    EstiloTexto e;
    e.alineacion = wStackPopInt();
    e.conAlineacion = e.alineacion >= 0 && e.alineacion <= 3;
    e.colorTexto = popColor();
    e.conColorTexto = true;
    e.fuente = popFuente();
    e.conFuente = true;
    e.colorFondo = popColor();
    e.conColorFondo = true;
    return e;
}

void bEstEstiloSeleccion() {
    const EstiloTexto e = popEstilo();
    enRango([&](T &t, long inicio, long fin) { t.estEstilo(inicio, fin, e); });
}

void bEstEstilo() {
    const EstiloTexto e = popEstilo();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { t.estEstiloPorDefecto(e); });
}

// Twelve values: background colour, size, style, weight, underline, face, text colour,
// alignment code. What the control does not report reads 0 (and "" for the face).
void bObtEstiloSeleccion() {
    const long posicion = wStackPopInt();
    const std::string nombre = popNombre();
    const T *t = primero<T>(K, nombre);
    if (!t) return;
    const EstiloTexto e = t->obtEstilo(posicion);
    pushColor(e.conColorFondo ? e.colorFondo : RegistroColor());
    RegistroFuente f = e.fuente;
    if (!e.conFuente) f.puntos = f.estilo = f.peso = f.subrayado = 0;
    pushFuente(f);
    pushColor(e.conColorTexto ? e.colorTexto : RegistroColor());
    wStackPushNumber(static_cast<float>(e.alineacion));
}

// Size, style, weight, underline, face, then three zeros.
void bObtFuente() {
    const std::string nombre = popNombre();
    const T *t = primero<T>(K, nombre);
    if (!t) return;
    pushFuente(t->obtFuente());
    for (int i = 0; i < 3; ++i) wStackPushNumber(0);
}

const wBuiltinBinding kBuiltinsTexto[] = {
    {"zstextoesttexto", bTexto<T, K, &T::estTexto>},
    {"zstextocambiartexto", bTexto<T, K, &T::cambiarTexto>},
    {"zstextoadicionartexto", bTexto<T, K, &T::adicionarTexto>},
    {"zstextoescribir", bTexto<T, K, &T::escribir>},
    {"zstextoreemplazar", bReemplazar},
    {"zstextovaciar", bOperacion<T, K, &T::vaciar>},
    {"zstextodescartaredicion", bOperacion<T, K, &T::descartarEdicion>},
    {"zstextoeditable", bEst<T, K, &T::estEditable, forma::Bandera>},
    {"zstextoestmaximalongitudtexto", bEntero<T, K, &T::estMaximaLongitudTexto>},
    {"zstextoestpuntoinsercion", bEntero<T, K, &T::estPuntoInsercion>},
    {"zstextoestpuntoinsercionfinal", bOperacion<T, K, &T::estPuntoInsercionFinal>},
    {"zstextoseleccionar", bSeleccionar},
    {"zstextomostrarposicion", bEntero<T, K, &T::mostrarPosicion>},
    {"zstextodeshacer", bOperacion<T, K, &T::deshacer>},
    {"zstextorehacer", bOperacion<T, K, &T::rehacer>},
    {"zstextocopiar", bOperacion<T, K, &T::copiar>},
    {"zstextocortar", bOperacion<T, K, &T::cortar>},
    {"zstextopegar", bOperacion<T, K, &T::pegar>},
    // A file is loaded only when it is there.
    {"zstextocargar", bFichero<T, K, &T::cargar>},
    // The path as given; the empty path saves to the file last loaded or saved.
    {"zstextoguardar", bTexto<T, K, &T::guardar>},
    {"zstextoobtvalor", bObtTextoEntero<T, K, &T::obtValor>},
    {"zstextoobtseleccion", bObtTextoEntero<T, K, &T::obtSeleccion>},
    {"zstextoobttextolinea", bObtTextoLinea},
    {"zstextoobtlongitudlinea", bObtLongitudLinea},
    {"zstextocontarlineas", bObt<T, K, &T::contarLineas>},
    {"zstextoobtpuntoinsercion", bObt<T, K, &T::obtPuntoInsercion>},
    {"zstextopuedecopiar", bObt<T, K, &T::puedeCopiar>},
    {"zstextopuedecortar", bObt<T, K, &T::puedeCortar>},
    {"zstextopuedepegar", bObt<T, K, &T::puedePegar>},
    {"zstextopuededeshacer", bObt<T, K, &T::puedeDeshacer>},
    {"zstextopuederehacer", bObt<T, K, &T::puedeRehacer>},
    {"zstextoestcolortextoseleccionado",
     bColorSeleccionado<&EstiloTexto::conColorTexto, &EstiloTexto::colorTexto, 0>},
    {"zstextoestcolorfondoseleccionado",
     bColorSeleccionado<&EstiloTexto::conColorFondo, &EstiloTexto::colorFondo, 1>},
    {"zstextoestestiloseleccion", bEstEstiloSeleccion},
    {"zstextoestestilo", bEstEstilo},
    {"zstextoobtestiloseleccion", bObtEstiloSeleccion},
    {"zstextoestfuente", bFuente<T, K>},
    {"zstextoobtfuente", bObtFuente},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsTexto() { wBindBuiltins(kBuiltinsTexto); }
