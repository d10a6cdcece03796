// Reading and writing book files: the fixture books read back and written again give the
// same bytes in every form; every failure of the reader gives its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/builtin_table.h"
#include "book/codificar.h"
#include "tests/book/ficheros_prueba.h"
#include "book/formato.h"
#include "book/lector_libro.h"
#include "book/registro_libro.h"
#include "engine/text.h"

using namespace prueba;

namespace {

// Event codes of the catalogue. They index the acciones arrays of page and object records, so they
// must follow any renumbering there.
constexpr int kMouseClick = 3;
constexpr int kMouseIn = 6;
constexpr int kPageEnter = 24;
constexpr int kPageMouseClick = 29;

// Gives a test separate folders for what is read and what is written, so a listing of salida shows
// exactly what the saves left there, stray temporary files included.
struct FicherosLibro : ConMensajes {
    TempFolder entrada;
    TempFolder salida;
    RegistroLibro libro;

    // Copies a fixture folder into `entrada` and opens one of its files from there, with
    // that folder as the book's folder, as the runtime and the editor do.
    bool abrirFixture(const std::string &carpeta, const std::string &fichero, bool descodificar = false) {
        // The whole folder is copied, not just the book file, because the page files its list
        // names are looked up beside it.
        fs::copy(fixture(carpeta), entrada.path, fs::copy_options::recursive);
        return abrirEn(entrada, fichero, descodificar);
    }
    // The book's folder has to be set before the opening, since fichero is a bare name within that
    // folder and not a path.
    bool abrirEn(const TempFolder &c, const std::string &fichero, bool descodificar = false) {
        carpetaLibro = c.folder();
        return libro.abrir(fichero.c_str(), descodificar);
    }
    // Writes files into `entrada` and opens the first.
    bool abrirTexto(const std::vector<std::pair<std::string, std::string>> &ficheros, bool descodificar = false) {
        // The list must not be empty: its first entry is the file that gets opened, and the others
        // are there for it to refer to.
        for (const auto &[nombre, texto] : ficheros) escribir(entrada.path / nombre, texto);
        return abrirEn(entrada, ficheros.front().first, descodificar);
    }
};

// A one-page book in the single-file form, with a line-end pattern of choice.
std::string libroPequeno(const std::string &fin = "\n") {
    // The lines follow the order in which the single-file writer puts them, so with the default
    // line end this text can be compared directly with a saved file. The empty string after
    // "#fondopagina" is that key's value and has to stay.
    std::string t;
    for (const char *l : {"<file>", "<libro>", "#nombre", "breve", "#dimensiones", "640", "480", "#script",
                          "x = 1", "<pagina>", "#nombre", "uno", "#fondopagina", "", "<endfile>"})
        t += std::string(l) + fin;
    return t;
}

}  // namespace

// ---- Round trips ----

TEST_F(FicherosLibro, FolderFormReadsAndWritesBackByteForByte) {
    ASSERT_TRUE(abrirFixture("cuento", "cuento.qbk"));
    EXPECT_TRUE(mensajes.empty());

    ASSERT_TRUE(libro.guardar((salida / "cuento.qbk").c_str(), FORMA_CARPETA, false));
    // The names are expected in alphabetical order, not in page order: portada is page 1. A
    // temporary file left behind would make the lists differ.
    EXPECT_EQ(salida.files(), (std::vector<std::string>{"cuento.qbk", "final", "portada"}));
    for (const char *f : {"cuento.qbk", "portada", "final"})
        EXPECT_EQ(leer(salida / f), leer(fixture("cuento") / f)) << f;
    EXPECT_TRUE(mensajes.empty());
}

// Byte identity alone would not see a reader and a writer that agree on a wrong reading.
TEST_F(FicherosLibro, FolderFormFillsTheRecordsTheFormatDescribes) {
    ASSERT_TRUE(abrirFixture("cuento", "cuento.qbk"));
    EXPECT_EQ(std::string(libro.nombre), "cuento");
    EXPECT_EQ(libro.obtDimensiones().ancho, 800);
    // The lists of a record count from 1, so obt(1) is the first entry.
    EXPECT_EQ(std::string(libro.recursosCodigo.obt(1)), "include/util.inc");
    EXPECT_EQ(std::string(libro.script), "dim x as integer\nx = 1\nif x > 0 then\n  x = x + 1\nend if\n");
    ASSERT_EQ(libro.variables.cantidad(), 2);
    EXPECT_EQ(std::string(libro.variables.obt(2)->valor), "");
    ASSERT_EQ(libro.obtCantidadPaginas(), 2);

    RegistroPagina *portada = libro.obtPagina(1);
    EXPECT_EQ(std::string(portada->fondo), "imagenes/fondo.png");
    ASSERT_EQ(portada->acciones[kPageEnter].cantidad(), 1);
    // The text of a parameter comes back without a line end after its last line, whereas the
    // book's script above keeps its own.
    EXPECT_EQ(std::string(portada->acciones[kPageEnter].obt(1)->parametro(1)),
              "if vidas > 0 then\n  vidas = vidas - 1\nend if");
    // A block with fewer parameters than its routine takes ends at the next line, and
    // that line (here "<objeto>") is read as it stands.
    const RegistroAccion *navegar = portada->acciones[kPageMouseClick].obt(1);
    ASSERT_NE(navegar, nullptr);
    // An action holds the routine's row in the builtin table, not its name, so the expected value
    // is looked up instead of written as a number that would move when builtins are added.
    EXPECT_EQ(navegar->fila, wBuiltinFind("zsnavegar"));
    EXPECT_EQ(navegar->numParametros, 1);
    ASSERT_EQ(libro.obtCantidadObjetos(portada), 5);

    RegistroObjeto *boton = libro.obtObjeto(portada, 1);
    const auto *b = boton->propiedadesDe<PropiedadesBoton>();
    // ASSERT ends the test here; with EXPECT a null block would be dereferenced on the next lines.
    ASSERT_NE(b, nullptr);
    // The literal is UTF-8 in this source, while the record holds CP1252; the _cp suffix converts
    // it so that the bytes can match.
    EXPECT_EQ(std::string(b->caption), "Botón"_cp);
    EXPECT_EQ(b->fuente.peso, FUENTE_PESO_NEGRITA);
    EXPECT_EQ(std::string(b->fuente.cara), "Arial");
    EXPECT_EQ(b->colorFuente3, RegistroColor(10, 20, 30));
    EXPECT_EQ(boton->acciones[kMouseIn].obt(1)->numParametros, 3);
    EXPECT_EQ(std::string(boton->acciones[kMouseClick].obt(1)->parametro(1)), "puntos = puntos + 1");

    RegistroObjeto *imagen = libro.obtObjeto(portada, 2);
    EXPECT_FLOAT_EQ(imagen->rotacion, 45.5f);
    EXPECT_EQ(imagen->anguloHue, 30);
    EXPECT_EQ(imagen->bloqueado, 1);

    RegistroPagina *final = libro.obtPagina(2);
    const auto *video = libro.obtObjeto(final, 2)->propiedadesDe<PropiedadesVideo>();
    ASSERT_NE(video, nullptr);
    EXPECT_DOUBLE_EQ(video->volumen, 75.5);
    const auto *tabla = libro.obtObjeto(final, 4)->propiedadesDe<PropiedadesTabla>();
    ASSERT_NE(tabla, nullptr);
    ASSERT_EQ(tabla->celdas.cantidad(), 2);
    EXPECT_EQ(std::string(tabla->celdas.obt(2)->texto), "a\nb");
    EXPECT_EQ(tabla->celdas.obt(2)->fuente.subrayado, 1);
    EXPECT_EQ(tabla->dimensionesColumnas.cantidad(), 2);
    RegistroObjeto *reloj = libro.obtObjeto(final, 5);
    EXPECT_EQ(reloj->ancho, DIMENSION_RELOJ);
    EXPECT_EQ(reloj->propiedadesDe<PropiedadesReloj>()->intervalo, 500);
    const auto *texto = libro.obtObjeto(final, 7)->propiedadesDe<PropiedadesTexto>();
    EXPECT_EQ(std::string(texto->texto), "Primera línea\nSegunda línea"_cp);
}

TEST_F(FicherosLibro, SingleFileFormReadsAndWritesBackPlainAndScrambled) {
    // The fixtures "libro" and "pro" are one book, plain and scrambled. Both saves come from the
    // same record, so the first must not alter what the second writes. The paths in "libro"
    // already have the form the writer gives them, so writing them again must leave them as they
    // are.
    ASSERT_TRUE(abrirFixture("unico", "libro"));
    ASSERT_TRUE(libro.guardar((salida / "libro").c_str(), FORMA_FICHERO_UNICO, false));
    ASSERT_TRUE(libro.guardar((salida / "pro").c_str(), FORMA_FICHERO_UNICO, true));
    EXPECT_EQ(salida.files(), (std::vector<std::string>{"libro", "pro"}));  // no page files
    EXPECT_EQ(leer(salida / "libro"), leer(fixture("unico/libro")));
    EXPECT_EQ(leer(salida / "pro"), leer(fixture("unico/pro")));

    RegistroLibro otro;
    carpetaLibro = salida.folder();
    ASSERT_TRUE(otro.abrir("pro", true));
    // Saving plain what was read scrambled closes the circle: an error in unscrambling would show
    // as a difference from the plain fixture, even if the scrambled files agreed.
    ASSERT_TRUE(otro.guardar((salida / "de_pro").c_str(), FORMA_FICHERO_UNICO, false));
    EXPECT_EQ(leer(salida / "de_pro"), leer(fixture("unico/libro")));
    EXPECT_TRUE(mensajes.empty());
}

// The single file of a bound book names every file under "datos"; data resources stay.
TEST_F(FicherosLibro, SingleFileFormRewritesPathsUnderDatos) {
    // This ties the fixtures together: "cuento" saved as a single file must equal "unico/libro". A
    // change to the folder book therefore needs the same change in "unico/libro", and in
    // "unico/pro", its scrambled twin.
    ASSERT_TRUE(abrirFixture("cuento", "cuento.qbk"));
    ASSERT_TRUE(libro.guardar((salida / "libro").c_str(), FORMA_FICHERO_UNICO, false));
    EXPECT_EQ(leer(salida / "libro"), leer(fixture("unico/libro")));
}

// An undo snapshot is one file that keeps every path as stored, and reads back whole.
TEST_F(FicherosLibro, SnapshotFormKeepsPathsAsStored) {
    ASSERT_TRUE(abrirFixture("cuento", "cuento.qbk"));
    ASSERT_TRUE(libro.guardar((salida / ".desh1").c_str(), FORMA_INSTANTANEA, false));
    EXPECT_EQ(salida.files(), (std::vector<std::string>{".desh1"}));
    const std::string texto = leer(salida / ".desh1");
    // The search takes in the key line and both line ends, so the path has to match whole; a
    // folder put in front of it would break the match.
    EXPECT_NE(texto.find("#ficheroinclude\ninclude/util.inc\n"), std::string::npos);
    EXPECT_NE(texto.find("#fondopagina\nimagenes/fondo.png\n"), std::string::npos);
    EXPECT_EQ(texto.find("datos/include"), std::string::npos);
    EXPECT_EQ(texto.find("datos/fondo.png"), std::string::npos);

    RegistroLibro otro;
    carpetaLibro = salida.folder();
    ASSERT_TRUE(otro.abrir(".desh1", false));
    EXPECT_EQ(otro.obtCantidadPaginas(), libro.obtCantidadPaginas());
    // A snapshot of the book read back from a snapshot must have the same bytes, so repeated undo
    // steps do not drift from the first.
    ASSERT_TRUE(otro.guardar((salida / ".desh2").c_str(), FORMA_INSTANTANEA, false));
    EXPECT_EQ(leer(salida / ".desh2"), texto);
}

TEST_F(FicherosLibro, LineEndsOfAnyKindAndAMissingFinalLineEndReadAlike) {
    const std::string esperado = libroPequeno();
    std::string sinFinal = esperado;
    // Drops exactly one character, which is enough because the default line end is a single LF.
    sinFinal.pop_back();
    struct Caso {
        const char *nombre;
        std::string texto;
    };
    const Caso casos[] = {
        {"CR LF", libroPequeno("\r\n")},
        {"LF CR", libroPequeno("\n\r")},
        {"CR", libroPequeno("\r")},
        {"sin LF final", sinFinal},
        {"con BOM", "\xEF\xBB\xBF" + esperado},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new record for each case, so that nothing read by an earlier one can take part in the
        // comparison.
        RegistroLibro l;
        escribir(entrada.path / "libro", c.texto);
        carpetaLibro = entrada.folder();
        ASSERT_TRUE(l.abrir("libro", false));
        ASSERT_TRUE(l.guardar((salida / "libro").c_str(), FORMA_FICHERO_UNICO, false));
        EXPECT_EQ(leer(salida / "libro"), esperado);
    }
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(FicherosLibro, StrayLinesAreSkippedAndLongLinesReadWhole) {
    const std::string largo(1100, 'x');
    ASSERT_TRUE(abrirTexto({{"libro", "<file>\nbasura antes\n<libro>\n#nombre\nn\n\nsuelta\n#script\nx = \"" + largo +
                                          "\"\n<endfile>\n"}}));
    EXPECT_EQ(std::string(libro.script), "x = \"" + largo + "\"\n");
    // The skipped lines land in the reading messages, with the key lines.
    EXPECT_NE(textoMensajes.find("suelta\n"), std::string::npos);
    EXPECT_NE(textoMensajes.find("#script\n"), std::string::npos);
}

// A book saved by an editor in UTF-8 is held in CP1252 and written back in CP1252.
TEST_F(FicherosLibro, AUtf8BookIsHeldAndWrittenInCp1252) {
    // The accented letter is two bytes in this input and one in the record, so the name goes from
    // eight bytes to seven. The expected file also shows that the dimensions are written as 0 and
    // 0 though the input never gave them.
    ASSERT_TRUE(abrirTexto({{"libro", "<file>\n<libro>\n#nombre\ncanci\xC3\xB3n\n<endfile>\n"}}));
    EXPECT_EQ(std::string(libro.nombre), "canción"_cp);
    ASSERT_TRUE(libro.guardar((salida / "libro").c_str(), FORMA_FICHERO_UNICO, false));
    EXPECT_EQ(leer(salida / "libro"), "<file>\n<libro>\n#nombre\ncanci\xF3n\n#dimensiones\n0\n0\n<endfile>\n");
}

TEST_F(FicherosLibro, ValueEdgeCasesReadAsTheFormatSays) {
    ASSERT_TRUE(abrirTexto({{"libro", "<file>\n<libro>\n<pagina>\n#nombre\np\n<objeto>\n#tipoobjeto\n1\n"
                                      "#caption\n#nombre\n#colorfuente1\n256\n-1\n300\n#opacidad\nabc\n"
                                      "#rotacion\n  -7.25xyz\n#largo\n50\n#marcovisible\n0\n<endfile>\n"}}));
    RegistroObjeto *o = libro.obtObjeto(libro.obtPagina(1), 1);
    // A text-line key takes the next line whatever it is.
    EXPECT_EQ(std::string(o->propiedadesDe<PropiedadesBoton>()->caption), "#nombre");
    // Colour parts keep only their low eight bits: 256 becomes 0, -1 becomes 255 and 300 becomes
    // 44.
    EXPECT_EQ(o->propiedadesDe<PropiedadesBoton>()->colorFuente1, RegistroColor(0, 255, 44));
    // A text with no number in it reads as 0 and is not an error.
    EXPECT_EQ(o->opacidad, 0);
    // Leading blanks are skipped and the number ends at the first character that cannot belong to
    // it, so "  -7.25xyz" gives -7.25.
    EXPECT_FLOAT_EQ(o->rotacion, -7.25f);
    // Text-box keys in another kind change nothing and do not stop the reading.
    EXPECT_EQ(o->ancho, 0);
}

// ---- Failures of the reader ----

TEST_F(FicherosLibro, EveryReadingFailureGivesItsMessage) {
    const std::string noRegistrado = "Sección o elemento no registrado\n"_cp;
    // The opening and closing messages quote the file's name, so the cases must be written to a
    // file called "libro". Both end in a blank that takes part in the comparison.
    const std::string inicio = "No se ha encontrado la sección de inicio del fichero de proyecto \"libro\" "_cp;
    const std::string cierre = "No se ha encontrado la sección de cierre del fichero de proyecto \"libro\" "_cp;
    // Stops right after "#tipoobjeto", so a case that uses it has to begin with the kind's number
    // on a line of its own.
    const std::string objeto = "<file>\n<libro>\n<pagina>\n#nombre\np\n<objeto>\n#tipoobjeto\n";
    // Builds an action with sixteen parameters, v0 to v15, one more than the fifteen its case is
    // named for. The report then quotes "#separador", the line that opens a parameter, and not a
    // value.
    const std::string formato20 = [] {
        std::string t = "<file>\n<libro>\n<pagina>\n#nombre\np\n#iconico\nPageEnter\nformat\n";
        for (int i = 0; i < 16; ++i) t += "#separador\nv" + std::to_string(i) + "\n";
        return t + "<endfile>\n";
    }();
    struct Caso {
        const char *nombre;
        std::string texto;
        bool descodificar;
        std::string mensaje;  // "" when the failure is silent
    };
    // The quoted line tells how far the reader got. A key refused outright is quoted itself, like
    // "#versionproyector"; one that fails after taking its values is reported by the last of them,
    // so "#imagen3" gives "foto.png" and "#variable" gives "7". An empty file is reported as
    // lacking its close, not its start. The two includes of the last case lie in different folders
    // and still clash, because both are named u.inc.
    const Caso casos[] = {
        {"sin inicio", "<libro>\n#nombre\nx\n<endfile>\n", false, inicio},
        {"sin cierre", "<file>\n<libro>\n#nombre\nx\n", false, cierre},
        {"fichero vacio", "", false, cierre},
        {"plano leido como codificado", "<file>\n<endfile>\n", true, inicio},
        {"codificado leido como plano", codificarTexto("<file>\n<endfile>\n", claveLibro, MODO_CODIFICAR), false,
         inicio},
        {"clave rechazada", "<file>\n<libro>\n#versionproyector\n<endfile>\n", false,
         noRegistrado + "#versionproyector\n"},
        {"clave de otro tipo", objeto + "0\n#imagen3\nfoto.png\n<endfile>\n", false, noRegistrado + "foto.png\n"},
        {"variable en un objeto", objeto + "0\n#variable\nv\ninteger\n7\n<endfile>\n", false, noRegistrado + "7\n"},
        {"objeto sin pagina", "<file>\n<objeto>\n#tipoobjeto\n1\n<endfile>\n", false, noRegistrado + "<objeto>\n"},
        {"mas de quince parametros", formato20, false, noRegistrado + "#separador\n"},
        {"evento inexistente", "<file>\n<libro>\n<pagina>\n#iconico\nPulsar\nzsnavegar\n<endfile>\n", false, ""},
        {"rutina inexistente", "<file>\n<libro>\n<pagina>\n#iconico\nPageEnter\nnavegar\n<endfile>\n", false, ""},
        {"include repetido", "<file>\n<libro>\n#ficheroinclude\na/u.inc\n#ficheroinclude\nb/u.inc\n<endfile>\n",
         false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The reports pile up in the fixture, and unicoMensaje accepts one at most, so they are
        // emptied before each case.
        mensajes.clear();
        RegistroLibro l;
        escribir(entrada.path / "libro", c.texto);
        carpetaLibro = entrada.folder();
        EXPECT_FALSE(l.abrir("libro", c.descodificar));
        // With no report unicoMensaje gives "", so the same comparison also covers the failures
        // that must stay silent.
        EXPECT_EQ(unicoMensaje(), c.mensaje);
    }
}

TEST_F(FicherosLibro, AFileThatDoesNotExistFailsWithoutAMessage) {
    carpetaLibro = entrada.folder();
    EXPECT_FALSE(libro.abrir("no-existe.qbk", false));
    EXPECT_TRUE(mensajes.empty());
}

// Pages a and c exist and only b is missing. The count of 0 at the end shows that a, although
// listed first and readable, was not added before the failure was found.
TEST_F(FicherosLibro, AMissingPageFileFailsBeforeAnyPageIsMade) {
    const std::string pagina = "<file>\n<pagina>\n#nombre\na\n<endfile>\n";
    EXPECT_FALSE(abrirTexto({{"libro.qbk", "<file>\n<libro>\n#nombre\nl\n#listapaginas\na\nb\nc\n<endfile>\n"},
                             {"a", pagina},
                             {"c", pagina}}));
    const std::string esperado = "Error en la carga de la página: \"b\"\n"_cp;
    // The reading text must hold this report and nothing else, not even the key lines that a
    // reading leaves there.
    EXPECT_EQ(textoMensajes, esperado);
    EXPECT_EQ(unicoMensaje(), esperado);
    EXPECT_EQ(libro.obtCantidadPaginas(), 0);
}

// The book lists itself as a page. Read in that role, its own "#listapaginas" is refused;
// accepted, it would name itself again without end.
TEST_F(FicherosLibro, APageFileThatListsPagesAgainIsRefused) {
    EXPECT_FALSE(abrirTexto({{"libro.qbk", "<file>\n<libro>\n#listapaginas\nlibro.qbk\n<endfile>\n"}}));
    EXPECT_EQ(unicoMensaje(), "Sección o elemento no registrado\n#listapaginas\n"_cp);
}

// A page list names files of the book's folder, each once: a name that leads elsewhere (a
// path, a link to a file outside, a link to nothing) fails with one report whatever lies
// outside; a name listed twice fails before any page file is read.
TEST_F(FicherosLibro, PageListsNameOnlyFilesOfTheBookFolderOnce) {
    const std::string pagina = "<file>\n<pagina>\n#nombre\np\n<endfile>\n";
    // The file outside the book's folder is a well-formed page, so a refusal can only come from
    // where the name leads, not from what the file holds.
    entrada.write("secreto", pagina);
    entrada.write("libro/a", pagina);
    // A relative link target is resolved from the folder the link is in, so this one leads out of
    // "libro" to the file above it.
    fs::create_symlink("../secreto", entrada.path / "libro" / "enlace");
    fs::create_symlink("../no-existe", entrada.path / "libro" / "roto");
    // This link stays inside the book's folder and is accepted. Listed next to "a" it leads to the
    // same file, which is no repetition: repeats are judged by the name listed.
    fs::create_symlink(entrada.path / "libro" / "a", entrada.path / "libro" / "interno");
    const std::string invalido = "Nombre de página no válido en la lista de páginas: "_cp;
    struct Caso {
        const char *lista;
        std::string mensaje;  // "" when the book opens
    } casos[] = {
        {"a\ninterno\n", ""},
        {"../secreto\n", invalido + "\"../secreto\""},
        {"a\n/etc/passwd\n", invalido + "\"/etc/passwd\""},
        {"enlace\n", invalido + "\"enlace\""},
        {"roto\n", invalido + "\"roto\""},
        {"..\n", invalido + "\"..\""},
        {"a\nb\na\n", "Página repetida en la lista de páginas: \"a\""_cp},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lista);
        // In the last case below, b does not exist, yet the report is about the repeated a: the
        // list is checked for repeats before its files are looked for.
        mensajes.clear();
        RegistroLibro l;
        entrada.write("libro/libro.qbk", std::string("<file>\n<libro>\n#listapaginas\n") + c.lista + "<endfile>\n");
        // The closing slash is added by hand because the path of a subfolder comes without one.
        carpetaLibro = (entrada.path / "libro").string() + "/";
        EXPECT_EQ(l.abrir("libro.qbk", false), c.mensaje.empty());
        if (!c.mensaje.empty()) {
            EXPECT_EQ(unicoMensaje(), c.mensaje);
            EXPECT_EQ(l.obtCantidadPaginas(), 0);
        }
    }
}

// ---- Imports ----

TEST_F(FicherosLibro, ImportsAddPagesAndObjectsUnderTheNamesGiven) {
    escribir(entrada.path / "pag", "<file>\n<pagina>\n#nombre\norigen\n<objeto>\n#tipoobjeto\n2\n#nombre\ne\n<endfile>\n");
    escribir(entrada.path / "obj", "<file>\n<objeto>\n#tipoobjeto\n1\n#nombre\nb\n<endfile>\n");
    carpetaLibro = entrada.folder();
    // The file's own page name, "origen", gives way to the name passed in, which lets one file be
    // imported twice as two different pages.
    ASSERT_TRUE(importarPaginaLibro(libro, "pag", "primera"));
    ASSERT_TRUE(importarPaginaLibro(libro, "pag", "segunda"));
    EXPECT_EQ(std::string(libro.obtPagina(1)->nombre), "primera");
    EXPECT_EQ(std::string(libro.obtPagina(2)->nombre), "segunda");

    // No page is called "ninguna", so the import fails, and the count after it shows that the
    // object did not land on another page instead.
    EXPECT_FALSE(importarObjetoLibro(libro, "obj", "ninguna", "x"));
    EXPECT_EQ(libro.obtCantidadObjetos(libro.obtPagina(1)), 1);
    ASSERT_TRUE(importarObjetoLibro(libro, "obj", "primera", "nuevo"));
    ASSERT_EQ(libro.obtCantidadObjetos(libro.obtPagina(1)), 2);
    EXPECT_EQ(std::string(libro.obtObjeto(libro.obtPagina(1), 2)->nombre), "nuevo");
    // The second page came from the same file and still has one object, so the two pages do not
    // share their object lists.
    EXPECT_EQ(libro.obtCantidadObjetos(libro.obtPagina(2)), 1);
}

// ---- Writing ----

TEST_F(FicherosLibro, ABookWithoutPagesOrScriptsWritesOnlyItsFrame) {
    libro.estNombre("Vacio");
    ASSERT_TRUE(libro.guardar((salida / "vacio.qbk").c_str(), FORMA_CARPETA, false));
    // The name is stored in lower case. The folder form writes "#listapaginas" even with no page
    // to list; the single-file form below leaves it out, as its pages would follow in the same
    // file.
    EXPECT_EQ(leer(salida / "vacio.qbk"), "<file>\n<libro>\n#nombre\nvacio\n#dimensiones\n0\n0\n#listapaginas\n<endfile>\n");
    ASSERT_TRUE(libro.guardar((salida / "unico").c_str(), FORMA_FICHERO_UNICO, false));
    EXPECT_EQ(leer(salida / "unico"), "<file>\n<libro>\n#nombre\nvacio\n#dimensiones\n0\n0\n<endfile>\n");
}

// Only the end of a text is trimmed: the parameter "  2 \t\n" is written as "  2", with its
// leading blanks kept. The script loses its blank last lines but keeps one line end.
TEST_F(FicherosLibro, ScriptsAndParametersLoseTheirTrailingBlanks) {
    libro.estScript("a = 1\n\n  \t\n");
    RegistroPagina *p = libro.agregarPagina();
    libro.estNombrePagina(p, "p");
    RegistroAccion a(wBuiltinFind("zsnavegar"));
    a.agregarParametro("  2 \t\n");
    // A null object makes the action belong to the page itself, which is why it is read back from
    // the page's acciones further down.
    libro.agregarAccion(nullptr, p, kPageEnter, a);
    ASSERT_TRUE(libro.guardar((salida / "l").c_str(), FORMA_FICHERO_UNICO, false));
    // An empty name or background still gets its empty line. A key of this sort takes the next
    // line whatever it is, so without that line it would swallow the key that follows.
    EXPECT_EQ(leer(salida / "l"), "<file>\n<libro>\n#nombre\n\n#dimensiones\n0\n0\n#script\na = 1\n"
                                  "<pagina>\n#nombre\np\n#fondopagina\n\n#iconico\nPageEnter\nzsnavegar\n"
                                  "#separador\n  2\n<endfile>\n");
    RegistroLibro otro;
    carpetaLibro = salida.folder();
    ASSERT_TRUE(otro.abrir("l", false));
    EXPECT_EQ(std::string(otro.script), "a = 1\n");
    EXPECT_EQ(std::string(otro.obtPagina(1)->acciones[kPageEnter].obt(1)->parametro(1)), "  2");
}

TEST_F(FicherosLibro, AFailedSaveLeavesTheOldBookWholeAndNoTemporaryFiles) {
    ASSERT_TRUE(abrirFixture("cuento", "cuento.qbk"));
    ASSERT_TRUE(libro.guardar((salida / "cuento.qbk").c_str(), FORMA_CARPETA, false));
    const std::string libroAntes = leer(salida / "cuento.qbk");
    const std::string portadaAntes = leer(salida / "portada");

    // A page that cannot be a file name: nothing is replaced.
    libro.estNombre("otro");
    // Together with the new book name above, this makes the saved text differ from the one on
    // disk, so a replaced book file would show in the comparison below.
    libro.agregarPagina();  // no name
    mensajes.clear();
    EXPECT_FALSE(libro.guardar((salida / "cuento.qbk").c_str(), FORMA_CARPETA, false));
    EXPECT_EQ(unicoMensaje(), "Error de escritura de página"_cp);
    EXPECT_EQ(mensajes.front().clase, ClaseMensaje::ErrorEscritura);
    EXPECT_EQ(leer(salida / "cuento.qbk"), libroAntes);
    EXPECT_EQ(leer(salida / "portada"), portadaAntes);
    EXPECT_EQ(salida.files(), (std::vector<std::string>{"cuento.qbk", "final", "portada"}));

    // A page file that cannot be replaced (a folder stands in its place): the book file
    // is not replaced either.
    RegistroLibro nuevo;
    // The first record now carries a page without a name and could not be saved at all, so the
    // second failure starts from a fresh reading of the copied fixture.
    carpetaLibro = entrada.folder();
    ASSERT_TRUE(nuevo.abrir("cuento.qbk", false));
    nuevo.estNombre("otro");
    fs::remove(salida.path / "final");
    // The inner folder keeps "final" from being empty, so it cannot simply be removed or replaced
    // to make room for the page file.
    fs::create_directories(salida.path / "final" / "ocupado");
    mensajes.clear();
    EXPECT_FALSE(nuevo.guardar((salida / "cuento.qbk").c_str(), FORMA_CARPETA, false));
    EXPECT_EQ(unicoMensaje(), "Error de escritura de página"_cp);
    EXPECT_EQ(leer(salida / "cuento.qbk"), libroAntes);
    // The name "final" in this list is now the folder; an unfinished page or book file would
    // appear as a further entry.
    EXPECT_EQ(salida.files(), (std::vector<std::string>{"cuento.qbk", "final", "portada"}));
}

TEST_F(FicherosLibro, AFolderThatDoesNotExistIsReportedByForm) {
    const std::string ruta = (salida.path / "no" / "existe").string();
    EXPECT_FALSE(libro.guardar(ruta.c_str(), FORMA_CARPETA, false));
    EXPECT_FALSE(libro.guardar(ruta.c_str(), FORMA_FICHERO_UNICO, true));
    // ASSERT, because the next lines index both reports. The same missing folder gives a message
    // about the book in the folder form and about a file in the single-file form.
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].texto, "Error de escritura del libro");
    EXPECT_EQ(mensajes[1].texto, "Error de escritura de fichero");
}

TEST_F(FicherosLibro, OnlyAFolderFormSaveReachesTheRecentBooksHook) {
    std::vector<std::string> guardados;
    // The hook captures a local by reference, so the earlier one must be put back before the test
    // returns. The checks in between are EXPECT for that reason: an ASSERT that failed would leave
    // the function first, and the fixture restores only the message receiver.
    auto anteriorAviso = conectarAvisoLibroGuardado([&guardados](const char *r) { guardados.push_back(r); });
    libro.estNombre("l");
    const std::string ruta = salida / "l.qbk";
    EXPECT_TRUE(libro.guardar(ruta.c_str(), FORMA_CARPETA, false));
    EXPECT_TRUE(libro.guardar((salida / "pro").c_str(), FORMA_FICHERO_UNICO, true));
    conectarAvisoLibroGuardado(anteriorAviso);
    // The hook receives the path exactly as it was given to guardar, and once, although two saves
    // succeeded.
    EXPECT_EQ(guardados, std::vector<std::string>{ruta});
}
