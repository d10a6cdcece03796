// The real editor program: its informational options without a display, and under Xvfb
// (no window manager) its start from another folder, through PATH and from a folder of
// links without pictures, the layout of its panes at a few pixels, and its keys.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "editor/common/ids_comandos.h"
#include "editor/shell/ventana_principal.h"
#include "tests/support/espera.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ventanas.h"

namespace fs = std::filesystem;

namespace {

const std::string kCarpetaEditor = TARVO_EDITOR_DIR;
const std::string kEditor = kCarpetaEditor + "/editor";

// How long a window may take to appear. A loaded machine (CI runs every test at once) can
// take many seconds to start a debug build; the waits end as soon as the window is there.
constexpr int kArranque = 30000;
constexpr int kDialogo = 15000;

void dormir(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The titles of the process's windows, for a failure's message.
std::string titulos(pid_t pid) {
    std::string t;
    for (unsigned long w : ventanasDeProceso(pid)) t.append("[").append(tituloVentana(w)).append("]");
    return t.empty() ? "no window" : t;
}

// Waits until the process shows only its main window (the splash screen gone).
void esperarSinPresentacion(pid_t pid) {
    esperarHasta([&] { return ventanasDeProceso(pid).size() <= 1; }, 7000);
}

bool gris(const Rgb &c, int v) { return std::abs(c.r - v) <= 2 && std::abs(c.g - v) <= 2 && std::abs(c.b - v) <= 2; }
// A coloured pixel: the editor's pictures are; its panes, texts and frames are grey or white.
bool coloreado(const Rgb &c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 30; }
bool hayColoreado(unsigned long w, int x, int y, int ancho, int alto) {
    for (const Rgb &c : pixeles(w, x, y, ancho, alto))
        if (coloreado(c)) return true;
    return false;
}

ProcessOptions en(const fs::path &carpeta) {
    ProcessOptions o;
    o.workDir = carpeta.string();
    return o;
}

fs::path carpetaDe(pid_t pid) { return fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd"); }

ProcessResult cerrarConAltF4(RunningProcess &p, unsigned long w) {
    pulsarTeclas(w, "alt+F4");
    return p.wait(30);
}

}  // namespace

TEST(Programa, InformationalOptionsWithoutADisplay) {
    struct Caso {
        const char *opcion;
        std::string error;
    };
    const Caso casos[] = {
        {"-v", "Versión 0.1.1423 Beta\n"},
        {"--version", "Versión 0.1.1423 Beta\n"},
        {"-f", "\n"},
        {"-zz", "Directiva desconocida -zz\n"},
        {"-a", "----Ayuda----\nEjecutar un fichero de script: runtime <fichero>\n"
               "Ejecutar un proyecto: runtime -p -i <fichero>\nVersión actual del runtime: runtime -v\n"
               "Fecha de liberación del runtime: runtime -f\nObtener ayuda: runtime -a\n\n"},
    };
    for (const Caso &c : casos) {
        ProcessOptions sinPantalla;
        sinPantalla.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
        const ProcessResult r = runProcess({kEditor, c.opcion, "libro.qbk"}, sinPantalla);
        EXPECT_EQ(r.exitCode, 0) << c.opcion;
        EXPECT_EQ(r.err, c.error) << c.opcion;
        EXPECT_EQ(r.out, "") << c.opcion;
    }
}

TEST(Programa, StartsMaximisedInItsOwnFolderAndEndsWithAltF4) {
    if (!hayPantalla()) GTEST_SKIP() << "no display";
    TempFolder otra;
    RunningProcess p({kEditor}, en(otra.path));
    const unsigned long w = ventanaTitulada(p.pid(), "Tarvo", kArranque);
    ASSERT_NE(w, 0u);
    EXPECT_GE(ventanasDeProceso(p.pid()).size(), 2u) << "the splash screen over the main window";
    esperarSinPresentacion(p.pid());
    const auto [ancho, alto] = tamanoPantalla();
    // Maximised, its panes laid out and painted.
    esperarHasta(
        [&] {
            return tamanoVentana(w) == std::make_pair(ancho, alto) && posicionVentana(w) == std::make_pair(0, 0) &&
                   hayColoreado(w, 0, 30, ancho / 2, 110) && hayColoreado(w, ancho - 150, alto / 4, 150, alto / 2) &&
                   gris(pixel(w, 40, alto / 3), 255) && gris(pixel(w, 40, alto * 2 / 3), 255) &&
                   gris(pixel(w, ancho / 2, alto / 2), 112) && gris(pixel(w, ancho / 2, alto - 60), 255);
        },
        kDialogo);
    EXPECT_EQ(tamanoVentana(w), std::make_pair(ancho, alto));
    EXPECT_EQ(posicionVentana(w), std::make_pair(0, 0));
    EXPECT_EQ(carpetaDe(p.pid()), fs::canonical(kCarpetaEditor));

    // The panes: tools on top, the object toolbar at the right, explorer and properties at
    // the left (white), the empty canvas container in the middle (grey 112), the messages
    // at the bottom (white) above the status bar.
    EXPECT_TRUE(hayColoreado(w, 0, 30, ancho / 2, 110)) << "main toolbar";
    EXPECT_TRUE(hayColoreado(w, ancho - 150, alto / 4, 150, alto / 2)) << "object toolbar";
    EXPECT_FALSE(hayColoreado(w, 0, alto / 4, 150, alto / 2)) << "explorer and properties";
    EXPECT_TRUE(gris(pixel(w, 40, alto / 3), 255)) << "explorer";
    EXPECT_TRUE(gris(pixel(w, 40, alto * 2 / 3), 255)) << "properties";
    EXPECT_TRUE(gris(pixel(w, ancho / 2, alto / 2), 112)) << "canvas container";
    EXPECT_TRUE(gris(pixel(w, ancho / 2, alto - 60), 255)) << "messages";
    EXPECT_FALSE(gris(pixel(w, ancho / 2, alto - 8), 255)) << "status bar";

    const ProcessResult r = cerrarConAltF4(p, w);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Debug:"), std::string::npos) << r.err;
}

TEST(Programa, FoundThroughPathItsFolderIsItsOwn) {
    if (!hayPantalla()) GTEST_SKIP() << "no display";
    TempFolder otra;
    ProcessOptions o = en(otra.path);
    o.setEnv = {"PATH=" + kCarpetaEditor + ":/usr/bin:/bin"};
    RunningProcess p({"/bin/sh", "-c", "exec editor"}, o);
    const unsigned long w = ventanaTitulada(p.pid(), "Tarvo", kArranque);
    ASSERT_NE(w, 0u);
    esperarSinPresentacion(p.pid());
    EXPECT_EQ(carpetaDe(p.pid()), fs::canonical(kCarpetaEditor));
    EXPECT_EQ(cerrarConAltF4(p, w).exitCode, 0);
}

TEST(Programa, AFolderOfLinksWithoutPictures) {
    if (!hayPantalla()) GTEST_SKIP() << "no display";
    TempFolder t;
    fs::create_directory(t.path / "app");
    fs::create_symlink(kEditor, t.path / "app" / "editor");
    fs::create_symlink(kCarpetaEditor + "/run", t.path / "app" / "run");
    RunningProcess p({(t.path / "app" / "editor").string()}, en(t.path));
    const unsigned long w = ventanaTitulada(p.pid(), "Tarvo", kArranque);
    ASSERT_NE(w, 0u);
    // Painted: the standard actions' pictures on its toolbar.
    esperarHasta([&] { return hayColoreado(w, 0, 30, tamanoVentana(w).first, 110); }, kDialogo);
    // The folder of the link, not of the file it names; no splash screen, blank tools but
    // for the standard actions of the main toolbar, whose pictures the toolkit gives.
    EXPECT_EQ(carpetaDe(p.pid()), t.path / "app");
    EXPECT_EQ(ventanasDeProceso(p.pid()).size(), 1u);
    const auto [ancho, alto] = tamanoVentana(w);
    EXPECT_TRUE(hayColoreado(w, 0, 30, ancho, 110)) << "standard actions";
    EXPECT_FALSE(hayColoreado(w, ancho - 150, alto / 4, 150, alto / 2)) << "object tools without pictures";
    const ProcessResult r = cerrarConAltF4(p, w);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(t.path / "app" / "recursos"));
    EXPECT_TRUE(fs::exists(t.path / "app" / "reciente.log")) << "the recent list lies in the application folder";
}

// Keys on the real editor: the dialog each opens, by its title. A command whose work is
// not built yet opens nothing; its row waits for it.
TEST(Programa, KeysOpenTheirDialogs) {
    if (!hayPantalla()) GTEST_SKIP() << "no display";
    struct Caso {
        const char *teclas;
        int id;
        const char *titulo;
    };
    const Caso casos[] = {
        {"ctrl+n", ID_NUEVO, "Crear un nuevo libro"},
        {"ctrl+a", ID_ABRIR, "Abrir Libro"},
        {"F2", ID_ACERCA_DE, "Acerca de Tarvo..."},
    };
    std::vector<std::string> pendientes;
    for (const Caso &c : casos) {
        if (!comandoConstruido(c.id)) {
            pendientes.push_back(c.teclas);
            continue;
        }
        TempFolder otra;
        RunningProcess p({kEditor}, en(otra.path));
        const unsigned long w = ventanaTitulada(p.pid(), "Tarvo", kArranque);
        if (w == 0) {
            const std::string t = titulos(p.pid());
            const ProcessResult r = p.wait(1);
            FAIL() << c.teclas << ": " << t << ", exit " << r.exitCode << ", err: " << r.err;
        }
        esperarSinPresentacion(p.pid());
        pulsarTeclas(w, c.teclas);
        EXPECT_NE(ventanaTitulada(p.pid(), c.titulo, kDialogo), 0u) << c.teclas << ": " << titulos(p.pid());
        pulsarTeclas(ventanaTitulada(p.pid(), c.titulo, 0), "Escape");
        EXPECT_EQ(cerrarConAltF4(p, w).exitCode, 0) << c.teclas;
    }

    // No book: the keys of the disabled menus do nothing; Alt-F4 ends without a question.
    TempFolder otra;
    RunningProcess p({kEditor}, en(otra.path));
    const unsigned long w = ventanaTitulada(p.pid(), "Tarvo", kArranque);
    ASSERT_NE(w, 0u);
    esperarSinPresentacion(p.pid());
    pulsarTeclas(w, "ctrl+r ctrl+x F5");
    dormir(300);
    EXPECT_EQ(ventanasDeProceso(p.pid()).size(), 1u);
    EXPECT_EQ(cerrarConAltF4(p, w).exitCode, 0);
    if (!pendientes.empty()) GTEST_SKIP() << pendientes.size() << " of the keys' commands are not built yet";
}
