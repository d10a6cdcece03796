/*
 * Builds the name and the empty text of an event routine, and finds a routine by name in the
 * code's lines with a plain text search, without parsing.
 */
#include "editor/script/esqueleto.h"

#include <algorithm>

#include "editor/script/palabras.h"

std::string nombreRutinaEvento(std::string_view evento, std::string_view duenio) {
    return minusculas(evento) + "_" + std::string(duenio);
}

std::string esqueletoRutina(std::string_view nombre, int numParametros) {
    std::string s = "\nsub " + std::string(nombre) + "(";
    // Seven parameters give par1 to par5; zero or fewer give "()".
    for (int k = 1; k <= std::min(numParametros, 5); ++k) {
        if (k > 1) s += ',';
        s += "par" + std::to_string(k);
    }
    return s + ")\n\nend sub\n";
}

int buscarRutina(const LineasCodigo &lineas, std::string_view nombre) {
    const std::string buscado = minusculas(nombre);
    for (int i = 0; i < lineas.numLineas(); ++i) {
        const std::string l = minusculas(lineas.linea(i));
        if (l.find("sub") == std::string::npos) continue;
        // Goes on after a rejected hit, as the name may appear again later in the line: looking
        // for "click_b", "click_b2" is passed over.
        for (size_t p = l.find(buscado); p != std::string::npos; p = l.find(buscado, p + 1)) {
            size_t fin = p + buscado.size();
            if (fin >= l.size() || !esCaracterPalabra(static_cast<unsigned char>(l[fin]))) return i;
        }
    }
    return -1;
}
