/*
 * Holds the vocabulary of the book format and the conversions between its text and values. The tag
 * texts, their lengths and their descriptions are parallel arrays indexed by one tag number,
 * sections first and keys after them. A line read from a book becomes that number through
 * buscarSeccion or buscarClave, and the description under it tells how the value lines are coded.
 * The writer goes the other way, from number to tag text and through the texto functions. The
 * lookup tables are built at compile time, so nothing has to be initialised before use.
 */
#include "book/formato.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "book/registro_libro.h"

namespace {

// The position of a string is its tag number, so the order must match the S_ and K_ constants. The
// LF belongs to the text: lookups match only a line that still has it, and the writer adds none
// after a tag. A string too few would leave a null at the end, and kLargos would not compile.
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
constexpr uint32_t kHashInicial = 2166136261u;
// One FNV-1a step, wrapping modulo 2^32. The cast keeps bytes above 127 from being sign-extended
// where char is signed.
constexpr uint32_t pasoHash(uint32_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * 16777619u; }

constexpr uint32_t hashEtiqueta(std::string_view texto) {
    uint32_t h = kHashInicial;
    for (char c : texto) h = pasoHash(h, c);
    return h;
}

// The length of each tag, for the comparisons of buscarClave.
constexpr auto kLargos = [] {
    std::array<size_t, NUM_ETIQUETAS> largos{};
    for (size_t i = 0; i < NUM_ETIQUETAS; ++i) largos[i] = std::string_view(kEtiquetas[i]).size();
    return largos;
}();

constexpr size_t kHuecosClaves = 256;
// 59 keys need 236 slots, so 256 leaves room for five more keys before this stops the build. The
// empty slots also matter for correctness: a probe for an unknown key ends only when it meets one.
static_assert(kHuecosClaves >= 4 * (NUM_ETIQUETAS - NUM_SECCIONES));

// Each slot holds a key number, or -1 when empty. A key whose slot is taken goes to the next free
// one, wrapping from 255 to 0; buscarClave must probe in the same order to find it.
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
// Keys that buscarClave still recognises but that have no value coding; their rows must stay,
// since removing one would shift the number of every later key.
constexpr DescripcionClave kRechazada{V::Ninguna, A::Rechazada};

}  // namespace

// Row by row the same order as kEtiquetas; the comments beside the rows are not checked by the
// compiler. The coding decides how many lines the writer puts after a key: "#punto" is DosEnteros,
// so two integer lines follow it, while Celda takes fourteen lines.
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

// Gives the section number, or -1 for null, for other lines and for a tag without its LF. With so
// few sections, a plain scan after the first-character test is enough.
int buscarSeccion(const char *linea) {
    if (!linea || linea[0] != '<') return -1;  // every section tag starts so
    for (int i = 0; i < NUM_SECCIONES; ++i)
        if (std::strcmp(linea, tablaEtiquetas[i]) == 0) return i;
    return -1;
}

int buscarClave(const char *linea) {
    if (!linea || linea[0] != '#') return -1;
    // The hash of hashEtiqueta, taken in the walk that finds the line's end.
    uint32_t hash = kHashInicial;
    const char *p = linea;
    for (; *p; ++p) hash = pasoHash(hash, *p);
    const auto largo = static_cast<size_t>(p - linea);
    // Starts at the key's home slot and follows the collisions until an empty slot proves the key
    // absent. Comparing lengths first rejects most other keys cheaply and keeps memcmp within both
    // texts.
    for (size_t h = hash % kHuecosClaves; kHuecos[h] >= 0; h = (h + 1) % kHuecosClaves) {
        const auto clave = static_cast<size_t>(kHuecos[h]);
        if (kLargos[clave] == largo && std::memcmp(linea, kEtiquetas[clave], largo) == 0) return kHuecos[h];
    }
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
// The pointer looks into this value's own string: it is valid only while the ValorClave lives and
// its text is unchanged.
template <>
const char *ValorClave::como<const char *>() const { return textos[0].c_str(); }

// ---- Encodings ----

int32_t leerEntero(const char *texto) {
    // Follows atoi: leading white space, one optional sign, then digits up to the first other
    // character. "12abc" gives 12, and null or text without digits gives 0.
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
    // Only the low 32 bits are kept, so 4294967297 reads as 1. Negating in unsigned arithmetic
    // avoids signed overflow: for "-5" the low bits are 0xFFFFFFFB, which is -5 again.
    uint32_t bajos = static_cast<uint32_t>(negativo ? (~v + 1) : v);
    return static_cast<int32_t>(bajos);
}

double leerReal(const char *texto) {
    if (!texto) return 0.0;
    const char *p = texto;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negativo = false;
    // from_chars accepts neither leading white space nor a plus sign, so both are consumed here
    // and the minus is applied at the end. It would accept a minus of its own, which is why a
    // second sign has to be refused: "--5" would otherwise read as 5.
    if (*p == '+' || *p == '-') negativo = *p++ == '-';
    if (*p == '+' || *p == '-') return 0.0;  // one sign only
    double v = 0.0;
    const char *fin = p + std::strlen(p);
    // Always takes a point as the decimal separator, whatever the locale. Text after the number is
    // ignored, and an exponent is allowed: "1.5e2" gives 150.
    auto r = std::from_chars(p, fin, v, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) return 0.0;
    // Out of range: from_chars leaves v alone; atof gives infinity or zero.
    if (r.ec == std::errc::result_out_of_range) v = 0.0;
    return negativo ? -v : v;
}

namespace {

std::string aTexto(double v, std::chars_format formato, int precision) {
    // Fixed notation of the largest double takes 309 digits, plus sign, point and six decimals:
    // 317 characters, so both callers fit.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, formato, precision);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

}  // namespace

std::string textoEntero(int32_t v) { return std::to_string(v); }
// Always six decimals: 45 is written "45.000000".
std::string textoRotacion(double v) { return aTexto(v, std::chars_format::fixed, 6); }
// Six significant digits without trailing zeros, as printf's %g: 0.5 is written "0.5" and 80 as
// "80".
std::string textoVolumen(double v) { return aTexto(v, std::chars_format::general, 6); }

std::string rutaFicheroUnico(const char *ruta, bool include) {
    // An empty path stays empty; with the prefix, a picture that was never set would become the
    // path "datos/".
    if (!ruta || !*ruta) return "";
    std::string r = include ? "datos/include/" : "datos/";
    return r + nombreFicheroRuta(ruta);
}

// A fixed set instead of isspace, which depends on the locale and is undefined for negative char
// values.
bool esBlancoFinal(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Text made only of blanks becomes empty. TextoFichero::script passes the whole file text so far,
// so a script of blanks alone also loses the LF of its "#script" tag, and the LF added afterwards
// restores it.
void quitarBlancosFinales(std::string &texto) {
    size_t n = texto.size();
    while (n > 0 && esBlancoFinal(texto[n - 1])) --n;
    texto.resize(n);
}
