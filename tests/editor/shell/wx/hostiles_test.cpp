// The real editor opening a hostile book: its html page nests 20000 tables (the canvas's
// html view used to overflow its stack just loading it, and the editor died with the
// author's other work) and its picture decodes to 20000 x 20000 pixels. Both are left out
// with a warning line; the editor shows the book and closes when asked.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/libros_hostiles.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ventanas.h"

namespace {

// The process's window whose title ends in `fin` (the editor's names the open book),
// waiting at most that many seconds; 0 when none appeared.
unsigned long ventanaTerminadaEn(pid_t pid, const std::string &fin, int segundos) {
    return ventanaConTitulo(pid, [&](const std::string &t) { return t.ends_with(fin); }, segundos * 1000);
}

TEST(Hostil, ElEditorAbreElLibroYSeCierra) {
    if (!hayPantalla()) GTEST_SKIP() << "no display";
    TempFolder t;
    t.write("bomba.png", pngBomba(20000, 20000));
    escribirLibro(t, {.objetos = objetoHtml("h", "p.html") + objetoImagen("a", "bomba.png", 300, 200, "40", "40")});
    t.write("p.html", "<html><body>" + repetir("<table><tr><td>", 20000) + "x" +
                          repetir("</td></tr></table>", 20000) + "</body></html>");
    ProcessOptions o;
    o.workDir = t.path.string();
    RunningProcess p({std::string(TARVO_EDITOR_DIR) + "/editor", t / "libro.qbk"}, o);
    const unsigned long w = ventanaTerminadaEn(p.pid(), "libro.qbk", 60);
    ASSERT_NE(w, 0u) << "the book was not opened";
    // Closing asks whether to close the book; its default answer, Yes, ends the editor.
    enviarCierre(w);
    const unsigned long pregunta = ventanaTerminadaEn(p.pid(), "Cerrar", 30);
    ASSERT_NE(pregunta, 0u) << "no question on closing";
    pulsarTeclas(pregunta, "Return");
    const ProcessResult r = p.wait(60);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LT(r.peakRssKb, 1L << 20);
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Aviso: la página \"p.html\" no se muestra: anida demasiados elementos\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Aviso: la imagen \"bomba.png\" es demasiado grande (20000 x 20000) y no se carga\n"),
              std::string::npos)
        << r.err;
}

}  // namespace
