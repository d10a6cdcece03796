// The page import's rules without a window: what a chosen file must be (a page file, read
// into a scratch book), its page name (the file's name, lower-cased), the copy with its
// page name line replaced, and the file references of an imported page resolved against
// its source folder. Paths are CP1252.
#pragma once

#include <string>

class RegistroLibro;
struct RegistroPagina;

// True when the file reads as a page file (its page goes into a throwaway book).
bool esFicheroPagina(const std::string &ruta);
// The page name a file brings: its name after the last "/", lower-cased.
std::string nombrePaginaDeFichero(const std::string &ruta);
// The page file's bytes with its fourth line (the page's name) replaced by `nombre`; the
// line keeps its end. "" when the file has fewer than four lines.
std::string renombrarFicheroPagina(const std::string &bytes, const std::string &nombre);
// For the page's background and its objects' files (images of images and buttons, the
// html page, the video): a path that names no file in the book's folder (the working
// folder) but does in `carpetaOrigen` (ending in "/") becomes the joined path. An empty
// path stays empty; nothing is copied.
void resolverRecursosPagina(RegistroLibro &libro, RegistroPagina *pagina, const std::string &carpetaOrigen);
