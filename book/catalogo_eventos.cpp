/*
 * Describes the events by index and lists, row by row, which of them each kind of object has and
 * in what order. The public arrays of names, descriptions and parameters are columns cut from one
 * private table at compile time, so the same index fits all of them. A type code leads through
 * filaDeTipo to a row, and contarEventos and evento walk that row with positions from 1 to reach
 * event indexes. The data is constant, so the lookups need no set-up call and share no changing
 * state.
 */
#include "book/catalogo_eventos.h"

#include <cstring>

#include "engine/text.h"
#include "book/descripcion_tipo.h"
#include "book/tipo_objeto.h"

namespace {

// The number of parameters is stored apart from their text and nothing compares the two, so a
// change to one has to be carried to the other by hand.
struct FilaCatalogo {
    const char *nombre;
    const char *descripcion;
    const char *parametros;
    int32_t numParametros;
};

// One line per event index. KeyEnter keeps its parameter text but takes no parameter:
// its routine has always been generated without one.
constexpr FilaCatalogo kEventos[NUM_EVENTOS] = {
    {"MouseDown", "Al presionar el botón del mouse sobre un objeto"_cp, "boton as integer", 1},
    {"MouseUp", "Al liberar el botón del mouse sobre un objeto"_cp, "boton as integer", 1},
    {"MouseDc", "Al hacer doble clic sobre un objeto", "boton as integer", 1},
    {"MouseClick", "Al hacer clic sobre un objeto", "boton as integer", 1},
    {"MouseDragging", "Al arrastrar sobre un objeto", "x as integer, y as integer", 2},
    {"MouseOver", "Al mover el puntero sobre un objeto", "x as integer, y as integer", 2},
    {"MouseIn", "Al entrar el puntero del mouse en un objeto", "", 0},
    {"MouseOut", "Al salir el puntero del mouse en un objeto", "", 0},
    {"KeyDown", "Al presionar una tecla en un objeto", "tecla as integer", 1},
    {"KeyUp", "Al liberar una tecla en un objeto", "tecla as integer", 1},
    {"KeyEnter", "Al presionar la tecla Enter en un objeto", "tecla as integer", 0},
    {"Hit", "", "", 0},
    {"Show", "Al mostrarse un objeto", "", 0},
    {"Hide", "Al ocultarse un objeto", "", 0},
    {"Resize", "Al cambiar las dimensiones de un objeto", "", 0},
    {"Rotate", "Al rotar un objeto", "", 0},
    {"Change", "Al cambiar las propiedades de un objeto", "", 0},
    {"Load", "Al crearse un objeto", "", 0},
    {"Destroy", "Al eliminarse un objeto", "", 0},
    {"Select", "Al seleccionar un elemento en una lista", "seleccion as variant", 1},
    {"Enter", "Al presionar la tecla Enter en una Caja de Texto", "", 0},
    {"LinkClick", "Al hacer click en un Hipervínculo"_cp, "link as string", 1},
    {"MaxLen", "Al alcanzar el número máximo de caracteres en una Caja de Texto"_cp, "", 0},
    {"Timer", "Evento periódico del objeto Reloj"_cp, "", 0},
    {"PageEnter", "Al llegar a una página mediante navegación"_cp, "pag as string", 1},
    {"PageLeave", "Al dejar una página mediante navegación"_cp, "pag as string", 1},
    {"PageMouseDown", "Al presionar el botón del mouse sobre una página"_cp, "boton as integer", 1},
    {"PageMouseUp", "Al liberar el botón del mouse sobre una página"_cp, "boton as integer", 1},
    {"PageMouseDc", "Al hacer doble clic sobre una página"_cp, "boton as integer", 1},
    {"PageMouseClick", "Al hacer clic sobre una página"_cp, "boton as integer", 1},
    {"PageMouseOver", "Al mover el puntero sobre una página"_cp, "x as integer, y as integer", 2},
    {"PageMouseDragging", "Al arrastrar el puntero sobre una página"_cp, "x as integer, y as integer", 2},
    {"PageKeyDown", "Al presionar una tecla sobre una página"_cp, "tecla as integer", 1},
    {"PageKeyUp", "Al liberar una tecla sobre una página"_cp, "tecla as integer", 1},
    {"PageReady", "Al estar lista la aplicación"_cp, "", 0},
    {"AppMouseDown", "", "boton as integer", 1},
    {"AppMouseUp", "", "boton as integer", 1},
    {"AppMouseDc", "", "boton as integer", 1},
    {"AppMouseClick", "", "boton as integer", 1},
    {"AppMouseDragging", "", "x as integer, y as integer", 2},
    {"AppMouseOver", "", "x as integer, y as integer", 2},
    {"AppKeyDown", "", "tecla as integer", 1},
    {"AppKeyUp", "", "tecla as integer", 1},
    {"ResizeCol", "Al cambiar las dimensiones de una columna de una Tabla", "item as integer", 1},
    {"ResizeRow", "Al cambiar las dimensiones de una fila de una Tabla", "item as integer", 1},
    {"Play", "Al iniciar la reproducción de un video"_cp, "", 0},
    {"Loadfile", "Al cargar un fichero de video", "", 0},
    {"Stop", "Al detener la reproducción de un video"_cp, "", 0},
    {"Finished", "Al finalizar la reproducción de un video"_cp, "", 0},
    {"ChangeState", "Al cambiar de estado el objeto Video", "", 0},
    {"Pause", "Al poner en pausa la reproducción de un video"_cp, "", 0},
    {"Play", "Al iniciar la reproducción de un sonido global"_cp, "", 0},
    {"Play", "Al cargar un fichero en un sonido global", "", 0},
    {"Stop", "Al detener un sonido global", "", 0},
    {"Finished", "Al finalizar un sonido global", "", 0},
    {"Changestate", "Al cambiar el estado de un sonido global", "", 0},
    {"Pause", "Al pausar un sonido global", "", 0},
    {"Temporizador", "Evento del temporizador", "", 0},
    {"NULL", "NULL", "", 0},
};

// Copies one field of each row to the same index of a new array. Each event index needs its row in
// kEventos: a missing one would be filled with null pointers, and buscarEvento would pass a null
// name to strcmp.
template <typename T, typename Campo>
constexpr std::array<T, NUM_EVENTOS> columna(Campo campo) {
    std::array<T, NUM_EVENTOS> c{};
    for (int i = 0; i < NUM_EVENTOS; ++i) c[i] = campo(kEventos[i]);
    return c;
}

// Event indexes start at 0, so -1 cannot be taken for an event. contarEventos compares with a
// literal -1, and the two values must stay equal.
constexpr int32_t F = -1;  // end of a row

}  // namespace

// constinit stops the build if the column cannot be computed at compile time. Names are not
// unique: "Play" stands at 45, 51 and 52.
constinit const std::array<const char *, NUM_EVENTOS> nombresEventos =
    columna<const char *>([](const FilaCatalogo &f) { return f.nombre; });
// Empty, never null, for Hit and the App mouse and key events.
constinit const std::array<const char *, NUM_EVENTOS> descripcionesEventos =
    columna<const char *>([](const FilaCatalogo &f) { return f.descripcion; });
// Written as a declaration list, such as "x as integer, y as integer", and empty when there is
// nothing to declare.
constinit const std::array<const char *, NUM_EVENTOS> parametrosEventos =
    columna<const char *>([](const FilaCatalogo &f) { return f.parametros; });
// Equals the number of names in the parameter text except at index 10, KeyEnter, where the text
// has one and this holds 0.
constinit const std::array<int32_t, NUM_EVENTOS> numParametrosEventos =
    columna<int32_t>([](const FilaCatalogo &f) { return f.numParametros; });

// Constant data, ready before any static initialiser of another unit reads it.
// The row orders are the orders of the generated routines and of the written action blocks.
constinit const int32_t eventosPorTipo[NUM_FILAS_EVENTOS][RANURAS_FILA_EVENTOS] = {
    /* 0 imagen   */ {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, F},
    /* 1 boton    */ {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, F},
    /* 2 etiqueta */ {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, F},
    /* 3 ctexto   */ {0, 4, 5, 6, 7, 12, 13, 14, 16, 22, 17, 18, 20, F},
    /* 4 html     */ {12, 13, 14, 16, 17, 18, 21, 3, 5, F},
    /* 5 video    */ {12, 13, 14, 16, 17, 18, 45, 46, 47, 48, 49, 50, F},
    /* 6 (none)   */ {},
    /* 7 poligono */ {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 16, 17, 18, F},
    /* 8 tabla    */ {0, 12, 13, 14, 16, 17, 18, 43, 44, F},
    /* 9 reloj    */ {23, F},
    /* 10 lista   */ {2, 12, 13, 14, 16, 17, 18, 19, F},
    /* 11 grupo   */ {},
    /* 12 texto   */ {3, 12, 13, 14, 16, 17, 18, 6, 7, 8, 9, F},
    /* 13 pagina  */ {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, F},
    /* 14 app     */ {35, 36, 37, 38, 39, 40, 41, 42, 34, F},
};

// The titles of object kinds begin at index 7 and keep the row order of eventosPorTipo, leaving
// out rows 6, 11, 13 and 14. Texts with accented letters carry _cp; plain ASCII ones do without
// it.
constinit const std::array<const char *, NUM_CATEGORIAS_ACCIONES> categoriasAcciones = {
    "Comunes de objetos",
    "Página"_cp,
    "Sistema",
    "Ficheros y directorios",
    "Aplicación"_cp,
    "Navegación"_cp,
    "Programación"_cp,
    "Objeto Imagen",
    "Objeto Botón"_cp,
    "Objeto Etiqueta",
    "Objeto Caja de texto",
    "Objeto Html",
    "Objeto Video",
    "Objeto Polígono"_cp,
    "Objeto Tabla",
    "Objeto Reloj",
    "Objeto Lista",
    "Objeto Texto",
};

// Gives the number of events before the end mark, and 0 for a row outside the table, so that a -1
// from filaDeTipo can be passed straight in.
int CatalogoEventos::contarEventos(int fila) {
    if (fila < 0 || fila >= NUM_FILAS_EVENTOS) return 0;
    // Only the first 32 slots count; the last -1 among them ends the row.
    int fin = -1;
    for (int i = 0; i < RANURAS_FILA_EVENTOS - 1; ++i)
        if (eventosPorTipo[fila][i] == -1) fin = i;
    // Slots left out of a row are 0, which is also the index of MouseDown, so only -1 can mark the
    // end. Row 9 holds 23 and then -1 in slot 1, giving 1; rows 6 and 11 hold no -1 and give 0.
    return fin < 0 ? 0 : fin;
}

// Positions count from 1: evento(9, 1) is 23, Timer, and evento(9, 2) is -1. A bad row has a count
// of 0, so each k is refused before the table is read.
int CatalogoEventos::evento(int fila, int k) {
    if (k < 1 || k > contarEventos(fila)) return -1;
    return eventosPorTipo[fila][k - 1];
}

// The row comes from the type's description, so a type code must not be used as a row number
// directly. An unknown type gives -1.
int CatalogoEventos::filaDeTipo(int32_t tipo) {
    if (const DescripcionTipo *d = buscarDescripcionTipo(tipo)) return d->filaEventos;
    // Code 6 keeps a row of the catalogue, without events, though no kind uses it.
    return tipo == 6 ? 6 : -1;
}

// Looks only at the counted slots; otherwise the zeros after the end mark would make MouseDown
// seem part of row 9. A bad row contains nothing.
bool CatalogoEventos::filaContiene(int fila, int e) {
    int n = contarEventos(fila);
    for (int k = 1; k <= n; ++k)
        if (eventosPorTipo[fila][k - 1] == e) return true;
    return false;
}

// The match is exact, case included, and the first one wins: "Play" gives 45, never 51 or 52,
// while "ChangeState" gives 49 and "Changestate" 55. A null pointer gives -1, but the text "NULL"
// is a real entry and gives 58.
int CatalogoEventos::buscarEvento(const char *nombre) {
    if (!nombre) return -1;
    for (int i = 0; i < NUM_EVENTOS; ++i)
        if (std::strcmp(nombresEventos[i], nombre) == 0) return i;
    return -1;
}
