/*
 * Maps each numeric script event to the routine it runs and the values that routine receives. A
 * static table holds one row per code, and a bounds-checked lookup turns a code into its row. From
 * that row's word and a given name comes the routine name, while the row's argument list decides
 * which fields of the event data go on the script stack, and in which order. The table is
 * constant, so the script stack is the only outside state changed here.
 */
#include "player/eventos.h"

#include "engine/stack.h"

namespace {

using A = ArgumentoEvento;
using G = GrupoEvento;

// These helpers leave siempre false; the rows that need it true (17, 18 and 34) are written out in
// full in the table.
constexpr FilaEvento obj(const char *palabra, A a1 = A::Ninguno, A a2 = A::Ninguno) {
    return {palabra, nullptr, G::Objeto, false, {a1, a2}};
}
constexpr FilaEvento pag(const char *palabra, A a1 = A::Ninguno, A a2 = A::Ninguno) {
    return {palabra, nullptr, G::Pagina, false, {a1, a2}};
}
constexpr FilaEvento app(const char *palabra, A a1 = A::Ninguno, A a2 = A::Ninguno) {
    return {palabra, nullptr, G::Aplicacion, false, {a1, a2}};
}
// Sound rows push no arguments. The second word gives a further routine: code 54 names "sfinished"
// and then "schange".
constexpr FilaEvento son(const char *palabra, const char *palabra2 = nullptr) {
    return {palabra, palabra2, G::Sonido, false, {A::Ninguno, A::Ninguno}};
}
constexpr FilaEvento kNinguno = {nullptr, nullptr, G::Ninguno, false, {A::Ninguno, A::Ninguno}};

}  // namespace

// The words are the dispatcher's own: 39 and 40 are "appmouseover" and "appmousedragging",
// the reverse of the catalogue's order, each running the routine of its own name.
const FilaEvento tablaEventos[NUM_CODIGOS_EVENTO] = {
    /* 0 */ obj("mousedown", A::Boton),
    /* 1 */ obj("mouseup", A::Boton),
    /* 2 */ obj("mousedc", A::Boton),
    /* 3 */ obj("mouseclick", A::Boton),
    /* 4 */ obj("mousedragging", A::X, A::Y),
    /* 5 */ obj("mouseover", A::X, A::Y),
    /* 6 */ obj("mousein"),
    /* 7 */ obj("mouseout"),
    /* 8 */ obj("keydown", A::Tecla),
    /* 9 */ obj("keyup", A::Tecla),
    /* 10 */ obj("keyenter"),
    /* 11 */ kNinguno,
    /* 12 */ obj("show"),
    /* 13 */ obj("hide"),
    /* 14 */ obj("resize"),
    /* 15 */ obj("rotate"),
    /* 16 */ obj("change"),
    /* 17 */ {"load", nullptr, G::Objeto, true, {A::Ninguno, A::Ninguno}},
    /* 18 */ {"destroy", nullptr, G::Objeto, true, {A::Ninguno, A::Ninguno}},
    /* 19 */ obj("select", A::IndiceOSeleccion),
    /* 20 */ obj("enter"),
    /* 21 */ obj("linkclick", A::Vinculo),
    /* 22 */ obj("maxlen"),
    /* 23 */ obj("timer"),
    /* 24 */ pag("pageenter", A::Pagina),
    /* 25 */ pag("pageleave", A::Pagina),
    /* 26 */ pag("pagemousedown", A::Boton),
    /* 27 */ pag("pagemouseup", A::Boton),
    /* 28 */ pag("pagemousedc", A::Boton),
    /* 29 */ pag("pagemouseclick", A::Boton),
    /* 30 */ pag("pagemouseover", A::X, A::Y),
    /* 31 */ pag("pagemousedragging", A::X, A::Y),
    /* 32 */ pag("pagekeydown", A::Tecla),
    /* 33 */ pag("pagekeyup", A::Tecla),
    /* 34 */ {"appready", nullptr, G::Aplicacion, true, {A::Ninguno, A::Ninguno}},
    /* 35 */ app("appmousedown", A::Boton),
    /* 36 */ app("appmouseup", A::Boton),
    /* 37 */ app("appmousedc", A::Boton),
    /* 38 */ app("appmouseclick", A::Boton),
    /* 39 */ app("appmouseover", A::X, A::Y),
    /* 40 */ app("appmousedragging", A::X, A::Y),
    /* 41 */ app("appkeydown", A::Tecla),
    /* 42 */ app("appkeyup", A::Tecla),
    /* 43 */ obj("resizecol", A::Indice),
    /* 44 */ obj("resizerow", A::Indice),
    /* 45 */ obj("play"),
    /* 46 */ obj("loadfile"),
    /* 47 */ obj("stop"),
    /* 48 */ obj("finished"),
    /* 49 */ obj("changestate"),
    /* 50 */ obj("pause"),
    /* 51 */ son("splay"),
    /* 52 */ son("sload"),
    /* 53 */ son("sstop"),
    /* 54 */ son("sfinished", "schange"),
    /* 55 */ {nullptr, nullptr, G::Sonido, false, {A::Ninguno, A::Ninguno}},
    /* 56 */ son("spause"),
    /* 57 */ {"temporizador", nullptr, G::Temporizador, false, {A::Ninguno, A::Ninguno}},
};

// The code is the array index, so a row inserted midway would shift every later event. The pointer
// refers to static storage: it stays valid and is not to be freed.
const FilaEvento *filaEvento(int codigo) {
    return codigo >= 0 && codigo < NUM_CODIGOS_EVENTO ? &tablaEventos[codigo] : nullptr;
}

// Only a null name gives the bare word; an empty one still adds the underscore, so "pageenter"
// with "" gives "pageenter_". A null word counts as empty text.
std::string nombreRutinaEvento(const char *palabra, const char *nombre) {
    std::string r = palabra ? palabra : "";
    if (nombre) {
        r += '_';
        r += nombre;
    }
    return r;
}

int apilarArgumentosEvento(const FilaEvento &fila, const DatosEvento *datos) {
    // Built once with the default field values, so a null datos reads zeros and empty texts.
    static const DatosEvento kVacio;
    const DatosEvento &d = datos ? *datos : kVacio;
    int n = 0;
    for (ArgumentoEvento a : fila.args) {
        switch (a) {
        // Skips the count below as well, so an unused slot adds nothing to the result.
        case ArgumentoEvento::Ninguno: continue;
        case ArgumentoEvento::Boton: wStackPushNumber(static_cast<float>(d.boton)); break;
        case ArgumentoEvento::X: wStackPushNumber(static_cast<float>(d.x)); break;
        case ArgumentoEvento::Y: wStackPushNumber(static_cast<float>(d.y)); break;
        case ArgumentoEvento::Tecla: wStackPushNumber(static_cast<float>(d.tecla)); break;
        case ArgumentoEvento::Indice: wStackPushNumber(static_cast<float>(d.indice)); break;
        case ArgumentoEvento::IndiceOSeleccion:
            // Only -1 selects the text. Without data indice is 0, so "select" then receives the
            // number 0, not an empty text.
            if (d.indice != -1) wStackPushNumber(static_cast<float>(d.indice));
            else wStackPushString(d.seleccion.c_str());
            break;
        case ArgumentoEvento::Vinculo: wStackPushString(d.vinculo.c_str()); break;
        case ArgumentoEvento::Pagina: wStackPushString(d.pagina.c_str()); break;
        }
        ++n;
    }
    // Matches the pushes made: 2 for "mouseover" (x, then y), 1 for "keydown", 0 for "show".
    return n;
}
