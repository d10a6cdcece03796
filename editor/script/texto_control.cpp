/*
 * Converts between the code control's UTF-8 bytes and CP1252 characters, and recovers the path
 * picked in a file dialog. The lengths collected by the first conversion, or the count made by the
 * second function, let a character position be turned into a byte position.
 */
#include "editor/script/texto_control.h"

#include <wx/filedlg.h>

#include "engine/text.h"
#include "player/texto_wx.h"

std::string utf8ACp(std::string_view u, std::vector<int> *largos) {
    std::string s;
    s.reserve(u.size());
    if (largos) largos->clear();
    size_t i = 0;
    while (i < u.size()) {
        const unsigned char c = static_cast<unsigned char>(u[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes left, so no read
        // passes the end.
        if (i + static_cast<size_t>(n) > u.size()) n = static_cast<int>(u.size() - i);
        unsigned cp = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(u[i + static_cast<size_t>(k)]) & 0x3Fu);
        // A lone byte from 0x80 up becomes "?". The bytes C3 B1 make code point F1, one character
        // of length 2.
        int b = n == 1 && c >= 0x80 ? '?' : wtext::byteOf(cp);
        s += static_cast<char>(b < 0 ? '?' : b);
        if (largos) largos->push_back(n);
        i += static_cast<size_t>(n);
    }
    return s;
}

int bytesUtf8(std::string_view cp1252, size_t caracteres) {
    int n = 0;
    for (size_t i = 0; i < caracteres && i < cp1252.size(); ++i) {
        unsigned cp = wtext::codePointOf(static_cast<unsigned char>(cp1252[i]));
        n += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
    }
    return n;
}

std::string rutaElegida(const wxFileDialog &dialogo) {
    wxString ruta = dialogo.GetPath();
    if (ruta.empty() && !dialogo.GetFilename().empty())
        ruta = dialogo.GetDirectory() + wxString::FromAscii("/") + dialogo.GetFilename();
    return deWx(ruta);
}
