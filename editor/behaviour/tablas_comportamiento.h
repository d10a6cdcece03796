// The fixed tables of the behaviour editor: the pictures of the events, the cursors a
// pointer action offers, the transition effects and speeds of the navigation actions, and
// what each parameter-form kind of the builtin table opens.
//
//   const FormaParametros *f = formaParametros(wBuiltinTable[fila].form);
//   if (f) ... f->defectos[0] is the first value "Enlazar" hands to the dialog ...
#pragma once

#include <array>
#include <string_view>

// ---- Event pictures: position = catalogue event index; 50 is the picture of a link ----
constexpr int NUM_IMAGENES_EVENTOS = 51;
constexpr int IMAGEN_ENLACE = 50;
// File names under "recursos/eventos/".
extern const std::array<const char *, NUM_IMAGENES_EVENTOS> imagenesEventos;
constexpr const char *CARPETA_IMAGENES_EVENTOS = "recursos/eventos/";

// ---- Cursors offered by the pointer actions (rows 1..14) ----
struct FilaCursor {
    const char *fichero;  // picture, relative to the application folder
    int numero;           // the cursor number stored, as the script constants define it
};
constexpr int NUM_CURSORES = 14;
constexpr int FILA_CURSOR_DEFECTO = 12;  // the arrow, number 1
extern const std::array<FilaCursor, NUM_CURSORES> tablaCursores;  // index = row - 1
// Row (1..14) of a stored cursor text read as a decimal number; anything else row 12.
int filaCursorDeTexto(std::string_view texto);
// Cursor number of a chosen row given as decimal text; outside 1..14 the arrow (1).
int numeroCursorDeFila(std::string_view fila);

// ---- Transition effects (rows 0..18 = the constant's value) and speeds ----
struct FilaTransicion {
    const char *etiqueta;   // CP1252
    const char *fichero;    // picture, relative to the application folder
    const char *constante;  // the script constant written as parameter text
};
constexpr int NUM_TRANSICIONES = 19;
extern const std::array<FilaTransicion, NUM_TRANSICIONES> tablaTransiciones;
constexpr const char *IMAGEN_PAGINA = "recursos/pag";
// Row of a stored transition text: the constant's exact name, anything else row 0.
int filaTransicion(std::string_view texto);
// The constant of a row; outside 0..18 "ZS_T_SINTRANSICION".
const char *constanteTransicion(int fila);

struct Velocidad {
    const char *etiqueta;   // CP1252
    const char *constante;
};
constexpr int NUM_VELOCIDADES = 3;
constexpr int VELOCIDAD_DEFECTO = 1;  // "Media"
extern const std::array<Velocidad, NUM_VELOCIDADES> tablaVelocidades;
// Item of a stored speed text: one of the three names, anything else "Media".
int indiceVelocidad(std::string_view texto);
// The constant of an item; anything but 0 and 2 gives "ZS_VT_MEDIO".
const char *constanteVelocidad(int indice);

// ---- Parameter-form kinds ----
struct FormaParametros {
    int forma;               // the builtin row's parameter-form kind
    int pares;               // captions and values handed to the dialog (1..4)
    const char *defectos[4]; // values handed by "Enlazar"
    bool filtro;             // the dialog has an object or page chooser
    bool modal;              // runs modally; otherwise shown modeless and centred
};
// The row of a kind; null for 8 (no dialog), 16 (no parameters) and unknown kinds.
const FormaParametros *formaParametros(int forma);
