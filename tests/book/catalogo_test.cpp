/*
 * Pins the event catalogue to literal copies of its tables: names, parameter counts and texts,
 * descriptions, the row of events for a kind, and the action categories. An event's code is its
 * position in nombresEventos; the parallel arrays and the rows of eventosPorTipo refer to that
 * same number, so moving one event breaks several tests at once. Rows are read through
 * contarEventos and evento, whose positions count from 1, whereas the raw slots of eventosPorTipo
 * count from 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "book/catalogo_eventos.h"

namespace {

struct EventoEsperado {
    const char *nombre;
    int32_t numParametros;
};

// Names and parameter counts by index: the generated routine names and their arity.
const EventoEsperado kEventos[NUM_EVENTOS] = {
    {"MouseDown", 1}, {"MouseUp", 1}, {"MouseDc", 1}, {"MouseClick", 1}, {"MouseDragging", 2},
    {"MouseOver", 2}, {"MouseIn", 0}, {"MouseOut", 0}, {"KeyDown", 1}, {"KeyUp", 1},
    {"KeyEnter", 0}, {"Hit", 0}, {"Show", 0}, {"Hide", 0}, {"Resize", 0},
    {"Rotate", 0}, {"Change", 0}, {"Load", 0}, {"Destroy", 0}, {"Select", 1},
    {"Enter", 0}, {"LinkClick", 1}, {"MaxLen", 0}, {"Timer", 0}, {"PageEnter", 1},
    {"PageLeave", 1}, {"PageMouseDown", 1}, {"PageMouseUp", 1}, {"PageMouseDc", 1}, {"PageMouseClick", 1},
    {"PageMouseOver", 2}, {"PageMouseDragging", 2}, {"PageKeyDown", 1}, {"PageKeyUp", 1}, {"PageReady", 0},
    {"AppMouseDown", 1}, {"AppMouseUp", 1}, {"AppMouseDc", 1}, {"AppMouseClick", 1}, {"AppMouseDragging", 2},
    {"AppMouseOver", 2}, {"AppKeyDown", 1}, {"AppKeyUp", 1}, {"ResizeCol", 1}, {"ResizeRow", 1},
    {"Play", 0}, {"Loadfile", 0}, {"Stop", 0}, {"Finished", 0}, {"ChangeState", 0},
    {"Pause", 0}, {"Play", 0}, {"Play", 0}, {"Stop", 0}, {"Finished", 0},
    {"Changestate", 0}, {"Pause", 0}, {"Temporizador", 0}, {"NULL", 0},
};

// Joins the names of row r with commas so that a whole row is compared in one step: row 9 gives
// "Timer", an empty row gives "". The loop must stay within 1 to contarEventos(r), because evento
// answers -1 beyond it and that would index before the start of nombresEventos.
std::string fila(int r) {
    std::string s;
    for (int k = 1; k <= CatalogoEventos::contarEventos(r); ++k) {
        if (!s.empty()) s += ",";
        s += nombresEventos[CatalogoEventos::evento(r, k)];
    }
    return s;
}

}  // namespace

TEST(CatalogoEventos, NamesAndParameterCountsByIndex) {
    for (int i = 0; i < NUM_EVENTOS; ++i) {
        EXPECT_STREQ(nombresEventos[i], kEventos[i].nombre) << i;
        EXPECT_EQ(numParametrosEventos[i], kEventos[i].numParametros) << i;
        // A routine declares as many parameters as its text lists, KeyEnter apart.
        int comas = 0;
        for (const char *p = parametrosEventos[i]; *p; ++p) comas += *p == ',';
        // One comma means two parameters, as in "x as integer, y as integer". An empty text needs
        // its own branch, or it would count as one.
        int listados = *parametrosEventos[i] ? comas + 1 : 0;
        // KeyEnter has a count of 0 while its text lists one parameter, so the comparison would be
        // 1 against 0.
        if (i != 10) {
            EXPECT_EQ(listados, numParametrosEventos[i]) << i;
        }
    }
    EXPECT_STREQ(parametrosEventos[10], "tecla as integer");
    EXPECT_STREQ(parametrosEventos[19], "seleccion as variant");
    EXPECT_STREQ(parametrosEventos[31], "x as integer, y as integer");
}

// A hex escape in a literal swallows every hex digit after it, so the letter that follows must not
// be a digit or a to f: "\xF3n" works because n is not one.
TEST(CatalogoEventos, DescriptionsAreCp1252AndEmptyWhereNone) {
    EXPECT_STREQ(descripcionesEventos[0], "Al presionar el bot\xF3n del mouse sobre un objeto");
    EXPECT_STREQ(descripcionesEventos[22], "Al alcanzar el n\xFAmero m\xE1ximo de caracteres en una Caja de Texto");
    EXPECT_STREQ(descripcionesEventos[34], "Al estar lista la aplicaci\xF3n");
    EXPECT_STREQ(descripcionesEventos[52], "Al cargar un fichero en un sonido global");
    EXPECT_STREQ(descripcionesEventos[58], "NULL");
    for (int i : {11, 35, 36, 37, 38, 39, 40, 41, 42}) EXPECT_STREQ(descripcionesEventos[i], "") << i;
    // The other half of the check above: outside 11 and 35 to 42, a description that became empty
    // fails here.
    for (int i = 0; i < NUM_EVENTOS; ++i) {
        if (i != 11 && (i < 35 || i > 42)) {
            EXPECT_NE(*descripcionesEventos[i], '\0') << i;
        }
    }
}

// Order counts as well as content, because evento hands events out by position: evento(4, 1) must
// be Show, index 12.
TEST(CatalogoEventos, RowsInTheirOrder) {
    const char *imagen =
        "MouseDown,MouseUp,MouseDc,MouseClick,MouseDragging,MouseOver,MouseIn,MouseOut,"
        "Show,Hide,Resize,Rotate,Change,Load,Destroy";
    struct {
        int fila;
        int cuenta;
        const char *eventos;
    } casos[] = {
        {0, 15, imagen},
        {1, 15, imagen},
        {2, 15, imagen},
        {3, 13, "MouseDown,MouseDragging,MouseOver,MouseIn,MouseOut,Show,Hide,Resize,Change,MaxLen,Load,Destroy,Enter"},
        {4, 9, "Show,Hide,Resize,Change,Load,Destroy,LinkClick,MouseClick,MouseOver"},
        {5, 12, "Show,Hide,Resize,Change,Load,Destroy,Play,Loadfile,Stop,Finished,ChangeState,Pause"},
        {6, 0, ""},
        {7, 13, "MouseDown,MouseUp,MouseDc,MouseClick,MouseDragging,MouseOver,MouseIn,MouseOut,Show,Hide,Change,Load,Destroy"},
        {8, 9, "MouseDown,Show,Hide,Resize,Change,Load,Destroy,ResizeCol,ResizeRow"},
        {9, 1, "Timer"},
        {10, 8, "MouseDc,Show,Hide,Resize,Change,Load,Destroy,Select"},
        {11, 0, ""},
        {12, 11, "MouseClick,Show,Hide,Resize,Change,Load,Destroy,MouseIn,MouseOut,KeyDown,KeyUp"},
        {13, 10, "PageEnter,PageLeave,PageMouseDown,PageMouseUp,PageMouseDc,PageMouseClick,PageMouseOver,"
                 "PageMouseDragging,PageKeyDown,PageKeyUp"},
        {14, 9, "AppMouseDown,AppMouseUp,AppMouseDc,AppMouseClick,AppMouseDragging,AppMouseOver,AppKeyDown,"
                "AppKeyUp,PageReady"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(CatalogoEventos::contarEventos(c.fila), c.cuenta) << c.fila;
        EXPECT_EQ(fila(c.fila), c.eventos) << c.fila;
        // The row ends with -1 and the rest of its slots are 0.
        if (c.cuenta > 0) {
            // Row 0 fills slots 0 to 14, so its -1 stands in slot 15 and a row needs at least 16
            // slots.
            EXPECT_EQ(eventosPorTipo[c.fila][c.cuenta], -1) << c.fila;
        }
        // Row 9 has its event in slot 0, -1 in slot 1 and zeros from slot 2; an empty row is zeros
        // from slot 0. Zero is also the index of MouseDown, so filler cannot be told from an event
        // by its value.
        for (int s = c.cuenta + (c.cuenta > 0); s < RANURAS_FILA_EVENTOS; ++s)
            EXPECT_EQ(eventosPorTipo[c.fila][s], 0) << c.fila << " slot " << s;
    }
    // Rows 6 and 11 carry no -1 at all: a walk up to -1 finds nothing.
    EXPECT_EQ(CatalogoEventos::contarEventos(-1), 0);
    EXPECT_EQ(CatalogoEventos::contarEventos(15), 0);
    // Row 9 holds one event, so position 2 is past its end and position 0 lies before the first.
    EXPECT_EQ(CatalogoEventos::evento(9, 2), -1);
    EXPECT_EQ(CatalogoEventos::evento(9, 0), -1);
}

TEST(CatalogoEventos, EventsOutsideEveryRow) {
    std::set<int> enFilas;
    for (int r = 0; r < NUM_FILAS_EVENTOS; ++r)
        for (int k = 1; k <= CatalogoEventos::contarEventos(r); ++k) {
            int e = CatalogoEventos::evento(r, k);
            ASSERT_GE(e, 0);
            ASSERT_LT(e, NUM_LISTAS_EVENTOS);
            enFilas.insert(e);
        }
    for (int e : {10, 11, 51, 52, 53, 54, 55, 56, 57, 58}) EXPECT_EQ(enFilas.count(e), 0u) << e;
    EXPECT_EQ(enFilas.size(), 49u);  // 0..57 but 10, 11 and 51..57
    EXPECT_TRUE(CatalogoEventos::filaContiene(FILA_EVENTOS_APLICACION, 34));  // PageReady
    EXPECT_FALSE(CatalogoEventos::filaContiene(FILA_EVENTOS_PAGINA, 34));
    // A row number is not always a kind: 6 maps to its own row although that row is empty, while
    // 13 is a row of page events and gives -1 as a kind.
    EXPECT_EQ(CatalogoEventos::filaDeTipo(6), 6);
    EXPECT_EQ(CatalogoEventos::filaDeTipo(13), -1);
    EXPECT_EQ(CatalogoEventos::filaDeTipo(-1), -1);
}

// "Play" stands at 45, 51 and 52 and the lookup must stop at 45. "ChangeState" and "Changestate"
// differ in one letter's case and are separate entries, 49 and 55, so a lookup that ignored case
// would merge them.
TEST(CatalogoEventos, LookupByNameIsExactAndFindsTheFirst) {
    struct {
        const char *nombre;
        int indice;
    } casos[] = {
        {"Play", 45}, {"Stop", 47}, {"Finished", 48}, {"Pause", 50},
        {"ChangeState", 49}, {"Changestate", 55}, {"changestate", -1},
        {"NULL", 58}, {"MouseDown", 0}, {"Temporizador", 57}, {"", -1}, {"mousedown", -1},
    };
    for (const auto &c : casos) EXPECT_EQ(CatalogoEventos::buscarEvento(c.nombre), c.indice) << c.nombre;
    EXPECT_EQ(CatalogoEventos::buscarEvento(nullptr), -1);
}

TEST(CatalogoEventos, ActionCategories) {
    const char *esperadas[NUM_CATEGORIAS_ACCIONES] = {
        "Comunes de objetos", "P\xE1gina", "Sistema", "Ficheros y directorios", "Aplicaci\xF3n",
        "Navegaci\xF3n", "Programaci\xF3n", "Objeto Imagen", "Objeto Bot\xF3n", "Objeto Etiqueta",
        "Objeto Caja de texto", "Objeto Html", "Objeto Video", "Objeto Pol\xEDgono", "Objeto Tabla",
        "Objeto Reloj", "Objeto Lista", "Objeto Texto",
    };
    for (int i = 0; i < NUM_CATEGORIAS_ACCIONES; ++i) EXPECT_STREQ(categoriasAcciones[i], esperadas[i]) << i;
}
