// The model builtins on objects: creating them in a page, their common fields, and the
// properties of each kind. A row of a kind does nothing when the object is of another
// kind; every row does nothing when the page or the object is missing.
#include <cstdint>
#include <string>
#include <type_traits>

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

// ---- Setters of one value ----

// The argument a setter takes, by its type: the text after the page and object names,
// or the first number, colour or font.
template <class T>
struct Valor;
template <>
struct Valor<const char *> {
    static const char *de(const Llamada &ll) { return ll.t(2); }
};
template <>
struct Valor<int32_t> {
    static int32_t de(const Llamada &ll) { return ll.n(0); }
};
template <>
struct Valor<float> {  // rotation and volume: whole degrees and steps
    static float de(const Llamada &ll) { return static_cast<float>(ll.n(0)); }
};
template <>
struct Valor<RegistroColor> {
    static RegistroColor de(const Llamada &ll) { return ll.colores[0]; }
};
template <>
struct Valor<const RegistroFuente &> {
    static const RegistroFuente &de(const Llamada &ll) { return ll.fuentes[0]; }
};

template <class V>
using Setter = int (RegistroLibro::*)(RegistroObjeto *, V);

template <class V>
constexpr const char *argumentosDe() {
    if constexpr (std::is_same_v<V, const char *>) return "ttt";
    else if constexpr (std::is_same_v<V, RegistroColor>) return "ttc";
    else if constexpr (std::is_same_v<V, const RegistroFuente &>) return "ttf";
    else return "ttn";
}

template <class V, Setter<V> S>
void fijarValor(Llamada &ll) {
    if (RegistroObjeto *o = ll.objeto()) (ll.libro.*S)(o, Valor<V>::de(ll));
}

// A row that stores one value through a model setter: page, object, value.
template <class V, Setter<V> S>
constexpr Fila valor(const char *nombre, int32_t tipo) {
    return {nombre, argumentosDe<V>(), tipo, &fijarValor<V, S>};
}
template <Setter<const char *> S>
constexpr Fila texto(const char *nombre, int32_t tipo) { return valor<const char *, S>(nombre, tipo); }
template <Setter<int32_t> S>
constexpr Fila entero(const char *nombre, int32_t tipo) { return valor<int32_t, S>(nombre, tipo); }
template <Setter<RegistroColor> S>
constexpr Fila color(const char *nombre, int32_t tipo) { return valor<RegistroColor, S>(nombre, tipo); }
template <Setter<const RegistroFuente &> S>
constexpr Fila fuente(const char *nombre, int32_t tipo) { return valor<const RegistroFuente &, S>(nombre, tipo); }

// A row that stores two numbers through a model setter: page, object, a, b.
template <int (RegistroLibro::*S)(RegistroObjeto *, int32_t, int32_t)>
void fijarPar(Llamada &ll) {
    if (RegistroObjeto *o = ll.objeto()) (ll.libro.*S)(o, ll.n(0), ll.n(1));
}
template <int (RegistroLibro::*S)(RegistroObjeto *, int32_t, int32_t)>
constexpr Fila par(const char *nombre, int32_t tipo) {
    return {nombre, "ttnn", tipo, &fijarPar<S>};
}

// ---- Rows with two or more values ----

void agregarScriptObjeto(Llamada &ll) {
    if (RegistroObjeto *o = ll.objeto()) ll.libro.estScriptObjeto(o, (std::string(o->script.c_str()) + ll.t(2)).c_str());
}

void cambiarPosicionObjeto(Llamada &ll) {
    RegistroPagina *origen = ll.pagina(0), *destino = ll.pagina(1);
    if (origen && destino) ll.libro.cambiarPosicionObjeto(origen, destino, ll.n(0), ll.n(1));
}

void agregarCelda(Llamada &ll) {
    RegistroObjeto *o = ll.objeto();
    if (!o) return;
    RegistroCelda c;
    c.fuente = ll.fuentes[0];
    c.colorFuente = ll.colores[0];
    c.colorFondo = ll.colores[1];
    c.texto = ll.t(2);
    c.columna = ll.n(0);
    c.fila = ll.n(1);
    ll.libro.agregarCeldaTabla(o, c);
}

template <int (RegistroLibro::*Agregar)(RegistroObjeto *, RegistroDimension)>
void agregarDimension(Llamada &ll) {
    if (RegistroObjeto *o = ll.objeto()) (ll.libro.*Agregar)(o, RegistroDimension{ll.n(0), ll.n(1)});
}

using L = RegistroLibro;

constexpr Fila kFilas[] = {
    // Common fields.
    {"regeliminarobj", "tt", kCualquiera,
     [](Llamada &ll) {
         if (ll.objeto()) ll.libro.eliminarObjeto(ll.pagina(0), ll.t(1));
     }},
    {"regestnombreobj", "ttt", kCualquiera,
     [](Llamada &ll) {
         if (RegistroObjeto *o = ll.objeto()) ll.libro.estNombreObjeto(ll.pagina(0), o, ll.t(2));
     }},
    texto<&L::estScriptObjeto>("regestscriptobj", kCualquiera),
    {"regagregarscriptobj", "ttt", kCualquiera, agregarScriptObjeto},
    par<&L::estPosicionObjeto>("regestposicionobj", kCualquiera),
    par<&L::estDimensionesObjeto>("regestdimensionobj", kCualquiera),
    entero<&L::estVisibleObjeto>("regestvisibleobj", kCualquiera),
    entero<&L::estCursorObjeto>("regestpunteroobj", kCualquiera),
    entero<&L::estOpacidadObjeto>("regestopacidadobj", kCualquiera),
    valor<float, &L::estRotacionObjeto>("regestrotacionobj", kCualquiera),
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

    // Image.
    texto<&L::estImagen1Imagen>("regimagenesrimagen1", TIPO_IMAGEN),
    texto<&L::estImagen2Imagen>("regimagenestimagen2", TIPO_IMAGEN),
    entero<&L::estTipoImagen>("regimagenesttipo", TIPO_IMAGEN),
    // Button.
    texto<&L::estImagen1Boton>("regbotonestimagen1", TIPO_BOTON),
    texto<&L::estImagen2Boton>("regbotonestimagen2", TIPO_BOTON),
    texto<&L::estImagen3Boton>("regbotonestimagen3", TIPO_BOTON),
    texto<&L::estTextoBoton>("regbotonesttexto", TIPO_BOTON),
    fuente<&L::estFuenteBoton>("regbotonestfuente", TIPO_BOTON),
    color<&L::estColorFuente1Boton>("regbotonestcolorfuente1", TIPO_BOTON),
    color<&L::estColorFuente2Boton>("regbotonestcolorfuente2", TIPO_BOTON),
    color<&L::estColorFuente3Boton>("regbotonestcolorfuente3", TIPO_BOTON),
    // Label.
    texto<&L::estTextoEtiqueta>("regetiquetaesttexto", TIPO_ETIQUETA),
    fuente<&L::estFuenteEtiqueta>("regetiquetaestfuente", TIPO_ETIQUETA),
    color<&L::estColorFuente1Etiqueta>("regetiquetaestcolorfuente1", TIPO_ETIQUETA),
    color<&L::estColorFuente2Etiqueta>("regetiquetaestcolorfuente2", TIPO_ETIQUETA),
    color<&L::estColorFuente3Etiqueta>("regetiquetaestcolorfuente3", TIPO_ETIQUETA),
    // Text box.
    texto<&L::estTextoCajaTexto>("regctextoesttexto", TIPO_CTEXTO),
    entero<&L::estLargoCajaTexto>("regctextoestlargo", TIPO_CTEXTO),
    entero<&L::estMarcoVisibleCajaTexto>("regctextoestmarcovisible", TIPO_CTEXTO),
    fuente<&L::estFuenteCajaTexto>("regctextoestfuente", TIPO_CTEXTO),
    color<&L::estColorFuenteCajaTexto>("regctextoestcolorfuente", TIPO_CTEXTO),
    color<&L::estColorMarcoCajaTexto>("regctextoestcolorlinea", TIPO_CTEXTO),
    // HTML and video.
    texto<&L::estPaginaHtml>("reghtmlestpagina", TIPO_HTML),
    texto<&L::estFicheroVideo>("regvideoestvideo", TIPO_VIDEO),
    entero<&L::estEstiloVideo>("regvideoestestilo", TIPO_VIDEO),
    valor<float, &L::estVolumenVideo>("regvideoestvolumen", TIPO_VIDEO),
    // Polygon.
    entero<&L::estEstiloPoligono>("regpoligonoestestilo", TIPO_POLIGONO),
    entero<&L::estEntramadoPoligono>("regpoligonoestentramado", TIPO_POLIGONO),
    entero<&L::estEstiloLineaPoligono>("regpoligonoestestilolinea", TIPO_POLIGONO),
    entero<&L::estGrosorPoligono>("regpoligonoestgrosor", TIPO_POLIGONO),
    color<&L::estColorFondoPoligono>("regpoligonoestcolorfondo", TIPO_POLIGONO),
    color<&L::estColorLineaPoligono>("regpoligonoestcolorlinea", TIPO_POLIGONO),
    par<&L::agregarPuntoPoligono>("regpoligonoaddpunto", TIPO_POLIGONO),
    {"regpoligonoestpunto", "ttnnn", TIPO_POLIGONO,
     [](Llamada &ll) {
         if (RegistroObjeto *o = ll.objeto()) ll.libro.estPuntoPoligono(o, ll.n(1), ll.n(2), ll.n(0));
     }},
    {"regpoligonoeliminarpunto", "ttn", TIPO_POLIGONO,
     [](Llamada &ll) {
         if (RegistroObjeto *o = ll.objeto()) ll.libro.eliminarPuntoPoligono(o, ll.n(0));
     }},
    // Table.
    par<&L::estFilasColumnasTabla>("regtablaestfilcol", TIPO_TABLA),
    entero<&L::estEditableTabla>("regtablaesteditable", TIPO_TABLA),
    entero<&L::estFilasTabla>("regtablaagregarinfofilas", TIPO_TABLA),
    entero<&L::estColumnasTabla>("regtablaagregarinfocolumnas", TIPO_TABLA),
    fuente<&L::estFuenteTabla>("regtablaestfuente", TIPO_TABLA),
    color<&L::estColorLineaTabla>("regtablaestcolorlinea", TIPO_TABLA),
    color<&L::estColorFuenteTabla>("regtablaestcolorfuente", TIPO_TABLA),
    color<&L::estColorFondoTabla>("regtablaestcolorfondo", TIPO_TABLA),
    {"regtablaestdimfila", "ttnn", TIPO_TABLA, agregarDimension<&L::agregarDimensionFilaTabla>},
    {"regtablaestdimcolumna", "ttnn", TIPO_TABLA, agregarDimension<&L::agregarDimensionColumnaTabla>},
    // page, object, font, text colour, background colour, text, column, row
    {"regtablaadicionainformacion", "ttfcctnn", TIPO_TABLA, agregarCelda},
    // Timer, list, rich text.
    entero<&L::estIntervaloReloj>("regtimerestintervalo", TIPO_RELOJ),
    texto<&L::estElementosLista>("reglistaestelementos", TIPO_LISTA),
    texto<&L::estTooltipLista>("reglistaesttooltip", TIPO_LISTA),
    fuente<&L::estFuenteLista>("reglistaestfuente", TIPO_LISTA),
    color<&L::estColorFondoLista>("reglistaestcolorfondo", TIPO_LISTA),
    texto<&L::estTextoTexto>("regtextoesttexto", TIPO_TEXTO),
    entero<&L::estEditableTexto>("regtextoesteditable", TIPO_TEXTO),
    fuente<&L::estFuenteTexto>("regtextoestfuente", TIPO_TEXTO),
    color<&L::estColorFuenteTexto>("regtextoestcolorfuente", TIPO_TEXTO),
    color<&L::estColorFondoTexto>("regtextoestcolorfondo", TIPO_TEXTO),
};

}  // namespace

void vincularFilasObjeto() { vincularFilas<kFilas>(); }

}  // namespace registro
