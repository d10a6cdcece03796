#include "objects/texto.h"

#include <algorithm>

#include <wx/clipbrd.h>

#include "book/fichero_atomico.h"
#include "book/tipo_objeto.h"
#include "engine/text.h"
#include "engine/text_lines.h"
#include "objects/panel_texto.h"
#include "objects/tipos.h"
#include "player/construccion.h"
#include "player/drag_shape.h"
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

PTexto::PTexto(Proyector &v, const char *n, int px, int py, int w, int h) : ObjetoDePanel(v, n, px, py, 0) {
    ancho = w;
    alto = h;
    anchoForma = w + 20;
    altoForma = h + 20;
    xForma = px - 10;
    yForma = py - 10;
    forma = v.crearFormaImagen(v.crearBitmapVacio(anchoForma, altoForma), this, xForma, yForma);
    panel = new PanelBaseTexto(v, *this, wxPoint(px, py), wxSize(w, h));
    // The kinds' default font (8 points), as obtFuente reports it until another is set.
    panel->control->SetFont(fuenteWx(fuente_));
    agregarAGrupo({forma, PARTE_FORMA});
    agregarAGrupo({panel, PARTE_VENTANA});
    tipo = TIPO_TEXTO;
    for (int raton : {0, 1, 2, 4}) v.registrarEstadoForma(forma->indice, raton, raton);
    v.redibujarObjeto(this);
}

// The page view frees the object only once none of its events runs: the panel cannot be
// inside one of its handlers here.
PTexto::~PTexto() { delete panel; }

wxTextCtrl &PTexto::control() const { return *panel->control; }

void PTexto::estActivo(bool a) { estActivoConForma(forma, a, anchoForma, altoForma); }

void PTexto::estVisible(bool v) {
    visible = v ? 1 : 0;
    panel->Show(v);
    if (!activo) {
        forma->visible = v;
        vista->redibujarForma(forma);
    }
    if constexpr (!kConstruccionEditor) dispararEvento(v ? EV_SHOW : EV_HIDE);
}

void PTexto::estDimensiones(int w, int h) {
    ancho = w;
    alto = h;
    anchoForma = w + 20;
    altoForma = h + 20;
    forma->estBitmap(vista->crearBitmapVacio(anchoForma, altoForma));
    panel->estTamano(w, h);
    if constexpr (!kConstruccionEditor) dispararEvento(EV_RESIZE);
}

void PTexto::redibujar() { vista->actualizarObjeto(this); }

bool PTexto::Destroy() {
    forma->Destroy();
    panel->desprender();
    return true;
}

// ---- Changes of the text ----

template <class F>
void PTexto::cambiar(F &&f) {
    ++enOperacion_;
    f(control());
    --enOperacion_;
    actual_ = deWx(control().GetValue());
    finTecleo_ = -1;
}

void PTexto::avisarCambio() {
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

long PTexto::recortar(long posicion) const { return std::clamp(posicion, 0L, longitud()); }

void PTexto::empujarPaso() {
    deshacer_.push_back({actual_, control().GetInsertionPoint()});
    rehacer_.clear();
}

void PTexto::vaciarHistoria() {
    deshacer_.clear();
    rehacer_.clear();
}

void PTexto::restaurar(const Paso &paso) {
    cambiar([&](wxTextCtrl &c) {
        c.ChangeValue(aWx(paso.texto));
        c.SetInsertionPoint(std::clamp(paso.punto, 0L, c.GetLastPosition()));
    });
}

void PTexto::estTexto(const std::string &t) {
    cambiar([&](wxTextCtrl &c) { c.SetValue(aWx(t)); });
    vaciarHistoria();
    avisarCambio();
}

void PTexto::cambiarTexto(const std::string &t) {
    cambiar([&](wxTextCtrl &c) { c.ChangeValue(aWx(t)); });
    vaciarHistoria();
    avisarCambio();
}

void PTexto::adicionarTexto(const std::string &t) {
    empujarPaso();
    cambiar([&](wxTextCtrl &c) { c.AppendText(aWx(t)); });
    avisarCambio();
}

void PTexto::escribir(const std::string &t) {
    empujarPaso();
    cambiar([&](wxTextCtrl &c) { c.WriteText(aWx(t)); });
    avisarCambio();
}

void PTexto::reemplazar(long inicio, long fin, const std::string &t) {
    inicio = recortar(inicio);
    fin = recortar(fin);
    if (fin < inicio) std::swap(inicio, fin);
    empujarPaso();
    cambiar([&](wxTextCtrl &c) { c.Replace(inicio, fin, aWx(t)); });
    avisarCambio();
}

void PTexto::vaciar() {
    cambiar([](wxTextCtrl &c) { c.Clear(); });
    vaciarHistoria();
    avisarCambio();
}

void PTexto::descartarEdicion() { control().DiscardEdits(); }

void PTexto::estEditable(bool editable) {
    control().SetEditable(editable);
    avisarCambio();
}

void PTexto::estPuntoInsercion(long posicion) { control().SetInsertionPoint(recortar(posicion)); }

void PTexto::estPuntoInsercionFinal() { control().SetInsertionPointEnd(); }

void PTexto::seleccionar(long inicio, long fin) {
    control().SetSelection(recortar(inicio), recortar(fin));
    avisarCambio();
}

void PTexto::mostrarPosicion(long posicion) { control().ShowPosition(recortar(posicion)); }

void PTexto::deshacer() {
    if (!deshacer_.empty()) {
        rehacer_.push_back({actual_, control().GetInsertionPoint()});
        const Paso paso = std::move(deshacer_.back());
        deshacer_.pop_back();
        restaurar(paso);
    }
    avisarCambio();
}

void PTexto::rehacer() {
    if (!rehacer_.empty()) {
        deshacer_.push_back({actual_, control().GetInsertionPoint()});
        const Paso paso = std::move(rehacer_.back());
        rehacer_.pop_back();
        restaurar(paso);
    }
    avisarCambio();
}

void PTexto::copiar() { control().Copy(); }

void PTexto::cortar() {
    if (puedeCortar()) {
        empujarPaso();
        cambiar([](wxTextCtrl &c) { c.Cut(); });
    }
    avisarCambio();
}

// The clipboard's text replaces the selection at once. (The control's own paste asks the
// clipboard and inserts whenever the answer comes, after this call has returned.)
void PTexto::pegar() {
    wxString texto;
    if (control().IsEditable() && wxTheClipboard->Open()) {
        wxTextDataObject datos;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(datos)) texto = datos.GetText();
        wxTheClipboard->Close();
    }
    if (!texto.empty()) {
        empujarPaso();
        cambiar([&](wxTextCtrl &c) { c.WriteText(texto); });
    }
    avisarCambio();
}

bool PTexto::puedeCopiar() const { return control().CanCopy(); }
bool PTexto::puedeCortar() const { return control().CanCut(); }
bool PTexto::puedePegar() const { return control().CanPaste(); }

bool PTexto::cargar(const std::string &ruta) {
    std::string bytes;
    if (!wReadFile(ruta, bytes)) return false;
    const std::string texto = wFileTextToCp1252(bytes);
    cambiar([&](wxTextCtrl &c) { c.ChangeValue(aWx(texto)); });
    fichero_ = ruta;
    vaciarHistoria();
    avisarCambio();
    return true;
}

bool PTexto::guardar(const std::string &ruta) {
    const std::string destino = ruta.empty() ? fichero_ : ruta;
    if (destino.empty()) return false;
    if (!escribirFicheroEntero(destino, actual_)) return false;
    fichero_ = destino;
    return true;
}

// ---- Reading ----

std::string PTexto::obtValor() const { return actual_; }

std::string PTexto::obtSeleccion() const { return deWx(control().GetStringSelection()); }

long PTexto::obtPuntoInsercion() const { return control().GetInsertionPoint(); }

int PTexto::contarLineas() const { return control().GetNumberOfLines(); }

long PTexto::obtLongitudLinea(long linea) const {
    if (linea < 0 || linea >= contarLineas()) return -1;
    return control().GetLineLength(linea);
}

std::string PTexto::obtTextoLinea(long linea) const {
    if (linea < 0 || linea >= contarLineas()) return {};
    return deWx(control().GetLineText(linea));
}

// ---- Styles ----

bool PTexto::estEstilo(long inicio, long fin, const EstiloTexto &estilo) {
    inicio = recortar(inicio);
    fin = recortar(fin);
    if (fin < inicio) std::swap(inicio, fin);
    const bool r = control().SetStyle(inicio, fin, atributoWx(estilo));
    avisarCambio();
    return r;
}

EstiloTexto PTexto::obtEstilo(long posicion) const {
    EstiloTexto e;
    if (posicion < 0 || posicion > longitud()) return e;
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
    e.alineacion = alineacionEnPosicion(control(), posicion);
    e.conAlineacion = e.alineacion != 0;
    return e;
}

bool PTexto::estEstiloPorDefecto(const EstiloTexto &estilo) {
    const bool r = control().SetDefaultStyle(atributoWx(estilo));
    avisarCambio();
    return r;
}

void PTexto::estFuente(const RegistroFuente &f) {
    const wxFont fuente = fuenteWx(f);
    if (fuente.IsOk()) {
        fuente_ = f;
        fuente_.familia = FUENTE_FAMILIA_DEFECTO;
        control().SetFont(fuente);
    }
    avisarCambio();
}

void PTexto::estColorFondo(RegistroColor color) {
    control().SetBackgroundColour(colorWx(color));
    control().Refresh();
}

// ---- The user's edits ----

void PTexto::alEditarUsuario() {
    std::string nuevo = deWx(control().GetValue());
    if (nuevo == actual_) return;
    // Where the texts differ: [inicio, finViejo) became [inicio, finNuevo).
    const size_t comun = std::min(nuevo.size(), actual_.size());
    size_t inicio = 0;
    while (inicio < comun && nuevo[inicio] == actual_[inicio]) ++inicio;
    size_t cola = 0;
    while (cola < comun - inicio && nuevo[nuevo.size() - 1 - cola] == actual_[actual_.size() - 1 - cola]) ++cola;
    size_t finNuevo = nuevo.size() - cola;
    const size_t finViejo = actual_.size() - cola;

    bool cortado = false;
    if (maximo_ > 0 && nuevo.size() > actual_.size() && static_cast<long>(nuevo.size()) > maximo_) {
        // What the user inserted is cut so that the text keeps the limit (or its old length,
        // when it was past the limit already).
        const size_t sobra = nuevo.size() - std::max(static_cast<size_t>(maximo_), actual_.size());
        const size_t quitar = std::min(sobra, finNuevo - inicio);
        ++enOperacion_;
        control().Remove(static_cast<long>(finNuevo - quitar), static_cast<long>(finNuevo));
        --enOperacion_;
        nuevo.erase(finNuevo - quitar, quitar);
        finNuevo -= quitar;
        cortado = true;
    }
    if (nuevo != actual_) {
        // Characters typed one after another make one step of the history.
        const bool tecleo = finViejo == inicio && finNuevo == inicio + 1;
        if (!(tecleo && finTecleo_ == static_cast<long>(inicio))) {
            deshacer_.push_back({actual_, static_cast<long>(inicio)});
            rehacer_.clear();
        }
        finTecleo_ = tecleo || finNuevo == inicio ? static_cast<long>(finNuevo) : -1;
        actual_ = std::move(nuevo);
        avisarCambio();
    }
    if (cortado && vivo) {
        if constexpr (!kConstruccionEditor) dispararEvento(EV_MAXLEN);
    }
}

// ---- Creation ----

PTexto *crearTexto(Proyector &vista, const char *nombre, int x, int y, int ancho, int alto, int modo) {
    acotarObjeto(nombre, ancho, alto);
    auto *t = new PTexto(vista, nombre, x, y, ancho, alto);
    vista.estActivoObjeto(t, modo != 0);
    t->panel->vincular(t);
    return t;
}

Objeto *textoDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    static const PropiedadesTexto kPorDefecto;
    const PropiedadesTexto *p = r.propiedadesDe<PropiedadesTexto>();
    if (!p) p = &kPorDefecto;
    PTexto *t = crearTexto(vista, r.nombre, X_CREACION, Y_CREACION, r.ancho, r.alto, modo);
    t->estColorFondo(p->colorFondo);
    if (!p->texto.vacia()) t->estTexto(p->texto.c_str());
    t->estFuente(p->fuente);
    // The record's text colour over the whole text, on the style of its first character.
    EstiloTexto e = t->obtEstilo(0);
    e.conColorTexto = true;
    e.colorTexto = p->colorFuente;
    t->estEstilo(0, static_cast<long>(p->texto.longitud()), e);
    t->estEditable(p->editable != 0);
    return t;
}
