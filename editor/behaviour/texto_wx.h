// Text between the model (CP1252) and the toolkit (wxString), in one place.
//
//   etiqueta->SetLabel(aWx("Página"_cp));
//   std::string texto = deWx(caja->GetValue());   // a character CP1252 lacks becomes "?"
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

wxString aWx(std::string_view cp1252);
std::string deWx(const wxString &texto);
