// The kit of the kinds' builtins: one set of templates by which a kind's operation becomes
// both a row of its `zs` builtin family and a method of its script class
// (runtime/classes/metodos_tipo.h), so that what an operation takes, when it runs and what
// a getter answers is written once.
//
// An operation's argument has a form (forma::Texto, forma::Color, forma::Fichero ...):
// how it is read, whether the operation runs with it, and what the operation is handed.
// A zs builtin reads it from the data stack (LectorPila: the last argument first, the
// object's name, popped last, then the arguments let go) and runs the operation on every
// object it reaches (player/alcance.h: alive, exactly that name, the family's kind, the
// running script object's); a getter answers for the first and pushes nothing when there
// is none. A script method reads it from its arguments (LectorMetodo) and runs the
// operation on Me's object. Either front reads everything and lets the arguments go before
// the operation runs, since an operation may raise events that run routines.
//
//     {"zsetiquetaesttexto", bEst<E, K, &E::estTexto, forma::Texto>},       // a zs row
//     {"esttexto", mEst<E, &E::estTexto, forma::Texto>, 1, 1, "texto as string"},  // a method
//     {"zsbotonobtcolor1", bObt<B, K, &B::color1>},                          // a getter
//
// The short names (bTexto, bColor ...; mTexto, mColor ... in metodos_tipo.h) are these
// templates with their form given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "book/registros.h"
#include "engine/files.h"
#include "engine/library.h"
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

// ---- Readers and writers of the two fronts ----

// A zs builtin's argument, popped.
struct LectorPila {
    std::string texto() const { return wStackPopString(); }
    int32_t entero() const { return wStackPopInt(); }
    // A truth value as the zs rows take it: the number cut toward zero, then not 0.
    bool bandera() const { return wStackPopInt() != 0; }
    RegistroColor color() const { return popColor(); }
    std::optional<RegistroFuente> fuente() const { return popFuente(); }
};

// A zs getter's answer, pushed: a text whole up to its first zero byte, a colour as three
// numbers, a font as five values, a number or truth value (1 or 0) as a number.
struct EscritorPila {
    void dar(const std::string &t) const { wStackPushString(t.c_str()); }
    void dar(RegistroColor c) const { pushColor(c); }
    void dar(const RegistroFuente &f) const { pushFuente(f); }
    template <class N>
        requires std::is_arithmetic_v<N>
    void dar(N n) const {
        wStackPushNumber(static_cast<float>(n));
    }
};

// ---- Forms of argument ----
// Each says how a reader gives the value (leer), whether the operation runs with it (vale)
// and runs the operation on an object with it (aplicar).
namespace forma {

// No argument.
struct Ninguno {
    struct Valor {};
    template <class L>
    static Valor leer(const L &) {
        return {};
    }
    static bool vale(const Valor &) { return true; }
    template <auto Op, class T>
    static void aplicar(T &o, const Valor &) {
        std::invoke(Op, o);
    }
};

struct Texto {
    using Valor = std::string;
    template <class L>
    static Valor leer(const L &l) {
        return l.texto();
    }
    static bool vale(const Valor &) { return true; }
    template <auto Op, class T>
    static void aplicar(T &o, const Valor &v) {
        std::invoke(Op, o, v.c_str());
    }
};

// A number cut toward zero.
struct Entero {
    using Valor = int32_t;
    template <class L>
    static Valor leer(const L &l) {
        return l.entero();
    }
    static bool vale(Valor) { return true; }
    template <auto Op, class T>
    static void aplicar(T &o, Valor v) {
        std::invoke(Op, o, v);
    }
};

// A truth value (each front reads it its own way: LectorPila, LectorMetodo).
struct Bandera {
    using Valor = bool;
    template <class L>
    static Valor leer(const L &l) {
        return l.bandera();
    }
    static bool vale(Valor) { return true; }
    template <auto Op, class T>
    static void aplicar(T &o, Valor v) {
        std::invoke(Op, o, v);
    }
};

struct Color {
    using Valor = RegistroColor;
    template <class L>
    static Valor leer(const L &l) {
        return l.color();
    }
    static bool vale(Valor) { return true; }
    template <auto Op, class T>
    static void aplicar(T &o, Valor v) {
        std::invoke(Op, o, v);
    }
};

// A whole font; a script's null font changes nothing.
struct Fuente {
    using Valor = std::optional<RegistroFuente>;
    template <class L>
    static Valor leer(const L &l) {
        return l.fuente();
    }
    static bool vale(const Valor &v) { return v.has_value(); }
    template <auto Op, class T>
    static void aplicar(T &o, const Valor &v) {
        std::invoke(Op, o, *v);
    }
};

// A file: the path with this system's separators (doubled ones single); the operation runs
// only when the file is there.
struct Fichero {
    using Valor = std::string;
    template <class L>
    static Valor leer(const L &l) {
        return rutaNormalizada(l.texto().c_str());
    }
    static bool vale(const Valor &v) { return wFileExists(v.c_str()) != 0; }
    template <auto Op, class T>
    static void aplicar(T &o, const Valor &v) {
        std::invoke(Op, o, v.c_str());
    }
};

}  // namespace forma

// ---- The zs front ----

// name, value: the operation with the value on every object reached (when the form lets
// the value through).
template <class T, int32_t Tipo, auto Op, class F = forma::Ninguno>
void bEst() {
    const typename F::Valor v = F::leer(LectorPila{});
    const std::string nombre = popNombre();
    if (!F::vale(v)) return;
    paraCada<T>(Tipo, nombre, [&v](T &o) { F::template aplicar<Op>(o, v); });
}

// name: pushes what the first object reached answers (a member function or a field).
template <class T, int32_t Tipo, auto Op>
void bObt() {
    const std::string nombre = popNombre();
    if (const T *o = primero<T>(Tipo, nombre)) EscritorPila{}.dar(std::invoke(Op, *o));
}

// name: pushes the whole text the first object reached answers, zero bytes included (a text
// that a control or a file gave).
template <class T, int32_t Tipo, auto Op>
void bObtTextoEntero() {
    const std::string nombre = popNombre();
    if (const T *o = primero<T>(Tipo, nombre)) pushTexto(std::invoke(Op, *o));
}

// The rows that many families share, by their forms.
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bOperacion = bEst<T, Tipo, Op>;
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bEntero = bEst<T, Tipo, Op, forma::Entero>;
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bTexto = bEst<T, Tipo, Op, forma::Texto>;
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bColor = bEst<T, Tipo, Op, forma::Color>;
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bFichero = bEst<T, Tipo, Op, forma::Fichero>;
// The kind's estFuente with a whole font (the default family, any non-zero underline 1).
template <class T, int32_t Tipo>
inline constexpr wBuiltinRoutine bFuente = bEst<T, Tipo, &T::estFuente, forma::Fuente>;
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bObtEntero = bObt<T, Tipo, Op>;
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bObtTexto = bObt<T, Tipo, Op>;
template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bObtColor = bObt<T, Tipo, Op>;
// Size, style, weight, underline (1 or 0) and face of the first object's obtFuente.
template <class T, int32_t Tipo>
inline constexpr wBuiltinRoutine bObtFuente = bObt<T, Tipo, &T::obtFuente>;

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
