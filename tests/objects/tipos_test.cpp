// The kinds' builtins run on their state, with no display: each row calls one builtin on
// objects of a page of the tests' own (tests/objects/pagina.h) and checks the state it
// leaves, what the object's window side was asked and the events raised.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "book/tipo_objeto.h"
#include "engine/object.h"
#include "objects/etiqueta.h"
#include "objects/grupo.h"
#include "tests/objects/pagina.h"

namespace {

using builtins::Arg;

std::string color(RegistroColor c) {
    return std::to_string(c.rojo) + "," + std::to_string(c.verde) + "," + std::to_string(c.azul);
}

std::string fuente(const RegistroFuente &f) {
    return std::to_string(f.puntos) + "/" + std::to_string(f.estilo) + "/" + std::to_string(f.peso) + "/" +
           std::to_string(f.subrayado) + "/" + f.cara.c_str();
}

// The label's window side: notes what it is asked.
class LadoEtiquetaAnotado : public LadoEtiqueta {
public:
    explicit LadoEtiquetaAnotado(Pagina &p) : p_(p) {}
    void mostrarTexto(const std::string &t) override { p_.anotar("texto " + t); }
    void mostrarFuente(const RegistroFuente &f) override { p_.anotar("fuente " + fuente(f)); }
    void mostrarColor(RegistroColor c) override { p_.anotar("color " + color(c)); }
    void mostrarAngulo(float g) override { p_.anotar("angulo " + std::to_string(static_cast<int>(g))); }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculta"); }
    void actualizar() override { p_.anotar("actualizar"); }
    void destruir() override { p_.anotar("destruir"); }

private:
    Pagina &p_;
};

class Tipos : public cells::StackTest {
protected:
    void SetUp() override {
        StackTest::SetUp();
        vincularBuiltinsEtiqueta();
        vincularBuiltinsGrupo();
    }

    PEtiqueta &etiqueta(const char *nombre, const char *texto = "Hola") {
        auto *e = new PEtiqueta(pagina, nombre, texto, 10, 20);
        e->lado = std::make_unique<LadoEtiquetaAnotado>(pagina);
        e->eventosActivos = 1;
        return *e;
    }

    Pagina pagina;
};

// ---- The label ----

std::string estadoEtiqueta(const PEtiqueta &e) {
    return e.texto + " | " + color(e.color1) + " " + color(e.color2) + " " + color(e.color3) + " | " +
           fuente(e.fuente);
}

struct CasoEtiqueta {
    const char *builtin;
    std::vector<Arg> args;  // after the label's name
    std::string estado;     // estadoEtiqueta afterwards
    std::string trazas;     // window side and events, in order
};

TEST_F(Tipos, EachLabelBuiltinChangesTheStateAsksItsWindowAndRaisesChange) {
    const std::string porDefecto = "Hola | 0,0,0 0,0,255 255,0,0 | ";
    const CasoEtiqueta casos[] = {
        {"zsetiquetaesttexto", {"Adios"}, "Adios | 0,0,0 0,0,255 255,0,0 | 8/90/90/0/MS Sans Serif",
         "texto Adios; evento 16"},
        {"zsetiquetaestcolor1", {300, 2, -1}, "Hola | 44,2,255 0,0,255 255,0,0 | 8/90/90/0/MS Sans Serif",
         "color 44,2,255; evento 16"},
        // The other two colours show only at the next hover or press.
        {"zsetiquetaestcolor2", {1, 2, 3}, "Hola | 0,0,0 1,2,3 255,0,0 | 8/90/90/0/MS Sans Serif", "evento 16"},
        {"zsetiquetaestcolor3", {4, 5, 6}, "Hola | 0,0,0 0,0,255 4,5,6 | 8/90/90/0/MS Sans Serif", "evento 16"},
        {"zsetiquetaestfuente", {12, 93, 92, 7, "Arial"}, "Hola | 0,0,0 0,0,255 255,0,0 | 12/93/92/1/Arial",
         "fuente 12/93/92/1/Arial; evento 16"},
        // A font that cannot be made changes nothing.
        {"zsetiquetaestfuente", {0, 90, 90, 0, "Arial"}, porDefecto + "8/90/90/0/MS Sans Serif", ""},
        {"zsetiquetaestdimensionfuente", {0}, porDefecto + "8/90/90/0/MS Sans Serif", ""},
        {"zsetiquetaestnombrefuente", {"Courier"}, porDefecto + "8/90/90/0/Courier",
         "fuente 8/90/90/0/Courier; evento 16"},
        {"zsetiquetaestsubrayadofuente", {5}, porDefecto + "8/90/90/1/MS Sans Serif",
         "fuente 8/90/90/1/MS Sans Serif; evento 16"},
        // The weight as an offset from normal.
        {"zsetiquetaestgrosorfuente", {2}, porDefecto + "8/90/92/0/MS Sans Serif",
         "fuente 8/90/92/0/MS Sans Serif; evento 16"},
        {"zsetiquetaestestilofuente", {94}, porDefecto + "8/94/90/0/MS Sans Serif",
         "fuente 8/94/90/0/MS Sans Serif; evento 16"},
        {"zsetiquetaestdimensionfuente", {20}, porDefecto + "20/90/90/0/MS Sans Serif",
         "fuente 20/90/90/0/MS Sans Serif; evento 16"},
    };
    for (const CasoEtiqueta &c : casos) {
        pagina.objetos.clear();
        PEtiqueta &e = etiqueta("e");
        e.fuente.cara = "MS Sans Serif";
        pagina.trazasNuevas();
        std::vector<Arg> args{"e"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(llamar(c.builtin, args), "") << c.builtin;
        EXPECT_EQ(estadoEtiqueta(e), c.estado) << c.builtin;
        EXPECT_EQ(pagina.trazasNuevas(), c.trazas) << c.builtin;
    }
}

TEST_F(Tipos, ALabelBuiltinReachesEveryLabelOfThatNameAndNoOther) {
    PEtiqueta &a = etiqueta("e");
    PEtiqueta &otra = etiqueta("f");
    PEtiqueta &b = etiqueta("e");
    PEtiqueta &muerta = etiqueta("e");
    muerta.vivo = 0;
    PEtiqueta &ajena = etiqueta("e");
    ajena.instanciaScript = duenoPerdido();  // made by another script object
    llamar("zsetiquetaesttexto", {"e", "nuevo"});
    EXPECT_EQ(a.texto, "nuevo");
    EXPECT_EQ(b.texto, "nuevo");
    EXPECT_EQ(otra.texto, "Hola");
    EXPECT_EQ(muerta.texto, "Hola");
    EXPECT_EQ(ajena.texto, "Hola");
    // The name is compared exactly.
    llamar("zsetiquetaesttexto", {"E", "otro"});
    EXPECT_EQ(a.texto, "nuevo");
}

TEST_F(Tipos, ALabelFollowsTheMouseOnlyWhileLiveAndGoesBackToItsNormalColour) {
    PEtiqueta &e = etiqueta("e");
    e.cursor = 3;
    e.alPasarRaton();
    EXPECT_EQ(pagina.trazasNuevas(), "");  // in design, the mouse does nothing
    e.estActivo(true);
    EXPECT_EQ(e.arrastrable, 0);
    e.alPasarRaton();
    e.alPulsarRaton();
    e.alPulsarRaton();
    e.alSoltarRaton();
    EXPECT_EQ(pagina.trazasNuevas(), "puntero 3; color 0,0,255; puntero 3; color 255,0,0; puntero 3; puntero 3; "
                                     "color 0,0,255");
    e.alPulsarRaton();
    e.restaurarEstadoNormal();
    EXPECT_EQ(e.pulsado, 0);
    EXPECT_EQ(pagina.trazasNuevas(), "puntero 3; color 255,0,0; puntero 0; color 0,0,0");
    e.estActivo(false);
    EXPECT_EQ(e.arrastrable, 1);
    EXPECT_EQ(pagina.trazasNuevas(), "puntero de la pagina; color 0,0,0");
}

TEST_F(Tipos, ALabelsCommonOperationsRaiseTheirEventsAfterTheirEffect) {
    PEtiqueta &e = etiqueta("e");
    pagina.trazasNuevas();
    e.estVisible(false);
    EXPECT_EQ(e.visible, 0);
    e.rotar(90);
    EXPECT_FLOAT_EQ(e.angulo, 90 * 3.14f / 180);
    e.estOpacidad(40);
    EXPECT_EQ(e.opacidad, 40);
    e.estDimensiones(300, 300);  // a label keeps the size of its first text
    e.estPosicion(5, 6);
    EXPECT_EQ(e.posicion(), (Coordenada{5, 6}));
    EXPECT_EQ(pagina.trazasNuevas(), "oculta; evento 13; evento 16; angulo 90; evento 15; evento 16; evento 16; e a 5,6");
}

// ---- The group ----

TEST_F(Tipos, AGroupMovesItsMembersOnceEachAndFollowsNestedGroups) {
    PGrupo &g = *crearGrupo(pagina, "g", 0, 0);
    PGrupo &interior = *crearGrupo(pagina, "i", 0, 0);
    etiqueta("a");
    etiqueta("b");
    const std::pair<const char *, const char *> uniones[] = {{"g", "a"}, {"g", "i"}, {"i", "b"}, {"i", "a"}, {"g", "g"}};
    for (const auto &[grupo, miembro] : uniones)
        EXPECT_EQ(llamar("zsgrupoadicionarobjeto", {grupo, miembro}), "");
    // A group that is not there, or an object that is not, adds nothing.
    llamar("zsgrupoadicionarobjeto", {"x", "a"});
    llamar("zsgrupoadicionarobjeto", {"g", "x"});
    EXPECT_EQ(g.miembros.size(), 3u);
    pagina.trazasNuevas();
    g.moverA(5, 10);
    EXPECT_EQ(pagina.trazasNuevas(), "a a 15,30; b a 15,30");
    EXPECT_EQ(g.posicion(), (Coordenada{5, 10}));
    EXPECT_EQ(interior.posicion(), (Coordenada{5, 10}));
    // An empty group does nothing at all.
    PGrupo &vacio = *crearGrupo(pagina, "v", 1, 2);
    vacio.moverA(50, 50);
    EXPECT_EQ(vacio.posicion(), (Coordenada{1, 2}));
    EXPECT_EQ(pagina.trazasNuevas(), "");
}

}  // namespace
