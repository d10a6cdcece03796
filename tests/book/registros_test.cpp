/*
 * Pins down the in-memory records of a book and the lookup of the tags of its file format.
 * RegistroLibro makes pages and objects and hands out plain pointers to them; nearly all changes
 * go through its setters, which normalise names and paths and write kind-specific data only when
 * the object has the matching kind. The tests follow that path: create a record, set its kind,
 * call setters, then read the fields directly. List positions count from 1 throughout, and reads
 * outside a list give a null pointer. The final tests cover the parameters of an action and the
 * tag table.
 */
#include <gtest/gtest.h>

#include "book/formato.h"
#include "book/registro_libro.h"

namespace {

const RegistroColor kNegro{0, 0, 0};
const RegistroColor kBlanco{255, 255, 255};

// The font expected in each kind block that has one. A failure is reported at a line in here, not
// at the caller, so look at the kind being checked when one appears.
void esFuentePorDefecto(const RegistroFuente &f) {
    EXPECT_EQ(f.puntos, 8);
    EXPECT_EQ(f.familia, 70);
    EXPECT_EQ(f.estilo, 90);
    EXPECT_EQ(f.peso, 90);
    EXPECT_EQ(f.subrayado, 0);
    EXPECT_STREQ(f.cara, "");
}

// libro has to stay declared before pagina: members are initialised in declaration order, and
// pagina is made by calling libro.
struct LibroConPagina : ::testing::Test {
    RegistroLibro libro;
    RegistroPagina *pagina = libro.agregarPagina();

    RegistroObjeto *objeto(int32_t tipo) {
        RegistroObjeto *o = libro.crearObjeto(pagina);
        libro.estTipoObjeto(o, tipo);
        return o;
    }
};

}  // namespace

TEST(RegistroLibro, NewBookPageAndObjectDefaults) {
    RegistroLibro libro;
    EXPECT_EQ(libro.obtCantidadPaginas(), 0);
    EXPECT_STREQ(libro.nombre, "");
    EXPECT_STREQ(libro.script, "");
    EXPECT_EQ(libro.obtDimensiones().ancho, 0);
    EXPECT_EQ(libro.obtDimensiones().alto, 0);
    EXPECT_EQ(libro.recursosCodigo.cantidad(), 0);
    EXPECT_EQ(libro.recursosDatos.cantidad(), 0);

    RegistroPagina *p = libro.agregarPagina();
    EXPECT_STREQ(p->nombre, "");
    EXPECT_STREQ(p->script, "");
    EXPECT_STREQ(p->fondo, "");
    EXPECT_EQ(p->fondoHeredable, 0);
    EXPECT_EQ(p->objetos.cantidad(), 0);
    EXPECT_EQ(p->variables.cantidad(), 0);
    for (int e = 0; e < NUM_LISTAS_EVENTOS; ++e) EXPECT_EQ(p->acciones[e].cantidad(), 0);

    RegistroObjeto *o = libro.crearObjeto(p);
    // crearObjeto has already placed the object in the page, at position 1; no separate call adds
    // it.
    ASSERT_EQ(libro.obtObjeto(p, 1), o);
    EXPECT_STREQ(o->nombre, "");
    // -1 marks an object without a kind yet, which is why propiedades is still null below.
    // estTipoObjeto is what creates the block.
    EXPECT_EQ(o->tipo, -1);
    EXPECT_EQ(o->x, 0);
    EXPECT_EQ(o->y, 0);
    EXPECT_EQ(o->ancho, 0);
    EXPECT_EQ(o->alto, 0);
    EXPECT_EQ(o->bloqueado, 0);
    EXPECT_EQ(o->visible, 1);
    EXPECT_EQ(o->cursor, 1);
    EXPECT_EQ(o->opacidad, 100);
    EXPECT_EQ(o->rotacion, 0.0f);
    EXPECT_EQ(o->anguloHue, 50);
    EXPECT_EQ(o->propiedades, nullptr);
    EXPECT_STREQ(o->script, "");
    for (int e = 0; e < NUM_LISTAS_EVENTOS; ++e) EXPECT_EQ(o->acciones[e].cantidad(), 0);
}

TEST_F(LibroConPagina, KindBlockDefaults) {
    // propiedadesDe gives null when the object is not of the kind asked for, so each block is
    // asserted before its fields are read; otherwise a failure would end the whole test program.
    auto *im = objeto(TIPO_IMAGEN)->propiedadesDe<PropiedadesImagen>();
    ASSERT_TRUE(im);
    EXPECT_STREQ(im->imagen1, "");
    EXPECT_STREQ(im->imagen2, "");
    EXPECT_EQ(im->tipo, 0);

    auto *bo = objeto(TIPO_BOTON)->propiedadesDe<PropiedadesBoton>();
    ASSERT_TRUE(bo);
    EXPECT_STREQ(bo->imagen1, "");
    EXPECT_STREQ(bo->imagen3, "");
    EXPECT_STREQ(bo->caption, "Texto");
    esFuentePorDefecto(bo->fuente);
    EXPECT_EQ(bo->colorFuente1, RegistroColor(255, 188, 66));
    EXPECT_EQ(bo->colorFuente2, kNegro);
    EXPECT_EQ(bo->colorFuente3, kNegro);

    auto *et = objeto(TIPO_ETIQUETA)->propiedadesDe<PropiedadesEtiqueta>();
    ASSERT_TRUE(et);
    EXPECT_STREQ(et->caption, "Etiqueta");
    EXPECT_EQ(et->colorFuente1, kNegro);
    esFuentePorDefecto(et->fuente);

    auto *ct = objeto(TIPO_CTEXTO)->propiedadesDe<PropiedadesCajaTexto>();
    ASSERT_TRUE(ct);
    EXPECT_STREQ(ct->caption, "Texto");
    EXPECT_EQ(ct->largo, 0);
    esFuentePorDefecto(ct->fuente);
    EXPECT_EQ(ct->colorFuente, kNegro);
    EXPECT_EQ(ct->colorMarco, kNegro);
    EXPECT_EQ(ct->marcoVisible, 1);

    auto *ht = objeto(TIPO_HTML)->propiedadesDe<PropiedadesHtml>();
    ASSERT_TRUE(ht);
    EXPECT_STREQ(ht->pagina, "");

    auto *vi = objeto(TIPO_VIDEO)->propiedadesDe<PropiedadesVideo>();
    ASSERT_TRUE(vi);
    EXPECT_STREQ(vi->video, "");
    EXPECT_EQ(vi->volumen, 100.0);
    EXPECT_EQ(vi->estilo, 0);

    auto *po = objeto(TIPO_POLIGONO)->propiedadesDe<PropiedadesPoligono>();
    ASSERT_TRUE(po);
    EXPECT_EQ(po->estilo, 1);
    EXPECT_EQ(po->entramado, 100);
    EXPECT_EQ(po->puntos.cantidad(), 0);
    EXPECT_EQ(po->estiloLinea, 100);
    EXPECT_EQ(po->colorFondo, RegistroColor(255, 128, 0));
    EXPECT_EQ(po->colorLinea, kNegro);
    EXPECT_EQ(po->grosor, 2);

    auto *ta = objeto(TIPO_TABLA)->propiedadesDe<PropiedadesTabla>();
    ASSERT_TRUE(ta);
    EXPECT_EQ(ta->filas, 3);
    EXPECT_EQ(ta->columnas, 3);
    EXPECT_EQ(ta->colorLinea, kNegro);
    esFuentePorDefecto(ta->fuente);
    EXPECT_EQ(ta->colorFuente, kNegro);
    EXPECT_EQ(ta->colorFondo, kBlanco);
    EXPECT_EQ(ta->editable, 1);
    EXPECT_EQ(ta->celdas.cantidad(), 0);
    EXPECT_EQ(ta->dimensionesFilas.cantidad(), 0);
    EXPECT_EQ(ta->dimensionesColumnas.cantidad(), 0);
    EXPECT_EQ(ta->filaActual, 0);
    EXPECT_EQ(ta->columnaActual, 0);

    RegistroObjeto *reloj = objeto(TIPO_RELOJ);
    ASSERT_TRUE(reloj->propiedadesDe<PropiedadesReloj>());
    EXPECT_EQ(reloj->propiedadesDe<PropiedadesReloj>()->intervalo, 1000);
    // The size comes from setting the kind: an object starts at 0 by 0, and a timer is given 32 by
    // 32 at that moment.
    EXPECT_EQ(reloj->ancho, 32);
    EXPECT_EQ(reloj->alto, 32);

    auto *li = objeto(TIPO_LISTA)->propiedadesDe<PropiedadesLista>();
    ASSERT_TRUE(li);
    esFuentePorDefecto(li->fuente);
    EXPECT_EQ(li->colorFondo, RegistroColor(240, 240, 240));
    EXPECT_EQ(li->colorFuente, kNegro);
    EXPECT_STREQ(li->tooltip, "");
    EXPECT_STREQ(li->elementos, "");
    EXPECT_EQ(li->estilo, 1);

    auto *tx = objeto(TIPO_TEXTO)->propiedadesDe<PropiedadesTexto>();
    ASSERT_TRUE(tx);
    EXPECT_STREQ(tx->texto, "");
    esFuentePorDefecto(tx->fuente);
    EXPECT_EQ(tx->editable, 1);
    EXPECT_EQ(tx->colorFuente, kNegro);
    EXPECT_EQ(tx->colorFondo, kBlanco);

    EXPECT_EQ(objeto(TIPO_GRUPO)->propiedades, nullptr);
    // 6 is a kind code without a block. It is accepted like the others and leaves propiedades null
    // on a new object.
    EXPECT_EQ(objeto(6)->propiedades, nullptr);
}

TEST_F(LibroConPagina, KindCodesWithoutBlockKeepTheOldBlock) {
    RegistroObjeto *o = objeto(TIPO_BOTON);
    libro.estTextoBoton(o, "Hola");
    // Kept only to compare addresses: the same pointer after each change shows that the old block
    // was neither replaced nor freed.
    const PropiedadesObjeto *antes = o->propiedades.get();
    for (int32_t tipo : {6, 11, 13, -5}) {
        libro.estTipoObjeto(o, tipo);
        EXPECT_EQ(o->tipo, tipo);
        EXPECT_EQ(o->propiedades.get(), antes) << tipo;
        // The block is not the object's kind any more: setters and readers leave it alone.
        EXPECT_EQ(o->propiedadesDe<PropiedadesBoton>(), nullptr);
        // Called while the object has another kind, so it must leave the button block alone even
        // though that block is still attached.
        libro.estTextoBoton(o, "Otro");
    }
    libro.estTipoObjeto(o, TIPO_BOTON);  // setting a kind again gives fresh defaults
    ASSERT_NE(o->propiedadesDe<PropiedadesBoton>(), nullptr);
    // "Hola" is gone: setting a kind that has a block builds a new one, so the kind must be set
    // before its properties, never after.
    EXPECT_STREQ(o->propiedadesDe<PropiedadesBoton>()->caption, "Texto");
}

TEST_F(LibroConPagina, TimerKeepsItsSize) {
    RegistroObjeto *o = libro.crearObjeto(pagina);
    // Set before the kind, to show that becoming a timer replaces 200 by 100 with 32 by 32.
    libro.estDimensionesObjeto(o, 200, 100);
    libro.estTipoObjeto(o, TIPO_RELOJ);
    EXPECT_EQ(o->ancho, 32);
    EXPECT_EQ(o->alto, 32);
    // The result is 1 although the size is ignored, so a caller cannot learn from it whether the
    // size changed.
    EXPECT_EQ(libro.estDimensionesObjeto(o, 10, 20), 1);
    // The position is taken and the size is not: 5 and 6 arrive, 300 and 400 are dropped.
    libro.iniciarObjeto(o, 5, 6, 300, 400);
    EXPECT_EQ(o->x, 5);
    EXPECT_EQ(o->y, 6);
    EXPECT_EQ(o->ancho, 32);
    EXPECT_EQ(o->alto, 32);
}

TEST_F(LibroConPagina, InitialisingAnObjectResetsItsCommonFields) {
    RegistroObjeto *o = objeto(TIPO_IMAGEN);
    libro.estNombreObjeto(pagina, o, "Foto");
    libro.estVisibleObjeto(o, 0);
    libro.estBloqueadoObjeto(o, 1);
    libro.estCursorObjeto(o, 7);
    libro.estOpacidadObjeto(o, 40);
    libro.estRotacionObjeto(o, 12.5f);
    libro.estAnguloHueObjeto(o, 80);
    libro.estScriptObjeto(o, "sub x()\nend sub\n");
    // The fields above were moved off their defaults first, otherwise the reset would not show.
    // The hue angle is not part of it: it stays at 80 instead of going back to 50, and the kind
    // and its block are kept too.
    libro.iniciarObjeto(o, 1, 2, 30, 40);
    EXPECT_EQ(o->ancho, 30);
    EXPECT_EQ(o->alto, 40);
    EXPECT_EQ(o->visible, 1);
    EXPECT_EQ(o->bloqueado, 0);
    EXPECT_EQ(o->cursor, 1);
    EXPECT_EQ(o->opacidad, 100);
    EXPECT_EQ(o->rotacion, 0.0f);
    EXPECT_STREQ(o->script, "");
    // Lower case because estNombreObjeto stored it that way, not because of the reset.
    EXPECT_STREQ(o->nombre, "foto");  // left alone
    EXPECT_EQ(o->anguloHue, 80);
    EXPECT_EQ(o->tipo, TIPO_IMAGEN);
}

TEST_F(LibroConPagina, KindSettersWriteOnlyTheirKind) {
    RegistroObjeto *caja = objeto(TIPO_CTEXTO);
    EXPECT_EQ(libro.estLargoCajaTexto(caja, 120), 1);
    EXPECT_EQ(caja->propiedadesDe<PropiedadesCajaTexto>()->largo, 120);
    // The length of a text box is held twice, in its block and as the width of the object; the
    // setter keeps both at 120.
    EXPECT_EQ(caja->ancho, 120);
    libro.estColorLineaCajaTexto(caja, {1, 2, 3});
    // The setter speaks of a line colour, but the field it writes is colorMarco.
    EXPECT_EQ(caja->propiedadesDe<PropiedadesCajaTexto>()->colorMarco, RegistroColor(1, 2, 3));

    RegistroObjeto *boton = objeto(TIPO_BOTON);
    libro.estDimensionesObjeto(boton, 50, 20);
    EXPECT_EQ(libro.estLargoCajaTexto(boton, 120), 1);  // a book file may carry it: no failure
    EXPECT_EQ(boton->ancho, 50);
    libro.estTextoEtiqueta(boton, "no");
    libro.estFicheroVideo(boton, "v.avi");
    EXPECT_STREQ(boton->propiedadesDe<PropiedadesBoton>()->caption, "Texto");

    // Two ways to have no block: no kind set at all, and a kind that carries none. Setters report
    // 1 for both, and for a null object, without creating a block.
    RegistroObjeto *sinTipo = libro.crearObjeto(pagina);
    RegistroObjeto *grupo = objeto(TIPO_GRUPO);
    for (RegistroObjeto *o : {sinTipo, grupo}) {
        EXPECT_EQ(libro.estTextoBoton(o, "x"), 1);
        EXPECT_EQ(libro.agregarPuntoPoligono(o, 1, 1), 1);
        EXPECT_EQ(o->propiedades, nullptr);
    }
    EXPECT_EQ(libro.estTextoBoton(nullptr, "x"), 1);

    RegistroObjeto *video = objeto(TIPO_VIDEO);
    libro.estVolumenVideo(video, 55.5f);
    // The setter takes a float and the field compares as a double. 55.5 is exact in both, so plain
    // equality holds; a value such as 0.1 would not compare equal.
    EXPECT_EQ(video->propiedadesDe<PropiedadesVideo>()->volumen, 55.5);

    RegistroObjeto *texto = objeto(TIPO_TEXTO);
    RegistroFuente f;
    f.puntos = 14;
    f.peso = FUENTE_PESO_NEGRITA;
    f.cara = "Arial";
    libro.estFuenteTexto(texto, f);
    f.cara = "Otra";  // the block keeps its own copy
    EXPECT_STREQ(texto->propiedadesDe<PropiedadesTexto>()->fuente.cara, "Arial");
    EXPECT_EQ(texto->propiedadesDe<PropiedadesTexto>()->fuente.puntos, 14);
}

TEST_F(LibroConPagina, PathSettersNormalise) {
    RegistroObjeto *im = objeto(TIPO_IMAGEN);
    RegistroObjeto *bo = objeto(TIPO_BOTON);
    RegistroObjeto *ht = objeto(TIPO_HTML);
    RegistroObjeto *vi = objeto(TIPO_VIDEO);
    // Holds both things to be normalised: the backslash becomes a slash and the doubled slash
    // becomes one, which gives "datos/a/b.png".
    const char *ruta = "datos\\a//b.png";
    libro.estFondoPagina(pagina, ruta);
    libro.estImagen1Imagen(im, ruta);
    libro.estImagen2Imagen(im, ruta);
    libro.estImagen1Boton(bo, ruta);
    libro.estImagen2Boton(bo, ruta);
    libro.estImagen3Boton(bo, ruta);
    libro.estPaginaHtml(ht, ruta);
    libro.estFicheroVideo(vi, ruta);
    // These pointers look straight into the texts of the records, so no setter may run while the
    // loop uses them.
    for (const char *r : {pagina->fondo.c_str(), im->propiedadesDe<PropiedadesImagen>()->imagen1.c_str(),
                          im->propiedadesDe<PropiedadesImagen>()->imagen2.c_str(),
                          bo->propiedadesDe<PropiedadesBoton>()->imagen1.c_str(),
                          bo->propiedadesDe<PropiedadesBoton>()->imagen2.c_str(),
                          bo->propiedadesDe<PropiedadesBoton>()->imagen3.c_str(),
                          ht->propiedadesDe<PropiedadesHtml>()->pagina.c_str(),
                          vi->propiedadesDe<PropiedadesVideo>()->video.c_str()})
        EXPECT_STREQ(r, "datos/a/b.png");
}

TEST_F(LibroConPagina, PolygonPointsAndTableCells) {
    RegistroObjeto *po = objeto(TIPO_POLIGONO);
    libro.agregarPuntoPoligono(po, 1, 2);
    libro.agregarPuntoPoligono(po, 3, 4);
    libro.agregarPuntoPoligono(po, 5, 6);
    // The points go from (1,2) (3,4) (5,6) to (1,2) (30,40) (5,6), and after removing the first to
    // (30,40) (5,6). Position 4 is past the end and position 0 before the start, so both calls
    // give 0 and change nothing.
    EXPECT_EQ(libro.estPuntoPoligono(po, 30, 40, 2), 1);
    EXPECT_EQ(libro.estPuntoPoligono(po, 0, 0, 4), 0);
    EXPECT_EQ(libro.eliminarPuntoPoligono(po, 1), 1);
    EXPECT_EQ(libro.eliminarPuntoPoligono(po, 0), 0);
    auto &puntos = po->propiedadesDe<PropiedadesPoligono>()->puntos;
    ASSERT_EQ(puntos.cantidad(), 2);
    EXPECT_EQ(puntos.obt(1)->x, 30);
    EXPECT_EQ(puntos.obt(1)->y, 40);
    EXPECT_EQ(puntos.obt(2)->x, 5);

    RegistroObjeto *ta = objeto(TIPO_TABLA);
    RegistroCelda c;
    c.fila = 2;
    c.columna = 3;
    c.texto = "primera";
    libro.agregarCeldaTabla(ta, c);
    c.texto = "segunda";
    // Row 2, column 3 is already there, so this replaces the cell instead of adding a second one:
    // a table holds one cell for a given row and column.
    libro.agregarCeldaTabla(ta, c);
    c.columna = 4;
    c.texto = "otra";
    libro.agregarCeldaTabla(ta, c);
    c.columna = 3;
    c.texto = "nueva";
    c.colorFondo = {9, 9, 9};
    // The replaced cell leaves its place and the new one goes to the end: segunda, otra becomes
    // otra, nueva. The position of a cell therefore says nothing about its row or column.
    libro.estCeldaTabla(ta, c);
    auto &celdas = ta->propiedadesDe<PropiedadesTabla>()->celdas;
    ASSERT_EQ(celdas.cantidad(), 2);
    EXPECT_STREQ(celdas.obt(1)->texto, "otra");
    EXPECT_STREQ(celdas.obt(2)->texto, "nueva");

    auto leida = libro.obtCeldaTabla(ta, 2, 3);
    ASSERT_TRUE(leida);
    EXPECT_STREQ(leida->texto, "nueva");
    EXPECT_EQ(leida->colorFondo, RegistroColor(9, 9, 9));
    leida->texto = "cambiada";  // a copy: the table keeps its cell
    EXPECT_STREQ(celdas.obt(2)->texto, "nueva");
    // Null stands both for a cell that was never stored, even in a valid table, and for an object
    // that is not a table.
    EXPECT_EQ(libro.obtCeldaTabla(ta, 7, 7), nullptr);
    EXPECT_EQ(libro.obtCeldaTabla(po, 2, 3), nullptr);

    libro.agregarDimensionFilaTabla(ta, {1, 40});
    libro.agregarDimensionColumnaTabla(ta, {0, 90});
    libro.agregarDimensionColumnaTabla(ta, {0, 95});  // no check for the same index
    EXPECT_EQ(ta->propiedadesDe<PropiedadesTabla>()->dimensionesFilas.obt(1)->dimension, 40);
    EXPECT_EQ(ta->propiedadesDe<PropiedadesTabla>()->dimensionesColumnas.cantidad(), 2);
    libro.estFilasColumnasTabla(ta, 5, 6);
    EXPECT_EQ(ta->propiedadesDe<PropiedadesTabla>()->filas, 5);
    EXPECT_EQ(ta->propiedadesDe<PropiedadesTabla>()->columnas, 6);
}

TEST(RegistroLibro, NamesAreLowerCasedAndLookupsExact) {
    RegistroLibro libro;
    // The byte \xC1 is a capital letter in a single-byte Latin encoding, and it stays as it is, so
    // lowering does not depend on the locale.
    libro.estNombre("Mi LIBRO \xC1rbol");
    EXPECT_STREQ(libro.nombre, "mi libro \xC1rbol");  // only A..Z change

    RegistroPagina *p = libro.agregarPagina();
    libro.estNombrePagina(p, "Portada");
    EXPECT_STREQ(p->nombre, "portada");
    // Lookups do not lower their argument. As stored names are already in lower case, a caller
    // holding a name typed by a user must lower it first or get -1.
    EXPECT_EQ(libro.buscarPagina("Portada"), -1);
    EXPECT_EQ(libro.buscarPagina("portada"), 1);
    EXPECT_EQ(libro.buscarPagina(nullptr), -1);

    RegistroObjeto *a = libro.crearObjeto(p);
    RegistroObjeto *b = libro.crearObjeto(p);
    libro.estNombreObjeto(p, a, "Boton1");
    libro.estNombreObjeto(p, b, "boton1");
    EXPECT_EQ(libro.buscarObjeto(p, "boton1"), 1);  // the first of two
    EXPECT_EQ(libro.buscarObjeto(p, "Boton1"), -1);
    EXPECT_EQ(libro.obtObjeto(p, 0), nullptr);
    EXPECT_EQ(libro.obtObjeto(p, 3), nullptr);
    EXPECT_EQ(libro.obtPagina(2), nullptr);
}

TEST(RegistroLibro, PageNamesMustBeFileNames) {
    RegistroLibro libro;
    RegistroPagina *p = libro.agregarPagina();
    ASSERT_EQ(libro.estNombrePagina(p, "inicio"), 1);
    // Nor a name that would read back as a tag of the format, whatever its case.
    for (const char *malo : {"", ".", "..", "a/b", "a\\b", "/", "uno\tdos", "fin\n", "<endfile>", "<ENDFILE>",
                             "#nombre", "<pagina>", "#listapaginas"}) {
        EXPECT_EQ(libro.estNombrePagina(p, malo), 0) << malo;
        // A refused name leaves the earlier one in place, so a failed rename needs no undoing.
        EXPECT_STREQ(p->nombre, "inicio");
    }
    EXPECT_EQ(libro.estNombrePagina(p, nullptr), 0);
    // These sit close to the refused ones: three dots is an ordinary file name, a dot may come
    // first, and "<fin>" and "#uno" look like tags but are not in the format.
    for (const char *bueno : {"...", "a.b", "p\xE1gina 2", ".oculta", "<fin>", "#uno"}) EXPECT_EQ(libro.estNombrePagina(p, bueno), 1) << bueno;
}

TEST(RegistroLibro, InsertingPages) {
    RegistroLibro libro;
    libro.estNombrePagina(libro.agregarPagina(), "a");
    libro.estNombrePagina(libro.agregarPagina(), "b");
    // Inserting at n puts the page before the one now at n: a,b becomes a,x,b, and then y,a,x,b.
    libro.estNombrePagina(libro.insertarPagina(2), "x");
    libro.estNombrePagina(libro.insertarPagina(1), "y");
    ASSERT_EQ(libro.obtCantidadPaginas(), 4);
    EXPECT_EQ(libro.buscarPagina("y"), 1);
    EXPECT_EQ(libro.buscarPagina("a"), 2);
    EXPECT_EQ(libro.buscarPagina("x"), 3);
    EXPECT_EQ(libro.buscarPagina("b"), 4);
    // Outside 1..count the page is made but left out of the book.
    for (int n : {0, 5, -1}) {
        RegistroPagina *fuera = libro.insertarPagina(n);
        ASSERT_NE(fuera, nullptr);
        EXPECT_EQ(libro.estNombrePagina(fuera, "fuera"), 1);
        EXPECT_EQ(libro.obtCantidadPaginas(), 4);
    }
}

TEST(RegistroLibro, VariablesAreCopiedOut) {
    RegistroLibro libro;
    RegistroPagina *p = libro.agregarPagina();
    libro.agregarVariable("total", "integer", "0");
    libro.agregarVariablePagina(p, "nombre", "string", "\"Ana\"");
    // The first argument picks the list: 0 reads the variables of the book, 1 those of the page
    // given. The third is the position within that list.
    auto v = libro.obtVariable(0, p, 1);
    ASSERT_TRUE(v);
    EXPECT_STREQ(v->nombre, "total");
    EXPECT_STREQ(v->tipo, "integer");
    EXPECT_STREQ(v->valor, "0");
    v->valor = "5";
    EXPECT_STREQ(libro.variables.obt(1)->valor, "0");
    auto w = libro.obtVariable(1, p, 1);
    ASSERT_TRUE(w);
    EXPECT_STREQ(w->nombre, "nombre");
    EXPECT_EQ(libro.obtVariable(1, p, 2), nullptr);
    EXPECT_EQ(libro.obtVariable(1, nullptr, 1), nullptr);
    EXPECT_TRUE(libro.existeVariable("total"));
    // The two scopes are searched separately: a page variable is not found through the book.
    EXPECT_FALSE(libro.existeVariable("nombre"));
    EXPECT_TRUE(libro.existeVariablePagina(p, "nombre"));
    EXPECT_FALSE(libro.existeVariablePagina(p, "Nombre"));
}

TEST(RegistroLibro, ResetEmptiesTheBookButKeepsRecordsAlive) {
    RegistroLibro libro;
    libro.estNombre("libro");
    libro.estScript("dim a\n");
    libro.estDimensiones(640, 480);
    libro.agregarRecursoCodigo("inc/a.zs");
    libro.agregarRecursoDato("datos/b.png");
    libro.agregarVariable("v", "integer", "1");
    RegistroPagina *p = libro.agregarPagina();
    libro.estNombrePagina(p, "uno");
    RegistroObjeto *o = libro.crearObjeto(p);
    libro.estTipoObjeto(o, TIPO_BOTON);

    // The pointers p and o are kept across this call on purpose: the pages leave the book at once,
    // but their records are only set aside.
    libro.limpiar();
    EXPECT_EQ(libro.obtCantidadPaginas(), 0);
    EXPECT_EQ(libro.variables.cantidad(), 0);
    EXPECT_EQ(libro.recursosCodigo.cantidad(), 0);
    EXPECT_EQ(libro.recursosDatos.cantidad(), 0);
    EXPECT_STREQ(libro.nombre, "");
    EXPECT_STREQ(libro.script, "");
    EXPECT_EQ(libro.ancho, 0);
    EXPECT_EQ(libro.alto, 0);
    // A window that still shows the old page reads it safely until the book lets it go.
    EXPECT_STREQ(p->nombre, "uno");
    EXPECT_STREQ(o->propiedadesDe<PropiedadesBoton>()->caption, "Texto");
    // Ends the life of the records set aside, so p and o must not be read below this line. The
    // call after it shows that the emptied book takes entries again.
    libro.liberarRetirados();
    EXPECT_EQ(libro.agregarRecursoCodigo("inc/a.zs"), 1);
}

TEST(RegistroAccion, ParametersAndCopies) {
    // The number given goes to fila, not to the parameter count, which starts at none.
    RegistroAccion a(42);
    // parametro counts from 1 and answers an empty text for a position outside the count, so a
    // reader needs no check of its own. The parametros array itself counts from 0.
    EXPECT_STREQ(a.parametro(1), "");
    for (int i = 1; i <= RegistroAccion::MAX_PARAMETROS; ++i)
        EXPECT_TRUE(a.agregarParametro(std::to_string(i).c_str()));
    // The sixteenth is refused and the count stays at 15; the texts already stored are not
    // touched.
    EXPECT_FALSE(a.agregarParametro("16"));
    EXPECT_EQ(a.numParametros, 15);
    EXPECT_STREQ(a.parametro(15), "15");
    EXPECT_STREQ(a.parametro(16), "");
    EXPECT_STREQ(a.parametro(0), "");

    // Lowering the count by hand leaves the later texts in the array of a. The copy goes by the
    // count: b receives "1" and "2", and its index 2, the third text, stays empty.
    a.numParametros = 2;
    RegistroAccion b(a);
    EXPECT_EQ(b.fila, 42);
    EXPECT_EQ(b.numParametros, 2);
    EXPECT_STREQ(b.parametro(2), "2");
    EXPECT_STREQ(b.parametros[2], "");  // texts past the count are not copied
    b.parametros[0] = "cambiado";
    EXPECT_STREQ(a.parametro(1), "1");
}

TEST(Formato, EveryTagIsFoundByItsWholeText) {
    for (int i = 0; i < NUM_ETIQUETAS; ++i) {
        // Section tags fill the first NUM_SECCIONES places of the table and keys the rest. An
        // entry must be found at its own index by one search and give -1 in the other, so a new
        // tag has to go into the right part, and two equal texts would fail here.
        const bool seccion = i < NUM_SECCIONES;
        EXPECT_EQ(buscarSeccion(tablaEtiquetas[i]), seccion ? i : -1) << tablaEtiquetas[i];
        EXPECT_EQ(buscarClave(tablaEtiquetas[i]), seccion ? -1 : i) << tablaEtiquetas[i];
    }
    // Near misses: a tag without its line end, one with an extra letter, a lone mark, and a name
    // without its mark. A search that compared only the beginning would accept some of them.
    for (const char *otra : {"#nombre", "#nombrex\n", "#\n", "#", "", "#zzz\n", "#aaa\n", "nombre\n", "<libro>"})
        EXPECT_TRUE(buscarClave(otra) < 0 && buscarSeccion(otra) < 0) << otra;
}
