/*
 * Converts text between CP1252 and UTF-8 and decides which of the two a file's bytes are in. Both
 * directions go through the code point: wtext maps it to or from a CP1252 byte, and decode is the
 * one reader of UTF-8 here, so checking and converting agree on what is valid. File text is
 * converted only when the whole of it passes as UTF-8; console text goes out as UTF-8.
 */
#include "engine/text.h"

#include <cstdint>
#include <cstring>

std::string wCp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (unsigned char b : text) {
        unsigned cp = wtext::codePointOf(b);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // Three bytes are enough, as the largest code point in the CP1252 table is 0x2122.
            // Byte 0x80, for example, maps to 0x20AC and is written E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

namespace {

// Decodes one UTF-8 sequence at i; returns its length, or 0 when it is not valid.
size_t decode(std::string_view s, size_t i, unsigned &cp) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    size_t len;
    unsigned min;
    if (c < 0x80) { cp = c; return 1; }
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
    else return 0;
    // Checked before the loop, which would otherwise read past the end when the text stops inside
    // a sequence.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // The minimum refuses a form longer than the value needs: C0 80 decodes to 0, below 0x80.
    // Surrogates and values past 0x10FFFF are no characters either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

bool wIsValidUtf8(std::string_view bytes) {
    unsigned cp;
    for (size_t i = 0; i < bytes.size();) {
        size_t n = decode(bytes, i, cp);
        if (!n) return false;
        i += n;
    }
    return true;
}

std::string wUtf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    unsigned cp;
    for (size_t i = 0; i < text.size();) {
        size_t n = decode(text, i, cp);
        if (!n) {  // a stray byte is kept as it is
            out += text[i++];
            continue;
        }
        int b = wtext::byteOf(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += n;
    }
    return out;
}

namespace {

// Whether any byte is above 127; eight bytes are looked at together (books are large and
// nearly always plain ASCII).
bool hasHighByte(std::string_view bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if (word & 0x8080808080808080u) return true;
    }
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return true;
    return false;
}

}  // namespace

std::string wFileTextToCp1252(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // Bytes below 128 read the same in both encodings. One invalid sequence anywhere leaves the
    // entire text as it came.
    if (hasHighByte(bytes) && wIsValidUtf8(bytes)) return wUtf8ToCp1252(bytes);
    return std::string(bytes);
}

void wConsoleWrite(std::FILE *stream, std::string_view text) {
    std::string u = wCp1252ToUtf8(text);
    std::fwrite(u.data(), 1, u.size(), stream);
}
