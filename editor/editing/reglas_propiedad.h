// The one check of names and numbers that the property grid and every naming command
// (books, pages, objects, gallery items) use: a rule class and its rules, each with the
// message the author sees when the value breaks it. Window-free; the editing shows the
// message in a box titled "Error" (Edicion::validarPropiedad).
//
//     if (const char *m = comprobarPropiedad("hw", "", 10001)) mostrar(m);  // "El rango válido ..."
#pragma once

#include <string_view>

// The message of the first rule of the class that the value breaks, or null when it passes.
// The class "nombre" reads only the text; the others only the integer. A class without rules
// (any other text) passes everything.
const char *comprobarPropiedad(std::string_view clase, std::string_view texto, long long valor);
