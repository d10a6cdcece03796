/*
 * Checks path normalising, cutting the file name out of a path, and the book's refusal of a second
 * resource with a file name it already holds. The first two tests pass literal paths to the free
 * functions. The last goes through a RegistroLibro, which normalises a path, compares its file
 * name with those in the same list and stores the normalised text.
 */
#include <gtest/gtest.h>

#include <string>

#include "book/registro_libro.h"

namespace {

// The caller owns the buffer that normalizarRuta returns, so it is copied and then released with
// wMemFree.
std::string normal(const char *ruta) {
    char *r = normalizarRuta(ruta);
    std::string s = r;
    wMemFree(r);
    return s;
}

}  // namespace

TEST(NormalizarRuta, SeparatorsBecomeSlashesAndDoubledSlashesFold) {
    // Folding takes slashes in pairs and does not look again at its own output: three slashes give
    // one pair plus one left over, so "a//b", and four give two pairs, again "a//b". Backslashes
    // are converted without being folded.
    struct {
        const char *ruta;
        const char *esperado;
    } casos[] = {
        {"datos\\imagen.png", "datos/imagen.png"},
        {"a//b", "a/b"},
        {"a///b", "a//b"},
        {"a////b", "a//b"},
        {"a\\\\b", "a//b"},  // only a doubled slash folds
        {"a/\\b", "a//b"},
        {"C:\\libros\\fondo.png", "C:/libros/fondo.png"},
        {"//servidor/x", "/servidor/x"},
        {"sin separador", "sin separador"},
        {"fin/", "fin/"},
        {"caf\xE9\\men\xFA.png", "caf\xE9/men\xFA.png"},
        {"", ""},
    };
    for (const auto &c : casos) EXPECT_EQ(normal(c.ruta), c.esperado) << c.ruta;
    // A null path still yields an empty buffer that can be read and freed.
    EXPECT_EQ(normal(nullptr), "");

    const char original[] = "x\\y";
    char *r = normalizarRuta(original);
    EXPECT_STREQ(original, "x\\y");  // the argument is left as it was
    wMemFree(r);
}

TEST(NombreFicheroRuta, PartAfterTheLastSeparator) {
    EXPECT_STREQ(nombreFicheroRuta("fotos/uno.png"), "uno.png");
    EXPECT_STREQ(nombreFicheroRuta("uno.png"), "uno.png");
    EXPECT_STREQ(nombreFicheroRuta("carpeta/"), "");
    EXPECT_STREQ(nombreFicheroRuta(nullptr), "");
}

TEST(RecursosLibro, SameFileNameIsRefused) {
    RegistroLibro libro;
    EXPECT_EQ(libro.agregarRecursoDato("fotos/uno.png"), 1);
    EXPECT_EQ(libro.agregarRecursoDato("otros/uno.png"), 0);
    EXPECT_EQ(libro.agregarRecursoDato("uno.png"), 0);
    EXPECT_EQ(libro.agregarRecursoDato("otros\\uno.png"), 0);  // normalised before comparing
    EXPECT_EQ(libro.agregarRecursoDato("otros/Uno.png"), 1);   // case matters
    EXPECT_EQ(libro.agregarRecursoDato("c1/"), 1);
    EXPECT_EQ(libro.agregarRecursoDato("c2/"), 0);  // both file names are empty
    // Refused paths leave the list unchanged, so the three kept are the two spellings of uno.png
    // and "c1/". Positions count from 1.
    ASSERT_EQ(libro.recursosDatos.cantidad(), 3);
    EXPECT_STREQ(libro.recursosDatos.obt(1), "fotos/uno.png");
    EXPECT_STREQ(libro.recursosDatos.obt(2), "otros/Uno.png");

    // The include list is a list of its own.
    EXPECT_EQ(libro.agregarRecursoCodigo("include\\uno.png"), 1);
    EXPECT_EQ(libro.agregarRecursoCodigo("lib/uno.png"), 0);
    ASSERT_EQ(libro.recursosCodigo.cantidad(), 1);
    EXPECT_STREQ(libro.recursosCodigo.obt(1), "include/uno.png");
}
