// The bitmap toolbox of the kinds drawn from pictures (button, image): every time their
// look changes they build a display bitmap from the source, scaled to the object's size,
// turned by its rotation, shifted in hue and faded to its opacity. Each operation returns
// a new bitmap and never changes its source; with nothing to do it returns the source
// itself (a shared reference, no pixel touched). None builds a picture of more pixels than
// kPixelesMaximos (player/limites.h), nor passes on one the toolkit failed to allocate:
// those give an empty bitmap.
//
//     ParametrosBitmap p{angulo, ancho, alto, opacidad, anguloHue};
//     wxBitmap vista = crearBitmapTransformado(fuente, p);
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "player/geometria.h"

// Scaled to ancho x alto by replicating pixels; the source when it has that size already;
// an empty bitmap for a size below 1.
wxBitmap escalarBitmap(const wxBitmap &fuente, const ParametrosBitmap &p);
// Turned by `angulo` about (ancho / 2, alto / 2) with interpolation, grown to hold the
// turned picture; the source when the angle is exactly 0.
wxBitmap rotarBitmap(const wxBitmap &fuente, const ParametrosBitmap &p);
// The hue turned by 2 x anguloHue / 100 - 1 of the colour wheel; the source for 0, 50 and
// 100 (values outside 0..100 count as their nearest end once that test is passed).
wxBitmap aplicarAnguloHue(const wxBitmap &fuente, const ParametrosBitmap &p);
// Faded to `opacidad` percent (clamped to 0..100) on the alpha bytes: an opaque pixel gets
// alpha p x 255 / 100, a transparent one (alpha below 128, or the mask colour) keeps p
// percent of its alpha; the source at 100.
wxBitmap aplicarOpacidad(const wxBitmap &fuente, const ParametrosBitmap &p);
// The four above, in that order, on one image: the source is converted once and the result
// made a bitmap once.
wxBitmap crearBitmapTransformado(const wxBitmap &fuente, const ParametrosBitmap &p);
// The same from the source's image (a caller that keeps it converts it only once).
wxBitmap crearBitmapTransformado(const wxBitmap &fuente, const wxImage &imagen, const ParametrosBitmap &p);
// True when the four steps leave a source of that size as it is.
bool transformacionNula(const wxSize &fuente, const ParametrosBitmap &p);

// Turned about a given point; the source for an angle of exactly 0.
wxBitmap rotarBitmapEnPunto(const wxBitmap &fuente, float angulo, wxPoint punto);
// Pixels of the colour become transparent.
wxBitmap bitmapConMascara(const wxBitmap &fuente, const wxColour &color);
// A black bitmap of that size (the picture of an object whose picture is missing); an
// empty bitmap for a size below 1.
wxBitmap crearBitmapVacio(int ancho, int alto);
