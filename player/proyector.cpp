#include "player/proyector.h"

#include <algorithm>

#include "engine/object.h"
#include "player/boton_oculto.h"
#include "player/construccion.h"
#include "player/dibujo_pagina.h"
#include "player/drag_shape.h"
#include "player/geometria_wx.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/objeto.h"
#include "player/transicion.h"

Proyector *proyectorActual = nullptr;

// The view is made as a plain window under its scroll helper. A scrolled window would wrap it
// in the toolkit's scrolling frame with two bars, which the view never shows: nothing sets
// it a scroll rate, so its bars stay hidden. Making and showing that frame was a third of
// what a small book's start costs above a bare window. Script scroll methods on the view
// find no bar and do nothing, as on any window without.
Proyector::Proyector(wxWindow *padre, Sesion &sesion, wxWindowID id, const wxPoint &pos, const wxSize &size)
    : sesion_(sesion) {
    m_targetWindow = this;
    wxWindow::Create(padre, id, pos, size, wxBORDER_NONE, wxASCII_STR("panel"));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    crearFondoBlanco(size.x, size.y);
    SetCursor(wxCursor(wxCURSOR_ARROW));
    // Keys reach the page through this button, which takes the focus; it lies off the page,
    // at the toolkit's own size for it (a smaller one makes the toolkit complain).
    botonFoco_ = crearBotonOculto(this, wxPoint(-100, -100), "WxButton2");
    proyectorActual = this;
    escenaActual = this;
    wObjectDisposeHook = [](wObject *o) {
        if (proyectorActual) proyectorActual->olvidarDueno(o);
    };
    sesion_.conectarVista(*this);
    transicion_ = std::make_unique<Ptransicion>(*this);
    Bind(wxEVT_PAINT, &Proyector::alPintar, this);
    // The thirteen mouse events go to the runtime's handler, or in the editor build to the
    // editor's (its canvas editing), which also takes the keys of a focus window of its own.
    const wxEventTypeTag<wxMouseEvent> kEventosRaton[] = {
        wxEVT_LEFT_DOWN,   wxEVT_LEFT_UP,       wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_UP,   wxEVT_RIGHT_DOWN,
        wxEVT_RIGHT_UP,    wxEVT_MOTION,        wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK,
        wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL};
    if constexpr (!kConstruccionEditor) {
        for (const auto &tipo : kEventosRaton) Bind(tipo, &Proyector::alRaton, this);
        // Every press gives the focus to the button, so keys come through it.
        for (wxWindow *w : {static_cast<wxWindow *>(this), static_cast<wxWindow *>(botonFoco_)}) {
            w->Bind(wxEVT_KEY_DOWN, &Proyector::alPulsarTecla, this);
            w->Bind(wxEVT_KEY_UP, &Proyector::alSoltarTecla, this);
        }
    } else {
        for (const auto &tipo : kEventosRaton) Bind(tipo, &Proyector::alRatonEditor, this);
        focoEditor_ = new wxWindow(this, wxID_ANY, wxPoint(-4, -4), wxSize(1, 1), wxWANTS_CHARS | wxBORDER_NONE);
        focoEditor_->Bind(wxEVT_KEY_DOWN, &Proyector::alPulsarTeclaEditor, this);
        Bind(wxEVT_KEY_DOWN, &Proyector::alPulsarTeclaEditor, this);
    }
}

void Proyector::alRatonEditor(wxMouseEvent &evento) {
    if (edicion_)
        edicion_->alRaton(evento);
    else
        evento.Skip();
}

void Proyector::alPulsarTeclaEditor(wxKeyEvent &evento) {
    if (edicion_)
        edicion_->alTecla(evento);
    else
        evento.Skip();
}

void Proyector::darFocoEditor() {
    if (focoEditor_)
        focoEditor_->SetFocus();
    else if (botonFoco_)
        botonFoco_->SetFocus();
}

Proyector::~Proyector() {
    transicion_.reset();
    transicionSuelta_.reset();
    objetos_.clear();
    formas_.clear();
    sesion_.desconectarVista(*this);
    if (proyectorActual == this) {
        proyectorActual = nullptr;
        escenaActual = nullptr;
        wObjectDisposeHook = nullptr;
    }
}

// ---- Live objects ----

Objeto *Proyector::obtObjeto(int n) const {
    return n >= 1 && n <= obtNumObjetos() ? objetos_[static_cast<size_t>(n - 1)].get() : nullptr;
}

const char *Proyector::obtNombreObjeto(int n) const {
    const Objeto *o = obtObjeto(n);
    return o ? o->nombre.c_str() : "";
}

int Proyector::agregarObjeto(Objeto *o) {
    o->serie = siguienteSerie_++;
    objetos_.emplace_back(o);
    return obtNumObjetos();
}

GrupoPropio Proyector::nuevoGrupo(int x, int y) {
    return GrupoPropio(new Grupo(*this, x, y), [](Grupo *g) { delete g; });
}

void Proyector::moverGrupo(Objeto &o, int x, int y) { o.grupo->mover(x, y); }

Coordenada Proyector::origenGrupo(const Objeto &o) const { return deWx(o.grupo->obtPosicion()); }

Objeto *Proyector::buscarObjetoPorSerie(uint64_t serie) const {
    // The list is in the order objects were added, so in the order of their numbers.
    auto it = std::lower_bound(objetos_.begin(), objetos_.end(), serie,
                               [](const std::unique_ptr<Objeto> &o, uint64_t s) { return o->serie < s; });
    return it != objetos_.end() && (*it)->serie == serie ? it->get() : nullptr;
}

void Proyector::redibujarObjeto(Objeto *o) {
    if (o) o->redibujar();
}

void Proyector::actualizarObjeto(Objeto *o) {
    if (!o) return;
    const wxPoint p = o->grupo->obtPosicion();
    moverObjeto(o, p.x, p.y);
}

void Proyector::moverObjeto(Objeto *o, int x, int y) {
    if (o) o->moverA(x, y);
}

wxPoint Proyector::obtPosicionObjeto(const Objeto *o) const { return o ? aWx(o->posicion()) : wxPoint(); }

void Proyector::destruirObjeto(Objeto *o) {
    if (!o || !o->vivo) return;
    o->vivo = 0;
    o->Destroy();
    // "destroy", once the object's parts are gone, while it is still in the list (a page
    // being cleared has taken its objects out first: they raise nothing).
    if constexpr (!kConstruccionEditor)
        if (obtObjeto(o->indice) == o) dispararEvento(o->indice, EV_DESTROY, nullptr);
}

void Proyector::estActivoObjeto(Objeto *o, bool activo) {
    if (o) o->estActivo(activo);
}

void Proyector::estDimensionesObjeto(Objeto *o, int ancho, int alto) {
    if (!o) return;
    acotarObjeto(o->nombre.c_str(), ancho, alto);
    o->estDimensiones(ancho, alto);
}

void Proyector::rotarObjeto(Objeto *o, int grados) {
    if (o) o->rotar(static_cast<float>(grados));
}

void Proyector::estVisibleObjeto(Objeto *o, bool visible) {
    if (o) o->estVisible(visible);
}

void Proyector::estObjetoBajoRaton(int n) {
    if (n == objetoBajoRaton_) return;
    // A routine that goes to another page leaves no object under the mouse (the clearing
    // says so), and `n` would name an object of that page.
    const uint64_t limpiezas = limpiezas_;
    if (Objeto *o = obtObjeto(objetoBajoRaton_)) {
        o->restaurarEstadoNormal();
        if (objetoBajoRaton_ != -1) o->dispararEvento(EV_MOUSEOUT);
        if (limpiezas_ != limpiezas) return;
    }
    objetoBajoRaton_ = n;
    if (Objeto *o = obtObjeto(n)) o->dispararEvento(EV_MOUSEIN);
}

Objeto *Proyector::obtObjetoDeForma(const DragShape *f) const { return f ? f->propietario : nullptr; }

// ---- Shapes ----

int Proyector::agregarForma(DragShape *f) {
    formas_.emplace_back(f);
    f->indice = obtNumFormas();
    return f->indice;
}

DragShape *Proyector::crearFormaImagen(const wxBitmap &bitmap, Objeto *dueno, int x, int y) {
    DragShape *f = DragShape::deBitmap(medidor_, bitmap, dueno);
    f->x = x;
    f->y = y;
    agregarForma(f);
    return f;
}

DragShape *Proyector::crearFormaTexto(const std::string &texto, Objeto *dueno, int x, int y) {
    DragShape *f = DragShape::deTexto(medidor_, texto, RegistroFuente{}, x, y, dueno);
    agregarForma(f);
    return f;
}

DragShape *Proyector::obtForma(int n) const {
    return n >= 1 && n <= obtNumFormas() ? formas_[static_cast<size_t>(n - 1)].get() : nullptr;
}

int Proyector::registrarManejadorForma(int forma, int raton, ReaccionForma reaccion) {
    manejadores_.push_back({forma, raton, reaccion});
    return static_cast<int>(manejadores_.size());
}

int Proyector::registrarEstadoForma(int forma, int raton, int evento) {
    estados_.push_back({forma, raton, evento});
    return static_cast<int>(estados_.size());
}

// ---- Clearing ----

void Proyector::limpiar(bool conFondoBlanco) {
    ++limpiezas_;
    SetBackgroundColour(*wxWHITE);
    estPunteroPagina();
    // The lists are taken out first: a "destroy" routine that clears the page again finds
    // them empty.
    LoteRetirado lote;
    lote.objetos.swap(objetos_);
    lote.formas.swap(formas_);
    manejadores_.clear();
    estados_.clear();
    objetoBajoRaton_ = -1;
    objetoEditando = -1;
    estadoArrastre_ = 0;
    formaArrastrada_ = nullptr;
    if (edicion_) edicion_->alLimpiar();
    for (auto it = lote.objetos.rbegin(); it != lote.objetos.rend(); ++it) {
        (*it)->eventosActivos = 0;
        destruirObjeto(it->get());
    }
    // Batches of earlier clearings that nothing is inside any more go now: a routine that
    // goes from page to page many times in one event keeps one page's objects, not all.
    liberarRetirados();
    retirados_.push_back(std::move(lote));
    if (!liberacionPendiente_) {
        liberacionPendiente_ = true;
        CallAfter([this] {
            liberacionPendiente_ = false;
            liberarRetirados();
        });
    }
    if (conFondoBlanco) crearFondoBlanco(GetClientSize().x, GetClientSize().y);
    refrescar();
}

void Proyector::terminarEdicion() {
    Objeto *o = obtObjeto(objetoEditando);
    if (o && o->vivo) o->finalizarEdicion();
}

void Proyector::olvidarDueno(const wObject *dueno) {
    auto olvidar = [dueno](const std::vector<std::unique_ptr<Objeto>> &lista) {
        for (const auto &o : lista)
            if (o->instanciaScript == dueno) o->instanciaScript = duenoPerdido();
    };
    olvidar(objetos_);
    for (const LoteRetirado &l : retirados_) olvidar(l.objetos);
}

void Proyector::liberarRetirados() {
    std::erase_if(retirados_, [](const LoteRetirado &l) {
        return std::none_of(l.objetos.begin(), l.objetos.end(), [](const auto &o) { return o->enEvento > 0; });
    });
}

// ---- Events ----

namespace {

// Marks an object as raising an event for as long as the event runs, on every way out.
struct EnEvento {
    Objeto *o;
    explicit EnEvento(Objeto *obj) : o(obj) {
        if (o) ++o->enEvento;
    }
    ~EnEvento() {
        if (o) --o->enEvento;
    }
    EnEvento(const EnEvento &) = delete;
    EnEvento &operator=(const EnEvento &) = delete;
};

}  // namespace

void Proyector::dispararEvento(intptr_t origen, int codigo, const DatosEvento *datos) {
    if (!despachador_) return;
    const FilaEvento *fila = filaEvento(codigo);
    EnEvento marca(fila && fila->grupo == GrupoEvento::Objeto ? obtObjeto(static_cast<int>(origen)) : nullptr);
    despachador_(*this, origen, codigo, datos);
}

void Proyector::alPulsarPanel(int indiceObjeto, wxMouseEvent &evento) {
    // The flag speaks of this click's routine only (a key or a timer may have left it set).
    paginaCambiada = 0;
    DatosEvento d;
    if (evento.RightDown() || evento.RightUp() || evento.RightDClick()) d.boton = 3;
    else if (evento.MiddleDown() || evento.MiddleUp() || evento.MiddleDClick()) d.boton = 2;
    else d.boton = 1;
    if constexpr (kConstruccionEditor) {
        if (Objeto *o = obtObjeto(indiceObjeto); o && o->vivo && edicion_) edicion_->alPulsarPanel(*o);
    } else {
        dispararEvento(indiceObjeto, EV_MOUSECLICK, &d);
    }
    if (paginaCambiada) {
        paginaCambiada = 0;
        return;
    }
    evento.Skip();
}

// ---- The navigator's view ----

int Proyector::crearObjeto(RegistroPagina *, RegistroObjeto *registro, int modo) {
    if (!fabrica_ || !registro) return 0;
    Objeto *o = fabrica_(*this, *registro, modo);
    if (!o) return 0;
    // What every kind takes from its record, once the kind's own properties are on.
    o->estVisible(registro->visible != 0);
    o->rotar(registro->rotacion);
    o->cursor = registro->cursor;
    o->ficheroCursor.clear();
    o->estOpacidad(registro->opacidad);
    if constexpr (kConstruccionEditor) {
        // On the canvas a locked object cannot be dragged; the runtime ignores the lock.
        o->estBloqueado(registro->bloqueado != 0);
        o->registro = registro;
    }
    // From here on the kind's operations may raise events for it: nothing while building.
    o->eventosActivos = 1;
    return o->indice;
}

void Proyector::colocarObjeto(int n, int32_t x, int32_t y) {
    if (Objeto *o = obtObjeto(n)) moverObjeto(o, x, y);
}

void Proyector::fondoDePagina(const RegistroPagina *pagina) {
    estBitmapFondo(dibujarPaginaEnBitmap(*this, pagina));
    refrescar();
}

void Proyector::iniciarTransicion(int destino, const RegistroPagina *antes, const RegistroPagina *despues, int efecto,
                                  int velocidad, const DatosEvento *entrada) {
    transicion_->estBitmaps(dibujarPaginaEnBitmap(*this, antes), dibujarPaginaEnBitmap(*this, despues));
    transicion_->estDestino(destino, efecto, velocidad, entrada);
    transicion_->iniciar(10);
}

void Proyector::detenerTransicion() { transicion_->detener(); }

void Proyector::transicionSuelta(const wxBitmap &antes, const wxBitmap &despues) {
    transicionSuelta_ = std::make_unique<Ptransicion>(*this);
    transicionSuelta_->estBitmaps(antes, despues);
    transicionSuelta_->iniciar(10);
}

const wxBitmap *Proyector::cuadroTransicion() const {
    if (const wxBitmap *c = transicion_ ? transicion_->cuadroVisible() : nullptr) return c;
    return transicionSuelta_ ? transicionSuelta_->cuadroVisible() : nullptr;
}
