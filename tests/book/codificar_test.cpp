#include <gtest/gtest.h>

#include <set>
#include <string>

#include "book/codificar.h"
#include "tests/book/ficheros_prueba.h"
#include "engine/text.h"

namespace {

std::string codificar(const std::string &t) { return codificarTexto(t, claveLibro, MODO_CODIFICAR); }
std::string descodificar(const std::string &t) { return codificarTexto(t, claveLibro, MODO_DESCODIFICAR); }

}  // namespace

TEST(Codificar, TextsOutsideTheAlphabetPassUnchangedInBothModes) {
    const std::string fuera = std::string("\n\r\n\t <>!?.-_ ") + "áéíóúñ€"_cp;
    for (const std::string &t : {std::string(), fuera}) {
        EXPECT_EQ(codificar(t), t);
        EXPECT_EQ(descodificar(t), t);
    }
}

TEST(Codificar, ScramblesEveryLetterAndDigitAndUnscramblesBack) {
    std::string alfabeto;
    for (char c = 'a'; c <= 'z'; ++c) alfabeto += c;
    for (char c = 'A'; c <= 'Z'; ++c) alfabeto += c;
    for (char c = '0'; c <= '9'; ++c) alfabeto += c;
    alfabeto += '#';
    const std::string oculto = codificar(alfabeto);
    ASSERT_EQ(oculto.size(), alfabeto.size());
    // A permutation of the same characters, not the identity.
    EXPECT_EQ(std::set<char>(oculto.begin(), oculto.end()), std::set<char>(alfabeto.begin(), alfabeto.end()));
    EXPECT_NE(oculto, alfabeto);
    EXPECT_EQ(descodificar(oculto), alfabeto);

    const std::string libro = prueba::leer(prueba::fixture("unico/libro"));
    EXPECT_EQ(descodificar(codificar(libro)), libro);
}

TEST(Codificar, KeepsLinesSoAWholeTextEqualsItsLinesScrambledOneByOne) {
    const std::string texto = "<file>\n#nombre\nPortada 1\r\n<endfile>";
    std::string porLineas;
    size_t inicio = 0;
    for (size_t fin; (fin = texto.find('\n', inicio)) != std::string::npos; inicio = fin + 1)
        porLineas += codificar(texto.substr(inicio, fin - inicio)) + "\n";
    porLineas += codificar(texto.substr(inicio));
    EXPECT_EQ(codificar(texto), porLineas);
}

// The key and alphabets are part of every bound book: a file scrambled by an earlier build
// must still read. The fixture "pro" is the single file "libro" scrambled once.
TEST(Codificar, TheFixedKeyStillReadsTheScrambledFixture) {
    EXPECT_EQ(descodificar(prueba::leer(prueba::fixture("unico/pro"))), prueba::leer(prueba::fixture("unico/libro")));
    // Another key gives another text.
    EXPECT_NE(codificarTexto("abc", "otrakey", MODO_CODIFICAR), codificar("abc"));
}
