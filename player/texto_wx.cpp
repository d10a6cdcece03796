/*
 * Both directions go through UTF-8 with explicit lengths, so a null byte does not cut the text
 * short.
 */
#include "player/texto_wx.h"

#include "engine/text.h"

wxString aWx(std::string_view cp1252) {
    const std::string utf8 = wCp1252ToUtf8(cp1252);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

std::string deWx(const wxString &texto) {
    const wxScopedCharBuffer utf8 = texto.utf8_str();
    return wUtf8ToCp1252(std::string_view(utf8.data(), utf8.length()));
}
