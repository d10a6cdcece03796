#include "objects/html.h"

#include <wx/filename.h>

#include "book/rutas.h"
#include "book/tipo_objeto.h"
#include "engine/memory.h"
#include "objects/tipos.h"
#include "player/construccion.h"
#include "player/drag_shape.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

PHtml::PHtml(Proyector &v, const char *n, const std::string &pagina, int px, int py, int w, int h)
    : ObjetoDePanel(v, n, px, py, 0) {
    ancho = w;
    alto = h;
    forma = v.crearFormaImagen(v.crearBitmapVacio(w, h), this, px, py);
    panel = new PanelBaseHtml(v, pagina, wxPoint(px, py), wxSize(w, h));
    panel->Hide();
    agregarAGrupo({forma, PARTE_FORMA});
    agregarAGrupo({panel, PARTE_VENTANA});
    tipo = TIPO_HTML;
    for (int raton : {0, 1, 2, 4}) v.registrarEstadoForma(forma->indice, raton, raton);
    v.redibujarObjeto(this);
}

// Freed by the page view once none of its events runs: the panel is in none of its handlers.
PHtml::~PHtml() { delete panel; }

void PHtml::avisarCambio() {
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

void PHtml::estActivo(bool a) {
    estActivoConForma(forma, a, ancho, alto);
    if (a) {
        panel->SetSize(ancho, alto);
        panel->Show();
    } else {
        panel->Hide();
    }
}

void PHtml::estVisible(bool v) {
    visible = v ? 1 : 0;
    forma->visible = v;
    if (!activo) {
        vista->redibujarForma(forma);
        panel->Hide();
    } else {
        panel->Show(v);
    }
    avisarVisibilidad(v);
}

void PHtml::estDimensiones(int w, int h) {
    ancho = w;
    alto = h;
    forma->estBitmap(vista->crearBitmapVacio(w, h));
    panel->SetSize(w, h);
    panel->html->SetSize(w, h);
    avisarDimensiones();
}

void PHtml::redibujar() { redibujarEnSuSitio(forma); }

bool PHtml::Destroy() {
    panel->desprender();
    forma->Destroy();
    return true;
}

void PHtml::estPagina(const std::string &ubicacion) {
    panel->html->LoadPage(aWx(ubicacion));
    avisarCambio();
}

void PHtml::estFichero(const std::string &ruta) {
    panel->html->LoadFile(wxFileName(aWx(ruta)));
    avisarCambio();
}

void PHtml::estCodigo(const std::string &codigo) {
    panel->mostrarCodigo(codigo, false, nombre);
    avisarCambio();
}

void PHtml::adicionarCodigo(const std::string &codigo) {
    panel->mostrarCodigo(codigo, true, nombre);
    avisarCambio();
}

std::string PHtml::obtPagina() const { return deWx(panel->html->GetOpenedPage()); }

std::string PHtml::obtTituloPagina() const { return deWx(panel->html->GetOpenedPageTitle()); }

std::string PHtml::obtTextoSeleccionado() const { return deWx(panel->html->SelectionToText()); }

void PHtml::atras() {
    panel->html->HistoryBack();
    avisarCambio();
}

void PHtml::adelante() {
    panel->html->HistoryForward();
    avisarCambio();
}

bool PHtml::puedeAtras() const { return panel->html->HistoryCanBack(); }

bool PHtml::puedeAdelante() const { return panel->html->HistoryCanForward(); }

void PHtml::borrarHistorial() { panel->html->HistoryClear(); }

void PHtml::seleccionarTodo() {
    if (!panel->html->GetInternalRepresentation()) return;
    panel->html->SelectAll();
    panel->html->Refresh();
}

// ---- Creation ----

PHtml *crearHtml(Proyector &vista, const char *nombre, const std::string &pagina, int x, int y, int ancho, int alto,
                 int modo) {
    acotarObjeto(nombre, ancho, alto);
    auto *h = new PHtml(vista, nombre, pagina, x, y, ancho, alto);
    vista.estActivoObjeto(h, modo != 0);
    h->panel->vincular(h);
    return h;
}

Objeto *htmlDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesHtml *p = r.propiedadesDe<PropiedadesHtml>();
    char *ruta = normalizarRuta(p ? p->pagina.c_str() : "");
    PHtml *h = crearHtml(vista, r.nombre, ruta, X_CREACION, Y_CREACION, r.ancho, r.alto, modo);
    wMemFree(ruta);
    return h;
}
