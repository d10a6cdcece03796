// The reader of "datamet" and the lists built from it.
#include <gtest/gtest.h>

#include "editor/script/metadatos_editor.h"

namespace {

// Lines holding only "#" end a section. In order the sections are keywords, constants, routines,
// classes, events by kind number, parameter lines and help. A class line is its name and then
// pairs of method and parameters, so the empty field after "obttexto" means that it takes none. A
// help entry runs over several lines until a "%".
const char *const kMetadatos =
    "dim?1 if?1 then?1 \n"
    "#\n"
    "TRUE?3 ZS_SI?3 \n"
    "#\n"
    "abs?2 zsobtobjeto?2 \n"
    "#\n"
    "String@len@@\n"
    "zsboton@esttexto@texto as string@obttexto@@new@x as integer, y as integer@\n"
    "zsvacia@\n"
    "#\n"
    "0@mousedown@mouseup@show\n"
    "1@cualquier@cosa\n"
    "2@que@no@se@lee\n"
    "3@mousedown@change\n"
    "4@show\n"
    "5@play\n"
    "7@mousedown\n"
    "8@resizecol\n"
    "9@timer\n"
    "10@select\n"
    "12@keydown\n"
    "13@pageenter@pagemousedown\n"
    "#\n"
    "MouseDown@boton as integer\n"
    "abs@x as number\n"
    "linea sin arroba\n"
    "#\n"
    "abs@Abs n2 = Abs(n1)\n"
    "Devuelve el valor absoluto.\n"
    "%Dim@Dim declara variables\n"
    "%\n";

}  // namespace

TEST(Metadatos, LeeListasClasesEventosParametrosYAyuda) {
    MetadatosEditor m;
    leerMetadatos(kMetadatos, m);
    EXPECT_EQ(m.palabrasClave, "dim?1 if?1 then?1 ");
    EXPECT_EQ(m.palabrasConstantes, "TRUE?3 ZS_SI?3 ");
    EXPECT_EQ(m.palabrasRutinas, "abs?2 zsobtobjeto?2 ");

    // The class named after a built-in type is skipped; the next one takes its slot.
    ASSERT_EQ(m.clases.size(), 2u);
    EXPECT_EQ(m.clases[0].nombre, "zsboton");
    ASSERT_EQ(m.clases[0].metodos.size(), 3u);
    EXPECT_EQ(m.clases[0].metodos[0].nombre, "esttexto");
    EXPECT_EQ(m.clases[0].metodos[0].parametros, "texto as string");
    EXPECT_EQ(m.clases[1].nombre, "zsvacia");
    EXPECT_TRUE(m.clases[1].metodos.empty());
    EXPECT_EQ(m.palabrasClases, "zsboton?18 zsvacia?18 ");
    EXPECT_EQ(m.nombresClases, "zsboton zsvacia ");
    // The lookup gives the index in "clases" and is case-sensitive, so the same name in capitals
    // gives -1.
    EXPECT_EQ(m.buscarClase("zsboton"), 0);
    EXPECT_EQ(m.buscarClase("ZSBOTON"), -1);
    // The constructor's parameters are the class's call tip.
    EXPECT_EQ(m.parametros.obt("zsboton"), "x as integer, y as integer");

    // Rows 1 and 2 are not read; an event of several kinds is listed once; the
    // application's events are appended after them.
    EXPECT_EQ(m.eventosImagen, "mousedown mouseup show ");
    EXPECT_EQ(m.eventosCajaTexto, "mousedown change ");
    EXPECT_EQ(m.eventosPagina, "pageenter pagemousedown ");
    // Kind 1 shares the list of row 0, although the text has a row 1 of its own with other events.
    EXPECT_EQ(*m.eventosDe(1), m.eventosImagen);
    EXPECT_EQ(*m.eventosDe(12), "keydown ");
    // A kind with no list gives null, so a caller has to test the pointer before reading it.
    EXPECT_EQ(m.eventosDe(11), nullptr);
    EXPECT_EQ(m.palabrasEventos.find("cualquier"), std::string::npos);
    EXPECT_EQ(m.palabrasEventos.find("mousedown?4"), 0u);
    // "mousedown" stands in rows 0, 3 and 7. The leading blank matters: "appmousedown?4" also
    // contains "mousedown?4", and only a separate second word would have a blank before it.
    EXPECT_EQ(m.palabrasEventos.find(" mousedown?4"), std::string::npos);
    EXPECT_NE(m.palabrasEventos.find(" appkeyup?4"), std::string::npos);

    // Name lines: keys lower-cased; a line without "@" gives an empty value.
    EXPECT_EQ(m.parametros.obt("mousedown"), "boton as integer");
    EXPECT_EQ(m.parametros.obt("abs"), "x as number");
    // The pointer shows that the key was stored; the empty string from "obt" would not prove it.
    ASSERT_NE(m.parametros.obtDeTabla("linea sin arroba"), nullptr);
    EXPECT_EQ(m.parametros.obt("linea sin arroba"), "");

    // Help keys stay as written.
    EXPECT_EQ(m.ayuda.obt("abs"), "Abs n2 = Abs(n1)\nDevuelve el valor absoluto.\n");
    EXPECT_EQ(m.ayuda.obt("Dim"), "Dim declara variables\n");
    EXPECT_EQ(m.ayuda.obtDeTabla("dim"), nullptr);
}

// The three texts are an empty one, one that stops after the first section, and one with no "#" at
// all. None reaches the event rows, so the words checked here can't come from the text.
TEST(Metadatos, FicheroCortoOVacioDejaListasVaciasYLosTiposDelLenguaje) {
    for (const char *texto : {"", "dim?1 \n#\n", "a\nb\nc\nd\ne\nf\ng\n"}) {
        MetadatosEditor m;
        leerMetadatos(texto, m);
        m.completarTipos();
        EXPECT_TRUE(m.eventosPagina.empty()) << texto;
        EXPECT_NE(m.palabrasClave.find("Variant?1"), std::string::npos);
        EXPECT_NE(m.conjuntoPalabras(0).find("datetime"), std::string::npos);
        EXPECT_NE(m.listaTodas().find("appmousedown?4"), std::string::npos);
    }
}

TEST(Metadatos, ConjuntosDelResaltadorYListaDeTodas) {
    MetadatosEditor m;
    leerMetadatos(kMetadatos, m);
    m.completarTipos();
    EXPECT_EQ(m.conjuntoPalabras(1), "abs zsobtobjeto ");
    // The highlighter's sets drop the "?n" suffixes. The constants are followed by a lower-case
    // copy of themselves, and the double blank is where the two halves meet.
    EXPECT_EQ(m.conjuntoPalabras(2), "TRUE ZS_SI  true zs_si ");
    EXPECT_EQ(m.conjuntoPalabras(3), "zsboton zsvacia ");
    const std::string todas = m.listaTodas();
    // The full list keeps the suffixes, one number per sort of word. "List?1" is not in the sample
    // text; it is one of the language's own types.
    for (const char *w : {"dim?1", "abs?2", "TRUE?3", "show?4", "zsboton?18", "List?1"})
        EXPECT_NE(todas.find(w), std::string::npos) << w;
}
