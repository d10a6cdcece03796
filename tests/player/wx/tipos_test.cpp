// The label, text box, image, polygon, timer and list kinds in process: the events their
// operations raise, the reactions the page view's mouse handling calls, the text box's
// editing, and what the page builder writes back into records. What scripts see of them is
// tested on fixture books played by the runtime (tests/books/).
#include <functional>
#include <memory>
#include <string>

#include <wx/app.h>

#include "objects/familia_wx.h"
#include "objects/vista_imagen.h"
#include "objects/vista_input.h"
#include "objects/vista_lista.h"
#include "objects/panel_input.h"
#include "objects/panel_lista.h"
#include "objects/vista_poligono.h"
#include "objects/vista_timer.h"
#include "objects/vista_etiqueta.h"
#include "player/drag_shape.h"
#include "player/geometria_wx.h"
#include "player/proyector.h"
#include "tests/player/wx/entorno.h"
#include "tests/player/wx/figura.h"

namespace {

using Tipos = ConVista;

// What the operation made the object's routines print (the program has show_ev, hide_ev,
// resize_ev, rotate_ev, change_ev and enter_ev).
std::string eventos(const std::function<void()> &operacion) {
    testing::internal::CaptureStdout();
    operacion();
    return testing::internal::GetCapturedStdout();
}

TEST_F(Tipos, EachOperationRaisesItsEventsAfterItsEffect) {
    using Crear = std::function<Objeto *(Proyector &)>;
    struct Caso {
        const char *tipo;
        Crear crear;
        const char *ocultar, *mostrar, *dimensionar, *rotar, *opacidad, *redibujar;
    } casos[] = {
        {"etiqueta", [](Proyector &v) { return crearEtiqueta(v, "t", "ev", 50, 50, 1, -1, -1); },
         "hide\nchange\n", "show\nchange\n", "", "rotate\nchange\n", "change\n", ""},
        {"imagen", [](Proyector &v) { return crearImagen(v, "", "ev", 50, 50, 1, 20, 20); },
         "hide\nchange\n", "show\nchange\n", "resize\nchange\n", "rotate\nchange\n", "change\n", ""},
        {"caja", [](Proyector &v) { return crearCajaTexto(v, "ev", 50, 50, 1, 60); },
         "hide\nchange\n", "show\nchange\n", "resize\nchange\n", "", "change\n", ""},
        {"poligono", [](Proyector &v) { return crearPoligono(v, "ev", 1); },
         "hide\nchange\n", "show\nchange\n", "", "", "", ""},
        {"lista", [](Proyector &v) { return crearLista(v, "ev", 50, 50, 60, 60, 1, 1); },
         "hide\n", "show\n", "resize\n", "", "", ""},
        {"reloj", [](Proyector &v) { return crearReloj(v, "ev", 50, 50, 1); },
         "", "", "", "", "", "change\n"},
    };
    for (const Caso &c : casos) {
        Objeto *o = c.crear(*vista);
        // Nothing runs while the object is being built or until it is complete.
        EXPECT_EQ(eventos([o] { o->estVisible(false); }), "") << c.tipo;
        o->eventosActivos = 1;
        EXPECT_EQ(eventos([o] { o->estVisible(false); }), c.ocultar) << c.tipo;
        EXPECT_EQ(eventos([o] { o->estVisible(true); }), c.mostrar) << c.tipo;
        EXPECT_EQ(eventos([o] { o->estDimensiones(30, 30); }), c.dimensionar) << c.tipo;
        EXPECT_EQ(eventos([o] { o->rotar(90); }), c.rotar) << c.tipo;
        EXPECT_EQ(eventos([o] { o->estOpacidad(50); }), c.opacidad) << c.tipo;
        EXPECT_EQ(eventos([o] { o->redibujar(); }), c.redibujar) << c.tipo;
        vista->limpiar(true);
    }
}

TEST_F(Tipos, ALabelKeepsItsFirstSizeAndFollowsTheMouseWhileLive) {
    PEtiqueta *e = crearEtiqueta(*vista, "Hola", "e", 100, 100, 1, -1, -1);
    DragShape *const forma = vistaEtiqueta(*e).formaTexto;
    const wxSize primera(e->ancho, e->alto);
    EXPECT_GT(primera.x, 0);
    EXPECT_EQ(primera, wxSize(forma->ancho, forma->alto));
    e->estTexto("un texto mucho más largo");
    e->estDimensiones(300, 300);
    EXPECT_EQ(wxSize(e->ancho, e->alto), primera);
    EXPECT_GT(forma->ancho, primera.x);
    e->rotar(90);
    EXPECT_EQ(wxPoint(forma->x, forma->y), wxPoint(100, 100));
    EXPECT_FLOAT_EQ(forma->angulo, 90);

    const wxColour negro(0, 0, 0), azul(0, 0, 255), rojo(255, 0, 0);
    auto color = [forma] { return forma->colorTexto; };
    EXPECT_EQ(color(), negro);
    e->alPasarRaton();
    EXPECT_EQ(color(), azul);
    e->alPulsarRaton();
    EXPECT_EQ(color(), rojo);
    e->alPasarRaton();  // pressed: the pressed colour stays
    EXPECT_EQ(color(), rojo);
    e->alSoltarRaton();
    EXPECT_EQ(color(), azul);
    e->restaurarEstadoNormal();
    EXPECT_EQ(color(), negro);
    // A hover colour set meanwhile shows at the next hover.
    e->estColor2({0, 128, 0});
    EXPECT_EQ(color(), negro);
    e->alPasarRaton();
    EXPECT_EQ(color(), wxColour(0, 128, 0));
    // In design state the normal colour stays.
    e->estActivo(false);
    EXPECT_EQ(color(), negro);
    e->alPasarRaton();
    e->alPulsarRaton();
    EXPECT_EQ(color(), negro);
    EXPECT_EQ(e->arrastrable, 1);
}

TEST_F(Tipos, ATextBoxIsEditedInAControlOverItsShape) {
    PInput *c = crearCajaTexto(*vista, "ev", 40, 30, 1, 120);
    VistaInput *const vc = &vistaInput(*c);
    c->eventosActivos = 1;
    EXPECT_TRUE(c->estaVacia());
    EXPECT_TRUE(vc->forma->marcoVisible);
    const wxSize s = vc->obtDimensionesForma();
    EXPECT_EQ(s.x, 124);
    // Placed by its corner.
    EXPECT_EQ(wxPoint(vc->forma->x - s.x / 2, vc->forma->y - s.y / 2), wxPoint(40, 30));

    c->alPulsarRaton();
    ASSERT_TRUE(c->editando());
    EXPECT_EQ(vista->objetoEditando, c->indice);
    EXPECT_FALSE(vc->forma->visible);
    EXPECT_EQ(vc->panel->GetPosition(), wxPoint(40, 30));
    EXPECT_EQ(vc->panel->GetSize(), s);
    // A pasted line end becomes a space; a character CP1252 lacks becomes "?".
    vc->panel->texto->ChangeValue(wxString::FromUTF8("a\nb \xE2\x82\xAC \xE3\x81\x82"));
    wxCommandEvent intro(wxEVT_TEXT_ENTER, vc->panel->texto->GetId());
    intro.SetEventObject(vc->panel->texto);
    EXPECT_EQ(eventos([&] { vc->panel->texto->GetEventHandler()->ProcessEvent(intro); }), "enter\n");
    EXPECT_FALSE(c->editando());
    EXPECT_TRUE(vc->forma->visible);
    EXPECT_EQ(vista->objetoEditando, -1);
    EXPECT_EQ(c->obtTexto(), "a b \x80 ?");
    EXPECT_FALSE(c->estaVacia());

    // A script's text drops its line ends, with one "change".
    EXPECT_EQ(eventos([c] { c->estTexto("a\nb"); }), "change\n");
    EXPECT_EQ(c->obtTexto(), "ab");
    // A font makes the box as high as its text; a new size keeps the width asked for only.
    RegistroFuente grande;
    grande.puntos = 20;
    c->estFuente(grande);
    EXPECT_GT(vc->obtDimensionesForma().y, s.y);
    EXPECT_EQ(vc->obtDimensionesForma().x, s.x);
    const int alto = vc->obtDimensionesForma().y;
    c->estDimensiones(60, 5);
    EXPECT_EQ(vc->obtDimensionesForma(), wxSize(64, alto));
}

TEST_F(Tipos, OneTextBoxIsEditedAtATime) {
    PInput *a = crearCajaTexto(*vista, "a", 10, 10, 1, 50);
    PInput *b = crearCajaTexto(*vista, "b", 10, 60, 1, 50);
    PInput *inactiva = crearCajaTexto(*vista, "i", 10, 110, 0, 50);
    a->alPulsarRaton();
    vistaInput(*a).panel->texto->ChangeValue(wxASCII_STR("uno"));
    // Starting an edit on another box takes the first one's text back.
    b->alPulsarRaton();
    EXPECT_FALSE(a->editando());
    EXPECT_EQ(a->obtTexto(), "uno");
    EXPECT_TRUE(b->editando());
    EXPECT_EQ(vista->objetoEditando, b->indice);
    // A release over a box that is not being edited leaves the other edit as it is.
    a->finalizarEdicion();
    EXPECT_EQ(vista->objetoEditando, b->indice);
    vista->terminarEdicion();
    EXPECT_FALSE(b->editando());
    EXPECT_EQ(vista->objetoEditando, -1);

    // A live box starts on a press, a box in design state on a double click.
    b->alDobleClic();
    inactiva->alPulsarRaton();
    EXPECT_EQ(vista->objetoEditando, -1);
    inactiva->alDobleClic();
    EXPECT_EQ(vista->objetoEditando, inactiva->indice);
    // The page going while a box is edited leaves no box edited.
    vista->limpiar(true);
    EXPECT_EQ(vista->objetoEditando, -1);
    wxTheApp->ProcessIdle();
}

TEST_F(Tipos, AnImageSwapsItsPicturesByItsMode) {
    PImagen *i = crearImagen(*vista, "", "i", 100, 100, 1, 20, 20);
    VistaImagen *const vi = &vistaImagen(*i);
    i->estImagenDesdeImagen2(ImagenWx(bitmapDe(20, 20, 0, 0, 255).ConvertToImage()));
    auto azul = [vi] { return vi->forma->bitmap.ConvertToImage().GetBlue(10, 10) == 255; };

    i->estTipoImagen(IMAGEN_INTERCAMBIO_SOBRE);
    i->alPasarRaton();
    EXPECT_TRUE(azul());
    EXPECT_EQ(i->obtEstado(), 2);
    // A mode changed while the second picture shows leaves it shown.
    i->estTipoImagen(IMAGEN_NORMAL);
    i->restaurarEstadoNormal();
    EXPECT_TRUE(azul());
    i->estTipoImagen(IMAGEN_INTERCAMBIO_SOBRE);
    i->restaurarEstadoNormal();
    EXPECT_FALSE(azul());

    i->estTipoImagen(IMAGEN_INTERCAMBIO_PULSAR);
    i->alternarImagen();
    EXPECT_TRUE(azul());
    i->alternarImagen();
    EXPECT_FALSE(azul());
    i->alternarImagen();
    // Design state shows the first picture, state 1, and swaps no more.
    i->estActivo(false);
    EXPECT_FALSE(azul());
    EXPECT_EQ(i->obtEstado(), 1);
    i->alternarImagen();
    EXPECT_FALSE(azul());

    // Turned, it stays centred on its point.
    i->estDimensiones(40, 20);
    i->rotar(90);
    const wxRect r = vi->forma->obtRectangulo();
    EXPECT_NEAR(r.x + r.width / 2.0, 100, 1);
    EXPECT_NEAR(r.y + r.height / 2.0, 100, 1);
    EXPECT_GT(r.height, r.width);
}

TEST_F(Tipos, APolygonsRectangleIsWhatTheMouseFinds) {
    PPoligono *p = crearPoligono(*vista, "p", 1);
    VistaPoligono *const vp = &vistaPoligono(*p);
    p->estPosicion(100, 100);
    p->adicionarPunto(10, 20);
    // Fewer than two points: a square of twice the line width at the drawing offset.
    EXPECT_EQ(vp->forma->obtRectangulo(), wxRect(99, 99, 2, 2));
    p->adicionarPunto(60, 20);
    p->adicionarPunto(10, 70);
    EXPECT_EQ(aWx(p->rectanguloForma), wxRect(109, 119, 52, 52));
    p->estGrosorLinea(3);
    EXPECT_EQ(aWx(p->rectanguloForma), wxRect(107, 117, 56, 56));
    // A corner of the rectangle outside the triangle still finds it.
    EXPECT_EQ(vista->buscarFormaEnPunto({155, 165}), vp->forma);
    EXPECT_EQ(vista->buscarFormaEnPunto({170, 165}), nullptr);
}

TEST_F(Tipos, AListsPictureIsTenPixelsLargerOnEverySide) {
    PLista *l = crearLista(*vista, "l", 50, 50, 80, 40, 1, 1);
    VistaLista *const vl = &vistaLista(*l);
    l->estDimensiones(100, 50);
    EXPECT_EQ(vl->forma->bitmap.GetSize(), wxSize(120, 70));
    EXPECT_EQ(vl->panel->GetSize(), wxSize(100, 50));
    EXPECT_EQ(vl->panel->lista->GetSize(), wxSize(100, 50));
    // Live, the control shows and the picture is gone; in design state the picture shows.
    EXPECT_FALSE(vl->forma->visible);
    l->estActivo(false);
    EXPECT_TRUE(vl->forma->visible);
    EXPECT_EQ(vl->forma->bitmap.GetSize(), wxSize(120, 70));
    EXPECT_EQ(wxPoint(vl->forma->x, vl->forma->y), wxPoint(40, 40));
}

TEST_F(Tipos, ATimerIsThirtyTwoSquareAndStopsInDesignState) {
    PTimer *t = crearReloj(*vista, "t", 5, 5, 1);
    VistaTimer *const vt = &vistaTimer(*t);
    EXPECT_EQ(wxSize(t->ancho, t->alto), wxSize(32, 32));
    EXPECT_FALSE(vt->forma->visible);
    t->estDimensiones(100, 100);
    EXPECT_EQ(wxSize(t->ancho, t->alto), wxSize(32, 32));
    t->iniciar();
    EXPECT_EQ(t->enMarcha(), 1);
    t->estActivo(false);
    EXPECT_EQ(t->enMarcha(), 0);
    EXPECT_TRUE(vt->forma->visible);
}

TEST_F(Tipos, ThePageBuilderWritesBackTheBoxsSizeAndThePolygonsRectangle) {
    RegistroObjeto caja;
    caja.nombre = "caja";
    caja.tipo = TIPO_CTEXTO;
    caja.propiedades = PropiedadesObjeto::crear(TIPO_CTEXTO);
    auto *pc = caja.propiedadesDe<PropiedadesCajaTexto>();
    pc->largo = 150;
    pc->caption = "un texto";
    pc->fuente.puntos = 14;
    const int n = vista->crearObjeto(nullptr, &caja, 1);
    ASSERT_GT(n, 0);
    const wxSize s = vistaInput(*static_cast<PInput *>(vista->obtObjeto(n))).obtDimensionesForma();
    EXPECT_EQ(wxSize(caja.ancho, caja.alto), s);
    EXPECT_EQ(s.x, 154);

    RegistroObjeto poligono;
    poligono.nombre = "p";
    poligono.tipo = TIPO_POLIGONO;
    poligono.x = 100;
    poligono.y = 50;
    poligono.propiedades = PropiedadesObjeto::crear(TIPO_POLIGONO);
    auto *pp = poligono.propiedadesDe<PropiedadesPoligono>();
    pp->grosor = 2;
    pp->puntos.agregar(std::make_unique<RegistroPunto>(RegistroPunto{0, 0}));
    pp->puntos.agregar(std::make_unique<RegistroPunto>(RegistroPunto{40, 30}));
    const int m = vista->crearObjeto(nullptr, &poligono, 1);
    ASSERT_GT(m, 0);
    EXPECT_EQ(pp->rectangulo.x, 98);
    EXPECT_EQ(pp->rectangulo.y, 48);
    EXPECT_EQ(pp->rectangulo.ancho, 44);
    EXPECT_EQ(pp->rectangulo.alto, 34);
    // Placed, the polygon covers that rectangle.
    vista->colocarObjeto(m, 100, 50);
    EXPECT_EQ(vistaPoligono(*static_cast<PPoligono *>(vista->obtObjeto(m))).forma->obtRectangulo(), wxRect(98, 48, 44, 34));
}

}  // namespace
