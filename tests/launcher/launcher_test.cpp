// The launcher in a bound folder (launcher under a chosen name, "runtime", "pro",
// "datos/include"), with a runtime stand-in that records how it was started, and, where
// the runtime is built, with the real runtime playing the bound book.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "book/formato.h"
#include "book/registro_libro.h"
#include "tests/book/ficheros_prueba.h"
#include "tests/support/temp_folder.h"
#include "tests/support/process.h"

namespace {

using namespace prueba;

struct Encuadernado : ::testing::Test {
    TempFolder raiz;
    fs::path carpeta;   // the bound folder, with a blank in its path
    fs::path lanzador;  // the launcher under the book's chosen name
    fs::path otra;      // where the reader starts it from

    void SetUp() override {
        carpeta = raiz.path / "Mis libros" / "El cuento";
        otra = raiz.path / "otra";
        fs::create_directories(carpeta / "datos" / "include");
        fs::create_directories(otra);
        lanzador = carpeta / "El cuento";
        fs::copy_file(builtProgram("larran"), lanzador);
        fs::copy_file(builtProgram("runtime_falso"), carpeta / "runtime");

        // "pro": a book written whole in one scrambled file by the project's writer.
        RegistroLibro libro;
        libro.estNombre("cuento");
        libro.estDimensiones(320, 240);
        libro.agregarRecursoCodigo("util.zs");
        RegistroPagina *p = libro.agregarPagina();
        libro.estNombrePagina(p, "portada");
        ASSERT_TRUE(libro.guardar((carpeta / "pro").c_str(), FORMA_FICHERO_UNICO, true));
    }
    ProcessResult lanzar(const fs::path &programa, std::vector<std::string> unset = {}) {
        ProcessOptions o;
        o.workDir = otra.string();
        o.setEnv = {"TARVO_PRUEBA=heredada"};
        o.unsetEnv = std::move(unset);
        return runProcess({programa.string(), "-pag", "3", "extra"}, o);
    }

    std::string arranqueEsperado() const {
        const std::string f = carpeta.string();
        return "argv " + f + "/runtime\nargv -p\nargv " + f + "/pro\ncarpeta " + f +
               "\nsesion propia\nentorno heredada\nlanzador terminado\n";
    }
};

}  // namespace

TEST_F(Encuadernado, StartsTheRuntimeBesideItOnProAndEnds) {
    ProcessResult r = lanzar(lanzador);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "runtime en marcha\n") << "the runtime keeps the launcher's streams";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(leer(carpeta / "arranque.txt"), arranqueEsperado());
    EXPECT_NE(leer(carpeta / "pro").rfind("<file>", 0), 0u) << "pro is scrambled";
}

TEST_F(Encuadernado, ASymbolicLinkStartsTheRuntimeOfTheLaunchersFolder) {
    fs::create_symlink(lanzador, otra / "acceso");
    ProcessResult r = lanzar(otra / "acceso");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(leer(carpeta / "arranque.txt"), arranqueEsperado());
    EXPECT_FALSE(fs::exists(otra / "arranque.txt"));
}

TEST_F(Encuadernado, ARuntimeThatCannotStartIsReported) {
    struct Caso {
        const char *que;
        void (*preparar)(const fs::path &runtime);
        const char *razon;
    } casos[] = {
        {"missing", [](const fs::path &rt) { fs::remove(rt); }, "no existe"},
        {"a folder", [](const fs::path &rt) { fs::remove(rt); fs::create_directory(rt); }, "no es un fichero"},
        {"not executable",
         [](const fs::path &rt) { fs::permissions(rt, fs::perms::owner_read | fs::perms::owner_write); },
         "no es ejecutable"},
        {"not a program",
         [](const fs::path &rt) {
             fs::remove(rt);
             std::ofstream(rt) << "esto no es un programa\n";
             fs::permissions(rt, fs::perms::owner_all);
         },
         "no es un programa"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const fs::path runtime = carpeta / "runtime";
        fs::remove_all(runtime);
        fs::copy_file(builtProgram("runtime_falso"), runtime);
        c.preparar(runtime);
        ProcessResult r = lanzar(lanzador, {"DISPLAY", "WAYLAND_DISPLAY"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "No se puede iniciar \"" + carpeta.string() + "/runtime\": " + c.razon + "\n");
        EXPECT_FALSE(fs::exists(carpeta / "arranque.txt"));
    }
}

#ifdef TARVO_CON_RUNTIME
namespace {

// The real runtime in the bound folder plays "pro" on the test display: its include routine
// from "datos/include", the script arguments it was given (none of the launcher's), and a
// data file read relative to the book's folder; the book then ends itself.
struct EncuadernadoReal : Encuadernado {
    void SetUp() override {
        Encuadernado::SetUp();
        fs::remove(carpeta / "runtime");
        fs::copy_file(builtProgram("runtime"), carpeta / "runtime");
        escribir(carpeta / "datos" / "include" / "util.zs",
                 "sub saludo()\n  print \"saludo de datos/include/util.zs\"\nend sub\n");
        escribir(carpeta / "datos" / "texto.txt", "una linea de datos\n");
        RegistroLibro libro;
        libro.estNombre("cuento");
        libro.estDimensiones(320, 240);
        libro.agregarRecursoCodigo("datos/include/util.zs");
        libro.estScript("saludo()\n"
                        "print \"argumentos \"; command()\n"
                        "for i = 2 to command()\n"
                        "  print i; \": \"; command(i)\n"
                        "next\n"
                        "open \"datos/texto.txt\" for input as #1\n"
                        "line input #1, linea\n"
                        "close #1\n"
                        "print linea\n"
                        "zsaplicacionsalir()\n");
        libro.estNombrePagina(libro.agregarPagina(), "portada");
        ASSERT_TRUE(libro.guardar((carpeta / "pro").c_str(), FORMA_FICHERO_UNICO, true));
    }
    std::string salidaEsperada() const {
        return "saludo de datos/include/util.zs\nargumentos 2\n2: " + (carpeta / "pro").string() +
               "\nuna linea de datos\n";
    }
};

}  // namespace

TEST_F(EncuadernadoReal, TheRuntimePlaysTheBoundBook) {
    ProcessResult r = lanzar(lanzador);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, salidaEsperada());
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(fs::exists(carpeta / "wx.err"));
}

TEST_F(EncuadernadoReal, ThroughASymbolicLinkToo) {
    fs::create_symlink(lanzador, otra / "acceso");
    ProcessResult r = lanzar(otra / "acceso");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, salidaEsperada());
    EXPECT_EQ(r.err, "");
}
#endif
