// The toolkit numbers that books and scripts store, and what they are in this toolkit.
// Books were written against an older toolkit whose numbering differs in places (bold was
// 92, cursors and logical functions had their own order), so every number passes through
// one of these tables, never through a cast. Objects keep the stored numbers; the toolkit's
// values are made here, at the edge.
#pragma once

#include <cstdint>

#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/brush.h>
#include <wx/pen.h>

#include "book/registros.h"

// The stock cursor of a stored cursor number (1 the arrow, 24 the wait cursor ...); 0, "not
// set", is the window's default cursor, and so is any number the table does not hold.
wxCursor cursorWx(int32_t numero);
// The logical function of a stored number (5 is copy); this toolkit draws copy for the
// functions it lacks.
wxRasterOperationMode funcionLogicaWx(int32_t numero);
wxFontWeight pesoFuenteWx(int32_t peso);      // 90 normal, 91 light, 92 bold; others normal
wxFontStyle estiloFuenteWx(int32_t estilo);   // 90 normal, 93 italic, 94 slanted; others normal
wxFontFamily familiaFuenteWx(int32_t familia);  // 70 default .. 76 teletype; others default
// The stored numbers of a toolkit font's weight (bold is 92 again), style and family; a
// value the tables lack is normal (90) or the default family (70).
int32_t pesoFuenteScript(wxFontWeight peso);
int32_t estiloFuenteScript(wxFontStyle estilo);
int32_t familiaFuenteScript(wxFontFamily familia);
// Polygon drawing: fill rule (1 odd-even, 2 winding), brush style (100 solid, 106
// transparent, 111..116 hatches) and pen style (100 solid, 101..104 dots and dashes, 106
// transparent); an unknown number is the first of each (odd-even, solid).
wxPolygonFillMode reglaRellenoWx(int32_t regla);
wxBrushStyle estiloPincelWx(int32_t estilo);
wxPenStyle estiloLapizWx(int32_t estilo);
// The other way, for getters: the stored number of a toolkit value (solid, or copy, for one
// the tables lack).
int32_t numeroEstiloPincel(wxBrushStyle estilo);
int32_t numeroEstiloLapiz(wxPenStyle estilo);
int32_t numeroFuncionLogica(wxRasterOperationMode funcion);
// Pen ends (130 round, 131 projecting, 132 butt) and joins (120 bevel, 121 miter, 122
// round), both ways; an unknown number or value is round.
wxPenCap capLapizWx(int32_t cap);
wxPenJoin unionLapizWx(int32_t union_);
int32_t numeroCapLapiz(wxPenCap cap);
int32_t numeroUnionLapiz(wxPenJoin union_);
// The toolkit font of a stored font; an invalid font (wxNullFont) for a size below 1.
wxFont fuenteWx(const RegistroFuente &fuente);
// The other way, for fonts the toolkit reports (a control's cell or a styled range): a
// numeric weight up to 350 is light (91), from 600 bold (92), normal (90) between; the
// face the toolkit gives a font without one reads "". The family is the default (70).
int32_t pesoFuenteDeWx(int pesoNumerico);
int32_t estiloFuenteDeWx(wxFontStyle estilo);
RegistroFuente fuenteDeWx(const wxFont &fuente);
inline wxColour colorWx(RegistroColor c) { return wxColour(c.rojo, c.verde, c.azul); }
