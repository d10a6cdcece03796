// The editor's menus as data: the eight menus of the menu bar, their submenus and the object
// context menu, entry by entry (id, label, help text, icon), in the order they are shown.
// The main window builds its menus from these tables (ventana_menus.cpp); nothing else
// names a label.
//
// Labels are CP1252. A label with a keyboard shortcut holds a tab and the shortcut
// ("&Nuevo \tCtrl-N"): the toolkit makes the accelerator from it. A blank before the tab
// belongs to the label. Icons are pictures of the editor's folder named without extension
// ("recursos/nuevo"); null for an entry without one.
//
//     for (const TablaMenu &m : menusBarra()) ... m.titulo, m.entradas ...
#pragma once

#include <span>

enum class ClaseEntrada {
    Elemento,   // a normal item
    Marca,      // a check item ("&Ver")
    Separador,
    Submenu,    // an entry that opens a submenu; issues no command
};

struct TablaMenu;

struct EntradaMenu {
    ClaseEntrada clase;
    int id;
    const char *etiqueta;
    const char *ayuda;
    const char *icono;
    // The submenu's own entries; null for a submenu that other code fills ("&Ayudantes").
    const TablaMenu *submenu;
};

struct TablaMenu {
    const char *titulo;
    std::span<const EntradaMenu> entradas;
};

// The menus of the menu bar in the order of their positions 0 to 7.
std::span<const TablaMenu> menusBarra();
// Positions of the menu bar's menus.
enum PosicionMenu : int {
    MENU_LIBRO = 0,
    MENU_PAGINA = 1,
    MENU_OBJETO = 2,
    MENU_INSERTAR = 3,
    MENU_EDITAR = 4,
    MENU_VER = 5,
    MENU_APLICACION = 6,
    MENU_AYUDA = 7,
};
constexpr int NUM_MENUS_BARRA = 8;

// The object context menu, with its own "&Disposición" submenu.
const TablaMenu &tablaMenuContextual();

// The book explorer's popup menus: over the book node and over a page node.
const TablaMenu &tablaMenuLibroExplorador();
const TablaMenu &tablaMenuPaginaExplorador();

// The entry of an id in the menu bar's tables (submenus included); null when none.
const EntradaMenu *buscarEntradaMenu(int id);
