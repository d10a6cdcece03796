// Plays the fixture books of tests/books/ in the real runtime, under the display of the
// test run (Xvfb), and compares what each run did with what it expects.
//
// tests/books/<book>/libro/ is a book in folder form (with its pictures and include files);
// every <run>.args beside it is one run of it. A run is played in a fresh copy of the book
// folder, which is the working folder, and is described by these files:
//
// | file          | what it holds                                              | missing       |
// |---------------|------------------------------------------------------------|---------------|
// | <run>.args    | the command line after `runtime`, one argument a line      | (defines it)  |
// | <run>.out     | standard output, byte for byte (UTF-8)                     | empty         |
// | <run>.err     | the first lines of the error stream (all of it when the    | empty stream  |
// |               | file does not end with a line end)                         |               |
// | <run>.code    | the exit code                                              | 0             |
// | <run>.wxerr   | "wx.err" as the run leaves it                              | none left     |
// | <run>.pixeles | "x y r g b [tolerance]" lines: window pixels ("tamano w h":  | no window use |
// |               | the window's size), then the close request                 |               |
// | <run>.teclas  | keys pressed in the first window that shows (xdotool names)| none          |
// | <run>.caja    | the title of that window (a box the keys answer)           | not checked   |
// | <run>.acciones| mouse and keys for the first window (ejecutarAcciones, in   | none          |
// |               | tests/support/ventanas.h), before its pixels are looked at |               |
//
// A run without pixels or keys must end by itself (zsaplicacionsalir). No run may print a
// toolkit assertion. Runs with keys or actions use the display's one pointer and keyboard:
// they are the suite RuntimeEntrada, which runs alone (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/espera.h"
#include "tests/support/temp_folder.h"
#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/ventanas.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLibros = fs::path(TARVO_TEST_DATA) / "books";

std::vector<std::string> lineas(const std::string &texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) r.push_back(l);
    return r;
}

struct Ejecucion {
    std::string libro;
    std::string nombre;
    bool entrada;  // it presses keys or moves the mouse
};

void PrintTo(const Ejecucion &e, std::ostream *os) { *os << e.libro << "/" << e.nombre; }

// The runs with input (`entrada`) or those without.
std::vector<Ejecucion> ejecuciones(bool entrada) {
    std::vector<Ejecucion> r;
    std::error_code ec;
    for (const auto &d : fs::directory_iterator(kLibros, ec)) {
        if (!d.is_directory()) continue;
        for (const auto &f : fs::directory_iterator(d.path(), ec)) {
            if (f.path().extension() != ".args") continue;
            fs::path base = f.path();
            const bool conEntrada =
                fs::exists(base.replace_extension(".teclas")) || fs::exists(base.replace_extension(".acciones"));
            if (conEntrada == entrada)
                r.push_back({d.path().filename().string(), f.path().stem().string(), conEntrada});
        }
    }
    std::sort(r.begin(), r.end(), [](const Ejecucion &a, const Ejecucion &b) {
        return a.libro + "/" + a.nombre < b.libro + "/" + b.nombre;
    });
    return r;
}

// Waits until every listed pixel of the window shows its colour (within the tolerance);
// the failures of the last look when the time runs out.
std::string esperarPixeles(unsigned long ventana, const std::string &lista) {
    std::ostringstream fallos;
    esperarHasta(
        [&] {
            fallos.str("");
            for (const std::string &l : lineas(lista)) {
                std::istringstream in(l);
                if (l.rfind("tamano ", 0) == 0) {
                    std::string palabra;
                    int w = 0, h = 0;
                    in >> palabra >> w >> h;
                    const auto t = tamanoVentana(ventana);
                    if (t.first != w || t.second != h)
                        fallos << "the window is " << t.first << " x " << t.second << ", expected " << l << "\n";
                    continue;
                }
                int x, y, r, g, b, tol = 3;
                in >> x >> y >> r >> g >> b;
                in >> tol;
                const Rgb c = pixel(ventana, x, y);
                if (std::abs(c.r - r) > tol || std::abs(c.g - g) > tol || std::abs(c.b - b) > tol)
                    fallos << "(" << x << ", " << y << ") is " << c.r << " " << c.g << " " << c.b << ", expected " << l
                           << "\n";
            }
            return fallos.str().empty();
        },
        10000);
    return fallos.str();
}

class Libro : public ::testing::TestWithParam<Ejecucion> {};

TEST_P(Libro, Juega) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    ASSERT_TRUE(hayPantalla()) << "the display cannot be opened";
    const Ejecucion &e = GetParam();
    const fs::path caso = kLibros / e.libro;
    const fs::path base = caso / e.nombre;
    TempFolder carpeta;
    fs::copy(caso / "libro", carpeta.path, fs::copy_options::recursive);

    std::string texto;
    readFile(base.string() + ".args", texto);
    std::vector<std::string> argv = {builtProgram("runtime")};
    for (const std::string &a : lineas(texto)) argv.push_back(a);
    ProcessOptions o;
    o.workDir = carpeta.path.string();
    o.setEnv = {"NO_AT_BRIDGE=1"};
    RunningProcess p(argv, o);

    std::string teclas, acciones, pixeles, caja;
    if (readFile(base.string() + ".teclas", teclas)) {
        const unsigned long v = buscarVentana(p.pid(), 20000);
        ASSERT_NE(v, 0u) << "no window showed";
        if (readFile(base.string() + ".caja", caja)) {
            EXPECT_EQ(tituloVentana(v) + "\n", caja);
        }
        pulsarTeclas(v, teclas);
    }
    if (readFile(base.string() + ".acciones", acciones)) {
        const unsigned long v = buscarVentana(p.pid(), 20000);
        ASSERT_NE(v, 0u) << "no window showed";
        ejecutarAcciones(v, acciones);
    }
    if (readFile(base.string() + ".pixeles", pixeles)) {
        const unsigned long v = buscarVentana(p.pid(), 20000);
        ASSERT_NE(v, 0u) << "no window showed";
        EXPECT_EQ(esperarPixeles(v, pixeles), "");
        enviarCierre(v);
    }
    const ProcessResult r = p.wait(60);

    std::string esperado;
    EXPECT_EQ(r.out, readFile(base.string() + ".out", esperado) ? esperado : "");
    esperado.clear();
    int codigo = 0;
    if (readFile(base.string() + ".code", esperado)) codigo = std::atoi(esperado.c_str());
    EXPECT_EQ(r.exitCode, codigo) << r.err;
    esperado.clear();
    if (readFile(base.string() + ".err", esperado)) {
        // Without a line end at its end it is the whole stream.
        if (!esperado.empty() && esperado.back() != '\n') EXPECT_EQ(r.err, esperado);
        else EXPECT_EQ(r.err.substr(0, esperado.size()), esperado);
    } else {
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
    esperado.clear();
    if (readFile(base.string() + ".wxerr", esperado)) {
        EXPECT_EQ(carpeta.read("wx.err"), esperado);
    } else if (codigo == 0) {
        EXPECT_FALSE(carpeta.exists("wx.err"));
    }
}

std::string nombrePrueba(const ::testing::TestParamInfo<Ejecucion> &i) { return i.param.libro + "_" + i.param.nombre; }

INSTANTIATE_TEST_SUITE_P(Runtime, Libro, ::testing::ValuesIn(ejecuciones(false)), nombrePrueba);
INSTANTIATE_TEST_SUITE_P(RuntimeEntrada, Libro, ::testing::ValuesIn(ejecuciones(true)), nombrePrueba);

}  // namespace
