#include "objects/lista.h"

#include <wx/tooltip.h>

#include "book/tipo_objeto.h"
#include "objects/panel_lista.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {

// The design picture is this much larger than the list on every side.
constexpr int kMargen = 10;

RegistroColor colorDe(const wxColour &c) { return RegistroColor(c.Red(), c.Green(), c.Blue()); }

}  // namespace

PLista::PLista(Proyector &v, const char *n, int px, int py, int w, int h, int estilo) : ObjetoDePanel(v, n, px, py, 0) {
    ancho = w;
    alto = h;
    panel = new PanelBaseLista(v, wxPoint(px, py), wxSize(w, h), estilo);
    panel->vincular(this);
    // The list shows the kinds' default font, the one it answers with.
    panel->lista->SetFont(v.medidor().fuente(fuente));
    colorFondo = colorDe(panel->lista->GetBackgroundColour());
    colorFuente = colorDe(panel->lista->GetForegroundColour());
    forma = v.crearFormaImagen(v.crearBitmapVacio(w + 2 * kMargen, h + 2 * kMargen), this, px - kMargen, py - kMargen);
    agregarAGrupo({forma, PARTE_FORMA});
    agregarAGrupo({panel, PARTE_VENTANA});
    tipo = TIPO_LISTA;
    const int f = forma->indice;
    v.registrarManejadorForma(f, 0, [](Objeto &) {});
    v.registrarManejadorForma(f, 1, [](Objeto &) {});
    for (int raton : {0, 1, 2, 4}) v.registrarEstadoForma(f, raton, raton);
    redibujar();
}

void PLista::redibujar() { vista->redibujarForma(forma); }

void PLista::refrescar() { panel->lista->Refresh(); }

// ---- State ----

void PLista::estActivo(bool a) { estActivoConForma(forma, a, ancho + 2 * kMargen, alto + 2 * kMargen); }

void PLista::estVisible(bool v) {
    visible = v ? 1 : 0;
    if (panel) panel->Show(v);
    if (!activo) {
        forma->visible = v;
        vista->redibujarForma(forma);
    }
    dispararEvento(v ? EV_SHOW : EV_HIDE);
}

void PLista::estDimensiones(int w, int h) {
    ancho = w;
    alto = h;
    forma->estBitmap(vista->crearBitmapVacio(w + 2 * kMargen, h + 2 * kMargen));
    if (panel) panel->estDimensiones(w, h);
    dispararEvento(EV_RESIZE);
}

bool PLista::Destroy() {
    forma->Destroy();
    grupo->vaciar();
    retirarVentana(panel);
    panel = nullptr;
    return true;
}

// ---- Items ----

void PLista::adicionarElemento(const char *t) {
    panel->lista->Append(aWx(t ? t : ""));
    refrescar();
}

void PLista::insertarElemento(const char *t, int n) {
    if (n >= 0 && n <= contar()) {
        if (panel->ordenada() || n == contar()) panel->lista->Append(aWx(t ? t : ""));
        else panel->lista->Insert(aWx(t ? t : ""), static_cast<unsigned>(n));
    }
    refrescar();
}

void PLista::eliminarElemento(int n) {
    if (enRango(n)) panel->lista->Delete(static_cast<unsigned>(n));
    refrescar();
}

void PLista::estTexto(const char *t, int n) {
    if (enRango(n)) panel->lista->SetString(static_cast<unsigned>(n), aWx(t ? t : ""));
    refrescar();
}

std::string PLista::obtTexto(int n) const {
    return enRango(n) ? deWx(panel->lista->GetString(static_cast<unsigned>(n))) : std::string();
}

int32_t PLista::contar() const { return static_cast<int32_t>(panel->lista->GetCount()); }

void PLista::vaciar() {
    panel->lista->Clear();
    refrescar();
}

int32_t PLista::buscar(const char *t) const { return panel->lista->FindString(aWx(t ? t : ""), false); }

void PLista::estSeleccion(int n) {
    wxListBox *l = panel->lista;
    if (n == -1) {
        if (l->HasMultipleSelection()) l->DeselectAll();
        else l->SetSelection(wxNOT_FOUND);
    } else if (enRango(n)) {
        l->SetSelection(n);
    }
}

void PLista::estValor(char separador, const std::string &texto) { panel->llenar(separador, texto); }

std::string PLista::obtTextosSeleccionados(const std::string &separador) const {
    return panel->obtTextosSeleccionados(separador);
}

std::string PLista::obtIndicesSeleccionados() const { return panel->obtIndicesSeleccionados(); }

// ---- Look ----

void PLista::estFuente(const RegistroFuente &f) {
    const wxFont &wf = vista->medidor().fuente(f);
    if (!wf.IsOk()) return;
    fuente = f;
    panel->lista->SetFont(wf);
    refrescar();
}

void PLista::estColorFondo(RegistroColor c) {
    colorFondo = c;
    panel->lista->SetBackgroundColour(colorWx(c));
    refrescar();
}

void PLista::estColorFuente(RegistroColor c) {
    colorFuente = c;
    panel->lista->SetForegroundColour(colorWx(c));
}

void PLista::estTooltip(const char *t) {
    if (t && *t) panel->lista->SetToolTip(aWx(t));
}

std::string PLista::obtTooltip() const {
    const wxToolTip *tip = panel->lista->GetToolTip();
    return tip ? deWx(tip->GetTip()) : std::string();
}

void PLista::estPuntero(int numero) {
    cursor = numero;
    if (numero != -1) panel->lista->SetCursor(cursorWx(numero));
}

// ---- Creation ----

PLista *crearLista(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo, int estilo) {
    acotarObjeto(nombre, ancho, alto);
    auto *l = new PLista(vista, nombre, x, y, ancho, alto, estilo);
    vista.estActivoObjeto(l, modo != 0);
    return l;
}

Objeto *listaDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesLista *p = &propiedadesODefecto<PropiedadesLista>(r);
    PLista *l = crearLista(vista, r.nombre, X_CREACION, Y_CREACION, r.ancho, r.alto, modo, p->estilo);
    l->estColorFondo(p->colorFondo);
    l->estColorFuente(p->colorFuente);
    if (!p->elementos.vacia()) l->estValor(';', p->elementos.c_str());
    l->estFuente(p->fuente);
    l->estTooltip(p->tooltip);
    l->estPuntero(r.cursor);
    return l;
}
