// How the runtime's script classes meet the engine: the rows that register a class's
// members (and global routines), and the view a wrapper has of its call: Me's native
// object, the arguments by position, and the result. Every family of classes is written
// with these, so that each wrapper is a few lines:
//
//     // zspunto.est(x, y)
//     void est() {
//         Metodo m;                              // first thing, before any push or pop
//         Punto &p = m.yo<Punto>();              // Me's native (category 6 when it has none)
//         p.x = m.entero(1);                     // arguments from the first, by position
//         p.y = m.entero(2);
//         m.sinResultado();                      // lets go of the arguments
//     }
//     // zsobjeto.obtdimensiones: a new point owned by its instance
//     void obtDimensiones() {
//         Metodo m;
//         Objeto &o = objetoDe(m);
//         m.devolverNuevo(clase::zsdim, new Dim{o.ancho, o.alto});
//     }
//
//     const MiembroClase kMiembrosPunto[] = {
//         {"finalize", finalizar, 0, 0, ""},
//         {"new", nuevo, 2, 2, "x as integer, y as integer"},
//         {"est", est, 2, 2, "x as integer, y as integer"},
//         {},
//     };
//     miembros(clase::zspunto, kMiembrosPunto),   // its row among registro.cpp's steps
//
// Arguments: the engine accepts required to required + optional arguments; a wrapper reads
// the ones it needs from the first position and ignores any others, so a surplus argument
// never shifts the ones read. Whether an optional argument was passed: m.dado(i).
// Results: every result call lets go of the arguments first (their bytes are copied when
// the result is made from them); a wrapper ends with exactly one result call.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/call.h"
#include "engine/library.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "runtime/classes/arbol.h"
#include "runtime/classes/nativo.h"

// One member of a class (or a global routine): name, wrapper, the engine's argument counts
// and the argument text listed in "datamet". A list of rows ends with an empty row.
struct MiembroClase {
    const char *nombre = nullptr;
    wBuiltinRoutine rutina = nullptr;
    int32_t requeridos = 0;
    int32_t opcionales = 0;
    const char *texto = "";
};

// Defines every row as a method of the class.
void registrarMiembros(clase::Id c, const MiembroClase *filas);
// Defines every row as a global routine.
void registrarRutinas(const MiembroClase *filas);

// Numbered constants and global objects, for the registration steps.
struct ConstanteClase {
    const char *nombre;
    float valor;
};
void registrarConstantes(const ConstanteClase *filas, int cuenta);

// Category 6 "El objeto %s no existe" with the class's name: a method on an instance that
// has no native object (a class without `new`, Nothing passed, an object since destroyed).
[[noreturn]] void objetoInexistente(const char *clase);

class Metodo {
public:
    Metodo() : me_(wCurrentFrame->me), argc_(wCurrentFrame->argc), base_(wStackHeight() - argc_) {}
    Metodo(const Metodo &) = delete;
    Metodo &operator=(const Metodo &) = delete;

    // ---- Me ----
    wObject *instancia() const { return me_; }
    // Me's native pointer as it is (null when none).
    void *nativoYo() const { return me_ ? me_->native : nullptr; }
    // Me's native object; category 6 when Me has none.
    template <class T>
    T &yo() const {
        if (!me_ || !me_->native) [[unlikely]]
            objetoInexistente(me_ ? me_->cls->name : "Me");
        return *static_cast<T *>(me_->native);
    }
    // A constructor binds its new native object to Me.
    void enlazar(void *nativo) const { wSetNativeMe(nullptr, nativo); }
    // A finalize that freed Me's native object forgets it.
    void soltarNativo() const {
        if (me_) me_->native = nullptr;
    }

    // ---- Arguments (1 = the first) ----
    int cuenta() const { return argc_; }
    bool dado(int i) const { return i <= argc_; }
    wCell *celda(int i) const { return wStackItem(base_ + i); }
    // A number truncated toward zero.
    int32_t entero(int i) const { return wTruncate(real(i)); }
    // True when the number is not 0.
    bool bandera(int i) const { return real(i) != 0; }
    float real(int i) const {
        const wCell *c = celda(i);
        return c->type == W_NUMBER ? c->number : wCellToNumber(c);
    }
    // The bytes of a text (a value of another type converted in place); valid until the
    // result call.
    std::string_view texto(int i) const;
    // The native object of an instance of class c or of a class derived from it; null for
    // Nothing or an instance without one. Another value raises category 2 "Se esperaba un
    // Object, no %s"; an instance of another class category 2 "Se esperaba %s, no %s".
    template <class T>
    T *objeto(int i, clase::Id c) const {
        return static_cast<T *>(wCellObjectNative(celda(i), simboloClase(c)));
    }
    // The same where a value is needed: category 6 with the class's name when there is none.
    template <class T>
    T &valor(int i, clase::Id c) const {
        T *p = objeto<T>(i, c);
        if (!p) [[unlikely]]
            objetoInexistente(nombreClase(c));
        return *p;
    }
    // The native pointer of any instance, null for Nothing; category 2 for another value.
    void *nativo(int i) const { return wCellObjectNative(celda(i), nullptr); }
    // A raw native value (what the native library's calls give): its address, null for
    // Nothing or a value without one. Anything else (a number, a text, an instance of a
    // runtime class) raises category 2 "Se esperaba un valor nativo, no %s": its memory
    // is no storage of the kind the toolkit would write or read there.
    void *valorNativo(int i) const { return direccionNativa(celda(i)); }

    // ---- Results ----
    void sinResultado() const { soltarArgumentos(); }
    void devolverNumero(float x) const {
        soltarArgumentos();
        wStackPushNumber(x);
    }
    void devolverBandera(bool b) const { devolverNumero(b ? 1.0f : 0.0f); }
    // Several numbers, pushed in order; a caller that takes one value gets the first.
    void devolverNumeros(std::initializer_list<float> xs) const {
        soltarArgumentos();
        for (float x : xs) wStackPushNumber(x);
    }
    // A copy of the bytes (which may lie in an argument).
    void devolverTexto(std::string_view s) const;
    // A new managed instance of class c that owns `nativo` (its finalize frees it).
    void devolverNuevo(clase::Id c, void *nativo) const {
        soltarArgumentos();
        wPushNativeObject(simboloClase(c), 1, nativo);
    }
    // An unmanaged instance of class c for a native object that something else owns: it is
    // never finalized automatically, and it is marked as a reference (finalized already), so
    // that a finalize run by an explicit destruction knows not to free its native.
    void devolverRef(clase::Id c, void *nativo) const {
        soltarArgumentos();
        wPushNativeObject(simboloClase(c), 0, nativo);
        wStackPeek(0)->object->finalized = 1;
    }
    // Whether Me is such a reference.
    bool esReferencia() const { return me_ && me_->finalized && !me_->managed; }

private:
    void soltarArgumentos() const {
        const int32_t n = wStackHeight() - base_;
        if (n > 0) wStackDropCells(n);
    }

    wObject *me_;
    int32_t argc_;
    int32_t base_;
};

// The finalize of a class whose instances own a native of type T: frees it and forgets it.
// A reference (devolverRef) frees nothing, even when destroyed explicitly.
template <class T>
void liberarNativo() {
    Metodo m;
    if (!m.esReferencia()) {
        delete static_cast<T *>(m.nativoYo());
        m.soltarNativo();
    }
    m.sinResultado();
}
