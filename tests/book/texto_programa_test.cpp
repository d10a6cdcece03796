// The program text generated from a book, and the way back from a failing program line
// to the script that holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/builtin_table.h"
#include "engine/error.h"
#include "tests/book/ficheros_prueba.h"
#include "book/origen_codigo.h"
#include "engine/source.h"
#include "engine/text.h"
#include "book/texto_programa.h"

using namespace prueba;

namespace {

constexpr int kMouseClick = 3;
constexpr int kMouseIn = 6;
constexpr int kPageEnter = 24;

RegistroAccion accion(const char *rutina, std::initializer_list<const char *> parametros) {
    RegistroAccion a(wBuiltinFind(rutina));
    for (const char *p : parametros) a.agregarParametro(p);
    return a;
}

std::string generar(RegistroLibro &libro) {
    TextoPrograma programa(&libro);
    programa.generar();
    return programa.texto();
}

struct Programa : ConMensajes {
    RegistroLibro libro;
    void SetUp() override {
        ConMensajes::SetUp();
        wSourceInit();
    }
    RegistroPagina *pagina(const char *nombre) {
        RegistroPagina *p = libro.agregarPagina();
        libro.estNombrePagina(p, nombre);
        return p;
    }
    RegistroObjeto *objeto(RegistroPagina *p, const char *nombre, int32_t tipo) {
        RegistroObjeto *o = libro.crearObjeto(p);
        libro.estNombreObjeto(p, o, nombre);
        libro.estTipoObjeto(o, tipo);
        return o;
    }
    bool abrirCuento() {
        carpetaLibro = fixture("cuento").string() + "/";
        return libro.abrir("cuento.qbk", false);
    }
};

}  // namespace

TEST_F(Programa, TheWorkedExampleGivesItsTwentyLines) {
    libro.agregarVariable("puntos", "integer", "0");
    libro.estScript("x = 1\n");
    RegistroPagina *portada = pagina("portada");
    libro.agregarAccion(nullptr, portada, kPageEnter, accion("zsnavegar", {"2 "}));
    RegistroObjeto *boton = objeto(portada, "boton1", TIPO_BOTON);
    libro.agregarAccion(boton, nullptr, kMouseClick, accion("zscodigo", {"puntos = puntos + 1"}));

    TextoPrograma programa(&libro);
    programa.generar();
    const char *esperadas[] = {
        "\n", "pag global\n", "dim puntos as integer = 0\n", "x = 1\n", "\n", "pag portada\n", "\n", "\n",
        "sub pageenter_portada(par1)\n", "zsnavegar(2)\n", "end sub\n", "\n", "\n", "\n", "\n",
        "sub mouseclick_boton1(par1)\n", "puntos = puntos + 1\n", "end sub\n", "\n", "\n",
    };
    ASSERT_EQ(programa.obtCantidadLineas(), 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(std::string(programa.obtLinea(i)), esperadas[i - 1]) << "line " << i;
    // Without include files the engine's source table is left alone.
    EXPECT_EQ(wSourceCount(), 0);
}

TEST_F(Programa, ScriptsActionsAndObjectsFollowTheGenerationRules) {
    // Empty lines go, blank ones stay; a last line without its newline still counts.
    libro.estScript("a = 1\n\n\n  \nb = 2");
    RegistroPagina *p = pagina("p");
    libro.agregarVariablePagina(p, "v", "string", "");
    RegistroObjeto *grupo = objeto(p, "g", TIPO_GRUPO);
    grupo->script = "' grupo\n";
    RegistroObjeto *b = objeto(p, "b", TIPO_BOTON);
    // Row order, not insertion order: MouseClick comes before MouseIn.
    libro.agregarAccion(b, nullptr, kMouseIn, accion("zsnavegarsiguiente", {}));
    libro.agregarAccion(b, nullptr, kMouseIn, accion("zsestvalorvariable", {"n = 2\nm = 3"}));
    libro.agregarAccion(b, nullptr, kMouseClick, accion("zsobjetoestposicion", {" \"b\"  ", "1\t", "2\n"}));
    libro.agregarAccion(b, nullptr, kMouseClick, accion("zsnavegar", {}));
    RegistroObjeto *e = objeto(p, "e", TIPO_ETIQUETA);
    libro.agregarAccion(e, nullptr, kMouseClick, accion("zscodigo", {"x = 3"}));

    // A script's lines, then its two empty lines; a routine's lines, then its two.
    EXPECT_EQ(generar(libro),
              "\npag global\na = 1\n  \nb = 2\n\n"
              "pag p\ndim v as string = \"\"\n\n\n"
              "' grupo\n\n\n"
              "\n\n"
              "sub mouseclick_b(par1)\nzsobjetoestposicion( \"b\",1,2)\nzsnavegar()\nend sub\n\n\n"
              "sub mousein_b()\nzsnavegarsiguiente()\nn = 2\nm = 3\nend sub\n\n\n"
              "\n\n"
              "sub mouseclick_e(par1)\nx = 3\nend sub\n\n\n");
}

// Lines of one text in several scripts still tell their own script and line.
TEST_F(Programa, EveryLineKnowsTheScriptAndTheLineItWasWrittenIn) {
    libro.estScript("a = 1\n\nb = 2\n");
    RegistroPagina *uno = pagina("uno");
    uno->script = "sub s()\nend sub\n";
    RegistroObjeto *b = objeto(uno, "b", TIPO_BOTON);
    libro.agregarAccion(b, nullptr, kMouseClick, accion("zscodigo", {"x = 1"}));
    RegistroPagina *dos = pagina("dos");
    objeto(dos, "e", TIPO_ETIQUETA);
    objeto(dos, "f", TIPO_ETIQUETA)->script = "\n\nend sub\n";

    TextoPrograma programa(&libro);
    programa.generar();
    std::vector<std::string> finales;
    for (int n = 1; n <= programa.obtCantidadLineas(); ++n) {
        ASSERT_NE(programa.obtOrigen(n), nullptr) << n;
        const std::string linea = programa.obtLinea(n), origen = programa.obtOrigen(n);
        if (linea == "end sub\n") finales.push_back(origen);
        // Lines of no script are the program text's own.
        if (linea == "\n" || linea.rfind("pag ", 0) == 0 || linea.rfind("sub mouseclick", 0) == 0) {
            EXPECT_EQ(origen, "generado") << linea;
        }
        if (linea == "b = 2\n") {
            EXPECT_EQ(origen, "libro 2");  // the empty line before it still counts
        }
    }
    EXPECT_EQ(finales, (std::vector<std::string>{"pagina 1 1", "generado", "objeto 2 2 2"}));
}

// The engine receives the lines, numbered by position, after the include files, each with
// its origin; the program text keeps none of them.
TEST_F(Programa, TheLinesGoToTheEngineAsTheyAre) {
    ASSERT_TRUE(abrirCuento());
    TextoPrograma programa(&libro);
    programa.generar();
    std::vector<std::string> lineas, origenes;
    for (int n = 1; n <= programa.obtCantidadLineas(); ++n) {
        lineas.emplace_back(programa.obtLinea(n));
        origenes.emplace_back(programa.obtOrigen(n));
    }
    const int32_t antes = wSourceCount();
    programa.entregarAlMotor();
    EXPECT_EQ(programa.obtCantidadLineas(), 0);
    ASSERT_EQ(wSourceCount(), antes + static_cast<int32_t>(lineas.size()));
    for (size_t i = 0; i < lineas.size(); ++i) {
        const wSourceLine *l = wSourceGetLine(antes + static_cast<int32_t>(i) + 1);
        EXPECT_EQ(l->number, static_cast<int32_t>(i) + 1);
        EXPECT_STREQ(l->fileName, wBookSourceName);
        EXPECT_EQ(l->text, lineas[i]);
        EXPECT_EQ(l->origin, origenes[i]);
    }
}

TEST_F(Programa, TheFixtureBookGivesItsWholeProgramAfterItsIncludeFiles) {
    ASSERT_TRUE(abrirCuento());
    EXPECT_EQ(generar(libro),
              "\npag global\ndim puntos as integer = 0\ndim nombre as string = \"\"\n"
              "dim x as integer\nx = 1\nif x > 0 then\n  x = x + 1\nend if\n\n"
              "pag portada\ndim vidas as integer = 3\nsub saludar()\n  print \"hola\"\nend sub\n\n\n"
              "sub pageenter_portada(par1)\nif vidas > 0 then\n  vidas = vidas - 1\nend if\nend sub\n\n\n"
              "sub pagemouseclick_portada(par1)\nzsnavegar(2)\nend sub\n\n\n"
              // boton1: script, then MouseClick and MouseIn in the button row's order
              "sub mover()\n  zsobjetoestposicion(\"boton1\", 0, 0)\nend sub\n\n\n"
              "sub mouseclick_boton1(par1)\npuntos = puntos + 1\nend sub\n\n\n"
              "sub mousein_boton1()\nzsobjetoestposicion(\"boton1\",15,25)\nend sub\n\n\n"
              "\n\n"  // imagen1
              "\n\n"  // etiqueta1
              "\n\nsub enter_ctexto1()\nzsnavegarsiguiente()\nend sub\n\n\n"
              "' un grupo\n\n\n"
              "pag final\n\n\n"
              // html1: LinkClick stands before MouseClick in the html row
              "\n\nsub linkclick_html1(par1)\nprint par1\nend sub\n\n\n"
              "sub mouseclick_html1(par1)\nzsnavegarapagina(\"portada\",ZS_T_SINTRANSICION)\nend sub\n\n\n"
              "\n\nsub play_video1()\nprint \"play\"\nend sub\n\n\n"
              "\n\n"  // poligono1
              "\n\n"  // tabla1
              "\n\nsub timer_reloj1()\nzsnavegarsiguiente(ZS_T_SINTRANSICION)\nend sub\n\n\n"
              "\n\n"   // lista1
              "\n\n");  // texto1

    // The include file went to the engine first, after the marker line of the book.
    ASSERT_EQ(wSourceCount(), 4);
    EXPECT_STREQ(wSourceGetLine(1)->fileName, wBookSourceName);
    EXPECT_STREQ(wSourceGetLine(1)->text, "pag global\n");
    EXPECT_STREQ(wSourceGetLine(2)->fileName, "include/util.inc");
    EXPECT_STREQ(wSourceGetLine(3)->text, "  return n * 2\n");
    // Their origin is their file and line there; the marker is the program text's own.
    EXPECT_STREQ(wSourceGetLine(1)->origin, "generado");
    EXPECT_STREQ(wSourceGetLine(3)->origin, "incluido 2 include/util.inc");
}

TEST_F(Programa, AMissingIncludeFileStopsWithTheEnginesFileError) {
    libro.agregarRecursoCodigo("include/no-existe.inc");
    TextoPrograma programa(&libro);
    try {
        programa.generar();
        FAIL() << "no error raised";
    } catch (const wError &e) {
        EXPECT_EQ(e.category, W_ERR_FILE);
    }
}

// ---- From a failing line back to its script ----

TEST_F(Programa, FailingLinesMapBackToTheScriptThatHoldsThem) {
    ASSERT_TRUE(abrirCuento());
    struct Caso {
        const char *linea;
        std::string resultado;
        std::string tipo;
        int pagina, objeto, numero;
    };
    const std::string pagina = "página"_cp;
    const Caso casos[] = {
        // Include files come first: a whole, equal line, numbered from 1.
        {"end sub", "fichero incluido \"include/util.inc\"\nLinea: 3", "", -1, -1, -1},
        {"dim x as integer", "Script del Libro", "libro", -1, -1, 0},
        {"x = 1   ", "Script del Libro", "libro", -1, -1, 1},  // trailing blanks do not count
        {"end", "Script del Libro", "libro", -1, -1, 4},      // the book script before a page script
        {"print", "Script de página \"portada\""_cp, pagina, 1, -1, 1},  // inside a longer line
        {"  zsobjetoestposicion(\"boton1\", 0, 0)", "Script de objeto \"boton1\" en la página: \"portada\""_cp,
         "objeto", 1, 1, 1},
        {"' un grupo", "Script de objeto \"grupo1\" en la página: \"portada\""_cp, "objeto", 1, 5, 0},
        {"zsnavegar(2)", "", "", -1, -1, -1},         // a generated call stands in no script
        {" dim x as integer", "", "", -1, -1, -1},    // leading blanks count
        {"", "", "", -1, -1, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linea);
        // A previous search that found a page must not colour this one.
        origenTipo = "página"_cp;
        origenPagina = origenObjeto = origenLinea = -1;
        EXPECT_EQ(libro.buscarOrigenCodigo(c.linea), c.resultado);
        EXPECT_EQ(std::string(origenTipo), c.tipo);
        EXPECT_EQ(origenPagina, c.pagina);
        EXPECT_EQ(origenObjeto, c.objeto);
        EXPECT_EQ(origenLinea, c.numero);
    }
}

// The origin the runtime reported goes first; one that does not fit the book is left for
// the search by text, which here finds the include file's "end sub".
TEST_F(Programa, AReportedOriginOpensItsScriptWhenItFitsTheBook) {
    ASSERT_TRUE(abrirCuento());
    struct Caso {
        const char *linea, *origen;
        std::string resultado, tipo;
        int pagina, objeto, numero;
    };
    const std::string pagina = "página"_cp, enPortada = "Script de página \"portada\""_cp;
    const std::string incluido = "fichero incluido \"include/util.inc\"\nLinea: 3";
    const Caso casos[] = {
        {"end sub", "pagina 1 2", enPortada, pagina, 1, -1, 2},
        {"end sub", "objeto 1 1 2", "Script de objeto \"boton1\" en la página: \"portada\""_cp, "objeto", 1, 1, 2},
        {"end if  ", "libro 4", "Script del Libro", "libro", -1, -1, 4},
        {"end sub", "generado", "", "", -1, -1, -1},  // an action routine's own line
        {"end sub", "incluido 7 include/otro.inc", "fichero incluido \"include/otro.inc\"\nLinea: 7", "", -1, -1, -1},
        // What does not fit: another text on that line, no such page, object or line, a
        // malformed or missing origin.
        {"end sub", "pagina 1 1", incluido, "", -1, -1, -1},
        {"end sub", "objeto 1 9 2", incluido, "", -1, -1, -1},
        {"end sub", "pagina 3 2", incluido, "", -1, -1, -1},
        {"end sub", "pagina 1 30", incluido, "", -1, -1, -1},
        {"end sub", "pagina 1 2 7", incluido, "", -1, -1, -1},
        {"end sub", "pagina -1 2", incluido, "", -1, -1, -1},
        {"end sub", "", incluido, "", -1, -1, -1},
        {"", "pagina 1 3", "", "", -1, -1, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.origen);
        origenTipo = "página"_cp;
        origenPagina = origenObjeto = origenLinea = -1;
        EXPECT_EQ(libro.buscarOrigenCodigo(c.linea, c.origen), c.resultado);
        EXPECT_EQ(std::string(origenTipo), c.tipo);
        EXPECT_EQ(origenPagina, c.pagina);
        EXPECT_EQ(origenObjeto, c.objeto);
        EXPECT_EQ(origenLinea, c.numero);
    }
}

TEST_F(Programa, AnIncludeFileThatCannotBeOpenedIsPassedOver) {
    TempFolder carpeta;
    // Lines are numbered as the engine's loader numbers them, whatever their ends.
    escribir(carpeta.path / "b.inc", "uno\rdos\r\n");
    libro.agregarRecursoCodigo("a.inc");
    libro.agregarRecursoCodigo("b.inc");
    libro.estScript("tres\n");
    // Relative paths are taken in the script folder when they do not open as they stand.
    wScriptFolder = wCStrDup(carpeta.folder().c_str());
    EXPECT_EQ(libro.buscarOrigenCodigo("dos"), "fichero incluido \"" + carpeta.folder() + "b.inc\"\nLinea: 2");
    EXPECT_EQ(libro.buscarOrigenCodigo("tres"), "Script del Libro");
    wScriptFolder = static_cast<char *>(wMemFree(wScriptFolder));
    EXPECT_EQ(libro.buscarOrigenCodigo("dos"), "");
}

TEST(Declaraciones, AnEmptyValueIsTheTypesEmptyValue) {
    struct Caso {
        const char *tipo, *valor, *linea;
    } casos[] = {
        {"integer", "", "dim v as integer = 0\n"},
        {"Number", "", "dim v as Number = 0\n"},
        {"string", "", "dim v as string = \"\"\n"},
        {"variant", "", "dim v as variant\n"},
        {"list", "", "dim v as list\n"},
        {"integer", "7", "dim v as integer = 7\n"},
    };
    for (const Caso &c : casos) {
        TextoPrograma programa(nullptr);
        programa.agregarDeclaracion("v", c.tipo, c.valor);
        EXPECT_EQ(programa.texto(), c.linea) << c.tipo;
    }
}
