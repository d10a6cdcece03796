// The runtime's mouse handling on a page view, fed the toolkit's mouse events in process:
// which kinds' reactions run, the text box's editing ended by a press, and the
// application's cursor as scripts give it.
#include <string>

#include <wx/event.h>

#include "engine/call.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "player/proyector.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"

namespace {

// A picture object whose in-place editing is open until a press ends it.
struct Editable : Figura {
    int finales = 0;
    using Figura::Figura;
    void finalizarEdicion() override {
        ++finales;
        vista->objetoEditando = -1;
    }
};

wxMouseEvent raton(wxEventType tipo, int x, int y) {
    wxMouseEvent e(tipo);
    e.SetPosition(wxPoint(x, y));
    if (tipo == wxEVT_LEFT_DOWN || tipo == wxEVT_LEFT_UP) e.m_leftDown = tipo == wxEVT_LEFT_DOWN;
    return e;
}

void enviar(Proyector &v, wxEventType tipo, int x, int y) {
    wxMouseEvent e = raton(tipo, x, y);
    v.alRaton(e);
}

using Raton = ConVista;

// Reactions run for the kinds drawn by shapes; the kinds with controls of their own (html,
// video, the timer, multi-line text) take the mouse in their controls.
TEST_F(Raton, ReactionsRunOnlyForTheKindsDrawnByShapes) {
    struct Caso {
        int32_t tipo;
        bool reacciona;
    } casos[] = {{TIPO_IMAGEN, true}, {TIPO_BOTON, true}, {TIPO_POLIGONO, true}, {TIPO_LISTA, true},
                 {TIPO_HTML, false},  {TIPO_VIDEO, false}, {TIPO_RELOJ, false},   {TIPO_TEXTO, false}};
    static int llamadas;
    for (const Caso &c : casos) {
        vista->limpiar(true);
        auto *f = new Figura(*vista, "f", bitmapDe(20, 20, 0, 0, 0), 10, 10);
        f->tipo = c.tipo;
        vista->registrarManejadorForma(f->forma->indice, 0, [](Objeto &) { ++llamadas; });
        llamadas = 0;
        enviar(*vista, wxEVT_LEFT_DOWN, 15, 15);
        EXPECT_EQ(llamadas, c.reacciona ? 1 : 0) << c.tipo;
        EXPECT_EQ(vista->objetoBajoRaton(), f->indice);
        enviar(*vista, wxEVT_LEFT_UP, 15, 15);
    }
}

// A left press anywhere ends the editing open on a text box, before the press is handled;
// another button does not.
TEST_F(Raton, ALeftPressEndsTheEditingOpen) {
    auto *caja = new Editable(*vista, "caja", bitmapDe(20, 20, 0, 0, 0), 10, 10);
    vista->objetoEditando = caja->indice;
    enviar(*vista, wxEVT_RIGHT_DOWN, 200, 200);
    EXPECT_EQ(caja->finales, 0);
    enviar(*vista, wxEVT_LEFT_DOWN, 200, 200);
    EXPECT_EQ(caja->finales, 1);
    EXPECT_EQ(vista->objetoEditando, -1);
    EXPECT_EQ(vista->obtPosicionRaton(), wxPoint(200, 200));
    // A clearing forgets it.
    vista->objetoEditando = caja->indice;
    vista->limpiar(true);
    EXPECT_EQ(vista->objetoEditando, -1);
}

// The application's cursor: a number (a sign and digits, or nothing at all) is a stock
// cursor; any other text an image file.
TEST_F(Raton, TheApplicationsCursorByNumberOrFile) {
    wSymbol *rutina = wSymbolFind("zsaplicacionestpuntero", wGlobalScope);
    ASSERT_NE(rutina, nullptr);
    struct Caso {
        const char *argumento;
        int32_t numero;
        const char *fichero;
    } casos[] = {{"12", 12, ""}, {"-3", -3, ""}, {"+7", 7, ""}, {"", 0, ""}, {"mano.png", -1, "mano.png"},
                 {"1a", -1, "1a"}};
    for (const Caso &c : casos) {
        wStackPushString(c.argumento);
        wCallRoutine(rutina, 1, 0, nullptr, nullptr);
        EXPECT_EQ(vista->punteroAplicacion, c.numero) << c.argumento;
        EXPECT_EQ(vista->ficheroPunteroAplicacion, c.fichero) << c.argumento;
    }
}

}  // namespace
