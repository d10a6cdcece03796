// Text at the edges. Inside the programs every text is CP1252, one byte per character.
// Conversions to and from UTF-8 happen only through these helpers.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace wtext {

// Unicode code point of a CP1252 byte (undefined bytes map to themselves).
constexpr unsigned kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr unsigned codePointOf(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : b;
}

// CP1252 byte of a code point, or -1 when CP1252 cannot hold it.
constexpr int byteOf(unsigned cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp) return 0x80 + i;
    return -1;
}

// A string literal written in UTF-8 in the source, held as CP1252 bytes: "canción"_cp.
template <size_t N>
struct Cp1252Literal {
    char buf[N]{};
    consteval Cp1252Literal(const char (&s)[N]) {
        size_t o = 0;
        for (size_t i = 0; i < N && s[i];) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            unsigned cp;
            if (c < 0x80) { cp = c; i += 1; }
            else if ((c & 0xE0) == 0xC0) { cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu); i += 2; }
            else if ((c & 0xF0) == 0xE0) {
                cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                     (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
                i += 3;
            } else throw "literal outside CP1252";
            int b = byteOf(cp);
            if (b < 0) throw "literal outside CP1252";
            buf[o++] = static_cast<char>(b);
        }
    }
};

}  // namespace wtext

template <wtext::Cp1252Literal L>
constexpr const char *operator""_cp() { return L.buf; }

// CP1252 -> UTF-8, for the console, "wx.err" and the toolkit.
std::string wCp1252ToUtf8(std::string_view text);
// True when the bytes are valid UTF-8.
bool wIsValidUtf8(std::string_view bytes);
// UTF-8 -> CP1252; a character CP1252 cannot hold becomes "?".
std::string wUtf8ToCp1252(std::string_view text);
// A file read as source, book, page or include: a UTF-8 byte-order mark is skipped; valid
// UTF-8 with bytes above 127 becomes CP1252; anything else is taken byte for byte.
std::string wFileTextToCp1252(std::string_view bytes);
// Writes CP1252 text to a console stream as UTF-8.
void wConsoleWrite(std::FILE *stream, std::string_view text);
