/*
 * Shows an html object as a wxHtmlWindow inside a panel while it is live, and as a blank picture
 * while it is in design state. crearHtml builds object and window side together through conVista,
 * then links the panel to the object. Page, history and selection requests are forwarded to the
 * html window, with text converted between std::string and wxString on the way.
 */
#include "objects/vista_html.h"

#include <wx/filename.h>

#include "engine/stack.h"
#include "objects/creacion.h"
#include "objects/familia.h"
#include "objects/panel_html.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

VistaHtml::VistaHtml(Proyector &v, PHtml &h, const std::string &pagina) : VistaControl(v, h) {
    forma = formaDeControl(v, h, v.crearBitmapVacio(h.ancho, h.alto), h.x, h.y);
    panel = new PanelBaseHtml(v, h, pagina, wxPoint(h.x, h.y), wxSize(h.ancho, h.alto));
    panel->Hide();
    h.grupo->agregar({panel, PARTE_VENTANA});
}

// The panel belongs to this object and outlives destruir, which only detaches it; the deletion
// waits until here.
VistaHtml::~VistaHtml() { delete panel; }

void VistaHtml::mostrarActivo(bool a) {
    estActivoConForma(objeto_, vista_, forma, a, objeto_.ancho, objeto_.alto);
    if (a) {
        panel->SetSize(objeto_.ancho, objeto_.alto);
        panel->Show();
    } else {
        panel->Hide();
    }
}

void VistaHtml::mostrarVisible(bool v) {
    // The flag is kept on the picture even while live, when only the panel is shown or hidden. In
    // design state the panel stays hidden whatever `v` is.
    forma->visible = v;
    if (!objeto_.activo) {
        vista_.redibujarForma(forma);
        panel->Hide();
    } else {
        panel->Show(v);
    }
}

void VistaHtml::dimensionar() {
    forma->estBitmap(vista_.crearBitmapVacio(objeto_.ancho, objeto_.alto));
    panel->SetSize(objeto_.ancho, objeto_.alto);
    // The inner html window is sized explicitly, along with the panel that holds it.
    panel->html->SetSize(objeto_.ancho, objeto_.alto);
}

void VistaHtml::redibujar() { redibujarEnSuSitio(vista_, forma); }

void VistaHtml::destruir() {
    panel->desprender();
    forma->Destroy();
}

// ---- The page and its history ----

void VistaHtml::cargarPagina(const std::string &ubicacion) { panel->html->LoadPage(aWx(ubicacion)); }

// LoadFile takes a file name and turns it into a location, while LoadPage above expects a
// location, which may carry an anchor.
void VistaHtml::cargarFichero(const std::string &ruta) { panel->html->LoadFile(wxFileName(aWx(ruta))); }

void VistaHtml::mostrarCodigo(const std::string &codigo) { panel->html->SetPage(aWx(codigo)); }

void VistaHtml::adicionarCodigo(const std::string &codigo) { panel->html->AppendToPage(aWx(codigo)); }

std::string VistaHtml::codigo() const {
    // The parser may have no source yet; that case answers an empty string.
    const wxString *actual = panel->html->GetParser()->GetSource();
    return actual ? deWx(*actual) : std::string();
}

// Empty when the content came from mostrarCodigo, since wxHtmlWindow records a location only for
// pages it loads.
std::string VistaHtml::pagina() const { return deWx(panel->html->GetOpenedPage()); }

std::string VistaHtml::titulo() const { return deWx(panel->html->GetOpenedPageTitle()); }

std::string VistaHtml::textoSeleccionado() const { return deWx(panel->html->SelectionToText()); }

void VistaHtml::atras() { panel->html->HistoryBack(); }

void VistaHtml::adelante() { panel->html->HistoryForward(); }

bool VistaHtml::puedeAtras() const { return panel->html->HistoryCanBack(); }

bool VistaHtml::puedeAdelante() const { return panel->html->HistoryCanForward(); }

void VistaHtml::borrarHistorial() { panel->html->HistoryClear(); }

void VistaHtml::seleccionarTodo() {
    // Without a parsed page there is nothing to select or repaint.
    if (!panel->html->GetInternalRepresentation()) return;
    panel->html->SelectAll();
    panel->html->Refresh();
}

// ---- Creation ----

PHtml *crearHtml(Proyector &vista, const char *nombre, const std::string &pagina, int x, int y, int ancho, int alto,
                 int modo) {
    acotarObjeto(nombre, ancho, alto);
    PHtml *h = conVista<VistaHtml>(vista, *new PHtml(vista, nombre, x, y, ancho, alto), modo, pagina);
    // vistaHtml reads the object's `lado`, which conVista has filled by this point.
    vistaHtml(*h).panel->vincular(h);
    return h;
}

Objeto *htmlDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    // A record without properties gives a null pointer here and is treated as one with an empty
    // page path.
    const PropiedadesHtml *p = r.propiedadesDe<PropiedadesHtml>();
    return crearHtml(vista, r.nombre, rutaNormalizada(p ? p->pagina.c_str() : ""), X_CREACION, Y_CREACION, r.ancho,
                     r.alto, modo);
}

// zscrearhtml (name, page, x, y, width, height): the page's path with this system's
// separator.
Objeto *htmlDesdeScript(Proyector &vista) {
    const Rectangulo r = popRectangulo();
    const std::string pagina = rutaNormalizada(wStackPopString());
    const std::string nombre = wStackPopString();
    return crearHtml(vista, nombre.c_str(), pagina, r.x, r.y, r.ancho, r.alto, 1);
}
