#include "objects/vista_html.h"

#include <wx/filename.h>

#include "book/rutas.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "objects/panel_html.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

VistaHtml::VistaHtml(Proyector &v, PHtml &h, const std::string &pagina) : vista_(v), html_(h) {
    forma = v.crearFormaImagen(v.crearBitmapVacio(h.ancho, h.alto), &h, h.x, h.y);
    panel = new PanelBaseHtml(v, h, pagina, wxPoint(h.x, h.y), wxSize(h.ancho, h.alto));
    panel->Hide();
    h.grupo->agregar({forma, PARTE_FORMA});
    h.grupo->agregar({panel, PARTE_VENTANA});
    for (int raton : {0, 1, 2, 4}) v.registrarEstadoForma(forma->indice, raton, raton);
}

VistaHtml::~VistaHtml() { delete panel; }

void VistaHtml::mostrarActivo(bool a) {
    estActivoConForma(html_, vista_, forma, a, html_.ancho, html_.alto);
    if (a) {
        panel->SetSize(html_.ancho, html_.alto);
        panel->Show();
    } else {
        panel->Hide();
    }
}

void VistaHtml::mostrarVisible(bool v) {
    forma->visible = v;
    if (!html_.activo) {
        vista_.redibujarForma(forma);
        panel->Hide();
    } else {
        panel->Show(v);
    }
}

void VistaHtml::dimensionar() {
    forma->estBitmap(vista_.crearBitmapVacio(html_.ancho, html_.alto));
    panel->SetSize(html_.ancho, html_.alto);
    panel->html->SetSize(html_.ancho, html_.alto);
}

void VistaHtml::redibujar() { redibujarEnSuSitio(vista_, forma); }

void VistaHtml::destruir() {
    panel->desprender();
    forma->Destroy();
}

// ---- The page and its history ----

void VistaHtml::cargarPagina(const std::string &ubicacion) { panel->html->LoadPage(aWx(ubicacion)); }

void VistaHtml::cargarFichero(const std::string &ruta) { panel->html->LoadFile(wxFileName(aWx(ruta))); }

void VistaHtml::mostrarCodigo(const std::string &codigo) { panel->html->SetPage(aWx(codigo)); }

void VistaHtml::adicionarCodigo(const std::string &codigo) { panel->html->AppendToPage(aWx(codigo)); }

std::string VistaHtml::codigo() const {
    const wxString *actual = panel->html->GetParser()->GetSource();
    return actual ? deWx(*actual) : std::string();
}

std::string VistaHtml::pagina() const { return deWx(panel->html->GetOpenedPage()); }

std::string VistaHtml::titulo() const { return deWx(panel->html->GetOpenedPageTitle()); }

std::string VistaHtml::textoSeleccionado() const { return deWx(panel->html->SelectionToText()); }

void VistaHtml::atras() { panel->html->HistoryBack(); }

void VistaHtml::adelante() { panel->html->HistoryForward(); }

bool VistaHtml::puedeAtras() const { return panel->html->HistoryCanBack(); }

bool VistaHtml::puedeAdelante() const { return panel->html->HistoryCanForward(); }

void VistaHtml::borrarHistorial() { panel->html->HistoryClear(); }

void VistaHtml::seleccionarTodo() {
    if (!panel->html->GetInternalRepresentation()) return;
    panel->html->SelectAll();
    panel->html->Refresh();
}

// ---- Creation ----

PHtml *crearHtml(Proyector &vista, const char *nombre, const std::string &pagina, int x, int y, int ancho, int alto,
                 int modo) {
    acotarObjeto(nombre, ancho, alto);
    auto *h = new PHtml(vista, nombre, x, y, ancho, alto);
    h->lado = std::make_unique<VistaHtml>(vista, *h, pagina);
    h->redibujar();
    vista.estActivoObjeto(h, modo != 0);
    vistaHtml(*h).panel->vincular(h);
    return h;
}

Objeto *htmlDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesHtml *p = r.propiedadesDe<PropiedadesHtml>();
    char *ruta = normalizarRuta(p ? p->pagina.c_str() : "");
    PHtml *h = crearHtml(vista, r.nombre, ruta, X_CREACION, Y_CREACION, r.ancho, r.alto, modo);
    wMemFree(ruta);
    return h;
}

// zscrearhtml (name, page, x, y, width, height): the page's path with this system's
// separator.
Objeto *htmlDesdeScript(Proyector &vista) {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    char *pagina = normalizarRuta(wStackPopString());
    const std::string nombre = wStackPopString();
    Objeto *o = crearHtml(vista, nombre.c_str(), pagina, x, y, ancho, alto, 1);
    wMemFree(pagina);
    return o;
}
