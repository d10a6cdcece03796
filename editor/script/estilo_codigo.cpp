/*
 * Gives each character of a CP1252 text a style in a single pass from left to right. estilarTexto
 * picks a branch by the character at hand, paints the whole token and jumps past it; words are
 * looked up in ConjuntosPalabras. Only an open block comment carries over, through the state
 * passed in and returned, so a text can be styled in pieces.
 */
#include "editor/script/estilo_codigo.h"

#include "editor/script/palabras.h"

namespace {

// Indexed by set number, so the order must match the one used with estConjunto.
constexpr uint8_t kEstiloConjunto[4] = {ESTILO_PALABRA_CLAVE, ESTILO_METODO, ESTILO_CONSTANTE, ESTILO_CLASE};

// In CP1252 the accented letters start at 0xC0, except for the multiplication and division signs
// at 0xD7 and 0xF7.
bool esLetra(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool esDigito(unsigned char c) { return c >= '0' && c <= '9'; }
bool esFinDeLinea(char c) { return c == '\n' || c == '\r'; }

}  // namespace

void ConjuntosPalabras::estConjunto(int n, std::string_view palabras) {
    if (n < 0 || n > 3) return;
    textos_[static_cast<size_t>(n)] = std::string(palabras);
    reconstruir();
}

// Goes from set 3 down to 0, so the lowest number wins for a repeated word: one listed in sets 0
// and 2 ends up in 0.
void ConjuntosPalabras::reconstruir() {
    conjuntoDe_.clear();
    for (int n = 3; n >= 0; --n)
        for (std::string_view p : palabrasDe(textos_[static_cast<size_t>(n)])) conjuntoDe_[minusculas(p)] = n;
}

uint8_t ConjuntosPalabras::estiloDe(std::string_view palabra) const {
    auto it = conjuntoDe_.find(minusculas(palabra));
    return it == conjuntoDe_.end() ? uint8_t{ESTILO_IDENTIFICADOR} : kEstiloConjunto[it->second];
}

// estilos must have room for t.size() entries. The caller passes the returned state to the text
// that follows.
int estilarTexto(std::string_view t, int estado, const ConjuntosPalabras &conjuntos, uint8_t *estilos) {
    const size_t n = t.size();
    size_t i = 0;
    auto pintar = [&](size_t desde, size_t hasta, uint8_t estilo) {
        for (size_t k = desde; k < hasta; ++k) estilos[k] = estilo;
    };
    // Gives the position after the line end: in "a\r\nb" it is 3, in "a\rb" it is 2.
    auto finDeLinea = [&](size_t desde) {
        while (desde < n && !esFinDeLinea(t[desde])) ++desde;
        while (desde < n && esFinDeLinea(t[desde])) {
            // A CR LF pair or a lone line end belongs to the line it closes.
            if (t[desde] == '\n') return desde + 1;
            ++desde;
            if (desde < n && t[desde] != '\n') return desde;
        }
        return desde;
    };
    while (i < n) {
        if (estado == ESTADO_COMENTARIO_BLOQUE) {
            size_t fin = t.find("*/", i);
            // Without a closing mark the rest is comment and the state stays open for the next
            // call.
            size_t hasta = fin == std::string_view::npos ? n : fin + 2;
            pintar(i, hasta, ESTILO_COMENTARIO_BLOQUE);
            if (fin != std::string_view::npos) estado = ESTADO_NORMAL;
            i = hasta;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const char sig = i + 1 < n ? t[i + 1] : '\0';
        if (c == '\'' || (c == '/' && sig == '/')) {
            size_t hasta = finDeLinea(i);
            pintar(i, hasta, ESTILO_COMENTARIO);
            i = hasta;
        } else if (c == '/' && sig == '*') {
            pintar(i, i + 2, ESTILO_COMENTARIO_BLOQUE);
            estado = ESTADO_COMENTARIO_BLOQUE;
            i += 2;
        } else if (c == '"') {
            // A backslash takes the next character with it, so an escaped quote does not close the
            // string. An unclosed string stops before the line end.
            size_t k = i + 1;
            while (k < n && t[k] != '"' && !esFinDeLinea(t[k])) k += (t[k] == '\\' && k + 1 < n && !esFinDeLinea(t[k + 1])) ? 2 : 1;
            if (k < n && t[k] == '"') ++k;
            pintar(i, k, ESTILO_CADENA);
            i = k;
        } else if (esDigito(c) || (c == '.' && esDigito(static_cast<unsigned char>(sig)))) {
            // Letters and dots are taken too, so 0x1F and 3.14 each come out as one number.
            size_t k = i + 1;
            while (k < n && (esLetra(static_cast<unsigned char>(t[k])) || esDigito(static_cast<unsigned char>(t[k])) || t[k] == '.')) ++k;
            pintar(i, k, ESTILO_NUMERO);
            i = k;
        } else if (esLetra(c)) {
            size_t k = i + 1;
            while (k < n && (esLetra(static_cast<unsigned char>(t[k])) || esDigito(static_cast<unsigned char>(t[k])))) ++k;
            if (k < n && t[k] == '$') ++k;  // mid$, chr$ ...
            // The dollar sign is part of the word looked up, so a set must list "mid$" with it.
            pintar(i, k, conjuntos.estiloDe(t.substr(i, k - i)));
            i = k;
        } else if (c > ' ' && c < 0x7F) {
            estilos[i++] = ESTILO_OPERADOR;
        } else {
            // Blanks, line ends and CP1252 symbols that are not letters end up here.
            estilos[i++] = ESTILO_DEFECTO;
        }
    }
    return estado;
}
