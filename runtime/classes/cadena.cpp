// `zscc`: the scripts' mutable byte string. Its native is a std::string (CP1252 bytes, one
// per character) changed in place by its methods; positions are 0-based bytes.
//
// Settled where the class leaves it open: a position outside the text reads "" and writes
// nothing; an empty character argument finds nothing (-1, 0, the before/after methods as
// "not found") and pads with a blank; a negative count is taken as larger than any text,
// as an unsigned size would be (izquierda/derecha give the whole text, subcadena goes to
// the end, truncate/remover keep everything, reservar reserves nothing). Letters and case
// are those of the C locale (ASCII), as the engine's ucase.
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"

namespace {

using Texto = std::string;

bool esBlanco(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool esLetra(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool esDigito(unsigned char c) { return c >= '0' && c <= '9'; }
char mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A count given by a script: negative ones are larger than any text.
size_t cuentaDe(int32_t n) { return n < 0 ? std::string::npos : static_cast<size_t>(n); }

// The character of a character argument: its first byte; -1 for an empty text.
int caracter(const Metodo &m, int i) {
    std::string_view s = m.texto(i);
    return s.empty() ? -1 : static_cast<unsigned char>(s[0]);
}

// Position of the first (or last) occurrence of the character; npos when absent.
size_t buscarCaracter(const Texto &t, int c, bool desdeFinal) {
    if (c < 0) return Texto::npos;
    return desdeFinal ? t.rfind(static_cast<char>(c)) : t.find(static_cast<char>(c));
}

// -1, 0 or 1, byte by byte over the shorter text, the shorter being smaller.
int comparar(const Texto &a, const Texto &b, bool sinCaso) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(sinCaso ? minuscula(a[i]) : a[i]);
        unsigned char y = static_cast<unsigned char>(sinCaso ? minuscula(b[i]) : b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// ---- wrappers ----

void nueva() {
    Metodo m;
    m.enlazar(new Texto);
    m.sinResultado();
}
void finalizar() {
    Metodo m;
    delete static_cast<Texto *>(m.nativoYo());
    m.soltarNativo();
    m.sinResultado();
}
void cadena() {
    Metodo m;
    m.devolverTexto(m.yo<Texto>());
}
void longitud() {
    Metodo m;
    m.devolverNumero(static_cast<float>(m.yo<Texto>().size()));
}
void vacia() {
    Metodo m;
    m.devolverBandera(m.yo<Texto>().empty());
}
void vaciar() {
    Metodo m;
    m.yo<Texto>().clear();
    m.sinResultado();
}
void reservar() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    const int32_t n = m.entero(1);
    // Room only: a request the memory cannot meet leaves the text as it is.
    if (n > 0) try {
            t.reserve(static_cast<size_t>(n));
        } catch (const std::bad_alloc &) {
        }
    m.sinResultado();
}
void optimizar() {
    Metodo m;
    m.yo<Texto>().shrink_to_fit();
    m.sinResultado();
}
// (texto [, n]): the first n bytes of texto, all of it for -1 or a count beyond it.
void agregar() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    std::string_view s = m.texto(1);
    if (m.dado(2)) s = s.substr(0, cuentaDe(m.entero(2)));
    t.append(s);
    m.sinResultado();
}
void agregarInicio() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    const Texto &otra = m.valor<Texto>(1, clase::zscc);
    t.insert(0, otra);
    m.sinResultado();
}
void obtCaracter() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const size_t n = cuentaDe(m.entero(1));
    m.devolverTexto(n < t.size() ? std::string_view(t).substr(n, 1) : std::string_view());
}
void estCaracter() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    const size_t n = cuentaDe(m.entero(1));
    const int c = caracter(m, 2);
    if (n < t.size() && c >= 0) t[n] = static_cast<char>(c);
    m.sinResultado();
}
void ultimo() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    m.devolverTexto(t.empty() ? std::string_view() : std::string_view(t).substr(t.size() - 1));
}
void izquierda() {
    Metodo m;
    m.devolverTexto(std::string_view(m.yo<Texto>()).substr(0, cuentaDe(m.entero(1))));
}
void derecha() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const size_t n = cuentaDe(m.entero(1));
    m.devolverTexto(n >= t.size() ? std::string_view(t) : std::string_view(t).substr(t.size() - n));
}
// (pos, n): n bytes from pos, to the end for a negative n; "" from beyond the end.
void subcadena() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const size_t pos = cuentaDe(m.entero(1));
    const size_t n = cuentaDe(m.entero(2));
    m.devolverTexto(pos < t.size() ? std::string_view(t).substr(pos, n) : std::string_view());
}
// Keeps the first n bytes (truncate and remover).
void truncar() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    const size_t n = cuentaDe(m.entero(1));
    if (n < t.size()) t.resize(n);
    m.sinResultado();
}
void removerUltimo() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    if (!t.empty()) t.pop_back();
    m.sinResultado();
}
// ([desdederecha]): the end when given and not 0; else the start.
void recortar() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    const bool desdeDerecha = m.cuenta() == 1 && m.bandera(1);
    if (desdeDerecha) {
        size_t fin = t.size();
        while (fin > 0 && esBlanco(static_cast<unsigned char>(t[fin - 1]))) --fin;
        t.resize(fin);
    } else {
        size_t inicio = 0;
        while (inicio < t.size() && esBlanco(static_cast<unsigned char>(t[inicio]))) ++inicio;
        t.erase(0, inicio);
    }
    m.sinResultado();
}
// (n [, car [, alFinal]]): n copies of car (a blank by default) in front, or at the end
// when the third argument is given and not 0.
void rellenar() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    const int32_t n = m.entero(1);
    int c = m.dado(2) ? caracter(m, 2) : ' ';
    if (c < 0) c = ' ';
    const bool alFinal = m.dado(3) && m.bandera(3);
    if (n > 0) {
        if (alFinal) t.append(static_cast<size_t>(n), static_cast<char>(c));
        else t.insert(0, static_cast<size_t>(n), static_cast<char>(c));
    }
    m.sinResultado();
}
template <char (*conversion)(char)>
void copiaConvertida() {
    Metodo m;
    Texto copia = m.yo<Texto>();
    for (char &c : copia) c = conversion(c);
    m.devolverTexto(copia);
}
template <char (*conversion)(char)>
void convertir() {
    Metodo m;
    for (char &c : m.yo<Texto>()) c = conversion(c);
    m.sinResultado();
}
// (caracter [, desdeelfinal]).
void buscar() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const size_t p = buscarCaracter(t, caracter(m, 1), m.dado(2) && m.bandera(2));
    m.devolverNumero(p == Texto::npos ? -1.0f : static_cast<float>(p));
}
void frecuencia() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const int c = caracter(m, 1);
    size_t n = 0;
    if (c >= 0)
        for (char x : t) n += static_cast<unsigned char>(x) == c;
    m.devolverNumero(static_cast<float>(n));
}
void contiene() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    m.devolverBandera(t.find(m.valor<Texto>(1, clase::zscc)) != Texto::npos);
}
template <bool sinCaso>
void compararCon() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    m.devolverNumero(static_cast<float>(comparar(t, m.valor<Texto>(1, clase::zscc), sinCaso)));
}
// (str1, str2 [, todos]): the count of replacements; text put in is never searched again.
void reemplazar() {
    Metodo m;
    Texto &t = m.yo<Texto>();
    const Texto de(m.texto(1));
    const Texto por(m.texto(2));
    const bool todos = !m.dado(3) || m.bandera(3);
    size_t cuenta = 0;
    if (!de.empty()) {
        size_t p = 0;
        while ((p = t.find(de, p)) != Texto::npos) {
            t.replace(p, de.size(), por);
            p += por.size();
            ++cuenta;
            if (!todos) break;
        }
    }
    m.devolverNumero(static_cast<float>(cuenta));
}
// (inicio [, resto]) and (final [, resto]): the rest goes to the second zscc on a match.
void comienzaCon() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const std::string_view inicio = m.texto(1);
    Texto *resto = m.dado(2) ? m.objeto<Texto>(2, clase::zscc) : nullptr;
    const bool si = std::string_view(t).substr(0, inicio.size()) == inicio;
    if (si && resto) *resto = t.substr(inicio.size());
    m.devolverBandera(si);
}
void finalizaCon() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const std::string_view final = m.texto(1);
    Texto *resto = m.dado(2) ? m.objeto<Texto>(2, clase::zscc) : nullptr;
    const bool si = t.size() >= final.size() && std::string_view(t).substr(t.size() - final.size()) == final;
    if (si && resto) *resto = t.substr(0, t.size() - final.size());
    m.devolverBandera(si);
}
// The text before or after the first or last occurrence of a character, and what each
// gives when the character does not occur.
template <bool ultimaVez, bool despues, bool todoSiFalta>
void parte() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    const size_t p = buscarCaracter(t, caracter(m, 1), ultimaVez);
    std::string_view r;
    if (p == Texto::npos) r = todoSiFalta ? std::string_view(t) : std::string_view();
    else r = despues ? std::string_view(t).substr(p + 1) : std::string_view(t).substr(0, p);
    m.devolverTexto(r);
}
void esPalabra() {
    Metodo m;
    bool si = true;
    for (char c : m.yo<Texto>()) si = si && esLetra(static_cast<unsigned char>(c));
    m.devolverBandera(si);
}
void esNumero() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    while (i < t.size() && esDigito(static_cast<unsigned char>(t[i]))) ++i;
    m.devolverBandera(i == t.size());
}
// The decimal number the text begins with (leading blanks skipped), 0 when none: digits,
// a point and an exponent, never the hexadecimal or named forms of the C library.
void aNumero() {
    Metodo m;
    const Texto &t = m.yo<Texto>();
    size_t i = 0;
    while (i < t.size() && esBlanco(static_cast<unsigned char>(t[i]))) ++i;
    const size_t inicio = i;
    auto digitos = [&] {
        size_t n = 0;
        while (i < t.size() && esDigito(static_cast<unsigned char>(t[i]))) ++i, ++n;
        return n;
    };
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    size_t n = digitos();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n += digitos();
    }
    double valor = 0;
    if (n > 0) {
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            const size_t antes = i++;
            if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
            if (digitos() == 0) i = antes;
        }
        valor = std::strtod(t.substr(inicio, i - inicio).c_str(), nullptr);
    }
    m.devolverNumero(static_cast<float>(valor));
}

}  // namespace

const MiembroClase kMiembrosCadena[] = {
    {"new", nueva, 0, 0, ""},
    {"finalize", finalizar, 0, 0, ""},
    {"string", cadena, 0, 0, ""},
    {"obtstring", cadena, 0, 0, ""},
    {"longitud", longitud, 0, 0, ""},
    {"vacia", vacia, 0, 0, ""},
    {"vaciar", vaciar, 0, 0, ""},
    {"reservar", reservar, 1, 0, "n as integer"},
    {"optimizar", optimizar, 0, 0, ""},
    {"agregar", agregar, 1, 1, "texto as string"},
    {"agregarinicio", agregarInicio, 1, 0, "texto as string"},
    {"obtcaracter", obtCaracter, 1, 0, "n as integer"},
    {"estcaracter", estCaracter, 2, 0, "n as integer, char as string"},
    {"ultimo", ultimo, 0, 0, ""},
    {"izquierda", izquierda, 1, 0, "n as integer"},
    {"derecha", derecha, 1, 0, "n as integer"},
    {"subcadena", subcadena, 2, 0, "pos as integer, ncaracteres as integer"},
    {"truncate", truncar, 1, 0, "pos as integer"},
    {"remover", truncar, 1, 0, "n as integer"},
    {"removerultimo", removerUltimo, 0, 0, ""},
    {"trim", recortar, 0, 1, "desdederecha as integer = true"},
    {"pad", rellenar, 1, 2, "n as integer, car as string=, fromRight as integer = true"},
    {"mayusculas", copiaConvertida<mayuscula>, 0, 0, ""},
    {"minusculas", copiaConvertida<minuscula>, 0, 0, ""},
    {"convertirmayusculas", convertir<mayuscula>, 0, 0, ""},
    {"convertirminusculas", convertir<minuscula>, 0, 0, ""},
    {"buscar", buscar, 1, 1, "caracter as string, desdeelfinal as integer"},
    {"freq", frecuencia, 1, 0, "caracter as string"},
    {"contiene", contiene, 1, 0, "str as zsCC"},
    {"comparar", compararCon<false>, 1, 0, "str as zsCC"},
    {"cmpnocase", compararCon<true>, 1, 0, "str as zsCC"},
    {"reemplazar", reemplazar, 2, 1, "str1 as string, str2 as string, todos as integer = true"},
    {"comienzacon", comienzaCon, 1, 1, "inicio as string, resto as zsCC=NULL"},
    {"finalizacon", finalizaCon, 1, 1, "final as string, resto as zsCC=NULL"},
    {"antesprimero", parte<false, false, true>, 1, 0, "caracter as string"},
    {"antesultimo", parte<true, false, false>, 1, 0, "caracter as string"},
    {"despuesprimer", parte<false, true, false>, 1, 0, "caracter as string"},
    {"despuesultimo", parte<true, true, true>, 1, 0, "caracter as string"},
    {"espalabra", esPalabra, 0, 0, ""},
    {"esnumero", esNumero, 0, 0, ""},
    {"anumber", aNumero, 0, 0, ""},
    {},
};
