// Wrappers that the kind classes (`zsboton`, `zsetiqueta` ...) share: each is a method that
// runs one operation of the kind T on Me's object, or reads one of its fields, so that a
// class's table is mostly rows:
//
//     {"esttexto", mTexto<PEtiqueta, &PEtiqueta::estTexto>, 1, 1, "texto as string"},
//     {"obtcolor1", mObtColor<PEtiqueta, &PEtiqueta::color1>, 0, 0, ""},
//
// Numbers are cut toward zero where an integer is taken; colours and fonts are the value
// classes' (a null font changes nothing); getters of colours and fonts give a new instance
// that owns its copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <wx/image.h>

#include "book/registros.h"
#include "runtime/classes/objetos_libro.h"
#include "runtime/classes/valores.h"

template <class T>
T &objetoTipo(const Metodo &m) {
    return static_cast<T &>(objetoDe(m));
}

// A script colour as the kinds keep it.
RegistroColor registroColor(const wxColour &c);
// A new zscolor instance for a kept colour.
void devolverColor(const Metodo &m, RegistroColor c);
// A script's path with this system's separator.
std::string rutaScript(std::string_view ruta);
// True when the path (CP1252) names a file that can be read.
bool ficheroExiste(const std::string &ruta);

// Op is a member function, or for the getters also a field, of T (std::invoke).

template <class T, auto Op>
void mOperacion() {
    Metodo m;
    std::invoke(Op, objetoTipo<T>(m));
    m.sinResultado();
}

// One argument read by Leer (a reader of Metodo) and handed to the operation.
template <class T, auto Op, auto Leer>
void mArgumento() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    std::invoke(Op, o, (m.*Leer)(1));
    m.sinResultado();
}
// A number cut toward zero.
template <class T, auto Op>
inline constexpr wBuiltinRoutine mEntero = mArgumento<T, Op, &Metodo::entero>;
// True when the number is not 0.
template <class T, auto Op>
inline constexpr wBuiltinRoutine mBandera = mArgumento<T, Op, &Metodo::bandera>;

template <class T, auto Op>
void mTexto() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    std::invoke(Op, o, std::string(m.texto(1)).c_str());
    m.sinResultado();
}

// A file (path with this system's separator) that exists; nothing happens otherwise.
template <class T, auto Op>
void mFichero() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    const std::string ruta = rutaScript(m.texto(1));
    if (ficheroExiste(ruta)) std::invoke(Op, o, ruta.c_str());
    m.sinResultado();
}

// A script image (zsimagenbase), copied before the arguments go (a temporary instance and
// its image go with them); Nothing or an empty image changes nothing.
template <class T, auto Op>
void mImagen() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    const wxImage *dada = m.objeto<wxImage>(1, clase::zsimagenbase);
    const wxImage imagen = dada && dada->IsOk() ? *dada : wxImage();
    m.sinResultado();
    if (imagen.IsOk()) std::invoke(Op, o, imagen);
}

template <class T, auto Op>
void mColor() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    std::invoke(Op, o, registroColor(m.valor<wxColour>(1, clase::zscolor)));
    m.sinResultado();
}

// The kind's estFuente with the font's record.
template <class T>
void mFuente() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    const FuenteScript &f = m.valor<FuenteScript>(1, clase::zsfuente);
    if (!f.nula) o.estFuente(f.datos);
    m.sinResultado();
}

template <class T, auto Op>
void mObtFuente() {
    Metodo m;
    m.devolverNuevo(clase::zsfuente, new FuenteScript(fuenteScript(std::invoke(Op, objetoTipo<T>(m)))));
}

template <class T, auto Op>
void mObtColor() {
    Metodo m;
    devolverColor(m, std::invoke(Op, objetoTipo<T>(m)));
}

template <class T, auto Op>
void mObtTexto() {
    Metodo m;
    const std::string t(std::invoke(Op, objetoTipo<T>(m)));
    m.devolverTexto(t);
}

// A number, or a truth value as 1 or 0.
template <class T, auto Op>
void mObtNumero() {
    Metodo m;
    m.devolverNumero(static_cast<float>(std::invoke(Op, objetoTipo<T>(m))));
}
