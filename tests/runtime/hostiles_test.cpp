// Books made to break the runtime, played under the test display: pictures that decode to
// 20000 x 20000 pixels, html pages that nest without end or weigh megabytes, objects and
// pages of absurd sizes, and files that are FIFOs. The book is written at test time; each
// run must show its page, close when asked, end with code 0 and no toolkit assertion, stay
// under 1 GB resident, and say in its warning line what it left out.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/support/espera.h"
#include "tests/support/libros_hostiles.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ventanas.h"

namespace {

constexpr long kMemoriaMaxima = 1L << 20;  // KiB: 1 GB

void fifo(const TempFolder &t, const std::string &nombre) { ASSERT_EQ(mkfifo((t / nombre).c_str(), 0644), 0); }

// A book of one html object showing "p.html" with that body.
void libroHtml(const TempFolder &t, const std::string &cuerpo) {
    escribirLibro(t, {.objetos = objetoHtml("h", "p.html")});
    t.write("p.html", "<html><body>" + cuerpo + "</body></html>");
}

struct Caso {
    const char *nombre;
    std::function<void(const TempFolder &)> escribir;
    // What the error stream says ("": nothing is left out).
    std::string aviso;
    // The page shows white away from its objects once it is painted; false for a page too
    // small to look at.
    bool pagina = true;
};

void PrintTo(const Caso &c, std::ostream *os) { *os << c.nombre; }

const char *const kBomba = "la imagen \"bomba.png\" es demasiado grande (20000 x 20000) y no se carga";

const Caso kCasos[] = {
    // Pictures: as an image, a button, a background, in an html page, through the script class.
    {"ImagenBomba",
     [](const TempFolder &t) {
         t.write("bomba.png", pngBomba(20000, 20000));
         escribirLibro(t, {.objetos = objetoImagen("a", "bomba.png", 40, 40, "40", "40")});
     },
     kBomba},
    {"BotonBomba",
     [](const TempFolder &t) {
         t.write("bomba.png", pngBomba(20000, 20000));
         escribirLibro(t, {.objetos = objetoBoton("b", "bomba.png", 40, 40)});
     },
     kBomba},
    {"FondoBomba",
     [](const TempFolder &t) {
         t.write("bomba.png", pngBomba(20000, 20000));
         escribirLibro(t, {.fondo = "bomba.png"});
     },
     kBomba},
    {"ImagenBombaEnHtml",
     [](const TempFolder &t) {
         t.write("bomba.png", pngBomba(20000, 20000));
         libroHtml(t, "<img src=\"bomba.png\">");
     },
     kBomba},
    // Under a megabyte, as a page may be, and named as one: its bytes say what it is.
    {"ImagenDisfrazadaEnHtml",
     [](const TempFolder &t) {
         t.write("bomba.html", pngBomba(7100, 7100));
         libroHtml(t, "<img src=\"bomba.html\">");
     },
     "la imagen \"bomba.html\" es demasiado grande (7100 x 7100) y no se carga"},
    {"ImagenBombaDeGuion",
     [](const TempFolder &t) {
         t.write("bomba.png", pngBomba(20000, 20000));
         escribirLibro(t, {.script = "Dim i = New wximagefromfile(\"bomba.png\")\nPrint i.ok()"});
     },
     kBomba},
    // Sizes: an object turned, pages past any screen (2^31 reads as -2^31).
    {"ObjetoEnormeGirado",
     [](const TempFolder &t) {
         t.write("bomba.png", pngBomba(4, 4));
         escribirLibro(t, {.objetos = objetoImagen("a", "bomba.png", 40, 40, "20000", "20000", 45)});
     },
     "el objeto \"a\" mide 20000 x 20000; se muestra a 10000 x 10000"},
    {"Pagina30000", [](const TempFolder &t) { escribirLibro(t, {.ancho = "30000", .alto = "30000"}); },
     "el libro mide 30000 x 30000; se muestra a 10000 x 10000"},
    {"PaginaMillon", [](const TempFolder &t) { escribirLibro(t, {.ancho = "1000000", .alto = "1000000"}); },
     "el libro mide 1000000 x 1000000; se muestra a 10000 x 10000"},
    {"Pagina2a31", [](const TempFolder &t) { escribirLibro(t, {.ancho = "2147483648", .alto = "2147483648"}); },
     "el libro mide -2147483648 x -2147483648; se muestra a 1 x 1", false},
    // Html pages: numbers, nesting, size, tags; from a file and from a script.
    {"HtmlColspan",
     [](const TempFolder &t) {
         libroHtml(t, "<table><tr><td colspan=2147483647 width=2147483647>x</td><td rowspan=2147483647>y</td></tr>"
                      "</table>");
     },
     ""},
    {"HtmlTablasAnidadas",
     [](const TempFolder &t) {
         libroHtml(t, repetir("<table><tr><td>", 20000) + "x" + repetir("</td></tr></table>", 20000));
     },
     "la página \"p.html\" no se muestra: anida demasiados elementos"},
    {"HtmlFuentesAnidadas",
     [](const TempFolder &t) { libroHtml(t, repetir("<font>", 100000) + "x" + repetir("</font>", 100000)); },
     "la página \"p.html\" no se muestra: es demasiado grande"},
    {"HtmlSinCerrar",
     [](const TempFolder &t) { libroHtml(t, repetir("<table><tr><td><ul><li><pre>", 40 * 1024 / 28)); },
     "la página \"p.html\" no se muestra: anida demasiados elementos"},
    {"HtmlEnlaces", [](const TempFolder &t) { libroHtml(t, repetir("<a>x</a>", 40000)); },
     "la página \"p.html\" no se muestra: tiene demasiadas etiquetas"},
    {"HtmlTexto20MB", [](const TempFolder &t) { libroHtml(t, repetir("palabra ", 20 << 17)); },
     "la página \"p.html\" no se muestra: es demasiado grande"},
    {"HtmlDeGuion",
     [](const TempFolder &t) {
         escribirLibro(t, {.script = "Dim s = \"\"\nFor i = 1 To 2000\n  s = s & \"<b>\"\nNext\n"
                                     "Sub load_h()\n  zshtmlestcodigo(\"h\", s)\nEnd Sub",
                           .objetos = objetoHtml("h", "")});
     },
     "el código html del objeto \"h\" no se muestra: anida demasiados elementos"},
    // FIFOs: a sound, a sound played by the builtin, a picture, a page.
    {"SonidoFifo",
     [](const TempFolder &t) {
         fifo(t, "tubo.wav");
         escribirLibro(t, {.script = "Dim s = New zssonido(\"musica\", \"tubo.wav\")\ns.reproducir()"});
     },
     "el fichero \"tubo.wav\" no es un fichero normal y no se lee"},
    {"WavFifo",
     [](const TempFolder &t) {
         fifo(t, "tubo.wav");
         escribirLibro(t, {.script = "Print zsreproducirwav(\"tubo.wav\", 1)"});
     },
     "el fichero \"tubo.wav\" no es un fichero normal y no se lee"},
    {"ImagenFifo",
     [](const TempFolder &t) {
         fifo(t, "tubo.png");
         escribirLibro(t, {.objetos = objetoImagen("a", "tubo.png", 40, 40, "40", "40")});
     },
     "el fichero \"tubo.png\" no es un fichero normal y no se lee"},
    {"HtmlFifo",
     [](const TempFolder &t) {
         fifo(t, "p.html");
         escribirLibro(t, {.objetos = objetoHtml("h", "p.html")});
     },
     "el fichero \"p.html\" no es un fichero normal y no se lee"},
};

bool blanco(const Rgb &c) { return c.r == 255 && c.g == 255 && c.b == 255; }

class Hostil : public ::testing::TestWithParam<Caso> {};

TEST_P(Hostil, SeMuestraYTerminaSinExcesos) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const Caso &c = GetParam();
    TempFolder t;
    c.escribir(t);
    ProcessOptions o;
    o.workDir = t.path.string();
    o.setEnv = {"NO_AT_BRIDGE=1", "TARVO_MEDIOS=simulado"};
    RunningProcess p({builtProgram("runtime"), "-i", "-p", "libro.qbk"}, o);
    const unsigned long v = buscarVentana(p.pid(), 60000);
    ASSERT_NE(v, 0u) << "no window showed";
    if (c.pagina) {
        // Painted: the page's white where no object lies, at (200, 150) or, for a window
        // larger than the screen, the nearest point of it on the screen.
        const auto [wx, wy] = posicionVentana(v);
        const int x = std::max(200, 10 - wx), y = std::max(150, 10 - wy);
        // One reading decides: a second look after the wait could catch a frame that a
        // loaded machine has not finished redrawing.
        EXPECT_TRUE(esperarHasta([&] { return blanco(pixel(v, x, y)); }, 60000))
            << "the page was not painted at " << x << ", " << y;
    }
    enviarCierre(v);
    const ProcessResult r = p.wait(60);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LT(r.peakRssKb, kMemoriaMaxima);
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
    if (c.aviso.empty()) {
        EXPECT_EQ(r.err.find("Aviso: "), std::string::npos) << r.err;
    } else {
        EXPECT_NE(r.err.find("Aviso: " + c.aviso + "\n"), std::string::npos) << r.err;
    }
}

std::string nombre(const ::testing::TestParamInfo<Caso> &i) { return i.param.nombre; }

INSTANTIATE_TEST_SUITE_P(Runtime, Hostil, ::testing::ValuesIn(kCasos), nombre);

}  // namespace
