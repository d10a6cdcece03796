// The kind classes' side (`zsboton`, `zsetiqueta` ...) of the kinds' builtins kit
// (objects/familia.h): each method runs one operation of the kind T on Me's object, or
// answers one of its fields, with the same forms of argument as the kind's zs rows, so
// that a class's table is mostly rows:
//
//     {"esttexto", mTexto<PEtiqueta, &PEtiqueta::estTexto>, 1, 1, "texto as string"},
//     {"obtcolor1", mObtColor<PEtiqueta, &PEtiqueta::color1>, 0, 0, ""},
//
// Numbers are cut toward zero where an integer is taken; colours and fonts are the value
// classes' (a null font changes nothing); getters of colours and fonts give a new instance
// that owns its copy.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <wx/image.h>

#include "book/registros.h"
#include "objects/familia_wx.h"
#include "runtime/classes/objetos_libro.h"
#include "runtime/classes/valores.h"

template <class T>
T &objetoTipo(const Metodo &m) {
    return static_cast<T &>(objetoDe(m));
}

// A kind's `new`: `crear(m)` reads the kind's own arguments and makes its object on the
// script's page, and the new instance is bound to it.
template <class Crear>
void nuevoObjeto(Crear crear) {
    Metodo m;
    enlazarObjetoCreado(m, *crear(m));
}

// The `new` of a kind that takes a box: its place and size stand at arguments `i` and
// `i + 1` and are read before the rest, the size first, as a constructor reads its
// arguments from the last; `crear(m, pos, dim)` reads the others and makes the object.
template <class Crear>
void nuevoEnCaja(int i, Crear crear) {
    nuevoObjeto([i, &crear](Metodo &m) {
        const Dim &d = m.valor<Dim>(i + 1, clase::zsdim);
        const Punto &p = m.valor<Punto>(i, clase::zspunto);
        return crear(m, p, d);
    });
}

// A script colour as the kinds keep it.
RegistroColor registroColor(const wxColour &c);
// A new zscolor instance for a kept colour.
void devolverColor(const Metodo &m, RegistroColor c);
// A script's path with this system's separator.
std::string rutaScript(std::string_view ruta);
// True when the path (CP1252) names a file that can be read.
bool ficheroExiste(const std::string &ruta);

// A method's one argument (the first).
struct LectorMetodo {
    const Metodo &m;
    std::string texto() const { return std::string(m.texto(1)); }
    int32_t entero() const { return m.entero(1); }
    bool bandera() const { return m.bandera(1); }
    RegistroColor color() const { return registroColor(m.valor<wxColour>(1, clase::zscolor)); }
    std::optional<RegistroFuente> fuente() const {
        const FuenteScript &f = m.valor<FuenteScript>(1, clase::zsfuente);
        return f.nula ? std::nullopt : std::optional<RegistroFuente>(f.datos);
    }
};

// A script image (zsimagenbase), copied before the arguments go (a temporary instance and
// its image go with them).
inline ImagenWx leerImagen(const LectorMetodo &l) {
    const wxImage *dada = l.m.objeto<wxImage>(1, clase::zsimagenbase);
    return ImagenWx(dada && dada->IsOk() ? *dada : wxImage());
}

// A method's answer: a text, a new colour or font instance, a number (a truth value as 1
// or 0).
struct EscritorMetodo {
    const Metodo &m;
    void dar(std::string_view t) const { m.devolverTexto(std::string(t)); }
    void dar(RegistroColor c) const { devolverColor(m, c); }
    void dar(const RegistroFuente &f) const { m.devolverNuevo(clase::zsfuente, new FuenteScript(fuenteScript(f))); }
    template <class N>
        requires std::is_arithmetic_v<N>
    void dar(N n) const {
        m.devolverNumero(static_cast<float>(n));
    }
};

// The operation with its argument in form F on Me's object (when the form lets it through).
template <class T, auto Op, class F = forma::Ninguno>
void mEst() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    const typename F::Valor v = F::leer(LectorMetodo{m});
    m.sinResultado();
    if (F::vale(v)) F::template aplicar<Op>(o, v);
}

// What Me's object answers (a member function or a field).
template <class T, auto Op>
void mObt() {
    Metodo m;
    EscritorMetodo{m}.dar(std::invoke(Op, objetoTipo<T>(m)));
}

// The methods by their forms.
template <class T, auto Op>
inline constexpr wBuiltinRoutine mOperacion = mEst<T, Op>;
template <class T, auto Op>
inline constexpr wBuiltinRoutine mEntero = mEst<T, Op, forma::Entero>;
template <class T, auto Op>
inline constexpr wBuiltinRoutine mBandera = mEst<T, Op, forma::Bandera>;
template <class T, auto Op>
inline constexpr wBuiltinRoutine mTexto = mEst<T, Op, forma::Texto>;
// A file (path with this system's separator) that exists; nothing happens otherwise.
template <class T, auto Op>
inline constexpr wBuiltinRoutine mFichero = mEst<T, Op, forma::Fichero>;
// A script image; Nothing or an empty image changes nothing.
template <class T, auto Op>
inline constexpr wBuiltinRoutine mImagen = mEst<T, Op, forma::Imagen>;
template <class T, auto Op>
inline constexpr wBuiltinRoutine mColor = mEst<T, Op, forma::Color>;
// The kind's estFuente with the font's record.
template <class T>
inline constexpr wBuiltinRoutine mFuente = mEst<T, &T::estFuente, forma::Fuente>;
template <class T, auto Op>
inline constexpr wBuiltinRoutine mObtFuente = mObt<T, Op>;
template <class T, auto Op>
inline constexpr wBuiltinRoutine mObtColor = mObt<T, Op>;
template <class T, auto Op>
inline constexpr wBuiltinRoutine mObtTexto = mObt<T, Op>;
// A number, or a truth value as 1 or 0.
template <class T, auto Op>
inline constexpr wBuiltinRoutine mObtNumero = mObt<T, Op>;
