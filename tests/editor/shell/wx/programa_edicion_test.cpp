// The real editor program editing a book under Xvfb (no window manager), driven through
// XTest as an author would: objects inserted through "&Insertar" > " &Objeto" and a frame
// dragged on the canvas, a table's cell and a multi-line text typed into on the canvas,
// Ctrl-G, and the page file on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/shell/wx/programa_con_libro.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace programa;

const std::string kEditor = std::string(TARVO_EDITOR_DIR) + "/editor";

bool gris(const Rgb &c, int v) { return std::abs(c.r - v) <= 2 && std::abs(c.g - v) <= 2 && std::abs(c.b - v) <= 2; }

// The page's top-left corner on the screen: the white page inside the canvas's grey
// container, found along the screen's middle lines; (-1, -1) when not found.
std::pair<int, int> esquinaPagina(unsigned long w, int ancho, int alto) {
    auto primeraBlanca = [](const std::vector<Rgb> &linea) {
        for (size_t i = 1; i < linea.size(); ++i)
            if (gris(linea[i - 1], 112) && gris(linea[i], 255)) return static_cast<int>(i);
        return -1;
    };
    const int x = primeraBlanca(pixeles(w, 0, alto / 2, ancho, 1));
    if (x < 0) return {-1, -1};
    const int y = primeraBlanca(pixeles(w, x + 20, 0, 1, alto));
    return {x, y};
}

// Waits until the window's pixel is black (an object's frame on the canvas drawn).
bool esperarNegro(unsigned long w, int x, int y) {
    return esperarHasta(
        [&] {
            const Rgb c = pixel(w, x, y);
            return c.r == 0 && c.g == 0 && c.b == 0;
        },
        kEspera);
}

// Keys that walk the menus of the process's window: each but the last opens one more menu,
// the last runs an item and closes them all. Each key goes once the menu the key before it
// opened is on the screen, holding the keyboard (the window is focused first).
void teclasDeMenu(pid_t pid, unsigned long w, const std::vector<std::string> &teclas) {
    runProcess({"/usr/bin/xdotool", "windowfocus", "--sync", std::to_string(w)});
    for (size_t i = 0; i < teclas.size(); ++i) {
        runProcess({"/usr/bin/xdotool", "key", teclas[i]});
        const size_t ventanas = i + 1 < teclas.size() ? i + 2 : 1;
        esperarHasta([&] { return ventanasDeProceso(pid).size() == ventanas; }, kEspera);
    }
}

// Waits until the file holds the text; its last contents.
std::string esperarEnFichero(const TempFolder &carpeta, const std::string &fichero, const std::string &texto) {
    std::string s;
    esperarHasta([&] { return carpeta.exists(fichero) && (s = carpeta.read(fichero)).find(texto) != std::string::npos; },
                 kEspera);
    return s;
}

}  // namespace

TEST(ProgramaEdicion, InsertarTablaYTextoEscribirYGuardar) {
    if (!hayPantalla()) GTEST_SKIP() << "no display";
    TempFolder libro;
    libro.write("libro.qbk", "<file>\n<libro>\n#nombre\nlibro\n#dimensiones\n400\n300\n#listapaginas\np\n<endfile>");
    libro.write("p", "<file>\n<pagina>\n#nombre\np\n#fondopagina\n\n<endfile>");
    ProcessOptions o;
    o.workDir = libro.folder();
    RunningProcess p({kEditor, (libro / "libro.qbk")}, o);
    const unsigned long w = ventanaDelLibro(p.pid(), "libro.qbk");
    ASSERT_NE(w, 0u);
    // The page painted on the canvas.
    const auto [ancho, alto] = tamanoVentana(w);
    std::pair<int, int> esquina;
    esperarHasta(
        [&] {
            esquina = esquinaPagina(w, ancho, alto);
            return esquina.first >= 0 && esquina.second >= 0;
        },
        kEspera);
    const auto [px, py] = esquina;
    ASSERT_GE(px, 0);
    ASSERT_GE(py, 0);
    auto en = [&](int x, int y) { return std::to_string(px + x) + " " + std::to_string(py + y); };

    // The kind's item of "&Insertar" > " &Objeto", a frame dragged on the page from (x, y) to
    // (x2, y2), and the object's frame (10 px around it) on the canvas.
    auto insertar = [&](const char *tecla, int x, int y, int x2, int y2) {
        teclasDeMenu(p.pid(), w, {"alt+i", "o", tecla});
        ejecutarAcciones(w, "mover " + en(x, y) + "\npulsar\nmover " + en((x + x2) / 2, (y + y2) / 2) + "\nmover " +
                                en(x2, y2) + "\nsoltar");
        return esperarNegro(w, px + x - 5, py + (y + y2) / 2);
    };
    ASSERT_TRUE(insertar("a", 20, 20, 260, 110)) << "a table";
    // A click in its first cell selects it; what is typed goes into that cell.
    ejecutarAcciones(w, "mover " + en(50, 35) + "\nclic\nespera 300");
    pulsarTeclas(w, "h o l a Return");
    // A multi-line text below it; a click in it, then typing.
    ASSERT_TRUE(insertar("t", 20, 150, 220, 230)) << "a multi-line text";
    ejecutarAcciones(w, "mover " + en(150, 200) + "\nclic\nespera 300");
    pulsarTeclas(w, "End x y z");
    pulsarTeclas(w, "ctrl+g");
    const std::string pagina = esperarEnFichero(libro, "p", "texto1xyz");
    EXPECT_NE(pagina.find("#tipoobjeto\n8\n#nombre\ntabla1\n#posicion\n20\n20\n#dimensiones\n240\n90\n"), std::string::npos)
        << pagina;
    EXPECT_NE(pagina.find("\nhola\n"), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("#tipoobjeto\n12\n#nombre\ntexto1\n"), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("texto1xyz"), std::string::npos) << pagina;
    const ProcessResult r = cerrarConLibro(p, w);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
}
