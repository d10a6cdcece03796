// The recent books in the editor's menu: up to five entries at the top of the submenu
// "Recientes", above a separator and "Borrar recientes", built from the recent-books list
// (book/libros_recientes.h). "Borrar recientes" is enabled only while entries are shown;
// with none the submenu holds only that item. The editor refreshes the entries after it
// opens or saves a book:
//
//     agregarLibroReciente(menu.fichero, ruta);
//     refrescarMenuRecientes(menu);
#pragma once

#include <string>

#include "book/libros_recientes.h"
#include "editor/common/ids_comandos.h"  // ID_PRIMER_LIBRO_RECIENTE (4 to 8), ID_BORRAR_RECIENTES (9)

class wxMenu;
class wxMenuItem;

// What the main window keeps of the recent entries.
struct MenuRecientes {
    wxMenu *submenu = nullptr;     // "Recientes", which holds "Borrar recientes"
    wxMenuItem *borrar = nullptr;  // "Borrar recientes"
    wxMenuItem *entradas[MAX_LIBROS_RECIENTES] = {};
    wxMenuItem *separador = nullptr;  // below the entries while there are some
    std::string fichero;              // full path of "reciente.log"
};

// Takes the entries and their separator out of the submenu; with `vaciar` also disables
// "Borrar recientes" and empties the list.
void quitarMenuRecientes(MenuRecientes &menu, bool vaciar);
// Disables "Borrar recientes", then, unless the list is empty or its first line is empty,
// inserts one entry per line (at most five, labelled with the path, help "Abre el libro
// reciente") and the separator, and enables "Borrar recientes".
void crearMenuRecientes(MenuRecientes &menu);
// Both: the entries as the list now holds them.
void refrescarMenuRecientes(MenuRecientes &menu);
