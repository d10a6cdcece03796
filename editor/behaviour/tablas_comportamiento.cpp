/*
 * Holds the fixed tables and the lookups that turn stored parameter texts into dialog rows, and
 * chosen rows back into the number or constant to store. Cursors are matched by number through
 * leerEntero, transitions and speeds by the constant's whole text. These conversions answer
 * unknown input with a default, whereas formaParametros answers null, which its caller has to
 * test.
 */
#include "editor/behaviour/tablas_comportamiento.h"

#include "editor/behaviour/textos_parametros.h"
#include "engine/text.h"

// Entries are found by position, so their order must follow the catalogue; events may share a
// picture, as "enter" does at 10, 11 and 20. One name too few would still compile, shift the later
// ones and leave a null pointer at 50.
const std::array<const char *, NUM_IMAGENES_EVENTOS> imagenesEventos = {
    "evento_mouse_down", "evento_mouse_up", "evento_mouse_doble_clic", "evento_mouse_clic",
    "mouse_arrastrado", "evento_mouse_over", "evento_mouse_in", "evento_mouse_out",
    "teclado_abajo", "teclado_arriba", "enter", "enter", "muestra", "ocultar", "resizado", "rotar",
    "evento_cambiar", "cargar", "obj_destroy", "lista_seleccion", "enter", "evento_weblink",
    "permitido_caracteres", "reloj", "entrada_pag", "pagina_salida",
    // the page's mouse and keys, then the application's
    "evento_mouse_down", "evento_mouse_up", "evento_mouse_doble_clic", "evento_mouse_clic",
    "evento_mouse_over", "mouse_arrastrado", "teclado_abajo", "teclado_arriba",
    "evento_mouse_down", "evento_mouse_up", "evento_mouse_doble_clic", "evento_mouse_clic",
    "evento_mouse_over", "mouse_arrastrado", "teclado_abajo", "teclado_arriba",
    "evento_modificar_columna", "evento_modificar_fila", "evento_play_video", "evento_load_video",
    "evento_stop_video", "evento_finished_video", "evento_change_state_video", "evento_pause_video",
    "enlazar",
};

// A row is a position plus one, not a cursor number: the arrow sits at index 11, so
// FILA_CURSOR_DEFECTO is 12 and must follow it if the order changes.
const std::array<FilaCursor, NUM_CURSORES> tablaCursores = {{
    {"recursos/cursores/mano", 6},
    {"recursos/cursores/textoss", 7},
    {"recursos/cursores/prohibido", 11},
    {"recursos/cursores/ayuda", 16},
    {"recursos/cursores/nwse", 18},
    {"recursos/cursores/ns", 19},
    {"recursos/cursores/nesw", 20},
    {"recursos/cursores/ewe", 21},
    {"recursos/cursores/cross", 5},
    {"recursos/cursores/ocupado", 24},
    {"recursos/cursores/segundo", 27},
    {"recursos/cursores/seleccionador", 1},
    {"recursos/cursores/izquierdo", 14},
    {"recursos/cursores/derecho", 15},
}};

int filaCursorDeTexto(std::string_view texto) {
    // Text that does not start with a number, such as 24 still inside its quotes, reads as 0,
    // which no row holds, and ends at the default. A plain 24 matches index 9 and gives row 10.
    const int numero = leerEntero(texto);
    for (int i = 0; i < NUM_CURSORES; ++i)
        if (tablaCursores[i].numero == numero) return i + 1;
    return FILA_CURSOR_DEFECTO;
}

int numeroCursorDeFila(std::string_view fila) {
    const int n = leerEntero(fila);
    // Row 10 reads index 9 and gives 24; empty text reads as 0 and gives the arrow.
    return (n >= 1 && n <= NUM_CURSORES) ? tablaCursores[n - 1].numero : 1;
}

const std::array<FilaTransicion, NUM_TRANSICIONES> tablaTransiciones = {{
    {"Sin transición"_cp, "recursos/tran/sin_trans", "ZS_T_SINTRANSICION"},
    {"Entrada desde la derecha", "recursos/tran/ent_der", "ZS_T_ENTRADA_DERECHA"},
    {"Entrada desde la izquierda", "recursos/tran/ent_izq", "ZS_T_ENTRADA_IZQUIERDA"},
    {"Entrada desde arriba", "recursos/tran/ent_arrib", "ZS_T_ENTRADA_ARRIBA"},
    {"Entrada desde abajo", "recursos/tran/ent_abaj", "ZS_T_ENTRADA_ABAJO"},
    {"Entrada desde esquina superior derecha", "recursos/tran/ent_esq_sup_der", "ZS_T_ENTRADA_ARRIBA_DERECHA"},
    {"Entrada desde esquina superior izquierda", "recursos/tran/ent_esq_sup_izq", "ZS_T_ENTRADA_ARRIBA_IZQUIERDA"},
    {"Entrada desde esquina inferior derecha", "recursos/tran/ent_esq_inf_der", "ZS_T_ENTRADA_ABAJO_DERECHA"},
    {"Entrada desde esquina inferior izquierda", "recursos/tran/ent_esq_inf_izq", "ZS_T_ENTRADA_ABAJO_IZQUIERDA"},
    {"Empujar desde la derecha", "recursos/tran/emp_der", "ZS_T_EMPUJAR_DERECHA"},
    {"Empujar desde la izquierda", "recursos/tran/emp_izq", "ZS_T_EMPUJAR_IZQUIERDA"},
    {"Empujar desde arriba", "recursos/tran/emp_arrib", "ZS_T_EMPUJAR_ARRIBA"},
    {"Empujar desde abajo", "recursos/tran/emp_abaj", "ZS_T_EMPUJAR_ABAJO"},
    {"Descubrir desde la derecha", "recursos/tran/des_der", "ZS_T_DESCUBRIR_DERECHA"},
    {"Descubrir desde la izquierda", "recursos/tran/des_izq", "ZS_T_DESCUBRIR_IZQUIERDA"},
    {"Descubrir desde arriba", "recursos/tran/des_arrib", "ZS_T_DESCUBRIR_ARRIBA"},
    {"Descubrir desde abajo", "recursos/tran/des_abaj", "ZS_T_DESCUBRIR_ABAJO"},
    {"Persianas horizontales", "recursos/tran/pers_h", "ZS_T_PERSIANAS_H"},
    {"Persianas verticales", "recursos/tran/pers_v", "ZS_T_PERSIANAS_V"},
}};

int filaTransicion(std::string_view texto) {
    // The text is compared as it comes, so surrounding quotes or a trailing blank lead to row 0.
    for (int i = 0; i < NUM_TRANSICIONES; ++i)
        if (texto == tablaTransiciones[i].constante) return i;
    return 0;
}

const char *constanteTransicion(int fila) {
    return tablaTransiciones[(fila >= 0 && fila < NUM_TRANSICIONES) ? fila : 0].constante;
}

const std::array<Velocidad, NUM_VELOCIDADES> tablaVelocidades = {{
    {"Lenta", "ZS_VT_LENTO"},
    {"Media", "ZS_VT_MEDIO"},
    {"Rápida"_cp, "ZS_VT_RAPIDO"},
}};

int indiceVelocidad(std::string_view texto) {
    for (int i = 0; i < NUM_VELOCIDADES; ++i)
        if (texto == tablaVelocidades[i].constante) return i;
    return VELOCIDAD_DEFECTO;
}

const char *constanteVelocidad(int indice) {
    // Item 1 needs no test because it is the default. The accepted items are written out, so a
    // longer table needs this condition extended too.
    return tablaVelocidades[(indice == 0 || indice == 2) ? indice : VELOCIDAD_DEFECTO].constante;
}

namespace {

// Kinds 0 to 15; 8 has no dialog. Kind 14's chooser lists the book's pages itself.
const FormaParametros kFormas[] = {
    {0, 1, {""}, true, true},
    {1, 2, {"", ""}, true, true},
    {2, 2, {"", ""}, true, true},
    {3, 2, {"", ""}, true, true},
    {4, 3, {"", "", ""}, true, true},
    {5, 4, {"", "", "", ""}, true, true},
    {6, 2, {"", ""}, true, true},
    {7, 4, {"", "0", "0", "0"}, true, true},
    {9, 1, {""}, false, true},
    {10, 1, {""}, false, true},
    {11, 2, {"", ""}, true, true},
    {12, 1, {""}, true, false},
    {13, 3, {"", "0", "1"}, false, false},
    {14, 3, {"", "0", "1"}, false, false},
    {15, 2, {"0", "1"}, false, false},
};

}  // namespace

// Kinds are searched for rather than used as an index: 8 is absent, so kind 9 sits at position 8.
// Read no more than the first pares entries of defectos, since kind 13 fills three and its fourth
// pointer is null. The result points into the static table and must not be freed.
const FormaParametros *formaParametros(int forma) {
    for (const FormaParametros &f : kFormas)
        if (f.forma == forma) return &f;
    return nullptr;
}
