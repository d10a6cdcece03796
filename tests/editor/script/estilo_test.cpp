// The highlighter: one style per character, the state carried across lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/script/estilo_codigo.h"

namespace {

ConjuntosPalabras conjuntosPrueba() {
    ConjuntosPalabras c;
    c.estConjunto(0, "dim if then");
    c.estConjunto(1, "abs mid$");
    c.estConjunto(2, "TRUE ZS_SI");
    c.estConjunto(3, "zsboton");
    return c;
}

// The styles of a text as one letter per character: the style's code below.
std::string estilos(const std::string &texto, int estado = ESTADO_NORMAL, int *fin = nullptr) {
    std::vector<uint8_t> e(texto.size());
    int f = estilarTexto(texto, estado, conjuntosPrueba(), e.data());
    if (fin) *fin = f;
    std::string s;
    for (uint8_t x : e) {
        switch (x) {
        case ESTILO_DEFECTO: s += '.'; break;
        case ESTILO_COMENTARIO: s += 'c'; break;
        case ESTILO_NUMERO: s += 'n'; break;
        case ESTILO_PALABRA_CLAVE: s += 'k'; break;
        case ESTILO_CADENA: s += 's'; break;
        case ESTILO_OPERADOR: s += 'o'; break;
        case ESTILO_IDENTIFICADOR: s += 'i'; break;
        case ESTILO_METODO: s += 'm'; break;
        case ESTILO_CONSTANTE: s += 'K'; break;
        case ESTILO_CLASE: s += 'C'; break;
        case ESTILO_COMENTARIO_BLOQUE: s += 'b'; break;
        default: s += '?';
        }
    }
    return s;
}

}  // namespace

TEST(Estilo, LexemasDeUnaLinea) {
    struct Caso {
        const char *texto, *esperado;
    };
    const Caso casos[] = {
        {"' nota\n", "ccccccc"},
        {"x = 1 // y\n", "i.o.n.ccccc"},
        {"DIM x = Abs(3.5)", "kkk.i.o.mmmonnno"},
        {"If tRUE Then zsBoton zs_si", "kk.KKKK.kkkk.CCCCCCC.KKKKK"},
        {"a$ = mid$(b)", "ii.o.mmmmoio"},
        {"\"a\\\"b\" + 2", "ssssss.o.n"},
        {"s = \"sin cierre\nx", "i.o.sssssssssss.i"},
        {"a/b*c", "ioioi"},
    };
    for (const Caso &c : casos) EXPECT_EQ(estilos(c.texto), c.esperado) << c.texto;
}

TEST(Estilo, ComentarioDeBloqueDeTresLineas) {
    int fin = -1;
    // Styled line by line, as the control's handler does, each line entering with the state
    // the previous one left.
    EXPECT_EQ(estilos("x /* uno\n", ESTADO_NORMAL, &fin), "i.bbbbbbb");
    EXPECT_EQ(fin, ESTADO_COMENTARIO_BLOQUE);
    EXPECT_EQ(estilos("dos ' \"no\"\n", fin, &fin), "bbbbbbbbbbb");
    EXPECT_EQ(fin, ESTADO_COMENTARIO_BLOQUE);
    EXPECT_EQ(estilos("tres */ dim\n", fin, &fin), "bbbbbbb.kkk.");
    EXPECT_EQ(fin, ESTADO_NORMAL);
    // A string does not start a comment, and a comment does not start a string.
    EXPECT_EQ(estilos("\"/*\" ' \"x\n"), "ssss.ccccc");
}
