// `zsboton`: the button's class. Its methods run the button's own operations on the
// object the instance stands for.
#include <string>
#include <sys/stat.h>

#include "book/rutas.h"
#include "engine/memory.h"
#include "engine/text.h"
#include "objects/boton.h"
#include "runtime/classes/objetos_libro.h"
#include "runtime/classes/valores.h"

namespace {

PBoton &botonDe(const Metodo &m) { return static_cast<PBoton &>(objetoDe(m)); }

// A script's path with the platform's separator.
std::string rutaNormalizada(std::string_view ruta) {
    char *n = normalizarRuta(std::string(ruta).c_str());
    std::string r = n;
    wMemFree(n);
    return r;
}

RegistroColor registroColor(const wxColour &c) {
    return c.IsOk() ? RegistroColor(c.Red(), c.Green(), c.Blue()) : RegistroColor();
}

// (nombre, fimagen, pos, dimensiones).
void nuevo() {
    Metodo m;
    const Dim &d = m.valor<Dim>(4, clase::zsdim);
    const Punto &p = m.valor<Punto>(3, clase::zspunto);
    const std::string ruta = rutaNormalizada(m.texto(2));
    const std::string nombre(m.texto(1));
    PBoton *b = crearBoton(vistaScript(), ruta.c_str(), nombre.c_str(), p.x, p.y, 1, d.ancho, d.alto);
    enlazarObjetoCreado(m, *b);
}

// The picture of a look from a file that exists; nothing otherwise.
template <void (PBoton::*poner)(const char *)>
void estImagen() {
    Metodo m;
    PBoton &b = botonDe(m);
    const std::string ruta = rutaNormalizada(m.texto(1));
    struct stat st {};
    if (::stat(wCp1252ToUtf8(ruta).c_str(), &st) == 0 && S_ISREG(st.st_mode)) (b.*poner)(ruta.c_str());
    m.sinResultado();
}
void estTexto() {
    Metodo m;
    botonDe(m).estTexto(std::string(m.texto(1)).c_str());
    m.sinResultado();
}
void obtTexto() {
    Metodo m;
    m.devolverTexto(botonDe(m).texto);
}
void estFuente() {
    Metodo m;
    PBoton &b = botonDe(m);
    const FuenteScript &f = m.valor<FuenteScript>(1, clase::zsfuente);
    if (!f.nula) b.estFuente(f.datos);
    m.sinResultado();
}
void obtFuente() {
    Metodo m;
    m.devolverNuevo(clase::zsfuente, new FuenteScript(fuenteScript(botonDe(m).fuente)));
}
template <void (PBoton::*poner)(RegistroColor)>
void estColor() {
    Metodo m;
    PBoton &b = botonDe(m);
    (b.*poner)(registroColor(m.valor<wxColour>(1, clase::zscolor)));
    m.sinResultado();
}
template <RegistroColor PBoton::*color>
void obtColor() {
    Metodo m;
    const RegistroColor c = botonDe(m).*color;
    m.devolverNuevo(clase::zscolor, new wxColour(colorScript(c.rojo, c.verde, c.azul)));
}

}  // namespace

const MiembroClase kMiembrosBoton[] = {
    {"new", nuevo, 4, 4, "nombre as string, fimagen as string, pos as zsPunto, dimensiones as zsDim"},
    {"estimagen1", estImagen<&PBoton::estImagen1>, 1, 1, "fimagen as string"},
    {"estimagen2", estImagen<&PBoton::estImagen2>, 1, 1, "fimagen as string"},
    {"estimagen3", estImagen<&PBoton::estImagen3>, 1, 1, "fimagen as string"},
    {"esttexto", estTexto, 1, 1, "texto as string"},
    {"estfuente", estFuente, 1, 1, "fuente as zsFuente"},
    {"obttexto", obtTexto, 0, 0, ""},
    {"obtfuente", obtFuente, 0, 0, ""},
    {"obtcolor1", obtColor<&PBoton::color1>, 0, 0, ""},
    {"obtcolor2", obtColor<&PBoton::color2>, 0, 0, ""},
    {"obtcolor3", obtColor<&PBoton::color3>, 0, 0, ""},
    {"estcolor1", estColor<&PBoton::estColor1>, 1, 1, "color as zsColor"},
    {"estcolor2", estColor<&PBoton::estColor2>, 1, 1, "color as zsColor"},
    {"estcolor3", estColor<&PBoton::estColor3>, 1, 1, "color as zsColor"},
    {},
};
