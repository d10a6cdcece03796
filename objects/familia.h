// What the `zs` builtin families of the object kinds share: the objects a builtin reaches
// as the kind's class, fonts in the form scripts use, and rows of builtin routines made
// for a kind's operations.
//
// A kind builtin pops its arguments last first (the object's name is the first argument,
// popped last), lets them go (wStackDropArgs), then acts on the objects it reaches
// (player/alcance.h: alive, exactly that name, the family's kind, the running script
// object's). A setter acts on each such object; a getter answers for the first and pushes
// nothing when there is none.
//
//     void bEstColor1() {
//         const RegistroColor c = popColor();
//         const std::string nombre = wStackPopString();
//         wStackDropArgs();
//         paraCada<PEtiqueta>(TIPO_ETIQUETA, nombre, [&](PEtiqueta &e) { e.estColor1(c); });
//     }
#pragma once

#include <cstdint>
#include <string>

#include "book/registros.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "player/alcance.h"
#include "player/objeto.h"

// Applies `f` to every object the builtin reaches (player/alcance.h), as the kind's class.
template <class T, class F>
void paraCada(int32_t tipo, const std::string &nombre, F &&f) {
    paraCadaObjeto(nombre.c_str(), tipo, [&f](Objeto &o) { f(static_cast<T &>(o)); });
}

// The first object the builtin reaches, as the kind's class; null when none.
template <class T>
T *primero(int32_t tipo, const std::string &nombre) {
    return static_cast<T *>(primerObjeto(nombre.c_str(), tipo));
}

// A whole font popped as size, style, weight, underline, face (the face on top); the family
// is always the default one and any non-zero underline is 1.
RegistroFuente popFuente();
// Pushes size, style, weight, underline (1 or 0) and face.
void pushFuente(const RegistroFuente &f);
// Pushes a text whole (CP1252 bytes, zero bytes included).
inline void pushTexto(const std::string &texto) {
    wStackPushBytes(texto.data(), static_cast<int32_t>(texto.size()));
}

// A file argument as the kinds take it: separators made this system's, doubled ones single.
std::string rutaNormalizada(const char *ruta);

// The object's name, the argument popped last, kept; the arguments are let go.
inline std::string popNombre() {
    std::string nombre = wStackPopString();
    wStackDropArgs();
    return nombre;
}

// ---- Routines of rows that many families share ----
// Each is a builtin routine made for a kind class T of code Tipo and one of its operations.

// name: the operation on every object reached.
template <class T, int32_t Tipo, void (T::*Op)()>
void bOperacion() {
    const std::string nombre = popNombre();
    paraCada<T>(Tipo, nombre, [](T &o) { (o.*Op)(); });
}

// name, number: the operation with the number cut toward zero.
template <class T, int32_t Tipo, void (T::*Op)(int)>
void bEntero() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<T>(Tipo, nombre, [n](T &o) { (o.*Op)(n); });
}

// name: pushes the number the first object reached answers.
template <class T, int32_t Tipo, int32_t (T::*Op)() const>
void bObtEntero() {
    const std::string nombre = popNombre();
    if (const T *o = primero<T>(Tipo, nombre)) wStackPushNumber(static_cast<float>((o->*Op)()));
}

// name: pushes the text the first object reached answers.
template <class T, int32_t Tipo, std::string (T::*Op)() const>
void bObtTexto() {
    const std::string nombre = popNombre();
    if (const T *o = primero<T>(Tipo, nombre)) wStackPushString((o->*Op)().c_str());
}

// name, text: the operation with the text.
template <class T, int32_t Tipo, void (T::*Op)(const char *)>
void bTexto() {
    const std::string texto = wStackPopString();
    const std::string nombre = popNombre();
    paraCada<T>(Tipo, nombre, [&texto](T &o) { (o.*Op)(texto.c_str()); });
}

// name, red, green, blue.
template <class T, int32_t Tipo, void (T::*Op)(RegistroColor)>
void bColor() {
    const RegistroColor c = popColor();
    const std::string nombre = popNombre();
    paraCada<T>(Tipo, nombre, [c](T &o) { (o.*Op)(c); });
}

// name: pushes red, green, blue of the first object reached.
template <class T, int32_t Tipo, RegistroColor (T::*Op)() const>
void bObtColor() {
    const std::string nombre = popNombre();
    if (const T *o = primero<T>(Tipo, nombre)) pushColor((o->*Op)());
}

// name, size, style, weight, underline, face: one font for every object reached.
template <class T, int32_t Tipo>
void bFuente() {
    const RegistroFuente f = popFuente();
    const std::string nombre = popNombre();
    paraCada<T>(Tipo, nombre, [&f](T &o) { o.estFuente(f); });
}

// name: pushes size, style, weight, underline and face of the first object reached.
template <class T, int32_t Tipo>
void bObtFuente() {
    const std::string nombre = popNombre();
    if (const T *o = primero<T>(Tipo, nombre)) pushFuente(o->obtFuente());
}

// One part of a font. The weight comes as the stored number (90 normal, 91 light, 92 bold)
// or, for the families whose weight setter says so, as an offset from 90.
enum class ParteFuente : uint8_t { Puntos, Estilo, Peso, PesoDesde90, Subrayado, Cara };

// name, value: each object reached gets a copy of its own font with that part changed.
template <class T, int32_t Tipo, ParteFuente P>
void bParteFuente() {
    std::string cara;
    int n = 0;
    if constexpr (P == ParteFuente::Cara) cara = wStackPopString();
    else n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<T>(Tipo, nombre, [&](T &o) {
        RegistroFuente f = o.obtFuente();
        switch (P) {
        case ParteFuente::Puntos: f.puntos = n; break;
        case ParteFuente::Estilo: f.estilo = n; break;
        case ParteFuente::Peso: f.peso = n; break;
        case ParteFuente::PesoDesde90: f.peso = n + FUENTE_PESO_NORMAL; break;
        case ParteFuente::Subrayado: f.subrayado = n != 0 ? 1 : 0; break;
        case ParteFuente::Cara: f.cara = cara.c_str(); break;
        }
        o.estFuente(f);
    });
}

// name: pushes that part of the first object's font (the weight as stored, 90..92).
template <class T, int32_t Tipo, ParteFuente P>
void bObtParteFuente() {
    const std::string nombre = popNombre();
    const T *o = primero<T>(Tipo, nombre);
    if (!o) return;
    const RegistroFuente &f = o->obtFuente();
    switch (P) {
    case ParteFuente::Puntos: wStackPushNumber(static_cast<float>(f.puntos)); break;
    case ParteFuente::Estilo: wStackPushNumber(static_cast<float>(f.estilo)); break;
    case ParteFuente::Peso:
    case ParteFuente::PesoDesde90: wStackPushNumber(static_cast<float>(f.peso)); break;
    case ParteFuente::Subrayado: wStackPushNumber(f.subrayado != 0 ? 1.0f : 0.0f); break;
    case ParteFuente::Cara: wStackPushString(f.cara.c_str()); break;
    }
}
