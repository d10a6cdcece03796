/*
 * Tools for word lists kept as plain text, where blanks part the words and a word may end in an
 * image mark such as "?2", and a hash table from key to text. palabrasDe does the splitting that
 * the list functions build on, and sinImagen cuts the marks. Case is folded for A to Z only,
 * whatever the locale, so accented CP1252 letters match only byte for byte. Functions that return
 * views point into their argument, which must outlive the result.
 */
#include "editor/script/palabras.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Only the space parts words; the wider set of esEspacio serves for trimming, so a tab inside a
// list belongs to its word.
bool esBlanco(char c) { return c == ' '; }
bool esEspacio(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool esLetraODigito(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
char aMinuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char aMayuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "print?2" gives "print"; the cut is at the first "?".
std::string_view sinImagen(std::string_view palabra) {
    size_t q = palabra.find('?');
    return q == std::string_view::npos ? palabra : palabra.substr(0, q);
}

bool empiezaCon(std::string_view texto, std::string_view prefijo) {
    return texto.size() >= prefijo.size() && texto.compare(0, prefijo.size(), prefijo) == 0;
}

}  // namespace

uint32_t indiceClave(std::string_view clave) {
    uint32_t valor = 0;
    // "ab" gives 97 * 31 + 98 = 3105 before the remainder. The cast gives accented letters the
    // same slot whether char is signed or not; overflow wraps, as unsigned arithmetic does.
    for (char c : clave) valor = valor * 31u + static_cast<unsigned char>(c);
    return valor % RANURAS_TABLA_PALABRAS;
}

TablaPalabras::TablaPalabras() : ranuras_(RANURAS_TABLA_PALABRAS) {}

// Keys that share a slot are kept side by side in it, and an equal key has its value replaced, so
// a key appears once. Keys compare byte for byte; a caller that wants to ignore case must fold
// them first.
uint32_t TablaPalabras::estEnTabla(std::string_view clave, std::string valor) {
    uint32_t r = indiceClave(clave);
    for (auto &par : ranuras_[r])
        if (par.first == clave) {
            par.second = std::move(valor);
            return r;
        }
    ranuras_[r].emplace_back(std::string(clave), std::move(valor));
    return r;
}

// The pointer holds until the table is changed: a new key in the same slot may move its
// neighbours.
const std::string *TablaPalabras::obtDeTabla(std::string_view clave) const {
    for (const auto &par : ranuras_[indiceClave(clave)])
        if (par.first == clave) return &par.second;
    return nullptr;
}

// A missing key and an empty value both give ""; obtDeTabla tells them apart.
std::string TablaPalabras::obt(std::string_view clave) const {
    const std::string *v = obtDeTabla(clave);
    return v ? *v : std::string();
}

void TablaPalabras::vaciar() {
    // The slots are emptied but stay in place, because indiceClave indexes them directly.
    for (auto &r : ranuras_) r.clear();
}

// Runs of blanks give no empty words: "  dim  if" yields "dim" and "if".
std::vector<std::string_view> palabrasDe(std::string_view texto) {
    std::vector<std::string_view> palabras;
    size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && esBlanco(texto[i])) ++i;
        size_t inicio = i;
        while (i < texto.size() && !esBlanco(texto[i])) ++i;
        if (i > inicio) palabras.push_back(texto.substr(inicio, i - inicio));
    }
    return palabras;
}

std::string minusculas(std::string_view texto) {
    std::string s(texto);
    for (char &c : s) c = aMinuscula(c);
    return s;
}

std::string mayusculas(std::string_view texto) {
    std::string s(texto);
    for (char &c : s) c = aMayuscula(c);
    return s;
}

bool igualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (aMinuscula(a[i]) != aMinuscula(b[i])) return false;
    return true;
}

size_t buscarSinMayusculas(std::string_view texto, std::string_view buscado, size_t desde) {
    if (buscado.size() > texto.size()) return std::string_view::npos;
    // The bound keeps every comparison inside the text; a start beyond the last possible place
    // gives npos.
    for (size_t i = desde; i + buscado.size() <= texto.size(); ++i)
        if (igualesSinMayusculas(texto.substr(i, buscado.size()), buscado)) return i;
    return std::string_view::npos;
}

std::string_view recortarDerecha(std::string_view texto) {
    size_t n = texto.size();
    while (n > 0 && esEspacio(texto[n - 1])) --n;
    return texto.substr(0, n);
}

std::string_view recortar(std::string_view texto) {
    texto = recortarDerecha(texto);
    size_t i = 0;
    while (i < texto.size() && esEspacio(texto[i])) ++i;
    return texto.substr(i);
}

// Inner blanks go too: "end if" becomes "endif".
std::string sinBlancos(std::string_view texto) {
    std::string s;
    for (char c : texto)
        if (!esBlanco(c)) s += c;
    return s;
}

bool esCaracterPalabra(unsigned char c) { return esLetraODigito(c) || c == '_'; }

// Exact mode ignores marks on both sides, so "Dim?1" is found in "dim?3". Otherwise a word of the
// list need only begin with the text: "di" finds "dim?1", and an empty text matches in any list
// that has a word.
bool contienePalabra(std::string_view palabra, std::string_view lista, bool exacta) {
    std::string buscada = sinBlancos(palabra);
    // With its blanks gone the text is a single word, so the call just cuts its mark.
    if (buscada.find('?') != std::string::npos) buscada = quitarImagenes(buscada, false);
    if (exacta) {
        for (std::string_view pieza : palabrasDe(lista))
            if (igualesSinMayusculas(sinImagen(pieza), buscada)) return true;
        return false;
    }
    const std::string menor = minusculas(buscada), mayor = mayusculas(buscada);
    for (std::string_view pieza : palabrasDe(lista)) {
        std::string p = minusculas(pieza);
        if (empiezaCon(p, menor) || empiezaCon(p, mayor)) return true;
    }
    return false;
}

// "If?1 Then?1" gives "If Then " with `separar` and "IfThen" without.
std::string quitarImagenes(std::string_view lista, bool separar) {
    std::string s;
    for (std::string_view pieza : palabrasDe(lista)) {
        s += sinImagen(pieza);
        if (separar) s += ' ';
    }
    return s;
}

// Sorts lower-case copies, then writes each word in the first spelling met: "If dim IF" gives "dim
// If If ". Repeated words are kept.
std::string ordenarPalabras(std::string_view lista) {
    std::vector<std::string_view> palabras = palabrasDe(lista);
    std::vector<std::string> menores;
    menores.reserve(palabras.size());
    std::unordered_map<std::string, std::string_view> primera;
    for (std::string_view p : palabras) {
        menores.push_back(minusculas(p));
        // try_emplace leaves an earlier entry alone, which is what makes the first spelling win.
        primera.try_emplace(menores.back(), p);
    }
    std::sort(menores.begin(), menores.end());
    std::string s;
    s.reserve(lista.size() + 1);
    for (const std::string &m : menores) (s += primera[m]) += ' ';
    return s;
}

// The line itself serves as the list, so a word touching a symbol, as in "if(", does not count as
// "if"; separarSimbolos can part them beforehand.
bool tienePalabra(std::string_view linea, std::string_view clave) { return contienePalabra(clave, linea, true); }

// Compares the whole last word: "endif" does not end in "if".
bool terminaLineaEn(std::string_view linea, std::string_view palabra) {
    std::vector<std::string_view> palabras = palabrasDe(recortarDerecha(linea));
    return !palabras.empty() && igualesSinMayusculas(palabras.back(), palabra);
}

std::string primeraPalabra(std::string_view linea) {
    std::vector<std::string_view> palabras = palabrasDe(linea);
    return palabras.empty() ? std::string() : minusculas(palabras.front());
}

std::string cortarEnSimbolo(std::string_view palabra) {
    size_t i = 0;
    while (i < palabra.size()) {
        unsigned char c = static_cast<unsigned char>(palabra[i]);
        // White space does not stop the cut: "a b.c" gives "a b". An accented letter does, as it
        // is not a word character here.
        if (!esCaracterPalabra(c) && !esEspacio(static_cast<char>(c))) break;
        ++i;
    }
    return std::string(palabra.substr(0, i));
}

std::string separarSimbolos(std::string_view linea) {
    linea = recortarDerecha(linea);
    std::string s;
    s.reserve(linea.size() * 2);
    for (size_t i = 0; i < linea.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(linea[i]);
        // "a=b" becomes "a = b". The first character is copied as it is, so "(a)" gives "(a ) ".
        if (i > 0 && !esCaracterPalabra(c) && c != ' ') {
            s += ' ';
            s += static_cast<char>(c);
            s += ' ';
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

// "12px" gives 12; a text that does not start with a digit, such as "-3" or "", gives 0.
int leerEnteroInicial(std::string_view texto) {
    long long n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        // Tested after each digit, so a long number stops at the largest int before `n` itself can
        // overflow.
        if (n > 2147483647LL) return 2147483647;
    }
    return static_cast<int>(n);
}
