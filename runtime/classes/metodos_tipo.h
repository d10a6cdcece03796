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

#include <cstdint>
#include <string>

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

template <class T, void (T::*Op)()>
void mOperacion() {
    Metodo m;
    (objetoTipo<T>(m).*Op)();
    m.sinResultado();
}

template <class T, class N, void (T::*Op)(N)>
void mEnteroDe() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    (o.*Op)(static_cast<N>(m.entero(1)));
    m.sinResultado();
}
template <class T, void (T::*Op)(int)>
void mEntero() {
    mEnteroDe<T, int, Op>();
}

template <class T, void (T::*Op)(bool)>
void mBandera() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    (o.*Op)(m.bandera(1));
    m.sinResultado();
}

template <class T, void (T::*Op)(const char *)>
void mTexto() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    (o.*Op)(std::string(m.texto(1)).c_str());
    m.sinResultado();
}

template <class T, void (T::*Op)(RegistroColor)>
void mColor() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    (o.*Op)(registroColor(m.valor<wxColour>(1, clase::zscolor)));
    m.sinResultado();
}

template <class T>
void mFuente() {
    Metodo m;
    T &o = objetoTipo<T>(m);
    const FuenteScript &f = m.valor<FuenteScript>(1, clase::zsfuente);
    if (!f.nula) o.estFuente(f.datos);
    m.sinResultado();
}

template <class T, RegistroFuente T::*Campo>
void mObtFuente() {
    Metodo m;
    m.devolverNuevo(clase::zsfuente, new FuenteScript(fuenteScript(objetoTipo<T>(m).*Campo)));
}

template <class T, RegistroColor T::*Campo>
void mObtColor() {
    Metodo m;
    devolverColor(m, objetoTipo<T>(m).*Campo);
}

template <class T, std::string T::*Campo>
void mObtTexto() {
    Metodo m;
    m.devolverTexto(objetoTipo<T>(m).*Campo);
}

template <class T, class R, R (T::*Op)() const>
void mObtNumero() {
    Metodo m;
    m.devolverNumero(static_cast<float>((objetoTipo<T>(m).*Op)()));
}
