#include "book/origen_codigo.h"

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
            if (lineas[n] == linea) return "fichero incluido \"" + ruta + "\"\nLinea: " + std::to_string(n + 1);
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
