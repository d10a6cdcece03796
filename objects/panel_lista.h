// The list's panel: a list box named "listBox" on a panel over the page, in one of four
// styles fixed when it is made (1 single selection, 2 single and sorted, 3 extended multiple
// selection, 4 extended and sorted; anything else is 1). Items are numbered from 0, -1
// standing for none, as scripts see them.
//
// A user's selection raises the list's "select" (the item's number for styles 1 and 2, the
// numbers of the selected items as text for the others), a double click its "mousedc".
// Numbers outside the items never reach the toolkit, and sorted lists take every new item
// at the end and sort it themselves (the toolkit refuses an insertion at a place there).
#pragma once

#include <string>

#include <wx/listbox.h>

#include "objects/panel_base.h"

class PanelBaseLista : public PanelObjeto {
public:
    PanelBaseLista(Proyector &vista, const wxPoint &pos, const wxSize &size, int estilo);

    // Replaces the items by the non-empty pieces of the text between separators, in order.
    // A separator of 0 (none given) makes the whole text one item.
    void llenar(char separador, const std::string &texto);
    // The selected items' texts, in the list's order, with the separator between them.
    std::string obtTextosSeleccionados(const std::string &separador) const;
    // The selected items' numbers, each followed by a newline.
    std::string obtIndicesSeleccionados() const;
    void estDimensiones(int ancho, int alto);
    bool ordenada() const;
    // Styles 1 and 2.
    bool seleccionSimple() const { return estilo == 1 || estilo == 2; }

    wxListBox *lista;
    int estilo;

private:
    void alSeleccionar(wxCommandEvent &evento);
    void alDobleClic(wxCommandEvent &evento);
};
