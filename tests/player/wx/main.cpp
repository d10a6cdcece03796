// The window tests' main: the toolkit on the test display, the engine with the runtime's
// families, its script classes and the routines the dispatcher tests call, then every test.
#include <cstdlib>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "engine/error.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "objects/tipos.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "runtime/classes/registro.h"
#include "runtime/shell/despachador.h"
#include "runtime/shell/familias.h"
#include "tests/player/wx/entorno.h"
#include "tests/support/toolkit.h"

bool hayToolkit = false;

namespace {

// The routines of the dispatcher tests (tests/player/wx/despachador_test.cpp).
const char *const kPrograma[] = {
    "sub load_uno()",
    "  print \"load uno\"",
    "end sub",
    "sub change_uno()",
    "  print \"change uno\"",
    "end sub",
    "sub mouseclick_uno(boton)",
    "  print \"click uno \" & boton",
    "end sub",
    "sub pageenter_portada(desde)",
    "  print \"pageenter portada [\" & desde & \"]\"",
    "end sub",
    "sub appready()",
    "  print \"appready\"",
    "end sub",
    "class Dueno",
    "  sub load_propio()",
    "    print \"load propio, metodo\"",
    "  end sub",
    "end class",
    "sub load_propio()",
    "  print \"load propio, global\"",
    "end sub",
    "sub load_ajeno()",
    "  print \"load ajeno, global\"",
    "end sub",
    // The events of the kinds' operations (tests/player/wx/tipos_test.cpp), on objects named "ev".
    "sub show_ev()",
    "  print \"show\"",
    "end sub",
    "sub hide_ev()",
    "  print \"hide\"",
    "end sub",
    "sub resize_ev()",
    "  print \"resize\"",
    "end sub",
    "sub rotate_ev()",
    "  print \"rotate\"",
    "end sub",
    "sub change_ev()",
    "  print \"change\"",
    "end sub",
    "sub enter_ev()",
    "  print \"enter\"",
    "end sub",
};

}  // namespace

void ConVista::SetUp() {
    if (!hayToolkit) GTEST_SKIP() << "no display";
    marco = new wxFrame(nullptr, wxID_ANY, wxString());
    vista = new Proyector(marco, sesion, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    vista->estDespachador(despacharEvento);
    vista->estFabricaObjetos(crearObjetoDeRegistro);
}

void ConVista::TearDown() {
    if (marco) marco->Destroy();
    // The frame goes with the toolkit's deferred destruction.
    if (wxTheApp) wxTheApp->ProcessIdle();
}

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const bool listar = ::testing::GTEST_FLAG(list_tests);
    if (!listar && std::getenv("DISPLAY") && iniciarToolkit("test_gui")) {
        hayToolkit = true;
        instalarAvisosToolkit();
        afirmacionesFallanPrueba();
        iniciarReproductor();
        for (const FamiliaBuiltins *f = familiasRuntime; *f; ++f) (*f)();
        wErrorGuard([] {
            wEngineStart();
            registrarApiScript();
            int n = 0;
            for (const char *linea : kPrograma) wSourceAddLine(++n, "pruebas", linea);
            wCompileAndRun();
        });
    }
    return RUN_ALL_TESTS();
}
