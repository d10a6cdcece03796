// The value classes every other script class takes and gives: points (`zspunto`), sizes
// (`zsdim`), rectangles (`zsrect`), colours (`zscolor`) and fonts (`zsfuente`), and the
// native object each instance holds. A wrapper that takes one reads it by class:
//
//     const Punto &p = m.valor<Punto>(3, clase::zspunto);      // category 6 for Nothing
//     const wxColour *c = m.objeto<wxColour>(1, clase::zscolor); // null for Nothing
//     wxFont f = fuenteWx(m.valor<FuenteScript>(1, clase::zsfuente));
//
// and gives one as a new instance that owns a new native:
//
//     m.devolverNuevo(clase::zspunto, new Punto{x, y});
//     m.devolverNuevo(clase::zscolor, new wxColour(colorWx(c)));
//     m.devolverNuevo(clase::zsfuente, new FuenteScript(fuenteScript(registro)));
//
// Every instance owns its native; the finalize of each class frees it. Integers are the
// script's numbers truncated toward zero, stored unchecked; colour channels keep their low
// 8 bits.
#pragma once

#include <cstdint>

#include <wx/colour.h>
#include <wx/font.h>

#include "book/registros.h"

struct Punto {
    int32_t x = 0;
    int32_t y = 0;
};

struct Dim {
    int32_t ancho = 0;
    int32_t alto = 0;
};

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t ancho = 0;
    int32_t alto = 0;
};

// A font as scripts give it: the numbers of the script (size; family 70..81; style 90, 93,
// 94; weight 90, 91, 92; underline; face; encoding), turned into a toolkit font only at
// the edge (fuenteWx). A null font (zsNullFont, a font dialog's choice before OK) answers
// 0 and "" to every getter, and its setters change nothing.
struct FuenteScript {
    RegistroFuente datos;
    int32_t codificacion = 0;
    bool nula = false;
};

// The toolkit font of a script font (wxNullFont for a null one).
wxFont fuenteWx(const FuenteScript &f);
// A script font of a stored one.
FuenteScript fuenteScript(const RegistroFuente &f);
// A script font of a toolkit font (a window's, a dialog's choice) with the script's
// numbers (bold is 92 again); a font that is not ok gives the null font.
FuenteScript fuenteScriptDeWx(const wxFont &f);
// A colour from script integers: the low 8 bits of each, alpha 255.
wxColour colorScript(int32_t r, int32_t g, int32_t b);

// Registration steps (registro.cpp): the stock fonts, the null font and the font constants; zsPosicionPorDefecto.
void registrarFuentesGlobales();
void registrarPosicionPorDefecto();
