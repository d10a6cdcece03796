// Paths inside the book model. Books made on Windows hold backslashes; every path that
// enters the model is rewritten to this platform's separator first.
#pragma once

constexpr char SEPARADOR_RUTA = '/';

// A new engine C string, owned by the caller: every backslash and every slash becomes the
// separator, and a doubled slash becomes one ("a//b" -> "a/b", "a///b" -> "a//b").
// Null is taken as the empty path.
char *normalizarRuta(const char *ruta);

// The file name of a path: the part after its last separator, or the whole path.
const char *nombreFicheroRuta(const char *ruta);
