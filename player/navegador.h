// The navigator: moves the page view from page to page. Going to a page raises the leave
// event of the page shown, clears the view, makes the new page's name the engine's current
// namespace (so that look-ups by name see its routines and variables) and shows the page:
// every object built from its record, the background, the objects placed at their
// recorded positions (each raising "load"), then the enter event of the new page.
//
// With an effect the view animates from a picture of the old page to a picture of the new
// one first; the new page is built, and its enter event raised, when the animation ends
// (terminarTransicion). Until then the new page's objects do not exist.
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
#include <string>
#include <vector>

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
    // The background becomes the page drawn from its records (null: an empty page).
    virtual void fondoDePagina(const RegistroPagina *pagina) = 0;
    // Starts the animation from the picture of page `antes` to that of page `despues`
    // (null: an empty page); when it ends the view calls terminarTransicion with `destino`
    // and a copy of `entrada` (null: no enter event is due). A transition already running
    // takes the new pictures, target and effect and goes on from the tick it has reached.
    virtual void iniciarTransicion(int destino, const RegistroPagina *antes, const RegistroPagina *despues,
                                   int efecto, int velocidad, const DatosEvento *entrada) = 0;
    // Stops a running transition; its page is not shown and its enter event is dropped.
    virtual void detenerTransicion() = 0;
    // Raises a named event (codes and origins in player/eventos.h).
    virtual void dispararEvento(intptr_t origen, int codigo, const DatosEvento *datos) = 0;
};

// Where a page's background picture may be, in the order to try: its path, then (for a
// relative path) the same path in the script folder. None for a page without one.
std::vector<std::string> rutasFondoPagina(const RegistroPagina *pagina);

class Navegador {
public:
    Navegador(RegistroLibro &libro, VistaPaginas &vista) : libro_(libro), vista_(vista) {}

    // Goes to page n (1-based). 1 when the page was shown or its transition started, 0
    // when n is outside the book, an object could not be built, or an event routine went
    // to another page meanwhile (that routine's navigation is what shows). `modo` 1 builds
    // live objects (the runtime), 0 design objects (the editor's canvas). An effect (1..19,
    // see player/geometria_transicion.h) animates the change, except on the first page
    // shown and in a plain script, where the page shows at once.
    int irAPagina(int n, int modo, int efecto, int velocidad);
    // The end of a transition: page `destino` is shown and, when `entrada` is given and no
    // routine went elsewhere meanwhile, its enter event raised with it.
    void terminarTransicion(int destino, const DatosEvento *entrada);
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
