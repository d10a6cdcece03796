// The files a book refers to outside its own text files: include files, data resources,
// page backgrounds, and the images, HTML page or video of some objects. These operations
// keep them with the book: they collect them into the book's "datos" folder ("datos/include"
// for include files) and point the records at the copies; they copy them into another
// folder (binding, export to the gallery), checking that each exists; and they move an
// entry of the include or data list.
//
// Every operation answers 1 on success and 0 on failure. The collecting operations append
// report lines to textoMensajes (mensajes.h); a missing file found while verifying goes to
// the message sink as ClaseMensaje::ErrorRecurso. "datos" is relative to the working
// folder. Every copy writes a temporary file beside its target and renames it, so a
// failed copy leaves an earlier target whole; a target whose file name is empty, "." or
// ".." is never written.
//
//     // Collect the book's files into <book folder>/datos and save it with the new paths.
//     if (gestionarRecursosEnCarpetaLibro(libro)) libro.guardar(...);
#pragma once

#include <string>

#include "book/registro_libro.h"

// Copies one file whole, the way every operation here does: the target is replaced only once
// the copy is complete; a source that is the target itself is already in place; a target
// whose file name is empty, "." or ".." is refused. False when nothing was copied.
bool copiarFicheroRecurso(const std::string &origen, const std::string &destino);

// Move entry n one place up (n in 2..count) or down (n in 1..count - 1); 0 and the list
// unchanged otherwise.
int subirElementoLista(ListaTextos &lista, int n);
int bajarElementoLista(ListaTextos &lista, int n);

// One object's files. With a target folder, each file field becomes folder/path and
// nothing is copied. Without one (empty text), each becomes "datos/<file name>": copied
// there unless that file exists; a failed copy is reported and stops at that field.
int copiarRecursosObjeto(RegistroLibro &libro, RegistroObjeto *objeto, const char *carpetaDestino);

// Collects every file of the book into "datos" of the working folder, which the caller has
// made the book folder: include files, data resources, page backgrounds, object files, in
// that order, each copied unless its target exists and then re-pointed at it. Stops at the
// first failure, after making `carpetaRetorno` the working folder again.
int gestionarRecursos(RegistroLibro &libro, const char *carpetaRetorno);
// The same from any working folder: enters carpetaLibro and comes back on every path.
int gestionarRecursosEnCarpetaLibro(RegistroLibro &libro);

// Copies the include files into an existing folder (a missing entry is also looked for in
// carpetaLibro); 0 when the folder or an include file is missing. Records unchanged.
int copiarFicherosInclude(const RegistroLibro &libro, const char *carpetaDestino);

// Checks and copies one object's files into a folder; a missing file is reported. Mode 1
// also points each field at its bare file name.
int verificarFicherosObjeto(RegistroLibro &libro, RegistroObjeto *objeto, const char *carpetaDestino, int modo);

// Checks and copies every page background, object file and data resource into an existing
// folder, with carpetaLibro as the working folder meanwhile. Records unchanged.
int verificarFicheros(RegistroLibro &libro, const char *carpetaDestino);
