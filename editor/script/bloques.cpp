/*
 * Derives the block structure of script lines from their words alone: whether to indent after a
 * line, which line opens the block that an "end X" line closes, and the indentation of a whole
 * text. The functions keep no state between calls and share the word tests at the top, where
 * "exit" lines neither open nor close a level.
 */
#include "editor/script/bloques.h"

#include "editor/script/palabras.h"

namespace {

enum Papel { ABRE, INTERMEDIA };

struct PalabraBloque {
    const char *palabra;
    Papel papel;
};

// Words that open a level, and middle words that close one level and open the next.
constexpr PalabraBloque kPalabrasBloque[] = {
    {"sub", ABRE},        {"function", ABRE},   {"class", ABRE},    {"while", ABRE},      {"for", ABRE},
    {"try", ABRE},        {"else", INTERMEDIA}, {"elseif", INTERMEDIA}, {"catch", INTERMEDIA}, {"finally", INTERMEDIA},
};

// Second words of the closing lines "end X"; X also names the opener.
constexpr const char *kCierres[] = {"if", "sub", "function", "for", "while", "select", "class", "try"};

bool tieneDePapel(std::string_view l, Papel papel) {
    for (const PalabraBloque &p : kPalabrasBloque)
        if (p.papel == papel && tienePalabra(l, p.palabra)) return true;
    return false;
}

bool esSalida(std::string_view l) { return primeraPalabra(l) == "exit"; }

// An "if" with a statement after "then" is complete in one line and opens nothing.
bool ifConThen(std::string_view l) { return tienePalabra(l, "if") && terminaLineaEn(l, "then"); }

// A line that opens a level in the auto-format (middle words apart).
bool abreNivel(std::string_view l) { return !esSalida(l) && (tieneDePapel(l, ABRE) || ifConThen(l)); }

bool esAperturaDe(std::string_view l, std::string_view palabra) {
    if (!tienePalabra(l, palabra) || tienePalabra(l, "end") || esSalida(l)) return false;
    return palabra != "if" || terminaLineaEn(l, "then");
}

bool esCierreDe(std::string_view l, std::string_view palabra) {
    return tienePalabra(l, "end") && tienePalabra(l, palabra) && !esSalida(l);
}

}  // namespace

bool sangraTrasLinea(std::string_view linea) {
    std::string p;
    for (char c : recortarDerecha(linea))
        if (c != '(') p += c;
    if (esSalida(p) || tienePalabra(p, "end")) return false;
    return tieneDePapel(p, ABRE) || tieneDePapel(p, INTERMEDIA) || tienePalabra(p, "case") || ifConThen(p);
}

std::optional<int> lineaDeApertura(const LineasCodigo &lineas, int n) {
    const std::string t = minusculas(recortar(lineas.linea(n)));
    const char *palabra = nullptr;
    // Apart from case and outer blanks the line must be exactly "end X", so at most one entry
    // matches.
    for (const char *c : kCierres)
        if (t == std::string("end ") + c) palabra = c;
    if (!palabra) return std::nullopt;
    int anidados = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::string l = lineas.linea(i);
        if (esCierreDe(l, palabra)) {
            ++anidados;
        } else if (esAperturaDe(recortarDerecha(l), palabra)) {
            if (anidados == 0) return i;
            --anidados;
        }
    }
    return std::nullopt;
}

bool esFinFuncion(std::string_view linea) { return igualesSinMayusculas(recortar(linea), "end function"); }

std::vector<std::optional<int>> nivelesAutoformato(const std::vector<std::string> &lineas) {
    std::vector<std::optional<int>> niveles(lineas.size());
    int nivel = 0, nivelSelect = 0;
    bool primerCaso = false;
    auto fijar = [&](size_t t, int n) { niveles[t] = n < 0 ? 0 : n; };
    for (size_t t = 0; t < lineas.size(); ++t) {
        const std::string_view l = recortarDerecha(lineas[t]);
        const bool fin = tienePalabra(l, "end");
        if (abreNivel(l) && !fin) {
            nivel += COLUMNAS_NIVEL;
        } else if (tienePalabra(l, "select") && tienePalabra(l, "case")) {
            primerCaso = true;
            nivelSelect = nivel;
            nivel += COLUMNAS_NIVEL;
        } else if (tienePalabra(l, "case")) {
            // With "select case" at level 0, the first "case" stays one step in, where the
            // previous pass put it, and its body goes to two; later cases step back to one.
            if (primerCaso) {
                nivel += COLUMNAS_NIVEL;
                primerCaso = false;
            } else {
                fijar(t, nivel - COLUMNAS_NIVEL);
            }
        } else if (tieneDePapel(l, INTERMEDIA)) {
            fijar(t, nivel - COLUMNAS_NIVEL);
        } else if (fin || tienePalabra(l, "next") || tienePalabra(l, "wend")) {
            // "End Select" has two steps to undo, so it returns to the saved level.
            nivel = tienePalabra(l, "select") ? nivelSelect : nivel - COLUMNAS_NIVEL;
            fijar(t, nivel);
        }
        // Sets the next line in advance; a closing or middle line then overwrites its own value.
        // Only the first line can stay without one.
        if (t + 1 < lineas.size()) fijar(t + 1, nivel);
    }
    return niveles;
}
