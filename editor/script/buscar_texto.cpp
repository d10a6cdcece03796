/*
 * Finds, replaces and selects text through the TextoBuscable interface, so the same loops serve
 * the code control and a plain string in memory. The free functions ask buscar for a match and
 * then work from the start and end it reports; TextoMemoria answers with byte offsets into texto_.
 * Its anchor and caret are equal when nothing is selected.
 */
#include "editor/script/buscar_texto.h"

#include <algorithm>

#include "editor/script/palabras.h"

bool buscarYSeleccionar(TextoBuscable &t, const std::string &texto, int banderas) {
    if (texto.empty()) return false;
    const int cursor = t.cursor();
    std::optional<Coincidencia> m = t.buscar(cursor, t.longitud(), texto, banderas);
    // Wraps round. As the caret ends at the match's end, repeated calls walk on: in "x x" from 0
    // they select 0-1, then 2-3, then 0-1 again.
    if (!m) m = t.buscar(0, cursor, texto, banderas);
    if (!m) return false;
    t.seleccionar(m->inicio, m->fin);
    return true;
}

int reemplazarTodo(TextoBuscable &t, const std::string &buscado, const std::string &reemplazo, int banderas) {
    const int antes = t.cursor();
    t.irA(0);
    int cuenta = 0;
    if (!buscado.empty()) {
        int desde = 0;
        // The length is read again on each pass since replacing changes it: "x x" with "xy" for
        // "x" matches 0-1, goes on from 2, matches 3-4 and goes on from 5.
        while (std::optional<Coincidencia> m = t.buscar(desde, t.longitud(), buscado, banderas)) {
            if (m->fin <= m->inicio) break;  // an empty match would never move on
            desde = t.reemplazarRango(m->inicio, m->fin, reemplazo);
            ++cuenta;
        }
    }
    t.irA(antes);
    return cuenta;
}

bool buscarRapido(TextoBuscable &t, const std::string &texto, int desde, int hasta) {
    std::optional<Coincidencia> m = t.buscar(desde, hasta, texto, BUSCAR_MAYUSCULAS);
    if (!m) return false;
    const int fin = t.finDePalabra(m->inicio);
    // A match that does not begin a word selects at least itself, so that the next search
    // goes on after it.
    t.seleccionar(m->inicio, fin > m->inicio ? fin : m->fin);
    return true;
}

std::optional<Coincidencia> TextoMemoria::buscar(int desde, int hasta, const std::string &texto, int banderas) const {
    if (texto.empty()) return Coincidencia{desde, desde};
    const bool mayusculas = banderas & BUSCAR_MAYUSCULAS;
    const std::string pajar = mayusculas ? texto_ : minusculas(texto_);
    const std::string aguja = mayusculas ? texto : minusculas(texto);
    hasta = std::min(hasta, longitud());
    for (size_t p = pajar.find(aguja, static_cast<size_t>(std::max(desde, 0)));
         p != std::string::npos && static_cast<int>(p + aguja.size()) <= hasta; p = pajar.find(aguja, p + 1)) {
        const size_t fin = p + aguja.size();
        // The neighbours are looked up in the whole text, even outside the range. Whole-word "x"
        // in "xy x" is refused at 0 because of the "y" and found at 3.
        if (banderas & BUSCAR_PALABRA_COMPLETA) {
            const bool antes = p > 0 && esCaracterPalabra(static_cast<unsigned char>(texto_[p - 1]));
            const bool despues = fin < texto_.size() && esCaracterPalabra(static_cast<unsigned char>(texto_[fin]));
            if (antes || despues) continue;
        }
        return Coincidencia{static_cast<int>(p), static_cast<int>(fin)};
    }
    return std::nullopt;
}

void TextoMemoria::seleccionar(int ancla, int cursor) {
    ancla_ = ancla;
    cursor_ = cursor;
}

void TextoMemoria::reemplazarSeleccion(const std::string &texto) {
    // The anchor may lie after the caret, so the two are ordered first.
    const int a = std::min(ancla_, cursor_), b = std::max(ancla_, cursor_);
    texto_.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), texto);
    ancla_ = cursor_ = a + static_cast<int>(texto.size());
}

// The anchor and caret keep their old offsets, which may pass the end of a shortened text until
// irA clamps them.
int TextoMemoria::reemplazarRango(int desde, int hasta, const std::string &texto) {
    texto_.replace(static_cast<size_t>(desde), static_cast<size_t>(hasta - desde), texto);
    return desde + static_cast<int>(texto.size());
}

void TextoMemoria::irA(int posicion) { ancla_ = cursor_ = std::clamp(posicion, 0, longitud()); }

int TextoMemoria::finDePalabra(int posicion) const {
    int p = posicion;
    while (p < longitud() && esCaracterPalabra(static_cast<unsigned char>(texto_[static_cast<size_t>(p)]))) ++p;
    return p;
}
