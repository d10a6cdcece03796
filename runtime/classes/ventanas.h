// The toolkit window classes (wxwindow and below, find/replace data), wxobject and the
// classes that have only a finalizer. Inside the library: ventana_metodos.cpp holds the
// methods of wxwindow, ventanas.cpp the other classes.
#pragma once

#include "runtime/classes/envoltura.h"

class wxDialog;

// Destroys a window as `destroy` does: a child destroyed from inside a connected routine
// may be inside its own handler, so it is hidden and forgotten at once and goes at the next
// idle time; any other window goes now (a top-level one by the toolkit's deferred way).
bool destruirVentana(wxWindow &w);
// Shows a dialog modally and gives the code it ended with (one already up gives its code).
int mostrarModal(wxDialog &d);

// A window class's `new`: makes the window with `hacer` from the call's arguments, follows
// it and binds it to Me.
using HacedorVentana = wxWindow *(*)(const MetodoWx &);
template <HacedorVentana hacer>
void ventanaNueva() {
    MetodoWx m;
    wxWindow *w = hacer(m);
    seguirVentana(w);
    m.enlazar(w);
    m.sinResultado();
}
// The finalize of the window classes, which only an explicit destruction runs: a window the
// instance made goes (the runtime's own page view and frame never do).
void finalizarVentana();
