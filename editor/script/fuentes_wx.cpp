/*
 * Describes the font with a wxFontInfo and names a face only when the font enumerator knows it.
 */
#include "editor/script/fuentes_wx.h"

#include <wx/fontenum.h>

#include "player/texto_wx.h"

wxFont fuenteDeCara(const std::string &cara, int puntos, bool negrita) {
    wxFontInfo info(puntos);
    info.Family(wxFONTFAMILY_SWISS).Style(wxFONTSTYLE_NORMAL).Underlined(false);
    info.Weight(negrita ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    const wxString nombre = aWx(cara);
    // Otherwise wx picks by family alone.
    if (!nombre.empty() && wxFontEnumerator::IsValidFacename(nombre)) info.FaceName(nombre);
    return wxFont(info);
}
