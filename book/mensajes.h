// Messages of the book files, and the process-wide folder and message texts the reader
// shares with the editor, the runtime and the resource operations.
//
// The book model shows nothing itself. Every failure it reports goes through one sink that
// the program connects to what it needs (the runtime to its error box, the editor to its
// messages pane and boxes, the tests to a list); with nothing connected, reports are only
// dropped. Every text is CP1252.
#pragma once

#include <functional>
#include <string>

// What a report is, so that each program can show it its own way.
enum class ClaseMensaje {
    ErrorLectura,    // a book file could not be read: shown as an error of the log
    ErrorEscritura,  // a book file could not be written: shown in a box titled "Error"
    ErrorRecurso,    // a file the book refers to is missing: shown in a box titled "Error"
};

using ReceptorMensajes = std::function<void(ClaseMensaje clase, const char *texto)>;

// Connects the sink; an empty function disconnects it. Returns the sink connected before,
// so that a caller (a test) can put it back.
ReceptorMensajes conectarReceptorMensajes(ReceptorMensajes receptor);
// Hands a report to the sink.
void comunicarMensaje(ClaseMensaje clase, const std::string &texto);

// Called after a book has been saved in its folder, with the path of its book file. The
// editor connects its recent-books list here; nothing else needs it.
using AvisoLibroGuardado = std::function<void(const char *ruta)>;
AvisoLibroGuardado conectarAvisoLibroGuardado(AvisoLibroGuardado aviso);
void avisarLibroGuardado(const char *ruta);

// Reading messages: the reader appends every key line it walks and every line it skips;
// a page file that cannot be loaded replaces the whole text. The editor shows it after a
// load and empties it when it chooses.
extern std::string textoMensajes;

// The book's folder, ending with the separator ("" while no book is open). The reader
// makes it the engine's script folder and the process's working folder before it opens a
// file, so that relative paths of a book name files of its folder.
extern std::string carpetaLibro;

// printf-style formatting into a text of any length. The format is always a literal of
// ours: outside text enters only through "%s".
std::string formatearTexto(const char *formato, ...) __attribute__((format(printf, 1, 2)));
