// The argument vectors of a preview and of an assistant run, the reading of the runtime's
// reports, and the assistant list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editing/ayudantes.h"
#include "editor/editing/informe_runtime.h"
#include "engine/text.h"
#include "tests/support/temp_folder.h"

namespace {

using Args = std::vector<std::string>;

TEST(ArgumentosRuntime, CadaRutaEsUnSoloArgumentoAunqueLlevePalabras) {
    EXPECT_EQ(argumentosVistaPrevia("/home/ana/mis libros/cuento/", "cuento", 4),
              (Args{"/home/ana/mis libros/cuento/runtime.exe", "-i", "-pag", "-4", "-p",
                    "/home/ana/mis libros/cuento/cuento.qbk"}));
    EXPECT_EQ(argumentosVistaPrevia("/l", "x", 1), (Args{"/l/runtime.exe", "-i", "-pag", "-1", "-p", "/l/x.qbk"}));
    // The book folder is passed without its final separator, the book file as it is.
    EXPECT_EQ(argumentosAyudante("/home/ana/mis libros/cuento/", "paginas.ayt", "/home/ana/mis libros/cuento/cuento.qbk"),
              (Args{"/home/ana/mis libros/cuento/runtime.exe", "/home/ana/mis libros/cuento/paginas.ayt",
                    "/home/ana/mis libros/cuento", "/home/ana/mis libros/cuento/cuento.qbk"}));
    EXPECT_EQ(argumentosAyudante("/l", "a b.ayt", "/l/x.qbk")[2], "/l");
}

TEST(InformeVistaPrevia, TreintaCaracteresNoSonInformeYTreintaYUnoSeMuestranEnteros) {
    EXPECT_EQ(leerInformeVistaPrevia("").clase, ClaseInforme::Ninguno);
    EXPECT_EQ(leerInformeVistaPrevia(std::string(30, 'x')).clase, ClaseInforme::Ninguno);
    const InformeVistaPrevia r = leerInformeVistaPrevia(std::string(31, 'x'));
    EXPECT_EQ(r.clase, ClaseInforme::Texto);
    EXPECT_EQ(r.texto, std::string(31, 'x'));
}

// The failing line follows the first marker; the runtime names where that line was written
// on the line right after it. Older reports (and lines compiled while the program ran) have
// no such line, and the search by text decides.
TEST(InformeVistaPrevia, LaLineaFallidaSigueALaPrimeraMarcaYSuOrigenALaLinea) {
    struct Caso {
        const char *informe, *linea, *antes, *origen;
    };
    const Caso casos[] = {
        {"[Error de índices]\nNo se puede indexar\n>   print l[3]\nline->->  print l[3]\nline->->otra\n", "  print l[3]",
         "[Error de índices]\nNo se puede indexar\n>   print l[3]\n", ""},
        // The marker on the last line, without a line break: the rest of the report.
        {"[Error]\nalgo fue mal en la pagina\nline->->x = 1 / 0", "x = 1 / 0", "[Error]\nalgo fue mal en la pagina\n", ""},
        {"line->->\nun informe que empieza por la marca\n", "", "", ""},
        {"[Error de sintaxis]\nSe esperaba algo\nend sub\n  ^\nline->->end sub\norigen->->pagina 2 2\n\n", "end sub",
         "[Error de sintaxis]\nSe esperaba algo\nend sub\n  ^\n", "pagina 2 2"},
        {"[Error]\nfalla en un fichero incluido\nline->->  x = 1\norigen->->incluido 3 include/mi lista.inc\n", "  x = 1",
         "[Error]\nfalla en un fichero incluido\n", "incluido 3 include/mi lista.inc"},
        // Only the line right after the failing one counts, and only whole.
        {"[Error]\nun informe algo mas largo\nline->->end sub\n\norigen->->pagina 2 2\n", "end sub",
         "[Error]\nun informe algo mas largo\n", ""},
        {"[Error]\nun informe algo mas largo\nline->->end sub\norigen->->pagina 2 1", "end sub",
         "[Error]\nun informe algo mas largo\n", ""},
    };
    for (const Caso &c : casos) {
        const InformeVistaPrevia r = leerInformeVistaPrevia(c.informe);
        EXPECT_EQ(r.clase, ClaseInforme::Error) << c.informe;
        EXPECT_EQ(r.lineaFallida, c.linea) << c.informe;
        EXPECT_EQ(r.origen, c.origen) << c.informe;
        // The report arrives as UTF-8; the editor keeps CP1252.
        EXPECT_EQ(r.antesDeMarca, wUtf8ToCp1252(c.antes));
    }
}

TEST(InformeVistaPrevia, SeCortaEn4095BytesYEnElPrimerNulo) {
    const std::string relleno(4090, 'a');
    // A marker that the cut splits, or leaves beyond the limit, is not seen.
    EXPECT_EQ(leerInformeVistaPrevia(relleno + "line->->b\n").clase, ClaseInforme::Texto);
    EXPECT_EQ(leerInformeVistaPrevia(relleno + "\nline->->b\n").clase, ClaseInforme::Texto);
    EXPECT_EQ(leerInformeVistaPrevia(std::string(4000, 'a') + "\nline->->b\n").clase, ClaseInforme::Error);
    EXPECT_EQ(recortarInforme(std::string(5000, 'a')).size(), MAX_INFORME);
    EXPECT_EQ(leerInformeVistaPrevia(std::string("[Error] corto\0line->->x = 1 y mucho mas texto", 45)).clase,
              ClaseInforme::Ninguno);
    // A character cut in two at the limit is dropped, the rest still converted.
    const std::string cortado = recortarInforme(std::string(4094, 'a') + "ñ");
    EXPECT_EQ(cortado, std::string(4094, 'a'));
    EXPECT_EQ(recortarInforme("pa\xc3\xb1o"), "pa\xf1o");
}

TEST(InformeAyudante, VacioRecargaOError) {
    EXPECT_EQ(leerInformeAyudante("").clase, ClaseInforme::Ninguno);
    EXPECT_EQ(leerInformeAyudante("hecho\n<>r<>").clase, ClaseInforme::Recarga);
    EXPECT_EQ(leerInformeAyudante(std::string(5000, 'a') + "<>r<>").clase, ClaseInforme::Error);
    const InformeAyudante e = leerInformeAyudante("[Error]\nfalla\n");
    EXPECT_EQ(e.clase, ClaseInforme::Error);
    EXPECT_EQ(e.texto, "[Error]\nfalla\n");
}

TEST(Ayudantes, SoloLosAytEnOrdenDeBytesYComoMucho50) {
    EXPECT_EQ(elegirAyudantes({"b.ayt", "A.ayt", "x.AYT", "x.ayt.bak", "ayt", ".ayt", "carpeta", "a.ayt"}),
              (Args{".ayt", "A.ayt", "a.ayt", "b.ayt"}));
    Args muchos;
    for (int i = 0; i < 51; ++i) muchos.push_back(std::string("a").append(std::to_string(100 + i)).append(".ayt"));
    const Args elegidos = elegirAyudantes(muchos);
    ASSERT_EQ(elegidos.size(), 50u);
    EXPECT_EQ(elegidos.front(), "a100.ayt");
    EXPECT_EQ(elegidos.back(), "a149.ayt");

    TempFolder t;
    t.write("ayudantes/uno.ayt", "print 1\n");
    t.write("ayudantes/dos.txt", "");
    EXPECT_EQ(listarAyudantes(t.folder() + "ayudantes"), (Args{"uno.ayt"}));
    EXPECT_TRUE(listarAyudantes(t.folder() + "no-existe").empty());
}

}  // namespace
