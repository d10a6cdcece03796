// Object files: one object of a page written to a file of its own, with the resource files
// it uses copied beside it, and such a file read back into a page of any book. The file is
// the object block of the page files between "<file>" and "<endfile>" (no line feed after
// it), its "#nombre" 0: the name travels as the file's name. Window-free.
//
//     exportarObjetoAFichero(libro, pagina, 1, "/tmp/exp/foto1", "/tmp/exp");
//     importarObjetoDeFichero(libro, pagina, "/tmp/exp/foto1", "foto1");
#pragma once

#include <string>

#include "book/registro_libro.h"

// The file's text for a copy of an object (its name already "0", its paths as they are to
// be written).
std::string textoObjetoExportado(const RegistroLibro &libro, const RegistroObjeto *copia);

// Writes object n of the page to `ruta`, its files copied into `carpeta` and referred to by
// bare name; a missing file is reported by the model and keeps its path (and so do the
// ones after it). The book is not changed. False when `ruta` exists already or cannot be
// created: nothing is written then.
bool exportarObjetoAFichero(RegistroLibro &libro, const RegistroPagina *pagina, int n, const std::string &ruta,
                            const std::string &carpeta);

// Appends the object of the file to the page under `nombre` (lower-cased) and points its
// files at the file's folder. Null, and the page unchanged, when the file does not read as
// an object file (the reader reports why).
RegistroObjeto *importarObjetoDeFichero(RegistroLibro &libro, RegistroPagina *pagina, const std::string &ruta,
                                        const std::string &nombre);

// The folder part of a path (before its last separator, either "/" or "\"), and the file part.
std::string carpetaDeRuta(const std::string &ruta);
std::string ficheroDeRuta(const std::string &ruta);
