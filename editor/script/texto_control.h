// Texts of the code control and of the file dialogs, for the script editor's windows: the
// control keeps its text as UTF-8 bytes, the logic works on CP1252 characters. Every other
// crossing goes through player/texto_wx.h (aWx, deWx).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class wxFileDialog;

// The code control's UTF-8 bytes -> CP1252, one byte per character ("?" for a character
// CP1252 cannot hold); `largos`, when given, receives the UTF-8 length of each character.
std::string utf8ACp(std::string_view utf8, std::vector<int> *largos = nullptr);
// Number of UTF-8 bytes of the first `caracteres` characters of a CP1252 text.
int bytesUtf8(std::string_view cp1252, size_t caracteres);
// The path a file dialog was left with (CP1252). The toolkit's dialog can report its folder
// and name before its whole path is known, so the path is made from them when needed.
std::string rutaElegida(const wxFileDialog &dialogo);
