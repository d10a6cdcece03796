#include "book/codificar.h"

#include <array>
#include <cstring>

const char *const claveLibro = "verano";

namespace {

// The plain alphabet and a second order of the same 63 characters. Neither holds a line
// end. Changing any of these texts makes every scrambled book unreadable.
constexpr char kAlfabeto[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#";
constexpr char kSegundoAlfabeto[] = "yDrsFNkG9c6CVzeHiJKBLP5O8gInQE4paumY1lf2UwAdh#tRSob73WTxjZqvX0M";
// The keyed alphabet starts with one of these, chosen by the key's length modulo 3.
constexpr const char *kInicios[3] = {"xgQA6", "TCvY4", "dhKMl"};

constexpr size_t kLongitud = sizeof kAlfabeto - 1;
static_assert(kLongitud == 63 && sizeof kSegundoAlfabeto - 1 == kLongitud);

bool enAlfabeto(char c) { return c != '\0' && std::strchr(kAlfabeto, c) != nullptr; }

// The alphabet permuted by the key: the start string, the key's characters that belong to
// the alphabet, then the second alphabet, each character once.
std::string alfabetoConClave(const char *clave) {
    std::string t = kInicios[std::strlen(clave) % 3];
    auto agregar = [&t](char c) {
        if (enAlfabeto(c) && t.find(c) == std::string::npos) t += c;
    };
    for (const char *p = clave; *p; ++p) agregar(*p);
    for (const char *p = kSegundoAlfabeto; *p; ++p) agregar(*p);
    return t;
}

}  // namespace

void codificarBytes(char *texto, size_t n, const char *clave, int modo) {
    const std::string conClave = alfabetoConClave(clave ? clave : "");
    // Position i of the plain alphabet corresponds to position i of the keyed one.
    const char *desde = modo == MODO_CODIFICAR ? kAlfabeto : conClave.c_str();
    const char *hacia = modo == MODO_CODIFICAR ? conClave.c_str() : kAlfabeto;
    std::array<char, 256> tabla;
    for (int b = 0; b < 256; ++b) tabla[b] = static_cast<char>(b);
    for (size_t i = 0; i < kLongitud; ++i) tabla[static_cast<unsigned char>(desde[i])] = hacia[i];
    for (size_t i = 0; i < n; ++i) texto[i] = tabla[static_cast<unsigned char>(texto[i])];
}

std::string codificarTexto(std::string_view texto, const char *clave, int modo) {
    std::string r(texto);
    codificarBytes(r.data(), r.size(), clave, modo);
    return r;
}
