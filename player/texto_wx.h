// The one crossing of texts between the programs (CP1252 bytes, as books and the engine
// hold them) and the toolkit (wxString). Captions, face names and any other text meet the
// toolkit only through these two.
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

// CP1252 -> wxString.
wxString aWx(std::string_view cp1252);
// wxString -> CP1252; a character CP1252 cannot hold becomes "?".
std::string desdeWx(const wxString &texto);
