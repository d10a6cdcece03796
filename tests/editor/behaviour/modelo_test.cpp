// The behaviour editor's model over a real book: choices, links list, commands and stores.
#include <gtest/gtest.h>

#include "book/catalogo_eventos.h"
#include "editor/behaviour/formularios.h"
#include "editor/behaviour/selector_objetos.h"
#include "engine/text.h"
#include "engine/builtin_table.h"
#include "tests/editor/behaviour/libro_prueba.h"

namespace {

using Textos = std::vector<std::string>;

// Each test starts on page 1 of the small book with no object selected. The tests drive the model
// as the editor's controls would, then read the result from the model or straight from the book.
class Modelo : public ::testing::Test {
protected:
    void SetUp() override {
        llenarLibroPrueba(libro);
        anfitrion.libro = &libro;
        anfitrion.pagina = libro.obtPagina(1);
    }
    // Chooses the page (or object n), its event by name and the action by name.
    void elegir(int entrada, const char *evento, const char *accion) {
        // The model takes both the position and the text of an entry, so the text is read from its
        // own list. Event position 0 fits the callers here, since PageEnter comes first among the
        // page events.
        std::vector<std::string> entradas = m.entradasObjetivo();
        m.elegirObjetivo(entrada, entradas[entrada]);
        m.elegirEvento(0, evento);
        m.elegirAccion(accion);
    }
    // The index is the event's own number, 24 for PageEnter, not its position in the editor's
    // event list. Returning a reference lets a test see what the model has just stored.
    ListaAcciones &lista(int e) { return libro.obtPagina(1)->acciones[e]; }

    RegistroLibro libro;
    AnfitrionPrueba anfitrion;
    // Declared after the host it is built on, so the host is constructed first and destroyed last.
    ModeloComportamiento m{anfitrion};
};

// Comparing names instead of numbers checks the order of the events too and makes a failure
// readable.
std::vector<std::string> nombres(const std::vector<int> &eventos) {
    std::vector<std::string> n;
    for (int e : eventos) n.push_back(nombresEventos[e]);
    return n;
}

}  // namespace

TEST_F(Modelo, SelectorPorFiltro) {
    RegistroPagina *p = libro.obtPagina(1);
    // A filter is either a W_FILTER_ constant or an object type. The value comes as a stored
    // parameter, so its quotes and trailing blanks do not count: "lista1" in quotes with two
    // blanks after it still selects the third entry, position 2. A value that names no entry gives
    // -1 and leaves the list filled.
    const struct {
        int filtro;
        const char *valor;
        Textos nombres;
        int seleccion;
    } casos[] = {
        {W_FILTER_PAGE, "\"fin\"", {"portada", "fin"}, 1},
        {W_FILTER_ANY_OBJECT, "\"lista1\"  ", {"boton1", "boton2", "lista1", "texto1", "reloj1", "poligono1", "grupo1"}, 2},
        {W_FILTER_NONE, "", {}, -1},
        {TIPO_BOTON, "\"boton2\"", {"boton1", "boton2"}, 1},
        {TIPO_BOTON, "\"borrado\"", {"boton1", "boton2"}, -1},
        {TIPO_TABLA, "", {}, -1},
    };
    for (const auto &c : casos) {
        EntradasSelector e = entradasSelector(&libro, p, c.valor, c.filtro);
        EXPECT_EQ(e.nombres, c.nombres) << c.filtro;
        EXPECT_EQ(e.seleccion, c.seleccion) << c.filtro;
    }
    // Two objects of one name: the last entry that matches wins.
    libro.estNombreObjeto(p, libro.obtObjeto(p, 2), "boton1");
    // The value also matches without quotes. Entries 0 and 1 now read alike, and the result is 1.
    // Choosing a target by name goes the other way and takes the first object.
    EXPECT_EQ(entradasSelector(&libro, p, "boton1", TIPO_BOTON).seleccion, 1);
}

TEST_F(Modelo, EventosPorTipoYAcciones) {
    // 13 is the type the model gives to the page itself, as actualizar reports when no object is
    // selected.
    EXPECT_EQ(nombres(ModeloComportamiento::eventosDeTipo(13)),
              (Textos{"PageEnter", "PageLeave", "PageMouseDown", "PageMouseUp", "PageMouseDc", "PageMouseClick",
                      "PageMouseOver", "PageMouseDragging", "PageKeyDown", "PageKeyUp"}));
    EXPECT_EQ(nombres(ModeloComportamiento::eventosDeTipo(TIPO_RELOJ)), (Textos{"Timer"}));
    // A type without events gives an empty list, not an error.
    EXPECT_TRUE(ModeloComportamiento::eventosDeTipo(TIPO_GRUPO).empty());
    EXPECT_TRUE(ModeloComportamiento::eventosDeTipo(6).empty());
    for (int c = 0; c < NUM_CATEGORIAS_ACCIONES; ++c)
        for (int fila : ModeloComportamiento::accionesDeCategoria(c)) EXPECT_EQ(wBuiltinTable[fila].category, c);
    EXPECT_TRUE(ModeloComportamiento::accionesDeCategoria(W_CATEGORY_NONE).empty());
}

TEST_F(Modelo, ActualizarEligeElObjetivoYOlvidaElEvento) {
    EXPECT_EQ(m.entradasObjetivo().front(), "Página actual: portada"_cp);
    auto r = m.actualizar();
    EXPECT_EQ(r.seleccion, 0);
    EXPECT_EQ(r.tipo, 13);
    elegir(0, "PageEnter", "zsaplicacionsalir");
    // Entry 0 is the page and the objects follow in page order, so object 5, reloj1, is selected
    // at entry 5.
    anfitrion.objeto = libro.obtObjeto(libro.obtPagina(1), 5);
    r = m.actualizar();
    EXPECT_EQ(r.seleccion, 5);
    EXPECT_EQ(r.tipo, TIPO_RELOJ);
    EXPECT_EQ(m.posicionEvento, -1);
    EXPECT_EQ(m.nombreEvento, "");
    EXPECT_EQ(m.nombreAccion, "zsaplicacionsalir");
    // Linking now asks for an event instead of storing under PageEnter of a timer.
    EXPECT_EQ(m.enlazar().error, ERROR_SIN_ELECCION);
    // Without an open book there is no target to select, and the entry list is empty.
    anfitrion.libro = nullptr;
    EXPECT_EQ(m.actualizar().seleccion, -1);
    EXPECT_TRUE(m.entradasObjetivo().empty());
}

TEST_F(Modelo, EnlazarSinParametrosYConDialogo) {
    m.actualizar();
    EXPECT_STREQ(m.enlazar().error, ERROR_SIN_ELECCION);
    elegir(0, "PageEnter", "zsaplicacionsalir");
    // This action takes no parameters, so enlazar stores it at once and marks the book as
    // modified.
    auto r = m.enlazar();
    EXPECT_TRUE(r.guardada);
    EXPECT_EQ(anfitrion.marcas, 1);
    EXPECT_EQ(m.textosEnlaces(), (Textos{"PageEnter ===> zsaplicacionsalir"}));
    EXPECT_EQ(lista(24).obt(1)->numParametros, 0);

    m.elegirAccion("zsnavegar");
    r = m.enlazar();
    // An action with parameters comes back as a dialog description holding its titles and starting
    // values. Storing is left to agregarAccion once the values are known. The assertion must stop
    // the test here, because the next lines dereference the dialog.
    ASSERT_TRUE(r.dialogo);
    EXPECT_EQ(r.dialogo->forma, 13);
    EXPECT_FALSE(r.dialogo->modal);
    EXPECT_EQ(r.dialogo->titulos[0], "Número de página"_cp);
    EXPECT_EQ((Textos{r.dialogo->valores[0], r.dialogo->valores[1], r.dialogo->valores[2]}), (Textos{"", "0", "1"}));

    m.elegirAccion("zspoligonoestcolorfondo");
    r = m.enlazar();
    ASSERT_TRUE(r.dialogo);
    EXPECT_TRUE(r.dialogo->modal);
    EXPECT_EQ(r.dialogo->filtro, TIPO_POLIGONO);
    EXPECT_EQ((Textos{r.dialogo->valores[1], r.dialogo->valores[2], r.dialogo->valores[3]}), (Textos{"0", "0", "0"}));
}

TEST_F(Modelo, EditarEliminarSubirBajar) {
    m.actualizar();
    elegir(0, "PageEnter", "zscodigo");
    const int codigo = wBuiltinFind("zscodigo");
    // agregarAccion receives the row and its texts directly, as from a confirmed dialog. Links are
    // chosen from 0, while the stored list is read from 1, so link 0 is obt(1).
    for (const char *l : {"print \"uno\"", "print \"dos\"", "print \"tres\""}) m.agregarAccion(codigo, {l});
    EXPECT_FALSE(m.editar());  // no link selected
    m.elegirEnlace(1);
    auto p = m.editar();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->editando, 1);
    EXPECT_EQ(p->valores[0], "print \"dos\"");

    // Taken after the three additions, so that the later checks count just the marks made by
    // moving links.
    const int marcas = anfitrion.marcas;
    m.elegirEnlace(0);
    EXPECT_TRUE(m.subir());  // the first cannot move up: refilled, not modified
    EXPECT_EQ(anfitrion.marcas, marcas);
    EXPECT_EQ(m.posicionEnlace, 0);
    m.elegirEnlace(2);
    EXPECT_TRUE(m.bajar());
    EXPECT_EQ(anfitrion.marcas, marcas);
    // Moving link 2 up turns uno, dos, tres into uno, tres, dos. The selection follows the moved
    // link to position 1, so a repeated command would act on the same action.
    EXPECT_TRUE(m.subir());
    EXPECT_EQ(m.posicionEnlace, 1);
    EXPECT_EQ(anfitrion.marcas, marcas + 1);
    EXPECT_EQ(m.textosEnlaces(), (Textos{"PageEnter ===> zscodigo: print \"uno\"", "PageEnter ===> zscodigo: print \"tres\"",
                                         "PageEnter ===> zscodigo: print \"dos\""}));
    // Link 1 is now "tres", so removing it leaves uno and dos.
    m.elegirEnlace(1);
    EXPECT_TRUE(m.eliminar());
    EXPECT_EQ(m.textosEnlaces().size(), 2u);
    EXPECT_EQ(m.textosEnlaces()[1], "PageEnter ===> zscodigo: print \"dos\"");
    m.elegirEnlace(-1);
    EXPECT_FALSE(m.eliminar());
    EXPECT_FALSE(m.subir());
}

TEST_F(Modelo, ReemplazarSoloSobreLaMismaForma) {
    m.actualizar();
    elegir(0, "PageEnter", "zsnavegarsiguiente");
    const int siguiente = wBuiltinFind("zsnavegarsiguiente");
    const int anterior = wBuiltinFind("zsnavegaranterior");
    const int navegar = wBuiltinFind("zsnavegar");
    const int codigo = wBuiltinFind("zscodigo");
    // The row passed in decides what is stored, even though zsnavegarsiguiente is the chosen
    // action. Link 0 becomes the code line and link 1 the zsnavegaranterior call.
    m.agregarAccion(codigo, {"print 1"});
    m.agregarAccion(anterior, {"ZS_T_SINTRANSICION", "ZS_VT_MEDIO"});

    // A navigation dialog of kind 15 confirmed after the author selected the code line:
    // the code line stays as it was.
    m.elegirEnlace(0);
    EXPECT_FALSE(m.reemplazarAccion(siguiente, {"ZS_T_PERSIANAS_H", "ZS_VT_LENTO"}));
    EXPECT_STREQ(lista(24).obt(1)->parametro(1), "print 1");
    EXPECT_EQ(lista(24).obt(1)->numParametros, 1);
    // On a link of the same kind it replaces, keeping the link's own row.
    m.elegirEnlace(1);
    // Both navigation routines share one kind of dialog, so the texts may be replaced although the
    // rows differ. The link stays zsnavegaranterior and does not turn into the row passed in.
    EXPECT_TRUE(m.reemplazarAccion(siguiente, {"ZS_T_PERSIANAS_H", "ZS_VT_LENTO"}));
    EXPECT_EQ(lista(24).obt(2)->fila, anterior);
    EXPECT_STREQ(lista(24).obt(2)->parametro(1), "ZS_T_PERSIANAS_H");
    // "Enlazar" confirmed after the author chose another action appends the dialog's row,
    // never the action chosen now.
    m.elegirAccion("zscodigo");
    EXPECT_TRUE(m.agregarAccion(navegar, {"3", "ZS_T_SINTRANSICION", "ZS_VT_MEDIO"}));
    EXPECT_EQ(lista(24).obt(3)->fila, navegar);
    EXPECT_EQ(lista(24).obt(3)->numParametros, 3);

    // A stored action with more texts than the dialog hands keeps its count, the rest empty.
    const int wav = wBuiltinFind("zsreproducirwav");
    // Added straight to the book because the case needs two stored texts against the one the
    // dialog returns. It is the fourth action, so link 3 and obt(4).
    RegistroAccion dos(wav);
    dos.agregarParametro("\"a.wav\"");
    dos.agregarParametro("1");
    libro.agregarAccion(nullptr, libro.obtPagina(1), 24, dos);
    m.elegirEnlace(3);
    EXPECT_TRUE(m.reemplazarAccion(wav, {"b.wav"}));
    EXPECT_EQ(lista(24).obt(4)->numParametros, 2);
    EXPECT_STREQ(lista(24).obt(4)->parametro(1), "b.wav");
    EXPECT_STREQ(lista(24).obt(4)->parametro(2), "");
}

TEST_F(Modelo, ObjetoDelComboPorNombre) {
    m.actualizar();
    RegistroPagina *p = libro.obtPagina(1);
    // Two objects named alike: either entry shows the first object's actions.
    libro.estNombreObjeto(p, libro.obtObjeto(p, 2), "boton1");
    // Entry 2 belongs to the second object, but the model looks the object up by the entry's text
    // and finds the first one named "boton1". The action therefore lands in object 1 and object 2
    // stays empty.
    m.elegirObjetivo(2, "boton1");
    m.elegirEvento(0, "MouseDown");
    m.agregarAccion(wBuiltinFind("zsaplicacionsalir"), {});
    EXPECT_EQ(libro.obtObjeto(p, 1)->acciones[0].cantidad(), 1);
    EXPECT_EQ(libro.obtObjeto(p, 2)->acciones[0].cantidad(), 0);
    // An entry naming no object: nothing is listed or stored.
    m.elegirObjetivo(3, "ninguno");
    EXPECT_TRUE(m.textosEnlaces().empty());
    EXPECT_FALSE(m.agregarAccion(wBuiltinFind("zsaplicacionsalir"), {}));
}
