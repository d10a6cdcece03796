// The kinds' builtins run on their state, with no display: each row calls one builtin on
// objects of a page of the tests' own (tests/objects/pagina.h) and checks the state it
// leaves, what the object's window side was asked and the events raised.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "book/tipo_objeto.h"
#include "engine/object.h"
#include "objects/boton.h"
#include "objects/etiqueta.h"
#include "objects/grupo.h"
#include "objects/imagen.h"
#include "objects/input.h"
#include "objects/lista.h"
#include "objects/poligono.h"
#include "objects/timer.h"
#include "tests/objects/casos.h"

namespace {

// The label's window side: notes what it is asked.
class LadoEtiquetaAnotado : public LadoEtiqueta {
public:
    // The side keeps a reference to the page and does not own it, so the page has to outlive every
    // side that notes into it.
    explicit LadoEtiquetaAnotado(Pagina &p) : p_(p) {}
    void mostrarTexto(const std::string &t) override { p_.anotar("texto " + t); }
    // A font is noted as its five values joined by slashes: size, style, weight, underline and
    // face, as in "12/93/92/1/Arial". An empty face leaves the last slash bare.
    void mostrarFuente(const RegistroFuente &f) override { p_.anotar("fuente " + fuente(f)); }
    void mostrarColor(RegistroColor c) override { p_.anotar("color " + color(c)); }
    // The angle comes here in degrees and is cut to a whole number, so a row can expect "angulo
    // 90" whatever the float's decimals. The label's own state keeps the same turn in radians.
    void mostrarAngulo(float g) override { p_.anotar("angulo " + std::to_string(static_cast<int>(g))); }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculta"); }
    void actualizar() override { p_.anotar("actualizar"); }
    void destruir() override { p_.anotar("destruir"); }

private:
    Pagina &p_;
};

// The button's window side: notes what it is asked.
class LadoBotonAnotado : public LadoBoton {
public:
    explicit LadoBotonAnotado(Pagina &p) : p_(p) {}
    // The path is dropped from the note, because it depends on where the test data lies. Pictures
    // count from 0 here while `mostrarLook` counts looks from 1: setting the hover picture notes
    // "cargar 1", and showing it notes "look 2".
    void cargarImagen(int look, const char *) override { p_.anotar("cargar " + std::to_string(look)); }
    void ponerImagen(int look, const ImagenDada &) override { p_.anotar("poner " + std::to_string(look)); }
    void copiarImagen(int desde, int hasta) override {
        // The two numbers are run together with no space, so copying picture 0 onto picture 1
        // reads "copiar 01".
        p_.anotar("copiar " + std::to_string(desde) + std::to_string(hasta));
    }
    void redibujar() override { p_.anotar("redibujar"); }
    void mostrarLook(int look, RegistroColor c) override { p_.anotar("look " + std::to_string(look) + " " + color(c)); }
    void mostrarTexto(const std::string &t) override { p_.anotar("texto " + t); }
    void mostrarFuente(const RegistroFuente &f) override { p_.anotar("fuente " + fuente(f)); }
    void mostrarColorTexto(RegistroColor c) override { p_.anotar("color " + color(c)); }
    void mostrarAngulo(float g) override { p_.anotar("angulo " + std::to_string(static_cast<int>(g))); }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculto"); }
    void actualizar() override { p_.anotar("actualizar"); }
    void destruir() override { p_.anotar("destruir"); }

private:
    Pagina &p_;
};

// The image's window side.
class LadoImagenAnotado : public LadoImagen {
public:
    explicit LadoImagenAnotado(Pagina &p) : p_(p) {}
    // Unlike the button's side, the image's pictures count from 1: its first picture gives "cargar
    // 1" and its second "cargar 2".
    void cargarImagen(int n, const char *) override { p_.anotar("cargar " + std::to_string(n)); }
    void ponerImagen(int n, const ImagenDada &) override { p_.anotar("poner " + std::to_string(n)); }
    void redibujar() override { p_.anotar("redibujar"); }
    void mostrar(int n) override { p_.anotar("mostrar " + std::to_string(n)); }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculta"); }
    void actualizar() override { p_.anotar("actualizar"); }
    void destruir() override { p_.anotar("destruir"); }

private:
    Pagina &p_;
};

// The timer's window side: a timer that runs when it is told to.
class LadoTimerAnotado : public LadoTimer {
public:
    explicit LadoTimerAnotado(Pagina &p) : p_(p) {}
    // No clock runs: starting notes the interval and sets the flag, and it succeeds each time. It
    // may be called on a running timer, which is how a new interval is taken up: the trace then
    // shows a second "iniciar" with no "detener" before it.
    bool iniciar(int ms) override {
        p_.anotar("iniciar " + std::to_string(ms));
        enMarcha_ = true;
        return true;
    }
    void detener() override {
        p_.anotar("detener");
        enMarcha_ = false;
    }
    // A query leaves no note, here as in the other sides' getters, so asking for the state in the
    // middle of a test does not disturb the expected trace.
    bool enMarcha() const override { return enMarcha_; }
    void mostrarIcono(bool v) override { p_.anotar(v ? "icono" : "sin icono"); }
    void redibujar() override { p_.anotar("redibujar"); }
    void destruir() override { p_.anotar("destruir"); }

private:
    Pagina &p_;
    bool enMarcha_ = false;
};

// The polygon's window side: its rectangle is the points' box.
class LadoPoligonoAnotado : public LadoPoligono {
public:
    // The polygon is held by reference and not copied, so the box is worked out from its points as
    // they are at each call. The polygon must outlive its side.
    LadoPoligonoAnotado(Pagina &p, const PPoligono &poligono) : p_(p), poligono_(poligono) {}
    void mostrarForma() override { p_.anotar("forma"); }
    Rectangulo rectangulo() const override {
        // With no points there is no first one to start the box from, so an empty rectangle is
        // answered before `puntos[0]` is read.
        if (poligono_.puntos.empty()) return {};
        // The box starts as the first point alone and grows to take in the others. Starting from 0
        // instead would wrongly pull the origin into polygons that lie away from it.
        int x0 = poligono_.puntos[0].x, y0 = poligono_.puntos[0].y, x1 = x0, y1 = y0;
        for (const Coordenada &c : poligono_.puntos) {
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        }
        // The size is the plain difference of the extremes, with no pixel added: 0,0 10,0 0,20
        // gives 10x20, a further point at 30,5 makes it 30x20, and a single point gives 0x0.
        return {x0, y0, x1 - x0, y1 - y0};
    }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculto"); }
    void actualizar() override { p_.anotar("actualizar"); }
    void destruir() override { p_.anotar("destruir"); }

private:
    Pagina &p_;
    const PPoligono &poligono_;
};

// The text box's window side: a box 10 pixels a point high, as wide as asked; an edit
// typed "escrito\nahora".
class LadoInputAnotado : public LadoInput {
public:
    explicit LadoInputAnotado(Pagina &p) : p_(p) {}
    void mostrarTexto(const std::string &t) override { p_.anotar("texto " + t); }
    // The height follows from the font alone and the width is kept, so the answer tells the state
    // its new size: a font of 2 points in a box 60 wide answers 60x20, one of 8 points 60x80.
    Tamano mostrarFuente(const RegistroFuente &f) override {
        p_.anotar("fuente " + fuente(f));
        alto_ = 10 * f.puntos;
        return {ancho_, alto_};
    }
    // Only the width can be asked for; the height stays as the last font left it, and the answer
    // gives both. Nothing is noted, so a resize has to be checked through the state's own numbers.
    Tamano dimensionar(int ancho) override {
        ancho_ = ancho;
        return {ancho_, alto_};
    }
    void mostrarColorTexto(RegistroColor c) override { p_.anotar("color " + color(c)); }
    void mostrarColorMarco(RegistroColor c) override { p_.anotar("marco " + color(c)); }
    void mostrarMarco(bool v) override { p_.anotar(v ? "con marco" : "sin marco"); }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculta"); }
    void actualizar() override { p_.anotar("actualizar"); }
    void refrescarPagina() override { p_.anotar("refrescar"); }
    void iniciarEdicion() override {
        p_.anotar("editar");
        editando_ = true;
    }
    bool editando() const override { return editando_; }
    // The edit is over before its text is handed back, so `editando()` answers false from then on.
    // No note is left: a test recognises this step by the fixed text turning up in the state.
    std::string terminarEdicion() override {
        editando_ = false;
        return "escrito ahora";
    }
    void olvidarEdicion() override { p_.anotar("editada"); }
    void destruir() override { p_.anotar("destruir"); }

private:
    Pagina &p_;
    // A starting height of 80 agrees with the default font of 8 points, so the size is right even
    // before a font has been shown. The width of 100 holds until `dimensionar` is called.
    int ancho_ = 100;
    int alto_ = 80;
    bool editando_ = false;
};

// The list's window side: a list box of strings, unsorted, with a selection; its answers
// are what the state passes on.
class LadoListaAnotado : public LadoLista {
public:
    explicit LadoListaAnotado(Pagina &p) : p_(p) {}
    // The items live in this side and not in the list's state, which asks for them through
    // `contar` and `texto`. The edits below leave no notes; the rows see them in the items
    // themselves.
    int contar() const override { return static_cast<int>(elementos.size()); }
    // There is no range check, so n must lie from 0 to `contar()` - 1. The row that asks for item
    // 5 of two expects an empty text, which means the caller has to settle the range before coming
    // here.
    std::string texto(int n) const override { return elementos[static_cast<size_t>(n)]; }
    void adicionar(const std::string &t) override { elementos.push_back(t); }
    // Positions from 0 to the count are valid, the count itself meaning the end: with two items, 2
    // appends. A position of 3 must be turned away by the caller, since an iterator past the end
    // cannot be used.
    void insertar(const std::string &t, int n) override { elementos.insert(elementos.begin() + n, t); }
    void eliminar(int n) override { elementos.erase(elementos.begin() + n); }
    void cambiarTexto(int n, const std::string &t) override { elementos[static_cast<size_t>(n)] = t; }
    void vaciar() override { elementos.clear(); }
    // The whole text has to match, case included. With duplicates the lowest position is answered,
    // and -1 when there is none.
    int buscar(const std::string &t) const override {
        for (size_t i = 0; i < elementos.size(); ++i)
            if (elementos[i] == t) return static_cast<int>(i);
        return -1;
    }
    // As an unsorted list, it keeps items in the order they were added or inserted, which is what
    // the rows expect to read back.
    bool ordenada() const override { return false; }
    void seleccionar(int n) override { seleccion = n; }
    void quitarSeleccion() override { seleccion = -1; }
    void llenar(char separador, const std::string &t) override {
        // The filling is only noted and no item is added, so the row for `zslistaestvalor` ends
        // with an empty list. The note starts from a std::string because adding a char to a
        // literal would move a pointer instead of joining text.
        p_.anotar(std::string("llenar ") + separador + " " + t);
    }
    // At most one item can be selected, so nothing needs joining and the separator is ignored.
    // With no selection the answer is an empty text.
    std::string textosSeleccionados(const std::string &) const override {
        return seleccion < 0 ? "" : texto(seleccion);
    }
    // The position is followed by a newline even when it stands alone: item 1 selected gives
    // "1\n".
    std::string indicesSeleccionados() const override { return seleccion < 0 ? "" : std::to_string(seleccion) + "\n"; }
    void mostrarFuente(const RegistroFuente &f) override { p_.anotar("fuente " + fuente(f)); }
    void mostrarColorFondo(RegistroColor c) override { p_.anotar("fondo " + color(c)); }
    void mostrarColorFuente(RegistroColor c) override { p_.anotar("color " + color(c)); }
    void ponerTooltip(const std::string &t) override { tooltip_ = t; }
    std::string tooltip() const override { return tooltip_; }
    void mostrarPuntero(int n) override { p_.anotar("puntero " + std::to_string(n)); }
    void refrescar() override { p_.anotar("refrescar"); }
    void mostrarActivo(bool a) override { p_.anotar(a ? "activa" : "inactiva"); }
    void mostrarVisible(bool v) override { p_.anotar(v ? "visible" : "oculta"); }
    void dimensionar() override { p_.anotar("dimensionar"); }
    void redibujar() override { p_.anotar("redibujar"); }
    void destruir() override { p_.anotar("destruir"); }

    // Two starting items give the rows a first, a last and a just-outside position (0, 1 and 2)
    // without filling the list beforehand.
    std::vector<std::string> elementos{"uno", "dos"};
    // -1 means no selection. It is public so that `estadoLista` can read it directly. Adding,
    // inserting or removing items does not adjust it.
    int seleccion = -1;

private:
    Pagina &p_;
    std::string tooltip_;
};

// The fixture for the tests below. It binds the builtins of all eight kinds, so a test can run any
// of them by name through `llamar`, and it makes buttons and labels whose window sides note into
// the page. A test then calls a builtin or a method and compares the state with one string and the
// noted requests and events, in order, with another.
class Tipos : public CasosDeTipos {
protected:
    // The base class is set up first, then each kind binds its own routines. A further kind needs
    // its binding call added here before its builtins can be tested.
    void SetUp() override {
        CasosDeTipos::SetUp();
        vincularBuiltinsEtiqueta();
        vincularBuiltinsGrupo();
        vincularBuiltinsBoton();
        vincularBuiltinsImagen();
        vincularBuiltinsReloj();
        vincularBuiltinsPoligono();
        vincularBuiltinsCajaTexto();
        vincularBuiltinsLista();
    }

    // The reference is for the test's use only: objects added to the page belong to its list,
    // which wraps them in unique_ptr, so a test must not delete what it gets here.
    PBoton &boton(const char *nombre) {
        auto *b = new PBoton(pagina, nombre, 10, 20, 30, 40);
        // The side is attached after construction, so it cannot note anything the constructor did.
        // `eventosActivos` is then set by hand, for the rows expect the change event, "evento 16",
        // after most setters.
        b->lado = std::make_unique<LadoBotonAnotado>(pagina);
        b->eventosActivos = 1;
        return *b;
    }

    // The default text and the position 10,20 are relied on further down: the label rows expect
    // "Hola", and the group test works out where its labels land from 10,20.
    PEtiqueta &etiqueta(const char *nombre, const char *texto = "Hola") {
        auto *e = new PEtiqueta(pagina, nombre, texto, 10, 20);
        e->lado = std::make_unique<LadoEtiquetaAnotado>(pagina);
        e->eventosActivos = 1;
        return *e;
    }
};

// ---- The label ----

std::string estadoEtiqueta(const PEtiqueta &e) {
    // The whole state goes into one string: text, then the normal, hover and pressed colours, then
    // the font. A row thus also fails when a builtin changes a field it should have left alone.
    return e.texto + " | " + color(e.color1) + " " + color(e.color2) + " " + color(e.color3) + " | " +
           fuente(e.fuente);
}

// The arguments go in raw and the expected state shows what is stored. Colour parts wrap to a
// byte: 300 becomes 300 - 256 = 44 and -1 becomes 255. Any underline other than 0 becomes 1, as 7
// and 5 do. The weight is stored as given by the full font builtin (92), but
// `zsetiquetaestgrosorfuente` adds it to 90, so 2 gives 92.
TEST_F(Tipos, EachLabelBuiltinChangesTheStateAsksItsWindowAndRaisesChange) {
    // It stops before the font, so each font row can append just the font it expects.
    const std::string porDefecto = "Hola | 0,0,0 0,0,255 255,0,0 | ";
    // A row holds the builtin, its arguments after the object's name, its answer, the state
    // afterwards and the notes left. The name is left out because each row works on the object "o"
    // that the factory makes.
    const std::vector<Caso> casos = {
        {"zsetiquetaesttexto", {"Adios"}, "", "Adios | 0,0,0 0,0,255 255,0,0 | 8/90/90/0/MS Sans Serif",
         "texto Adios; evento 16"},
        {"zsetiquetaestcolor1", {300, 2, -1}, "", "Hola | 44,2,255 0,0,255 255,0,0 | 8/90/90/0/MS Sans Serif",
         "color 44,2,255; evento 16"},
        // The other two colours show only at the next hover or press.
        {"zsetiquetaestcolor2", {1, 2, 3}, "", "Hola | 0,0,0 1,2,3 255,0,0 | 8/90/90/0/MS Sans Serif", "evento 16"},
        {"zsetiquetaestcolor3", {4, 5, 6}, "", "Hola | 0,0,0 0,0,255 4,5,6 | 8/90/90/0/MS Sans Serif", "evento 16"},
        {"zsetiquetaestfuente", {12, 93, 92, 7, "Arial"}, "", "Hola | 0,0,0 0,0,255 255,0,0 | 12/93/92/1/Arial",
         "fuente 12/93/92/1/Arial; evento 16"},
        // A font that cannot be made changes nothing.
        {"zsetiquetaestfuente", {0, 90, 90, 0, "Arial"}, "", porDefecto + "8/90/90/0/MS Sans Serif", ""},
        {"zsetiquetaestdimensionfuente", {0}, "", porDefecto + "8/90/90/0/MS Sans Serif", ""},
        {"zsetiquetaestnombrefuente", {"Courier"}, "", porDefecto + "8/90/90/0/Courier",
         "fuente 8/90/90/0/Courier; evento 16"},
        {"zsetiquetaestsubrayadofuente", {5}, "", porDefecto + "8/90/90/1/MS Sans Serif",
         "fuente 8/90/90/1/MS Sans Serif; evento 16"},
        // The weight as an offset from normal.
        {"zsetiquetaestgrosorfuente", {2}, "", porDefecto + "8/90/92/0/MS Sans Serif",
         "fuente 8/90/92/0/MS Sans Serif; evento 16"},
        {"zsetiquetaestestilofuente", {94}, "", porDefecto + "8/94/90/0/MS Sans Serif",
         "fuente 8/94/90/0/MS Sans Serif; evento 16"},
        {"zsetiquetaestdimensionfuente", {20}, "", porDefecto + "20/90/90/0/MS Sans Serif",
         "fuente 20/90/90/0/MS Sans Serif; evento 16"},
    };
    // What is passed is a way to make a label and not a label, since each row's expected state
    // starts from the defaults and not from what the row before it left.
    probar<PEtiqueta>(
        casos,
        [this]() -> PEtiqueta & {
            PEtiqueta &e = etiqueta("o");
            // The face is written straight into the state, not through a builtin, so the rows
            // start from a known face with no note or event of its own.
            e.fuente.cara = "MS Sans Serif";
            return e;
        },
        estadoEtiqueta);
}

// Four labels share the name and only two may change. `b` comes after a label of another name, so
// a search that stopped at the first match would leave it at "Hola".
TEST_F(Tipos, ALabelBuiltinReachesEveryLabelOfThatNameAndNoOther) {
    PEtiqueta &a = etiqueta("e");
    PEtiqueta &otra = etiqueta("f");
    PEtiqueta &b = etiqueta("e");
    PEtiqueta &muerta = etiqueta("e");
    // The label is marked dead but stays in the page's list, so the builtin still meets it there
    // and has to pass over it.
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
    // A number unlike the 0 used for the normal pointer, so the trace tells the label's own cursor
    // from a restored one.
    e.cursor = 3;
    e.alPasarRaton();
    EXPECT_EQ(pagina.trazasNuevas(), "");  // in design, the mouse does nothing
    e.estActivo(true);
    EXPECT_EQ(e.arrastrable, 0);
    e.alPasarRaton();
    e.alPulsarRaton();
    e.alPulsarRaton();
    e.alSoltarRaton();
    // By call: the hover sets the pointer and the second colour, the first press the third colour,
    // the second press only the pointer because the label is already pressed, and the release goes
    // back to the second colour since the mouse is still over it.
    EXPECT_EQ(pagina.trazasNuevas(), "puntero 3; color 0,0,255; puntero 3; color 255,0,0; puntero 3; puntero 3; "
                                     "color 0,0,255");
    e.alPulsarRaton();
    // Restoring works without a release: the press is forgotten, and the pointer and first colour
    // come back. This covers a mouse that leaves while the button is held.
    e.restaurarEstadoNormal();
    EXPECT_EQ(e.pulsado, 0);
    EXPECT_EQ(pagina.trazasNuevas(), "puntero 3; color 255,0,0; puntero 0; color 0,0,0");
    e.estActivo(false);
    EXPECT_EQ(e.arrastrable, 1);
    // Going back to design hands the pointer to the page and shows the normal colour again,
    // although it was already showing.
    EXPECT_EQ(pagina.trazasNuevas(), "puntero de la pagina; color 0,0,0");
}

TEST_F(Tipos, ALabelsCommonOperationsRaiseTheirEventsAfterTheirEffect) {
    PEtiqueta &e = etiqueta("e");
    // Drops whatever making the label noted, so the trace compared at the end starts with the
    // hiding.
    pagina.trazasNuevas();
    e.estVisible(false);
    EXPECT_EQ(e.visible, 0);
    e.rotar(90);
    // The state keeps radians worked out with 3.14 as pi: 90 * 3.14 / 180 = 1.57. With a more
    // exact pi the result would be about 1.5708, too far off for this comparison.
    EXPECT_FLOAT_EQ(e.angulo, 90 * 3.14f / 180);
    e.estOpacidad(40);
    EXPECT_EQ(e.opacidad, 40);
    e.estDimensiones(300, 300);  // a label keeps the size of its first text
    e.estPosicion(5, 6);
    EXPECT_EQ(e.posicion(), (Coordenada{5, 6}));
    // Each effect is noted ahead of its events: "oculta" before 13 and 16, "angulo 90" before 15
    // and 16. The move ends the trace with no event after it.
    EXPECT_EQ(pagina.trazasNuevas(),
              "oculta; evento 13; evento 16; angulo 90; evento 15; evento 16; evento 16; e a 5,6");
}

// ---- The button ----

std::string estadoBoton(const PBoton &b) {
    // The last group is four digits run together: normal picture set, has a hover look, has a
    // pressed look, and the look showing. "1001" is a button with only its normal picture, showing
    // look 1.
    return b.texto + " | " + color(b.color1) + " " + color(b.color2) + " " + color(b.color3) + " | " +
           fuente(b.fuente) + " | " + std::to_string(b.imagen1Puesta) + std::to_string(b.conHover) +
           std::to_string(b.conPulsado) + std::to_string(b.look);
}

TEST_F(Tipos, EachButtonBuiltinChangesTheStateOrAnswersIt) {
    // Any file that exists will do, because the noting side does not open it. What counts is the
    // contrast with "no/existe.png", which is refused before the side is asked.
    const std::string fichero = TARVO_TEST_DATA "/objects/pagina.h";
    const std::string normal = "Texto | 0,0,0 0,0,0 0,0,0 | 8/90/90/0/ | 1001";
    // Setting only the pressed picture turns "1001" into "1111": the picture is loaded as number
    // 2, and number 0 is copied to 1 so that the hover look exists too. Answers are the cells left
    // on the stack, joined by spaces, with texts in quotes.
    const std::vector<Caso> casos = {
        {"zsbotonesttexto", {"Ir"}, "", "Ir | 0,0,0 0,0,0 0,0,0 | 8/90/90/0/ | 1001", "texto Ir; evento 16"},
        {"zsbotonestimagen1", {fichero}, "", normal, "cargar 0; redibujar; evento 16"},
        // Looks 2 and 3 show when the button enters them; a pressed picture alone gives it
        // a hover look made from the normal picture.
        {"zsbotonestimagen2", {fichero}, "", "Texto | 0,0,0 0,0,0 0,0,0 | 8/90/90/0/ | 1101", "cargar 1; evento 16"},
        {"zsbotonestimagen3", {fichero}, "", "Texto | 0,0,0 0,0,0 0,0,0 | 8/90/90/0/ | 1111",
         "cargar 2; copiar 01; evento 16"},
        // A file that is not there changes nothing.
        {"zsbotonestimagen1", {"no/existe.png"}, "", normal, ""},
        {"zsbotonestcolor1", {1, 2, 3}, "", "Texto | 1,2,3 0,0,0 0,0,0 | 8/90/90/0/ | 1001",
         "color 1,2,3; actualizar; evento 16"},
        {"zsbotonestcolor3", {4, 5, 6}, "", "Texto | 0,0,0 0,0,0 4,5,6 | 8/90/90/0/ | 1001", "actualizar; evento 16"},
        // The caption's font raises no event.
        {"zsbotonestfuente", {10, 93, 91, 1, "Arial"}, "", "Texto | 0,0,0 0,0,0 0,0,0 | 10/93/91/1/Arial | 1001",
         "fuente 10/93/91/1/Arial; redibujar"},
        {"zsbotonestgrosorfuente", {2}, "", "Texto | 0,0,0 0,0,0 0,0,0 | 8/90/92/0/ | 1001",
         "fuente 8/90/92/0/; redibujar"},
        {"zsbotonestdimensionfuente", {-3}, "", normal, ""},
        {"zsbotonobttexto", {}, "\"Texto\"", normal, ""},
        {"zsbotonobtcolor2", {}, "0 0 0", normal, ""},
        // The font, then the normal caption colour.
        {"zsbotonobtfuente", {}, "8 90 90 0 \"\" 0 0 0", normal, ""},
    };
    probar<PBoton>(casos, [this]() -> PBoton & { return boton("o"); }, estadoBoton);
    // A getter that reaches nothing answers nothing.
    EXPECT_EQ(llamar("zsbotonobttexto", {"nadie"}), "");
}

TEST_F(Tipos, AButtonsLooksFollowTheMouseWhileLive) {
    PBoton &b = boton("b");
    // The hover and pressed looks are given while still in design, so that once live the mouse has
    // looks 2 and 3 to move to. The notes this leaves are cleared before the mouse calls.
    b.estImagen2("");
    b.estImagen3("");
    b.estActivo(true);
    pagina.trazasNuevas();
    b.alPasarRaton();
    b.alPulsarRaton();
    EXPECT_EQ(b.pulsado, 1);
    b.alSoltarRaton();
    b.restaurarEstadoNormal();
    EXPECT_EQ(b.look, 1);
    // The looks go 2, 3, 2, 1 for hover, press, release and restore. Unlike the label, the button
    // sets the pointer on the hover only, not on the press or release, and the restore ends in
    // "actualizar" where the mouse steps redraw.
    EXPECT_EQ(pagina.trazasNuevas(), "puntero 1; look 2 0,0,0; redibujar; look 3 0,0,0; redibujar; look 2 0,0,0; "
                                     "redibujar; puntero 0; look 1 0,0,0; actualizar");
    // In design the mouse does nothing and the button is draggable.
    b.estActivo(false);
    b.alPasarRaton();
    EXPECT_EQ(b.look, 1);
    EXPECT_EQ(b.arrastrable, 1);
    // Size and picture changes rebuild the display pictures with the state's numbers.
    b.estDimensiones(50, 60);
    b.rotar(90);
    b.estOpacidad(40);
    b.estAnguloHue(70);
    // These are read from the picture parameters and not from the trace, since the display
    // pictures are built from them. The angle is in radians, again with 3.14 as pi.
    EXPECT_EQ(b.parametrosBitmap.ancho, 50);
    EXPECT_EQ(b.parametrosBitmap.alto, 60);
    EXPECT_FLOAT_EQ(b.parametrosBitmap.angulo, 90 * 3.14f / 180);
    EXPECT_EQ(b.parametrosBitmap.opacidad, 40);
    EXPECT_EQ(b.parametrosBitmap.anguloHue, 70);
}

// ---- The image ----

std::string estadoImagen(const PImagen &i) {
    // The digits are: first and second picture set, then the mode, then the picture shown and the
    // state. "10 0 11" is an image with one picture, in mode 0, showing picture 1 in state 1.
    return std::to_string(i.imagen1Puesta) + std::to_string(i.imagen2Puesta) + " " + std::to_string(i.tipoImagen) +
           " " + std::to_string(i.imagenMostrada) + std::to_string(i.estado);
}

TEST_F(Tipos, EachImageBuiltinChangesTheStateOrAnswersIt) {
    const std::string fichero = TARVO_TEST_DATA "/objects/pagina.h";
    // The mode is cut to a whole number, so 2.7 is stored as 2. Asking for state 2 in mode 0
    // leaves the state at 1, yet the builtin still redraws.
    const std::vector<Caso> casos = {
        {"zsimagenestimagen", {fichero}, "", "10 0 11", "cargar 1; redibujar; evento 16"},
        {"zsimagenestimagen2", {fichero}, "", "11 0 11", "cargar 2; redibujar; evento 16"},
        {"zsimagenestimagen2", {"no/existe.png"}, "", "10 0 11", ""},
        // The mode alone: nothing is redrawn.
        {"zsimagenesttipoimagen", {2.7}, "", "10 2 11", ""},
        {"zsimagenobttipoimagen", {}, "0", "10 0 11", ""},
        {"zsimagenobtestado", {}, "1", "10 0 11", ""},
        // Out of the pressing mode a state changes nothing but the redraw.
        {"zsimagenestestado", {2}, "", "10 0 11", "redibujar"},
    };
    probar<PImagen>(casos, [this]() -> PImagen & { return nuevo<PImagen, LadoImagenAnotado>("o", 0, 0, 20, 20); },
                    estadoImagen);
}

TEST_F(Tipos, AnImageSwapsItsPicturesByItsModeWhileLive) {
    PImagen &i = nuevo<PImagen, LadoImagenAnotado>("i", 0, 0, 20, 20);
    i.estImagen2("");
    i.estActivo(true);
    i.estTipoImagen(IMAGEN_INTERCAMBIO_PULSAR);
    pagina.trazasNuevas();
    llamar("zsimagenestestado", {"i", 2});
    EXPECT_EQ(i.obtEstado(), 2);
    llamar("zsimagenestestado", {"i", 2});  // already shown
    // The first call shows picture 2 and redraws, then the builtin redraws once more. The second
    // call finds picture 2 already showing, so only the builtin's own redraw is left: three
    // redraws in all but one "mostrar 2".
    EXPECT_EQ(pagina.trazasNuevas(), "mostrar 2; redibujar; redibujar; redibujar");
    // The mode changes while picture 2 is showing. Restoring must still bring back picture 1, and
    // only then does the hover have a swap to make.
    i.estTipoImagen(IMAGEN_INTERCAMBIO_SOBRE);
    i.restaurarEstadoNormal();
    EXPECT_EQ(i.obtEstado(), 1);
    i.alPasarRaton();
    EXPECT_EQ(i.obtEstado(), 2);
    i.estActivo(false);
    EXPECT_EQ(i.obtEstado(), 1);
    EXPECT_EQ(pagina.trazasNuevas(), "puntero 0; mostrar 1; actualizar; puntero 1; mostrar 2; redibujar; "
                                     "puntero de la pagina; mostrar 1; actualizar");
}

// ---- The timer ----

TEST_F(Tipos, ATimerStartsAtItsIntervalAndAnswersWhetherItRuns) {
    PTimer &t = nuevo<PTimer, LadoTimerAnotado>("t", 0, 0);
    EXPECT_EQ(llamar("zsrelojobtintervalo", {"t"}), "0");
    llamar("zsrelojestintervalo", {"t", 250});  // stopped: stays stopped
    EXPECT_EQ(llamar("zsrelojactivo", {"t"}), "0");
    llamar("zsrelojiniciar", {"t"});
    EXPECT_EQ(llamar("zsrelojobtintervalo", {"t"}), "250");
    llamar("zsrelojestintervalo", {"t", 100});  // running: restarts with it
    EXPECT_EQ(llamar("zsrelojactivo", {"t"}), "1");
    llamar("zsrelojdetener", {"t"});
    EXPECT_EQ(llamar("zsrelojactivo", {"t"}), "0");
    // Setting 250 on the stopped timer leaves no note, while setting 100 on the running one
    // restarts it at once with the new interval.
    EXPECT_EQ(pagina.trazasNuevas(), "iniciar 250; iniciar 100; detener");
    // It keeps its size; design state shows its picture and stops it.
    t.estDimensiones(100, 100);
    EXPECT_EQ(t.ancho, 32);
    // Stopping did not lose the interval: the timer starts again at 100, the last value set. Going
    // to design then shows the icon before the timer is stopped.
    t.iniciar();
    t.estActivo(false);
    EXPECT_EQ(pagina.trazasNuevas(), "iniciar 100; icono; detener");
}

// ---- The polygon ----

std::string estadoPoligono(const PPoligono &p) {
    // The line lists the points, then fill rule, hatch, line style, fill colour, line colour and
    // thickness, then the size of the stored rectangle. That size comes from the state and not
    // from the side, so a rectangle left stale after a point changed would fail the row.
    std::string t;
    for (const Coordenada &c : p.puntos) t += std::to_string(c.x) + "," + std::to_string(c.y) + " ";
    return t + "| " + std::to_string(p.reglaRelleno) + " " + std::to_string(p.estiloRelleno) + " " +
           std::to_string(p.estiloLinea) + " " + color(p.colorRelleno) + " " + color(p.colorLinea) + " " +
           std::to_string(p.grosor) + " | " + std::to_string(p.rectanguloForma.ancho) + "x" +
           std::to_string(p.rectanguloForma.alto);
}

TEST_F(Tipos, EachPolygonBuiltinChangesItsPointsOrLook) {
    const std::string triangulo = "0,0 10,0 0,20 | 1 112 100 0,0,0 0,0,0 1 | 10x20";
    // Points count from 1: inserting at 2 puts the new point before 10,0, and asking for 2 answers
    // "10 0". Outside positions differ by builtin: inserting at 9 changes nothing but still
    // redraws, moving point 0 leaves no trace at all, and asking for point 4 leaves no cell.
    const std::vector<Caso> casos = {
        {"zspoligonoadicionarpunto", {30, 5}, "", "0,0 10,0 0,20 30,5 | 1 112 100 0,0,0 0,0,0 1 | 30x20",
         "forma; actualizar; evento 16"},
        // Inserting and moving a point raise no event; a position outside changes nothing.
        {"zspoligonoinsertarpunto", {2, 5, 5}, "", "0,0 5,5 10,0 0,20 | 1 112 100 0,0,0 0,0,0 1 | 10x20",
         "forma; actualizar"},
        {"zspoligonoinsertarpunto", {9, 5, 5}, "", triangulo, "forma; actualizar"},
        {"zspoligonoestpunto", {3, 40, 40}, "", "0,0 10,0 40,40 | 1 112 100 0,0,0 0,0,0 1 | 40x40",
         "forma; actualizar"},
        {"zspoligonoestpunto", {0, 40, 40}, "", triangulo, ""},
        {"zspoligonoeliminarpunto", {1}, "", "10,0 0,20 | 1 112 100 0,0,0 0,0,0 1 | 10x20",
         "forma; actualizar; evento 16"},
        {"zspoligonoobtpunto", {2}, "10 0", triangulo, ""},
        {"zspoligonoobtpunto", {4}, "", triangulo, ""},
        {"zspoligonoestestilo", {2}, "", "0,0 10,0 0,20 | 2 112 100 0,0,0 0,0,0 1 | 10x20",
         "forma; actualizar; evento 16"},
        {"zspoligonoestentramado", {101}, "", "0,0 10,0 0,20 | 1 101 100 0,0,0 0,0,0 1 | 10x20",
         "forma; actualizar; evento 16"},
        {"zspoligonoestestilolinea", {102}, "", "0,0 10,0 0,20 | 1 112 102 0,0,0 0,0,0 1 | 10x20",
         "forma; actualizar; evento 16"},
        {"zspoligonoestcolorfondo", {255, 128, 0}, "", "0,0 10,0 0,20 | 1 112 100 255,128,0 0,0,0 1 | 10x20",
         "forma; actualizar; evento 16"},
        {"zspoligonoestcolorlinea", {1, 2, 3}, "", "0,0 10,0 0,20 | 1 112 100 0,0,0 1,2,3 1 | 10x20",
         "forma; actualizar; evento 16"},
        {"zspoligonoestgrosorlinea", {4}, "", "0,0 10,0 0,20 | 1 112 100 0,0,0 0,0,0 4 | 10x20",
         "forma; actualizar; evento 16"},
    };
    probar<PPoligono>(
        casos,
        [this]() -> PPoligono & {
            PPoligono &p = nuevo<PPoligono, LadoPoligonoAnotado>("o");
            for (const Coordenada &c : {Coordenada{0, 0}, {10, 0}, {0, 20}}) p.adicionarPunto(c.x, c.y);
            return p;
        },
        estadoPoligono);
    // The first point becomes the polygon's position.
    PPoligono &p = nuevo<PPoligono, LadoPoligonoAnotado>("p");
    // A polygon with no points sits at -1,-1. Adding 7,8 as its first point then sets x and y from
    // it.
    EXPECT_EQ(p.posicion(), (Coordenada{-1, -1}));
    p.adicionarPunto(7, 8);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
}

// ---- The text box ----

std::string estadoCaja(const PInput &c) {
    // The brackets make an empty text visible, as "[]". The size at the end shows whether the
    // state took over what the side answered.
    return "[" + c.texto + "] " + fuente(c.fuente) + " " + color(c.colorFuente) + " " + color(c.colorMarco) + " " +
           std::to_string(c.marcoVisible) + " " + std::to_string(c.ancho) + "x" + std::to_string(c.alto);
}

TEST_F(Tipos, EachTextBoxBuiltinChangesTheStateOrAnswersIt) {
    const std::string vacia = "[] 8/90/90/0/ 0,0,0 0,0,0 1 60x80";
    // Setting a text empties the box first, so two texts are shown, the first of them empty, but
    // the change event comes once, at the end. Emptying a box that is already empty still raises
    // it. A weight of 91 is stored as 91, where the label's builtin would add it to 90.
    const std::vector<Caso> casos = {
        // Newlines are dropped.
        {"zsctextoesttexto", {"a\nb"}, "", "[ab] 8/90/90/0/ 0,0,0 0,0,0 1 60x80",
         "texto ; actualizar; texto ab; actualizar; evento 16"},
        {"zsctextoobttexto", {}, "\"\"", vacia, ""},
        {"zsctextovacia", {}, "1", vacia, ""},
        {"zsctextovaciar", {}, "", vacia, "texto ; actualizar; evento 16"},
        // The box becomes as high as its font.
        {"zsctextoestfuente", {2, 90, 92, 0, "Arial"}, "", "[] 2/90/92/0/Arial 0,0,0 0,0,0 1 60x20",
         "fuente 2/90/92/0/Arial; refrescar; actualizar; evento 16"},
        // The weight as stored, without an offset.
        {"zsctextoestgrosorfuente", {91}, "", "[] 8/90/91/0/ 0,0,0 0,0,0 1 60x80",
         "fuente 8/90/91/0/; refrescar; actualizar; evento 16"},
        {"zsctextoobtgrosorfuente", {}, "90", vacia, ""},
        {"zsctextoobtnombrefuente", {}, "\"\"", vacia, ""},
        {"zsctextoobtfuente", {}, "8 90 90 0 \"\"", vacia, ""},
        {"zsctextoestcolorfuente", {9, 8, 7}, "", "[] 8/90/90/0/ 9,8,7 0,0,0 1 60x80",
         "color 9,8,7; actualizar; evento 16"},
        {"zsctextoobtcolormarco", {}, "0 0 0", vacia, ""},
        {"zsctextoestcolormarco", {1, 1, 1}, "", "[] 8/90/90/0/ 0,0,0 1,1,1 1 60x80",
         "marco 1,1,1; actualizar; evento 16"},
        // The number is cut toward zero first: 0.5 hides the frame.
        {"zsctextoestmarcovisible", {0.5}, "", "[] 8/90/90/0/ 0,0,0 0,0,0 0 60x80", "sin marco; evento 16"},
    };
    probar<PInput>(
        casos,
        [this]() -> PInput & {
            PInput &c = nuevo<PInput, LadoInputAnotado>("o", 0, 0, 60);
            // This tells the side its width, which otherwise stays at 100, so the font row expects
            // 60x20. The height of 0 is not used: the box takes 80 from its font.
            c.estDimensiones(60, 0);
            return c;
        },
        estadoCaja);
}

TEST_F(Tipos, ATextBoxTakesItsEditedTextBackWhenHidden) {
    PInput &c = nuevo<PInput, LadoInputAnotado>("c", 0, 0, 60);
    c.alPulsarRaton();  // in design a press edits nothing
    EXPECT_FALSE(c.editando());
    c.estActivo(true);
    c.alPulsarRaton();
    EXPECT_TRUE(c.editando());
    pagina.trazasNuevas();
    c.estVisible(false);
    EXPECT_EQ(c.obtTexto(), "escrito ahora");
    // The edit is taken back before the box is hidden, and the events come last, so whoever
    // handles them finds the new text already in the state.
    EXPECT_EQ(pagina.trazasNuevas(), "actualizar; editada; oculta; evento 13; evento 16");
}

// ---- The list ----

std::string estadoLista(const PLista &l) {
    std::string t;
    for (int n = 0; n < l.contar(); ++n) t += l.obtTexto(n) + " ";
    // The selection is read from the side itself. The cast is not checked at run time, so this
    // function may only be given lists made with `LadoListaAnotado`.
    return t + "| " + std::to_string(static_cast<const LadoListaAnotado &>(*l.lado).seleccion) + " " +
           fuente(l.fuente) + " " + color(l.colorFuente) + " " + l.obtTooltip();
}

TEST_F(Tipos, EachListBuiltinChangesItsItemsOrAnswersThem) {
    const std::string dos = "uno dos | -1 8/90/90/0/ 0,0,0 ";
    // Items count from 0. An edit at a position that does not exist, such as inserting at 3 or
    // removing -1, leaves the items alone but still refreshes. Selecting item 2 of two is ignored,
    // and a missing item or selection answers a quoted empty text, not nothing.
    const std::vector<Caso> casos = {
        {"zslistaadicionarelemento", {"tres"}, "", "uno dos tres | -1 8/90/90/0/ 0,0,0 ", "refrescar"},
        // Before item n; the count appends; any other position inserts nothing.
        {"zslistainsertarelemento", {"cero", 0}, "", "cero uno dos | -1 8/90/90/0/ 0,0,0 ", "refrescar"},
        {"zslistainsertarelemento", {"fin", 2}, "", "uno dos fin | -1 8/90/90/0/ 0,0,0 ", "refrescar"},
        {"zslistainsertarelemento", {"no", 3}, "", dos, "refrescar"},
        {"zslistaeliminarelemento", {0}, "", "dos | -1 8/90/90/0/ 0,0,0 ", "refrescar"},
        {"zslistaeliminarelemento", {-1}, "", dos, "refrescar"},
        {"zslistaesttexto", {"DOS", 1}, "", "uno DOS | -1 8/90/90/0/ 0,0,0 ", "refrescar"},
        {"zslistaobttexto", {1}, "\"dos\"", dos, ""},
        {"zslistaobttexto", {5}, "\"\"", dos, ""},
        {"zslistacontar", {}, "2", dos, ""},
        {"zslistavacia", {}, "0", dos, ""},
        {"zslistavaciar", {}, "", "| -1 8/90/90/0/ 0,0,0 ", "refrescar"},
        {"zslistabuscar", {"dos"}, "1", dos, ""},
        // The old items go before the new ones come; the separator is the first character.
        {"zslistaestvalor", {";:", "a;b"}, "", "| -1 8/90/90/0/ 0,0,0 ", "refrescar; llenar ; a;b"},
        {"zslistaestseleccion", {1}, "", "uno dos | 1 8/90/90/0/ 0,0,0 ", ""},
        {"zslistaestseleccion", {2}, "", dos, ""},
        {"zslistaobtseleccion", {}, "\"\"", dos, ""},
        {"zslistaestfuente", {12, 90, 92, 0, "Arial"}, "", "uno dos | -1 12/90/92/0/Arial 0,0,0 ",
         "fuente 12/90/92/0/Arial; refrescar"},
        {"zslistaestdimensionfuente", {0}, "", dos, ""},
        // The font's five values, then the text colour.
        {"zslistaobtfuente", {}, "8 90 90 0 \"\" 0 0 0", dos, ""},
        {"zslistaestcolorfuente", {1, 2, 3}, "", "uno dos | -1 8/90/90/0/ 1,2,3 ", "color 1,2,3"},
        {"zslistaesttooltip", {"ayuda"}, "", "uno dos | -1 8/90/90/0/ 0,0,0 ayuda", ""},
        {"zslistaesttooltip", {""}, "", dos, ""},
    };
    probar<PLista>(casos, [this]() -> PLista & { return nuevo<PLista, LadoListaAnotado>("o", 0, 0, 50, 50); },
                   estadoLista);
}

// ---- The group ----

TEST_F(Tipos, AGroupMovesItsMembersOnceEachAndFollowsNestedGroups) {
    PGrupo &g = *crearGrupo(pagina, "g", 0, 0);
    PGrupo &interior = *crearGrupo(pagina, "i", 0, 0);
    etiqueta("a");
    etiqueta("b");
    // The unions are awkward on purpose: `a` belongs to both groups, one group lies inside the
    // other, and `g` is a member of itself. Moving `g` must neither move `a` twice nor go round
    // for ever.
    const std::pair<const char *, const char *> uniones[] = {
        {"g", "a"}, {"g", "i"}, {"i", "b"}, {"i", "a"}, {"g", "g"}};
    for (const auto &[grupo, miembro] : uniones)
        EXPECT_EQ(llamar("zsgrupoadicionarobjeto", {grupo, miembro}), "");
    // A group that is not there, or an object that is not, adds nothing.
    llamar("zsgrupoadicionarobjeto", {"x", "a"});
    llamar("zsgrupoadicionarobjeto", {"g", "x"});
    // The three are `a`, `i` and `g` itself. The two calls with the unknown name "x" added
    // nothing.
    EXPECT_EQ(g.miembros.size(), 3u);
    pagina.trazasNuevas();
    g.moverA(5, 10);
    // Both labels go from 10,20 by 5,10 to 15,30. Had `a` been moved once through each group, it
    // would have ended at 20,40. `b` is reached only through the inner group.
    EXPECT_EQ(pagina.trazasNuevas(), "a a 15,30; b a 15,30");
    EXPECT_EQ(g.posicion(), (Coordenada{5, 10}));
    // The nested group's own position moves by the same step as its members, though groups leave
    // no line in the trace.
    EXPECT_EQ(interior.posicion(), (Coordenada{5, 10}));
    // An empty group does nothing at all.
    PGrupo &vacio = *crearGrupo(pagina, "v", 1, 2);
    vacio.moverA(50, 50);
    EXPECT_EQ(vacio.posicion(), (Coordenada{1, 2}));
    EXPECT_EQ(pagina.trazasNuevas(), "");
}

}  // namespace
