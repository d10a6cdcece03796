// The line scrambler of book files: a keyed substitution of a fixed alphabet of 63 ASCII
// characters. It only hides a bound book from casual reading. Line ends and every byte
// outside the alphabet (accented letters included) pass unchanged, so a scrambled text
// has the same lines, the same length and the same bytes outside the alphabet.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr int MODO_CODIFICAR = 0;    // plain -> scrambled (writing)
constexpr int MODO_DESCODIFICAR = 1;  // scrambled -> plain (reading)

// The key every book file is scrambled with. A file scrambled with another key does not
// read back.
extern const char *const claveLibro;

// A new text of the same length. For any text t and key k,
// codificarTexto(codificarTexto(t, k, 0), k, 1) == t.
std::string codificarTexto(std::string_view texto, const char *clave, int modo);
// The same, done on n bytes in place (a whole file read as one block).
void codificarBytes(char *texto, size_t n, const char *clave, int modo);
