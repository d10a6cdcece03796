/*
 * Plays a page transition from timer ticks. Each tick raises the step, asks `cuadroTransicion`
 * where the pieces of both pictures go, draws them into `lienzo_` and points `cuadro_` at it for
 * the view to paint. Once the geometry reports the end, `terminar` shows the new picture while the
 * navigator builds the page. Pictures and destination must be set before `iniciar`, since a tick
 * reads them all.
 */
#include "player/transicion.h"

#include <wx/dcmemory.h>

#include "player/proyector.h"

Ptransicion::Ptransicion(Proyector &vista) : vista_(vista), reloj_(this) {
    Bind(wxEVT_TIMER, &Ptransicion::alTemporizador, this);
}

Ptransicion::~Ptransicion() { reloj_.Stop(); }

void Ptransicion::estBitmaps(const wxBitmap &antes, const wxBitmap &despues) {
    // `IsSameAs` compares the shared data, not the pixels: handing in the same bitmap again keeps
    // the image already converted from it.
    if (!antes.IsSameAs(antes_)) {
        antes_ = antes;
        imagenAntes_ = wxImage();
    }
    if (!despues.IsSameAs(despues_)) {
        despues_ = despues;
        imagenDespues_ = wxImage();
    }
}

void Ptransicion::estDestino(int pagina, int efecto, int velocidad, const DatosEvento *entrada) {
    paginaDestino_ = pagina;
    efecto_ = efecto;
    velocidad_ = velocidad;
    entrada_ = entrada ? std::make_unique<DatosEvento>(*entrada) : nullptr;
}

void Ptransicion::iniciar(int ms) { reloj_.Start(ms, wxTIMER_CONTINUOUS); }

void Ptransicion::detener() {
    reloj_.Stop();
    paso_ = 0;
    entrada_.reset();
    if (cuadro_) {
        cuadro_ = nullptr;
        vista_.Refresh(false);
    }
}

void Ptransicion::alTemporizador(wxTimerEvent &) { avanzar(); }

const wxImage &Ptransicion::imagen(bool nueva) {
    wxImage &i = nueva ? imagenDespues_ : imagenAntes_;
    const wxBitmap &b = nueva ? despues_ : antes_;
    // Converted once per picture, because scaling needs a `wxImage` and an effect may scale on
    // every tick.
    if (!i.IsOk() && b.IsOk()) i = b.ConvertToImage();
    return i;
}

void Ptransicion::componer(const CuadroTransicion &c) {
    const wxSize s = vista_.GetClientSize();
    if (!lienzo_.IsOk() || lienzo_.GetSize() != s) lienzo_ = wxBitmap(s.x, s.y, 32);
    if (!lienzo_.IsOk()) {
        lienzo_ = wxNullBitmap;
        return;
    }
    wxMemoryDC dc(lienzo_);
    // Without a black background the canvas keeps the previous tick's pixels, and the pieces are
    // drawn over them.
    if (c.fondoNegro) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 0, s.x, s.y);
    }
    wxMemoryDC viejo, nuevo;
    if (antes_.IsOk()) viejo.SelectObjectAsSource(antes_);
    if (despues_.IsOk()) nuevo.SelectObjectAsSource(despues_);
    for (int i = 0; i < c.numPiezas; ++i) {
        const PiezaCuadro &p = c.piezas[i];
        if (!(p.nueva ? despues_ : antes_).IsOk()) continue;
        if (p.anchoEscalado > 0) {
            const wxImage &fuente = imagen(p.nueva);
            dc.DrawBitmap(wxBitmap(fuente.Scale(p.anchoEscalado, p.altoEscalado, wxIMAGE_QUALITY_NORMAL)), p.x, p.y,
                          false);
        } else {
            dc.Blit(p.x, p.y, p.ancho, p.alto, p.nueva ? &nuevo : &viejo, p.origenX, p.origenY, wxCOPY, false);
        }
    }
}

void Ptransicion::avanzar() {
    ++paso_;
    const wxSize s = vista_.GetClientSize();
    const CuadroTransicion c = cuadroTransicion(efecto_, velocidad_, paso_, s.x, s.y);
    if (c.fin) {
        terminar();
        return;
    }
    componer(c);
    cuadro_ = &lienzo_;
    vista_.Refresh(false);
    // Paints at once instead of leaving the repaint to the event loop.
    vista_.Update();
}

void Ptransicion::terminar() {
    reloj_.Stop();
    // Reset before the navigator runs, so that a transition started by an enter routine counts
    // from its own first step.
    paso_ = 0;
    // The new page's picture shows while the page is built (its "load" routines may show
    // a box or wait).
    cuadro_ = despues_.IsOk() ? &despues_ : nullptr;
    vista_.Refresh(false);
    vista_.Update();
    // The pending event is taken before any routine runs: an enter routine that starts
    // another transition gives that one its own.
    std::unique_ptr<DatosEvento> entrada = std::move(entrada_);
    // Copied first, as a routine run by the navigator may call `estDestino` and overwrite the
    // member.
    const int destino = paginaDestino_;
    vista_.sesion().navegador().terminarTransicion(destino, entrada.get());
    // The page shows (a transition started meanwhile shows the page it leaves, its
    // background, until its first tick).
    cuadro_ = nullptr;
    vista_.Refresh(false);
}
