/*
 * Thin functions that create, show, load, empty and query the script editor window. They keep no
 * state: the caller holds the pointer from the creating call and passes it back each time. Loading
 * and showing are separate steps, so a script can be loaded while the window is hidden.
 */
#include "editor/editing/ventana_script_principal.h"

#include <wx/log.h>

#include "book/registros.h"
#include "editor/script/editor_qx.h"
#include "editor/script/ventana_editor.h"

VentanaParaEditor *crearVentanaScript(wxWindow *padre, AnfitrionScript &anfitrion) {
    // Its menus name keys (Tab, Shift+Tab) that this toolkit cannot make accelerators of and
    // says so in the log; the window handles those keys itself, so the note is not for the
    // author.
    wxLogNull sinAvisos;
    auto *w = new VentanaParaEditor(padre, anfitrion);
    w->Hide();
    return w;
}

bool ventanaScriptVisible(const VentanaParaEditor *w) { return w && w->IsShown(); }

void mostrarVentanaScript(VentanaParaEditor *w, bool mostrar) {
    if (!w) return;
    w->Show(mostrar);
    if (mostrar) w->CentreOnScreen(wxBOTH);
}

void mostrarVentanaScriptSinCentrar(VentanaParaEditor *w) {
    if (w) w->Show();
}

// Unlike showing or hiding, the three loading functions need a window that exists: they use the
// pointer unchecked.
void cargarScriptLibroEn(VentanaParaEditor *w) {
    w->estTitulo("Libro");
    w->cargarScript(AMBITO_LIBRO);
}

void cargarScriptPaginaEn(VentanaParaEditor *w, RegistroPagina *pagina) {
    w->estTitulo(pagina->nombre.c_str());
    w->cargarScript(AMBITO_PAGINA, pagina);
}

void cargarScriptObjetoEn(VentanaParaEditor *w, RegistroPagina *pagina, RegistroObjeto *objeto) {
    w->estTitulo(objeto->nombre.c_str());
    w->cargarScript(AMBITO_OBJETO, pagina, objeto);
}

void vaciarVentanaScript(VentanaParaEditor *w) {
    if (!w) return;
    w->control()->estTextoCp("");
    // Replacing the text counts as an edit, so the save point must follow it for the empty text to
    // count as unmodified.
    w->control()->SetSavePoint();
    w->Show(false);
}

void aplicarVentanaScript(VentanaParaEditor *w) {
    // A null window counts as not visible, so this one test covers both cases.
    if (ventanaScriptVisible(w)) w->aplicar();
}

void actualizarVentanaScript(VentanaParaEditor *w) {
    if (w) w->actualizar();
}

void marcarLineaVentanaScript(VentanaParaEditor *w, int linea) {
    if (w) w->marcarLineaError(linea);
}

wxWindow *marcoVentanaScript(VentanaParaEditor *w) { return w; }

int lineaVentanaScript(VentanaParaEditor *w) { return w->control()->GetCurrentLine(); }
