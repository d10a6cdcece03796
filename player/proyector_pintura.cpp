// The page view's pictures and drawing: background, repaints, the paint handler, the hit
// test and the cursors (the rest of Proyector is in proyector.cpp).
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/region.h>

#include "engine/text.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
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
        // Not allocated: the white page stays drawn as a rectangle.
        if (!bitmapFondo_.IsOk()) {
            bitmapFondo_ = wxNullBitmap;
            return bitmapFondo_;
        }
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

// The off-screen picture only grows, to the largest rectangle composed so far.
bool Proyector::prepararLienzo(wxSize s) {
    if (lienzo_.IsOk() && lienzo_.GetWidth() >= s.x && lienzo_.GetHeight() >= s.y) return true;
    if (lienzo_.IsOk()) s.IncTo(lienzo_.GetSize());
    lienzo_ = wxBitmap(s.x, s.y, 32);
    // A picture the toolkit could not allocate is never drawn in: the page is not painted.
    if (lienzo_.IsOk()) return true;
    lienzo_ = wxNullBitmap;
    return false;
}

wxRect Proyector::parteEnPantalla() const {
    wxRect pantallas;
    for (unsigned n = 0; n < wxDisplay::GetCount(); ++n) pantallas.Union(wxDisplay(n).GetGeometry());
    return wxRect(ScreenToClient(pantallas.GetTopLeft()), pantallas.GetSize()).Intersect(wxRect(GetClientSize()));
}

void Proyector::componerYCopiar(wxDC &dc, const wxRegion &region, const wxRect &caja) {
    if (caja.IsEmpty() || !prepararLienzo(caja.GetSize())) return;
    wxMemoryDC mem(lienzo_);
    // The picture's corner is the rectangle's: the page's coordinates hold in it.
    mem.SetDeviceOrigin(-caja.x, -caja.y);
    for (wxRegionIterator it(region); it; ++it) {
        const wxRect r = it.GetRect().Intersect(caja);
        if (r.IsEmpty()) continue;
        componer(mem, r);
        dc.Blit(r.x, r.y, r.width, r.height, &mem, r.x, r.y);
    }
}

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
    const wxRect r = wxRect(x, y, w, h).Intersect(wxRect(GetClientSize()));
    componerYCopiar(dc, wxRegion(r), r);
}

wxBitmap Proyector::componerPagina() {
    const wxSize s = GetClientSize();
    wxBitmap pagina(std::max(s.x, 1), std::max(s.y, 1), 32);
    if (!pagina.IsOk()) return wxBitmap();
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
        if (cuadro->IsOk()) dc.DrawBitmap(*cuadro, 0, 0, false);
        return;
    }
    // Only what lies on a screen is composed: a page larger than the screen is never seen
    // whole, and a picture of all of it would take as much memory as the page.
    const wxRegion &region = GetUpdateRegion();
    componerYCopiar(dc, region, region.GetBox().Intersect(parteEnPantalla()));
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

void Proyector::cursorEspera(bool espera) {
    // A wait cursor on a view not yet on screen (the first page is built before the frame
    // shows) is never seen, and loading it from the cursor theme costs more than building a
    // small page: it is not made then. The arrow is put back all the same.
    if (espera && !IsShownOnScreen()) return;
    SetCursor(cursorWx(espera ? kCursorEspera : kCursorFlecha));
}

void Proyector::estPunteroPagina() { SetCursor(cursorWx(kCursorFlecha)); }

void Proyector::estPuntero(int32_t numero, const std::string &fichero) {
    if (numero != -1) {
        SetCursor(cursorWx(numero));
        return;
    }
    const wxBitmap b = imagenes_.cargar(fichero);
    if (b.IsOk()) SetCursor(wxCursor(b.ConvertToImage()));
}
