// XPM pictures that scripts give as tables of lines (`xpmabitmap`, `xpmaimagen`): the
// lines checked and collected, without the toolkit, before the toolkit's decoder sees them.
//
//     std::vector<std::string> lineas = lineasXpm(m.celda(1));   // raises on bad data
//     std::vector<const char *> p = punterosXpm(lineas);
//     wxImage imagen(p.data());
#pragma once

#include <string>
#include <vector>

#include "engine/value.h"

// The largest width and height accepted.
constexpr int kLadoMaximoXpm = 8192;

// The header (key 1), the colour lines and the pixel rows of the table, in key order; keys
// beyond them are not read. A value that is not a table raises category 0
// "Se esperaba un table, no un %s"; a header that is not four numbers, a missing or
// non-text entry, a row shorter than width x characters per pixel, or a picture larger than
// kLadoMaximoXpm on a side raises category 0 "Datos XPM no válidos".
std::vector<std::string> lineasXpm(const wCell *valor);
// Pointers to the lines, as the toolkit's decoder takes them.
std::vector<const char *> punterosXpm(const std::vector<std::string> &lineas);
// The error of data the toolkit's decoder refused.
[[noreturn]] void xpmNoValido();
