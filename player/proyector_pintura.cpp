// The page view's pictures and drawing: background, repaints, the paint handler, the hit
// test and the cursors (the rest of Proyector is in proyector.cpp).
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/region.h>

#include "engine/text.h"
#include "player/forma.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"

namespace {
constexpr int32_t kCursorFlecha = 1;
constexpr int32_t kCursorEspera = 24;
}  // namespace

// ---- Pictures ----

wxBitmap Proyector::crearBitmapVacio(int ancho, int alto) const { return ::crearBitmapVacio(ancho, alto); }

void Proyector::crearFondoBlanco(int ancho, int alto) {
    bitmapFondo_ = wxNullBitmap;
    fondoBlanco_ = wxSize(std::max(ancho, 0), std::max(alto, 0));
}

const wxBitmap &Proyector::obtBitmapFondo() {
    if (!bitmapFondo_.IsOk() && fondoBlanco_.x > 0 && fondoBlanco_.y > 0) {
        bitmapFondo_ = wxBitmap(fondoBlanco_.x, fondoBlanco_.y, 24);
        wxMemoryDC dc(bitmapFondo_);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    return bitmapFondo_;
}

void Proyector::estBitmapFondo(const wxBitmap &b) {
    if (b.IsSameAs(bitmapFondo_)) return;
    bitmapFondo_ = b;
    fondoBlanco_ = wxSize();
}

bool Proyector::cargarFondo(const char *ruta) {
    const wxBitmap b = imagenes_.cargar(ruta ? ruta : "");
    if (!b.IsOk()) return false;
    estBitmapFondo(b);
    return true;
}

void Proyector::fondoBlanco() { crearFondoBlanco(GetClientSize().x, GetClientSize().y); }

void Proyector::refrescar() { Refresh(); }

// ---- Drawing ----

void Proyector::pintarRectangulo(int x, int y, int w, int h, wxDC &dc) const {
    const wxSize fondo = bitmapFondo_.IsOk() ? bitmapFondo_.GetSize() : fondoBlanco_;
    w = std::min(w, fondo.x - x);
    h = std::min(h, fondo.y - y);
    // Nothing of the background lies there.
    if (x < 0 || y < 0 || w <= 0 || h <= 0) return;
    if (!bitmapFondo_.IsOk()) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(x, y, w, h);
        return;
    }
    wxMemoryDC origen;
    origen.SelectObjectAsSource(bitmapFondo_);
    dc.Blit(x, y, w, h, &origen, x, y, wxCOPY, true);
}

void Proyector::dibujarFormasEnRect(wxDC &dc, const wxRect &r) const {
    for (const auto &o : objetos_) {
        if (!o->vivo) continue;
        for (const ParteGrupo &p : o->grupo->partes()) {
            DragShape *f = p.forma();
            if (f && f->visible && f->obtRectangulo().Intersects(r)) f->dibujar(dc);
        }
    }
}

void Proyector::componer(wxDC &dc, const wxRect &r) const {
    dc.SetClippingRegion(r);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(r);
    pintarRectangulo(std::max(r.x, 0), std::max(r.y, 0), r.width, r.height, dc);
    dibujarFormasEnRect(dc, r);
    dc.DestroyClippingRegion();
}

void Proyector::redibujarEn(int x, int y, int w, int h, wxDC &dc) {
    const wxSize s = GetClientSize();
    if (!lienzo_.IsOk() || lienzo_.GetSize() != s) lienzo_ = wxBitmap(s.x, s.y, 32);
    const wxRect r = wxRect(x, y, w, h).Intersect(wxRect(s));
    if (r.IsEmpty()) return;
    wxMemoryDC mem(lienzo_);
    componer(mem, r);
    dc.Blit(r.x, r.y, r.width, r.height, &mem, r.x, r.y);
}

wxBitmap Proyector::componerPagina() {
    const wxSize s = GetClientSize();
    wxBitmap pagina(std::max(s.x, 1), std::max(s.y, 1), 32);
    wxMemoryDC mem(pagina);
    componer(mem, wxRect(s));
    mem.SelectObject(wxNullBitmap);
    return pagina;
}

void Proyector::redibujarRectangulo(const wxRect &r) {
    if (r.width > 0 && r.height > 0) RefreshRect(r, false);
}

void Proyector::redibujarForma(DragShape *f) {
    if (f) dibujarFormaEn(f, f->x, f->y);
}

void Proyector::dibujarFormaEn(DragShape *f, int x, int y) {
    f->x = x;
    f->y = y;
    redibujarRectangulo(f->obtRectangulo());
}

void Proyector::alPintar(wxPaintEvent &) {
    wxPaintDC dc(this);
    const wxSize s = GetClientSize();
    if (s.x < 1 || s.y < 1) return;
    // A running transition shows its frame instead of the page.
    if (const wxBitmap *cuadro = cuadroTransicion()) {
        dc.DrawBitmap(*cuadro, 0, 0, false);
        return;
    }
    if (!lienzo_.IsOk() || lienzo_.GetSize() != s) lienzo_ = wxBitmap(s.x, s.y, 32);
    wxMemoryDC mem(lienzo_);
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        const wxRect r = it.GetRect();
        componer(mem, r);
        dc.Blit(r.x, r.y, r.width, r.height, &mem, r.x, r.y);
    }
    if (edicion_) edicion_->pintarEncima(dc);
}

// ---- Hit test ----

DragShape *Proyector::buscarFormaEnPunto(wxPoint p) const {
    for (auto o = objetos_.rbegin(); o != objetos_.rend(); ++o) {
        if (!(*o)->vivo) continue;
        const auto &partes = (*o)->grupo->partes();
        for (auto parte = partes.rbegin(); parte != partes.rend(); ++parte) {
            DragShape *f = parte->forma();
            if (f && f->visible && f->contienePunto(p) && !f->transparenteEn(p)) return f;
        }
    }
    return nullptr;
}

// ---- Cursors ----

void Proyector::cursorEspera(bool espera) { SetCursor(cursorWx(espera ? kCursorEspera : kCursorFlecha)); }

void Proyector::estPunteroPagina() { SetCursor(cursorWx(kCursorFlecha)); }

void Proyector::estPuntero(int32_t numero, const std::string &fichero) {
    if (numero != -1) {
        SetCursor(cursorWx(numero));
        return;
    }
    const wxBitmap b = imagenes_.cargar(fichero);
    if (b.IsOk()) SetCursor(wxCursor(b.ConvertToImage()));
}
