/*
 * Shows a text box as a drawn shape on the page view and puts an editing panel in its place while
 * the text is being edited. The constructor sends mouse events on the shape to the box's own
 * methods. iniciarEdicion copies the shape's text into the panel and hides the shape;
 * terminarEdicion copies it back and shows the shape again. The view's objetoEditando holds the
 * index of the box under edit and is reset to -1 by olvidarEdicion. The creation functions attach
 * this side to a new box before its state is set, because the setters act through it.
 */
#include "objects/vista_input.h"

#include <algorithm>

#include "engine/stack.h"
#include "objects/panel_input.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/geometria_wx.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"

namespace {

// The cast is unchecked: it holds because the handlers using it are registered on a shape made for
// a PInput.
PInput &caja(Objeto &o) { return static_cast<PInput &>(o); }

}  // namespace

VistaInput::VistaInput(Proyector &v, PInput &c) : VistaControl(v, c) {
    forma = DragShape::deCajaTexto(v.medidor(), c.fuente, c.x, c.y, c.ancho, &c);
    v.agregarForma(forma);
    forma->estColorTexto(colorWx(c.colorFuente));
    // The size is read back because the box was given only a width; its height comes from the
    // shape.
    const wxSize s = forma->obtDimensiones();
    c.ancho = s.x;
    c.alto = s.y;
    // The shape is placed by its centre, the box by its corner. With c.x = 10 and a width of 101,
    // the centre is 10 + 50 = 60.
    forma->x = c.x + s.x / 2;
    forma->y = c.y + s.y / 2;
    c.grupo->agregar({forma, PARTE_FORMA});
    const int f = forma->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { caja(o).alPasarRaton(); });
    v.registrarManejadorForma(f, 0, [](Objeto &o) { caja(o).alPulsarRaton(); });
    v.registrarManejadorForma(f, 1, [](Objeto &o) { caja(o).finalizarEdicion(); });
    v.registrarManejadorForma(f, 2, [](Objeto &o) { caja(o).alDobleClic(); });
    for (int raton = 0; raton < 6; ++raton) v.registrarEstadoForma(f, raton, raton);
}

void VistaInput::mostrarTexto(const std::string &texto) {
    forma->estTexto(texto);
    // The panel gets the shape's stored text, so the two show the same; before the first edit
    // there is no panel to update.
    if (panel) panel->estValor(forma->texto);
}

Tamano VistaInput::mostrarFuente(const RegistroFuente &f) {
    forma->estFuente(f);
    return deWx(forma->obtDimensiones());
}

Tamano VistaInput::dimensionar(int w) {
    forma->ancho = w;
    // Only the visible text is cut to the width. The whole text stays in forma->texto, which
    // editing and measuring use.
    forma->textoVisible = forma->recortarTexto(w);
    // An empty text is measured as one space, so that an empty box still gets the height of a line
    // in its font.
    const MedidaTexto m = vista_.medidor().medir(forma->fuente, forma->texto.empty() ? std::string(" ") : forma->texto);
    forma->alto = m.alto;
    return deWx(forma->obtDimensiones());
}

void VistaInput::mostrarColorTexto(RegistroColor c) { forma->estColorTexto(colorWx(c)); }

void VistaInput::mostrarColorMarco(RegistroColor c) {
    forma->estColorMarco(colorWx(c));
    vista_.redibujarForma(forma);
}

void VistaInput::mostrarMarco(bool v) {
    forma->marcoVisible = v;
    // Shown at once (the frame would otherwise wait for some other repaint).
    vista_.redibujarForma(forma);
}

void VistaInput::mostrarVisible(bool v) {
    forma->visible = v;
    vista_.redibujarForma(forma);
}

void VistaInput::actualizar() { vista_.actualizarObjeto(&objeto_); }

void VistaInput::refrescarPagina() { vista_.refrescar(); }

wxSize VistaInput::obtDimensionesForma() const { return forma->obtDimensiones(); }

// The panel is kept, hidden, between edits, so its existence alone does not mean that an edit is
// open.
bool VistaInput::editando() const { return panel && panel->IsShown(); }

void VistaInput::iniciarEdicion() {
    // One edit at a time: an edit open on another box ends first.
    if (vista_.objetoEditando != objeto_.indice) vista_.terminarEdicion();
    // The control is made for the box's first edit: a page of many boxes makes none until
    // one is edited.
    if (!panel) {
        panel = new PanelBaseInput(objeto_, vista_, wxPoint(objeto_.x, objeto_.y), forma->obtDimensiones());
        panel->Hide();
        objeto_.grupo->agregar({panel, PARTE_VENTANA});
    }
    // Recorded after any other box's edit has ended, so that its cleanup cannot clear this box's
    // mark.
    vista_.objetoEditando = objeto_.indice;
    panel->texto->SetEditable(true);
    panel->estValor(forma->texto);
    // The panel is reused, so each edit gives it the shape's present text and size; either may
    // have changed since the last one.
    const wxSize s = forma->obtDimensiones();
    panel->dimensionar(s);
    forma->visible = false;
    // Redrawn before the panel takes its place: re-placing the object moves its windows.
    objeto_.redibujar();
    // Goes back from centre to corner with the same halving as the constructor: centre 60 and
    // width 101 give 60 - 50 = 10, with no drift for odd sizes.
    panel->Move(forma->x - s.x / 2, forma->y - s.y / 2);
    panel->texto->SetFont(vista_.medidor().fuente(forma->fuente));
    panel->Show();
    panel->texto->SetFocus();
    panel->texto->SetInsertionPointEnd();
}

// Needs a panel, so iniciarEdicion must have run first. It leaves objetoEditando as it is;
// olvidarEdicion clears that.
std::string VistaInput::terminarEdicion() {
    forma->visible = true;
    std::string t = panel->valor();
    // The shape's text keeps no line breaks: "uno\ndos" becomes "uno dos", of the same length.
    std::replace(t.begin(), t.end(), '\n', ' ');
    forma->estTexto(std::move(t));
    panel->texto->SetEditable(false);
    panel->Hide();
    vista_.refrescar();
    // Returns the shape's copy, because t has been moved from.
    return forma->texto;
}

void VistaInput::olvidarEdicion() {
    // Clears the mark only if it is this box's, so an edit open on another box stays recorded.
    if (vista_.objetoEditando == objeto_.indice) vista_.objetoEditando = -1;
}

void VistaInput::destruir() {
    forma->Destroy();
    objeto_.grupo->vaciar();
    // The panel is null here if the box was never edited. Clearing the pointer afterwards makes
    // editando() answer false.
    retirarVentana(panel);
    panel = nullptr;
    olvidarEdicion();
}

// ---- Creation ----

PInput *crearCajaTexto(Proyector &vista, const char *nombre, int x, int y, int modo, int ancho) {
    int alto = 0;  // a text box is as high as its font
    acotarObjeto(nombre, ancho, alto);
    auto *c = new PInput(vista, nombre, x, y, ancho);
    // The box owns its window side through lado, which must be set before the state is applied.
    c->lado = std::make_unique<VistaInput>(vista, *c);
    vista.estActivoObjeto(c, modo != 0);
    return c;
}

Objeto *cajaTextoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesCajaTexto *p = &propiedadesODefecto<PropiedadesCajaTexto>(r);
    PInput *c = crearCajaTexto(vista, r.nombre, X_CREACION, Y_CREACION, modo, p->largo);
    c->estTexto(p->caption);
    c->estFuente(p->fuente);
    // Read after the font is set, since the font decides the height. The record's size is an
    // output here, not an input.
    const wxSize s = vistaInput(*c).obtDimensionesForma();
    r.ancho = s.x;
    r.alto = s.y;
    c->estColorFuente(p->colorFuente);
    c->estColorMarco(p->colorMarco);
    c->estMarcoVisible(p->marcoVisible != 0);
    return c;
}

// zscrearctexto (name, x, y, width): the width is what books call the maximum length.
Objeto *cajaTextoDesdeScript(Proyector &vista) {
    // Arguments come off the stack last first: for ("t", 10, 20, 150) the pops give 150, 20, 10
    // and then "t".
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    return crearCajaTexto(vista, nombre.c_str(), x, y, 1, ancho);
}
