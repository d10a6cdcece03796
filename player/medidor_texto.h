// Fonts and text extents for the shapes of a page view. The stored font numbers become one
// toolkit font per distinct font, and a text's extent in a font is measured once on a
// memory drawing context and then remembered: a page of many captions in the same font
// asks the toolkit once per caption text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include "book/registros.h"

struct MedidaTexto {
    int ancho = 0;
    int alto = 0;
    int descenso = 0;
};

class MedidorTexto {
public:
    MedidorTexto();
    MedidorTexto(const MedidorTexto &) = delete;
    MedidorTexto &operator=(const MedidorTexto &) = delete;

    // The toolkit font of a stored font (wxNullFont for an invalid one).
    const wxFont &fuente(const RegistroFuente &f);
    // Width, height and descent of a CP1252 text in the font.
    MedidaTexto medir(const RegistroFuente &f, std::string_view texto);

private:
    static std::string clave(const RegistroFuente &f);

    wxBitmap lienzo_;
    wxMemoryDC dc_;
    std::unordered_map<std::string, wxFont> fuentes_;
    std::unordered_map<std::string, MedidaTexto> medidas_;
};
