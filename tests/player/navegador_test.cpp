// The navigator's decisions, against a view that records what it is asked to do: the order
// of events, building and placing, and navigation started from inside its own events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/symbol.h"
#include "book/registro_libro.h"
#include "player/navegador.h"

namespace {

// Records every call as a line; kinds 1 (button) build, the others make no object.
class VistaRegistrada : public VistaPaginas {
public:
    // Tests compare the whole list, so a missing, extra or misplaced call fails them. The wait
    // cursor and refreshes are left out of it.
    std::vector<std::string> diario;
    std::vector<std::string> fondosLegibles;  // paths that read as images
    // Objects built since the last clearing. The count doubles as the number handed to the
    // navigator, so numbers start at 1 again on each cleared page.
    int objetos = 0;
    // Grows with each clearing and is not set back, so two readings that differ show that the view
    // was cleared in between.
    uint64_t cuentaLimpiezas = 0;
    bool espera = false;
    // Runs when an event is raised (a routine of the script, as it were).
    std::function<void(intptr_t, int, const DatosEvento *)> alEvento;

    void limpiar(bool blanco) override {
        ++cuentaLimpiezas;
        objetos = 0;
        diario.push_back(blanco ? "limpiar blanco" : "limpiar");
    }
    uint64_t limpiezas() const override { return cuentaLimpiezas; }
    void cursorEspera(bool e) override { espera = e; }
    int crearObjeto(RegistroPagina *, RegistroObjeto *r, int modo) override {
        // Returns before the count moves, so a record without an object uses up no number.
        if (r->tipo != TIPO_BOTON) return 0;
        diario.push_back("crear " + std::string(r->nombre.c_str()) + " modo " + std::to_string(modo));
        return ++objetos;
    }
    bool cargarFondo(const char *ruta) override {
        for (const std::string &f : fondosLegibles)
            if (f == ruta) {
                diario.push_back("fondo " + f);
                return true;
            }
        // A failed attempt leaves no line: the diary shows which path was read, not those tried
        // before it.
        return false;
    }
    void fondoBlanco() override { diario.push_back("fondo blanco"); }
    void refrescar() override {}
    void colocarObjeto(int n, int32_t x, int32_t y) override {
        diario.push_back("colocar " + std::to_string(n) + " en " + std::to_string(x) + "," + std::to_string(y));
    }
    void fondoDePagina(const RegistroPagina *p) override {
        diario.push_back(std::string("fondo de ") + (p ? p->nombre.c_str() : "nada"));
    }
    void iniciarTransicion(int destino, const RegistroPagina *antes, const RegistroPagina *despues, int efecto,
                           int velocidad, const DatosEvento *entrada) override {
        // Nothing is animated. The flag stays up until detenerTransicion, and a test plays the end
        // of the animation itself by calling terminarTransicion.
        enTransicion = true;
        diario.push_back("transicion a " + std::to_string(destino) + " de " + (antes ? antes->nombre.c_str() : "nada") +
                         " a " + (despues ? despues->nombre.c_str() : "nada") + " efecto " + std::to_string(efecto) +
                         " velocidad " + std::to_string(velocidad) + (entrada ? " [" + entrada->pagina + "]" : ""));
    }
    void detenerTransicion() override {
        // Written down only while a transition runs, so a stop with nothing to stop does not
        // disturb the expected lists.
        if (enTransicion) diario.push_back("detener");
        enTransicion = false;
    }
    bool enTransicion = false;
    void dispararEvento(intptr_t origen, int codigo, const DatosEvento *d) override {
        std::string l = "evento " + std::to_string(codigo) + " de " + std::to_string(origen);
        // Null data gives no brackets and an empty page name gives "[]". So "evento 17 de 1" came
        // without data, while "evento 24 de 1 []" came with data naming no page.
        if (d) l += " [" + d->pagina + "]";
        // The line goes in before the routine runs, so whatever the routine sets off is listed
        // after the event that caused it.
        diario.push_back(l);
        if (alEvento) alEvento(origen, codigo, d);
    }
};

class Navegacion : public ::testing::Test {
protected:
    void SetUp() override {
        modoProyecto = 1;
        // After the program is compiled the namespace names the book's last page.
        agregarPagina("uno", {{"a", TIPO_BOTON, 10, 20}, {"b", TIPO_BOTON, 30, 40}});
        agregarPagina("dos", {{"c", TIPO_BOTON, 50, 60}});
        agregarPagina("tres", {});
        // The first navigation therefore starts with "tres" as the current name, though no page
        // has been shown yet.
        wSymbolSetPage("tres");
    }
    // Both values are global to the process, so they are put back for the tests that follow.
    void TearDown() override {
        modoProyecto = 0;
        wSymbolSetPage("");
    }

    struct Obj {
        const char *nombre;
        int32_t tipo;
        int32_t x, y;
    };
    // Pages are numbered from 1 in the order they are added, and records keep the order of the
    // list. The record is returned for tests that show a page directly with mostrarPagina.
    RegistroPagina *agregarPagina(const char *nombre, std::vector<Obj> objetos) {
        RegistroPagina *p = libro.agregarPagina();
        libro.estNombrePagina(p, nombre);
        for (const Obj &o : objetos) {
            RegistroObjeto *r = libro.crearObjeto(p);
            libro.estNombreObjeto(p, r, o.nombre);
            libro.estTipoObjeto(r, o.tipo);
            libro.estPosicionObjeto(r, o.x, o.y);
        }
        return p;
    }

    // The order of these members matters: they are initialised as declared, and the navigator is
    // built from the book and the view.
    RegistroLibro libro;
    VistaRegistrada vista;
    Navegador nav{libro, vista};
};

// All objects of a page are created before the first is placed, and each is placed just before its
// load event, 17. Enter, 24, carries the name of the page before, and leave, 25, the name of the
// page to come. For 17 the source is an object's number, for 24 and 25 a page's.
TEST_F(Navegacion, FirstPageThenAnotherRaiseTheirEventsInOrder) {
    EXPECT_EQ(nav.irAPagina(1, 1, 0, 1), 1);
    EXPECT_EQ(nav.irAPagina(2, 1, 0, 1), 1);
    EXPECT_EQ(vista.diario, (std::vector<std::string>{
                                "limpiar", "crear a modo 1", "crear b modo 1", "fondo blanco", "colocar 1 en 10,20",
                                "evento 17 de 1", "colocar 2 en 30,40", "evento 17 de 2", "evento 24 de 1 []",
                                "evento 25 de 1 [dos]", "limpiar", "crear c modo 1", "fondo blanco",
                                "colocar 1 en 50,60", "evento 17 de 1", "evento 24 de 2 [uno]"}));
    EXPECT_STREQ(wCurrentPage, "dos");
    EXPECT_FALSE(vista.espera);
}

TEST_F(Navegacion, PagesOutsideTheBookChangeNothing) {
    // The book has three pages, so 4 is the first number past its end.
    for (int n : {0, -1, 4}) EXPECT_EQ(nav.irAPagina(n, 1, 0, 1), 0) << n;
    EXPECT_TRUE(vista.diario.empty());
    EXPECT_STREQ(wCurrentPage, "tres");
}

// The neighbours are found from the current page's name. At either end of the book the call gives
// 0 and the page stays: "uno" has none before it and "tres" none after.
TEST_F(Navegacion, NeighboursOfTheCurrentPage) {
    nav.irAPagina(1, 1, 0, 1);
    EXPECT_EQ(nav.irAPaginaAnterior(1, 0, 1), 0);
    EXPECT_EQ(nav.irAPaginaSiguiente(1, 0, 1), 1);
    EXPECT_STREQ(wCurrentPage, "dos");
    EXPECT_EQ(nav.irAPaginaSiguiente(1, 0, 1), 1);
    EXPECT_EQ(nav.irAPaginaSiguiente(1, 0, 1), 0);
    // A namespace that names no page has no neighbours.
    wSymbolSetPage("global");
    EXPECT_EQ(nav.irAPaginaAnterior(1, 0, 1), 0);
    EXPECT_EQ(nav.irAPaginaSiguiente(1, 0, 1), 0);
}

// Records 2 and 4 become objects 1 and 2, yet each must be placed at its own record's position:
// "y" at 70,80 and "z" at 90,100. Pairing object numbers with record numbers would put "y" at the
// label's 1,1. The label brings a warning, the group does not.
TEST_F(Navegacion, ARecordWithoutObjectShiftsNothing) {
    RegistroPagina *p = agregarPagina("mixta", {{"x", TIPO_ETIQUETA, 1, 1}, {"y", TIPO_BOTON, 70, 80},
                                                {"g", TIPO_GRUPO, 2, 2}, {"z", TIPO_BOTON, 90, 100}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(nav.mostrarPagina(p, 1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Aviso: el objeto \"x\" de tipo 2 no se muestra\n");
    EXPECT_EQ(vista.diario, (std::vector<std::string>{"crear y modo 1", "crear z modo 1", "fondo blanco",
                                                      "colocar 1 en 70,80", "evento 17 de 1", "colocar 2 en 90,100",
                                                      "evento 17 de 2"}));
}

TEST_F(Navegacion, TheBackgroundIsTriedThenLookedForInTheScriptFolderThenWhite) {
    // Page "tres" has no objects, so the diary holds nothing but the background lines.
    RegistroPagina *p = libro.obtPagina(3);
    libro.estFondoPagina(p, "img\\fondo.png");
    char *antes = wScriptFolder;
    wScriptFolder = wCStrDup("/libros/uno/");
    // The path in the book has a backslash and this one a slash: the match needs the separator
    // converted as well as the script folder put in front.
    vista.fondosLegibles = {"/libros/uno/img/fondo.png"};
    nav.mostrarPagina(p, 0);
    vista.fondosLegibles.clear();
    nav.mostrarPagina(p, 0);
    // The folder is a global that owns its text, so the copy made for this test is freed before
    // the old pointer goes back.
    wMemFree(wScriptFolder);
    wScriptFolder = antes;
    EXPECT_EQ(vista.diario, (std::vector<std::string>{"fondo /libros/uno/img/fondo.png", "fondo blanco"}));
}

TEST_F(Navegacion, ALoadRoutineThatChangesPageEndsTheBuildItInterrupted) {
    nav.irAPagina(2, 1, 0, 1);
    vista.diario.clear();
    vista.alEvento = [&](intptr_t origen, int codigo, const DatosEvento *) {
        // The name is checked too because object 1 exists on other pages. It also shows that the
        // current page is already "uno" while its objects load.
        if (codigo == EV_LOAD && origen == 1 && std::string(wCurrentPage) == "uno") {
            vista.alEvento = nullptr;
            EXPECT_EQ(nav.irAPagina(3, 1, 0, 1), 1);
        }
    };
    // The outer call gives 0 because the page it was asked for is not the one that stays, while
    // the call made inside the routine gives 1.
    EXPECT_EQ(nav.irAPagina(1, 1, 0, 1), 0);
    // Object 2 of page "uno" is neither placed nor loaded, and "uno" is not entered.
    EXPECT_EQ(vista.diario, (std::vector<std::string>{
                                "evento 25 de 2 [uno]", "limpiar", "crear a modo 1", "crear b modo 1", "fondo blanco",
                                "colocar 1 en 10,20", "evento 17 de 1", "evento 25 de 1 [tres]", "limpiar",
                                "fondo blanco", "evento 24 de 3 [uno]"}));
    EXPECT_STREQ(wCurrentPage, "tres");
    EXPECT_FALSE(vista.espera);
}

TEST_F(Navegacion, ALeaveRoutineThatChangesPageStopsTheNavigation) {
    nav.irAPagina(1, 1, 0, 1);
    vista.diario.clear();
    vista.alEvento = [&](intptr_t, int codigo, const DatosEvento *) {
        if (codigo == EV_PAGELEAVE) {
            vista.alEvento = nullptr;
            nav.irAPagina(3, 1, 0, 1);
        }
    };
    EXPECT_EQ(nav.irAPagina(2, 1, 0, 1), 0);
    // Page 1 is left twice, first for "dos" and then for "tres", and nothing of "dos" is cleared,
    // built or entered.
    EXPECT_EQ(vista.diario, (std::vector<std::string>{"evento 25 de 1 [dos]", "evento 25 de 1 [tres]", "limpiar",
                                                      "fondo blanco", "evento 24 de 3 [uno]"}));
    EXPECT_STREQ(wCurrentPage, "tres");
}

TEST_F(Navegacion, APlainScriptRaisesNoPageEvents) {
    modoProyecto = 0;
    nav.irAPagina(2, 1, 0, 1);
    nav.irAPagina(3, 1, 0, 1);
    // The prefix "evento 2" catches enter and leave, 24 and 25, but not load, 17, which a plain
    // script may still raise.
    for (const std::string &l : vista.diario) EXPECT_EQ(l.find("evento 2"), std::string::npos) << l;
}

// With an effect the old page's picture becomes the background and the animation starts;
// the new page is built, loaded and entered only when it ends.
TEST_F(Navegacion, AnEffectShowsThePageAtTheEndOfItsTransition) {
    nav.irAPagina(1, 1, 0, 1);
    vista.diario.clear();
    EXPECT_EQ(nav.irAPagina(2, 1, 7, 2), 1);
    EXPECT_EQ(vista.diario, (std::vector<std::string>{"evento 25 de 1 [dos]", "fondo de uno", "limpiar",
                                                      "transicion a 2 de uno a dos efecto 7 velocidad 2 [uno]"}));
    // The name changes when the transition starts, before the page's objects exist.
    EXPECT_STREQ(wCurrentPage, "dos");
    vista.diario.clear();
    // Stands for the enter data that went to iniciarTransicion, shown there as "[uno]". It has to
    // come back at the end for the enter event to name the page left behind.
    DatosEvento entrada;
    entrada.pagina = "uno";
    nav.terminarTransicion(2, &entrada);
    EXPECT_EQ(vista.diario, (std::vector<std::string>{"crear c modo 1", "fondo blanco", "colocar 1 en 50,60",
                                                      "evento 17 de 1", "evento 24 de 2 [uno]"}));
    // A transition with no page to show (a picture shown alone) shows nothing.
    vista.diario.clear();
    nav.terminarTransicion(-1, nullptr);
    EXPECT_TRUE(vista.diario.empty());
}

// The first page and the pages of a plain script show at once, whatever the effect.
TEST_F(Navegacion, TheFirstPageAndAPlainScriptShowAtOnce) {
    EXPECT_EQ(nav.irAPagina(2, 1, 3, 1), 1);
    // "fondo de tres" comes from the name set in SetUp. With no page shown before, there is
    // neither a leave event nor a transition, even though the effect is 3.
    EXPECT_EQ(vista.diario, (std::vector<std::string>{"fondo de tres", "limpiar", "crear c modo 1", "fondo blanco",
                                                      "colocar 1 en 50,60", "evento 17 de 1"}));
    modoProyecto = 0;
    vista.diario.clear();
    EXPECT_EQ(nav.irAPagina(1, 1, 3, 1), 1);
    EXPECT_EQ(vista.diario.back(), "evento 17 de 2");
    for (const std::string &l : vista.diario) EXPECT_EQ(l.find("transicion"), std::string::npos) << l;
}

// A page shown without an effect while a transition runs stops it: the transition would
// show its own page over this one when it ends.
TEST_F(Navegacion, APageWithoutEffectStopsARunningTransition) {
    nav.irAPagina(1, 1, 0, 1);
    nav.irAPagina(2, 1, 1, 1);
    vista.diario.clear();
    EXPECT_EQ(nav.irAPagina(3, 1, 0, 1), 1);
    // The leave event comes first and the stop before the clearing. Page 2 is left although its
    // transition never ended and it was never entered.
    EXPECT_EQ(vista.diario, (std::vector<std::string>{"evento 25 de 2 [tres]", "detener", "limpiar", "fondo blanco",
                                                      "evento 24 de 3 [dos]"}));
}

// A "load" routine of the page a transition shows that goes elsewhere: no enter event.
TEST_F(Navegacion, TheEndOfATransitionInterruptedByALoadRoutineEntersNothing) {
    nav.irAPagina(3, 1, 0, 1);
    nav.irAPagina(1, 1, 1, 1);
    vista.diario.clear();
    vista.alEvento = [&](intptr_t, int codigo, const DatosEvento *) {
        if (codigo == EV_LOAD) {
            vista.alEvento = nullptr;
            nav.irAPagina(3, 1, 0, 1);
        }
    };
    DatosEvento entrada;
    entrada.pagina = "tres";
    nav.terminarTransicion(1, &entrada);
    // The enter data names "tres", so this is the line that would appear if the interrupted page
    // were entered after all.
    EXPECT_EQ(std::count(vista.diario.begin(), vista.diario.end(), "evento 24 de 1 [tres]"), 0);
    EXPECT_EQ(vista.diario.back(), "evento 24 de 3 [uno]");
}

// The first page's enter routine that goes on to another page makes an ordinary
// navigation: the first page is left, and the effect animates.
TEST_F(Navegacion, TheFirstPagesEnterRoutineNavigatesAsAnyOther) {
    vista.alEvento = [&](intptr_t, int codigo, const DatosEvento *) {
        if (codigo == EV_PAGEENTER) {
            vista.alEvento = nullptr;
            EXPECT_EQ(nav.irAPagina(2, 1, 1, 2), 1);
        }
    };
    nav.irAPagina(1, 1, 0, 1);
    // The lines for building page 1 are checked elsewhere, so the last five are enough: from its
    // enter event to the start of the transition.
    const std::vector<std::string> cola(vista.diario.end() - 5, vista.diario.end());
    EXPECT_EQ(cola, (std::vector<std::string>{"evento 24 de 1 []", "evento 25 de 1 [dos]", "fondo de uno", "limpiar",
                                              "transicion a 2 de uno a dos efecto 1 velocidad 2 [uno]"}));
}

}  // namespace
