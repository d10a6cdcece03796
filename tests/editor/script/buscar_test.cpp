// Find, replace all and the quick search, over a text in memory searched by the control's rules.
#include <gtest/gtest.h>

#include "editor/script/buscar_texto.h"

TEST(Buscar, ReemplazarTodoEnUnaPasada) {
    struct Caso {
        const char *texto, *buscado, *reemplazo;
        int banderas;
        const char *resultado;
        int cuenta;
    };
    const Caso casos[] = {
        {"x x", "x", "xy", 0, "xy xy", 2},             // inserted text is not searched again
        {"abc def", "zz", "y", 0, "abc def", 0},       // no match
        {"abc def", "", "y", 0, "abc def", 0},         // an empty find text searches nothing
        {"ab abc ab", "ab", "X", BUSCAR_PALABRA_COMPLETA, "X abc X", 2},
        {"Ab ab AB", "ab", "z", BUSCAR_MAYUSCULAS, "Ab z AB", 1},
        {"Ab ab AB", "ab", "z", 0, "z z z", 3},
    };
    for (const Caso &c : casos) {
        TextoMemoria t(c.texto, 4);
        EXPECT_EQ(reemplazarTodo(t, c.buscado, c.reemplazo, c.banderas), c.cuenta) << c.texto;
        EXPECT_EQ(t.texto(), c.resultado);
        // Nothing selected, the caret at its old offset.
        EXPECT_EQ(t.cursor(), 4);
        EXPECT_EQ(t.ancla(), 4);
    }
}

TEST(Buscar, BuscarDesdeElCursorYLuegoDesdeElPrincipio) {
    TextoMemoria t("uno dos uno dos", 0);
    ASSERT_TRUE(buscarYSeleccionar(t, "dos", 0));
    EXPECT_EQ(t.ancla(), 4);
    EXPECT_EQ(t.cursor(), 7);
    ASSERT_TRUE(buscarYSeleccionar(t, "dos", 0));
    EXPECT_EQ(t.ancla(), 12);
    // After the last match the search goes on from the start.
    ASSERT_TRUE(buscarYSeleccionar(t, "dos", 0));
    EXPECT_EQ(t.ancla(), 4);
    // No match anywhere, or an empty text: nothing changes.
    EXPECT_FALSE(buscarYSeleccionar(t, "tres", 0));
    EXPECT_FALSE(buscarYSeleccionar(t, "", 0));
    EXPECT_EQ(t.ancla(), 4);
    EXPECT_EQ(t.cursor(), 7);
    // Whole word does not stop inside a longer word; case-insensitive finds other cases.
    TextoMemoria p("abc ab ABC", 0);
    ASSERT_TRUE(buscarYSeleccionar(p, "ab", BUSCAR_PALABRA_COMPLETA));
    EXPECT_EQ(p.ancla(), 4);
    TextoMemoria q("xx abc", 0);
    ASSERT_TRUE(buscarYSeleccionar(q, "ABC", 0));
    EXPECT_EQ(q.ancla(), 3);
}

TEST(Buscar, BusquedaRapidaSeleccionaHastaElFinDeLaPalabra) {
    TextoMemoria t("x format for", 0);
    ASSERT_TRUE(buscarRapido(t, "for", 0, t.longitud()));
    EXPECT_EQ(t.ancla(), 2);
    EXPECT_EQ(t.cursor(), 8);  // the whole word "format"
    // Case-sensitive.
    EXPECT_FALSE(buscarRapido(t, "FOR", t.cursor(), t.longitud()));
    // A match that begins no word selects at least itself, so the next search moves on.
    TextoMemoria s("a (b) (c)", 0);
    ASSERT_TRUE(buscarRapido(s, "(", 0, s.longitud()));
    EXPECT_EQ(s.ancla(), 2);
    EXPECT_EQ(s.cursor(), 3);
    ASSERT_TRUE(buscarRapido(s, "(", s.cursor(), s.longitud()));
    EXPECT_EQ(s.ancla(), 6);
}
