// The player's page geometry (player/geometria.h) at the toolkit's edge.
#pragma once

#include <wx/gdicmn.h>

#include "player/geometria.h"

// The argument's type picks the overload, in both directions.
inline wxPoint aWx(Coordenada c) { return {c.x, c.y}; }
inline wxRect aWx(const Rectangulo &r) { return {r.x, r.y, r.ancho, r.alto}; }
inline wxSize aWx(Tamano t) { return {t.ancho, t.alto}; }
inline Coordenada deWx(const wxPoint &p) { return {p.x, p.y}; }
// wxSize also names its width x and its height y, so 800 x 600 gives ancho 800.
inline Tamano deWx(const wxSize &s) { return {s.x, s.y}; }
inline Rectangulo deWx(const wxRect &r) { return {r.x, r.y, r.width, r.height}; }
