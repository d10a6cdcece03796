// The page view: the hit test, new objects, clearing, the background, and the button.
#include <wx/app.h>
#include <wx/dcmemory.h>

#include "objects/vista_boton.h"
#include "player/grupo.h"
#include "player/proyector.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"

namespace {

using Pagina = ConVista;

TEST_F(Pagina, TheHitTestFindsTheTopmostOpaqueShape) {
    auto *abajo = new Figura(*vista, "abajo", bitmapDe(40, 40, 255, 0, 0), 0, 0);
    // The upper picture's left half is transparent.
    wxImage imagen(40, 40, false);
    imagen.InitAlpha();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) imagen.SetAlpha(x, y, x < 20 ? 50 : 255);
    auto *arriba = new Figura(*vista, "arriba", wxBitmap(imagen), 0, 0);
    struct Caso {
        wxPoint punto;
        DragShape *esperada;
    } casos[] = {
        {{30, 10}, arriba->forma},
        {{5, 10}, abajo->forma},  // through the transparent pixel
        {{45, 10}, nullptr},
    };
    for (const Caso &c : casos) EXPECT_EQ(vista->buscarFormaEnPunto(c.punto), c.esperada) << c.punto.x;

    // Any alive object is hit, draggable or not; hidden, insensitive or dead ones are not.
    arriba->arrastrable = 0;
    EXPECT_EQ(vista->buscarFormaEnPunto({30, 10}), arriba->forma);
    arriba->forma->visible = false;
    EXPECT_EQ(vista->buscarFormaEnPunto({30, 10}), abajo->forma);
    abajo->forma->sensible = false;
    EXPECT_EQ(vista->buscarFormaEnPunto({30, 10}), nullptr);
    abajo->forma->sensible = true;
    abajo->vivo = 0;
    EXPECT_EQ(vista->buscarFormaEnPunto({30, 10}), nullptr);
}

TEST_F(Pagina, ANewObjectAndItsBaseOperations) {
    auto *f = new Figura(*vista, "f", bitmapDe(4, 4, 0, 0, 0), 7, 8);
    EXPECT_EQ(f->indice, 1);
    EXPECT_EQ(vista->obtObjeto(1), f);
    EXPECT_EQ(vista->obtObjeto(0), nullptr);
    EXPECT_EQ(vista->obtObjeto(2), nullptr);
    EXPECT_STREQ(vista->obtNombreObjeto(1), "f");
    EXPECT_EQ(f->visible, 1);
    EXPECT_EQ(f->cursor, 1);
    EXPECT_EQ(f->opacidad, 100);
    EXPECT_EQ(f->anguloHue, 50);
    EXPECT_EQ(f->angulo, 0.0f);
    EXPECT_EQ(f->arrastrable, 1);
    EXPECT_EQ(f->vivo, 1);
    EXPECT_EQ(f->eventosActivos, 0);
    auto *g = new Figura(*vista, "g", bitmapDe(4, 4, 0, 0, 0), 0, 0);
    EXPECT_EQ(g->indice, 2);

    // A table keeps a coordinate of 0 while its group goes to 1.
    g->tipo = TIPO_TABLA;
    g->estPosicion(0, 0);
    EXPECT_EQ(wxPoint(g->x, g->y), wxPoint(0, 0));
    EXPECT_EQ(g->grupo->obtPosicion(), wxPoint(1, 1));
}

TEST_F(Pagina, ClearingFreesTheObjectsOnceTheClearingEventReturned) {
    bool destruida = false;
    auto *f = new Figura(*vista, "f", bitmapDe(4, 4, 0, 0, 0), 0, 0);
    f->destruida = &destruida;
    f->eventosActivos = 1;
    const uint64_t antes = vista->limpiezas();
    vista->limpiar(true);
    EXPECT_EQ(vista->limpiezas(), antes + 1);
    EXPECT_EQ(vista->obtNumObjetos(), 0);
    EXPECT_EQ(vista->obtNumFormas(), 0);
    EXPECT_FALSE(destruida);  // still reachable by the routine that cleared the page
    EXPECT_EQ(f->vivo, 0);
    EXPECT_EQ(f->eventosActivos, 0);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(destruida);
}

TEST_F(Pagina, TheBackgroundIsDrawnOnlyWhereItLies) {
    vista->crearFondoBlanco(100, 100);
    wxBitmap lienzo(200, 200, 24);
    wxMemoryDC dc(lienzo);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
    vista->pintarRectangulo(150, 10, 40, 40, dc);  // outside the background: nothing
    vista->pintarRectangulo(90, 90, 40, 40, dc);   // cut to the background
    dc.SelectObject(wxNullBitmap);
    const wxImage i = lienzo.ConvertToImage();
    EXPECT_EQ(i.GetGreen(160, 20), 0);
    EXPECT_EQ(i.GetGreen(95, 95), 255);
    EXPECT_EQ(i.GetGreen(105, 105), 0);
}

TEST_F(Pagina, AButtonsPicturesAndCaption) {
    PBoton *b = crearBoton(*vista, "no/existe.png", "b", 100, 100, 1, 30, 20);
    VistaBoton *const vb = &vistaBoton(*b);
    EXPECT_EQ(b->texto, "Texto");
    EXPECT_EQ(b->tipo, TIPO_BOTON);
    EXPECT_EQ(b->arrastrable, 0);  // live
    ASSERT_EQ(vb->mostrado[0].GetSize(), wxSize(30, 20));
    const wxImage negra = vb->mostrado[0].ConvertToImage();
    EXPECT_EQ(negra.GetRed(15, 10) + negra.GetGreen(15, 10) + negra.GetBlue(15, 10), 0);
    // The picture is centred on the point, the caption too and lets the mouse through.
    EXPECT_EQ(wxPoint(vb->formaBitmap->x, vb->formaBitmap->y), wxPoint(85, 90));
    EXPECT_EQ(vista->buscarFormaEnPunto({100, 100}), vb->formaBitmap);

    // A pressed picture alone gives a hover look made from the normal picture as loaded.
    b->rotar(90);
    EXPECT_FLOAT_EQ(b->angulo, 90 * 3.14f / 180);
    b->estImagen3("no/existe.png");
    EXPECT_EQ(b->conHover, 1);
    EXPECT_TRUE(vb->origen[1].IsSameAs(vb->origen[0]));

    // Opacity fades the picture, not the caption.
    b->rotar(0);
    b->estOpacidad(50);
    const wxImage tenue = vb->mostrado[0].ConvertToImage();
    ASSERT_TRUE(tenue.HasAlpha());
    EXPECT_EQ(tenue.GetAlpha(3, 3), 127);

    // The normal colour shows at once; the hover colour waits for its look.
    b->estColor2({1, 2, 3});
    EXPECT_EQ(vb->formaTexto->colorTexto, *wxBLACK);
    b->estColor1({200, 0, 0});
    EXPECT_EQ(vb->formaTexto->colorTexto, wxColour(200, 0, 0));

    b->estBloqueado(true);
    EXPECT_EQ(b->arrastrable, 0);
    b->estBloqueado(false);
    EXPECT_EQ(b->arrastrable, 1);
}

TEST_F(Pagina, AButtonsLooksFollowTheMouseWhileLive) {
    PBoton *b = crearBoton(*vista, "", "b", 50, 50, 1, 10, 10);
    b->estImagen2("");
    b->estImagen3("");
    b->alPasarRaton();
    EXPECT_EQ(b->look, 2);
    b->alPulsarRaton();
    EXPECT_EQ(b->look, 3);
    EXPECT_EQ(b->pulsado, 1);
    b->alSoltarRaton();
    EXPECT_EQ(b->look, 2);
    b->restaurarEstadoNormal();
    EXPECT_EQ(b->look, 1);
    // A button in design state stays in its normal look.
    b->estActivo(false);
    b->alPasarRaton();
    EXPECT_EQ(b->look, 1);
    EXPECT_EQ(b->arrastrable, 1);
}

}  // namespace

namespace {

TEST_F(Pagina, AnotherClearingFreesWhatNothingIsInsideAnyMore) {
    bool libre = false, ocupada = false;
    auto *f = new Figura(*vista, "f", bitmapDe(4, 4, 0, 0, 0), 0, 0);
    f->destruida = &libre;
    auto *g = new Figura(*vista, "g", bitmapDe(4, 4, 0, 0, 0), 0, 0);
    g->destruida = &ocupada;
    // g is raising an event whose routine goes from page to page.
    g->enEvento = 1;
    vista->limpiar(false);
    new Figura(*vista, "h", bitmapDe(4, 4, 0, 0, 0), 0, 0);
    vista->limpiar(false);
    EXPECT_FALSE(libre);  // the batch holds g, which is still inside its event
    g->enEvento = 0;
    vista->limpiar(false);
    EXPECT_TRUE(libre);
    EXPECT_TRUE(ocupada);
}

}  // namespace
