// The model builtins on objects: creating them in a page, their common fields, and the
// properties of each kind, these bound from the property descriptors
// (book/descripcion_propiedad.h). A row of a kind does nothing when the object is of another
// kind; every row does nothing when the page or the object is missing.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "book/descripcion_propiedad.h"
#include "player/registro_filas.h"

namespace registro {

namespace {

constexpr int32_t kCualquiera = TIPO_SIN_DEFINIR;

// x + n / 2 with the half truncated toward zero, kept to 32 bits.
int32_t centro(int32_t x, int32_t n) { return static_cast<int32_t>(static_cast<int64_t>(x) + n / 2); }

int32_t mas(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<int64_t>(a) + b); }

// ---- Creation ----

// A new object of a kind, named, at (x, y) with a size; null when the page is missing.
RegistroObjeto *crear(Llamada &ll, int32_t tipo, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    RegistroPagina *p = ll.pagina(0);
    if (!p) return nullptr;
    RegistroObjeto *o = ll.libro.crearObjeto(p);
    ll.libro.estNombreObjeto(p, o, ll.t(1));
    ll.libro.estTipoObjeto(o, tipo);
    ll.libro.iniciarObjeto(o, x, y, ancho, alto);
    return o;
}

// Image and button: page, name, path, x, y, width, height; placed by their centre.
template <int32_t Tipo, int (RegistroLibro::*Imagen)(RegistroObjeto *, const char *)>
void crearConImagen(Llamada &ll) {
    const int32_t x = ll.n(0), y = ll.n(1), w = ll.n(2), h = ll.n(3);
    if (RegistroObjeto *o = crear(ll, Tipo, centro(x, w), centro(y, h), w, h)) {
        (ll.libro.*Imagen)(o, ll.t(2));
        if (Tipo == TIPO_BOTON) ll.libro.estTextoBoton(o, "");
    }
}

// Page, name, x, y, width, height.
template <int32_t Tipo>
void crearRectangulo(Llamada &ll) {
    crear(ll, Tipo, ll.n(0), ll.n(1), ll.n(2), ll.n(3));
}

void crearEtiqueta(Llamada &ll) {
    if (RegistroObjeto *o = crear(ll, TIPO_ETIQUETA, mas(ll.n(0), 5), mas(ll.n(1), 5), 10, 10))
        ll.libro.estTextoEtiqueta(o, o->nombre.c_str());
}

void crearCajaTexto(Llamada &ll) {
    if (RegistroObjeto *o = crear(ll, TIPO_CTEXTO, ll.n(0), ll.n(1), ll.n(2), 10)) {
        ll.libro.estTextoCajaTexto(o, "");
        ll.libro.estLargoCajaTexto(o, ll.n(2));
    }
}

void crearPoligono(Llamada &ll) {
    const int32_t x = ll.n(0), y = ll.n(1), w = ll.n(2), h = ll.n(3);
    if (RegistroObjeto *o = crear(ll, TIPO_POLIGONO, 0, 0, w, h)) {
        ll.libro.agregarPuntoPoligono(o, x, y);
        ll.libro.agregarPuntoPoligono(o, mas(x, w), y);
        ll.libro.agregarPuntoPoligono(o, mas(x, w), mas(y, h));
        ll.libro.agregarPuntoPoligono(o, x, mas(y, h));
    }
}

void crearReloj(Llamada &ll) { crear(ll, TIPO_RELOJ, ll.n(0), ll.n(1), 10, 10); }

// ---- Properties ----

// How a property's builtin takes its value after the page and object names: its argument
// kinds, and the value they make.
struct ArgumentosValor {
    const char *argumentos;
    void (*leer)(const Llamada &ll, ValorClave &v);
};

void unTexto(const Llamada &ll, ValorClave &v) { v.textos[0] = ll.t(2); }
void unEntero(const Llamada &ll, ValorClave &v) { v.enteros[0] = ll.n(0); }
// Rotation and volume: whole degrees and steps.
void unReal(const Llamada &ll, ValorClave &v) { v.real = static_cast<float>(ll.n(0)); }
void unColor(const Llamada &ll, ValorClave &v) { v.colores[0] = ll.colores[0]; }
void unaFuente(const Llamada &ll, ValorClave &v) { v.fuente = ll.fuentes[0]; }
void dosEnteros(const Llamada &ll, ValorClave &v) {
    v.enteros[0] = ll.n(0);
    v.enteros[1] = ll.n(1);
}
// Font, text colour, background colour, text, column, row.
void unaCelda(const Llamada &ll, ValorClave &v) {
    v.fuente = ll.fuentes[0];
    v.colores[1] = ll.colores[0];
    v.colores[0] = ll.colores[1];
    v.textos[0] = ll.t(2);
    v.enteros[1] = ll.n(0);
    v.enteros[0] = ll.n(1);
}

// By TipoValor.
constexpr ArgumentosValor kArgumentosValor[] = {
    {"ttt", unTexto},   {"ttt", unTexto},  {"ttn", unEntero},    {"ttn", unEntero},   {"ttn", unEntero},
    {"ttn", unReal},    {"ttc", unColor},  {"ttf", unaFuente},   {"ttnn", dosEnteros}, {"ttfcctnn", unaCelda},
};
static_assert(std::size(kArgumentosValor) == static_cast<size_t>(TipoValor::Celda) + 1);

const ArgumentosValor &argumentosDe(const DescripcionPropiedad &p) {
    return kArgumentosValor[static_cast<size_t>(p.valor)];
}

// The builtin of property I: page, object, value, stored through the property's setter.
template <size_t I>
void fijarPropiedad(Llamada &ll) {
    const DescripcionPropiedad &p = todasLasPropiedades()[I];
    if (RegistroObjeto *o = ll.objeto()) {
        ValorClave v;
        argumentosDe(p).leer(ll, v);
        p.fijar(ll.libro, o, v);
    }
}

template <size_t I>
void ejecutarPropiedad() {
    const DescripcionPropiedad &p = todasLasPropiedades()[I];
    ejecutarFila(Fila{p.builtin, argumentosDe(p).argumentos, p.tipo, &fijarPropiedad<I>});
}

// Binds the builtin of every property that has one.
template <size_t... I>
void vincularPropiedades(std::index_sequence<I...>) {
    constexpr wBuiltinRoutine rutinas[] = {&ejecutarPropiedad<I>...};
    std::vector<wBuiltinBinding> enlaces;
    for (size_t i = 0; i < sizeof...(I); ++i)
        if (const char *nombre = todasLasPropiedades()[i].builtin) enlaces.push_back({nombre, rutinas[i]});
    enlaces.push_back({nullptr, nullptr});
    wBindBuiltins(enlaces.data());
}

// ---- Scripts and places ----

void agregarScriptObjeto(Llamada &ll) {
    if (RegistroObjeto *o = ll.objeto()) ll.libro.estScriptObjeto(o, (std::string(o->script.c_str()) + ll.t(2)).c_str());
}

void cambiarPosicionObjeto(Llamada &ll) {
    RegistroPagina *origen = ll.pagina(0), *destino = ll.pagina(1);
    if (origen && destino) ll.libro.cambiarPosicionObjeto(origen, destino, ll.n(0), ll.n(1));
}

using L = RegistroLibro;

constexpr Fila kFilas[] = {
    // Common fields (the others are properties).
    {"regeliminarobj", "tt", kCualquiera,
     [](Llamada &ll) {
         if (ll.objeto()) ll.libro.eliminarObjeto(ll.pagina(0), ll.t(1));
     }},
    {"regestscriptobj", "ttt", kCualquiera,
     [](Llamada &ll) {
         if (RegistroObjeto *o = ll.objeto()) ll.libro.estScriptObjeto(o, ll.t(2));
     }},
    {"regagregarscriptobj", "ttt", kCualquiera, agregarScriptObjeto},
    {"regcambiarposobj", "ttnn", kCualquiera, cambiarPosicionObjeto},

    // Creation.
    {"regcrearobjimagen", "tttnnnn", kCualquiera, crearConImagen<TIPO_IMAGEN, &L::estImagen1Imagen>},
    {"regcrearobjboton", "tttnnnn", kCualquiera, crearConImagen<TIPO_BOTON, &L::estImagen1Boton>},
    {"regcrearobjetiqueta", "ttnn", kCualquiera, crearEtiqueta},
    {"regcrearobjctexto", "ttnnn", kCualquiera, crearCajaTexto},
    {"regcrearobjhtml", "ttnnnn", kCualquiera, crearRectangulo<TIPO_HTML>},
    {"regcrearobjvideo", "ttnnnn", kCualquiera, crearRectangulo<TIPO_VIDEO>},
    {"regcrearobjpoligono", "ttnnnn", kCualquiera, crearPoligono},
    {"regcrearobjtabla", "ttnnnn", kCualquiera, crearRectangulo<TIPO_TABLA>},
    {"regcrearobjreloj", "ttnn", kCualquiera, crearReloj},
    {"regcrearobjlista", "ttnnnn", kCualquiera, crearRectangulo<TIPO_LISTA>},
    {"regcrearobjtexto", "ttnnnn", kCualquiera, crearRectangulo<TIPO_TEXTO>},

    // The properties' own builtins come from their descriptors (vincularPropiedades).
    // Polygon points and the table's size.
    {"regpoligonoestpunto", "ttnnn", TIPO_POLIGONO,
     [](Llamada &ll) {
         if (RegistroObjeto *o = ll.objeto()) ll.libro.estPuntoPoligono(o, ll.n(1), ll.n(2), ll.n(0));
     }},
    {"regpoligonoeliminarpunto", "ttn", TIPO_POLIGONO,
     [](Llamada &ll) {
         if (RegistroObjeto *o = ll.objeto()) ll.libro.eliminarPuntoPoligono(o, ll.n(0));
     }},
    {"regtablaestfilcol", "ttnn", TIPO_TABLA,
     [](Llamada &ll) {
         if (RegistroObjeto *o = ll.objeto()) ll.libro.estFilasColumnasTabla(o, ll.n(0), ll.n(1));
     }},
};

}  // namespace

void vincularFilasObjeto() {
    vincularFilas<kFilas>();
    vincularPropiedades(std::make_index_sequence<NUM_PROPIEDADES>());
}

}  // namespace registro
