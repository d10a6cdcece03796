// What a live object asks of the page it lives on, without a window: its place in the
// page's list, its group of parts, named events, cursors and the check of a font. The page
// view (player/proyector.h) is the one in the programs; a test puts a stand-in of its own
// in its place, and the kinds' operations run on their state with no display.
//
//     class PaginaDePrueba : public Escena { ... };   // the list in a vector, events noted
//     PaginaDePrueba pagina;
//     escenaActual = &pagina;                          // what the builtins reach
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "book/registros.h"
#include "player/eventos.h"
#include "player/geometria.h"

class Grupo;
class Objeto;

// The group of an object's parts lives on the window side (player/grupo.h): the page makes
// it and says how it goes, so that the object holds it without knowing its type.
using GrupoPropio = std::unique_ptr<Grupo, void (*)(Grupo *)>;

class Escena {
public:
    virtual ~Escena() = default;

    // ---- The list of live objects ----
    // Takes the object over (gives it its serial number); its 1-based place in the list.
    virtual int agregarObjeto(Objeto *o) = 0;
    // Live object n (1-based); null outside 1..count.
    virtual Objeto *obtObjeto(int n) const = 0;
    virtual int obtNumObjetos() const = 0;
    // How many times the page has been cleared (a routine went to another page).
    virtual uint64_t limpiezas() const = 0;

    // ---- An object's group of parts ----
    // A new group with its origin at (x, y); one that holds nothing where there are no parts.
    virtual GrupoPropio nuevoGrupo(int x, int y) = 0;
    // Moves every part of the object's group by (x, y) minus its origin.
    virtual void moverGrupo(Objeto &o, int x, int y) = 0;
    // The origin of the object's group.
    virtual Coordenada origenGrupo(const Objeto &o) const = 0;

    // ---- Events, cursors, fonts ----
    // Raises a named event (codes and origins in player/eventos.h).
    virtual void dispararEvento(intptr_t origen, int codigo, const DatosEvento *datos) = 0;
    // The page's standard cursor (the arrow), or the cursor of that number (-1: the file).
    virtual void estPunteroPagina() = 0;
    virtual void estPuntero(int32_t numero, const std::string &fichero) = 0;
    // True when the font can be made (a text shape can be drawn in it).
    virtual bool fuenteValida(const RegistroFuente &f) = 0;

    // The application's cursor, which the kinds put back when the mouse leaves an object.
    int32_t punteroAplicacion = 0;
    std::string ficheroPunteroAplicacion;
};

// The page that the builtins of the kinds reach (the process's one page view while it
// exists; null before and after).
extern Escena *escenaActual;
