/*
 * Answers lookups on a constant table of panes and computes the canvas position with integer
 * arithmetic alone. The row pointers and the span refer to static storage: they stay valid for the
 * whole run and nobody frees them.
 */
#include "editor/shell/disposicion.h"

#include <algorithm>
#include <cstring>

#include "editor/common/ids_comandos.h"

namespace {

const PanelConmutable kPaneles[] = {
    {ID_BARRA_HERRAMIENTAS, "PanelBarraDeHerramientas", "Barra de herramientas oculta",
     "Barra de herramientas visible"},
    {ID_PANEL_OBJETOS, "barraDeObjetos", "Panel de objetos oculto", "Panel de objetos visible"},
    {ID_PROPIEDADES, "editorDePropiedades", "Editor de propiedades oculto", "Editor de propiedades visible"},
    {ID_EXPLORADOR, "exploradorDeLibro", "Explorador de libro oculto", "Explorador de libro visible"},
    {ID_MENSAJES, "Salida Errores", "Ventana de Mensajes oculta", "Ventana de Mensajes visible"},
};

}  // namespace

std::span<const PanelConmutable> panelesConmutables() { return kPaneles; }

const PanelConmutable *panelDeComando(int id) {
    for (const PanelConmutable &p : kPaneles)
        if (p.idComando == id) return &p;
    return nullptr;
}

const PanelConmutable *panelDeNombre(const char *nombre) {
    // The names are compared by content, case included, so the caller's pointer may come from
    // anywhere.
    for (const PanelConmutable &p : kPaneles)
        if (std::strcmp(p.nombre, nombre) == 0) return &p;
    return nullptr;
}

ColocacionLienzo colocarLienzo(int anchoContenedor, int altoContenedor, int anchoLienzo, int altoLienzo,
                               int anchoPagina, int altoPagina) {
    // In a container 800 wide, a canvas 640 wide gets x = 400 - 320 = 80; one 900 wide would get
    // -50, so the margin of 10 wins. A page 650 wide gives 32 units.
    return {std::max(anchoContenedor / 2 - anchoLienzo / 2, MARGEN_LIENZO),
            std::max(altoContenedor / 2 - altoLienzo / 2, MARGEN_LIENZO), anchoPagina / PIXELES_POR_UNIDAD,
            altoPagina / PIXELES_POR_UNIDAD};
}
