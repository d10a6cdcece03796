// The rule classes and their messages at their boundaries; the stacking places; default
// names; the drag state machine.
#include <gtest/gtest.h>

#include <string>

#include "book/registro_libro.h"
#include "editor/editing/arrastre.h"
#include "editor/editing/insercion.h"
#include "editor/editing/reglas_propiedad.h"
#include "engine/text.h"

namespace {

// A null answer means the value is accepted. It becomes an empty string here because building a
// std::string from null is undefined, and so the table can write "" for "no message".
std::string mensaje(const char *clase, const std::string &texto, long long valor) {
    const char *m = comprobarPropiedad(clase, texto, valor);
    return m ? m : "";
}

// Limits are tried from both sides: a name of 50 letters passes and one of 51 is refused, as with
// 10000 and 10001 for "hw". A leading digit has its own message, while a blank or an accented
// letter gets the one about characters. "xy" and "estilo" accept negative values.
TEST(Reglas, ClasesYMensajes) {
    const std::string rango10000 = "El rango válido es de 0 a 10000"_cp;
    const struct {
        const char *clase;
        std::string texto;
        long long valor;
        std::string esperado;
    } casos[] = {
        {"nombre", "", 0, "Se debe establecer un nombre"},
        {"nombre", std::string(50, 'a'), 0, ""},
        {"nombre", std::string(51, 'a'), 0, "Los nombres deben tener hasta 50 caracteres"},
        {"nombre", "1boton", 0, "El \"Nombre\" no debe contener números\nal inicio"_cp},
        {"nombre", "boton 1", 0, "El \"Nombre\"  debe contener solo caracteres alfanuméricos"_cp},
        {"nombre", "caf\xe9", 0, "El \"Nombre\"  debe contener solo caracteres alfanuméricos"_cp},
        {"nombre", "Boton12", 0, ""},
        {"xy", "", -30, ""},
        {"hw", "", 10000, ""},
        {"hw", "", 10001, rango10000},
        {"hw", "", -1, rango10000},
        {"filacol", "", 50, ""},
        {"filacol", "", 51, "El rango válido es de 0 a 50"_cp},
        {"vol_op", "", 101, "El rango válido es de 0 a 100"_cp},
        {"gl", "", 0, "El rango válido es de 1 a 1000"_cp},
        {"gl", "", 1000, ""},
        {"estilo", "", -5, ""},
    };
    for (const auto &c : casos) EXPECT_EQ(mensaje(c.clase, c.texto, c.valor), c.esperado) << c.clase << " " << c.texto << " " << c.valor;
}

// Places count from 1, here among three. Command 39 goes to the last place and 42 to the first; 40
// steps one down and 41 one up. A step past either end answers nullopt, not the unchanged place.
TEST(Insercion, LugaresDeApilado) {
    EXPECT_EQ(posicionApilado(39, 2, 3), 3);
    EXPECT_EQ(posicionApilado(42, 3, 3), 1);
    EXPECT_EQ(posicionApilado(40, 1, 3), std::nullopt);
    EXPECT_EQ(posicionApilado(40, 2, 3), 1);
    EXPECT_EQ(posicionApilado(41, 3, 3), std::nullopt);
    EXPECT_EQ(posicionApilado(41, 1, 3), 2);
}

TEST(Insercion, NombresPorDefecto) {
    RegistroLibro libro;
    // The gap is deliberate: the new name must take the free number 2, where counting the pages
    // and adding one would give "pagina3" again.
    for (const char *n : {"pagina1", "pagina3"}) libro.estNombrePagina(libro.agregarPagina(), n);
    EXPECT_STREQ(libro.obtNombrePaginaNuevo().c_str(), "pagina2");
    RegistroPagina *p = libro.obtPagina(1);
    OpcionesInsercion op;
    const struct {
        int32_t tipo;
        const char *nombre;
    } casos[] = {{TIPO_BOTON, "boton1"}, {TIPO_BOTON, "boton2"}, {TIPO_LISTA, "lista1"}};
    // The order of the rows matters, since each insertion stays on the page: the second button
    // must step past "boton1", while the list starts its own numbering at 1.
    for (const auto &c : casos) {
        const ResultadoInsercion r = insertarObjetoEnPagina(libro, p, c.tipo, {0, 0, 50, 50}, op);
        ASSERT_NE(r.objeto, nullptr);
        EXPECT_STREQ(r.objeto->nombre.c_str(), c.nombre);
    }
    // Kinds without a word get the number alone, which the name rule refuses.
    EXPECT_STREQ(libro.obtNombreObjetoNuevo(p, TIPO_GRUPO).c_str(), "1");
    const ResultadoInsercion g = insertarObjetoEnPagina(libro, p, 6, {0, 0, 50, 50}, op);
    EXPECT_EQ(g.objeto, nullptr);
    EXPECT_STREQ(g.mensaje, "El \"Nombre\" no debe contener números\nal inicio"_cp);
    // The refused insertion must leave no half-made object on the page: still the two buttons and
    // the list.
    EXPECT_EQ(libro.obtCantidadObjetos(p), 3);
}

TEST(Insercion, AjustesDelTipo) {
    RegistroLibro libro;
    RegistroPagina *p = libro.agregarPagina();
    OpcionesInsercion op;
    // A folder that does not exist guarantees that no default picture is found, which is what
    // sends the button to elegirImagen. The callbacks stand in for the dialogs, so no window is
    // needed.
    op.carpetaAplicacion = "/no/existe/";
    int dialogos = 0;
    op.elegirImagen = [&]() -> std::optional<std::string> {
        ++dialogos;
        return std::string("/no/existe/sol.png");
    };
    op.preguntarDimensiones = [] { return true; };
    op.medirImagen = [](const std::string &) { return std::optional<PuntoLienzo>(); };
    // A button without its default pictures asks for an image; an unreadable image keeps
    // the dragged size; its caption is its name; centred in the rectangle.
    RegistroObjeto *b = insertarObjetoEnPagina(libro, p, TIPO_BOTON, rectMinimoInsercion({10, 10, 10, 10}), op).objeto;
    EXPECT_EQ(dialogos, 1);
    // A button's x is its centre: the tiny rectangle at 10 is widened to 50, and 10 + 50 / 2 = 35.
    EXPECT_EQ(b->x, 35);
    EXPECT_EQ(b->ancho, 50);
    EXPECT_STREQ(b->propiedadesDe<PropiedadesBoton>()->caption.c_str(), "boton1");
    EXPECT_STREQ(b->propiedadesDe<PropiedadesBoton>()->imagen1.c_str(), "/no/existe/sol.png");
    // A polygon at (0, 0) with the rectangle's four corners.
    RegistroObjeto *pol = insertarObjetoEnPagina(libro, p, TIPO_POLIGONO, {100, 80, 60, 40}, op).objeto;
    EXPECT_EQ(pol->x, 0);
    EXPECT_EQ(pol->ancho, 60);
    const auto &puntos = pol->propiedadesDe<PropiedadesPoligono>()->puntos;
    ASSERT_EQ(puntos.cantidad(), 4);
    // The points hold page coordinates, as the polygon itself sits at 0: this corner is 100 + 60
    // across and 80 + 40 down.
    EXPECT_EQ(puntos.obt(3)->x, 160);
    EXPECT_EQ(puntos.obt(3)->y, 120);
    // A timer stays 32 x 32; a text box's length is the width.
    EXPECT_EQ(insertarObjetoEnPagina(libro, p, TIPO_RELOJ, {5, 5, 200, 90}, op).objeto->ancho, 32);
    RegistroObjeto *c = insertarObjetoEnPagina(libro, p, TIPO_CTEXTO, {5, 6, 70, 50}, op).objeto;
    EXPECT_EQ(c->propiedadesDe<PropiedadesCajaTexto>()->largo, 70);
    // Unlike the button's, this x is the left edge of the rectangle.
    EXPECT_EQ(c->x, 5);
}

// Feeds a sequence of events; answers the last effects.
struct Raton {
    MaquinaArrastre m;
    // The shape's origin stays at (90, 90) whatever the machine answers, so expected positions are
    // worked out from that point. One flag, forma, sets both the shape under the mouse and the
    // current object.
    EfectosRaton ev(ClaseRaton c, int x, int y, bool arrastrando = false, bool forma = false, bool pendiente = false) {
        EntradaRaton e;
        e.clase = c;
        e.x = x;
        e.y = y;
        e.arrastrando = arrastrando;
        e.hayForma = forma;
        e.origenForma = {90, 90};
        e.hayObjetoActual = forma;
        e.tipoPendiente = pendiente;
        return m.procesar(e);
    }
};

TEST(Arrastre, PulsarYSoltarSinMoverNoMueve) {
    Raton r;
    EXPECT_TRUE(r.ev(ClaseRaton::PulsarIzquierdo, 100, 100, false, true).seleccionar);
    const EfectosRaton s = r.ev(ClaseRaton::SoltarIzquierdo, 100, 100, false, true);
    EXPECT_FALSE(s.moverObjeto);
    EXPECT_FALSE(s.insertar);
    EXPECT_EQ(r.m.estado, 0);
}

TEST(Arrastre, PrimerMovimientoNoMueveYLuegoSigueAlRaton) {
    Raton r;
    r.ev(ClaseRaton::PulsarIzquierdo, 100, 100, false, true);
    // The first movement only takes the machine to state 2; the object starts to follow from the
    // next one.
    EXPECT_FALSE(r.ev(ClaseRaton::Mover, 110, 105, true, true).moverObjeto);
    EXPECT_EQ(r.m.estado, 2);
    const EfectosRaton e = r.ev(ClaseRaton::Mover, 120, 130, true, true);
    ASSERT_TRUE(e.moverObjeto);
    // The grip is kept: the press at (100, 100) was 10 right of and 10 below the origin (90, 90),
    // so the mouse at (120, 130) puts the object at (110, 120).
    EXPECT_EQ(e.nuevaPosicion, (PuntoLienzo{110, 120}));
    EXPECT_FALSE(e.dibujarMarco);
    r.ev(ClaseRaton::SoltarIzquierdo, 120, 130, false, true);
    EXPECT_EQ(r.m.estado, 0);
}

TEST(Arrastre, MarcoDeInsercionNormalizado) {
    Raton r;
    r.ev(ClaseRaton::PulsarIzquierdo, 300, 200);
    const EfectosRaton m = r.ev(ClaseRaton::Mover, 100, 150, true);
    EXPECT_TRUE(m.dibujarMarco);
    const EfectosRaton s = r.ev(ClaseRaton::SoltarIzquierdo, 100, 150, false, false, true);
    ASSERT_TRUE(s.insertar);
    // Dragged up and to the left, the corners (300, 200) and (100, 150) still give the smaller x
    // and y as origin and positive sizes, 200 by 50.
    EXPECT_EQ(s.rectInsercion, (RectLienzo{100, 150, 200, 50}));
    EXPECT_TRUE(s.borrarMarco);
    // A click without a drag inserts at the click point, empty.
    r.ev(ClaseRaton::PulsarIzquierdo, 40, 60);
    // The same machine is used again, so this also shows that nothing of the previous frame is
    // left over.
    EXPECT_EQ(r.ev(ClaseRaton::SoltarIzquierdo, 40, 60, false, false, true).rectInsercion, (RectLienzo{40, 60, 0, 0}));
}

// Drives the machine directly because Raton has no way to set a grabbed point. The grabbed point
// wins over the shape under it: the press does not select.
TEST(Arrastre, PuntoAgarradoNoMueveElObjeto) {
    MaquinaArrastre m;
    EntradaRaton e;
    e.clase = ClaseRaton::PulsarIzquierdo;
    e.hayForma = e.hayObjetoActual = true;
    e.puntoAgarrado = 2;
    EfectosRaton r = m.procesar(e);
    EXPECT_FALSE(r.seleccionar);
    EXPECT_TRUE(m.arrastrePuntoActivo);
    // The same entry is reused, so the shape and the grabbed point stay set. A point moves on the
    // very first movement, without the wait an object has.
    e.clase = ClaseRaton::Mover;
    e.arrastrando = true;
    r = m.procesar(e);
    EXPECT_TRUE(r.moverPunto);
    EXPECT_FALSE(r.moverObjeto);
    EXPECT_FALSE(r.dibujarMarco);
}

}  // namespace
