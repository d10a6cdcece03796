// The one crossing of texts between the programs (CP1252 bytes, as books and the engine
// hold them) and the toolkit (wxString). Captions, face names and any other text meet the
// toolkit only through these two; the runtime and the editor's windows alike.
//
//   etiqueta->SetLabel(aWx("Página"_cp));
//   std::string texto = deWx(caja->GetValue());   // a character CP1252 lacks becomes "?"
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

// CP1252 -> wxString.
wxString aWx(std::string_view cp1252);
// wxString -> CP1252; a character CP1252 cannot hold becomes "?".
std::string deWx(const wxString &texto);
