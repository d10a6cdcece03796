// The events list of the script editor: the events of the page or object whose script is
// loaded, each with its icon. Activating one (double click or Enter) finds the routine
// that handles it in the script, or appends an empty one, and puts the caret inside it.
#pragma once

#include <string>

#include <wx/imaglist.h>
#include <wx/listctrl.h>

class VentanaParaEditor;

class PanelEventosEditor : public wxListCtrl {
public:
    PanelEventosEditor(VentanaParaEditor *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano);
    // The events of catalogue row `fila` (an object kind, or 13 for the page).
    void cargarEventos(int fila);
    // Line of the code control holding "sub" and the routine's name; -1 when none.
    int buscarRutina(const std::string &nombre);
    // What activating item `item` does.
    void insertarRutina(long item);

private:
    VentanaParaEditor *ventana_;
    wxImageList imagenes_;
};
