/*
 * Shows a list as a wxListBox on a panel, with a larger empty picture around it for design state.
 * The items and the selection live in the list box itself, so the state's questions about them are
 * answered by asking it. The constructor makes the panel first, because the list takes its colours
 * from the control, and then the picture. After destruir the panel is null, and the item and look
 * methods, which use it untested, must not be called.
 */
#include "objects/vista_lista.h"

#include <wx/tooltip.h>

#include "engine/library.h"
#include "engine/stack.h"
#include "objects/creacion.h"
#include "objects/panel_lista.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {

// The design picture is this much larger than the list on every side.
constexpr int kMargen = 10;

// Keeps red, green and blue; the wxColour's alpha is dropped.
RegistroColor colorDe(const wxColour &c) { return RegistroColor(c.Red(), c.Green(), c.Blue()); }

}  // namespace

VistaLista::VistaLista(Proyector &v, PLista &l, int estilo) : VistaControl(v, l) {
    panel = new PanelBaseLista(v, wxPoint(l.x, l.y), wxSize(l.ancho, l.alto), estilo);
    panel->vincular(&l);
    // The list shows the kinds' default font, the one it answers with.
    panel->lista->SetFont(v.medidor().fuente(l.fuente));
    // The colours start as the control's own, so the list answers with what is on screen until
    // others are set.
    l.colorFondo = colorDe(panel->lista->GetBackgroundColour());
    l.colorFuente = colorDe(panel->lista->GetForegroundColour());
    // The margin is counted twice in the size and once in the position: a list of 100 x 60 at (30,
    // 40) gets a picture of 120 x 80 at (20, 30).
    forma = formaDeControl(v, l, v.crearBitmapVacio(l.ancho + 2 * kMargen, l.alto + 2 * kMargen), l.x - kMargen,
                           l.y - kMargen);
    l.grupo->agregar({panel, PARTE_VENTANA});
    v.registrarManejadorForma(forma->indice, 0, [](Objeto &) {});
    v.registrarManejadorForma(forma->indice, 1, [](Objeto &) {});
}

void VistaLista::redibujar() { vista_.redibujarForma(forma); }

// Repaints the list box; redibujar above repaints only the picture.
void VistaLista::refrescar() { panel->lista->Refresh(); }

void VistaLista::mostrarActivo(bool a) {
    // The size passed includes the margins and must stay equal to the one the constructor and
    // dimensionar use.
    estActivoConForma(objeto_, vista_, forma, a, objeto_.ancho + 2 * kMargen, objeto_.alto + 2 * kMargen);
}

void VistaLista::mostrarVisible(bool v) {
    if (panel) panel->Show(v);
    // In live state the picture is left alone, so showing the list does not bring up its design
    // picture.
    if (!objeto_.activo) {
        forma->visible = v;
        vista_.redibujarForma(forma);
    }
}

void VistaLista::dimensionar() {
    // The picture is made anew at the new size in either state, while the panel takes the list's
    // size without margins.
    forma->estBitmap(vista_.crearBitmapVacio(objeto_.ancho + 2 * kMargen, objeto_.alto + 2 * kMargen));
    if (panel) panel->estDimensiones(objeto_.ancho, objeto_.alto);
}

void VistaLista::destruir() {
    forma->Destroy();
    // The group is emptied before the panel is withdrawn, so it no longer holds a pointer to it.
    objeto_.grupo->vaciar();
    retirarVentana(panel);
    panel = nullptr;
}

// ---- Items ----

int VistaLista::contar() const { return static_cast<int>(panel->lista->GetCount()); }

// Positions count from 0. The cast turns a negative n into a huge one, so callers must pass 0 to
// contar() - 1.
std::string VistaLista::texto(int n) const { return deWx(panel->lista->GetString(static_cast<unsigned>(n))); }

void VistaLista::adicionar(const std::string &t) { panel->lista->Append(aWx(t)); }

// Here n may also equal contar(), which adds at the end. wxWidgets does not allow inserting by
// position in a list box made with wxLB_SORT.
void VistaLista::insertar(const std::string &t, int n) { panel->lista->Insert(aWx(t), static_cast<unsigned>(n)); }

void VistaLista::eliminar(int n) { panel->lista->Delete(static_cast<unsigned>(n)); }

void VistaLista::cambiarTexto(int n, const std::string &t) {
    panel->lista->SetString(static_cast<unsigned>(n), aWx(t));
}

void VistaLista::vaciar() { panel->lista->Clear(); }

// Compares whole items without regard to case: "rojo" finds "ROJO" but not "Rojo claro". The
// answer is wxNOT_FOUND (-1) when no item matches.
int VistaLista::buscar(const std::string &t) const { return panel->lista->FindString(aWx(t), false); }

bool VistaLista::ordenada() const { return panel->ordenada(); }

void VistaLista::seleccionar(int n) { panel->lista->SetSelection(n); }

void VistaLista::quitarSeleccion() {
    wxListBox *l = panel->lista;
    // A list box with multiple selection is cleared by DeselectAll; one with single selection is
    // cleared by selecting wxNOT_FOUND.
    if (l->HasMultipleSelection()) l->DeselectAll();
    else l->SetSelection(wxNOT_FOUND);
}

void VistaLista::llenar(char separador, const std::string &texto) { panel->llenar(separador, texto); }

std::string VistaLista::textosSeleccionados(const std::string &separador) const {
    return panel->obtTextosSeleccionados(separador);
}

std::string VistaLista::indicesSeleccionados() const { return panel->obtIndicesSeleccionados(); }

// ---- Look ----

void VistaLista::mostrarFuente(const RegistroFuente &f) { panel->lista->SetFont(vista_.medidor().fuente(f)); }

void VistaLista::mostrarColorFondo(RegistroColor c) { panel->lista->SetBackgroundColour(colorWx(c)); }

void VistaLista::mostrarColorFuente(RegistroColor c) { panel->lista->SetForegroundColour(colorWx(c)); }

void VistaLista::ponerTooltip(const std::string &t) { panel->lista->SetToolTip(aWx(t)); }

std::string VistaLista::tooltip() const {
    const wxToolTip *tip = panel->lista->GetToolTip();
    // The control has no tooltip object until one is set, which reads as an empty text.
    return tip ? deWx(tip->GetTip()) : std::string();
}

void VistaLista::mostrarPuntero(int numero) { panel->lista->SetCursor(cursorWx(numero)); }

// ---- Creation ----

PLista *crearLista(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo, int estilo) {
    acotarObjeto(nombre, ancho, alto);
    return conVista<VistaLista>(vista, *new PLista(vista, nombre, x, y, ancho, alto), modo, estilo);
}

Objeto *listaDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesLista *p = &propiedadesODefecto<PropiedadesLista>(r);
    // The size comes from the record and the style from its properties. The setters below then
    // replace the colours that the constructor read from the control.
    PLista *l = crearLista(vista, r.nombre, X_CREACION, Y_CREACION, r.ancho, r.alto, modo, p->estilo);
    l->estColorFondo(p->colorFondo);
    l->estColorFuente(p->colorFuente);
    if (!p->elementos.vacia()) l->estValor(';', p->elementos.c_str());
    l->estFuente(p->fuente);
    l->estTooltip(p->tooltip);
    // The cursor is a field of the record itself, not of its list properties.
    l->estPuntero(r.cursor);
    return l;
}

// zscrearlista (name, x, y, width, height [, style = 1]).
Objeto *listaDesdeScript(Proyector &vista) {
    const wArgs a;
    // The style is the last argument, hence on top of the stack, and must come off before the
    // rectangle. With five arguments nothing is popped here and the style is 1; with six the sixth
    // is used.
    const int estilo = a.count >= 6 ? wStackPopInt() : 1;
    const Rectangulo r = popRectangulo();
    const std::string nombre = wStackPopString();
    return crearLista(vista, nombre.c_str(), r.x, r.y, r.ancho, r.alto, 1, estilo);
}
