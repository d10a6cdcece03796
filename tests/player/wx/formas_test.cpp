// Drawable shapes: their rectangles, what they draw, and text fitting.
#include <wx/dcmemory.h>

#include "player/drag_shape.h"
#include "player/proyector.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"

namespace {

using Formas = ConVista;

TEST_F(Formas, Rectangles) {
    DragShape *texto = vista->crearFormaTexto("Hola", nullptr, 100, 50);
    texto->ancho = 40;
    texto->alto = 12;
    texto->descenso = 3;
    // The point is the text's centre: left is 100 - 40/2 less a 3 pixel margin, 77, and top is 50
    // - 12/2 = 44.
    EXPECT_EQ(texto->obtRectangulo(), wxRect(80 - 3, 44, 40 + 6, 17));

    std::vector<wxPoint> uno = {{3, 4}};
    std::vector<wxPoint> dos = {{0, 0}, {10, 20}};
    std::unique_ptr<DragShape> p1(DragShape::dePoligono(vista->medidor(), &uno, 10, 10, nullptr));
    std::unique_ptr<DragShape> p2(DragShape::dePoligono(vista->medidor(), &dos, 10, 10, nullptr));
    p1->grosorLinea = p2->grosorLinea = 2;
    EXPECT_EQ(p1->obtRectangulo(), wxRect(8, 8, 4, 4));  // a single point is ignored
    // Points are relative to the offset 10, 10, and the line width of 2 is added on each side: 10
    // - 2 = 8, 10 + 4 = 14, 20 + 4 = 24.
    EXPECT_EQ(p2->obtRectangulo(), wxRect(8, 8, 14, 24));

    std::unique_ptr<DragShape> caja(DragShape::deCajaTexto(vista->medidor(), RegistroFuente{}, 200, 30, 100, nullptr));
    caja->alto = 13;
    // Centred on 200, 30 with 2 pixels around: 200 - 50 - 2 = 148, and 30 - 13/2 - 2 = 22 in whole
    // numbers.
    EXPECT_EQ(caja->obtRectangulo(), wxRect(148, 22, 104, 17));
    EXPECT_EQ(caja->texto, "");

    DragShape *imagen = vista->crearFormaImagen(bitmapDe(30, 20, 0, 0, 0), nullptr, 5, 6);
    EXPECT_EQ(imagen->obtRectangulo(), wxRect(5, 6, 30, 20));
    imagen->estBitmap(wxNullBitmap);
    // Without a picture the size drops to zero, but the position stays.
    EXPECT_EQ(imagen->obtRectangulo(), wxRect(5, 6, 0, 0));
    // Shapes are numbered in the order they were made.
    EXPECT_EQ(texto->indice, 1);
    // The polygons and the box made in between through DragShape's own functions take no number
    // from the view.
    EXPECT_EQ(imagen->indice, 2);
}

TEST_F(Formas, WhatDrawsAndWhatDoesNot) {
    wxBitmap lienzo(50, 50, 24);
    wxMemoryDC dc(lienzo);
    std::vector<wxPoint> uno = {{3, 4}};
    std::unique_ptr<DragShape> poligono(DragShape::dePoligono(vista->medidor(), &uno, 10, 10, nullptr));
    DragShape *imagen = vista->crearFormaImagen(bitmapDe(5, 5, 0, 0, 0), nullptr, 0, 0);
    EXPECT_TRUE(imagen->dibujar(dc));
    imagen->visible = false;
    EXPECT_FALSE(imagen->dibujar(dc));
    // Shown again, so that the next refusal can only come from the lost picture.
    imagen->visible = true;
    imagen->Destroy();
    EXPECT_FALSE(imagen->dibujar(dc));  // no picture left
    EXPECT_FALSE(poligono->dibujar(dc));  // fewer than two points
}

TEST_F(Formas, ColoursOnlyWhereTheKindHasThem) {
    DragShape *imagen = vista->crearFormaImagen(bitmapDe(5, 5, 0, 0, 0), nullptr, 0, 0);
    DragShape *texto = vista->crearFormaTexto("a", nullptr, 0, 0);
    imagen->estColorTexto(*wxRED);
    texto->estColorTexto(*wxRED);
    texto->estColorMarco(*wxRED);
    // A colour the kind lacks is dropped without an error, which leaves the field an invalid
    // wxColour.
    EXPECT_FALSE(imagen->colorTexto.IsOk());
    EXPECT_EQ(texto->colorTexto, *wxRED);
    EXPECT_FALSE(texto->obtColorMarco().IsOk());
}

TEST_F(Formas, TextFitting) {
    DragShape *t = vista->crearFormaTexto("palabra", nullptr, 0, 0);
    // The limits below derive from the measured width, so the test holds with whatever font is
    // installed.
    const int entero = t->ancho;
    EXPECT_EQ(t->recortarTexto(entero), "palabra");
    // A negative width means no limit.
    EXPECT_EQ(t->recortarTexto(-1), "palabra");
    EXPECT_EQ(t->recortarTexto(1), "");  // narrower than the first character
    const std::string parte = t->recortarTexto(entero / 2);
    EXPECT_LT(parte.size(), 7u);
    // rfind from position 0 can match only at the start, so this checks that the cut text is a
    // prefix.
    EXPECT_EQ(std::string("palabra").rfind(parte, 0), 0u);
}

}  // namespace
