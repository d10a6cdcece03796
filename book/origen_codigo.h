// Where a failing program line was written. When the runtime reports a failing line
// ("line->->" and the line's text), RegistroLibro::buscarOrigenCodigo finds the script
// that holds that text (an include file, the book script, a page script or an object
// script) and leaves here what the editor needs to open it at that line.
//
// The search goes by text, not by number: lines of generated routines are found nowhere
// unless the same text also stands in a script.
#pragma once

#include <cstdint>

#include "book/registro_libro.h"

// Kind of script found: "libro", "página" (CP1252), "objeto", or "" (an include file, or
// nothing found).
extern const char *origenTipo;
// The caller sets these three to -1 before a search; a search writes only what it finds.
extern int32_t origenPagina;  // 1-based page whose script, or whose object's script, holds the line
extern int32_t origenObjeto;  // 1-based object of that page
extern int32_t origenLinea;   // 0-based line of the match in the book, page or object script

// Resets the four results for a new search.
void reiniciarOrigenCodigo();
