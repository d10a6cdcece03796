/*
 * Fills a list box from separated text, reads its selection back as text, and turns the user's
 * choices into events of the object behind the panel. The constructor binds both handlers to the
 * list box; the selection handler builds its event data with the same reader of numbers that
 * callers use. Without an object neither handler raises an event. The double click also checks
 * paginaCambiada, since a routine may have replaced the page under the list.
 */
#include "objects/panel_lista.h"

#include <wx/arrstr.h>

#include "player/eventos.h"
#include "player/navegador.h"
#include "player/objeto.h"
#include "player/texto_wx.h"

namespace {

// The list box's style for a list style.
long estiloLista(int estilo) {
    switch (estilo) {
    case 2: return wxLB_SINGLE | wxLB_SORT;
    case 3: return wxLB_EXTENDED;
    case 4: return wxLB_EXTENDED | wxLB_SORT;
    default: return wxLB_SINGLE;
    }
}

}  // namespace

PanelBaseLista::PanelBaseLista(Proyector &v, const wxPoint &pos, const wxSize &size, int e)
    : PanelObjeto(v, pos, size), estilo(e) {
    lista = new wxListBox(this, wxID_ANY, wxPoint(0, 0), size, 0, nullptr, estiloLista(e) | wxBORDER_NONE,
                          wxDefaultValidator, wxASCII_STR("listBox"));
    lista->Bind(wxEVT_LISTBOX, &PanelBaseLista::alSeleccionar, this);
    lista->Bind(wxEVT_LISTBOX_DCLICK, &PanelBaseLista::alDobleClic, this);
}

bool PanelBaseLista::ordenada() const { return lista->HasFlag(wxLB_SORT); }

void PanelBaseLista::llenar(char separador, const std::string &texto) {
    wxArrayString elementos;
    size_t inicio = 0;
    // With a comma, "a,,b" gives "a" and "b": the middle piece has no length and is left out. An
    // empty text makes one pass that adds nothing, so the list ends empty.
    while (inicio <= texto.size()) {
        size_t fin = separador ? texto.find(separador, inicio) : std::string::npos;
        if (fin == std::string::npos) fin = texto.size();
        if (fin > inicio) elementos.Add(aWx(std::string_view(texto).substr(inicio, fin - inicio)));
        inicio = fin + 1;
    }
    lista->Freeze();
    lista->Clear();
    if (!elementos.empty()) lista->Append(elementos);
    lista->Thaw();
}

std::string PanelBaseLista::obtTextosSeleccionados(const std::string &separador) const {
    wxArrayInt seleccion;
    lista->GetSelections(seleccion);
    std::string r;
    for (size_t i = 0; i < seleccion.size(); ++i) {
        if (i > 0) r += separador;
        r += deWx(lista->GetString(static_cast<unsigned>(seleccion[i])));
    }
    return r;
}

std::string PanelBaseLista::obtIndicesSeleccionados() const {
    wxArrayInt seleccion;
    lista->GetSelections(seleccion);
    std::string r;
    for (int i : seleccion) r += std::to_string(i) + "\n";
    return r;
}

void PanelBaseLista::estDimensiones(int ancho, int alto) {
    SetSize(ancho, alto);
    lista->SetSize(ancho, alto);
    lista->Refresh();
}

void PanelBaseLista::alSeleccionar(wxCommandEvent &evento) {
    evento.Skip();
    Objeto *o = objeto();
    if (!o) return;
    DatosEvento d;
    // A single list sends the item's number; a multiple one sends -1 and the numbers as text, so
    // items 0 and 2 give "0" and "2", each with its newline. An emptied selection raises nothing.
    if (seleccionSimple()) {
        d.indice = lista->GetSelection();
        if (d.indice == wxNOT_FOUND) return;
    } else {
        d.indice = -1;
        d.seleccion = obtIndicesSeleccionados();
        if (d.seleccion.empty()) return;
    }
    o->dispararEvento(EV_SELECT, &d);
}

void PanelBaseLista::alDobleClic(wxCommandEvent &evento) {
    if (Objeto *o = objeto()) {
        DatosEvento d;
        d.boton = 1;
        o->dispararEvento(EV_MOUSEDC, &d);
    }
    // A routine that changed page: the page this list was on is gone.
    if (paginaCambiada) {
        // The flag is used up here, and the return comes before Skip so that the event goes no
        // further for a list whose page is gone.
        paginaCambiada = 0;
        return;
    }
    evento.Skip();
}
