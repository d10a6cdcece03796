// The kinds built on a toolkit control (multi-line text, table, html, video): the events
// their operations raise, their geometry, and the parts of their panels a script cannot
// reach (the media panel's retry timer and controls strip, a record's volume kept for the
// first load, a range selection in a table).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/slider.h>

#include "book/registros.h"
#include "objects/panel_medios.h"
#include "objects/panel_tabla.h"
#include "objects/panel_texto.h"
#include "objects/vista_html.h"
#include "objects/vista_tabla.h"
#include "objects/vista_texto.h"
#include "objects/vista_video.h"
#include "player/drag_shape.h"
#include "player/geometria_wx.h"
#include "player/proyector.h"
#include "tests/player/wx/entorno.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav.h"

namespace {

std::vector<int> *eventos = nullptr;
std::string origenSonido;

// Records the code of every event that reaches the dispatcher (and the name a sound's
// events come with).
void grabar(Proyector &, intptr_t origen, int codigo, const DatosEvento *) {
    if (eventos) eventos->push_back(codigo);
    if (codigo >= EV_SPLAY && codigo <= EV_SPAUSE) origenSonido = reinterpret_cast<const char *>(origen);
}

class Paneles : public ConVista {
protected:
    void SetUp() override {
        ConVista::SetUp();
        if (!hayToolkit) return;
        vista->estDespachador(grabar);
        eventos = &vistos;
    }
    void TearDown() override {
        eventos = nullptr;
        ConVista::TearDown();
    }
    // The codes an operation raised.
    template <class F>
    std::vector<int> tras(F &&f) {
        vistos.clear();
        f();
        return vistos;
    }

    std::vector<int> vistos;
};

// Runs the event loop until the condition holds, at most five seconds.
template <class F>
bool esperar(F &&cumplida) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!cumplida() && std::chrono::steady_clock::now() < fin) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
    return cumplida();
}

TEST_F(Paneles, EachOperationRaisesItsRowOnce) {
    // Showing and hiding, resizing: which kinds follow with "change".
    std::vector<Objeto *> objetos = {
        crearTexto(*vista, "texto", 10, 10, 100, 40, 1),
        crearTabla(*vista, "tabla", 10, 60, 2, 2, 40, 40, 1),
        crearHtml(*vista, "html", "", 10, 120, 100, 40, 1),
        crearVideo(*vista, "video", "", 10, 180, 100, 40, 1),
    };
    struct Fila {
        std::vector<int> ocultar, mostrar, dimensiones;
    };
    const Fila kFilas[] = {
        {{EV_HIDE}, {EV_SHOW}, {EV_RESIZE}},
        {{EV_HIDE}, {EV_SHOW}, {EV_RESIZE, EV_CHANGE}},
        {{EV_HIDE, EV_CHANGE}, {EV_SHOW, EV_CHANGE}, {EV_RESIZE, EV_CHANGE}},
        {{EV_HIDE, EV_CHANGE}, {EV_SHOW, EV_CHANGE}, {EV_RESIZE, EV_CHANGE}},
    };
    for (size_t i = 0; i < objetos.size(); ++i) {
        Objeto *o = objetos[i];
        o->eventosActivos = 1;
        EXPECT_EQ(tras([o] { o->estVisible(false); }), kFilas[i].ocultar) << o->nombre;
        EXPECT_EQ(tras([o] { o->estVisible(true); }), kFilas[i].mostrar) << o->nombre;
        EXPECT_EQ(tras([o] { o->estDimensiones(120, 50); }), kFilas[i].dimensiones) << o->nombre;
        // These kinds do not turn or fade.
        EXPECT_EQ(tras([o] { o->rotar(30); }), std::vector<int>{}) << o->nombre;
        EXPECT_EQ(tras([o] { o->estOpacidad(40); }), std::vector<int>{}) << o->nombre;
    }
    // A script's change of a multi-line text raises "change" once, not again through the
    // text-updated event it causes.
    auto *t = static_cast<PTexto *>(objetos[0]);
    EXPECT_EQ(tras([t] { t->estTexto("uno"); }), std::vector<int>{EV_CHANGE});
    EXPECT_EQ(tras([t] { t->adicionarTexto("dos"); }), std::vector<int>{EV_CHANGE});
    // "destroy" after the object's parts are gone, while it is still in the page's list.
    for (Objeto *o : objetos) EXPECT_EQ(tras([&] { vista->destruirObjeto(o); }), std::vector<int>{EV_DESTROY});
}

TEST_F(Paneles, MultiLineTextGeometry) {
    PTexto *t = crearTexto(*vista, "t", 50, 60, 100, 40, 1);
    VistaTexto &vt = vistaTexto(*t);
    EXPECT_EQ(vt.forma->obtDimensiones(), wxSize(0, 0));  // live: no picture
    EXPECT_EQ(wxSize(vt.anchoForma, vt.altoForma), wxSize(120, 60));
    EXPECT_EQ(wxPoint(vt.xForma, vt.yForma), wxPoint(40, 50));
    EXPECT_EQ(vt.panel->GetSize(), wxSize(100, 40));
    t->estActivo(false);
    EXPECT_EQ(vt.forma->obtDimensiones(), wxSize(120, 60));
    t->estDimensiones(200, 80);
    EXPECT_EQ(vt.forma->obtDimensiones(), wxSize(220, 100));
    EXPECT_EQ(wxPoint(vt.forma->x, vt.forma->y), wxPoint(40, 50));
    EXPECT_EQ(vt.panel->control->GetSize(), wxSize(200, 80));
    EXPECT_EQ(vt.panel->GetSize(), wxSize(100, 40));
}

TEST_F(Paneles, TableGeometry) {
    PTabla *t = crearTabla(*vista, "t", 100, 100, 3, 2, 100, 60, 1);
    EXPECT_EQ(t->obtDimensionColumna(0), 33);
    EXPECT_EQ(aWx(t->obtDimensiones()), wxSize(98, 59));
    VistaTabla &vt = vistaTabla(*t);
    EXPECT_EQ(vt.marco, wxSize(102, 63));
    EXPECT_EQ(vt.formaMarco->obtRectangulo().GetPosition(), wxPoint(97, 97));
    // The panel is one pixel short of the rows and columns on this platform.
    EXPECT_EQ(vt.panel->GetSize(), wxSize(99, 60));
    t->estDimensiones(200, 120);
    EXPECT_EQ(t->obtDimensionColumna(1), 66);
    EXPECT_EQ(t->obtDimensionFila(1), 60);
    EXPECT_EQ(t->ancho, 200);
    // A range selection goes at once.
    vt.panel->grid->SelectBlock(0, 0, 1, 1);
    EXPECT_FALSE(vt.panel->grid->IsSelection());
}

TEST_F(Paneles, RetryTimerGivesUpAfterSixTicksWithoutMedia) {
    PVideo *v = crearVideo(*vista, "v", "", 10, 10, 100, 40, 1);
    v->reproducir();
    PanelBaseVideo &p = *vistaVideo(*v).panel;
    EXPECT_TRUE(p.reintento.IsRunning());
    for (int i = 0; i < 5; ++i) p.reintentarReproduccion();
    EXPECT_TRUE(p.reintento.IsRunning());
    EXPECT_EQ(p.ticks, 5);
    p.reintentarReproduccion();
    EXPECT_FALSE(p.reintento.IsRunning());
    EXPECT_EQ(p.ticks, 0);
}

TEST_F(Paneles, ControlsStripAlongTheBottom) {
    PVideo *v = crearVideo(*vista, "v", "", 10, 10, 200, 150, 1);
    PanelBaseVideo &p = *vistaVideo(*v).panel;
    EXPECT_EQ(p.medio.ventana()->GetSize(), wxSize(200, 150));
    auto mostrados = [&p] {
        std::string s;
        for (wxWindow *tira : p.GetChildren())
            if (tira != p.medio.ventana() && tira->IsShown())
                for (wxWindow *c : tira->GetChildren())
                    if (c->IsShown()) s += dynamic_cast<wxSlider *>(c) ? "volumen " : "boton ";
        return s;
    };
    EXPECT_TRUE(v->mostrarControles(3));
    EXPECT_EQ(mostrados(), "boton boton volumen ");
    EXPECT_EQ(p.medio.ventana()->GetSize(), wxSize(200, 120));
    v->mostrarControles(2);
    EXPECT_EQ(mostrados(), "volumen ");
    v->mostrarControles(0);
    EXPECT_EQ(mostrados(), "");
    EXPECT_EQ(p.medio.ventana()->GetSize(), wxSize(200, 150));
    EXPECT_EQ(p.controles(), 0);
}

TEST_F(Paneles, ARecordsVolumeWaitsForTheFirstLoad) {
    TempFolder carpeta;
    const std::string wav = carpeta.write("corto.wav", wavMedioSegundo());
    setenv("TARVO_MEDIOS", "simulado", 1);
    RegistroObjeto r;
    r.tipo = TIPO_VIDEO;
    r.nombre = "v";
    r.ancho = 100;
    r.alto = 40;
    r.propiedades = PropiedadesObjeto::crear(TIPO_VIDEO);
    auto *p = r.propiedadesDe<PropiedadesVideo>();
    p->volumen = 50;
    p->video = wav.c_str();
    auto *v = static_cast<PVideo *>(videoDesdeRegistro(*vista, r, 1));
    unsetenv("TARVO_MEDIOS");
    EXPECT_EQ(v->obtVolumen(), 0);  // nothing loaded yet
    EXPECT_EQ(vistaVideo(*v).panel->fichero(), wav);
    v->reproducir();
    ASSERT_TRUE(esperar([v] { return v->obtDuracion() == 500; }));
    EXPECT_TRUE(esperar([v] { return v->obtVolumen() == 0.5; }));
    v->detener();
}

}  // namespace

namespace {

// The sound panel the runtime's script sounds stand on: the same media events, as the
// sound's own, by its name.
TEST_F(Paneles, SoundPanelRaisesTheSoundsEvents) {
    TempFolder carpeta;
    const std::string wav = carpeta.write("corto.wav", wavMedioSegundo());
    setenv("TARVO_MEDIOS", "simulado", 1);
    auto *sonido = new PanelBaseSonido(*vista, "musica", wav, wxPoint(-1000, -1000), wxSize(100, 100));
    unsetenv("TARVO_MEDIOS");
    sonido->reproducir();
    ASSERT_TRUE(esperar([this] { return std::count(vistos.begin(), vistos.end(), EV_SFINISHED) > 0; }));
    const std::vector<int> esperados = {EV_SLOAD, EV_SPLAY, EV_SSTATECHANGE, EV_SSTOP, EV_SSTATECHANGE, EV_SFINISHED};
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(origenSonido, "musica");
    // Retired, it is silent at once and goes once the event loop runs.
    sonido->retirar();
    EXPECT_FALSE(sonido->IsShown());
}

}  // namespace
