/*
 * Rebuilds the recent-book entries of a submenu from the list file. The item pointers kept in
 * MenuRecientes are what lets a later call find and destroy the entries an earlier one inserted,
 * so removal must come before each new build; otherwise the old items would stay in the menu with
 * no pointer to them.
 */
#include "editor/shell/menu_recientes.h"

#include <wx/menu.h>

#include "player/texto_wx.h"

namespace {

// A menu label shows the path as it is: "&" would mark a mnemonic.
wxString etiqueta(const std::string &rutaCp) {
    wxString texto = aWx(rutaCp);
    texto.Replace(wxString::FromAscii("&"), wxString::FromAscii("&&"));
    return texto;
}

void destruir(wxMenu *submenu, wxMenuItem *&item) {
    // Find compares pointers only, so an item no longer in the submenu is not destroyed again.
    if (item && submenu->GetMenuItems().Find(item)) submenu->Destroy(item);
    item = nullptr;
}

}  // namespace

void quitarMenuRecientes(MenuRecientes &menu, bool vaciar) {
    for (wxMenuItem *&entrada : menu.entradas) destruir(menu.submenu, entrada);
    destruir(menu.submenu, menu.separador);
    if (vaciar) {
        menu.borrar->Enable(false);
        vaciarLibrosRecientes(menu.fichero);
    }
}

void crearMenuRecientes(MenuRecientes &menu) {
    menu.borrar->Enable(false);
    const std::vector<LineaReciente> lineas = leerLibrosRecientes(menu.fichero);
    if (lineas.empty() || lineas.front().texto.empty()) return;
    menu.borrar->Enable(true);
    size_t k = 0;
    for (; k < lineas.size() && k < static_cast<size_t>(MAX_LIBROS_RECIENTES); ++k) {
        // The id follows the line's place: the third line, k = 2, gets the first id plus 2, which
        // is 6.
        auto *item = new wxMenuItem(menu.submenu, ID_PRIMER_LIBRO_RECIENTE + static_cast<int>(k),
                                    etiqueta(lineas[k].texto), wxString::FromAscii("Abre el libro reciente"));
        menu.entradas[k] = menu.submenu->Insert(k, item);
    }
    // `k` is now the number of entries, so the separator lands right below them.
    menu.separador = menu.submenu->InsertSeparator(k);
}

void refrescarMenuRecientes(MenuRecientes &menu) {
    quitarMenuRecientes(menu, false);
    crearMenuRecientes(menu);
}
