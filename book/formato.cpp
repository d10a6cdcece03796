#include "book/formato.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "book/registro_libro.h"

namespace {

constexpr std::array<const char *, NUM_ETIQUETAS> kEtiquetas = {
    "<file>\n", "<endfile>\n", "<info>\n", "<coleccion>\n", "<libro>\n", "<pagina>\n", "<objeto>\n",
    "#versionproyector\n", "#nombreproyecto\n", "#listapaginas\n", "#fondopagina\n", "#script\n",
    "#variable\n", "#accion\n", "#nombre\n", "#elementoslista\n", "#colorfuente\n", "#colorfuente1\n",
    "#colorfuente2\n", "#colorfuente3\n", "#imagen1\n", "#imagen2\n", "#imagen3\n", "#codigoiconico\n",
    "#tipoobjeto\n", "#colorfondo\n", "#bloqueado\n", "#cursor\n", "#texto\n", "#caption\n",
    "#rotacion\n", "#fuente\n", "#visible\n", "#opacidad\n", "#tooltip\n", "#estilo\n", "#grosor\n",
    "#largo\n", "#entramado\n", "#punto\n", "#posicion\n", "#colorlinea\n", "#marcovisible\n",
    "#colormarco\n", "#dimensiones\n", "#listapuntos\n", "#color\n", "#video\n", "#volumen\n",
    "#dimensionfila\n", "#dimensioncolumna\n", "#columnas\n", "#filas\n", "#infcelda\n", "#pagina\n",
    "#iconico\n", "#intervalo\n", "#tipo\n", "#efecto\n", "#angulohue\n", "#editable\n",
    "#fondoheredable\n", "#ficheroinclude\n", "#separador\n", "#recursodato\n", "#estilolinea\n",
};

// The keys by a hash of their text, open addressing in a table four times their number:
// a book file is mostly key lines and value lines, and every line is looked up as it is read.
constexpr uint32_t hashEtiqueta(std::string_view texto) {
    uint32_t h = 2166136261u;
    for (char c : texto) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

constexpr size_t kHuecosClaves = 256;
static_assert(kHuecosClaves >= 4 * (NUM_ETIQUETAS - NUM_SECCIONES));

constexpr auto kHuecos = [] {
    std::array<int, kHuecosClaves> huecos{};
    for (int &h : huecos) h = -1;
    for (int clave = NUM_SECCIONES; clave < NUM_ETIQUETAS; ++clave) {
        size_t h = hashEtiqueta(kEtiquetas[clave]) % kHuecosClaves;
        while (huecos[h] >= 0) h = (h + 1) % kHuecosClaves;
        huecos[h] = clave;
    }
    return huecos;
}();

}  // namespace

constinit const std::array<const char *, NUM_ETIQUETAS> tablaEtiquetas = kEtiquetas;

namespace {

using V = CodificacionValor;
using A = AmbitoClave;

constexpr DescripcionClave kSeccion{V::Ninguna, A::Seccion};
constexpr DescripcionClave kRechazada{V::Ninguna, A::Rechazada};

}  // namespace

constinit const std::array<DescripcionClave, NUM_ETIQUETAS> descripcionesClaves = {{
    kSeccion, kSeccion, kSeccion, kSeccion, kSeccion, kSeccion, kSeccion,
    /* #versionproyector */ kRechazada,
    /* #nombreproyecto   */ kRechazada,
    /* #listapaginas     */ {V::ListaPaginas, A::Libro},
    /* #fondopagina      */ {V::Ruta, A::Pagina},
    /* #script           */ {V::Bloque, A::PorSeccion},
    /* #variable         */ {V::Variable, A::LibroPagina},
    /* #accion           */ kRechazada,
    /* #nombre           */ {V::Linea, A::PorSeccion},
    /* #elementoslista   */ {V::Linea, A::Tipo},
    /* #colorfuente      */ {V::Color, A::Tipo},
    /* #colorfuente1     */ {V::Color, A::Tipo},
    /* #colorfuente2     */ {V::Color, A::Tipo},
    /* #colorfuente3     */ {V::Color, A::Tipo},
    /* #imagen1          */ {V::Ruta, A::Tipo},
    /* #imagen2          */ {V::Ruta, A::Tipo},
    /* #imagen3          */ {V::Ruta, A::Tipo},
    /* #codigoiconico    */ kRechazada,
    /* #tipoobjeto       */ {V::Entero, A::Objeto},
    /* #colorfondo       */ {V::Color, A::Tipo},
    /* #bloqueado        */ {V::Entero, A::Objeto},
    /* #cursor           */ {V::Entero, A::Objeto},
    /* #texto            */ {V::BloqueRecortado, A::Tipo},
    /* #caption          */ {V::Linea, A::Tipo},
    /* #rotacion         */ {V::Rotacion, A::Objeto},
    /* #fuente           */ {V::Fuente, A::Tipo},
    /* #visible          */ {V::Entero, A::Objeto},
    /* #opacidad         */ {V::Entero, A::Objeto},
    /* #tooltip          */ {V::Linea, A::Tipo},
    /* #estilo           */ {V::Entero, A::Tipo},
    /* #grosor           */ {V::Entero, A::Tipo},
    /* #largo            */ {V::Entero, A::TipoSinPrueba},
    /* #entramado        */ {V::Entero, A::Tipo},
    /* #punto            */ {V::DosEnteros, A::Tipo},
    /* #posicion         */ {V::DosEnteros, A::Objeto},
    /* #colorlinea       */ {V::Color, A::Tipo},
    /* #marcovisible     */ {V::Entero, A::TipoSinPrueba},
    /* #colormarco       */ {V::Color, A::TipoSinPrueba},
    /* #dimensiones      */ {V::DosEnteros, A::LibroObjeto},
    /* #listapuntos      */ kRechazada,
    /* #color            */ kRechazada,
    /* #video            */ {V::Ruta, A::Tipo},
    /* #volumen          */ {V::Volumen, A::Tipo},
    /* #dimensionfila    */ {V::DosEnteros, A::Tipo},
    /* #dimensioncolumna */ {V::DosEnteros, A::Tipo},
    /* #columnas         */ {V::Entero, A::Tipo},
    /* #filas            */ {V::Entero, A::Tipo},
    /* #infcelda         */ {V::Celda, A::Tipo},
    /* #pagina           */ {V::Ruta, A::Tipo},
    /* #iconico          */ {V::Accion, A::PaginaObjeto},
    /* #intervalo        */ {V::Entero, A::Tipo},
    /* #tipo             */ {V::Entero, A::Tipo},
    /* #efecto           */ kRechazada,
    /* #angulohue        */ {V::Entero, A::Tipo},
    /* #editable         */ {V::Entero, A::Tipo},
    /* #fondoheredable   */ {V::Entero, A::SoloPagina},
    /* #ficheroinclude   */ {V::Ruta, A::Libro},
    /* #separador        */ {V::Ninguna, A::Separador},
    /* #recursodato      */ {V::Ruta, A::Libro},
    /* #estilolinea      */ {V::Entero, A::Tipo},
}};

int buscarSeccion(const char *linea) {
    if (!linea || linea[0] != '<') return -1;  // every section tag starts so
    for (int i = 0; i < NUM_SECCIONES; ++i)
        if (std::strcmp(linea, tablaEtiquetas[i]) == 0) return i;
    return -1;
}

int buscarClave(const char *linea) {
    if (!linea || linea[0] != '#') return -1;
    const std::string_view texto(linea);
    for (size_t h = hashEtiqueta(texto) % kHuecosClaves; kHuecos[h] >= 0; h = (h + 1) % kHuecosClaves)
        if (texto == kEtiquetas[kHuecos[h]]) return kHuecos[h];
    return -1;
}

// ---- Values ----

template <>
int32_t ValorClave::como<int32_t>() const { return enteros[0]; }
template <>
float ValorClave::como<float>() const { return static_cast<float>(real); }
template <>
RegistroColor ValorClave::como<RegistroColor>() const { return colores[0]; }
template <>
RegistroFuente ValorClave::como<RegistroFuente>() const { return fuente; }
template <>
const char *ValorClave::como<const char *>() const { return textos[0].c_str(); }

// ---- Kind-block fields ----

namespace {

template <class T>
struct Miembro;
template <class C, class T>
struct Miembro<T C::*> {
    using Clase = C;
};

template <class T>
struct Argumento;
template <class Arg>
struct Argumento<int (RegistroLibro::*)(RegistroObjeto *, Arg)> {
    using Tipo = std::remove_cvref_t<Arg>;
};

// Reads a field of the object's kind block.
template <auto Campo>
void leerBloque(const RegistroObjeto &o, int, ValorClave &v) {
    using Bloque = typename Miembro<decltype(Campo)>::Clase;
    if (const Bloque *b = o.propiedadesDe<Bloque>()) v.poner(b->*Campo);
}

void leerHue(const RegistroObjeto &o, int, ValorClave &v) { v.poner(o.anguloHue); }

// Stores a value through the model's setter of the field.
template <auto Setter>
int fijarCon(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    using Tipo = typename Argumento<decltype(Setter)>::Tipo;
    return (libro.*Setter)(o, v.como<Tipo>());
}

template <auto Campo, auto Setter>
constexpr CampoTipo campo(int32_t tipo, int clave) {
    return {tipo, clave, true, nullptr, &leerBloque<Campo>, &fijarCon<Setter>};
}

constexpr CampoTipo hue(int32_t tipo) {
    return {tipo, K_ANGULOHUE, true, nullptr, &leerHue, &fijarCon<&RegistroLibro::estAnguloHueObjeto>};
}

// ---- Repeated entries ----

int contarPuntos(const RegistroObjeto &o) {
    const auto *b = o.propiedadesDe<PropiedadesPoligono>();
    return b ? b->puntos.cantidad() : 0;
}
void leerPunto(const RegistroObjeto &o, int i, ValorClave &v) {
    const RegistroPunto *p = o.propiedadesDe<PropiedadesPoligono>()->puntos.obt(i);
    v.enteros[0] = p->x;
    v.enteros[1] = p->y;
}
int fijarPunto(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    return libro.agregarPuntoPoligono(o, v.enteros[0], v.enteros[1]);
}

int contarCeldas(const RegistroObjeto &o) {
    const auto *b = o.propiedadesDe<PropiedadesTabla>();
    return b ? b->celdas.cantidad() : 0;
}
void leerCelda(const RegistroObjeto &o, int i, ValorClave &v) {
    const RegistroCelda *c = o.propiedadesDe<PropiedadesTabla>()->celdas.obt(i);
    v.enteros[0] = c->fila;
    v.enteros[1] = c->columna;
    v.colores[0] = c->colorFondo;
    v.colores[1] = c->colorFuente;
    v.fuente = c->fuente;
    v.textos[0] = c->texto;
}
int fijarCelda(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    RegistroCelda c;
    c.fila = v.enteros[0];
    c.columna = v.enteros[1];
    c.colorFondo = v.colores[0];
    c.colorFuente = v.colores[1];
    c.fuente = v.fuente;
    c.texto = v.textos[0];
    return libro.agregarCeldaTabla(o, c);
}

template <ListaRegistros<RegistroDimension> PropiedadesTabla::*Lista>
int contarDimensiones(const RegistroObjeto &o) {
    const auto *b = o.propiedadesDe<PropiedadesTabla>();
    return b ? (b->*Lista).cantidad() : 0;
}
template <ListaRegistros<RegistroDimension> PropiedadesTabla::*Lista>
void leerDimension(const RegistroObjeto &o, int i, ValorClave &v) {
    const RegistroDimension *d = (o.propiedadesDe<PropiedadesTabla>()->*Lista).obt(i);
    v.enteros[0] = d->indice;
    v.enteros[1] = d->dimension;
}
template <int (RegistroLibro::*Agregar)(RegistroObjeto *, RegistroDimension)>
int fijarDimension(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    return (libro.*Agregar)(o, RegistroDimension{v.enteros[0], v.enteros[1]});
}

using L = RegistroLibro;
using PI = PropiedadesImagen;
using PB = PropiedadesBoton;
using PE = PropiedadesEtiqueta;
using PC = PropiedadesCajaTexto;
using PV = PropiedadesVideo;
using PP = PropiedadesPoligono;
using PT = PropiedadesTabla;
using PL = PropiedadesLista;
using PX = PropiedadesTexto;

// Every kind's fields, grouped by kind, each group in the order the writer emits them.
constinit const CampoTipo kCampos[] = {
    campo<&PI::imagen1, &L::estImagen1Imagen>(TIPO_IMAGEN, K_IMAGEN1),
    campo<&PI::imagen2, &L::estImagen2Imagen>(TIPO_IMAGEN, K_IMAGEN2),
    campo<&PI::tipo, &L::estTipoImagen>(TIPO_IMAGEN, K_TIPO),
    hue(TIPO_IMAGEN),

    campo<&PB::imagen1, &L::estImagen1Boton>(TIPO_BOTON, K_IMAGEN1),
    campo<&PB::imagen2, &L::estImagen2Boton>(TIPO_BOTON, K_IMAGEN2),
    campo<&PB::imagen3, &L::estImagen3Boton>(TIPO_BOTON, K_IMAGEN3),
    campo<&PB::caption, &L::estTextoBoton>(TIPO_BOTON, K_CAPTION),
    campo<&PB::fuente, &L::estFuenteBoton>(TIPO_BOTON, K_FUENTE),
    campo<&PB::colorFuente1, &L::estColorFuente1Boton>(TIPO_BOTON, K_COLORFUENTE1),
    campo<&PB::colorFuente2, &L::estColorFuente2Boton>(TIPO_BOTON, K_COLORFUENTE2),
    campo<&PB::colorFuente3, &L::estColorFuente3Boton>(TIPO_BOTON, K_COLORFUENTE3),
    hue(TIPO_BOTON),

    campo<&PE::caption, &L::estTextoEtiqueta>(TIPO_ETIQUETA, K_CAPTION),
    campo<&PE::colorFuente1, &L::estColorFuente1Etiqueta>(TIPO_ETIQUETA, K_COLORFUENTE1),
    campo<&PE::colorFuente2, &L::estColorFuente2Etiqueta>(TIPO_ETIQUETA, K_COLORFUENTE2),
    campo<&PE::colorFuente3, &L::estColorFuente3Etiqueta>(TIPO_ETIQUETA, K_COLORFUENTE3),
    campo<&PE::fuente, &L::estFuenteEtiqueta>(TIPO_ETIQUETA, K_FUENTE),

    campo<&PC::caption, &L::estTextoCajaTexto>(TIPO_CTEXTO, K_CAPTION),
    campo<&PC::largo, &L::estLargoCajaTexto>(TIPO_CTEXTO, K_LARGO),
    campo<&PC::fuente, &L::estFuenteCajaTexto>(TIPO_CTEXTO, K_FUENTE),
    campo<&PC::colorFuente, &L::estColorFuenteCajaTexto>(TIPO_CTEXTO, K_COLORFUENTE),
    campo<&PC::colorMarco, &L::estColorMarcoCajaTexto>(TIPO_CTEXTO, K_COLORMARCO),
    campo<&PC::marcoVisible, &L::estMarcoVisibleCajaTexto>(TIPO_CTEXTO, K_MARCOVISIBLE),
    // Older books name a text box's border colour "#colorlinea".
    {TIPO_CTEXTO, K_COLORLINEA, false, nullptr, &leerBloque<&PC::colorMarco>, &fijarCon<&L::estColorLineaCajaTexto>},

    campo<&PropiedadesHtml::pagina, &L::estPaginaHtml>(TIPO_HTML, K_PAGINA),

    campo<&PV::volumen, &L::estVolumenVideo>(TIPO_VIDEO, K_VOLUMEN),
    campo<&PV::video, &L::estFicheroVideo>(TIPO_VIDEO, K_VIDEO),
    campo<&PV::estilo, &L::estEstiloVideo>(TIPO_VIDEO, K_ESTILO),

    campo<&PP::estilo, &L::estEstiloPoligono>(TIPO_POLIGONO, K_ESTILO),
    campo<&PP::entramado, &L::estEntramadoPoligono>(TIPO_POLIGONO, K_ENTRAMADO),
    {TIPO_POLIGONO, K_PUNTO, true, &contarPuntos, &leerPunto, &fijarPunto},
    campo<&PP::estiloLinea, &L::estEstiloLineaPoligono>(TIPO_POLIGONO, K_ESTILOLINEA),
    campo<&PP::colorFondo, &L::estColorFondoPoligono>(TIPO_POLIGONO, K_COLORFONDO),
    campo<&PP::colorLinea, &L::estColorLineaPoligono>(TIPO_POLIGONO, K_COLORLINEA),
    campo<&PP::grosor, &L::estGrosorPoligono>(TIPO_POLIGONO, K_GROSOR),

    campo<&PT::filas, &L::estFilasTabla>(TIPO_TABLA, K_FILAS),
    campo<&PT::columnas, &L::estColumnasTabla>(TIPO_TABLA, K_COLUMNAS),
    campo<&PT::colorLinea, &L::estColorLineaTabla>(TIPO_TABLA, K_COLORLINEA),
    campo<&PT::fuente, &L::estFuenteTabla>(TIPO_TABLA, K_FUENTE),
    campo<&PT::colorFuente, &L::estColorFuenteTabla>(TIPO_TABLA, K_COLORFUENTE),
    campo<&PT::colorFondo, &L::estColorFondoTabla>(TIPO_TABLA, K_COLORFONDO),
    campo<&PT::editable, &L::estEditableTabla>(TIPO_TABLA, K_EDITABLE),
    {TIPO_TABLA, K_INFCELDA, true, &contarCeldas, &leerCelda, &fijarCelda},
    {TIPO_TABLA, K_DIMENSIONFILA, true, &contarDimensiones<&PT::dimensionesFilas>,
     &leerDimension<&PT::dimensionesFilas>, &fijarDimension<&L::agregarDimensionFilaTabla>},
    {TIPO_TABLA, K_DIMENSIONCOLUMNA, true, &contarDimensiones<&PT::dimensionesColumnas>,
     &leerDimension<&PT::dimensionesColumnas>, &fijarDimension<&L::agregarDimensionColumnaTabla>},

    campo<&PropiedadesReloj::intervalo, &L::estIntervaloReloj>(TIPO_RELOJ, K_INTERVALO),

    campo<&PL::fuente, &L::estFuenteLista>(TIPO_LISTA, K_FUENTE),
    campo<&PL::colorFuente, &L::estColorFuenteLista>(TIPO_LISTA, K_COLORFUENTE),
    campo<&PL::colorFondo, &L::estColorFondoLista>(TIPO_LISTA, K_COLORFONDO),
    campo<&PL::estilo, &L::estEstiloLista>(TIPO_LISTA, K_ESTILO),
    campo<&PL::tooltip, &L::estTooltipLista>(TIPO_LISTA, K_TOOLTIP),
    campo<&PL::elementos, &L::estElementosLista>(TIPO_LISTA, K_ELEMENTOSLISTA),

    campo<&PX::texto, &L::estTextoTexto>(TIPO_TEXTO, K_TEXTO),
    campo<&PX::fuente, &L::estFuenteTexto>(TIPO_TEXTO, K_FUENTE),
    campo<&PX::editable, &L::estEditableTexto>(TIPO_TEXTO, K_EDITABLE),
    campo<&PX::colorFuente, &L::estColorFuenteTexto>(TIPO_TEXTO, K_COLORFUENTE),
    campo<&PX::colorFondo, &L::estColorFondoTexto>(TIPO_TEXTO, K_COLORFONDO),
};

}  // namespace

std::span<const CampoTipo> camposDeTipo(int32_t tipo) {
    const CampoTipo *inicio = std::begin(kCampos);
    while (inicio != std::end(kCampos) && inicio->tipo != tipo) ++inicio;
    const CampoTipo *fin = inicio;
    while (fin != std::end(kCampos) && fin->tipo == tipo) ++fin;
    return {inicio, fin};
}

const CampoTipo *buscarCampoTipo(int32_t tipo, int clave) {
    for (const CampoTipo &c : camposDeTipo(tipo))
        if (c.clave == clave) return &c;
    return nullptr;
}

// ---- Encodings ----

int32_t leerEntero(const char *texto) {
    if (!texto) return 0;
    const char *p = texto;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = *p++ == '-';
    uint64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + static_cast<uint64_t>(*p - '0');
        if (v > (uint64_t{1} << 62)) v = uint64_t{1} << 62;  // saturate, like strtol
    }
    uint32_t bajos = static_cast<uint32_t>(negativo ? (~v + 1) : v);
    return static_cast<int32_t>(bajos);
}

double leerReal(const char *texto) {
    if (!texto) return 0.0;
    const char *p = texto;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = *p++ == '-';
    if (*p == '+' || *p == '-') return 0.0;  // one sign only
    double v = 0.0;
    const char *fin = p + std::strlen(p);
    auto r = std::from_chars(p, fin, v, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) return 0.0;
    // Out of range: from_chars leaves v alone; atof gives infinity or zero.
    if (r.ec == std::errc::result_out_of_range) v = 0.0;
    return negativo ? -v : v;
}

namespace {

std::string aTexto(double v, std::chars_format formato, int precision) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, formato, precision);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

}  // namespace

std::string textoEntero(int32_t v) { return std::to_string(v); }
std::string textoRotacion(double v) { return aTexto(v, std::chars_format::fixed, 6); }
std::string textoVolumen(double v) { return aTexto(v, std::chars_format::general, 6); }

std::string rutaFicheroUnico(const char *ruta, bool include) {
    if (!ruta || !*ruta) return "";
    std::string r = include ? "datos/include/" : "datos/";
    return r + nombreFicheroRuta(ruta);
}

bool esBlancoFinal(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void quitarBlancosFinales(std::string &texto) {
    size_t n = texto.size();
    while (n > 0 && esBlancoFinal(texto[n - 1])) --n;
    texto.resize(n);
}
