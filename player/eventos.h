// Named script events: the 58 event codes the runtime raises, each with the word that
// names its routine, the group that decides who may raise it and what its routine takes,
// and the event data a raiser fills.
//
// A routine's name is the word, "_" and the name of the object, page, sound or script
// timer ("mouseclick_boton1", "pageenter_portada"); application events use the bare word
// ("appready"). The runtime's dispatcher applies the rules of the groups; the player core
// only raises, through the page view (player/proyector.h).
//
//     DatosEvento d;                 // zeroed; freed with the raiser's frame on every path
//     d.pagina = "portada";
//     vista.dispararEvento(2, EV_PAGEENTER, &d);
#pragma once

#include <cstdint>
#include <string>

// The event codes the player core and the kinds raise by name; the table has every code.
enum CodigoEvento : int {
    EV_MOUSEDOWN = 0,
    EV_MOUSEUP = 1,
    EV_MOUSEDC = 2,
    EV_MOUSECLICK = 3,
    EV_MOUSEDRAGGING = 4,
    EV_MOUSEOVER = 5,
    EV_MOUSEIN = 6,
    EV_MOUSEOUT = 7,
    EV_KEYDOWN = 8,
    EV_KEYUP = 9,
    EV_SHOW = 12,
    EV_HIDE = 13,
    EV_RESIZE = 14,
    EV_ROTATE = 15,
    EV_CHANGE = 16,
    EV_LOAD = 17,
    EV_DESTROY = 18,
    EV_SELECT = 19,
    EV_ENTER = 20,
    EV_LINKCLICK = 21,
    EV_MAXLEN = 22,
    EV_TIMER = 23,
    EV_PAGEENTER = 24,
    EV_PAGELEAVE = 25,
    EV_PAGEKEYDOWN = 32,
    EV_PAGEKEYUP = 33,
    EV_APPREADY = 34,
    EV_APPKEYDOWN = 41,
    EV_APPKEYUP = 42,
    EV_RESIZECOL = 43,
    EV_RESIZEROW = 44,
    EV_PLAY = 45,
    EV_LOADFILE = 46,
    EV_STOP = 47,
    EV_FINISHED = 48,
    EV_CHANGESTATE = 49,
    EV_PAUSE = 50,
    EV_SPLAY = 51,
    EV_SLOAD = 52,
    EV_SSTOP = 53,
    EV_SFINISHED = 54,
    EV_SSTATECHANGE = 55,  // raised, runs no routine
    EV_SPAUSE = 56,
};
constexpr int NUM_CODIGOS_EVENTO = 58;

// What an event carries; texts are CP1252. Raisers fill only the fields of their event.
struct DatosEvento {
    int32_t x = 0;          // mouse position in page pixels
    int32_t y = 0;
    int32_t indice = 0;     // selected item, or -1 when the selection is given as text
    int32_t tecla = 0;      // key code
    int32_t boton = 0;      // 1 left, 2 middle, 3 right
    std::string vinculo;    // the link clicked
    std::string pagina;     // the other page of a page change ("" on the first page shown)
    std::string seleccion;  // the selection as text
};

// Who raises an event, which decides the name it is composed with and when it runs.
enum class GrupoEvento : uint8_t {
    Ninguno,       // a code that runs no routine (11, 55)
    Objeto,        // "word_object"; origin: the live object's number
    Pagina,        // "word_page"; origin: the page number; only while a book runs
    Aplicacion,    // "word"; only in a plain-script run ("appready": always)
    Sonido,        // "word_sound"; origin: the sound's name; only while a book runs
    Temporizador,  // "word_timer"; origin: the script timer's name; only while a book runs
};

// An argument of an event routine, taken from the event data.
enum class ArgumentoEvento : uint8_t { Ninguno, Boton, X, Y, Tecla, Indice, IndiceOSeleccion, Vinculo, Pagina };

struct FilaEvento {
    const char *palabra;       // routine-name word, lower case; null for the codes without one
    const char *palabra2;      // a second routine run after the first (54 "schange"), or null
    GrupoEvento grupo;
    bool siempre;              // runs whatever the object's event flag or the kind of run
    ArgumentoEvento args[2];   // in push order
};

// Rows 0..57 by code.
extern const FilaEvento tablaEventos[NUM_CODIGOS_EVENTO];

// The row of a code; null outside 0..57.
const FilaEvento *filaEvento(int codigo);

// The routine name of an event: the word alone, or the word, "_" and the name. The name is
// used as given: the dispatcher folds page names to lower case, never sound or timer names.
std::string nombreRutinaEvento(const char *palabra, const char *nombre);

// Pushes the row's arguments from the data (zeros and empty texts without data); returns
// how many were pushed.
int apilarArgumentosEvento(const FilaEvento &fila, const DatosEvento *datos);
