// The layout of the main window without the toolkit: the panes that the "&Ver" commands
// show and hide (their names in the docking manager and the status texts), and where the
// page canvas goes in its scrolled container.
#pragma once

#include <span>

// A pane that a command shows and hides, and the check item of "&Ver" with the same id.
struct PanelConmutable {
    int idComando;
    const char *nombre;        // the pane's name in the docking manager
    const char *textoOculto;   // status text after hiding it
    const char *textoVisible;  // status text after showing it
};

// The panes of commands 76, 77, 78, 79 and 81.
std::span<const PanelConmutable> panelesConmutables();
// The row of a command id or of a pane name; null when none.
const PanelConmutable *panelDeComando(int id);
const PanelConmutable *panelDeNombre(const char *nombre);

// The canvas in its scrolled container: 20 pixels per scroll unit, the page size in whole
// units (the remainder lies beyond the scroll range), and the canvas centred in the
// container (integer halves), never nearer its top or left edge than 10 pixels.
constexpr int PIXELES_POR_UNIDAD = 20;
constexpr int MARGEN_LIENZO = 10;

struct ColocacionLienzo {
    int x, y;
    int unidadesX, unidadesY;
    bool operator==(const ColocacionLienzo &) const = default;
};
// Container and canvas by their outer sizes; the scroll range comes from the page size.
ColocacionLienzo colocarLienzo(int anchoContenedor, int altoContenedor, int anchoLienzo, int altoLienzo,
                               int anchoPagina, int altoPagina);
