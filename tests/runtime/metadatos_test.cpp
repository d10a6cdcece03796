// Metadata mode of the real runtime: "runtime -c" run from a copy of the program, as the
// editor starts it, writes "datamet" beside that copy, without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "player/texto_ayuda.h"
#include "tests/support/temp_folder.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;

ProcessResult ejecutar(std::vector<std::string> argv, const std::string &carpeta) {
    ProcessOptions o;
    o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    o.workDir = carpeta;
    return runProcess(argv, o);
}

// A folder holding a copy of the runtime, another to start it from, and a third for a
// script file argument.
struct Instalacion {
    TempFolder base;
    std::string programa, otra;

    Instalacion() {
        fs::create_directories(base.path / "prog");
        fs::create_directories(base.path / "otra");
        programa = (base.path / "prog" / "runtime").string();
        fs::copy_file(builtProgram("runtime"), programa);
        otra = (base.path / "otra").string();
    }
};

std::vector<std::string> lineas(const std::string &texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) r.push_back(l);
    return r;
}

std::vector<std::string> palabras(const std::string &texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string w; in >> w;) r.push_back(w);
    return r;
}

bool contiene(const std::vector<std::string> &v, const std::string &x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The eight sections, split at their separators.
struct Datamet {
    std::string claves, constantes, nombres;  // sections 1 to 3 as written
    std::vector<std::string> clases, filas, eventos, rutinas;
    std::string ayuda;
};

Datamet leer(const std::string &t) {
    Datamet d;
    size_t a = t.find("\n#\n"), b = t.find("\n#\n", a + 3), c = t.find("\n#\n", b + 3);
    EXPECT_NE(c, std::string::npos) << "sections 1 to 3 and their separators";
    d.claves = t.substr(0, a);
    d.constantes = t.substr(a + 3, b - a - 3);
    d.nombres = t.substr(b + 3, c - b - 3);
    size_t p = c + 3;
    auto hastaAlmohadilla = [&](std::vector<std::string> &dest) {
        size_t fin = t.find("#\n", p);
        while (fin != std::string::npos && fin != p && t[fin - 1] != '\n') fin = t.find("#\n", fin + 1);
        EXPECT_NE(fin, std::string::npos);
        dest = lineas(t.substr(p, fin - p));
        p = fin + 2;
    };
    hastaAlmohadilla(d.clases);
    hastaAlmohadilla(d.filas);
    std::vector<std::string> eventosYRutinas;
    hastaAlmohadilla(eventosYRutinas);
    d.eventos.assign(eventosYRutinas.begin(), eventosYRutinas.begin() + std::min<size_t>(58, eventosYRutinas.size()));
    if (eventosYRutinas.size() > 58) d.rutinas.assign(eventosYRutinas.begin() + 58, eventosYRutinas.end());
    d.ayuda = t.substr(p);
    return d;
}

}  // namespace

TEST(RuntimeMetadatos, SectionsOfTheFile) {
    Instalacion i;
    // An older file is replaced.
    i.base.write("prog/datamet", "viejo");
    ProcessResult r = ejecutar({i.programa, "-c"}, i.otra);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(i.base.exists("otra/datamet"));
    std::string texto = i.base.read("prog/datamet");
    Datamet d = leer(texto);

    // Sections 1 to 3: entries with their image number, each followed by a blank.
    EXPECT_EQ(d.claves.back(), ' ');
    EXPECT_EQ(d.constantes.back(), ' ');
    EXPECT_EQ(d.nombres.back(), ' ');
    std::vector<std::string> claves = palabras(d.claves), constantes = palabras(d.constantes),
                             nombres = palabras(d.nombres);
    EXPECT_EQ(claves.front(), "abstract?1");
    for (const char *k : {"if?1", "while?1", "select?1", "nothing?1"}) EXPECT_TRUE(contiene(claves, k)) << k;
    EXPECT_EQ(claves.back(), "pag?1");
    // Constants in upper case, the script classes' constants and objects after the engine's;
    // the last symbol created is listed too.
    EXPECT_EQ(constantes.front(), "TRUE?3");
    for (const char *k : {"PI?3", "ZS_T_SINTRANSICION?3", "DELIMITER_CHAR?3", "ZS_VT_RAPIDO?3", "ZSBITMAP_TYPE_ANY?3",
                          "ZSTEXTO_ALINEACION_JUSTIFICADA?3", "ZSNULLFONT?3", "ZSNO_EXISTE?3", "PROYECTOR?3"})
        EXPECT_TRUE(contiene(constantes, k)) << k;
    EXPECT_EQ(constantes.back(), "VENTANA?3");
    EXPECT_EQ(nombres.front(), "abs?2");
    for (const char *k : {"mid$?2", "zsnavegar?2", "regabrirlibro?2"}) EXPECT_TRUE(contiene(nombres, k)) << k;
    EXPECT_TRUE(contiene(nombres, "zsconcat?2"));
    for (const char *k : {"zsobtobjeto?2", "int?2", "str?2", "doub?2", "builtin_getenvvalue?2", "zsobtvarambiente?2"})
        EXPECT_TRUE(contiene(nombres, k)) << k;
    // The file routines are the last registered.
    EXPECT_EQ(nombres.back(), "zsbuscarproximofichero?2");

    // Section 4: the engine's value classes, with what each inherits from variant.
    ASSERT_FALSE(d.clases.empty());
    EXPECT_EQ(d.clases.front().rfind("variant@gettype@@", 0), 0u) << d.clases.front();
    EXPECT_TRUE(contiene(d.clases, "table@insert@@remove@@haskey@@gettype@@tostring@@equal@@compare@@istrue@@"
                                   "append@@prepend@@clone@@count@@length@@isnumeric@@"));

    // The runtime's script classes with their members' argument texts (lower case), each
    // with its parent's members.
    EXPECT_TRUE(contiene(d.clases, "zspunto@new@x as integer, y as integer@obt@@obtx@@obty@@est@x as integer, "
                                   "y as integer@finalize@@"));
    EXPECT_TRUE(contiene(d.clases, "zsrect@finalize@@new@x as integer, y as integer, alto as integer, ancho as "
                                   "integer@obtancho@@obtalto@@estancho@w as integer@estalto@h as integer@"));
    EXPECT_TRUE(contiene(d.clases, "zsresultado@new@@proximo@@resultadozscc@campo as string@resultadoentero@campo "
                                   "as string@resultadonumber@campo as string@camponulo@campo as string@finalize@@"));
    auto linea = [&](const std::string &clase) {
        for (const std::string &l : d.clases)
            if (l.rfind(clase + "@", 0) == 0) return l;
        return std::string();
    };
    EXPECT_EQ(linea("zsboton").rfind("zsboton@finalize@@new@nombre as string, fimagen as string, pos as zspunto, "
                                     "dimensiones as zsdim@",
                                     0),
              0u)
        << linea("zsboton");
    EXPECT_NE(linea("zsboton").find("@destruir@@"), std::string::npos) << "zsobjeto's members";
    EXPECT_NE(linea("zscc").find("@pad@n as integer, car as string=, fromright as integer = true@"), std::string::npos);
    EXPECT_NE(linea("zsfuente").find("@new@dimension as integer, familia as integer, estilo as integer, grosor as "
                                     "integer, subrayado as integer=false, nombrefuente as string=\"\"@"),
              std::string::npos);
    // Classes named after the toolkit are not listed.
    EXPECT_EQ(linea("wxwindow"), "");

    // Section 5: rows of the kinds and of the page, none for 6, 11 or the application.
    std::vector<std::string> numeros;
    for (const std::string &f : d.filas) numeros.push_back(f.substr(0, f.find('@')));
    EXPECT_EQ(numeros, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "7", "8", "9", "10", "12", "13"}));
    EXPECT_TRUE(contiene(d.filas, "9@timer"));
    EXPECT_TRUE(contiene(d.filas, "13@pageenter@pageleave@pagemousedown@pagemouseup@pagemousedc@pagemouseclick@"
                                  "pagemouseover@pagemousedragging@pagekeydown@pagekeyup"));

    // Section 6: every event with its parameters, an event without any as "name@".
    ASSERT_EQ(d.eventos.size(), 58u);
    EXPECT_EQ(d.eventos[0], "mousedown@boton as integer");
    EXPECT_EQ(d.eventos[6], "mousein@");
    EXPECT_EQ(d.eventos[24], "pageenter@pag as string");
    EXPECT_EQ(d.eventos[57], "temporizador@");

    // Section 7: every global builtin once with its parameters, also one whose name lies
    // inside an earlier entry ("sin" inside "asin").
    EXPECT_EQ(d.rutinas.size(), nombres.size());
    EXPECT_EQ(d.rutinas.front(), "abs@x as number");
    EXPECT_TRUE(contiene(d.rutinas, "sin@x as number"));
    EXPECT_TRUE(contiene(d.rutinas, "mid$@s as string, inicio as number[ , n as number]"));

    // Section 8: the help text, byte for byte, ends the file.
    EXPECT_EQ(d.ayuda, textoAyuda());
}

// Where the file goes: beside the program however it was named, never in the folder the
// runtime was started from nor in the script folder it moves to.
TEST(RuntimeMetadatos, BesideTheProgram) {
    Instalacion i;
    struct Caso {
        const char *que;
        std::vector<std::string> argv;
        std::string carpeta;
    } casos[] = {
        {"absolute path", {i.programa, "-c"}, i.otra},
        {"relative path and a script argument elsewhere", {"prog/runtime", "-c", "otra/x.zs"}, i.base.path.string()},
        // Found through PATH: argument 0 holds no "/".
        {"bare name", {"/bin/bash", "-c", "exec -a runtime \"$0\" -c", i.programa}, i.otra},
    };
    for (const Caso &c : casos) {
        fs::remove(i.base.path / "prog" / "datamet");
        ProcessResult r = ejecutar(c.argv, c.carpeta);
        EXPECT_EQ(r.exitCode, 0) << c.que << ": " << r.err;
        EXPECT_TRUE(i.base.exists("prog/datamet")) << c.que;
        EXPECT_FALSE(i.base.exists("otra/datamet")) << c.que;
        EXPECT_FALSE(i.base.exists("datamet")) << c.que;
    }
}

// A file that cannot be written is a failure: said on standard error, exit code 1.
TEST(RuntimeMetadatos, UnwritableIsAFailure) {
    Instalacion i;
    // A folder of that name with something in it can be neither deleted nor replaced.
    i.base.write("prog/datamet/dentro", "x");
    ProcessResult r = ejecutar({i.programa, "-c"}, i.otra);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "No se puede escribir el fichero de metadatos \"" + i.base.folder() + "prog/datamet\"\n");
    EXPECT_EQ(i.base.read("prog/datamet/dentro"), "x");

    // A program path in a folder that does not exist.
    r = ejecutar({"/bin/bash", "-c", "exec -a /no/existe/runtime \"$0\" -c", i.programa}, i.otra);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "No se puede escribir el fichero de metadatos \"/no/existe/datamet\"\n");
}
