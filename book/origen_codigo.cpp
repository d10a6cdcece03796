#include "book/origen_codigo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "book/formato.h"
#include "engine/source.h"
#include "engine/text.h"

const char *origenTipo = "";
int32_t origenPagina = -1;
int32_t origenObjeto = -1;
int32_t origenLinea = -1;

namespace {

const char *const kLibro = "libro";
const char *const kPagina = "página"_cp;
const char *const kObjeto = "objeto";


// The 1-based number of the first line of the text equal to `linea`, or 0. Lines are
// split and numbered as the engine's source loader does, so the number is the one the
// engine knows the line by.
int32_t buscarLinea(const std::string &texto, const char *linea) {
    int32_t numero = 0;
    for (size_t inicio = 0; inicio < texto.size();) {
        size_t fin = texto.find('\n', inicio);
        fin = fin == std::string::npos ? texto.size() : fin + 1;
        std::string l = texto.substr(inicio, fin - inicio);
        inicio = fin;
        l.resize(std::strlen(l.c_str()));
        wLineNormalizeEnd(l);
        if (!l.empty() && l.back() == '\n') l.pop_back();
        ++numero;
        if (l == linea) return numero;
    }
    return 0;
}

}  // namespace

void reiniciarOrigenCodigo() {
    origenTipo = "";
    origenPagina = -1;
    origenObjeto = -1;
    origenLinea = -1;
}

std::string RegistroLibro::buscarEnIncluidos(const char *linea) const {
    if (!linea) return {};
    for (int i = 1; i <= recursosCodigo.cantidad(); ++i) {
        // Opened as the engine's loader opens it: as stored, else in the script folder. A
        // file that opens neither way is passed over: the search must never end the editor.
        std::string ruta = recursosCodigo.obt(i);
        std::string bytes;
        if (!wReadFile(ruta, bytes)) {
            if (!wScriptFolder) continue;
            ruta = std::string(wScriptFolder) + ruta;
            bytes.clear();
            if (!wReadFile(ruta, bytes)) continue;
        }
        const int32_t numero = buscarLinea(wFileTextToCp1252(bytes), linea);
        if (numero > 0) return "fichero incluido \"" + ruta + "\"\nLinea: " + std::to_string(numero);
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
    if (buscarEnScript(script, linea) == 1) {
        origenTipo = kLibro;
        return "Script del Libro";
    }
    for (int i = 1; i <= paginas.cantidad(); ++i) {
        const RegistroPagina *p = paginas.obt(i);
        if (buscarEnScript(p->script, linea) == 1) {
            origenTipo = kPagina;
            origenPagina = i;
            return std::string("Script de página \""_cp) + p->nombre.c_str() + "\"";
        }
        for (int j = 1; j <= p->objetos.cantidad(); ++j) {
            const RegistroObjeto *o = p->objetos.obt(j);
            if (buscarEnScript(o->script, linea) == 1) {
                origenTipo = kObjeto;
                origenPagina = i;
                origenObjeto = j;
                return std::string("Script de objeto \"") + o->nombre.c_str() + "\" en la página: \""_cp +
                       p->nombre.c_str() + "\"";
            }
        }
    }
    origenTipo = "";
    return {};
}
