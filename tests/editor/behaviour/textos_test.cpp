// Text rules, tables and Aceptar checks of the behaviour editor, without a window.
#include <gtest/gtest.h>

#include "editor/behaviour/formularios.h"
#include "editor/behaviour/tablas_comportamiento.h"
#include "editor/behaviour/textos_parametros.h"
#include "engine/builtin_table.h"
#include "engine/text.h"

// Checks the plain functions that turn stored parameter texts into what the dialogs show, and
// dialog answers back into texts to store. The tests go from single text conversions, through the
// cursor, transition and speed tables, to prepararTextos and the aceptar functions. Those last
// ones give either an error text or the list of texts to store, and they build on the conversions
// tested earlier. No test leaves state behind for another, so the order they run in does not
// matter.
TEST(Textos, ComillasIdaYVuelta) {
    EXPECT_EQ(entrecomillar("abc"), "\"abc\"");
    EXPECT_EQ(quitarComillas(entrecomillar("abc")), "abc");
    // Each end is cut on its own: a single quote gives an empty text, and leading blanks protect
    // the opening quote while the closing one still goes. Inner quotes stay, as in a"b.
    const struct {
        const char *entrada, *salida;
    } casos[] = {
        {"", ""}, {"\"", ""}, {"\"\"", ""}, {"\"boton2\"  \t\n", "boton2"}, {"sin", "sin"},
        {"\"a\"b\"", "a\"b"}, {"  \"x\"", "  \"x"},  // only trailing white space is cut
    };
    for (const auto &c : casos) EXPECT_EQ(quitarComillas(c.entrada), c.salida) << c.entrada;
}

TEST(Textos, LeerEnteroComoAtoi) {
    // Leading blanks and one sign are accepted and reading stops at the first character that is no
    // digit, so "12 34" gives 12. A blank after the sign gives 0, and numbers too large for an int
    // stop at its limits instead of wrapping round.
    const struct {
        const char *texto;
        int valor;
    } casos[] = {{"5", 5}, {"-1", -1}, {"  +7x", 7}, {"abc", 0}, {"", 0}, {"12 34", 12},
                 {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}, {"- 3", 0}};
    for (const auto &c : casos) EXPECT_EQ(leerEntero(c.texto), c.valor) << c.texto;
}

TEST(Textos, SaltosYBarras) {
    EXPECT_EQ(barraNASaltos("uno\\ndos\\n"), "uno\ndos\n");
    EXPECT_EQ(saltosABarraN("uno\ndos"), "uno\\ndos");
    EXPECT_EQ(barraNASaltos("c:\\nuevo"), "c:\nuevo");  // a stored backslash-n is always a break
    EXPECT_EQ(barrasNormales("\\C:\\libros\\sonido.wav"), "/C:/libros/sonido.wav");
}

TEST(Textos, FilasDeEnlaces) {
    RegistroAccion sin(wBuiltinFind("zsaplicacionsalir"));
    // Without parameters the row ends at the action's name, with no colon.
    EXPECT_EQ(textoEnlace("PageEnter", sin), "PageEnter ===> zsaplicacionsalir");
    RegistroAccion dos(wBuiltinFind("zsobjetoestposicion"));
    dos.agregarParametro("\"boton1\"");
    dos.agregarParametro("1");
    dos.agregarParametro("2");
    // The stored texts are joined as they are, so the object's name keeps its quotes.
    EXPECT_EQ(textoEnlace("MouseDown", dos), "MouseDown ===> zsobjetoestposicion: \"boton1\", 1, 2");
}

TEST(Tablas, CursoresTransicionesVelocidades) {
    // Rows count from 1. A text that matches no cursor falls back to row 12, which is also the row
    // of cursor 1.
    const struct {
        const char *texto;
        int fila;
    } cursores[] = {{"20", 7}, {"6", 1}, {"15", 14}, {"1", 12}, {"ZS_PUNTERO_MANO", 12}, {"", 12}, {"3", 12}};
    for (const auto &c : cursores) EXPECT_EQ(filaCursorDeTexto(c.texto), c.fila) << c.texto;
    // The way back from row to cursor: "20" gave row 7, and row 7 gives 20. Rows outside 1 to 14,
    // here 0 and 15, give cursor 1.
    EXPECT_EQ(numeroCursorDeFila("7"), 20);
    EXPECT_EQ(numeroCursorDeFila("11"), 27);
    EXPECT_EQ(numeroCursorDeFila("0"), 1);
    EXPECT_EQ(numeroCursorDeFila("15"), 1);

    // Names must match exactly, case included; anything else falls to row 0. In the other
    // direction 19, one past the last row, gives ZS_T_SINTRANSICION.
    EXPECT_EQ(filaTransicion("ZS_T_PERSIANAS_V"), 18);
    EXPECT_EQ(filaTransicion("ZS_T_EMPUJAR_DERECHA"), 9);
    for (const char *otra : {"ZS_T_DESPLAZAR_DERECHA", "2", "zs_t_persianas_v", "", "0"})
        EXPECT_EQ(filaTransicion(otra), 0) << otra;
    EXPECT_STREQ(constanteTransicion(19), "ZS_T_SINTRANSICION");

    // An unknown name becomes index 1, the middle speed, and so does index -1, which a wx control
    // reports when nothing is selected.
    EXPECT_EQ(indiceVelocidad("ZS_VT_LENTO"), 0);
    EXPECT_EQ(indiceVelocidad("ZS_VT_RAPIDO"), 2);
    EXPECT_EQ(indiceVelocidad("rapido"), 1);
    EXPECT_STREQ(constanteVelocidad(-1), "ZS_VT_MEDIO");
    EXPECT_STREQ(constanteVelocidad(2), "ZS_VT_RAPIDO");
}

TEST(Tablas, CadaFilaOfrecidaTieneSuDialogo) {
    for (int i = 0; wBuiltinTable[i].name; ++i) {
        const wBuiltinEntry &b = wBuiltinTable[i];
        if (b.category == W_CATEGORY_NONE || b.form == W_FORM_NONE) continue;
        const FormaParametros *f = formaParametros(b.form);
        // ASSERT rather than EXPECT, because f is dereferenced just below.
        ASSERT_NE(f, nullptr) << b.name;
        // The value dialogs store exactly the row's required count.
        if (b.form <= 12) {
            EXPECT_EQ(f->pares, b.required) << b.name;
        }
    }
    EXPECT_EQ(formaParametros(8), nullptr);
    EXPECT_EQ(formaParametros(16), nullptr);
}

TEST(Formularios, PreparacionDeTextos) {
    // How much is trimmed depends on the kind. Kind 3 loses trailing blanks in both texts, kind 1
    // keeps them and turns backslash-n into a line break, and kind 7 trims the object alone,
    // leaving "300 " as stored.
    EXPECT_EQ(prepararTextos(3, {"\"boton2\" ", "45  "}), (std::vector<std::string>{"\"boton2\"", "45"}));
    EXPECT_EQ(prepararTextos(1, {"\"texto1\" ", "uno\\ndos  "}),
              (std::vector<std::string>{"\"texto1\" ", "uno\ndos  "}));
    EXPECT_EQ(prepararTextos(7, {"\"p\" ", "300 ", "0", "0"}), (std::vector<std::string>{"\"p\"", "300 ", "0", "0"}));
    // The text is read as a number and anything but 0 is true, so "letras" and the empty text are
    // false.
    EXPECT_TRUE(leerBooleano("5"));
    EXPECT_TRUE(leerBooleano("-1"));
    EXPECT_FALSE(leerBooleano("letras"));
    EXPECT_FALSE(leerBooleano(""));
    // Only the low eight bits count: 300 - 256 = 44, and -1 becomes 255.
    EXPECT_EQ(componenteColor("300"), 44);
    EXPECT_EQ(componenteColor("-1"), 255);
}

TEST(Formularios, AceptarDeLosValores) {
    using T = std::vector<std::string>;
    const std::optional<std::string> nada;
    // Only an empty value is refused; blanks are stored untouched. Kind 1 reports it with a
    // different message from kinds 3, 4, 9, 10 and 11. Kinds 9 and 11 turn backslashes into
    // slashes, while kind 10 stores its text exactly as typed and, like 9, needs no object.
    const struct {
        int forma;
        std::optional<std::string> objeto;
        T valores;
        const char *error;  // null: stored
        T textos;
    } casos[] = {
        {0, "boton1", {}, nullptr, {"\"boton1\""}},
        {1, nada, {""}, ERROR_OBJETO, {}},
        {1, "texto1", {""}, ERROR_PARAMETRO, {}},
        {1, "texto1", {"uno\ndos"}, nullptr, {"\"texto1\"", "uno\\ndos"}},
        {2, nada, {"1"}, ERROR_OBJETO, {}},
        {2, "texto1", {"0"}, nullptr, {"\"texto1\"", "0"}},
        {3, nada, {""}, ERROR_OBJETO, {}},  // the object is checked first
        {3, "boton2", {""}, ERROR_PARAMETRO_DOBLE, {}},
        {3, "boton2", {"   "}, nullptr, {"\"boton2\"", "   "}},
        {3, "boton2", {" abc"}, nullptr, {"\"boton2\"", " abc"}},
        {4, "lista1", {"1", ""}, ERROR_PARAMETRO_DOBLE, {}},
        {5, "tabla", {"1", "2", "x"}, nullptr, {"\"tabla\"", "1", "2", "x"}},
        {9, nada, {"C:\\libros\\sonido.wav"}, nullptr, {"C:/libros/sonido.wav"}},
        {9, nada, {""}, ERROR_PARAMETRO_DOBLE, {}},
        {10, nada, {" \"C:\\a\" "}, nullptr, {" \"C:\\a\" "}},
        {10, nada, {""}, ERROR_PARAMETRO_DOBLE, {}},
        {11, nada, {"x"}, ERROR_OBJETO, {}},
        {11, "texto1", {""}, ERROR_PARAMETRO_DOBLE, {}},
        {11, "texto1", {"\\d\\f.txt"}, nullptr, {"\"texto1\"", "/d/f.txt"}},
    };
    for (const auto &c : casos) {
        ResultadoAceptar r = aceptarValores(c.forma, {c.objeto, c.valores});
        // Names the kind in a failure message, since the checks below do not show which case they
        // belong to.
        SCOPED_TRACE(c.forma);
        if (c.error) {
            EXPECT_EQ(r.error, c.error);
            EXPECT_FALSE(r.guardar);
        } else {
            EXPECT_TRUE(r.guardar);
            EXPECT_EQ(r.textos, c.textos);
        }
    }
    // Kind 0 without an object does nothing at all.
    ResultadoAceptar r = aceptarValores(0, {nada, {}});
    // A third outcome besides error and stored: an empty error alone does not mean there is
    // something to store, so guardar has to be tested.
    EXPECT_FALSE(r.guardar);
    EXPECT_TRUE(r.error.empty());
    EXPECT_STREQ(ERROR_PARAMETRO_DOBLE, "Existe un parámetro  sin valor"_cp);
}

TEST(Formularios, AceptarCursoresColorNavegacion) {
    using T = std::vector<std::string>;
    EXPECT_EQ(aceptarCursor(std::nullopt, "1").error, ERROR_OBJETO);
    // The second argument is a row, not a cursor number: row 12 is stored as "1". An empty row
    // gives the same.
    EXPECT_EQ(aceptarCursor("boton1", "12").textos, (T{"\"boton1\"", "1"}));
    EXPECT_EQ(aceptarCursor("boton1", "").textos, (T{"\"boton1\"", "1"}));
    EXPECT_EQ(aceptarCursorSimple("7").textos, (T{"20"}));
    EXPECT_EQ(aceptarColor(std::nullopt, "0", "0", "0").error, ERROR_OBJETO);
    // Colour texts are stored as they came, even 300 or an empty one; no range is applied here.
    EXPECT_EQ(aceptarColor("poligono1", "300", "", "0").textos, (T{"\"poligono1\"", "300", "", "0"}));

    EXPECT_EQ(aceptarNavegacion(13, "", 9, 2).error, ERROR_NUMERO_PAGINA);
    EXPECT_EQ(aceptarNavegacion(13, "3", 9, 2).textos, (T{"3", "ZS_T_EMPUJAR_DERECHA", "ZS_VT_RAPIDO"}));
    EXPECT_EQ(aceptarNavegacion(14, "fin", 0, 1).textos, (T{"\"fin\"", "ZS_T_SINTRANSICION", "ZS_VT_MEDIO"}));
    // Kind 14 stores an empty page name as a pair of quotes, whereas kind 13 refuses an empty page
    // number. Kind 15 has no target, so it stores just the transition and the speed.
    EXPECT_EQ(aceptarNavegacion(14, "", 0, -1).textos, (T{"\"\"", "ZS_T_SINTRANSICION", "ZS_VT_MEDIO"}));
    EXPECT_EQ(aceptarNavegacion(15, "", 18, 0).textos, (T{"ZS_T_PERSIANAS_V", "ZS_VT_LENTO"}));
}
