// The group of an object's parts, and the group object that moves other objects.
#include <wx/panel.h>

#include "engine/call.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "objects/grupo.h"
#include "objects/vista_boton.h"
#include "player/grupo.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"

namespace {

using Grupos = ConVista;

TEST_F(Grupos, MovingAGroupMovesItsParts) {
    auto *f = new Figura(*vista, "f", bitmapDe(40, 30, 0, 0, 0), 10, 10);
    f->grupo->mover(15, 10);
    EXPECT_EQ(wxPoint(f->forma->x, f->forma->y), wxPoint(15, 10));
    EXPECT_EQ(f->grupo->obtRectangulo(), wxRect(15, 10, 40, 30));
    EXPECT_EQ(f->grupo->obtPosicion(), wxPoint(15, 10));

    // Parts above and left of the page still give right and bottom edges of 0.
    auto *g = new Figura(*vista, "g", bitmapDe(10, 10, 0, 0, 0), 0, 0);
    g->grupo->mover(-50, -50);
    EXPECT_EQ(g->grupo->obtRectangulo(), wxRect(-50, -50, 50, 50));

    // A window part ends one pixel above and left of the new origin.
    auto *panel = new wxPanel(vista, wxID_ANY, wxPoint(100, 100), wxSize(20, 20));
    Grupo partes(*vista, 100, 100);
    partes.agregar({panel, PARTE_VENTANA});
    partes.mover(150, 120);
    EXPECT_EQ(panel->GetPosition(), wxPoint(149, 119));

    // An empty group does not move at all.
    Grupo vacio(*vista, 3, 4);
    vacio.mover(30, 40);
    EXPECT_EQ(vacio.obtPosicion(), wxPoint(3, 4));
}

TEST_F(Grupos, AGroupObjectMovesEachMemberOnce) {
    PBoton *a = crearBoton(*vista, "", "a", 10, 10, 1, 8, 8);
    PBoton *b = crearBoton(*vista, "", "b", 30, 40, 1, 8, 8);
    PGrupo *g = crearGrupo(*vista, "g", 0, 0);
    g->miembros = {a, b};
    vista->moverObjeto(g, 5, 5);
    EXPECT_EQ(vista->obtPosicionObjeto(a), wxPoint(15, 15));
    EXPECT_EQ(vista->obtPosicionObjeto(b), wxPoint(35, 45));
    EXPECT_EQ(vista->obtPosicionObjeto(g), wxPoint(5, 5));

    // A group that holds itself, and a member reached twice through a nested group.
    PGrupo *interior = crearGrupo(*vista, "i", 0, 0);
    interior->miembros = {a};
    g->miembros = {g, interior, a, b};
    vista->moverObjeto(g, 10, 10);
    EXPECT_EQ(vista->obtPosicionObjeto(a), wxPoint(20, 20));
    EXPECT_EQ(vista->obtPosicionObjeto(b), wxPoint(40, 50));
    EXPECT_EQ(vista->obtPosicionObjeto(interior), wxPoint(5, 5));

    // An empty group keeps its position.
    PGrupo *vacio = crearGrupo(*vista, "v", 1, 2);
    vista->moverObjeto(vacio, 9, 9);
    EXPECT_EQ(vista->obtPosicionObjeto(vacio), wxPoint(1, 2));
}

TEST_F(Grupos, TheCreatingBuiltinTruncatesAndAnswersOne) {
    wSymbol *crear = wSymbolFind("zscreargrupo", wGlobalScope);
    ASSERT_NE(crear, nullptr);
    const int32_t altura = wStackHeight();
    wStackPushString("g");
    wStackPushNumber(12.9f);
    wStackPushNumber(7.2f);
    wCallRoutine(crear, 3, 1, nullptr, nullptr);
    ASSERT_EQ(wStackHeight(), altura + 1);
    EXPECT_EQ(wStackPopNumber(), 1.0f);
    Objeto *g = vista->obtObjeto(vista->obtNumObjetos());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->nombre, "g");
    EXPECT_EQ(g->tipo, TIPO_GRUPO);
    EXPECT_EQ(vista->obtPosicionObjeto(g), wxPoint(12, 7));
    EXPECT_EQ(g->eventosActivos, 1);
}

}  // namespace
