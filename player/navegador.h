// The navigator: moves the page view from page to page. Going to a page raises the leave
// event of the page shown, clears the view, makes the new page's name the engine's current
// namespace (so that look-ups by name see its routines and variables) and shows the page:
// every object built from its record, the background, the objects placed at their
// recorded positions (each raising "load"), then the enter event of the new page.
//
// The navigator decides; the view does. It asks everything of its view through
// VistaPaginas, which the page view (player/proyector.h) implements and a test can stand
// in for. Events go out through the view, which hands them to the runtime's dispatcher
// (the editor has none, so its canvas raises nothing).
//
//     Navegador nav(libro, vista);
//     nav.irAPagina(1, 1, 0, 1);       // the first page, live objects, no effect
//     nav.irAPaginaSiguiente(1, 0, 1);
#pragma once

#include <cstdint>

#include "book/registro_libro.h"
#include "player/eventos.h"

// Set by every navigation builtin; the mouse handlers that find it set after raising an
// event know that the page changed under them, clear it and stop.
extern unsigned char paginaCambiada;

// What the navigator asks of the view it moves.
class VistaPaginas {
public:
    virtual ~VistaPaginas() = default;

    // Every live object destroyed, last first; with a blank page the background becomes white.
    virtual void limpiar(bool conFondoBlanco) = 0;
    // How many times the view has been cleared. A routine run by an event that goes to
    // another page shows up here, and the navigation it interrupted stops.
    virtual uint64_t limpiezas() const = 0;
    // The wait cursor on (true) or the arrow back (false).
    virtual void cursorEspera(bool espera) = 0;
    // Builds the live object of a record, dressed with every property the record holds;
    // its number in the view's list, or 0 when the record's kind has no builder here.
    virtual int crearObjeto(RegistroPagina *pagina, RegistroObjeto *registro, int modo) = 0;
    // The page background from an image file; false, and nothing changed, when the path
    // names no regular file that reads as an image.
    virtual bool cargarFondo(const char *ruta) = 0;
    // A white page of the view's size as the background.
    virtual void fondoBlanco() = 0;
    // The whole view repainted (later, by its paint handler).
    virtual void refrescar() = 0;
    // Live object n moved to a page position.
    virtual void colocarObjeto(int n, int32_t x, int32_t y) = 0;
    // Raises a named event (codes and origins in player/eventos.h).
    virtual void dispararEvento(intptr_t origen, int codigo, const DatosEvento *datos) = 0;
};

class Navegador {
public:
    Navegador(RegistroLibro &libro, VistaPaginas &vista) : libro_(libro), vista_(vista) {}

    // Goes to page n (1-based). 1 when the page was shown, 0 when n is outside the book,
    // an object could not be built, or an event routine went to another page meanwhile
    // (that routine's navigation is what shows). `modo` 1 builds live objects (the
    // runtime), 0 design objects (the editor's canvas). Until transitions exist an effect
    // shows the page at once, with the same events.
    int irAPagina(int n, int modo, int efecto, int velocidad);
    // The pages before and after the one the current namespace names; 0 when there is
    // none (the current namespace names no page, or the page is the first or the last).
    int irAPaginaAnterior(int modo, int efecto, int velocidad);
    int irAPaginaSiguiente(int modo, int efecto, int velocidad);
    // Shows a page record on the view: 1 when every object was built and placed.
    int mostrarPagina(RegistroPagina *pagina, int modo);
    // 1 when 1 <= n <= the page count.
    int existePagina(int n) const;
    // True until the end of the first go-to-page of the run.
    bool primeraNavegacion() const { return primera_; }

private:
    int irAPaginaVecina(int paso, int modo, int efecto, int velocidad);
    bool cargarFondoPagina(const RegistroPagina *pagina);

    RegistroLibro &libro_;
    VistaPaginas &vista_;
    bool primera_ = true;
};
