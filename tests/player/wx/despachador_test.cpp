// The named-event dispatcher: which routine runs for which event and object, and what it
// leaves behind (the data stack and the current object as they were).
#include <wx/frame.h>

#include "engine/host.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "objects/vista_boton.h"
#include "player/proyector.h"
#include "runtime/shell/despachador.h"
#include "tests/player/wx/entorno.h"

namespace {

class Despacho : public ConVista {
protected:
    void SetUp() override {
        ConVista::SetUp();
        if (!hayToolkit) return;
        RegistroPagina *p = sesion.libro().agregarPagina();
        sesion.libro().estNombrePagina(p, "portada");
        uno = crearBoton(*vista, "", "uno", 10, 10, 1, 5, 5);
        propio = crearBoton(*vista, "", "propio", 20, 20, 1, 5, 5);
        ajeno = crearBoton(*vista, "", "ajeno", 30, 30, 1, 5, 5);
        const wSymbol *clase = wSymbolFind("dueno", wGlobalScope);
        ASSERT_NE(clase, nullptr);
        dueno = wObjectNew(clase->number, 0);
        propio->instanciaScript = dueno;
        ajeno->instanciaScript = dueno;
    }
    void TearDown() override {
        modoProyecto = 0;
        ConVista::TearDown();
    }

    // What the event printed, with the data stack and the current object checked unchanged.
    std::string disparar(intptr_t origen, int codigo, const DatosEvento *d = nullptr) {
        const int32_t altura = wStackHeight();
        wObject *actual = wCurrentObject;
        testing::internal::CaptureStdout();
        vista->dispararEvento(origen, codigo, d);
        std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(wStackHeight(), altura) << "event " << codigo;
        EXPECT_EQ(wCurrentObject, actual) << "event " << codigo;
        return salida;
    }

    PBoton *uno = nullptr, *propio = nullptr, *ajeno = nullptr;
    wObject *dueno = nullptr;
};

TEST_F(Despacho, ObjectEvents) {
    DatosEvento derecho;
    derecho.boton = 3;
    // The event flag holds back every object event but "load" and "destroy".
    EXPECT_EQ(disparar(uno->indice, EV_CHANGE), "");
    EXPECT_EQ(disparar(uno->indice, EV_LOAD), "load uno\n");
    uno->eventosActivos = 1;
    EXPECT_EQ(disparar(uno->indice, EV_CHANGE), "change uno\n");
    EXPECT_EQ(disparar(uno->indice, EV_MOUSECLICK, &derecho), "click uno 3\n");
    EXPECT_EQ(disparar(uno->indice, EV_SHOW), "");  // no routine: nothing pushed either
    EXPECT_EQ(disparar(99, EV_LOAD), "");
    // An owned object runs its owner's method, never the global routine of that name.
    EXPECT_EQ(disparar(propio->indice, EV_LOAD), "load propio, metodo\n");
    EXPECT_EQ(disparar(ajeno->indice, EV_LOAD), "");
}

TEST_F(Despacho, TheCurrentObjectComesBackAfterARoutineRunWithoutOne) {
    wObjectStackPush(dueno);
    EXPECT_EQ(disparar(uno->indice, EV_LOAD), "load uno\n");
    wObjectStackPop();
}

TEST_F(Despacho, PageAndApplicationEventsByKindOfRun) {
    DatosEvento d;
    d.pagina = "anterior";
    modoProyecto = 0;
    EXPECT_EQ(disparar(1, EV_PAGEENTER, &d), "");
    EXPECT_EQ(disparar(0, EV_APPREADY), "appready\n");
    modoProyecto = 1;
    EXPECT_EQ(disparar(1, EV_PAGEENTER, &d), "pageenter portada [anterior]\n");
    EXPECT_EQ(disparar(0, EV_APPREADY), "appready\n");
    EXPECT_EQ(disparar(1, 11), "");  // a code without a routine
    EXPECT_EQ(disparar(1, 58), "");
}

}  // namespace
