// The real editor of the build binding the sample book under Xvfb (no window manager),
// driven through XTest as an author would: "&Libro" > "&Encuadernar", the name typed as
// the dialog opens, Tab to the folder, Return; then the bound folder's launcher started as
// a learner would, and the book's first page on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/editor/shell/wx/programa_con_libro.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using namespace programa;

const std::string kEditor = std::string(TARVO_EDITOR_DIR) + "/editor";
const fs::path kLibroMuestra = fs::path(TARVO_TEST_DATA) / ".." / "samples" / "libro";

// Types text into the window, which first gets the focus.
void escribir(unsigned long w, const std::string &texto) {
    runProcess({"/usr/bin/xdotool", "windowfocus", "--sync", std::to_string(w), "type", "--delay", "30", texto});
}

// The process running that program file; 0 when none does within kEspera.
pid_t procesoDe(const fs::path &fichero) {
    pid_t pid = 0;
    esperarHasta(
        [&] {
            std::error_code ec;
            for (const auto &e : fs::directory_iterator("/proc", ec)) {
                const std::string nombre = e.path().filename().string();
                if (nombre.find_first_not_of("0123456789") != std::string::npos) continue;
                std::error_code ec2;
                if (fs::read_symlink(e.path() / "exe", ec2) == fichero) {
                    pid = std::stoi(nombre);
                    return true;
                }
            }
            return false;
        },
        kEspera, 100);
    return pid;
}

bool cerca(const Rgb &c, int r, int g, int b) { return std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) <= 30; }

}  // namespace

TEST(ProgramaEncuadernado, ElLibroEncuadernadoDesdeElTecladoSeJuegaConSuLanzador) {
    if (!hayPantalla()) GTEST_SKIP() << "no display";
    TempFolder libro, destino;
    fs::copy(kLibroMuestra, libro.path, fs::copy_options::recursive);
    ProcessOptions o;
    o.workDir = libro.folder();
    o.setEnv = {"NO_AT_BRIDGE=1"};
    RunningProcess editor({kEditor, libro / "ciclo.qbk"}, o);
    const unsigned long w = ventanaDelLibro(editor.pid(), "ciclo.qbk");
    ASSERT_NE(w, 0u);

    // "&Libro" > "&Encuadernar": the dialog opens with the keyboard in the name box; Tab
    // goes to the folder box; Return binds.
    pulsarTeclas(w, "alt+l");
    ASSERT_TRUE(esperarHasta([&] { return ventanasDeProceso(editor.pid()).size() == 2; }, kEspera)) << "no menu";
    pulsarTeclas(w, "e");
    const unsigned long dialogo = ventanaTitulada(editor.pid(), "Encuadernar");
    ASSERT_NE(dialogo, 0u);
    dormir(300);
    escribir(dialogo, "cuento");
    pulsarTeclas(dialogo, "Tab");
    escribir(dialogo, destino.folder());
    pulsarTeclas(dialogo, "Return");

    // The bound folder takes its name only once it is complete.
    const fs::path b = destino.path / "cuento";
    esperarHasta([&] { return fs::exists(b); }, kEspera);
    ASSERT_TRUE(fs::exists(b / "cuento")) << "no launcher in the bound folder";
    EXPECT_EQ(destino.files(), std::vector<std::string>{"cuento"});
    EXPECT_TRUE(fs::exists(b / "datos" / "portada.png"));

    // A learner starts the launcher from elsewhere; the runtime beside it shows the first
    // page (its sun and its sea) and says so on the launcher's streams, which it inherits.
    TempFolder otra;
    ProcessOptions deOtra;
    deOtra.workDir = otra.folder();
    deOtra.setEnv = {"NO_AT_BRIDGE=1"};
    RunningProcess lanzador({(b / "cuento").string()}, deOtra);
    const pid_t runtime = procesoDe(b / "runtime");
    ASSERT_NE(runtime, 0) << "the launcher started no runtime";
    const unsigned long pagina = buscarVentana(runtime, kEspera);
    ASSERT_NE(pagina, 0u);
    const bool vista = esperarHasta(
        [&] { return cerca(pixel(pagina, 520, 150), 247, 198, 0) && cerca(pixel(pagina, 50, 450), 42, 112, 192); },
        kEspera);
    const Rgb sol = pixel(pagina, 520, 150), mar = pixel(pagina, 50, 450);
    EXPECT_TRUE(vista) << "sun " << sol.r << " " << sol.g << " " << sol.b << ", sea " << mar.r << " " << mar.g << " "
                       << mar.b;
    enviarCierre(pagina);
    const ProcessResult jugado = lanzador.wait(60);
    EXPECT_EQ(jugado.exitCode, 0) << jugado.err;
    EXPECT_NE(jugado.out.find("Página 1: El ciclo del agua"), std::string::npos) << jugado.out;

    const ProcessResult r = cerrarConLibro(editor, w);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Gtk-WARNING"), std::string::npos) << r.err;
}
