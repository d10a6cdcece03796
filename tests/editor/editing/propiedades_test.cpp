// The property grid's rows per selection and kind, and applying a changed row through the
// model.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "book/registro_libro.h"
#include "editor/editing/aplicar_propiedad.h"
#include "editor/editing/filas_propiedades.h"
#include "engine/text.h"

namespace {

// A book with one page, the start of nearly every case here. The page is made by the book in its
// initialiser, so the book must stay declared before it.
struct Libro {
    RegistroLibro libro;
    RegistroPagina *pagina = libro.agregarPagina();
    RegistroObjeto *objeto(int32_t tipo, const char *nombre) {
        RegistroObjeto *o = libro.crearObjeto(pagina);
        libro.estNombreObjeto(pagina, o, nombre);
        libro.estTipoObjeto(o, tipo);
        return o;
    }
    // A null object asks for the rows of the page itself; `celda` adds those of a table's current
    // cell.
    std::vector<FilaPropiedad> filas(const RegistroObjeto *o, bool celda = false) {
        return filasPropiedades(libro, pagina, o, true, celda);
    }
};

// "key" for a value row, "[label]" for a category.
std::vector<std::string> claves(const std::vector<FilaPropiedad> &filas) {
    std::vector<std::string> r;
    for (const FilaPropiedad &f : filas) r.push_back(f.tipo == TipoFila::Categoria ? "[" + f.etiqueta + "]" : f.clave);
    return r;
}

// The result refers into the vector given, so the vector must be kept in a variable for as long as
// the row is used.
const FilaPropiedad &fila(const std::vector<FilaPropiedad> &filas, const std::string &clave) {
    for (const FilaPropiedad &f : filas)
        if (f.clave == clave) return f;
    // A reference has to be returned even when the key is missing; the static empty row lets the
    // test go on to its other checks after the failure.
    static FilaPropiedad ninguna;
    ADD_FAILURE() << "no row " << clave;
    return ninguna;
}

// The selection is told by the arguments: no page and a false flag give no rows, no page and a
// true flag give the book, and a page without an object gives the page. The name set as "Mi" is
// read back as "mi".
TEST(Filas, SeleccionLibroYPagina) {
    Libro l;
    l.libro.estNombre("Mi");
    l.libro.estDimensiones(640, 480);
    l.libro.estNombrePagina(l.pagina, "portada");
    EXPECT_TRUE(filasPropiedades(l.libro, nullptr, nullptr, false, false).empty());
    const auto libro = filasPropiedades(l.libro, nullptr, nullptr, true, false);
    EXPECT_EQ(claves(libro), (std::vector<std::string>{"[Libro]", "NOMBRELIBRO", "W", "H"}));
    EXPECT_EQ(fila(libro, "W").valor.entero, 640);
    EXPECT_EQ(fila(libro, "NOMBRELIBRO").valor.texto, "mi");
    const auto pagina = l.filas(nullptr);
    EXPECT_EQ(claves(pagina), (std::vector<std::string>{"[Página]"_cp, "NOMBREPAGINA", "FONDOPAGINA"}));
    EXPECT_EQ(fila(pagina, "FONDOPAGINA").tipo, TipoFila::Fichero);
}

TEST(Filas, GeneralesQuitadasPorTipo) {
    Libro l;
    const std::vector<std::string> todas = {"NOMBRE", "X", "Y", "W", "H", "BLOQUEADO", "VISIBLE", "CURSOR", "OPACIDAD", "ROTACION"};
    // Collects the keys between the "[Generales]" heading and the next one. The object's name
    // carries its kind, as in "o" and a number, so that the objects made on the same page do not
    // clash.
    auto generales = [&](int32_t tipo) {
        std::vector<std::string> r;
        bool dentro = false;
        for (const std::string &c : claves(l.filas(l.objeto(tipo, ("o" + std::to_string(tipo)).c_str())))) {
            if (c == "[Generales]") dentro = true;
            else if (c[0] == '[') dentro = false;
            else if (dentro) r.push_back(c);
        }
        return r;
    };
    EXPECT_EQ(generales(TIPO_BOTON), todas);
    EXPECT_EQ(generales(TIPO_GRUPO), todas);
    EXPECT_EQ(generales(TIPO_ETIQUETA), (std::vector<std::string>{"NOMBRE", "X", "Y", "BLOQUEADO", "VISIBLE", "CURSOR", "ROTACION"}));
    EXPECT_EQ(generales(TIPO_RELOJ), (std::vector<std::string>{"NOMBRE", "X", "Y", "BLOQUEADO"}));
    EXPECT_EQ(generales(TIPO_TABLA), (std::vector<std::string>{"NOMBRE", "X", "Y", "W", "H", "BLOQUEADO", "VISIBLE"}));
}

// The first row is a heading with the kind of object and the last ones belong to that kind, so the
// checks look at both ends of the list and leave the general rows between them to the test above.
TEST(Filas, TitulosYFilasPropias) {
    Libro l;
    // Group and kind 6: a bare title, an empty "Específicas".
    auto grupo = claves(l.filas(l.objeto(TIPO_GRUPO, "g")));
    EXPECT_EQ(grupo.front(), "[Tipo de objeto: ]");
    EXPECT_EQ(grupo.back(), "[Específicas]"_cp);
    auto boton = l.filas(l.objeto(TIPO_BOTON, "b"));
    EXPECT_EQ(boton.front().etiqueta, "Tipo de objeto: Botón"_cp);
    EXPECT_EQ(claves(boton).back(), "ANGULOHUE");
    EXPECT_EQ(fila(boton, "BOTONTEXTO").valor.texto, "Texto");
    // Nobody set the text or the colour: these are the values a new button starts with.
    EXPECT_EQ(fila(boton, "BOTONCOLOR1").valor.color, (RegistroColor{255, 188, 66}));
    // The multi-line text's rows sit under a category of their own.
    auto texto = claves(l.filas(l.objeto(TIPO_TEXTO, "t")));
    // The last six entries, both headings included, must match in order; a row added at the end of
    // this kind changes the comparison.
    EXPECT_EQ(std::vector<std::string>(texto.end() - 6, texto.end()),
              (std::vector<std::string>{"[Específicas]"_cp, "[Texto]", "TEXTOFUENTE", "TEXTOEDITABLE", "TEXTOCOLORFUENTE", "TEXTOCOLORFONDO"}));
}

TEST(Filas, RotacionTruncadaYValorFueraDeLaEnumeracion) {
    Libro l;
    RegistroObjeto *o = l.objeto(TIPO_IMAGEN, "i");
    // 99 is no choice of the cursor list, which has 14. The row must still show the stored number
    // and not replace it with a valid one.
    l.libro.estCursorObjeto(o, 99);
    // The fraction is cut towards zero: 45.9 gives 45 and -45.9 gives -45, where rounding down
    // would give -46.
    for (auto [grados, esperado] : {std::pair{45.9f, 45}, std::pair{-45.9f, -45}}) {
        l.libro.estRotacionObjeto(o, grados);
        const auto filas = l.filas(o);
        EXPECT_EQ(fila(filas, "ROTACION").valor.entero, esperado);
    }
    const auto filas = l.filas(o);
    const FilaPropiedad &cursor = fila(filas, "CURSOR");
    EXPECT_EQ(cursor.valor.entero, 99);
    // Stops the test before the null pointer would be followed.
    ASSERT_NE(cursor.enumeracion, nullptr);
    EXPECT_STREQ(cursor.enumeracion->elecciones[1].etiqueta, "ZS_PUNTERO_MANO");
    EXPECT_EQ(cursor.enumeracion->elecciones.size(), 14u);
}

TEST(Filas, PuntosDelPoligonoYCeldaDeLaTabla) {
    Libro l;
    RegistroObjeto *p = l.objeto(TIPO_POLIGONO, "p");
    // Without points the heading is still there, as the last row.
    EXPECT_EQ(claves(l.filas(p)).back(), "[Lista de puntos]");
    l.libro.agregarPuntoPoligono(p, 1, 2);
    l.libro.agregarPuntoPoligono(p, 3, 4);
    const auto filas = l.filas(p);
    const auto k = claves(filas);
    // Points are numbered from 1 in their keys, X before Y, so two points add four rows.
    EXPECT_EQ(std::vector<std::string>(k.end() - 4, k.end()),
              (std::vector<std::string>{"POLIGONOPUNTOX1", "POLIGONOPUNTOY1", "POLIGONOPUNTOX2", "POLIGONOPUNTOY2"}));
    EXPECT_EQ(fila(filas, "POLIGONOPUNTOY2").etiqueta, "y2");
    EXPECT_EQ(fila(filas, "POLIGONOPUNTOY2").valor.entero, 4);

    RegistroObjeto *t = l.objeto(TIPO_TABLA, "t");
    // With the cell flag off, the list ends in the table's own rows.
    EXPECT_EQ(claves(l.filas(t, false)).back(), "TABLAEDITABLE");
    auto *b = t->propiedadesDe<PropiedadesTabla>();
    b->filaActual = 2;
    auto sinCelda = l.filas(t, true);
    const auto kc = claves(sinCelda);
    // The heading is fifth from the end because four cell rows follow it. Row 2 was set above and
    // the column is still 0, hence "2,0".
    EXPECT_EQ(kc[kc.size() - 5], "[Celda actual: 2,0]");
    // No record exists for this cell yet: its text reads as empty and its background is the
    // table's.
    EXPECT_EQ(fila(sinCelda, "TABLACELDATEXTO").valor.texto, "");
    EXPECT_EQ(fila(sinCelda, "TABLACELDACOLORFONDO").valor.color, b->colorFondo);
    // The record's column is not set here; it has to agree with the current column 0 for the rows
    // below to show this cell.
    RegistroCelda c;
    c.fila = 2;
    c.texto = "hola";
    c.colorFondo = {1, 2, 3};
    l.libro.estCeldaTabla(t, c);
    auto conCelda = l.filas(t, true);
    EXPECT_EQ(fila(conCelda, "TABLACELDATEXTO").valor.texto, "hola");
    EXPECT_EQ(fila(conCelda, "TABLACELDACOLORFONDO").valor.color, (RegistroColor{1, 2, 3}));
}

// These two helpers fill one field of a row's value and leave the others as they start; which
// field counts depends on the row's key.
ValorFila entero(long long v) {
    ValorFila f;
    f.entero = v;
    return f;
}
ValorFila texto(const char *t) {
    ValorFila f;
    f.texto = t;
    return f;
}
// Stands in for the reader of the other rows in the grid and answers 0 to every key. It suits
// changes that do not depend on a second row.
const LectorFila kSinFilas = [](const std::string &) { return 0LL; };

TEST(Aplicar, ReglasYSetters) {
    Libro l;
    RegistroObjeto *o = l.objeto(TIPO_BOTON, "b");
    // A null message in the result means that there was nothing to tell the author, not that
    // something changed: an unknown key and a repeated name give null too.
    auto aplicar = [&](const char *clave, const ValorFila &v) {
        return aplicarPropiedadObjeto(l.libro, l.pagina, o, clave, v, kSinFilas);
    };
    EXPECT_EQ(aplicar("X", entero(-30)).mensaje, nullptr);
    EXPECT_EQ(o->x, -30);
    // The limit itself is allowed, so 10001 is the first width refused. A refused value leaves the
    // object as it was, here with the width 0 of a new object.
    EXPECT_STREQ(aplicar("W", entero(10001)).mensaje, "El rango válido es de 0 a 10000"_cp);
    EXPECT_EQ(o->ancho, 0);
    EXPECT_STREQ(aplicar("OPACIDAD", entero(101)).mensaje, "El rango válido es de 0 a 100"_cp);
    EXPECT_EQ(o->opacidad, 100);
    aplicar("BOTONTEXTO", texto("Pulsa"));
    EXPECT_STREQ(o->propiedadesDe<PropiedadesBoton>()->caption.c_str(), "Pulsa");
    // A key of another kind, or none at all, changes nothing.
    EXPECT_EQ(aplicar("ETIQUETATEXTO", texto("x")).mensaje, nullptr);
    EXPECT_EQ(aplicar("NADA", texto("x")).mensaje, nullptr);
    // Names: lower-cased; one already on the page changes nothing, silently.
    l.objeto(TIPO_ETIQUETA, "otro");
    // `renombrado` is what tells a real change of name from a silent refusal, since both come
    // without a message.
    EXPECT_TRUE(aplicar("NOMBRE", texto("Salir")).renombrado);
    EXPECT_STREQ(o->nombre.c_str(), "salir");
    // The comparison ignores case: "OTRO" meets the "otro" already on the page.
    const ResultadoAplicar r = aplicar("NOMBRE", texto("OTRO"));
    EXPECT_FALSE(r.renombrado);
    EXPECT_EQ(r.mensaje, nullptr);
    EXPECT_STREQ(o->nombre.c_str(), "salir");
    EXPECT_STREQ(aplicar("NOMBRE", texto("1a")).mensaje, "El \"Nombre\" no debe contener números\nal inicio"_cp);
}

TEST(Aplicar, TablaPoligonoYCelda) {
    Libro l;
    RegistroObjeto *t = l.objeto(TIPO_TABLA, "t");
    l.libro.estDimensionesObjeto(t, 100, 100);
    // One row with a height of its own, to see below which changes keep it.
    l.libro.agregarDimensionFilaTabla(t, {0, 30});
    auto aplicar = [&](RegistroObjeto *o, const char *clave, const ValorFila &v, const LectorFila &leer = kSinFilas) {
        return aplicarPropiedadObjeto(l.libro, l.pagina, o, clave, v, leer);
    };
    aplicar(t, "TABLAFILAS", entero(50));
    aplicar(t, "TABLAFILAS", entero(2));
    // The height is read after both changes, so the 200 does not tell which of them raised it from
    // 100. The refused 51 then leaves it alone.
    EXPECT_EQ(t->alto, 200);
    EXPECT_NE(aplicar(t, "TABLAFILAS", entero(51)).mensaje, nullptr);
    EXPECT_EQ(t->alto, 200);
    auto *b = t->propiedadesDe<PropiedadesTabla>();
    // The row's own height outlives a change in the number of rows, but setting the table's width
    // drops it.
    EXPECT_EQ(b->dimensionesFilas.cantidad(), 1);
    aplicar(t, "W", entero(300));
    EXPECT_EQ(b->dimensionesFilas.cantidad(), 0);
    EXPECT_EQ(t->ancho, 300);
    // A cell without a record gets one with the table's text colour and font.
    b->filaActual = 1;
    ValorFila fondo;
    fondo.color = {9, 9, 9};
    aplicar(t, "TABLACELDACOLORFONDO", fondo);
    // The caller owns the record returned; it is null when the cell has none, so that is checked
    // before the fields are read.
    const std::unique_ptr<RegistroCelda> c = l.libro.obtCeldaTabla(t, 1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->colorFondo, (RegistroColor{9, 9, 9}));
    EXPECT_EQ(c->colorFuente, b->colorFuente);
    EXPECT_STREQ(c->texto.c_str(), "");

    RegistroObjeto *p = l.objeto(TIPO_POLIGONO, "p");
    l.libro.agregarPuntoPoligono(p, 1, 2);
    l.libro.agregarPuntoPoligono(p, 3, 4);
    // A point is stored whole, so changing one coordinate takes the other from the grid through
    // the reader. Point 2 is (3, 4) in the book; applying Y2 as 40 also reads X2 as 30 and stores
    // (30, 40). A key outside this map would throw and fail the test.
    const std::map<std::string, long long> rejilla = {{"POLIGONOPUNTOX2", 30}, {"POLIGONOPUNTOY2", 40}};
    aplicar(p, "POLIGONOPUNTOY2", entero(40), [&](const std::string &k) { return rejilla.at(k); });
    EXPECT_EQ(p->propiedadesDe<PropiedadesPoligono>()->puntos.obt(2)->x, 30);
    EXPECT_EQ(p->propiedadesDe<PropiedadesPoligono>()->puntos.obt(2)->y, 40);
    // This range starts at 1, unlike those of the width and the opacity, so 0 is refused.
    EXPECT_STREQ(aplicar(p, "POLIGONOGROSORLINEA", entero(0)).mensaje, "El rango válido es de 1 a 1000"_cp);
}

}  // namespace
