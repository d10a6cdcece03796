// Word lists, word tables and the small text rules the script editor shares.
#include <gtest/gtest.h>

#include "editor/script/palabras.h"
#include "editor/script/preferencias.h"

TEST(Palabras, IndiceClaveEsElHashDe31SobreLosBytes) {
    struct Caso {
        const char *clave;
        uint32_t ranura;
    };
    for (const Caso &c : {Caso{"a", 97}, Caso{"ab", 3105}, Caso{"dim", 7304}, Caso{"Dim", 7272}, Caso{"", 0}})
        EXPECT_EQ(indiceClave(c.clave), c.ranura) << c.clave;
    // Bytes count as unsigned: an accented letter does not wrap to a negative slot.
    EXPECT_EQ(indiceClave("\xe9"), 0xE9u);
    EXPECT_LT(indiceClave("una clave bastante larga para desbordar"), RANURAS_TABLA_PALABRAS);
}

TEST(Palabras, DosClavesDeLaMismaRanuraConservanCadaUnaSuValor) {
    // "ab" and "bC" give the same 32-bit value: 31 * 97 + 98 == 31 * 98 + 67.
    const std::string a = "ab", b = "bC";
    TablaPalabras t;
    EXPECT_EQ(t.estEnTabla(a, "uno"), t.estEnTabla(b, "dos"));
    EXPECT_EQ(t.obt(a), "uno");
    EXPECT_EQ(t.obt(b), "dos");
    t.estEnTabla(a, "otro");
    EXPECT_EQ(t.obt(a), "otro");
    EXPECT_EQ(t.obt(b), "dos");
    EXPECT_EQ(t.obtDeTabla("nada"), nullptr);
}

TEST(Palabras, OrdenarPalabras) {
    EXPECT_EQ(ordenarPalabras("b A a"), "A A b ");
    EXPECT_EQ(ordenarPalabras(""), "");
    EXPECT_EQ(ordenarPalabras("   "), "");
    EXPECT_EQ(ordenarPalabras("zeta?2  Alfa?1 beta?17"), "Alfa?1 beta?17 zeta?2 ");
}

TEST(Palabras, ContienePalabra) {
    struct Caso {
        const char *palabra, *lista;
        bool exacta, esperado;
    };
    const Caso casos[] = {
        {"Dim", "dim?1 if?1", true, true},        // case ignored, suffix of the list dropped
        {"di m", "dim?1", true, true},            // blanks of the word removed
        {"dim?4", "dim?1", true, true},           // suffix of the word dropped
        {"di", "dim?1 if?1", true, false},        // exact: a prefix is not enough
        {"di", "dim?1 if?1", false, true},        // prefix
        {"DI", "dim?1", false, true},
        {"im", "dim?1", false, false},
        {"x", "", true, false},
        {"if", "  if   ", true, true},            // runs of blanks give no empty words
    };
    for (const Caso &c : casos)
        EXPECT_EQ(contienePalabra(c.palabra, c.lista, c.exacta), c.esperado) << c.palabra << " in " << c.lista;
}

TEST(Palabras, QuitarImagenesYReglasDeLinea) {
    EXPECT_EQ(quitarImagenes("dim?1 if?1 x", true), "dim if x ");
    EXPECT_EQ(quitarImagenes("dim?1 if?1", false), "dimif");
    EXPECT_TRUE(terminaLineaEn("if x THEN  then", "then"));
    EXPECT_TRUE(terminaLineaEn("if x then \t\r\n", "then"));
    EXPECT_FALSE(terminaLineaEn("if x then ' comment", "then"));
    EXPECT_FALSE(terminaLineaEn("", "then"));
    EXPECT_TRUE(tienePalabra("  End Sub", "end"));
    EXPECT_FALSE(tienePalabra("if(x) then", "if"));  // split at blanks only
    EXPECT_EQ(cortarEnSimbolo("mover(x,"), "mover");
    EXPECT_EQ(cortarEnSimbolo(" a b=1"), " a b");
    EXPECT_EQ(separarSimbolos("dim b=f(\"x\")  "), "dim b = f (  \" x \"  ) ");
    EXPECT_EQ(leerEnteroInicial("12abc"), 12);
    EXPECT_EQ(leerEnteroInicial("abc"), 0);
    EXPECT_EQ(leerEnteroInicial("99999999999"), 2147483647);
}

TEST(Preferencias, TamanoDeLaFuente) {
    struct Caso {
        const char *texto;
        int puntos;
        bool entero;
    };
    // A size that reads as 0 keeps a font that can be drawn.
    for (const Caso &c : {Caso{"12abc", 12, false}, Caso{"", 10, false}, Caso{"abc", 10, false}, Caso{"0", 10, true},
                          Caso{"14", 14, true}})
        EXPECT_EQ(puntosFuenteCodigo(c.texto), c.puntos) << c.texto;
    EXPECT_TRUE(tamanoEntero("14"));
    EXPECT_FALSE(tamanoEntero("12abc"));
    EXPECT_FALSE(tamanoEntero(""));
    // The dialog's sample: a cell counts for its category; cells of no category for none.
    EXPECT_EQ(categoriaDeCelda(6, 7), 5);
    EXPECT_EQ(categoriaDeCelda(4, 0), 6);
    EXPECT_EQ(categoriaDeCelda(2, 1), -1);
}
