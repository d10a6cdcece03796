#include "book/origen_codigo.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "book/formato.h"
#include "engine/source.h"
#include "engine/text.h"
#include "engine/text_lines.h"

const char *origenTipo = "";
int32_t origenPagina = -1;
int32_t origenObjeto = -1;
int32_t origenLinea = -1;

namespace {

const char *const kLibro = "libro";
const char *const kPagina = "página"_cp;
const char *const kObjeto = "objeto";

// The written form of each kind of origin: its word, then its numbers in this order, then
// (for an include file) the file's path to the end of the text.
struct FormaOrigen {
    TipoOrigen tipo;
    const char *palabra;
    int cantidadNumeros;
    int32_t OrigenLinea::*numeros[3];
    bool conFichero;
};

const FormaOrigen kFormas[] = {
    {TipoOrigen::Libro, "libro", 1, {&OrigenLinea::linea}, false},
    {TipoOrigen::Pagina, "pagina", 2, {&OrigenLinea::pagina, &OrigenLinea::linea}, false},
    {TipoOrigen::Objeto, "objeto", 3, {&OrigenLinea::pagina, &OrigenLinea::objeto, &OrigenLinea::linea}, false},
    {TipoOrigen::Generado, "generado", 0, {}, false},
    {TipoOrigen::Incluido, "incluido", 1, {&OrigenLinea::linea}, true},
};

// Takes a word (up to the next blank, or the end) off the front of the text.
std::string_view tomarPalabra(std::string_view &texto) {
    const size_t fin = texto.find(' ');
    const std::string_view palabra = texto.substr(0, fin);
    texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
    return palabra;
}

// A number of textoOrigen: decimal digits only.
bool leerNumero(std::string_view palabra, int32_t &numero) {
    if (palabra.empty() || palabra.front() < '0' || palabra.front() > '9') return false;
    const auto [fin, error] = std::from_chars(palabra.data(), palabra.data() + palabra.size(), numero);
    return error == std::errc() && fin == palabra.data() + palabra.size();
}

// Line n (0-based) of a script, without its line end and trailing blanks; false when the
// script has no such line.
bool lineaDeScript(const char *script, int32_t n, std::string &linea) {
    std::string_view resto(script ? script : "");
    for (int32_t i = 0; i < n; ++i) {
        const size_t salto = resto.find('\n');
        if (salto == std::string_view::npos) return false;
        resto.remove_prefix(salto + 1);
    }
    if (resto.empty() && n > 0) return false;
    linea = std::string(resto.substr(0, resto.find('\n')));
    quitarBlancosFinales(linea);
    return true;
}

// The location texts; each also names what it found in the results (origenLinea apart).
std::string lugarLibro() {
    origenTipo = kLibro;
    return "Script del Libro";
}

std::string lugarPagina(const RegistroPagina *p, int32_t i) {
    origenTipo = kPagina;
    origenPagina = i;
    return std::string("Script de página \""_cp) + p->nombre.c_str() + "\"";
}

std::string lugarObjeto(const RegistroPagina *p, int32_t i, const RegistroObjeto *o, int32_t j) {
    origenTipo = kObjeto;
    origenPagina = i;
    origenObjeto = j;
    return std::string("Script de objeto \"") + o->nombre.c_str() + "\" en la página: \""_cp + p->nombre.c_str() + "\"";
}

std::string lugarIncluido(const std::string &ruta, int32_t linea) {
    return "fichero incluido \"" + ruta + "\"\nLinea: " + std::to_string(linea);
}

}  // namespace

void reiniciarOrigenCodigo() {
    origenTipo = "";
    origenPagina = -1;
    origenObjeto = -1;
    origenLinea = -1;
}

std::string textoOrigen(const OrigenLinea &origen) {
    for (const FormaOrigen &f : kFormas) {
        if (f.tipo != origen.tipo) continue;
        std::string t = f.palabra;
        for (int k = 0; k < f.cantidadNumeros; ++k) t.append(" ").append(std::to_string(origen.*f.numeros[k]));
        if (f.conFichero) t += " " + origen.fichero;
        return t;
    }
    return {};
}

OrigenLinea leerOrigen(std::string_view texto) {
    const std::string_view palabra = tomarPalabra(texto);
    for (const FormaOrigen &f : kFormas) {
        if (palabra != f.palabra) continue;
        OrigenLinea o;
        for (int k = 0; k < f.cantidadNumeros; ++k)
            if (!leerNumero(tomarPalabra(texto), o.*f.numeros[k])) return {};
        if (f.conFichero) {
            if (texto.empty()) return {};
            o.fichero = texto;
        } else if (!texto.empty()) {
            return {};
        }
        o.tipo = f.tipo;
        return o;
    }
    return {};
}

std::string RegistroLibro::buscarEnIncluidos(const char *linea) const {
    if (!linea) return {};
    for (int i = 1; i <= recursosCodigo.cantidad(); ++i) {
        // Opened and cut into lines as the engine's loader does it (as stored, else in the
        // script folder), so the number is the one the engine knows the line by. A file
        // that opens neither way is passed over: the search must never end the editor.
        std::string ruta = recursosCodigo.obt(i);
        std::vector<std::string> lineas;
        if (!wReadTextLines(ruta, lineas)) {
            if (!wScriptFolder) continue;
            ruta = std::string(wScriptFolder) + ruta;
            if (!wReadTextLines(ruta, lineas)) continue;
        }
        for (size_t n = 0; n < lineas.size(); ++n)
            if (lineas[n] == linea) return lugarIncluido(ruta, static_cast<int32_t>(n + 1));
    }
    return {};
}

int RegistroLibro::buscarEnScript(const char *script, const char *linea) {
    if (!script || !linea) return -1;
    std::string buscado = linea;
    quitarBlancosFinales(buscado);
    // A blank line would match the start of any script: it is found nowhere.
    if (buscado.empty()) return -1;
    const size_t largo = std::strlen(script);
    if (largo < buscado.size()) return -1;
    int32_t saltos = 0;
    for (size_t i = 0; i + buscado.size() <= largo; ++i) {
        if (script[i] == '\n') ++saltos;
        if (std::memcmp(script + i, buscado.data(), buscado.size()) == 0) {
            origenLinea = saltos;
            return 1;
        }
    }
    return -1;
}

std::string RegistroLibro::buscarOrigenCodigo(const char *linea) const {
    std::string r = buscarEnIncluidos(linea);
    if (!r.empty()) {
        origenTipo = "";
        return r;
    }
    if (buscarEnScript(script, linea) == 1) return lugarLibro();
    for (int i = 1; i <= paginas.cantidad(); ++i) {
        const RegistroPagina *p = paginas.obt(i);
        if (buscarEnScript(p->script, linea) == 1) return lugarPagina(p, i);
        for (int j = 1; j <= p->objetos.cantidad(); ++j) {
            const RegistroObjeto *o = p->objetos.obt(j);
            if (buscarEnScript(o->script, linea) == 1) return lugarObjeto(p, i, o, j);
        }
    }
    origenTipo = "";
    return {};
}

std::string RegistroLibro::buscarOrigenCodigo(const char *linea, const char *origen) const {
    const OrigenLinea o = leerOrigen(origen ? origen : "");
    if (o.tipo == TipoOrigen::Generado || o.tipo == TipoOrigen::Incluido) {
        // A line the program text wrote itself (an action routine's "end sub" above all)
        // stands in no script, whatever other script holds the same text.
        origenTipo = "";
        return o.tipo == TipoOrigen::Incluido ? lugarIncluido(o.fichero, o.linea) : std::string();
    }
    const RegistroPagina *p = nullptr;
    const RegistroObjeto *ob = nullptr;
    const char *fuente = nullptr;
    if (o.tipo == TipoOrigen::Libro) {
        fuente = script;
    } else if (o.tipo == TipoOrigen::Pagina || o.tipo == TipoOrigen::Objeto) {
        p = paginas.obt(o.pagina);
        if (p && o.tipo == TipoOrigen::Objeto) ob = p->objetos.obt(o.objeto);
        if (p) fuente = o.tipo == TipoOrigen::Pagina ? p->script.c_str() : ob ? ob->script.c_str() : nullptr;
    }
    // A script origin is taken when that script's line is the failing line; one that does
    // not fit this book (a report without an origin, a book changed since it was saved)
    // leaves the search by text.
    std::string buscado = linea ? linea : "", enScript;
    quitarBlancosFinales(buscado);
    if (!fuente || buscado.empty() || !lineaDeScript(fuente, o.linea, enScript) || enScript != buscado)
        return buscarOrigenCodigo(linea);
    origenLinea = o.linea;
    if (o.tipo == TipoOrigen::Libro) return lugarLibro();
    if (ob) return lugarObjeto(p, o.pagina, ob, o.objeto);
    return lugarPagina(p, o.pagina);
}
