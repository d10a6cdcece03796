// Picture sizes read from headers, format by format: what the decoder would allocate is
// what the reader says, frames of animations together; a header that does not read gives
// nothing. A reader that misreads its format lets a decompression bomb through.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "player/cabecera_imagen.h"

namespace {

// Puts out the low n bytes of v, lowest first: le(22, 4) gives 16 00 00 00 in hex. Higher bits are
// dropped without notice, so a value must fit in n bytes, and n may not pass 4 because a 32-bit
// value cannot be shifted by 32.
std::string le(uint32_t v, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r.push_back(static_cast<char>(v >> (8 * i)));
    return r;
}
std::string be(uint32_t v, int n) {
    std::string r;
    for (int i = n - 1; i >= 0; --i) r.push_back(static_cast<char>(v >> (8 * i)));
    return r;
}
std::string ceros(size_t n) { return std::string(n, '\0'); }

// The chunk length 13 is the two sizes of 4 bytes plus the 5 zeros. No checksum follows, so the
// reader has to manage with the sizes alone.
std::string png(uint32_t w, uint32_t h) {
    return "\x89PNG\r\n\x1a\n" + be(13, 4) + "IHDR" + be(w, 4) + be(h, 4) + ceros(5);
}
// The first 12 of the 40 bytes that the header declares. The cast keeps the bit pattern of a
// negative height, which marks rows stored from top to bottom.
std::string dib(int32_t w, int32_t h) {
    return le(40, 4) + le(static_cast<uint32_t>(w), 4) + le(static_cast<uint32_t>(h), 4);
}
// An icon file of one picture, the picture right after the directory.
std::string ico(const std::string &imagen) {
    // The directory is 6 bytes and its one entry 16, hence the picture's offset 22. The entry's
    // own size bytes stay zero, so the expected sizes must come from the picture inside.
    return le(0, 2) + le(1, 2) + le(1, 2) + ceros(12) + le(22, 4) + imagen;
}
std::string gifCuadro(uint32_t w, uint32_t h) {
    // The length 5 is given because the tail holds zero bytes, at which a plain literal would end.
    return std::string("\x2C").append(le(0, 4)).append(le(w, 2)).append(le(h, 2)).append("\x00\x02\x01\x00\x00", 5);
}
// The screen is declared as 1 by 1, so a reader that trusted it instead of the frames would fail
// the cases below.
std::string gif(const std::string &cuadros) { return "GIF89a" + le(1, 2) + le(1, 2) + ceros(3) + cuadros + "\x3B"; }
std::string tiffLe(uint32_t w, uint32_t h) {
    return std::string("II*\0", 4) + le(8, 4) + le(2, 2) + le(256, 2) + le(3, 2) + le(1, 4) + le(w, 2) + ceros(2) +
           le(257, 2) + le(4, 2) + le(1, 4) + le(h, 4);
}
// The height entry comes before the width here, so the reader must go by tag, not by position. The
// 16-bit width fills the first half of its 4-byte field: read as 32 bits, 500 would come out as
// 32,768,000.
std::string tiffBe(uint32_t w, uint32_t h) {
    return std::string("MM\0*", 4) + be(8, 4) + be(2, 2) + be(257, 2) + be(4, 2) + be(1, 4) + be(h, 4) + be(256, 2) +
           be(3, 2) + be(1, 4) + be(w, 2) + ceros(2);
}
std::string riff(const std::string &id, const std::string &datos) {
    return id + le(static_cast<uint32_t>(datos.size()), 4) + datos;
}

struct Caso {
    const char *nombre;
    FormatoImagen formato;
    std::string bytes;
    std::optional<int64_t> pixeles;  // nothing: the header does not read
    int64_t ancho = 0, alto = 0;
};

TEST(CabeceraImagen, LoQueCuestaDescodificar) {
    std::string cuatrocientos;
    for (int i = 0; i < 400; ++i) cuatrocientos += gifCuadro(1000, 1000);
    // Two gif frames count as the larger one's area, but 400 count as 400 x 1,001,024 / 4 =
    // 100,102,400. An icon's stored height covers picture and mask, so 200 means 100. Pcx corners
    // are inclusive: 10 to 1009 is 1000 columns.
    const Caso casos[] = {
        {"png", FormatoImagen::Png, png(20000, 20000), 400'000'000, 20000, 20000},
        {"png sin cabecera", FormatoImagen::Png, "\x89PNG\r\n\x1a\n", std::nullopt},
        {"jpeg tras un segmento", FormatoImagen::Jpeg,
         "\xFF\xD8\xFF\xE0" + be(16, 2) + ceros(14) + "\xFF\xC2" + be(17, 2) + "\x08" + be(3000, 2) + be(4000, 2),
         12'000'000, 4000, 3000},
        {"jpeg sin cuadro", FormatoImagen::Jpeg, "\xFF\xD8\xFF\xDA" + be(8, 2) + ceros(6), std::nullopt},
        {"gif de dos cuadros", FormatoImagen::Gif, gif(gifCuadro(1000, 1000) + gifCuadro(10, 10)), 1'000'000, 1000,
         1000},
        {"gif de 400 cuadros", FormatoImagen::Gif, gif(cuatrocientos), 400 * (1'000'000 + 1024) / 4, 1000, 1000},
        {"bmp de arriba abajo", FormatoImagen::Bmp, "BM" + ceros(12) + dib(30000, -30000), 900'000'000, 30000, 30000},
        {"icono con mascara", FormatoImagen::Ico, ico(dib(100, 200)), 10'000, 100, 100},
        {"icono png", FormatoImagen::Ico, ico(png(9000, 9000)), 81'000'000, 9000, 9000},
        {"tiff intel", FormatoImagen::Tiff, tiffLe(500, 70000), 35'000'000, 500, 70000},
        {"tiff motorola", FormatoImagen::Tiff, tiffBe(500, 70000), 35'000'000, 500, 70000},
        {"pcx", FormatoImagen::Pcx, "\x0A\x05\x01\x08" + le(10, 2) + le(0, 2) + le(1009, 2) + le(499, 2), 500'000,
         1000, 500},
        {"pnm con comentarios", FormatoImagen::Pnm, "# hecho\nP6\n# otro\n 64000\t48000\n255\n", 3'072'000'000, 64000,
         48000},
        {"tga", FormatoImagen::Tga,
         ceros(2) + "\x02" + ceros(9) + le(65535, 2) + le(65535, 2) + std::string("\x18\x00", 2),
         int64_t{65535} * 65535, 65535, 65535},
        {"xpm", FormatoImagen::Xpm, "/* XPM */\nstatic char *x[] = {\n\"12000 9000 2 1\",\n", 108'000'000, 12000, 9000},
        {"iff", FormatoImagen::Iff, "FORM" + be(40, 4) + "ILBM" + "BMHD" + be(20, 4) + be(30000, 2) + be(20000, 2),
         600'000'000, 30000, 20000},
        {"ani de dos iconos", FormatoImagen::Ani,
         "RIFF" + le(0, 4) + "ACON" + riff("anih", ceros(36)) +
             riff("LIST", "fram" + riff("icon", ico(dib(1000, 2000))) + riff("icon", ico(dib(1000, 2000)))),
         2'000'000, 1000, 1000},
    };
    for (const Caso &c : casos) {
        const auto m = medirImagen(c.formato, c.bytes);
        // A mismatch has to end the test here, since the lines below dereference both optionals.
        ASSERT_EQ(m.has_value(), c.pixeles.has_value()) << c.nombre;
        if (!m) continue;
        EXPECT_EQ(m->pixeles, *c.pixeles) << c.nombre;
        EXPECT_EQ(m->ancho, c.ancho) << c.nombre;
        EXPECT_EQ(m->alto, c.alto) << c.nombre;
    }
}

}  // namespace
