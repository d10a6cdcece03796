// A drawable shape: one part of a live object's drawing. A picture, a line of text, a
// polygon or the framed text of a text box. The page view keeps every shape of the page in
// creation order, paints them from its paint handler and hit-tests them; the owning object
// changes a shape's picture, text, colours and position and asks for a repaint.
//
// A shape is a plain object, never a window. Destroy releases its picture when its owner
// goes; the shape itself stays in the page view's list until the page is cleared.
//
//     DragShape *f = vista.crearFormaTexto("Texto", objeto, x, y);
//     f->colorTexto = *wxRED;
//     vista.redibujarForma(f);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "book/registros.h"

class MedidorTexto;
class Objeto;

enum TipoForma : int32_t {
    FORMA_BITMAP = 0,
    FORMA_TEXTO = 1,
    FORMA_POLIGONO = 2,
    FORMA_CAJA_TEXTO = 3,
};

class DragShape {
public:
    // A picture at (0, 0), copied with the logical function 5 (copy).
    static DragShape *deBitmap(MedidorTexto &medidor, const wxBitmap &bitmap, Objeto *dueno);
    // A text centred on (x, y), black, measured in its font.
    static DragShape *deTexto(MedidorTexto &medidor, std::string texto, const RegistroFuente &fuente, int x, int y,
                              Objeto *dueno);
    // A text box `ancho` wide whose horizontal centre is x and whose top edge is 8 pixels
    // above y: black text and frame, the frame shown, the text empty.
    static DragShape *deCajaTexto(MedidorTexto &medidor, const RegistroFuente &fuente, int x, int y, int ancho,
                                  Objeto *dueno);
    // A polygon whose points (the owner's list, shared) are offsets from (x, y): odd-even
    // rule, cross-diagonal hatch, solid line of width 1, black.
    static DragShape *dePoligono(MedidorTexto &medidor, const std::vector<wxPoint> *puntos, int x, int y,
                                 Objeto *dueno);

    // Draws the shape; false when nothing was drawn (hidden, or a picture shape without a
    // valid picture, or a polygon of fewer than 2 points).
    bool dibujar(wxDC &dc);
    // The page rectangle the shape covers.
    wxRect obtRectangulo() const;
    // Picture: the bitmap's size; text: the measured size; the others: the rectangle's size.
    wxSize obtDimensiones() const;
    // Visible, hit-testable and the point inside the rectangle (left and top included).
    bool contienePunto(wxPoint p) const;
    // True when the picture is transparent at that point of the page (alpha below 128);
    // a shape without a picture is transparent nowhere.
    bool transparenteEn(wxPoint p) const;

    void estBitmap(const wxBitmap &b);
    void estColorTexto(const wxColour &c);  // text and text-box shapes only
    void estColorMarco(const wxColour &c);  // text-box shapes only
    wxColour obtColorMarco() const;
    // A polygon's fill rule, fill and line styles (the stored numbers), colours and line width.
    void estAspectoPoligono(int32_t regla, int32_t entramado, int32_t trazo, RegistroColor fondo, RegistroColor linea,
                            int32_t grosor);
    void estEstado(int32_t operacion) { operacionLogica = operacion; }
    int32_t obtEstado() const { return operacionLogica; }
    // A new text and the measures that go with it: a text shape measures it, a text box
    // cuts what it shows to its width.
    void estTexto(std::string nuevo);
    // A new font (an invalid one changes nothing) and the measures again.
    void estFuente(const RegistroFuente &nueva);
    // The longest prefix of the text that fits the width in the shape's font; the whole
    // text for a negative width.
    std::string recortarTexto(int anchoPixeles) const;
    // Releases the picture.
    void Destroy();

    wxColour colorMarco;
    int32_t indice = 0;            // 1-based place in the page view's shape list
    int32_t operacionLogica = 5;   // stored logical function (5 copy)
    int32_t ancho = 0;             // text: measured width; text box: the box's width
    int32_t alto = 0;              // text: measured height; text box: a line's height
    int32_t descenso = 0;
    int32_t x = 0;                 // picture: top-left; text: centre; polygon: origin;
    int32_t y = 0;                 // text box: horizontal centre, 8 below the top
    wxBitmap bitmap;
    std::string texto;             // CP1252
    float angulo = 0;              // degrees, counter-clockwise
    bool visible = true;
    bool sensible = true;          // takes part in hit testing
    TipoForma tipo = FORMA_BITMAP;
    RegistroFuente fuente;
    wxColour colorTexto;
    Objeto *propietario = nullptr;
    std::string textoVisible;      // text box: the part of the text that fits
    bool marcoVisible = true;
    int32_t reglaRelleno = 1;
    int32_t estiloRelleno = 112;
    int32_t estiloLinea = 100;
    const std::vector<wxPoint> *puntos = nullptr;
    wxColour colorRelleno;
    wxColour colorLinea;
    int32_t grosorLinea = 1;

private:
    explicit DragShape(MedidorTexto &medidor, TipoForma t, Objeto *dueno) : tipo(t), propietario(dueno), medidor_(&medidor) {}
    // A text or text-box shape at (x, y), black, in the font.
    static DragShape *nuevaDeTexto(MedidorTexto &medidor, TipoForma tipo, const RegistroFuente &fuente, int x, int y,
                                   Objeto *dueno);
    void medirBlanco();
    void dibujarTexto(wxDC &dc, const std::string &t, int px, int py) const;

    MedidorTexto *medidor_;
    // The picture as an image, made on the first pixel test after the picture changes.
    mutable std::optional<wxImage> imagen_;
};
