/*
 * Gives the explorer tree its node keys and pictures, and carries out a drop on it. A drop reads
 * the target's key to learn whether it fell on the book, a page or an object, then finds the
 * records by their labels and moves them in the book. The result hands back the selection, which
 * the caller must take over because a moved object may have another record.
 */
#include "editor/shell/reglas_explorador.h"

#include <cstdlib>
#include <cstring>

#include "book/registro_libro.h"
#include "book/descripcion_tipo.h"

std::string claveLibro() { return "root"; }
std::string clavePagina(int p) { return std::to_string(p) + "_"; }
// Object 2 of page 3 is "3_2" and page 3 itself is "3_"; leerClave depends on the "_" being there
// in both.
std::string claveObjeto(int p, int o) { return std::to_string(p) + "_" + std::to_string(o); }

ClaveNodo leerClave(const std::string &clave) {
    ClaveNodo c;
    if (clave == claveLibro()) {
        c.libro = true;
        return c;
    }
    const size_t raya = clave.find('_');
    if (raya == std::string::npos) return c;
    c.pagina = std::atoi(clave.substr(0, raya).c_str());
    // For a page key the text after "_" is empty and atoi gives 0, which marks the page itself
    // since objects count from 1.
    c.objeto = std::atoi(clave.substr(raya + 1).c_str());
    return c;
}

// The order is a contract: iconoTipo answers positions in this table, with the book at 0 and the
// page at 1. Each place needs a name, as strcmp cannot take a null one.
const char *const kIconosExplorador[NUM_ICONOS_EXPLORADOR] = {
    "recursos/libro", "recursos/pag",   "recursos/boton", "recursos/etiqueta", "recursos/imagen",
    "recursos/video", "recursos/texto", "recursos/tabla", "recursos/poligono", "recursos/lista",
    "recursos/html",  "recursos/cajat", "recursos/timer",
};

int iconoTipo(int tipo) {
    // The kind's own picture, among the tree's.
    const DescripcionTipo *d = buscarDescripcionTipo(tipo);
    // Starts at 2 to pass over the book and page pictures; "recursos/imagen" gives 4. A kind
    // without a match falls back to 0, the book's picture.
    for (int i = 2; d && d->icono && i < NUM_ICONOS_EXPLORADOR; ++i)
        if (std::strcmp(kIconosExplorador[i], d->icono) == 0) return i;
    return 0;
}

ResultadoSoltar soltarNodo(RegistroLibro &libro, const Soltado &s, RegistroPagina *paginaActual,
                           RegistroObjeto *objetoActual) {
    // Starts from the selection passed in, so a refused drop hands it back unchanged.
    ResultadoSoltar r{false, paginaActual, objetoActual};
    const ClaveNodo destino = leerClave(s.claveDestino);
    if (destino.libro || destino.pagina == 0) return r;
    if (destino.objeto == 0) {
        // The selection tells what is being dragged: with no current object it is a page.
        if (!objetoActual) {
            // A page onto a page: it takes the target's place.
            libro.cambiarPosicionPagina(s.etiquetaArrastrada.c_str(), s.etiquetaDestino.c_str());
        } else if (paginaActual) {
            // An object onto a page: it becomes that page's first object, unless the page has
            // one of its name.
            RegistroPagina *pagina = libro.obtPagina(libro.buscarPagina(s.etiquetaDestino.c_str()));
            const int n = libro.buscarObjeto(paginaActual, s.etiquetaArrastrada.c_str());
            if (pagina && n > 0 && !libro.existeObjeto(pagina, s.etiquetaArrastrada.c_str())) {
                // The record returned replaces the selected one; on null the old selection stands.
                if (RegistroObjeto *movido = libro.cambiarPosicionObjeto(paginaActual, pagina, n, 1)) {
                    r.objetoActual = movido;
                    r.paginaActual = pagina;
                }
            }
        }
        r.modificado = true;
        return r;
    }
    // Onto an object: only an object moves.
    if (!objetoActual || !paginaActual) return r;
    // Object names are looked up within one page, so the target's page is found first, by its
    // parent's label.
    RegistroPagina *pagina = libro.obtPagina(libro.buscarPagina(s.etiquetaPadreDestino.c_str()));
    const int n = libro.buscarObjeto(paginaActual, s.etiquetaArrastrada.c_str());
    if (pagina && n > 0) {
        const int m = libro.buscarObjeto(pagina, s.etiquetaDestino.c_str());
        const bool mismaPagina = pagina == paginaActual;
        // Within one page the dragged name is bound to exist, being the object itself, so the
        // duplicate test applies only between pages. Dropping object 4 on object 2 asks for a move
        // from n = 4 to m = 2.
        if (m > 0 && (mismaPagina || !libro.existeObjeto(pagina, s.etiquetaArrastrada.c_str()))) {
            if (RegistroObjeto *movido = libro.cambiarPosicionObjeto(paginaActual, pagina, n, m)) r.objetoActual = movido;
        }
        r.paginaActual = pagina;
    }
    r.modificado = true;
    return r;
}
