// The recent-books list: the file "reciente.log" of the editor's folder, one book path a
// line, newest first, at most five lines. The editor puts a book first when it opens or
// saves one, builds its "Recientes" entries from the list and empties it on request; the
// runtime has no such list. The file is named by its full path: the working folder is
// never changed.
//
// Lines compare without their ends. Lines read keep the end they had (CR LF, LF, CR or
// none for a last line without one); lines added end in CR LF. Every write replaces the
// file whole, so a failed write leaves the list as it was.
//
//     agregarLibroReciente(carpetaAplicacion + "reciente.log", rutaLibro);
//     for (const LineaReciente &l : leerLibrosRecientes(fichero)) ... l.texto ...
#pragma once

#include <string>
#include <vector>

constexpr int MAX_LIBROS_RECIENTES = 5;

struct LineaReciente {
    std::string texto;  // the path (CP1252), without its line end
    std::string fin;    // "\r\n", "\n", "\r", or "" for a last line without an end
};

// The lines of the file, creating it empty when it does not exist. A file that cannot be
// read, or that holds a NUL byte, is read as an empty list.
std::vector<LineaReciente> leerLibrosRecientes(const std::string &fichero);

// Puts the book first: nothing changes when it is first already; a line equal to it moves
// to the top; otherwise it is inserted at the top and, when the list then has more than
// five lines, line 6 goes. The path is normalised first. A path holding CR or LF is not
// added (it would read back as two entries). False when the list was not written.
bool agregarLibroReciente(const std::string &fichero, const char *ruta);

// Removes line k (0 the newest); the other lines keep their order and ends. False when
// the list was not written.
bool quitarLibroReciente(const std::string &fichero, size_t k);

// Leaves the file existing and empty; false when it could not be written.
bool vaciarLibrosRecientes(const std::string &fichero);
