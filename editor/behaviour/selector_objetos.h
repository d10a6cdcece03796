// The entries of a parameter dialog's object chooser: the book's pages, every object of the
// current page, or its objects of one kind, and which entry the stored text names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class RegistroLibro;
struct RegistroPagina;

struct EntradasSelector {
    std::vector<std::string> nombres;  // in book order
    int seleccion = -1;                // 0-based entry named by the stored text; -1 none
};

// `filtro`: -3 the pages, -2 every object of the page, -1 nothing, otherwise the objects
// whose kind code equals it. The stored text is compared without its quotes; when several
// entries equal it, the last one wins. A null book or page lists nothing (pages need only
// the book).
EntradasSelector entradasSelector(const RegistroLibro *libro, const RegistroPagina *pagina,
                                  std::string_view valor, int filtro);
