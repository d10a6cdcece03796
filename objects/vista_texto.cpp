/*
 * Drives a wxTextCtrl on behalf of a multi-line text object, turning the object's strings,
 * colours, fonts and styles into the toolkit's and back. The constructor builds a picture and a
 * panel; calls on the content go straight to the control inside that panel, while those on
 * visibility and size act on picture and panel. A paste takes two calls, tomarPortapapeles and
 * then pegarTomado, which share tomado_. The creation functions at the end pass through
 * crearTexto, which builds object and view and binds the panel before a record's properties are
 * applied.
 */
#include "objects/vista_texto.h"

#include <wx/clipbrd.h>

#include "engine/stack.h"
#include "objects/creacion.h"
#include "objects/panel_base.h"
#include "objects/panel_texto.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {

// The toolkit's attribute of a style: only its set parts are applied.
wxTextAttr atributoWx(const EstiloTexto &e) {
    wxTextAttr a;
    if (e.conColorTexto) a.SetTextColour(colorWx(e.colorTexto));
    if (e.conColorFondo) a.SetBackgroundColour(colorWx(e.colorFondo));
    if (e.conFuente) {
        // A font the toolkit cannot make is left out, and the other parts of the style still
        // apply.
        const wxFont f = fuenteWx(e.fuente);
        if (f.IsOk()) a.SetFont(f);
    }
    static constexpr wxTextAttrAlignment kAlineaciones[] = {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE,
                                                            wxTEXT_ALIGNMENT_RIGHT, wxTEXT_ALIGNMENT_JUSTIFIED};
    // A code outside 0..3 leaves the alignment as it is.
    if (e.conAlineacion && e.alineacion >= 0 && e.alineacion <= 3) a.SetAlignment(kAlineaciones[e.alineacion]);
    return a;
}

RegistroColor colorDeWx(const wxColour &c) { return RegistroColor(c.Red(), c.Green(), c.Blue()); }

}  // namespace

VistaTexto::VistaTexto(Proyector &v, PTexto &t) : VistaControl(v, t) {
    // The picture leaves a margin of 10 on each side: a text of 100 x 50 at (30, 40) gets a
    // picture of 120 x 70 at (20, 30).
    anchoForma = t.ancho + 20;
    altoForma = t.alto + 20;
    xForma = t.x - 10;
    yForma = t.y - 10;
    forma = formaDeControl(v, t, v.crearBitmapVacio(anchoForma, altoForma), xForma, yForma);
    panel = new PanelBaseTexto(v, t, wxPoint(t.x, t.y), wxSize(t.ancho, t.alto));
    // The kinds' default font (8 points), as obtFuente reports it until another is set.
    panel->control->SetFont(fuenteWx(t.obtFuente()));
    t.grupo->agregar({panel, PARTE_VENTANA});
}

VistaTexto::~VistaTexto() { delete panel; }

wxTextCtrl &VistaTexto::control() const { return *panel->control; }

void VistaTexto::mostrarActivo(bool a) { estActivoConForma(objeto_, vista_, forma, a, anchoForma, altoForma); }

// The panel follows v in both states. The picture changes only while the object is not active; in
// live state its visible flag stays as it was.
void VistaTexto::mostrarVisible(bool v) {
    panel->Show(v);
    if (!objeto_.activo) {
        forma->visible = v;
        vista_.redibujarForma(forma);
    }
}

void VistaTexto::dimensionar() {
    anchoForma = objeto_.ancho + 20;
    altoForma = objeto_.alto + 20;
    forma->estBitmap(vista_.crearBitmapVacio(anchoForma, altoForma));
    panel->estTamano(objeto_.ancho, objeto_.alto);
}

void VistaTexto::redibujar() { vista_.actualizarObjeto(&objeto_); }

void VistaTexto::destruir() {
    forma->Destroy();
    panel->desprender();
}

// ---- The text ----

std::string VistaTexto::valor() const { return deWx(control().GetValue()); }

// SetValue sends the control's text event, so handlers of a change run; cambiarValor below uses
// ChangeValue, which sets the text without that event.
void VistaTexto::ponerValor(const std::string &t) { control().SetValue(aWx(t)); }

void VistaTexto::cambiarValor(const std::string &t) { control().ChangeValue(aWx(t)); }

void VistaTexto::adicionar(const std::string &t) { control().AppendText(aWx(t)); }

void VistaTexto::escribir(const std::string &t) { control().WriteText(aWx(t)); }

// The end position is not included: from 2 to 5 replaces the three characters at 2, 3 and 4.
void VistaTexto::reemplazar(long inicio, long fin, const std::string &t) { control().Replace(inicio, fin, aWx(t)); }

void VistaTexto::quitar(long inicio, long fin) { control().Remove(inicio, fin); }

void VistaTexto::vaciar() { control().Clear(); }

long VistaTexto::ultimaPosicion() const { return control().GetLastPosition(); }

long VistaTexto::puntoInsercion() const { return control().GetInsertionPoint(); }

void VistaTexto::estPuntoInsercion(long posicion) { control().SetInsertionPoint(posicion); }

void VistaTexto::estPuntoInsercionFinal() { control().SetInsertionPointEnd(); }

void VistaTexto::seleccionar(long inicio, long fin) { control().SetSelection(inicio, fin); }

std::string VistaTexto::seleccion() const { return deWx(control().GetStringSelection()); }

void VistaTexto::mostrarPosicion(long posicion) { control().ShowPosition(posicion); }

int VistaTexto::lineas() const { return control().GetNumberOfLines(); }

long VistaTexto::longitudLinea(long linea) const { return control().GetLineLength(linea); }

std::string VistaTexto::textoLinea(long linea) const { return deWx(control().GetLineText(linea)); }

void VistaTexto::descartarEdicion() { control().DiscardEdits(); }

void VistaTexto::estEditable(bool editable) { control().SetEditable(editable); }

// ---- The clipboard ----

void VistaTexto::copiar() { control().Copy(); }

void VistaTexto::cortar() { control().Cut(); }

// The text is written as the clipboard gives it, at once. (The control's own paste asks the
// clipboard and inserts whenever the answer comes, after the call has returned.)
bool VistaTexto::tomarPortapapeles() {
    // Stays empty when the control is read-only, the clipboard cannot be opened or it holds no
    // text, and each of these makes the result false.
    wxString texto;
    if (control().IsEditable() && wxTheClipboard->Open()) {
        wxTextDataObject datos;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(datos)) texto = datos.GetText();
        wxTheClipboard->Close();
    }
    // Overwritten even when nothing was taken, so text from an earlier take is not pasted in its
    // place.
    tomado_ = texto;
    return !texto.empty();
}

void VistaTexto::pegarTomado() {
    control().WriteText(tomado_);
    // Emptied so that a second call without a new take inserts nothing.
    tomado_.clear();
}

bool VistaTexto::puedeCopiar() const { return control().CanCopy(); }
bool VistaTexto::puedeCortar() const { return control().CanCut(); }
bool VistaTexto::puedePegar() const { return control().CanPaste(); }

// ---- Styles ----

bool VistaTexto::ponerEstilo(long inicio, long fin, const EstiloTexto &estilo) {
    return control().SetStyle(inicio, fin, atributoWx(estilo));
}

bool VistaTexto::ponerEstiloPorDefecto(const EstiloTexto &estilo) {
    return control().SetDefaultStyle(atributoWx(estilo));
}

EstiloTexto VistaTexto::estilo(long posicion) const {
    EstiloTexto e;
    wxTextAttr a;
    if (!control().GetStyle(posicion, a)) return e;
    // An unmarked part reads as nothing; an invalid colour would assert when read.
    if (a.HasTextColour() && a.GetTextColour().IsOk()) {
        e.conColorTexto = true;
        e.colorTexto = colorDeWx(a.GetTextColour());
    }
    if (a.HasBackgroundColour() && a.GetBackgroundColour().IsOk()) {
        e.conColorFondo = true;
        e.colorFondo = colorDeWx(a.GetBackgroundColour());
    }
    if (a.HasFont()) {
        e.conFuente = true;
        e.fuente = fuenteDeWx(a.GetFont());
    }
    // The alignment is asked of the control, apart from the attribute read above. Code 0, which is
    // left in atributoWx, counts as not set, so writing such a style back does not touch the
    // alignment.
    e.alineacion = alineacionEnPosicion(control(), posicion);
    e.conAlineacion = e.alineacion != 0;
    return e;
}

void VistaTexto::mostrarFuente(const RegistroFuente &f) { control().SetFont(fuenteWx(f)); }

void VistaTexto::mostrarColorFondo(RegistroColor color) {
    control().SetBackgroundColour(colorWx(color));
    control().Refresh();
}

// ---- Creation ----

PTexto *crearTexto(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo) {
    acotarObjeto(nombre, ancho, alto);
    PTexto *t = conVista<VistaTexto>(vista, *new PTexto(vista, nombre, x, y, ancho, alto), modo);
    // vistaTexto casts the object's lado, so this needs the view that conVista has just attached.
    vistaTexto(*t).panel->vincular(t);
    return t;
}

Objeto *textoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesTexto &p = propiedadesODefecto<PropiedadesTexto>(r);
    PTexto *t = crearTexto(vista, r.nombre, X_CREACION, Y_CREACION, r.ancho, r.alto, modo);
    t->estColorFondo(p.colorFondo);
    // The text goes in before the colour below, which is applied to a range of characters that
    // must already exist.
    if (!p.texto.vacia()) t->estTexto(p.texto.c_str());
    t->estFuente(p.fuente);
    // The record's text colour over the whole text, on the style of its first character.
    EstiloTexto e = t->obtEstilo(0);
    // Only the colour is replaced: the other parts read from the first character are written back
    // with it.
    e.conColorTexto = true;
    e.colorTexto = p.colorFuente;
    t->estEstilo(0, static_cast<long>(p.texto.longitud()), e);
    t->estEditable(p.editable != 0);
    return t;
}

// zscreartexto (name, x, y, width, height).
Objeto *textoDesdeScript(Proyector &vista) {
    const Rectangulo r = popRectangulo();
    const std::string nombre = wStackPopString();
    return crearTexto(vista, nombre.c_str(), r.x, r.y, r.ancho, r.alto, 1);
}
