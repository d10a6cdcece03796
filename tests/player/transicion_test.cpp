// Where the pictures of a page transition lie, tick by tick, and when it ends.
#include <gtest/gtest.h>

#include <set>

#include "player/geometria_transicion.h"

namespace {

// The first tick on which the transition ends.
int tickFinal(int efecto, int velocidad, int w, int h) {
    for (int paso = 1; paso < 10000; ++paso)
        if (cuadroTransicion(efecto, velocidad, paso, w, h).fin) return paso;
    return -1;
}

const PiezaCuadro &nueva(const CuadroTransicion &c) {
    for (int i = 0; i < c.numPiezas; ++i)
        if (c.piezas[i].nueva) return c.piezas[i];
    static const PiezaCuadro ninguna;
    return ninguna;
}

TEST(GeometriaTransicion, LastTickOfEachEffectAndSpeed) {
    struct Caso {
        int efecto, velocidad, w, h, fin;
    };
    const Caso casos[] = {
        // The new page at x = 800 - 34 n; on tick 24 it would stand at -16.
        {EFECTO_ENTRADA_DERECHA, VELOCIDAD_RAPIDA, 800, 600, 24},
        {EFECTO_ENTRADA_DERECHA, VELOCIDAD_MEDIA, 800, 600, 48},
        {EFECTO_ENTRADA_DERECHA, VELOCIDAD_LENTA, 800, 600, 81},
        // Strict: with 680 = 17 x 40 the frame of tick 40 shows the new page at 0, drawn.
        {EFECTO_ENTRADA_IZQUIERDA, VELOCIDAD_MEDIA, 680, 600, 41},
        {EFECTO_ENTRADA_ARRIBA, VELOCIDAD_LENTA, 800, 600, 61},
        {EFECTO_ENTRADA_ABAJO, VELOCIDAD_MEDIA, 800, 600, 36},
        // The diagonal ones end on whichever edge the new page passes first.
        {EFECTO_ENTRADA_ARRIBA_DERECHA, VELOCIDAD_MEDIA, 800, 600, 36},
        {EFECTO_ENTRADA_ABAJO_IZQUIERDA, VELOCIDAD_MEDIA, 600, 800, 48},
        {EFECTO_EMPUJAR_ABAJO, VELOCIDAD_RAPIDA, 800, 600, 18},
        {EFECTO_DESCUBRIR_DERECHA, VELOCIDAD_RAPIDA, 800, 600, 24},
        {EFECTO_PERSIANAS_V, VELOCIDAD_RAPIDA, 800, 600, 18},
        // The zoom doubles the step: 2 x 34 n > 800 from tick 12 on.
        {EFECTO_DESPLAZAR_DERECHA, VELOCIDAD_RAPIDA, 800, 600, 12},
        // A speed outside 0..2 is medium; an effect outside 1..19 ends at once.
        {EFECTO_ENTRADA_DERECHA, 7, 800, 600, 48},
        {20, VELOCIDAD_MEDIA, 800, 600, 1},
        {-1, VELOCIDAD_MEDIA, 800, 600, 1},
        {EFECTO_ENTRADA_DERECHA, VELOCIDAD_MEDIA, 0, 600, 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(tickFinal(c.efecto, c.velocidad, c.w, c.h), c.fin) << "effect " << c.efecto << " speed " << c.velocidad;
    EXPECT_EQ(nueva(cuadroTransicion(EFECTO_ENTRADA_DERECHA, VELOCIDAD_RAPIDA, 23, 800, 600)).x, 18);
    EXPECT_EQ(nueva(cuadroTransicion(EFECTO_ENTRADA_IZQUIERDA, VELOCIDAD_MEDIA, 40, 680, 600)).x, 0);
    // Every effect at every speed ends, and draws its pieces until then.
    for (int e = 1; e <= NUM_EFECTOS; ++e)
        for (int v : {VELOCIDAD_LENTA, VELOCIDAD_MEDIA, VELOCIDAD_RAPIDA}) {
            const int fin = tickFinal(e, v, 800, 600);
            EXPECT_GT(fin, 1) << e;
            EXPECT_GT(cuadroTransicion(e, v, fin - 1, 800, 600).numPiezas, 0) << e;
        }
}

// The effects that mix width and height compute in floating point and cut toward zero.
TEST(GeometriaTransicion, DiagonalPositionsAreCutTowardZero) {
    // d = 17: 17 x 800 / 600 = 22.67, so x = 800 - 22.
    const PiezaCuadro p = nueva(cuadroTransicion(EFECTO_ENTRADA_ARRIBA_DERECHA, VELOCIDAD_MEDIA, 1, 800, 600));
    EXPECT_EQ(p.x, 778);
    EXPECT_EQ(p.y, -583);
    const PiezaCuadro q = nueva(cuadroTransicion(EFECTO_ENTRADA_ABAJO_IZQUIERDA, VELOCIDAD_MEDIA, 1, 800, 600));
    EXPECT_EQ(q.x, -778);
    EXPECT_EQ(q.y, 583);
}

// Seven strips of h / 7 rows: on a page 601 high the last 6 rows keep the old page.
TEST(GeometriaTransicion, BlindsLeaveTheRowsBelowTheLastWholeStrip) {
    const CuadroTransicion c = cuadroTransicion(EFECTO_PERSIANAS_H, VELOCIDAD_MEDIA, 10, 800, 601);
    ASSERT_EQ(c.numPiezas, 1 + NUM_PERSIANAS);
    EXPECT_FALSE(c.piezas[0].nueva);  // the old page first, whole
    std::set<int> filas;
    for (int i = 1; i < c.numPiezas; ++i) {
        const PiezaCuadro &p = c.piezas[i];
        EXPECT_EQ(p.alto, 85);
        EXPECT_EQ(p.origenY, p.y);
        EXPECT_EQ(p.x, (i - 1) % 2 == 0 ? 170 - 800 : 800 - 170);
        for (int f = p.y; f < p.y + p.alto; ++f) filas.insert(f);
    }
    EXPECT_EQ(601 - static_cast<int>(filas.size()), 6);
    EXPECT_EQ(*filas.rbegin(), 594);
}

// The zoom: black, the old page shrinking to the right, the new one growing from the left.
TEST(GeometriaTransicion, TheZoomScalesBothPages) {
    // First half (2d <= w / 2): b = 1 x 600 x 17 / 800 = 12.75, cut to 12.
    CuadroTransicion c = cuadroTransicion(EFECTO_DESPLAZAR_DERECHA, VELOCIDAD_MEDIA, 1, 800, 600);
    EXPECT_TRUE(c.fondoNegro);
    ASSERT_EQ(c.numPiezas, 2);
    EXPECT_EQ((std::vector<int>{c.piezas[0].anchoEscalado, c.piezas[0].altoEscalado, c.piezas[0].x, c.piezas[0].y}),
              (std::vector<int>{766, 576, 34, 12}));
    EXPECT_EQ((std::vector<int>{c.piezas[1].anchoEscalado, c.piezas[1].altoEscalado, c.piezas[1].x, c.piezas[1].y}),
              (std::vector<int>{400, 300, -366, 150}));
    // Second half: e = 300 - 12 x 12 = 156.
    c = cuadroTransicion(EFECTO_DESPLAZAR_DERECHA, VELOCIDAD_MEDIA, 12, 800, 600);
    ASSERT_EQ(c.numPiezas, 2);
    EXPECT_EQ((std::vector<int>{c.piezas[0].anchoEscalado, c.piezas[0].altoEscalado, c.piezas[0].x, c.piezas[0].y}),
              (std::vector<int>{400, 300, 408, 150}));
    EXPECT_EQ((std::vector<int>{c.piezas[1].anchoEscalado, c.piezas[1].altoEscalado, c.piezas[1].x, c.piezas[1].y}),
              (std::vector<int>{408, 288, 0, 156}));
}

}  // namespace
