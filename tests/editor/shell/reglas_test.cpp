// The editor's start-up decisions, the canvas's place and the menu tables, without a window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/shell/arranque.h"
#include "editor/shell/disposicion.h"
#include "editor/shell/tablas_menus.h"
#include "engine/host.h"
#include "engine/text.h"
#include "player/options.h"

namespace {

// Feeds literal inputs to the start-up, layout and menu functions and compares the results with
// expected values, without creating a window. The folder, book and canvas tests loop over case
// arrays and print the failing input. The book test chains two calls: the option parser returns an
// index, and the book lookup starts from it. The menu test gathers accelerators by walking the
// tables recursively, then checks them as a set.
struct CasoCarpeta {
    const char *argumento0, *actual, *ejecutable, *esperada;
};

TEST(Arranque, ApplicationFolderIsTheProgramsFolder) {
    // An argument with a slash is resolved against the current folder and the executable path is
    // ignored: "../tarvo/./editor" from /home/ana/libros climbs to /home/ana, enters tarvo and
    // drops the dot. A bare name uses the executable's folder, or the current one if that path is
    // empty. Results end in a slash.
    const CasoCarpeta casos[] = {
        {"/opt/tarvo/editor", "/home/ana", "/usr/bin/editor", "/opt/tarvo/"},
        {"./editor", "/home/ana", "/usr/bin/editor", "/home/ana/"},
        {"bin/editor", "/home/ana", "/usr/bin/editor", "/home/ana/bin/"},
        {"../tarvo/./editor", "/home/ana/libros", "/x/editor", "/home/ana/tarvo/"},
        // Found through PATH: the running program's folder, not the current one.
        {"editor", "/home/ana", "/usr/lib/tarvo/editor", "/usr/lib/tarvo/"},
        {"editor", "/home/ana", "", "/home/ana/"},
        {"/editor", "/home/ana", "/editor", "/"},
    };
    for (const CasoCarpeta &c : casos)
        EXPECT_EQ(carpetaDePrograma(c.argumento0, c.actual, c.ejecutable), c.esperada) << c.argumento0;
}

struct CasoLibro {
    std::vector<std::string> argumentos;
    const char *esperado;
};

TEST(Arranque, TheBookIsTheFirstArgumentThatIsNotAnOption) {
    const CasoLibro casos[] = {
        {{"editor"}, ""},
        {{"editor", "/d/uno/uno.qbk"}, "/d/uno/uno.qbk"},
        {{"editor", "uno.qbk"}, "/inicio/uno.qbk"},
        {{"editor", "libros/uno.qbk"}, "/inicio/libros/uno.qbk"},
        {{"editor", ""}, ""},
        {{"editor", "a.qbk", "b.qbk"}, "/inicio/a.qbk"},
        {{"editor", "-p", "-i", "x.qbk"}, "/inicio/x.qbk"},
        {{"editor", "-pag", "-3", "x.qbk"}, "/inicio/x.qbk"},
        {{"editor", "-p"}, ""},
    };
    for (const CasoLibro &c : casos) {
        std::vector<char *> argv;
        // The parser takes writable char pointers but the cases are const, so argv points into
        // these copies, which must outlive both calls.
        std::vector<std::string> copias = c.argumentos;
        for (std::string &a : copias) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int argc = static_cast<int>(c.argumentos.size());
        const LecturaOpciones o = analizarOpcionesRuntime(argc, argv.data());
        // Stops here if the parser asks to end, before its index is used.
        ASSERT_FALSE(o.terminar);
        EXPECT_EQ(libroDeArgumentos(argc, argv.data(), o.indice, "/inicio"), c.esperado) << c.argumentos.back();
    }
}

TEST(Arranque, VersionText) {
    escribirTextoVersion();
    // The second call must leave the same text as one call, so appending to the old contents would
    // fail.
    escribirTextoVersion();
    EXPECT_STREQ(textoVersion, "Versión 0.1.1423 Beta"_cp);
    EXPECT_STREQ(textoFecha, "");
}

TEST(Disposicion, CanvasCentredInItsContainer) {
    struct Caso {
        int contenedor[2], pagina[2];
        ColocacionLienzo esperada;
    };
    // Each half is truncated before subtracting: for 700 and 619, 350 - 309 gives 41, where
    // halving the difference would give 40. The last two values are the page size divided by 20,
    // truncated: 619 gives 30.
    const Caso casos[] = {
        {{1000, 700}, {640, 480}, {180, 110, 32, 24}},
        {{1001, 701}, {641, 481}, {180, 110, 32, 24}},
        // Larger than the container: 10 pixels from the corner, the range in whole units.
        {{1000, 700}, {1200, 900}, {10, 10, 60, 45}},
        {{1000, 700}, {810, 619}, {95, 41, 40, 30}},
        {{300, 200}, {0, 0}, {150, 100, 0, 0}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(colocarLienzo(c.contenedor[0], c.contenedor[1], c.pagina[0], c.pagina[1], c.pagina[0], c.pagina[1]),
                  c.esperada)
            << c.pagina[0] << "x" << c.pagina[1];
}

// Every accelerator of the menu bar leads to one command; the context menu's are labels only.
TEST(TablasMenus, EachAcceleratorOnce) {
    std::set<std::string> vistos;
    std::vector<std::string> todos;
    // The lambda receives itself as a parameter in order to recurse, and needs the explicit void
    // return type because it calls itself before one could be deduced.
    auto recorrer = [&](const TablaMenu &t, auto &&self) -> void {
        for (const EntradaMenu &e : t.entradas) {
            if (e.submenu) self(*e.submenu, self);
            // Submenus are visited first, so an entry without a label still has its children
            // checked.
            if (!e.etiqueta) continue;
            const std::string etiqueta = e.etiqueta;
            const size_t tab = etiqueta.find('\t');
            if (tab == std::string::npos) continue;
            todos.push_back(etiqueta.substr(tab + 1));
            EXPECT_TRUE(vistos.insert(etiqueta.substr(tab + 1)).second) << etiqueta;
        }
    };
    for (const TablaMenu &m : menusBarra()) recorrer(m, recorrer);
    // The list below holds 26 different names, so this count, the uniqueness check and the lookups
    // together fix the exact set.
    EXPECT_EQ(todos.size(), 26u);
    for (const char *a : {"Ctrl-N", "Ctrl-A", "Ctrl-G", "Ctrl-F12", "Ctrl-I", "Ctrl-Alt-L", "Ctrl-Shift-L", "Ctrl-R",
                          "Ctrl-D", "Ctrl-O", "Ctrl-Alt-P", "Ctrl-Shift-P", "Ctrl-Shift-G", "Ctrl-Shift-O",
                          "Ctrl-Shift-B", "Ctrl-X", "Ctrl-C", "Ctrl-V", "F11", "F5", "Ctrl-F5", "F1", "F2", "Alt-F4", "Ctrl-Z", "Ctrl-Y"})
        EXPECT_TRUE(vistos.count(a)) << a;
    ASSERT_NE(buscarEntradaMenu(24), nullptr);
    EXPECT_STREQ(buscarEntradaMenu(24)->etiqueta, "&Salir \tAlt-F4");
    EXPECT_EQ(buscarEntradaMenu(86), nullptr);
}

}  // namespace
