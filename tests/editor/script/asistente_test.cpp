// Code assistance: the scan of the book's scripts, the local scope and the triggers that
// run after a typed character, on a small book and a small metadata file.
#include <gtest/gtest.h>

#include "book/registro_libro.h"
#include "editor/script/asistente_codigo.h"

namespace {

const char *const kMetadatos =
    "dim?1 sub?1 end?1 function?1 class?1 new?1 \n#\n"
    "TRUE?3 \n#\n"
    "abs?2 zsobtobjeto?2 mousemover?2 \n#\n"
    "zsboton@obttexto@@esttexto@texto as string@\n"
    "#\n"
    "0@mousedown@mouseup\n1@x\n2@x\n3@mousedown\n4@show\n5@play\n7@mousedown\n8@show\n9@timer\n10@select\n"
    "12@keydown\n13@pageenter@pagemousedown\n"
    "#\n"
    "mousedown@boton as integer\n"
    "abs@x as number\n"
    "#\n";

class Asistente : public ::testing::Test {
protected:
    RegistroLibro libro;
    RegistroPagina *pagina = nullptr;
    AsistenteCodigo a;

    void SetUp() override {
        leerMetadatos(kMetadatos, a.meta);
        a.meta.completarTipos();
        a.prepararMetadatos();
        pagina = libro.agregarPagina();
        libro.estNombrePagina(pagina, "portada");
        objeto("boton2", TIPO_BOTON);
        objeto("boton1", TIPO_BOTON);
        objeto("etiqueta1", TIPO_ETIQUETA);
        objeto("reloj1", TIPO_RELOJ);
        a.pagina = pagina;
    }

    RegistroObjeto *objeto(const char *nombre, int32_t tipo) {
        RegistroObjeto *o = libro.crearObjeto(pagina);
        libro.estTipoObjeto(o, tipo);
        libro.estNombreObjeto(pagina, o, nombre);
        return o;
    }

    bool ofrecida(const std::string &palabra) const { return contienePalabra(palabra, a.listaCompletar, true); }
};

ListaCompletar lista(const std::optional<ListaCompletar> &l) { return l ? *l : ListaCompletar{"<ninguna>", -1}; }

}  // namespace

TEST_F(Asistente, ElEscaneoOfreceLoQueElLibroDeclara) {
    libro.estScript(
        "dim global1\n"
        "dim a, b as integer\n"
        "sub mover(x, y)\n"
        "    dim local1\n"
        "end sub\n"
        "sub mousedown_boton1(par1)\n"
        "end sub\n"
        "function suma(a,b)\n"
        "end function\n"
        "class Punto\n"
        "    dim px\n"
        "    sub new(x)\n"
        "    end sub\n"
        "    sub desplazar(d)\n"
        "    end sub\n"
        "end class\n"
        "' dim comentada\n");
    libro.agregarVariable("vlibro", "integer", "0");
    libro.agregarVariablePagina(pagina, "vpagina", "integer", "0");
    libro.estScriptPagina(pagina, "sub deLaPagina()\nend sub\n");
    a.reconstruir(&libro, true);

    for (const char *w : {"global1", "a", "b", "mover", "suma", "Punto", "vlibro", "vpagina", "deLaPagina"})
        EXPECT_TRUE(ofrecida(w)) << w;
    // Locals, event handlers, class members and commented lines are not offered.
    for (const char *w : {"local1", "mousedown_boton1", "px", "desplazar", "comentada"}) EXPECT_FALSE(ofrecida(w)) << w;
    EXPECT_EQ(a.meta.parametros.obt("mover"), "x, y");
    EXPECT_EQ(a.meta.parametros.obt("suma"), "a, b");
    EXPECT_EQ(a.meta.parametros.obt("Punto"), "x");
    EXPECT_EQ(a.miembrosClases.obt("Punto"), " px?17 new?2 desplazar?2");
    EXPECT_EQ(a.listaScript, a.listaCompletar);
    // The list is sorted as the control's search expects.
    EXPECT_EQ(a.listaCompletar, ordenarPalabras(a.listaCompletar));

    // Without autocompletion nothing is scanned: the list is the metadata's.
    a.reconstruir(&libro, false);
    EXPECT_FALSE(ofrecida("global1"));
}

TEST_F(Asistente, CuatroLetrasAbrenLaListaFiltrada) {
    libro.estScript("dim global1\ndim globo\n");
    a.reconstruir(&libro, true);
    EXPECT_FALSE(a.completarAlEscribir({"x = glo", ""}, true));
    ListaCompletar l = lista(a.completarAlEscribir({"x = glob", ""}, true));
    EXPECT_EQ(l.palabras, "global1?17 globo?17 ");
    EXPECT_EQ(l.escritos, 4);
    // Nothing opens while a list is open, without autocompletion, or with no match.
    EXPECT_FALSE(a.completarAlEscribir({"x = glob", "", true}, true));
    EXPECT_FALSE(a.completarAlEscribir({"x = glob", ""}, false));
    EXPECT_FALSE(a.completarAlEscribir({"x = qwer", ""}, true));
}

TEST_F(Asistente, EventoYGuionListaLosObjetosQueTienenElEvento) {
    a.reconstruir(&libro, true);
    ListaCompletar l = lista(a.completarAlEscribir({"sub mousedown_", ""}, true));
    EXPECT_EQ(l.palabras, "boton1?6 boton2?6 etiqueta1?9");
    EXPECT_EQ(l.escritos, 0);
    EXPECT_EQ(lista(a.completarAlEscribir({"sub pagemousedown_", ""}, true)).palabras, "portada?5");
    // Without a page there is nothing to list.
    a.pagina = nullptr;
    EXPECT_FALSE(a.completarAlEscribir({"sub mousedown_", ""}, true));
}

TEST_F(Asistente, VariableDeObtObjetoListaLosMetodosDeSuClase) {
    libro.estScriptPagina(pagina, "dim b = zsobtobjeto(\"Boton1\")\ndim B2 = zsobtobjeto(\"Boton1\")\n");
    a.reconstruir(&libro, true);
    ListaCompletar l = lista(a.completarAlEscribir({"    b.", ""}, true));
    EXPECT_EQ(l.palabras, "esttexto?2 obttexto?2 ");
    EXPECT_EQ(l.escritos, 0);
    // The type is looked up under the lower-cased word, so a name declared with capitals
    // gives no list.
    EXPECT_FALSE(a.completarAlEscribir({"    B2.", ""}, true));
    // An object the page does not hold gives no class.
    libro.estScriptPagina(pagina, "dim c = zsobtobjeto(\"nadie\")\n");
    a.reconstruir(&libro, true);
    EXPECT_FALSE(a.completarAlEscribir({"c.", ""}, true));
}

TEST_F(Asistente, AyudaDeLlamadaResaltaParametroAParametro) {
    libro.estScript("sub mover(x, y)\nend sub\nsub f(q)\nend sub\n");
    a.reconstruir(&libro, true);
    ReaccionAyuda r = a.mostrarAyudaLlamada({"mover(", ""});
    ASSERT_EQ(r.tipo, ReaccionAyuda::Mostrar);
    EXPECT_EQ(r.texto, "x, y");
    EXPECT_EQ(r.desde, 0u);
    EXPECT_EQ(r.hasta, 3u);  // "x," and its blank
    r = a.avanzarParametro({"mover(1,", "", false, true});
    ASSERT_EQ(r.tipo, ReaccionAyuda::Resaltar);
    EXPECT_EQ(r.desde, 3u);
    EXPECT_EQ(r.hasta, 6u);  // the blank, "y" and a comma
    // A comma after the last parameter closes the tip.
    EXPECT_EQ(a.avanzarParametro({"mover(1,2,", "", false, true}).tipo, ReaccionAyuda::Cerrar);
    EXPECT_TRUE(a.ayudaTexto.empty());

    EXPECT_EQ(a.mostrarAyudaLlamada({"abs(", ""}).texto, "x as number");
    EXPECT_EQ(a.cerrarAyudaLlamada({"abs(1)", "", false, true}).tipo, ReaccionAyuda::Cerrar);
    // The event part of a handler's name gives the event's parameters.
    EXPECT_EQ(a.mostrarAyudaLlamada({"mousedown_boton1(", ""}).texto, "boton as integer");
    // A one-letter name and an unknown name show nothing.
    EXPECT_EQ(a.mostrarAyudaLlamada({"f(", ""}).tipo, ReaccionAyuda::Nada);
    EXPECT_EQ(a.mostrarAyudaLlamada({"nadie(", ""}).tipo, ReaccionAyuda::Nada);
    // obtobjeto( asks for the page's objects between quotes.
    EXPECT_EQ(a.mostrarAyudaLlamada({"b = ZsObtObjeto(", ""}).tipo, ReaccionAyuda::ListaObjetos);
}

TEST_F(Asistente, ManejadorDeEventoNoSeOfrece) {
    libro.estScript("sub mousedown_boton1(par1)\nend sub\nsub mousemover_x()\nend sub\n");
    a.reconstruir(&libro, true);
    EXPECT_FALSE(ofrecida("mousedown_boton1"));
    // The part before "_" is no event: the routine is offered.
    EXPECT_TRUE(ofrecida("mousemover_x"));
}

TEST_F(Asistente, AmbitoLocalOfreceLasVariablesDeLineasAnteriores) {
    a.reconstruir(&libro, true);
    const DocumentoCodigo doc(
        "function f()\n"
        "    dim total\n"
        "    x = 1\n"
        "    tot\n"
        "end function\n",
        a.conjuntos);
    a.actualizarAmbitoLocal(doc, 3);
    EXPECT_TRUE(ofrecida("total"));
    EXPECT_EQ(a.lineaCabecera, 1);
    // On the declaring line itself it is not offered.
    a.actualizarAmbitoLocal(doc, 1);
    EXPECT_FALSE(ofrecida("total"));
    // Outside the routine the script-level list comes back.
    a.actualizarAmbitoLocal(doc, 4);
    EXPECT_FALSE(ofrecida("total"));
    EXPECT_TRUE(a.fueraDeBloque);
}

TEST_F(Asistente, FiltrarYCompletarCodigo) {
    a.reconstruir(&libro, true);
    EXPECT_EQ(a.filtrarPalabras("MOUS", "mousedown?4 mouse1?17 x?1"), "mouse1?17 mousedown?4 ");
    // Without a page, events are left out.
    a.pagina = nullptr;
    EXPECT_EQ(a.filtrarPalabras("mous", "mousedown?4 mouse1?17"), "mouse1?17 ");
    // The command opens the whole list with nothing typed, and nothing in a comment.
    EXPECT_EQ(lista(a.completarCodigo({"x = ", ""}, ESTILO_DEFECTO, true)).palabras, a.listaCompletar);
    EXPECT_EQ(lista(a.completarCodigo({"x = ab", ""}, ESTILO_IDENTIFICADOR, true)).palabras, "abs?2 ");
    EXPECT_FALSE(a.completarCodigo({"' ab", ""}, ESTILO_COMENTARIO, true));
}
