// The runtime's mouse and keys on the page view (the rest of Proyector is in proyector.cpp
// and proyector_pintura.cpp). The editor's canvas binds handlers of its own instead.
//
// A mouse event over a shape runs, for each mouse kind it stands for, the reaction the
// shape's kind registered (a button's hover look ...) and then the named event registered
// for it; over no shape it raises the page's events, or the application's in a plain
// script. Any routine may go to another page: the handling of that event then stops, since
// the shapes it was looking at are gone.
#include <wx/button.h>

#include "engine/host.h"
#include "book/tipo_objeto.h"
#include "engine/symbol.h"
#include "player/drag_shape.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/reproductor.h"

namespace {

// Kinds whose built-in reactions the mouse handling calls. The others (html, video, the
// timer, multi-line text) show controls of their own, which take the mouse themselves.
constexpr int32_t kTiposConReacciones[] = {TIPO_IMAGEN,   TIPO_BOTON, TIPO_ETIQUETA, TIPO_CTEXTO,
                                            TIPO_POLIGONO, TIPO_TABLA, TIPO_LISTA};

bool conReacciones(int32_t tipo) {
    for (int32_t t : kTiposConReacciones)
        if (t == tipo) return true;
    return false;
}

// A mouse kind of the shape events, with the page's and the application's event for it.
struct Raton {
    int raton;       // 0 press, 1 release, 2 double click, 3 click, 4 drag, 5 over
    int pagina;      // event code on the page (book)
    int aplicacion;  // event code of the application (plain script)
    bool boton;      // it carries the mouse button (else the position)
};
constexpr Raton kSobre{5, 30, 39, false};
constexpr Raton kPulsar{0, 26, 35, true};
constexpr Raton kSoltar{1, 27, 36, true};
constexpr Raton kClic{3, 29, 38, true};
constexpr Raton kDoble{2, 28, 37, true};
constexpr Raton kArrastre{4, 31, 40, false};

// The mouse kinds one toolkit event stands for, in the order their events are raised:
// over always; press; release then click; double click; drag (motion with a button down).
struct Secuencia {
    const Raton *ratones[5];
    int n = 0;
};

Secuencia secuenciaDe(const wxMouseEvent &e) {
    Secuencia s;
    s.ratones[s.n++] = &kSobre;
    if (e.ButtonDown()) s.ratones[s.n++] = &kPulsar;
    if (e.ButtonUp()) {
        s.ratones[s.n++] = &kSoltar;
        s.ratones[s.n++] = &kClic;
    }
    if (e.ButtonDClick()) s.ratones[s.n++] = &kDoble;
    if (e.Dragging()) s.ratones[s.n++] = &kArrastre;
    return s;
}

// 1 left, 2 middle, 3 right; the highest when the event names several.
int botonDe(const wxMouseEvent &e) {
    int b = 0;
    if (e.Button(wxMOUSE_BTN_LEFT)) b = 1;
    if (e.Button(wxMOUSE_BTN_MIDDLE)) b = 2;
    if (e.Button(wxMOUSE_BTN_RIGHT)) b = 3;
    return b;
}

DatosEvento datosDe(const wxMouseEvent &e, const Raton &r) {
    DatosEvento d;
    d.x = e.GetX();
    d.y = e.GetY();
    if (r.boton) d.boton = botonDe(e);
    return d;
}

}  // namespace

bool Proyector::paginaCambio(uint64_t limpiezasAntes) {
    if (!paginaCambiada && limpiezas_ == limpiezasAntes) return false;
    objetoBajoRaton_ = -1;
    estadoArrastre_ = 0;
    formaArrastrada_ = nullptr;
    paginaCambiada = 0;
    return true;
}

void Proyector::alRaton(wxMouseEvent &e) {
    const wxPoint p = e.GetPosition();
    posicionRaton_ = p;
    // A navigation made outside a mouse event (a key, a timer) left the flag set; it speaks
    // of this event's routines only.
    paginaCambiada = 0;
    const uint64_t limpiezas = limpiezas_;
    if (e.LeftDown() || e.RightDown()) botonFoco_->SetFocus();

    DragShape *forma = buscarFormaEnPunto(p);
    Objeto *objeto = forma ? forma->propietario : nullptr;
    estObjetoBajoRaton(objeto ? objeto->indice : -1);
    if (paginaCambio(limpiezas)) return;

    if (e.LeftDown() && objetoEditando != -1) {
        terminarEdicion();
        if (paginaCambio(limpiezas)) return;
    }

    if (forma) procesarRatonObjeto(forma, e, limpiezas);
    else procesarRatonPagina(e, limpiezas);
    if (paginaCambio(limpiezas)) return;

    arrastrar(forma, e);
}

void Proyector::procesarRatonObjeto(DragShape *forma, const wxMouseEvent &e, uint64_t limpiezasAntes) {
    const Secuencia s = secuenciaDe(e);
    for (int i = 0; i < s.n; ++i) {
        ejecutarEventoObjeto(forma->indice, s.ratones[i]->raton, datosDe(e, *s.ratones[i]));
        if (paginaCambiada || limpiezas_ != limpiezasAntes) return;
    }
}

void Proyector::procesarRatonPagina(const wxMouseEvent &e, uint64_t limpiezasAntes) {
    const intptr_t pagina = modoProyecto ? sesion_.libro().buscarPagina(wCurrentPage ? wCurrentPage : "") : 0;
    const Secuencia s = secuenciaDe(e);
    for (int i = 0; i < s.n; ++i) {
        const Raton &r = *s.ratones[i];
        const DatosEvento d = datosDe(e, r);
        dispararEvento(pagina, modoProyecto ? r.pagina : r.aplicacion, &d);
        if (paginaCambiada || limpiezas_ != limpiezasAntes) return;
    }
}

int Proyector::ejecutarEventoObjeto(int numeroForma, int raton, const DatosEvento &datos) {
    DragShape *forma = obtForma(numeroForma);
    Objeto *o = forma ? forma->propietario : nullptr;
    if (!o || !o->vivo) return 0;
    if (conReacciones(o->tipo)) {
        for (const ManejadorForma &m : manejadores_) {
            if (m.forma != numeroForma || m.raton != raton) continue;
            if (m.reaccion) m.reaccion(*o);
            break;
        }
    }
    // The reaction may have raised events of its own that changed the page.
    if (obtForma(numeroForma) != forma || !o->vivo) return 0;
    for (const EstadoForma &e : estados_) {
        if (e.forma != numeroForma || e.raton != raton) continue;
        o->dispararEvento(e.evento, &datos);
        return 1;
    }
    return 0;
}

void Proyector::arrastrar(DragShape *forma, const wxMouseEvent &e) {
    const wxPoint p = e.GetPosition();
    if (e.LeftDown()) {
        if (!forma || !forma->propietario) return;
        estadoArrastre_ = 1;
        formaArrastrada_ = forma;
        agarre_ = p - obtPosicionObjeto(forma->propietario);
    } else if (e.LeftUp()) {
        estadoArrastre_ = 0;
        formaArrastrada_ = nullptr;
    } else if (e.Dragging() && estadoArrastre_ != 0) {
        // The first motion only arms the drag: a press that does not move moves nothing.
        if (estadoArrastre_ == 1) {
            estadoArrastre_ = 2;
            return;
        }
        Objeto *o = formaArrastrada_ ? formaArrastrada_->propietario : nullptr;
        if (o && o->vivo && o->arrastrable) moverObjeto(o, p.x - agarre_.x, p.y - agarre_.y);
    }
}

// ---- Keys ----

void Proyector::eventoTecla(wxKeyEvent &e, int codigoPagina, int codigoAplicacion) {
    DatosEvento d;
    d.tecla = e.GetKeyCode();
    if (modoProyecto) dispararEvento(sesion_.libro().buscarPagina(wCurrentPage ? wCurrentPage : ""), codigoPagina, &d);
    else dispararEvento(0, codigoAplicacion, &d);
}

void Proyector::alPulsarTecla(wxKeyEvent &e) {
    eventoTecla(e, EV_PAGEKEYDOWN, EV_APPKEYDOWN);
    // Under the editor (-i) Escape ends the program, once the routine of the key has run.
    if (wIdeMode && e.GetKeyCode() == WXK_ESCAPE) pedirSalida();
}

void Proyector::alSoltarTecla(wxKeyEvent &e) { eventoTecla(e, EV_PAGEKEYUP, EV_APPKEYUP); }
