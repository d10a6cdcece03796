// Registration steps of the drawing classes: pens, brushes, the brush list, palettes,
// bitmaps and the colour dialog's record (dibujo.cpp), the device contexts (lienzo.cpp), and
// the font dialog's record, which registers at its own point.
#pragma once

#include "runtime/classes/lienzo.h"

void registrarHerramientasDibujo();
inline void registrarDibujo() {
    registrarHerramientasDibujo();
    registrarLienzos();
}
void registrarDatosFuente();
