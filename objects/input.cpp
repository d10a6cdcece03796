#include "objects/input.h"

#include <algorithm>

#include "book/tipo_objeto.h"
#include "objects/panel_input.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"
#include "player/limites.h"

namespace {

PInput &caja(Objeto &o) { return static_cast<PInput &>(o); }

}  // namespace

PInput::PInput(Proyector &v, const char *n, int px, int py, int w) : ObjetoVentana(v, n, px, py, 0) {
    ancho = w;
    forma = DragShape::deCajaTexto(v.medidor(), fuente, px, py, w, this);
    v.agregarForma(forma);
    forma->estColorTexto(colorWx(colorFuente));
    const wxSize s = forma->obtDimensiones();
    ancho = s.x;
    alto = s.y;
    forma->x = px + s.x / 2;
    forma->y = py + s.y / 2;
    agregarAGrupo({forma, PARTE_FORMA});
    tipo = TIPO_CTEXTO;
    const int f = forma->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { caja(o).alPasarRaton(); });
    v.registrarManejadorForma(f, 0, [](Objeto &o) { caja(o).alPulsarRaton(); });
    v.registrarManejadorForma(f, 1, [](Objeto &o) { caja(o).finalizarEdicion(); });
    v.registrarManejadorForma(f, 2, [](Objeto &o) { caja(o).alDobleClic(); });
    for (int raton = 0; raton < 6; ++raton) v.registrarEstadoForma(f, raton, raton);
}

void PInput::redibujar() {
    parametrosBitmap.angulo = angulo;
    parametrosBitmap.ancho = ancho;
    parametrosBitmap.alto = alto;
    parametrosBitmap.opacidad = opacidad;
    vista->actualizarObjeto(this);
}

// ---- Text ----

// The shape takes the text, shows what fits, and the control holds it for the next edit.
void PInput::mostrarTexto(std::string t) {
    forma->estTexto(std::move(t));
    if (panel) panel->estValor(forma->texto);
}

void PInput::vaciarSinAviso() {
    mostrarTexto(std::string());
    redibujar();
}

void PInput::vaciar() {
    vaciarSinAviso();
    dispararEvento(EV_CHANGE);
}

void PInput::estTexto(const char *t) {
    vaciarSinAviso();
    std::string limpio = t ? t : "";
    std::erase(limpio, '\n');
    mostrarTexto(std::move(limpio));
    redibujar();
    dispararEvento(EV_CHANGE);
}

const std::string &PInput::obtTexto() const { return forma->texto; }

bool PInput::estaVacia() const { return forma->texto.empty(); }

// ---- Look ----

void PInput::estFuente(const RegistroFuente &f) {
    if (!vista->medidor().fuente(f).IsOk()) return;
    fuente = f;
    forma->estFuente(f);
    const wxSize s = forma->obtDimensiones();
    ancho = s.x;
    alto = s.y;
    vista->refrescar();
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PInput::estColorFuente(RegistroColor c) {
    forma->estColorTexto(colorWx(c));
    colorFuente = c;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PInput::estColorMarco(RegistroColor c) {
    forma->estColorMarco(colorWx(c));
    colorMarco = c;
    vista->redibujarForma(forma);
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PInput::estMarcoVisible(bool v) {
    forma->marcoVisible = v;
    // Shown at once (the frame would otherwise wait for some other repaint).
    vista->redibujarForma(forma);
    dispararEvento(EV_CHANGE);
}

wxSize PInput::obtDimensionesForma() const { return forma->obtDimensiones(); }

void PInput::estDimensiones(int w, int) {
    forma->ancho = w;
    forma->textoVisible = forma->recortarTexto(w);
    const MedidaTexto m = vista->medidor().medir(forma->fuente, forma->texto.empty() ? std::string(" ") : forma->texto);
    forma->alto = m.alto;
    const wxSize s = forma->obtDimensiones();
    ancho = s.x;
    alto = s.y;
    vista->actualizarObjeto(this);
    dispararEvento(EV_RESIZE);
    dispararEvento(EV_CHANGE);
}

void PInput::estOpacidad(int porcentaje) {
    opacidad = porcentaje;
    dispararEvento(EV_CHANGE);
}

void PInput::estVisible(bool v) {
    // A box hidden while it is edited takes its text back first.
    if (!v && editando()) finalizarEdicion();
    if (!editando()) {
        forma->visible = v;
        vista->redibujarForma(forma);
    }
    visible = v ? 1 : 0;
    dispararEvento(v ? EV_SHOW : EV_HIDE);
    dispararEvento(EV_CHANGE);
}

// ---- Mouse and editing ----

bool PInput::editando() const { return panel && panel->IsShown(); }

void PInput::iniciarEdicion() {
    // One edit at a time: an edit open on another box ends first.
    if (vista->objetoEditando != indice) vista->terminarEdicion();
    // The control is made for the box's first edit: a page of many boxes makes none until
    // one is edited.
    if (!panel) {
        panel = new PanelBaseInput(*this, *vista, wxPoint(x, y), forma->obtDimensiones());
        panel->Hide();
        agregarAGrupo({panel, PARTE_VENTANA});
    }
    vista->objetoEditando = indice;
    panel->texto->SetEditable(true);
    panel->estValor(forma->texto);
    const wxSize s = forma->obtDimensiones();
    panel->dimensionar(s);
    forma->visible = false;
    // Redrawn before the panel takes its place: re-placing the object moves its windows.
    redibujar();
    panel->Move(forma->x - s.x / 2, forma->y - s.y / 2);
    panel->texto->SetFont(vista->medidor().fuente(forma->fuente));
    panel->Show();
    panel->texto->SetFocus();
    panel->texto->SetInsertionPointEnd();
}

void PInput::alPulsarRaton() {
    if (activo) iniciarEdicion();
}

void PInput::alDobleClic() {
    if (activo) return;
    vista->actualizarObjeto(this);
    iniciarEdicion();
}

void PInput::finalizarEdicion() {
    // Ending an edit that is not open changes nothing (a release over a box that was not
    // pressed, while another box may be the one edited).
    if (!editando()) return;
    forma->visible = true;
    std::string t = panel->valor();
    std::replace(t.begin(), t.end(), '\n', ' ');
    forma->estTexto(std::move(t));
    panel->texto->SetEditable(false);
    panel->Hide();
    vista->refrescar();
    if (activo) redibujar();
    if (vista->objetoEditando == indice) vista->objetoEditando = -1;
}

void PInput::alPasarRaton() {
    if (activo) aplicarPuntero();
}

void PInput::restaurarEstadoNormal() {
    if (!activo) return;
    restaurarPunteroAplicacion();
    forma->estColorTexto(colorWx(colorFuente));
    vista->actualizarObjeto(this);
}

void PInput::estActivo(bool a) {
    if (!a) {
        arrastrable = 1;
        vista->estPunteroPagina();
        forma->estColorTexto(colorWx(colorFuente));
        vista->actualizarObjeto(this);
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

bool PInput::Destroy() {
    forma->Destroy();
    grupo->vaciar();
    retirarVentana(panel);
    panel = nullptr;
    if (vista->objetoEditando == indice) vista->objetoEditando = -1;
    return true;
}

// ---- Creation ----

PInput *crearCajaTexto(Proyector &vista, const char *nombre, int x, int y, int modo, int ancho) {
    int alto = 0;  // a text box is as high as its font
    acotarObjeto(nombre, ancho, alto);
    auto *c = new PInput(vista, nombre, x, y, ancho);
    vista.estActivoObjeto(c, modo != 0);
    return c;
}

Objeto *cajaTextoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesCajaTexto *p = &propiedadesODefecto<PropiedadesCajaTexto>(r);
    PInput *c = crearCajaTexto(vista, r.nombre, X_CREACION, Y_CREACION, modo, p->largo);
    c->estTexto(p->caption);
    c->estFuente(p->fuente);
    const wxSize s = c->obtDimensionesForma();
    r.ancho = s.x;
    r.alto = s.y;
    c->estColorFuente(p->colorFuente);
    c->estColorMarco(p->colorMarco);
    c->estMarcoVisible(p->marcoVisible != 0);
    return c;
}
