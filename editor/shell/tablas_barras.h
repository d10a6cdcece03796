// The editor's two toolbars as data, tool by tool in the order they are shown: the main
// toolbar along the top (file, clipboard, preview and pane tools, which issue the ids of the
// menu items that do the same) and the vertical object toolbar (the pointer and one toggle
// tool per kind of object). Texts are CP1252; icons are pictures of the editor's folder
// named without extension, 20 x 20.
#pragma once

#include <span>

struct HerramientaBarra {
    int id;                // 0: a separator
    const char *icono;
    const char *etiqueta;  // "" on the main toolbar
    const char *consejo;   // the tip shown while the mouse rests on the tool
    bool alternable;       // a toggle tool
    int tipo;              // object tools: the kind of object it arms (-1 the pointer)
};

constexpr int LADO_HERRAMIENTA = 20;

std::span<const HerramientaBarra> herramientasPrincipales();
std::span<const HerramientaBarra> herramientasObjetos();
