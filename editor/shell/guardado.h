// Where the editor puts a book: the book file's name, folders cut from paths, and the
// check that Save as makes before it writes into a folder. Paths are CP1252 and cut at
// the last "/".
#pragma once

#include <string>

class RegistroLibro;

// The book file's name: the book's name (stored lower-cased) and ".qbk".
std::string ficheroLibro(const RegistroLibro &libro);
// A relative path made absolute against the process's working folder; normalised.
std::string rutaAbsoluta(const std::string &ruta);

// What stops Save as into `carpeta` (ending in "/"): the name of a file of the book (its
// book file or a page file) that the folder already holds, or the book file's name when
// the folder cannot be written; "" when the book can be written there. Saving a book over
// another book's files would destroy that book.
std::string conflictoGuardarComo(const std::string &carpeta, const RegistroLibro &libro);
