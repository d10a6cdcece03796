// The editor's two toolbars, built from their tables (tablas_barras.h): the main toolbar
// (id 76, along the top) and the vertical object toolbar (id 80, at the right; disabled
// while no book is open). They handle no event themselves: a tool click is a command event
// that the main window's command table receives.
//
// Pictures are read from the editor's folder, those of the standard actions from the icon
// theme first (imagenes_editor.h); one that is missing or unreadable gives a blank tool,
// never a toolkit assertion.
#pragma once

#include <span>
#include <vector>

#include <wx/toolbar.h>

#include "editor/shell/tablas_barras.h"

class BarraHerramientas : public wxToolBar {
public:
    BarraHerramientas(wxWindow *padre, wxWindowID id, const wxPoint &posicion = wxDefaultPosition,
                      const wxSize &tamano = wxDefaultSize, long estilo = wxTB_FLAT | wxTB_NODIVIDER);
};

class BarraObjetos : public wxToolBar {
public:
    BarraObjetos(wxWindow *padre, wxWindowID id, const wxPoint &posicion, const wxSize &tamano,
                 long estilo = wxTB_VERTICAL);
    // Releases the toggle tools of these ids.
    void soltar(std::span<const int> ids);
    // Ids of the kind tools that are pressed.
    std::vector<int> pulsadas() const;
};

// A picture of the editor's folder for a menu item ("recursos/nuevo"), the icon theme's for
// a standard action; an invalid bitmap when the file is missing or unreadable (and the
// theme has none), so that the item goes without one.
wxBitmap iconoMenu(const char *relativa);
