// What the editor's state enables, as tables: the menus and items of the menu bar for the
// four editor states (260 no book, 262 the book selected, 263 a page, 264 an object), the
// tools of the main toolbar for the four tool states, and the kinds of object that the
// insert commands and the object toolbar arm. The main window applies the changes these
// functions list, in order; nothing re-evaluates them on its own.
//
//     for (const Habilitacion &h : habilitacionMenus(ESTADO_PAGINA, objetoCopiado != nullptr))
//         h.objetivo == Objetivo::Menu ? barra->EnableTop(h.id, h.habilitar) : barra->Enable(h.id, h.habilitar);
#pragma once

#include <optional>
#include <vector>

enum class Objetivo {
    Menu,         // a menu of the menu bar, by its position (tablas_menus.h, PosicionMenu)
    Elemento,     // an item of the menu bar, by id
    Herramienta,  // a tool of the main toolbar, by id
};

struct Habilitacion {
    Objetivo objetivo;
    int id;
    bool habilitar;
    bool operator==(const Habilitacion &) const = default;
};

// The changes for an editor state: first every menu and the items the states govern are
// enabled, then the state's own refusals. An unknown state gives the first step alone.
// `hayObjetoCopiado`: the editor's clipboard holds an object (it enables "&Pegar" with a
// page selected).
std::vector<Habilitacion> habilitacionMenus(int estado, bool hayObjetoCopiado);

// The changes of the main toolbar for a tool state (1 page, 2 book, 3 no book, 4 object);
// none for a code outside 1 to 4. Tools the table does not name are never touched.
std::vector<Habilitacion> habilitacionHerramientas(int estado, bool hayObjetoCopiado);

// The kind of object an insert command (ids 53 to 63) arms; nothing for other ids.
std::optional<int> tipoDeInsercion(int id);

// A click on the object toolbar (or any command without a handler of its own): the kind
// then pending and the kind tools to release.
struct EleccionHerramienta {
    int tipoAInsertar;
    std::vector<int> soltar;
};
// The pointer (86) clears the pending kind, a kind tool (87 to 97) records its kind (its
// own toggle state does not matter), any other id keeps it; every kind tool but the one
// clicked is released.
EleccionHerramienta elegirHerramientaObjeto(int id, int tipoActual);
