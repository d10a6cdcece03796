/*
 * Fills both toolbars through one routine that walks a table row by row, so the order of the rows
 * is the order of the tools. The object toolbar goes back to its table to learn which tools can
 * stay pressed, while the pressed state itself is kept by the toolkit. Menu pictures take another
 * path: the theme first, then the application folder, then none.
 */
#include "editor/shell/barras.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include "editor/behaviour/imagenes_editor.h"
#include "editor/common/estado_editor.h"
#include "player/texto_wx.h"

namespace {

// Every tool of the table, its picture read from the editor's folder (blank when missing).
void agregarHerramientas(wxToolBar &barra, std::span<const HerramientaBarra> tabla) {
    // The toolkit wants the picture size before the first tool is added.
    barra.SetToolBitmapSize(wxSize(LADO_HERRAMIENTA, LADO_HERRAMIENTA));
    for (const HerramientaBarra &h : tabla) {
        // Id 0 marks a separator; the other fields of such a row are not read.
        if (h.id == 0) {
            barra.AddSeparator();
            continue;
        }
        const wxBitmap imagen = cargarImagenEditor(carpetaAplicacion, h.icono, LADO_HERRAMIENTA, LADO_HERRAMIENTA);
        barra.AddTool(h.id, aWx(h.etiqueta), imagen, aWx(h.consejo), h.alternable ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    // Realize has to follow the last AddTool, since it lays out the tools added so far.
    barra.Realize();
}

}  // namespace

BarraHerramientas::BarraHerramientas(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano,
                                     long estilo)
    : wxToolBar(padre, id, posicion, tamano, estilo | wxTB_HORIZONTAL, wxASCII_STR("toolbar")) {
    agregarHerramientas(*this, herramientasPrincipales());
}

BarraObjetos::BarraObjetos(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano,
                           long estilo)
    : wxToolBar(padre, id, posicion, tamano, estilo, wxASCII_STR("toolbar")) {
    agregarHerramientas(*this, herramientasObjetos());
}

void BarraObjetos::soltar(std::span<const int> ids) {
    // ToggleTool changes the state without sending a command event, so releasing a tool runs no
    // command.
    for (int id : ids) ToggleTool(id, false);
}

std::vector<int> BarraObjetos::pulsadas() const {
    std::vector<int> r;
    for (const HerramientaBarra &h : herramientasObjetos())
        if (h.alternable && GetToolState(h.id)) r.push_back(h.id);
    return r;
}

wxBitmap iconoMenu(const char *relativa) {
    if (wxBitmap tema = imagenDelTema(relativa, LADO_HERRAMIENTA, LADO_HERRAMIENTA); tema.IsOk()) return tema;
    const wxString ruta = aWx(carpetaAplicacion + relativa);
    if (!wxFileExists(ruta)) return wxBitmap();
    wxLogNull sinAvisos;  // an unreadable picture leaves the item without one, silently
    wxImage imagen;
    return imagen.LoadFile(ruta, wxBITMAP_TYPE_ANY) ? wxBitmap(imagen) : wxBitmap();
}
