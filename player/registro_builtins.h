// The model builtins ("reg" rows of the builtin table): scripts build and change the
// stored book, read and write book files and collect a book's resources. They act on the
// records of one book model that the host hands over (its session's model in the
// runtime, a model of its own in the console host), never on live objects: the player
// shows a change when it next builds a page from the records.
//
//     RegistroLibro libro;
//     vincularBuiltinsRegistro(libro);  // before wEngineStart
//     wEngineStart(); ...
#pragma once

#include "book/mensajes.h"

class RegistroLibro;

// Binds every model builtin to act on `libro`, which must outlive the engine's use of it.
void vincularBuiltinsRegistro(RegistroLibro &libro);

// A report of the book model (a failed read or write, a missing resource) on standard
// error, one line each: what a host without a window connects to the message sink, and
// what the runtime writes besides its box.
void escribirMensajeLibro(ClaseMensaje clase, const char *texto);
