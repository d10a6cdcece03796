/*
 * Rewrites a path in one pass from left to right, and finds a file name by searching back for the
 * last separator.
 */
#include "book/rutas.h"

#include <cstring>

#include "engine/memory.h"

char *normalizarRuta(const char *ruta) {
    if (!ruta) ruta = "";
    size_t n = std::strlen(ruta);
    char *r = wCStrNew(n);
    size_t o = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = ruta[i];
        if (c == '/') {
            // At the last character this look ahead reads the closing NUL, so it stays inside the
            // text.
            if (ruta[i + 1] == '/') ++i;  // a doubled slash is one separator
            r[o++] = SEPARADOR_RUTA;
        } else if (c == '\\') {
            r[o++] = SEPARADOR_RUTA;
        } else {
            r[o++] = c;
        }
    }
    r[o] = '\0';
    return r;
}

const char *nombreFicheroRuta(const char *ruta) {
    if (!ruta) return "";
    const char *ultimo = std::strrchr(ruta, SEPARADOR_RUTA);
    return ultimo ? ultimo + 1 : ruta;
}
