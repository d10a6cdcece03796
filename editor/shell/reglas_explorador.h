// The book explorer's rules without its window: the keys of its nodes ("root", "%d_" for
// page p, "%d_%d" for object o of page p), the icon of each kind, and what a drop of one
// node onto another does to the book.
//
//     const ClaveNodo c = leerClave("3_12");     // page 3, object 12
//     iconoTipo(TIPO_BOTON);                       // 2
#pragma once

#include <string>

class RegistroLibro;
struct RegistroObjeto;
struct RegistroPagina;

std::string claveLibro();                  // "root"
std::string clavePagina(int p);            // "3_"
std::string claveObjeto(int p, int o);     // "3_12"

struct ClaveNodo {
    bool libro = false;  // the book node
    int pagina = 0;      // page number (1-based); 0 for the book node or a key that reads as none
    int objeto = 0;      // object number; 0 for a page
};
ClaveNodo leerClave(const std::string &clave);

// The icon files of the tree, in index order: the book, pages, then the kinds.
constexpr int NUM_ICONOS_EXPLORADOR = 13;
extern const char *const kIconosExplorador[NUM_ICONOS_EXPLORADOR];
// The icon index of an object kind; kinds without an icon of their own (a group) take 0.
int iconoTipo(int tipo);

// A drop of the dragged node (its label) onto a target node (its key, its label and its
// parent's label). The page or object moved is the current one. The book changes only
// through its own operations; `modificado` says the editor marks the book modified (also
// when a name clash kept the object where it was).
struct Soltado {
    const std::string &etiquetaArrastrada;
    const std::string &claveDestino;
    const std::string &etiquetaDestino;
    const std::string &etiquetaPadreDestino;
};
struct ResultadoSoltar {
    bool modificado = false;
    RegistroPagina *paginaActual = nullptr;
    RegistroObjeto *objetoActual = nullptr;
};
ResultadoSoltar soltarNodo(RegistroLibro &libro, const Soltado &s, RegistroPagina *paginaActual,
                           RegistroObjeto *objetoActual);
