#include "player/cabecera_imagen.h"

#include <algorithm>

namespace {

// Bytes of a file read at offsets; a read past the end gives nothing.
class Bytes {
public:
    explicit Bytes(std::string_view b) : b_(b) {}
    size_t size() const { return b_.size(); }
    bool hay(size_t pos, size_t n) const { return pos <= b_.size() && n <= b_.size() - pos; }
    bool es(size_t pos, std::string_view texto) const {
        return hay(pos, texto.size()) && b_.substr(pos, texto.size()) == texto;
    }
    std::string_view desde(size_t pos) const { return pos <= b_.size() ? b_.substr(pos) : std::string_view(); }
    std::optional<uint32_t> u8(size_t pos) const {
        if (!hay(pos, 1)) return std::nullopt;
        return static_cast<unsigned char>(b_[pos]);
    }
    std::optional<uint32_t> le(size_t pos, size_t n) const { return leer(pos, n, false); }
    std::optional<uint32_t> be(size_t pos, size_t n) const { return leer(pos, n, true); }

private:
    std::optional<uint32_t> leer(size_t pos, size_t n, bool grande) const {
        if (!hay(pos, n)) return std::nullopt;
        uint32_t v = 0;
        for (size_t i = 0; i < n; ++i) {
            const auto byte = static_cast<unsigned char>(b_[grande ? pos + i : pos + n - 1 - i]);
            v = (v << 8) | byte;
        }
        return v;
    }
    std::string_view b_;
};

// The measure of one picture; sides are taken as at most 2^31, so that the product holds.
std::optional<MedidaImagen> medida(int64_t ancho, int64_t alto) {
    constexpr int64_t kLado = int64_t{1} << 31;
    ancho = std::min<int64_t>(ancho < 0 ? -ancho : ancho, kLado);
    alto = std::min<int64_t>(alto < 0 ? -alto : alto, kLado);
    return MedidaImagen{ancho, alto, ancho * alto};
}

// Frames decoded together: their pixels add up; the sides are the largest frame's.
void sumar(MedidaImagen &total, const MedidaImagen &cuadro) {
    if (cuadro.ancho * cuadro.alto > total.ancho * total.alto) {
        total.ancho = cuadro.ancho;
        total.alto = cuadro.alto;
    }
    total.pixeles += cuadro.pixeles;
}

int32_t conSigno(uint32_t v) { return static_cast<int32_t>(v); }

std::optional<MedidaImagen> png(const Bytes &b) {
    if (!b.es(0, "\x89PNG\r\n\x1a\n") || !b.es(12, "IHDR")) return std::nullopt;
    const auto w = b.be(16, 4), h = b.be(20, 4);
    if (!w || !h) return std::nullopt;
    return medida(*w, *h);
}

// The first frame header (SOFn) among the markers, as the decoder meets it.
std::optional<MedidaImagen> jpeg(const Bytes &b) {
    if (!b.es(0, "\xFF\xD8")) return std::nullopt;
    size_t i = 2;
    while (i < b.size()) {
        // Bytes between markers are skipped, as are fill bytes.
        if (*b.u8(i) != 0xFF) {
            ++i;
            continue;
        }
        while (i < b.size() && *b.u8(i) == 0xFF) ++i;
        const auto marca = b.u8(i++);
        if (!marca) break;
        const uint32_t m = *marca;
        if (m == 0x01 || m == 0xD8 || (m >= 0xD0 && m <= 0xD7)) continue;  // no length
        if (m == 0xD9 || m == 0xDA) break;  // the end, or the data, before any frame header
        const auto largo = b.be(i, 2);
        if (!largo || *largo < 2) break;
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            const auto h = b.be(i + 3, 2), w = b.be(i + 5, 2);
            if (!w || !h) break;
            return medida(*w, *h);
        }
        i += *largo;
    }
    return std::nullopt;
}

// Every frame is decoded at once, each held at a byte a pixel, besides the one frame made a
// picture: the frames count a quarter of their pixels (and a small sum each, for what a
// frame holds besides), the largest frame whole.
std::optional<MedidaImagen> gif(const Bytes &b) {
    if (!b.es(0, "GIF87a") && !b.es(0, "GIF89a")) return std::nullopt;
    const auto banderas = b.u8(10);
    if (!banderas) return std::nullopt;
    size_t i = 13;
    if (*banderas & 0x80) i += 3u << ((*banderas & 7) + 1);
    // Sub-blocks up to the empty one; false when they run past the end.
    auto saltarBloques = [&b](size_t &p) {
        while (true) {
            const auto n = b.u8(p);
            if (!n) return false;
            p += 1 + *n;
            if (*n == 0) return true;
        }
    };
    MedidaImagen mayor;
    int64_t cuadros = 0;
    while (true) {
        const auto tipo = b.u8(i);
        if (!tipo || *tipo == 0x3B) break;
        if (*tipo == 0x21) {
            i += 2;
            if (!saltarBloques(i)) break;
        } else if (*tipo == 0x2C) {
            const auto w = b.le(i + 5, 2), h = b.le(i + 7, 2), f = b.u8(i + 9);
            if (!w || !h || !f) break;
            const MedidaImagen c = *medida(*w, *h);
            if (c.pixeles > mayor.pixeles) mayor = c;
            cuadros += c.pixeles + 1024;
            i += 10;
            if (*f & 0x80) i += 3u << ((*f & 7) + 1);
            i += 1;  // the code size
            if (!saltarBloques(i)) break;
        } else {
            break;
        }
    }
    if (mayor.pixeles == 0 && cuadros == 0) return std::nullopt;
    return MedidaImagen{mayor.ancho, mayor.alto, std::max(mayor.pixeles, cuadros / 4)};
}

// A device-independent bitmap's header at `pos` (BMP files, and the pictures of icons,
// whose height counts the mask too when `conMascara`).
std::optional<MedidaImagen> dib(const Bytes &b, size_t pos, bool conMascara) {
    const auto tamano = b.le(pos, 4);
    if (!tamano) return std::nullopt;
    int64_t w, h;
    if (*tamano == 12) {
        const auto w16 = b.le(pos + 4, 2), h16 = b.le(pos + 6, 2);
        if (!w16 || !h16) return std::nullopt;
        w = *w16;
        h = *h16;
    } else {
        const auto w32 = b.le(pos + 4, 4), h32 = b.le(pos + 8, 4);
        if (!w32 || !h32) return std::nullopt;
        w = conSigno(*w32);
        h = conSigno(*h32);
    }
    if (conMascara) h /= 2;
    return medida(w, h);
}

std::optional<MedidaImagen> bmp(const Bytes &b) {
    if (!b.es(0, "BM")) return std::nullopt;
    return dib(b, 14, false);
}

// One of the icons of the directory is decoded: the largest counts. Each is a PNG or a DIB.
std::optional<MedidaImagen> ico(const Bytes &b) {
    const auto reservado = b.le(0, 2), tipo = b.le(2, 2), n = b.le(4, 2);
    if (!reservado || *reservado != 0 || !tipo || (*tipo != 1 && *tipo != 2) || !n || *n == 0) return std::nullopt;
    std::optional<MedidaImagen> mayor;
    for (uint32_t k = 0; k < *n; ++k) {
        const auto desplazamiento = b.le(6 + 16 * k + 12, 4);
        if (!desplazamiento) return std::nullopt;
        const Bytes icono(b.desde(*desplazamiento));
        const auto m = icono.es(0, "\x89PNG") ? png(icono) : dib(icono, 0, true);
        if (m && (!mayor || m->pixeles > mayor->pixeles)) mayor = m;
    }
    return mayor;
}

// Animated cursors: every "icon" chunk (an icon file) is decoded and kept.
std::optional<MedidaImagen> ani(const Bytes &b) {
    if (!b.es(0, "RIFF") || !b.es(8, "ACON")) return std::nullopt;
    MedidaImagen total;
    bool alguno = false;
    size_t i = 12;
    while (b.hay(i, 8)) {
        const uint32_t largo = *b.le(i + 4, 4);
        // The frames' list is walked into: its chunks follow as if they stood alone.
        if (b.es(i, "LIST") && b.es(i + 8, "fram")) {
            i += 12;
            continue;
        }
        if (b.es(i, "icon")) {
            const auto m = ico(Bytes(b.desde(i + 8).substr(0, largo)));
            if (!m) return std::nullopt;
            sumar(total, *m);
            alguno = true;
        }
        i += 8 + static_cast<size_t>(largo) + (largo & 1);
    }
    if (!alguno) return std::nullopt;
    return total;
}

// The first directory's width and length: the one the decoder reads.
std::optional<MedidaImagen> tiff(const Bytes &b) {
    bool grande;
    if (b.es(0, std::string_view("II*\0", 4))) grande = false;
    else if (b.es(0, std::string_view("MM\0*", 4))) grande = true;
    else return std::nullopt;
    auto leer = [&](size_t pos, size_t n) { return grande ? b.be(pos, n) : b.le(pos, n); };
    const auto dir = leer(4, 4);
    if (!dir) return std::nullopt;
    const auto n = leer(*dir, 2);
    if (!n) return std::nullopt;
    std::optional<uint32_t> w, h;
    for (uint32_t k = 0; k < *n; ++k) {
        const size_t e = *dir + 2 + 12 * static_cast<size_t>(k);
        const auto etiqueta = leer(e, 2), tipo = leer(e + 2, 2);
        if (!etiqueta || !tipo) return std::nullopt;
        if (*etiqueta != 256 && *etiqueta != 257) continue;
        std::optional<uint32_t> v;
        if (*tipo == 3) v = leer(e + 8, 2);
        else if (*tipo == 4) v = leer(e + 8, 4);
        (*etiqueta == 256 ? w : h) = v;
    }
    if (!w || !h) return std::nullopt;
    return medida(*w, *h);
}

std::optional<MedidaImagen> pcx(const Bytes &b) {
    const auto fabricante = b.u8(0);
    const auto x1 = b.le(4, 2), y1 = b.le(6, 2), x2 = b.le(8, 2), y2 = b.le(10, 2);
    if (!fabricante || *fabricante != 0x0A || !x1 || !y1 || !x2 || !y2) return std::nullopt;
    const int64_t w = int64_t{*x2} - *x1 + 1, h = int64_t{*y2} - *y1 + 1;
    if (w <= 0 || h <= 0) return std::nullopt;
    return medida(w, h);
}

// A decimal number in text, after blanks and "#" comments; nothing at anything else.
std::optional<int64_t> numeroTexto(const Bytes &b, size_t &i) {
    while (i < b.size()) {
        const auto c = *b.u8(i);
        if (c == '#') {
            while (i < b.size() && *b.u8(i) != '\n') ++i;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            ++i;
        } else {
            break;
        }
    }
    int64_t v = 0;
    const size_t inicio = i;
    // Saturated far past any side a decoder takes.
    for (; i < b.size() && *b.u8(i) >= '0' && *b.u8(i) <= '9'; ++i)
        v = std::min<int64_t>(v * 10 + (*b.u8(i) - '0'), int64_t{1} << 40);
    if (i == inicio) return std::nullopt;
    return v;
}

// Width and height written as text from `i` on.
std::optional<MedidaImagen> medidaEnTexto(const Bytes &b, size_t i) {
    const auto w = numeroTexto(b, i);
    if (!w) return std::nullopt;
    const auto h = numeroTexto(b, i);
    if (!h) return std::nullopt;
    return medida(*w, *h);
}

std::optional<MedidaImagen> pnm(const Bytes &b) {
    size_t i = 0;
    // Comment lines may come first.
    while (b.es(i, "#")) {
        while (i < b.size() && *b.u8(i) != '\n') ++i;
        ++i;
    }
    const auto c = b.u8(i + 1);
    if (!b.es(i, "P") || !c || *c < '1' || *c > '6') return std::nullopt;
    return medidaEnTexto(b, i + 2);
}

std::optional<MedidaImagen> tga(const Bytes &b) {
    const auto w = b.le(12, 2), h = b.le(14, 2);
    if (!b.hay(0, 18) || !w || !h) return std::nullopt;
    return medida(*w, *h);
}

// The values line, the first string of the file: "width height colours characters".
std::optional<MedidaImagen> xpm(const Bytes &b) {
    if (!b.es(0, "/* XPM */")) return std::nullopt;
    size_t i = 9;
    while (i < b.size() && *b.u8(i) != '"') ++i;
    return medidaEnTexto(b, i + 1);
}

std::optional<MedidaImagen> iff(const Bytes &b) {
    if (!b.es(0, "FORM")) return std::nullopt;
    size_t i = 12;
    while (b.hay(i, 8)) {
        const uint32_t largo = *b.be(i + 4, 4);
        if (b.es(i, "BMHD")) {
            const auto w = b.be(i + 8, 2), h = b.be(i + 10, 2);
            if (!w || !h) return std::nullopt;
            return medida(*w, *h);
        }
        i += 8 + static_cast<size_t>(largo) + (largo & 1);
    }
    return std::nullopt;
}

using Lector = std::optional<MedidaImagen> (*)(const Bytes &);

struct FilaFormato {
    FormatoImagen formato;
    Lector lector;
};

const FilaFormato kFormatos[] = {
    {FormatoImagen::Bmp, bmp},   {FormatoImagen::Png, png}, {FormatoImagen::Jpeg, jpeg},
    {FormatoImagen::Gif, gif},   {FormatoImagen::Pcx, pcx}, {FormatoImagen::Pnm, pnm},
    {FormatoImagen::Tiff, tiff}, {FormatoImagen::Tga, tga}, {FormatoImagen::Xpm, xpm},
    {FormatoImagen::Ico, ico},   {FormatoImagen::Ani, ani}, {FormatoImagen::Iff, iff},
};

}  // namespace

std::optional<MedidaImagen> medirImagen(FormatoImagen formato, std::string_view bytes) {
    for (const FilaFormato &f : kFormatos)
        if (f.formato == formato) return f.lector(Bytes(bytes));
    return std::nullopt;
}

bool firmaDeImagen(std::string_view bytes) {
    for (std::string_view firma : {std::string_view("\x89PNG\r\n\x1a\n"), std::string_view("\xFF\xD8\xFF"),
                                   std::string_view("GIF87a"), std::string_view("GIF89a"),
                                   std::string_view("II*\0", 4), std::string_view("MM\0*", 4)})
        if (bytes.substr(0, firma.size()) == firma) return true;
    return false;
}
