/*
 * GoogleTest cases that drive a RegistroLibro through edits of its pages, objects and action
 * lists, then compare the result with short text summaries of the order. The fixture holds the
 * book under test and builds named pages and objects in it, while the free helpers turn pages,
 * objects or actions into strings such as "p2,p1,p3" or "1:p:q;2". Positions passed to the book
 * count from 1, and most refusals are checked along with the unchanged order or count. Pointers
 * returned by the helpers are kept across later edits, so many checks depend on which record an
 * edit keeps and which it replaces by a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/registro_libro.h"

namespace {

// Event numbers, passed to the book's action calls and also used directly as indexes into the
// acciones arrays of pages and objects.
constexpr int kPageEnter = 24;
constexpr int kMouseDown = 0;
constexpr int kMouseUp = 1;
constexpr int kMouseClick = 3;

// Joins the names in list order. The separator depends on the text so far being non-empty, so
// there is no leading comma and an empty book gives "".
std::string nombresPaginas(const RegistroLibro &libro) {
    std::string s;
    for (const RegistroPagina *p : libro.paginas) s.append(s.empty() ? "" : ",").append(p->nombre);
    return s;
}

std::string nombresObjetos(const RegistroPagina *p) {
    std::string s;
    for (const RegistroObjeto *o : p->objetos) s.append(s.empty() ? "" : ",").append(o->nombre);
    return s;
}

// Builds an action from its number and parameters, which keep their order. An empty list gives an
// action without parameters, which acciones() prints as the bare number.
RegistroAccion accion(int32_t fila, std::vector<const char *> parametros) {
    RegistroAccion a(fila);
    for (const char *t : parametros) a.agregarParametro(t);
    return a;
}

// Writes the actions in list order, split by ";", with each parameter after a ":". Action 7 with
// parameter "x" gives "7:x", and 5 with "a" and "b" gives "5:a:b". Parameters are read from 1 up
// to numParametros inclusive.
std::string acciones(const ListaAcciones &lista) {
    std::string s;
    for (const RegistroAccion *a : lista) {
        s.append(s.empty() ? "" : ";").append(std::to_string(a->fila));
        for (int j = 1; j <= a->numParametros; ++j) s += std::string(":") + a->parametro(j);
    }
    return s;
}

// GoogleTest creates a new fixture for each test, so a test starts with its own book and nothing
// carries over from the one before.
struct Libro : ::testing::Test {
    RegistroLibro libro;

    // Appends the page first and names it afterwards, so the page is already in the book when its
    // name is set.
    RegistroPagina *pagina(const char *nombre) {
        RegistroPagina *p = libro.agregarPagina();
        libro.estNombrePagina(p, nombre);
        return p;
    }
    // Defaults to a button, which lets tests that set a caption leave the type out. The object
    // goes to the end of the page, so creation order gives its position.
    RegistroObjeto *objeto(RegistroPagina *p, const char *nombre, int32_t tipo = TIPO_BOTON) {
        RegistroObjeto *o = libro.crearObjeto(p);
        libro.estNombreObjeto(p, o, nombre);
        libro.estTipoObjeto(o, tipo);
        return o;
    }
};

}  // namespace

// The moved page ends at the position its target held before the move, whichever direction it
// travels. Moving p1 to p3 gives p2,p3,p1, so it lands after p3, while moving p3 to p1 puts it in
// front. Equal or unknown names return 0 and leave the order alone.
TEST_F(Libro, MovingAPageLeavesItAtTheTargetPosition) {
    struct {
        const char *a;
        const char *b;
        int resultado;
        const char *orden;
    } casos[] = {
        {"p1", "p2", 1, "p2,p1,p3"},
        {"p3", "p2", 1, "p1,p3,p2"},
        {"p1", "p3", 1, "p2,p3,p1"},
        {"p3", "p1", 1, "p3,p1,p2"},
        {"p2", "p2", 0, "p1,p2,p3"},
        {"p2", "nada", 0, "p1,p2,p3"},
        {"nada", "p1", 0, "p1,p2,p3"},
    };
    for (const auto &c : casos) {
        // Each row assumes the order p1,p2,p3, so the pages of the previous row have to go first.
        libro.limpiar();
        pagina("p1");
        pagina("p2");
        pagina("p3");
        EXPECT_EQ(libro.cambiarPosicionPagina(c.a, c.b), c.resultado) << c.a << "->" << c.b;
        EXPECT_EQ(nombresPaginas(libro), c.orden) << c.a << "->" << c.b;
    }
}

TEST_F(Libro, RemovingPages) {
    pagina("p1");
    // Kept because the last check reads the page and its object through this pointer after the
    // page has left the book.
    RegistroPagina *p2 = pagina("p2");
    objeto(p2, "boton1");
    // Page names are matched with case, so "P2" finds nothing and p2 is still there for the next
    // call.
    EXPECT_EQ(libro.eliminarPagina("P2"), 0);
    EXPECT_EQ(libro.eliminarPagina("p2"), 1);
    EXPECT_EQ(libro.eliminarPagina("p2"), 0);
    EXPECT_EQ(nombresPaginas(libro), "p1");
    EXPECT_FALSE(libro.existePagina("p2"));
    EXPECT_TRUE(libro.existePagina("p1"));
    EXPECT_STREQ(p2->objetos.obt(1)->nombre, "boton1");  // still readable outside the book
}

// Moves object n to position m within one page. With a,b,c, moving 3 to 1 gives c,a,b. Both
// positions must lie in 1..3 and differ, otherwise the result is null and the order stays.
TEST_F(Libro, MovingObjectsWithinAPage) {
    struct {
        int n;
        int m;
        bool mueve;
        const char *orden;
    } casos[] = {
        {1, 2, true, "b,a,c"},
        {3, 2, true, "a,c,b"},
        {1, 3, true, "b,c,a"},  // the first object to the end of the drawing order
        {3, 1, true, "c,a,b"},
        {2, 2, false, "a,b,c"},
        {1, 4, false, "a,b,c"},
        {0, 1, false, "a,b,c"},
        {4, 1, false, "a,b,c"},
        {1, 0, false, "a,b,c"},
    };
    for (const auto &c : casos) {
        libro.limpiar();
        RegistroPagina *p = pagina("p");
        objeto(p, "a");
        objeto(p, "b");
        objeto(p, "c");
        RegistroObjeto *movido = libro.cambiarPosicionObjeto(p, p, c.n, c.m);
        EXPECT_EQ(movido != nullptr, c.mueve) << c.n << "->" << c.m;
        EXPECT_EQ(nombresObjetos(p), c.orden) << c.n << "->" << c.m;
        if (movido) {
            // The returned pointer must be the object now at position m, so a caller can go on
            // working with it.
            EXPECT_EQ(libro.obtObjeto(p, c.m), movido);
        }
    }
}

// Two objects share a name and differ in x, 1 for the first and 2 for the second. Moving position
// 2 to 1 must take out the second. A removal by name would hit the first one and leave x equal to
// 2 in both places.
TEST_F(Libro, MovingAnObjectTakesOutThatObjectEvenWithASharedName) {
    RegistroPagina *p = pagina("p");
    RegistroObjeto *primero = objeto(p, "igual");
    libro.estPosicionObjeto(primero, 1, 1);
    RegistroObjeto *segundo = objeto(p, "igual");
    libro.estPosicionObjeto(segundo, 2, 2);
    objeto(p, "otro");

    RegistroObjeto *movido = libro.cambiarPosicionObjeto(p, p, 2, 1);
    ASSERT_NE(movido, nullptr);
    EXPECT_NE(movido, segundo);  // a copy takes its place
    ASSERT_EQ(libro.obtCantidadObjetos(p), 3);
    EXPECT_EQ(libro.obtObjeto(p, 1)->x, 2);
    // The object that was not moved keeps its identity and merely shifts from position 1 to 2.
    EXPECT_EQ(libro.obtObjeto(p, 2), primero);
    EXPECT_EQ(primero->x, 1);
}

// Between pages the target may be one past the end of the destination, which appends. Within a
// single page that same position is refused, as the case 1 to 4 of the previous table shows.
TEST_F(Libro, MovingAnObjectToAnotherPage) {
    RegistroPagina *p = pagina("p");
    RegistroPagina *q = pagina("q");
    objeto(p, "a");
    RegistroObjeto *b = objeto(p, "b");
    libro.agregarAccion(b, nullptr, kMouseClick, accion(7, {"x"}));
    objeto(q, "y");
    objeto(q, "z");

    // The refused calls come first and must leave b at position 2 of p, because the move that
    // succeeds picks it from there.
    EXPECT_EQ(libro.cambiarPosicionObjeto(p, q, 2, 4), nullptr);  // count of q + 1 is 3
    EXPECT_EQ(libro.cambiarPosicionObjeto(p, nullptr, 1, 1), nullptr);
    RegistroObjeto *movido = libro.cambiarPosicionObjeto(p, q, 2, 3);
    ASSERT_NE(movido, nullptr);
    EXPECT_EQ(nombresObjetos(p), "a");
    EXPECT_EQ(nombresObjetos(q), "y,z,b");
    // The moved object brings its action list along, parameters included.
    EXPECT_EQ(acciones(movido->acciones[kMouseClick]), "7:x");
    // Inserting at position 1 pushes a back, so p becomes y,a and q keeps z,b.
    ASSERT_NE(libro.cambiarPosicionObjeto(q, p, 1, 1), nullptr);
    EXPECT_EQ(nombresObjetos(p), "y,a");
    EXPECT_EQ(nombresObjetos(q), "z,b");
}

TEST_F(Libro, RemovingObjectsRemovesTheFirstOfTheName) {
    RegistroPagina *p = pagina("p");
    objeto(p, "a");
    RegistroObjeto *b1 = objeto(p, "b");
    libro.estPosicionObjeto(b1, 1, 0);
    RegistroObjeto *b2 = objeto(p, "b");
    libro.estPosicionObjeto(b2, 2, 0);
    EXPECT_EQ(libro.eliminarObjeto(p, "b"), 1);
    // With the first b gone, the second moves from position 3 to 2. Comparing pointers shows which
    // of the two was removed, which the name could not.
    EXPECT_EQ(libro.obtObjeto(p, 2), b2);
    EXPECT_EQ(libro.eliminarObjeto(p, "nada"), 0);
    EXPECT_EQ(libro.eliminarObjeto(nullptr, "a"), 0);
    EXPECT_TRUE(libro.existeObjeto(p, "a"));
    EXPECT_FALSE(libro.existeObjeto(p, "A"));
    EXPECT_FALSE(libro.existeObjeto(nullptr, "a"));
}

// A new name is the prefix of the kind plus the lowest number not yet taken. Kinds without a
// prefix, including values outside the known range such as -1 and 40, get the number alone.
TEST_F(Libro, DefaultNames) {
    RegistroPagina *p = pagina("pagina1");
    struct {
        int32_t tipo;
        const char *nombre;
    } vacia[] = {
        {TIPO_IMAGEN, "imagen1"}, {TIPO_BOTON, "boton1"}, {TIPO_ETIQUETA, "etiqueta1"},
        {TIPO_CTEXTO, "ctexto1"}, {TIPO_HTML, "html1"}, {TIPO_VIDEO, "video1"},
        {TIPO_POLIGONO, "poligono1"}, {TIPO_TABLA, "tabla1"}, {TIPO_RELOJ, "reloj1"},
        {TIPO_LISTA, "lista1"}, {TIPO_TEXTO, "texto1"}, {TIPO_GRUPO, "1"}, {6, "1"}, {-1, "1"}, {40, "1"},
    };
    // Asking for a name adds no object, so the page stays empty and the number is 1 for each kind.
    for (const auto &c : vacia) EXPECT_STREQ(libro.obtNombreObjetoNuevo(p, c.tipo), c.nombre) << c.tipo;

    objeto(p, "boton1");
    objeto(p, "boton3");
    // The gap between boton1 and boton3 is filled first. Once boton2 exists, the next free number
    // is 4.
    EXPECT_STREQ(libro.obtNombreObjetoNuevo(p, TIPO_BOTON), "boton2");
    objeto(p, "boton2");
    EXPECT_STREQ(libro.obtNombreObjetoNuevo(p, TIPO_BOTON), "boton4");

    RegistroPagina *q = pagina("q");
    objeto(q, "1");
    objeto(q, "2");
    EXPECT_STREQ(libro.obtNombreObjetoNuevo(q, TIPO_GRUPO), "3");

    pagina("pagina2");
    pagina("pagina4");
    // The book now holds pagina1, q, pagina2 and pagina4. Counting pages would suggest 5, but the
    // lowest free number is 3.
    EXPECT_STREQ(libro.obtNombrePaginaNuevo(), "pagina3");
    RegistroLibro vacio;
    EXPECT_STREQ(vacio.obtNombrePaginaNuevo(), "pagina1");
}

// A duplicate goes directly behind its source and takes over script, background, variables,
// objects and the actions of events a page offers. The inheritable background flag is not carried
// over: it is 1 in the source and 0 in the copy.
TEST_F(Libro, DuplicatingAPage) {
    RegistroPagina *p1 = pagina("p1");
    RegistroPagina *p2 = pagina("p2");
    pagina("p3");
    pagina("p4");
    libro.estScriptPagina(p2, "sub hola()\nend sub\n");
    libro.estFondoPagina(p2, "datos\\fondo.png");
    libro.estFondoHeredablePagina(p2, 1);
    libro.agregarVariablePagina(p2, "v", "integer", "3");
    // The temporary string behind c_str() lives until the end of the whole call statement, so the
    // pointer stays valid while the action is built and added.
    for (int i = 1; i <= 3; ++i)
        libro.agregarAccion(nullptr, p2, kPageEnter, accion(i, {"uno", std::to_string(i).c_str()}));
    libro.agregarAccion(nullptr, p2, 50, accion(99, {}));  // an event the page does not offer
    RegistroObjeto *o = objeto(p2, "boton1");
    libro.estTextoBoton(o, "Pulsa");

    EXPECT_EQ(libro.duplicarPagina("Copia", p2), 1);
    // The name was given as "Copia" and is stored in lower case.
    EXPECT_EQ(nombresPaginas(libro), "p1,p2,copia,p3,p4");
    RegistroPagina *d = libro.obtPagina(3);
    EXPECT_STREQ(d->script, "sub hola()\nend sub\n");
    // The background was set with a backslash and reads back with a forward slash.
    EXPECT_STREQ(d->fondo, "datos/fondo.png");
    EXPECT_EQ(d->fondoHeredable, 0);
    ASSERT_EQ(d->variables.cantidad(), 1);
    EXPECT_STREQ(d->variables.obt(1)->valor, "3");
    EXPECT_EQ(acciones(d->acciones[kPageEnter]), "1:uno:1;2:uno:2;3:uno:3");
    EXPECT_EQ(d->acciones[50].cantidad(), 0);
    ASSERT_EQ(d->objetos.cantidad(), 1);
    RegistroObjeto *copia = d->objetos.obt(1);
    EXPECT_NE(copia, o);
    EXPECT_STREQ(copia->propiedadesDe<PropiedadesBoton>()->caption, "Pulsa");

    // The copy is independent of its source.
    libro.estTextoBoton(copia, "Otro");
    libro.eliminarAccionPagina(d, kPageEnter, 1);
    d->variables.obt(1)->valor = "9";
    EXPECT_STREQ(o->propiedadesDe<PropiedadesBoton>()->caption, "Pulsa");
    EXPECT_EQ(p2->acciones[kPageEnter].cantidad(), 3);
    EXPECT_STREQ(p2->variables.obt(1)->valor, "3");

    // The first copy has pushed p4 to position 5, the last one, so its duplicate lands at the end
    // of the book.
    EXPECT_EQ(libro.duplicarPagina("ultima", libro.obtPagina(5)), 1);
    EXPECT_EQ(nombresPaginas(libro), "p1,p2,copia,p3,p4,ultima");
    // A name that contains a path is refused. So are a page that belongs to no book and a null
    // page, and the final count of 6, four pages plus two copies, shows that none of these calls
    // added anything.
    EXPECT_EQ(libro.duplicarPagina("../fuera", p1), 0);
    RegistroPagina ajena;
    EXPECT_EQ(libro.duplicarPagina("x", &ajena), 0);
    EXPECT_EQ(libro.duplicarPagina("x", nullptr), 0);
    EXPECT_EQ(libro.obtCantidadPaginas(), 6);
}

// The source is identified by its pointer. A lookup by name would find the first p, copy a page
// without the script and insert the copy at position 2 instead of 3.
TEST_F(Libro, DuplicatingOneOfTwoPagesWithTheSameNameCopiesThatPage) {
    pagina("p");
    RegistroPagina *segunda = libro.agregarPagina();
    libro.estNombrePagina(segunda, "p");
    libro.estScriptPagina(segunda, "segunda");
    pagina("z");
    ASSERT_EQ(libro.duplicarPagina("copia", segunda), 1);
    EXPECT_EQ(nombresPaginas(libro), "p,p,copia,z");
    EXPECT_STREQ(libro.obtPagina(3)->script, "segunda");
}

// Fills a table object with values in its common fields, cells, row sizes and actions, copies it,
// then edits the copy to prove that nothing is shared with the source.
TEST_F(Libro, CopyingAnObjectIsDeepAndKeepsTheKindsEvents) {
    RegistroPagina *p = pagina("p");
    RegistroObjeto *o = objeto(p, "tabla1", TIPO_TABLA);
    libro.iniciarObjeto(o, 10, 20, 300, 200);
    libro.estOpacidadObjeto(o, 70);
    libro.estRotacionObjeto(o, 45.5f);
    libro.estAnguloHueObjeto(o, 30);
    libro.estBloqueadoObjeto(o, 1);
    libro.estScriptObjeto(o, "sub x()\nend sub\n");
    RegistroCelda celda;
    celda.fila = 1;
    celda.texto = "A1";
    celda.fuente.cara = "Sans";
    libro.agregarCeldaTabla(o, celda);
    libro.agregarDimensionFilaTabla(o, {0, 25});
    auto *tabla = o->propiedadesDe<PropiedadesTabla>();
    // Set to non-zero values so that the zeros found in the copy prove the current cell is reset
    // and not copied.
    tabla->filaActual = 2;
    tabla->columnaActual = 1;
    libro.agregarAccion(o, p, kMouseDown, accion(5, {"a", "b"}));
    libro.agregarAccion(o, p, kMouseUp, accion(6, {}));  // not a table event

    auto copia = libro.copiarObjeto(p, 1);
    ASSERT_TRUE(copia);
    EXPECT_STREQ(copia->nombre, "tabla1");
    EXPECT_EQ(copia->tipo, TIPO_TABLA);
    EXPECT_EQ(copia->x, 10);
    EXPECT_EQ(copia->alto, 200);
    EXPECT_EQ(copia->opacidad, 70);
    // 45.5 has an exact float representation, so an exact comparison holds here.
    EXPECT_EQ(copia->rotacion, 45.5f);
    EXPECT_EQ(copia->anguloHue, 30);
    EXPECT_EQ(copia->bloqueado, 1);
    EXPECT_STREQ(copia->script, "sub x()\nend sub\n");
    EXPECT_EQ(acciones(copia->acciones[kMouseDown]), "5:a:b");
    EXPECT_EQ(copia->acciones[kMouseUp].cantidad(), 0);
    auto *t = copia->propiedadesDe<PropiedadesTabla>();
    ASSERT_TRUE(t);
    EXPECT_NE(t, tabla);
    EXPECT_EQ(t->filaActual, 0);
    EXPECT_EQ(t->columnaActual, 0);
    ASSERT_EQ(t->celdas.cantidad(), 1);
    EXPECT_STREQ(t->celdas.obt(1)->fuente.cara, "Sans");
    EXPECT_EQ(t->dimensionesFilas.obt(1)->dimension, 25);

    // Changing the copy leaves the source as it was.
    libro.estScriptObjeto(copia.get(), "");
    t->celdas.obt(1)->texto = "cambiada";
    t->dimensionesFilas.obt(1)->dimension = 1;
    libro.estAccion(copia.get(), nullptr, kMouseDown, 1, accion(8, {}));
    EXPECT_STREQ(o->script, "sub x()\nend sub\n");
    EXPECT_STREQ(tabla->celdas.obt(1)->texto, "A1");
    EXPECT_EQ(tabla->dimensionesFilas.obt(1)->dimension, 25);
    EXPECT_EQ(acciones(o->acciones[kMouseDown]), "5:a:b");

    // Ownership of the copy passes to the page here, so later access goes through the returned
    // pointer. The object is appended, which makes it position 2, and position 3 is therefore out
    // of range below.
    RegistroObjeto *agregado = libro.agregarCopiaObjeto(p, std::move(copia));
    EXPECT_EQ(libro.obtObjeto(p, 2), agregado);
    EXPECT_EQ(libro.copiarObjeto(p, 3), nullptr);
    EXPECT_EQ(libro.copiarObjeto(nullptr, 1), nullptr);
}

// A copy has a property block exactly when its source has one, of the same kind but separately
// allocated. Actions are filtered by the events of the kind, as the text box and group show.
TEST_F(Libro, CopiesOfEveryKindHoldTheirBlock) {
    RegistroPagina *p = pagina("p");
    RegistroObjeto *po = objeto(p, "poligono1", TIPO_POLIGONO);
    libro.agregarPuntoPoligono(po, 3, 4);
    RegistroObjeto *ct = objeto(p, "ctexto1", TIPO_CTEXTO);
    libro.agregarAccion(ct, nullptr, kMouseUp, accion(1, {}));  // outside the text box's events
    libro.agregarAccion(ct, nullptr, 22, accion(2, {}));        // MaxLen is one of them
    RegistroObjeto *gr = objeto(p, "grupo", TIPO_GRUPO);
    libro.estScriptObjeto(gr, "g");
    libro.agregarAccion(gr, nullptr, kMouseClick, accion(3, {}));
    // The repeated name does no harm, since the loop below picks objects by position.
    for (int32_t tipo : {TIPO_IMAGEN, TIPO_ETIQUETA, TIPO_HTML, TIPO_VIDEO, TIPO_RELOJ, TIPO_LISTA, TIPO_TEXTO})
        objeto(p, "x", tipo);

    // copiarObjeto returns a detached object and leaves the page as it was, so the count stays
    // stable during the loop.
    for (int i = 1; i <= libro.obtCantidadObjetos(p); ++i) {
        const RegistroObjeto *o = libro.obtObjeto(p, i);
        auto c = libro.copiarObjeto(p, i);
        ASSERT_TRUE(c);
        if (o->propiedades) {
            ASSERT_TRUE(c->propiedades) << o->tipo;
            EXPECT_EQ(c->propiedades->tipoBloque, o->tipo);
            EXPECT_NE(c->propiedades.get(), o->propiedades.get());
        } else {
            EXPECT_EQ(c->propiedades, nullptr);
        }
    }
    auto cpo = libro.copiarObjeto(p, 1);
    EXPECT_EQ(cpo->propiedadesDe<PropiedadesPoligono>()->puntos.obt(1)->y, 4);
    auto cct = libro.copiarObjeto(p, 2);
    EXPECT_EQ(cct->acciones[kMouseUp].cantidad(), 0);
    EXPECT_EQ(cct->acciones[22].cantidad(), 1);
    auto cgr = libro.copiarObjeto(p, 3);
    EXPECT_STREQ(cgr->script, "g");
    // For a group the script is copied but the click action is not.
    EXPECT_EQ(cgr->acciones[kMouseClick].cantidad(), 0);
}

TEST_F(Libro, ActionLists) {
    RegistroPagina *p = pagina("p");
    RegistroObjeto *o = objeto(p, "b");
    // A reference to the live list, so later checks see each edit without fetching it again.
    ListaAcciones &lista = o->acciones[kMouseClick];
    // When both object and page are given, the action goes to the object.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(libro.agregarAccion(o, p, kMouseClick, accion(i, {"p", "q"})), 1);
    EXPECT_EQ(p->acciones[kMouseClick].cantidad(), 0);  // the object's list, not the page's

    // The first action cannot go up and the last cannot go down. Both return 0, as do positions
    // outside the list. Raising 3 turns 1,2,3 into 1,3,2, and lowering 1 then gives 3,1,2.
    EXPECT_EQ(libro.subirAccionObjeto(o, kMouseClick, 1), 0);
    EXPECT_EQ(libro.subirAccionObjeto(o, kMouseClick, 3), 1);
    EXPECT_EQ(acciones(lista), "1:p:q;3:p:q;2:p:q");
    EXPECT_EQ(libro.bajarAccionObjeto(o, kMouseClick, 3), 0);
    EXPECT_EQ(libro.bajarAccionObjeto(o, kMouseClick, 1), 1);
    EXPECT_EQ(acciones(lista), "3:p:q;1:p:q;2:p:q");
    EXPECT_EQ(libro.subirAccionObjeto(o, kMouseClick, 4), 0);
    EXPECT_EQ(libro.bajarAccionObjeto(o, kMouseClick, 0), 0);

    EXPECT_EQ(libro.estAccion(o, p, kMouseClick, 2, accion(9, {"z"})), 1);
    // Position 4 is one past the end. Setting an action replaces an existing one and does not
    // append.
    EXPECT_EQ(libro.estAccion(o, p, kMouseClick, 4, accion(9, {})), 0);
    EXPECT_EQ(acciones(lista), "3:p:q;9:z;2:p:q");

    auto copia = libro.obtAccion(o, p, kMouseClick, 2);
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->fila, 9);
    // obtAccion hands out a copy, so changing its parameter must not show up in the list.
    copia->parametros[0] = "cambiado";
    EXPECT_EQ(acciones(lista), "3:p:q;9:z;2:p:q");
    EXPECT_EQ(libro.obtAccion(o, p, kMouseClick, 0), nullptr);
    EXPECT_EQ(libro.copiarAccion(o, p, kMouseClick, 4), nullptr);

    EXPECT_EQ(libro.eliminarAccionObjeto(o, kMouseClick, 1), 1);
    // The list has shrunk to two actions, so position 3 no longer exists.
    EXPECT_EQ(libro.eliminarAccionObjeto(o, kMouseClick, 3), 0);
    EXPECT_EQ(acciones(lista), "9:z;2:p:q");

    // Events outside 0..57 select no list.
    for (int e : {-1, 58, 100}) {
        EXPECT_EQ(libro.agregarAccion(o, p, e, accion(1, {})), 0);
        EXPECT_EQ(libro.subirAccionPagina(p, e, 2), 0);
        EXPECT_EQ(libro.obtAccion(nullptr, p, e, 1), nullptr);
    }
    // Event 0 is valid, but without an object or a page there is no list to add to.
    EXPECT_EQ(libro.agregarAccion(nullptr, nullptr, 0, accion(1, {})), 0);

    // The page's own lists.
    libro.agregarAccion(nullptr, p, kPageEnter, accion(1, {}));
    libro.agregarAccion(nullptr, p, kPageEnter, accion(2, {}));
    // Lowering the first of two actions swaps them to 2;1, so removing position 2 afterwards takes
    // out action 1.
    EXPECT_EQ(libro.bajarAccionPagina(p, kPageEnter, 1), 1);
    EXPECT_EQ(acciones(p->acciones[kPageEnter]), "2;1");
    EXPECT_EQ(libro.eliminarAccionPagina(p, kPageEnter, 2), 1);
    EXPECT_EQ(acciones(p->acciones[kPageEnter]), "2");
}
