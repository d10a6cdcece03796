// The bitmap toolbox: what each builder leaves alone and what it changes.
#include <wx/image.h>

#include "player/bitmaps.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"

namespace {

using Bitmaps = ConVista;

ParametrosBitmap con(int ancho, int alto, int opacidad = 100, int hue = 50, float angulo = 0) {
    return {angulo, ancho, alto, opacidad, hue};
}

TEST_F(Bitmaps, NothingToDoGivesTheSourceItself) {
    const wxBitmap b = bitmapDe(20, 10, 200, 10, 10);
    for (int hue : {0, 50, 100}) EXPECT_TRUE(aplicarAnguloHue(b, con(20, 10, 100, hue)).IsSameAs(b)) << hue;
    for (int op : {100, 150}) EXPECT_TRUE(aplicarOpacidad(b, con(20, 10, op)).IsSameAs(b)) << op;
    EXPECT_TRUE(escalarBitmap(b, con(20, 10)).IsSameAs(b));
    EXPECT_TRUE(rotarBitmap(b, con(20, 10)).IsSameAs(b));
    EXPECT_TRUE(crearBitmapTransformado(b, con(20, 10)).IsSameAs(b));
}

TEST_F(Bitmaps, HueTurnsTheColourWheel) {
    const wxBitmap roja = bitmapDe(4, 4, 255, 0, 0);
    const wxImage media = aplicarAnguloHue(roja, con(4, 4, 100, 75)).ConvertToImage();
    EXPECT_LT(media.GetRed(1, 1), 50);  // half a turn: red becomes cyan
    EXPECT_GT(media.GetGreen(1, 1), 200);
    // 150 passes the test of 0, 50 and 100, then counts as 100: a whole turn.
    const wxBitmap vuelta = aplicarAnguloHue(roja, con(4, 4, 100, 150));
    EXPECT_FALSE(vuelta.IsSameAs(roja));
    EXPECT_GT(vuelta.ConvertToImage().GetRed(1, 1), 250);
}

TEST_F(Bitmaps, OpacityWorksOnTheAlphaBytes) {
    const wxBitmap opaca = bitmapDe(4, 4, 10, 20, 30);
    const wxImage mitad = aplicarOpacidad(opaca, con(4, 4, 50)).ConvertToImage();
    ASSERT_TRUE(mitad.HasAlpha());
    EXPECT_EQ(mitad.GetAlpha(0, 0), 127);
    EXPECT_EQ(mitad.GetRed(0, 0), 10);
    const wxImage nada = aplicarOpacidad(opaca, con(4, 4, -5)).ConvertToImage();
    EXPECT_EQ(nada.GetAlpha(3, 3), 0);
    // A pixel already transparent keeps its share of its alpha.
    const wxImage casi = aplicarOpacidad(bitmapDe(2, 2, 0, 0, 0, 100), con(2, 2, 50)).ConvertToImage();
    EXPECT_EQ(casi.GetAlpha(0, 0), 50);
}

TEST_F(Bitmaps, ScalingAndTheBlackStandIn) {
    const wxBitmap b = bitmapDe(100, 50, 0, 0, 255);
    EXPECT_EQ(crearBitmapTransformado(b, con(50, 50)).GetSize(), wxSize(50, 50));
    // A size below 1 gives an empty picture instead of asking the toolkit.
    EXPECT_FALSE(escalarBitmap(b, con(0, 5)).IsOk());
    EXPECT_FALSE(crearBitmapVacio(0, 3).IsOk());
    const wxImage negra = crearBitmapVacio(10, 10).ConvertToImage();
    EXPECT_EQ(negra.GetSize(), wxSize(10, 10));
    EXPECT_EQ(negra.GetRed(9, 9) + negra.GetGreen(9, 9) + negra.GetBlue(9, 9), 0);
    // Turned by a right angle, the picture grows to hold it.
    const wxBitmap girada = rotarBitmap(b, con(100, 50, 100, 50, 1.57f));
    EXPECT_NEAR(girada.GetWidth(), 50, 4);
    EXPECT_NEAR(girada.GetHeight(), 100, 4);
}

}  // namespace
