// Where a failing program line was written. The runtime knows it for every line of the
// program it generated from a book (OrigenLinea, written as a short text beside the line's
// record in the engine and, under the editor's preview, in the error report after the
// failing line). The editor reads that origin first: RegistroLibro::buscarOrigenCodigo
// (line, origin) opens the script it names at its line. Reports without an origin (and
// origins that do not fit the book) fall back to the search by text: the one-argument
// buscarOrigenCodigo finds the script that holds the failing line's text (an include file,
// the book script, a page script or an object script, the first in that order).
//
// Either way the result is left here, for the editor to open that script at that line.
//
//     OrigenLinea o{TipoOrigen::Pagina, 2, -1, 5};
//     textoOrigen(o)                  // "pagina 2 5": page 2's script, its line 5 (0-based)
//     leerOrigen("pagina 2 5").tipo   // TipoOrigen::Pagina
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

enum class TipoOrigen {
    Ninguno,   // not known (an older report, a line compiled while the program ran)
    Libro,     // the book script
    Pagina,    // a page script
    Objeto,    // an object script
    Generado,  // written by the program text itself: headers, declarations, action routines
    Incluido,  // an include file
};

// The origin of one program line.
struct OrigenLinea {
    TipoOrigen tipo = TipoOrigen::Ninguno;
    int32_t pagina = -1;  // 1-based (Pagina, Objeto)
    int32_t objeto = -1;  // 1-based within its page (Objeto)
    int32_t linea = -1;   // 0-based in the script (Libro, Pagina, Objeto); 1-based in the file (Incluido)
    std::string fichero;  // the include file as the runtime opened it (Incluido)
};

// "libro <line>", "pagina <page> <line>", "objeto <page> <object> <line>", "generado",
// "incluido <line> <file>"; "" for Ninguno.
std::string textoOrigen(const OrigenLinea &origen);
// The origin a text of textoOrigen names; Ninguno for any other text.
OrigenLinea leerOrigen(std::string_view texto);
