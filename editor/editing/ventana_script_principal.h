// The main window's hold on the script editor window, through a face that does not bring
// the script editor's own command ids (which share names with the main window's) into the
// main window's sources.
//
//     VentanaParaEditor *w = crearVentanaScript(this, *this);   // hidden
//     cargarScriptPaginaEn(w, pagina);                          // titled with the page's name
//     mostrarVentanaScript(w, true);                            // shown, centred on the screen
#pragma once

class AnfitrionScript;
class VentanaParaEditor;
class wxWindow;
struct RegistroObjeto;
struct RegistroPagina;

VentanaParaEditor *crearVentanaScript(wxWindow *padre, AnfitrionScript &anfitrion);
bool ventanaScriptVisible(const VentanaParaEditor *w);
// Shows it centred on the screen, or hides it.
void mostrarVentanaScript(VentanaParaEditor *w, bool mostrar);
// Shows it without moving it.
void mostrarVentanaScriptSinCentrar(VentanaParaEditor *w);
// Loads a script and titles the window after it: "Libro", the page's or the object's name.
// Loading offers to keep the changes of the script it replaces.
void cargarScriptLibroEn(VentanaParaEditor *w);
void cargarScriptPaginaEn(VentanaParaEditor *w, RegistroPagina *pagina);
void cargarScriptObjetoEn(VentanaParaEditor *w, RegistroPagina *pagina, RegistroObjeto *objeto);
// Empties its text (nothing left to keep) and hides it: the book it edited is closed.
void vaciarVentanaScript(VentanaParaEditor *w);
// Its pending text into the book, when it is shown.
void aplicarVentanaScript(VentanaParaEditor *w);
void actualizarVentanaScript(VentanaParaEditor *w);
void marcarLineaVentanaScript(VentanaParaEditor *w, int linea);  // 0-based
// The window as a frame (its title, its place), and the line of its caret (0-based).
wxWindow *marcoVentanaScript(VentanaParaEditor *w);
int lineaVentanaScript(VentanaParaEditor *w);
