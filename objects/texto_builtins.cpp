// The multi-line text's own builtin routines; its rows are in objects/builtins_tipos.cpp.
// Every routine takes the object's name first; setters act on every reachable text of that
// name, getters answer for the first (objects/familia.h). The texts the control answers are
// pushed whole.
#include <string>

#include "engine/library.h"
#include "engine/stack.h"
#include "objects/builtins_tipos.h"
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

}  // namespace

void bTextoSeleccionar() {
    enRango([](T &t, long inicio, long fin) { t.seleccionar(inicio, fin); });
}

// name, start, end, text
void bTextoReemplazar() {
    const std::string texto = wStackPopString();
    enRango([&](T &t, long inicio, long fin) { t.reemplazar(inicio, fin, texto); });
}

void bTextoObtTextoLinea() {
    const long linea = wStackPopInt();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) pushTexto(t->obtTextoLinea(linea));
}

void bTextoObtLongitudLinea() {
    const long linea = wStackPopInt();
    const std::string nombre = popNombre();
    if (const T *t = primero<T>(K, nombre)) wStackPushNumber(static_cast<float>(t->obtLongitudLinea(linea)));
}

// ---- Styles ----

// The style of the character at `desde` with one colour replaced, over the range.
template <bool EstiloTexto::*Con, RegistroColor EstiloTexto::*Color, int Desde>
void bTextoColorSeleccionado() {
    const RegistroColor c = popColor();
    enRango([&](T &t, long inicio, long fin) {
        EstiloTexto e = t.obtEstilo(inicio + Desde);
        e.*Con = true;
        e.*Color = c;
        t.estEstilo(inicio, fin, e);
    });
}

void bTextoEstEstiloSeleccion() {
    const EstiloTexto e = popEstilo();
    enRango([&](T &t, long inicio, long fin) { t.estEstilo(inicio, fin, e); });
}

void bTextoEstEstilo() {
    const EstiloTexto e = popEstilo();
    const std::string nombre = popNombre();
    paraCada<T>(K, nombre, [&](T &t) { t.estEstiloPorDefecto(e); });
}

// Twelve values: background colour, size, style, weight, underline, face, text colour,
// alignment code. What the control does not report reads 0 (and "" for the face).
void bTextoObtEstiloSeleccion() {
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
void bTextoObtFuente() {
    const std::string nombre = popNombre();
    const T *t = primero<T>(K, nombre);
    if (!t) return;
    pushFuente(t->obtFuente());
    for (int i = 0; i < 3; ++i) wStackPushNumber(0);
}

// The instances the table's rows use.
template void bTextoColorSeleccionado<&EstiloTexto::conColorTexto, &EstiloTexto::colorTexto, 0>();
template void bTextoColorSeleccionado<&EstiloTexto::conColorFondo, &EstiloTexto::colorFondo, 1>();
