#include "tests/support/libros_hostiles.h"

#include <array>

namespace {

// Bits into bytes, the first bit the lowest, as deflate packs them.
class Bits {
public:
    // `n` bits of `v`, lowest first (headers and extra bits).
    void poner(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bit((v >> i) & 1u);
    }
    // A Huffman code of `n` bits, highest first.
    void codigo(uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) bit((v >> i) & 1u);
    }
    std::string terminar() {
        if (usados_) bytes_.push_back(static_cast<char>(actual_));
        return std::move(bytes_);
    }

private:
    void bit(uint32_t b) {
        actual_ |= b << usados_;
        if (++usados_ == 8) {
            bytes_.push_back(static_cast<char>(actual_));
            actual_ = 0;
            usados_ = 0;
        }
    }
    std::string bytes_;
    uint32_t actual_ = 0;
    int usados_ = 0;
};

// A zlib stream of `n` zero bytes in one block of the fixed codes: a literal 0, then
// literals up to a multiple of 258, then copies of 258 bytes at distance 1.
std::string zlibDeCeros(uint64_t n) {
    Bits b;
    b.poner(1, 1);  // the last block
    b.poner(1, 2);  // fixed codes
    const uint64_t literales = 1 + (n - 1) % 258;
    for (uint64_t i = 0; i < literales; ++i) b.codigo(0x30, 8);  // literal 0
    for (uint64_t i = 0; i < (n - literales) / 258; ++i) {
        b.codigo(0xC5, 8);  // length 258 (code 285)
        b.codigo(0, 5);     // distance 1
    }
    b.codigo(0, 7);  // end of block
    // Adler-32 of zeros: the sum stays 1, the second sum grows by 1 a byte.
    const uint32_t adler = static_cast<uint32_t>(n % 65521) << 16 | 1u;
    std::string r = "\x78\x01" + b.terminar();
    for (int s = 24; s >= 0; s -= 8) r.push_back(static_cast<char>(adler >> s));
    return r;
}

uint32_t crc32(const std::string &datos) {
    static const std::array<uint32_t, 256> tabla = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : datos) c = tabla[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string grande(uint32_t v) {
    std::string r;
    for (int s = 24; s >= 0; s -= 8) r.push_back(static_cast<char>(v >> s));
    return r;
}

std::string trozo(const std::string &tipo, const std::string &datos) {
    return grande(static_cast<uint32_t>(datos.size())) + tipo + datos + grande(crc32(tipo + datos));
}

}  // namespace

void escribirLibro(const TempFolder &carpeta, const LibroHostil &l) {
    carpeta.write("libro.qbk", "<file>\n<libro>\n#nombre\nlibro\n#dimensiones\n" + l.ancho + "\n" + l.alto +
                                   "\n#script\n" + l.script + "\n#listapaginas\nportada\n<endfile>\n");
    std::string pagina = "<file>\n<pagina>\n#nombre\nportada\n";
    if (!l.fondo.empty()) pagina += "#fondopagina\n" + l.fondo + "\n";
    carpeta.write("portada", pagina + l.objetos + "<endfile>\n");
}

std::string objetoHtml(const std::string &nombre, const std::string &pagina) {
    return "<objeto>\n#tipoobjeto\n4\n#nombre\n" + nombre + "\n#posicion\n0\n0\n#dimensiones\n150\n100\n#pagina\n" +
           pagina + "\n";
}

std::string objetoImagen(const std::string &nombre, const std::string &imagen, int x, int y, const std::string &ancho,
                         const std::string &alto, int rotacion) {
    return "<objeto>\n#tipoobjeto\n0\n#nombre\n" + nombre + "\n#posicion\n" + std::to_string(x) + "\n" +
           std::to_string(y) + "\n#dimensiones\n" + ancho + "\n" + alto + "\n#rotacion\n" + std::to_string(rotacion) +
           "\n#imagen1\n" + imagen + "\n";
}

std::string objetoBoton(const std::string &nombre, const std::string &imagen, int x, int y) {
    return "<objeto>\n#tipoobjeto\n1\n#nombre\n" + nombre + "\n#posicion\n" + std::to_string(x) + "\n" +
           std::to_string(y) + "\n#dimensiones\n40\n40\n#imagen1\n" + imagen + "\n#caption\nb\n";
}

std::string repetir(const std::string &texto, int veces) {
    std::string r;
    r.reserve(texto.size() * static_cast<size_t>(veces));
    for (int i = 0; i < veces; ++i) r += texto;
    return r;
}

std::string pngBomba(uint32_t ancho, uint32_t alto) {
    // Every row: its filter byte (0, none) and three bytes a pixel.
    const uint64_t bytes = static_cast<uint64_t>(alto) * (1 + 3 * static_cast<uint64_t>(ancho));
    const std::string cabecera = grande(ancho) + grande(alto) + std::string("\x08\x02\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + trozo("IHDR", cabecera) + trozo("IDAT", zlibDeCeros(bytes)) + trozo("IEND", "");
}
