// Text rules of the behaviour editor: how parameter texts are quoted, unquoted, read as
// numbers and turned into link rows. Every text is CP1252; nothing here needs a window.
//
//   entrecomillar("boton2")        -> "\"boton2\""
//   quitarComillas("\"boton2\"  ") -> "boton2"
//   leerEntero("  -12abc")         -> -12
//   textoEnlace("PageEnter", accion) -> "PageEnter ===> zsespera: 500"
#pragma once

#include <string>
#include <string_view>

#include "book/registros.h"

// The text between two double quotes; quotes inside it are not escaped.
std::string entrecomillar(std::string_view texto);
// Trailing white space cut, then one leading and one trailing double quote removed.
std::string quitarComillas(std::string_view texto);
// Trailing white space cut (blanks, tabs, line ends).
std::string recortarFinal(std::string_view texto);
// A decimal integer read as C's atoi reads it: leading white space, an optional sign,
// digits, the rest ignored; no digits give 0. Values beyond 32 bits saturate.
int leerEntero(std::string_view texto);

// The two characters backslash and n become a line break (on the way into a text box) and
// back (on the way out), so that a multi-line text is stored on one line.
std::string barraNASaltos(std::string_view texto);
std::string saltosABarraN(std::string_view texto);
// Every backslash becomes a forward slash (paths typed on Windows).
std::string barrasNormales(std::string_view texto);

// One row of the links list: the event name, " ===> ", the routine name and, when the
// action has parameters, ": " and its texts as stored, joined by ", ".
std::string textoEnlace(std::string_view nombreEvento, const RegistroAccion &accion);
