/*
 * Builds, measures, hit-tests and paints the four kinds of page shape. The static makers fix the
 * kind, and the drawing, the rectangle and several setters branch on it. The text and font setters
 * store measures taken from the text measurer, and the rectangle and the painting rely on those
 * stored values, so a text or font assigned directly to its field leaves them stale. Hit testing
 * rests on the rectangle, with a separate pixel check for pictures that keeps a converted image
 * until the picture changes.
 */
#include "player/drag_shape.h"

#include <algorithm>
#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "player/medidor_texto.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"

namespace {

constexpr float kPi = 3.14f;  // the angle conversions of stored books use 3.14

float radianes(float grados) { return grados * kPi / 180.0f; }

// Offsets of the top-left corner of a text turned by `grados` about its centre, each
// product cut toward zero: the text is drawn at (x - a, y + b).
wxPoint desplazamientoTexto(float grados, int w, int h) {
    // Halves are whole numbers and each product is cut on its own. For w 100 and h 20, 0 degrees
    // gives a = 50 and b = -10. At 90 degrees r is 1.57, whose sine is just under 1, so a = 9 and
    // b = 49.
    const float r = radianes(grados);
    const int a = static_cast<int>(std::sin(r) * static_cast<float>(h / 2)) +
                  static_cast<int>(std::cos(r) * static_cast<float>(w / 2));
    const int b = static_cast<int>(std::sin(r) * static_cast<float>(w / 2)) -
                  static_cast<int>(std::cos(r) * static_cast<float>(h / 2));
    return {a, b};
}

}  // namespace

DragShape *DragShape::deBitmap(MedidorTexto &medidor, const wxBitmap &bitmap, Objeto *dueno) {
    auto *f = new DragShape(medidor, FORMA_BITMAP, dueno);
    f->estBitmap(bitmap);
    return f;
}

// Takes no measures: the caller must still do that, once the font is in place.
DragShape *DragShape::nuevaDeTexto(MedidorTexto &medidor, TipoForma tipo, const RegistroFuente &fuente, int x, int y,
                                   Objeto *dueno) {
    auto *f = new DragShape(medidor, tipo, dueno);
    f->fuente = fuente;
    f->x = x;
    f->y = y;
    f->colorTexto = *wxBLACK;
    return f;
}

DragShape *DragShape::deTexto(MedidorTexto &medidor, std::string texto, const RegistroFuente &fuente, int x, int y,
                              Objeto *dueno) {
    DragShape *f = nuevaDeTexto(medidor, FORMA_TEXTO, fuente, x, y, dueno);
    f->estTexto(std::move(texto));
    return f;
}

DragShape *DragShape::deCajaTexto(MedidorTexto &medidor, const RegistroFuente &fuente, int x, int y, int ancho,
                                  Objeto *dueno) {
    DragShape *f = nuevaDeTexto(medidor, FORMA_CAJA_TEXTO, fuente, x, y, dueno);
    f->colorMarco = *wxBLACK;
    f->ancho = ancho;
    // One blank stands in for the text while the line height is measured and the visible part is
    // cut. The text is then emptied, but textoVisible keeps what was cut.
    f->texto.assign(1, ' ');
    f->textoVisible = f->recortarTexto(ancho);
    f->medirBlanco();
    f->texto.clear();
    return f;
}

DragShape *DragShape::dePoligono(MedidorTexto &medidor, const std::vector<wxPoint> *puntos, int x, int y,
                                 Objeto *dueno) {
    auto *f = new DragShape(medidor, FORMA_POLIGONO, dueno);
    // Only the pointer is kept, so the owner's list must outlive the shape's use of it, and later
    // changes to the points show at the next drawing.
    f->puntos = puntos;
    f->x = x;
    f->y = y;
    f->colorRelleno = *wxBLACK;
    f->colorLinea = *wxBLACK;
    return f;
}

void DragShape::estAspectoPoligono(int32_t regla, int32_t entramado, int32_t trazo, RegistroColor fondo,
                                   RegistroColor linea, int32_t grosor) {
    // The styles stay as stored numbers and become wx values only when drawn; the colours are
    // converted here.
    reglaRelleno = regla;
    estiloRelleno = entramado;
    estiloLinea = trazo;
    colorRelleno = colorWx(fondo);
    colorLinea = colorWx(linea);
    grosorLinea = grosor;
}

// Leaves the blank's width out, because in a text box ancho is the fixed width the text is cut to.
void DragShape::medirBlanco() {
    const MedidaTexto m = medidor_->medir(fuente, " ");
    alto = m.alto;
    descenso = m.descenso;
}

void DragShape::estBitmap(const wxBitmap &b) {
    bitmap = b;
    // Without this, transparenteEn would go on testing the pixels of the previous picture.
    imagen_.reset();
}

void DragShape::estColorTexto(const wxColour &c) {
    if (tipo == FORMA_TEXTO || tipo == FORMA_CAJA_TEXTO) colorTexto = c;
}

void DragShape::estColorMarco(const wxColour &c) {
    if (tipo == FORMA_CAJA_TEXTO) colorMarco = c;
}

wxColour DragShape::obtColorMarco() const { return tipo == FORMA_CAJA_TEXTO ? colorMarco : wxColour(); }

void DragShape::estTexto(std::string nuevo) {
    texto = std::move(nuevo);
    if (tipo == FORMA_TEXTO) {
        const MedidaTexto m = medidor_->medir(fuente, texto);
        ancho = m.ancho;
        alto = m.alto;
        descenso = m.descenso;
    } else if (tipo == FORMA_CAJA_TEXTO) {
        // The full text stays in texto, so a later font change can cut it afresh.
        textoVisible = recortarTexto(ancho);
    }
}

void DragShape::estFuente(const RegistroFuente &nueva) {
    if (!medidor_->fuente(nueva).IsOk()) return;
    fuente = nueva;
    if (tipo == FORMA_TEXTO) {
        estTexto(std::move(texto));
    } else if (tipo == FORMA_CAJA_TEXTO) {
        textoVisible = recortarTexto(ancho);
        // An empty text is measured as a blank, so the box keeps the line height of the new font.
        const MedidaTexto m = medidor_->medir(fuente, texto.empty() ? std::string(" ") : texto);
        alto = m.alto;
        descenso = m.descenso;
    }
}

std::string DragShape::recortarTexto(int anchoPixeles) const {
    // With characters 6 pixels wide and a width of 20, "abcd" measures 24 and is too wide; the
    // prefix of 4 is the first past 20, so "abc" is returned. A width of 0 gives an empty string
    // for text that has any width.
    if (anchoPixeles < 0 || medidor_->medir(fuente, texto).ancho <= anchoPixeles) return texto;
    // The first prefix wider than the width, less its last character.
    for (size_t n = 1; n <= texto.size(); ++n)
        if (medidor_->medir(fuente, std::string_view(texto).substr(0, n)).ancho > anchoPixeles) return texto.substr(0, n - 1);
    return texto;
}

// The kind stays a picture, now without a valid bitmap: dibujar returns false and the rectangle is
// empty, so no point hits it.
void DragShape::Destroy() {
    bitmap = wxNullBitmap;
    imagen_.reset();
}

wxRect DragShape::obtRectangulo() const {
    switch (tipo) {
    case FORMA_BITMAP:
        return bitmap.IsOk() ? wxRect(x, y, bitmap.GetWidth(), bitmap.GetHeight()) : wxRect(x, y, 0, 0);
    case FORMA_TEXTO: {
        const float r = radianes(angulo);
        const float c = std::cos(r);
        const float s = std::sin(r);
        const int w = ancho;
        const int h = alto;
        // Corner 0 is the turned top-left; 1 lies along the width, 3 along the height and 2
        // opposite. The result is the upright box around them, widened by the descent on both
        // sides and 5 taller. At 0 degrees, centre (100, 50), size 60 by 20 and descent 4 give
        // (66, 40, 68, 25).
        const int x0 = x - static_cast<int>(c * static_cast<float>(w / 2) + s * static_cast<float>(h / 2));
        const int y0 = y + static_cast<int>(s * static_cast<float>(w / 2) - c * static_cast<float>(h / 2));
        const int x1 = static_cast<int>(static_cast<float>(x0) + c * static_cast<float>(w));
        const int y1 = static_cast<int>(static_cast<float>(y0) - s * static_cast<float>(w));
        const int x3 = static_cast<int>(static_cast<float>(x0) + s * static_cast<float>(h));
        const int y3 = static_cast<int>(static_cast<float>(y0) + c * static_cast<float>(h));
        const int x2 = static_cast<int>(static_cast<float>(x1) + s * static_cast<float>(h));
        const int y2 = static_cast<int>(static_cast<float>(y1) + c * static_cast<float>(h));
        const int minX = std::min({x0, x1, x2, x3});
        const int maxX = std::max({x0, x1, x2, x3});
        const int minY = std::min({y0, y1, y2, y3});
        const int maxY = std::max({y0, y1, y2, y3});
        const int d = descenso;
        return {minX - d, minY, maxX - minX + 2 * d, maxY - minY + 5};
    }
    case FORMA_POLIGONO: {
        const int g = grosorLinea;
        // Too few points still give a small square around the origin, although dibujar paints
        // nothing.
        if (!puntos || puntos->size() < 2) return {x - g, y - g, 2 * g, 2 * g};
        int minX = (*puntos)[0].x, maxX = minX, minY = (*puntos)[0].y, maxY = minY;
        for (const wxPoint &p : *puntos) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {x + minX - g, y + minY - g, maxX - minX + 2 * g, maxY - minY + 2 * g};
    }
    case FORMA_CAJA_TEXTO:
        // Matches the frame drawn in dibujar: x 100, y 50, width 80 and height 16 give (58, 42,
        // 84, 20).
        return {x - ancho / 2 - 2, y - 8, ancho + 4, alto + 4};
    }
    return {};
}

wxSize DragShape::obtDimensiones() const {
    switch (tipo) {
    case FORMA_BITMAP: return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
    case FORMA_TEXTO: return {ancho, alto};
    default: return obtRectangulo().GetSize();
    }
}

// A turned text also answers in the empty corners of its upright rectangle.
bool DragShape::contienePunto(wxPoint p) const { return visible && sensible && obtRectangulo().Contains(p); }

bool DragShape::transparenteEn(wxPoint p) const {
    if (tipo != FORMA_BITMAP || !bitmap.IsOk()) return false;
    if (!imagen_) imagen_ = bitmap.ConvertToImage();
    const int px = p.x - x;
    const int py = p.y - y;
    // Points off the picture count as transparent, which also keeps the pixel read inside the
    // image.
    if (px < 0 || py < 0 || px >= imagen_->GetWidth() || py >= imagen_->GetHeight()) return true;
    return imagen_->IsTransparent(px, py, 128);
}

void DragShape::dibujarTexto(wxDC &dc, const std::string &t, int px, int py) const {
    const wxString s = aWx(t);
    if (angulo == 0.0f) dc.DrawText(s, px, py);
    else dc.DrawRotatedText(s, px, py, angulo);
}

bool DragShape::dibujar(wxDC &dc) {
    if (!visible) return false;
    switch (tipo) {
    case FORMA_BITMAP: {
        if (!bitmap.IsOk()) return false;
        const wxRasterOperationMode funcion = funcionLogicaWx(operacionLogica);
        if (funcion == wxCOPY) {
            dc.DrawBitmap(bitmap, x, y, true);
        } else {
            // DrawBitmap takes no logical function, so the other operations go through Blit, which
            // needs the picture selected in a memory DC for the length of this block.
            wxMemoryDC origen(bitmap);
            dc.Blit(x, y, bitmap.GetWidth(), bitmap.GetHeight(), &origen, 0, 0, funcion, true);
        }
        return true;
    }
    case FORMA_TEXTO: {
        const wxFont &f = medidor_->fuente(fuente);
        if (f.IsOk()) dc.SetFont(f);
        dc.SetTextForeground(colorTexto);
        const wxPoint d = desplazamientoTexto(angulo, ancho, alto);
        dibujarTexto(dc, texto, x - d.x, y + d.y);
        // The side margins of obtRectangulo follow this blank's descent until the text or font is
        // set again.
        descenso = medidor_->medir(fuente, " ").descenso;
        return true;
    }
    case FORMA_POLIGONO: {
        // Fewer than two points make no polygon.
        if (!puntos || puntos->size() < 2) return false;
        dc.SetBrush(wxBrush(colorRelleno, estiloPincelWx(estiloRelleno)));
        dc.SetPen(wxPen(colorLinea, grosorLinea, estiloLapizWx(estiloLinea)));
        dc.DrawPolygon(static_cast<int>(puntos->size()), puntos->data(), x, y, reglaRellenoWx(reglaRelleno));
        return true;
    }
    case FORMA_CAJA_TEXTO: {
        const wxFont &f = medidor_->fuente(fuente);
        if (f.IsOk()) dc.SetFont(f);
        dc.SetTextForeground(colorTexto);
        // Keeps the inside of the frame unfilled, so the page shows behind the text.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(colorMarco, 1, wxPENSTYLE_SOLID));
        // Must come before the frame, whose height uses alto.
        if (texto.empty()) medirBlanco();
        if (marcoVisible) dc.DrawRoundedRectangle(x - ancho / 2 - 2, y - 8, ancho + 4, alto + 4, 4.0);
        dibujarTexto(dc, textoVisible, x - ancho / 2, y - 6);
        return true;
    }
    }
    return false;
}
