/*
 * Turns a script's table of XPM lines into checked strings, then into the pointer array that the
 * toolkit's decoder reads. The header is parsed first, since its counts decide which further keys
 * are read and how long each pixel row must be. A failed check raises an error, so no partial list
 * is returned.
 */
#include "runtime/classes/xpm.h"

#include <cstdint>
#include <string_view>

#include "engine/containers.h"
#include "engine/error.h"
#include "engine/wstring.h"

namespace {

// One unsigned decimal number of the header, at most nine digits.
bool numero(std::string_view s, int64_t &n) {
    // Nine digits keep later sums in range: the last key, at most 999999999 + 8192 + 1, still fits
    // int32_t.
    if (s.empty() || s.size() > 9) return false;
    n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return true;
}

// The text of the entry with that key; a missing or non-text entry is bad data.
std::string entrada(wTable *tabla, int32_t clave) {
    wCell k{};
    k.type = W_INTEGER;
    k.integer = clave;
    if (!wTableHasKey(tabla, &k)) xpmNoValido();
    const wCell *v = wTableItem(tabla, &k);
    if (v->type != W_STRING) xpmNoValido();
    return std::string(wStringChars(v), static_cast<size_t>(wStringLength(v)));
}

}  // namespace

void xpmNoValido() { wErrorRaise(W_ERR_CONVERSION, "Datos XPM no v\xE1lidos"); }

std::vector<std::string> lineasXpm(const wCell *valor) {
    if (valor->type != W_TABLE) wErrorRaise(W_ERR_CONVERSION, "Se esperaba un table, no un %s", wTypeName(valor->type));
    wTable *tabla = valor->table;
    std::vector<std::string> lineas{entrada(tabla, 1)};

    // Width, height, colours and characters per pixel, separated by single blanks.
    int64_t campos[4];
    std::string_view resto = lineas[0];
    for (int i = 0; i < 4; ++i) {
        // The fourth field takes all that remains, so a trailing blank or fifth field fails in
        // numero, as does the empty field between two blanks.
        const size_t blanco = i < 3 ? resto.find(' ') : std::string_view::npos;
        if (i < 3 && blanco == std::string_view::npos) xpmNoValido();
        if (!numero(resto.substr(0, blanco), campos[i])) xpmNoValido();
        if (i < 3) resto.remove_prefix(blanco + 1);
    }
    const int64_t ancho = campos[0], alto = campos[1], colores = campos[2], porPixel = campos[3];
    if (ancho < 1 || alto < 1 || ancho > kLadoMaximoXpm || alto > kLadoMaximoXpm || colores < 1 || porPixel < 1)
        xpmNoValido();

    for (int64_t k = 2; k <= 1 + colores; ++k) lineas.push_back(entrada(tabla, static_cast<int32_t>(k)));
    // With 2 colours and height 8, colours are keys 2 to 3 and rows 4 to 11.
    for (int64_t k = 2 + colores; k <= 1 + colores + alto; ++k) {
        lineas.push_back(entrada(tabla, static_cast<int32_t>(k)));
        if (static_cast<int64_t>(lineas.back().size()) < ancho * porPixel) xpmNoValido();
    }
    return lineas;
}

// The pointers borrow from lineas, which must outlive them unchanged.
std::vector<const char *> punterosXpm(const std::vector<std::string> &lineas) {
    std::vector<const char *> p;
    p.reserve(lineas.size());
    for (const std::string &l : lineas) p.push_back(l.c_str());
    return p;
}
