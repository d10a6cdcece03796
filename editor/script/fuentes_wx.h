// Fonts of the script editor's windows, built from a face name and a point size: the swiss
// family, normal style, not underlined. A face that fontconfig does not know is left to it
// (the family's own face), so that a stored "Currier New" still gives a font.
#pragma once

#include <string>

#include <wx/font.h>

wxFont fuenteDeCara(const std::string &cara, int puntos, bool negrita = false);
