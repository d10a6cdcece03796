// The check of html pages before the html view lays them out: what it refuses, and what
// it lets through (the sloppy html books hold, whose elements HTML closes by itself), and
// the numbers it brings back.
#include <gtest/gtest.h>

#include <string>

#include "player/revision_html.h"
#include "tests/support/libros_hostiles.h"

namespace {

TEST(RevisionHtml, RechazaLoQueElVisorNoSoporta) {
    struct Caso {
        const char *nombre;
        std::string pagina;
        FalloHtml fallo;
    };
    // Cases sit on both sides of the limits: 16 nested lists pass and 17 do not, 16,000 tags pass
    // and 20,001 do not. The 400 closed layers followed by 400 pairs show that closing lowers the
    // depth, since 800 opened without closing would be refused. Tags inside comments and scripts
    // do not count.
    const Caso casos[] = {
        {"negritas sin cerrar", repetir("<b>x", 501), FalloHtml::Anidamiento},
        {"capas sin cerrar", repetir("<div>x", 501), FalloHtml::Anidamiento},
        {"capas cerradas", repetir("<div>", 400) + repetir("</div>", 400) + repetir("<div></div>", 400),
         FalloHtml::Ninguno},
        {"listas en listas", repetir("<ul><li>", 17) + "x" + repetir("</li></ul>", 17), FalloHtml::Anidamiento},
        {"listas en listas, 16", repetir("<ul><li>", 16) + "x" + repetir("</li></ul>", 16), FalloHtml::Ninguno},
        {"pre sin cerrar", repetir("<pre>", 17), FalloHtml::Anidamiento},
        {"elementos sin cierre", "<ul>" + repetir("<li>x", 3000) + "</ul>" + repetir("<p>x", 3000) + "<dl>" +
                                     repetir("<dt>a<dd>b", 1000) + "</dl>",
         FalloHtml::Ninguno},
        {"tabla sin cierres", "<table>" + repetir("<tr>" + repetir("<td>x", 10), 300) + "</table>", FalloHtml::Ninguno},
        {"vacios", repetir("<br><img src=a.png><hr><br/>", 4000), FalloHtml::Ninguno},
        {"etiquetas de mas", repetir("<br>", 20001), FalloHtml::Etiquetas},
        {"comentario y guion", "<!--" + repetir("<b>", 1000) + "--><script>" + repetir("<b>", 1000) + "</SCRIPT>",
         FalloHtml::Ninguno},
        {"un mega y un byte", std::string(kBytesMaximosHtml + 1, 'x'), FalloHtml::Tamano},
    };
    for (const Caso &c : casos) {
        // The check rewrites numbers in the page it is given, so it works on a copy of the
        // constant case.
        std::string p = c.pagina;
        EXPECT_EQ(revisarHtml(p), c.fallo) << c.nombre;
    }
}

TEST(RevisionHtml, AcotaLosNumeros) {
    // Spans and font sizes are held to 1000 and widths and heights to 10000, with sign, quotes and
    // percent mark kept. Numbers within range stay as written, and so does the text inside alt,
    // though it looks like an attribute. The width given here does not fit in 32 bits.
    std::string p = "<TD COLSPAN=2147483647 width=\"99999999999%\" rowspan=5 height= +100000>"
                    "<font size='-2147483647'>x<img hspace=8192 alt=\"width=100000\">";
    EXPECT_EQ(revisarHtml(p), FalloHtml::Ninguno);
    EXPECT_EQ(p, "<TD COLSPAN=1000 width=\"10000%\" rowspan=5 height= +10000>"
                 "<font size='-1000'>x<img hspace=8192 alt=\"width=100000\">");
    // A page refused is left as it came.
    std::string rechazada = repetir("<b colspan=9999999>", 501);
    const std::string antes = rechazada;
    EXPECT_EQ(revisarHtml(rechazada), FalloHtml::Anidamiento);
    EXPECT_EQ(rechazada, antes);
}

}  // namespace
