/*
 * Decides from tables which menus, menu items and main tools are enabled in each state of the
 * editor, and which object tool is in force. Nothing is applied here: the functions return lists
 * or values, and the caller carries them out. A menu list starts with the common rules and goes on
 * with those of the state, so a later entry overrides an earlier one for the same target. Paste
 * alone also depends on whether an object is copied.
 */
#include "editor/shell/habilitacion.h"

#include <span>

#include "book/tipo_objeto.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/tablas_barras.h"
#include "editor/shell/tablas_menus.h"

namespace {

// Si: enabled; No: disabled; Pegar: enabled only while the clipboard holds an object.
enum class Valor { Si, No, Pegar };

// id holds a menu's position for Objetivo::Menu and a command id for Objetivo::Elemento; the
// helpers menu and item below keep the two apart.
struct Regla {
    Objetivo objetivo;
    int id;
    Valor valor;
};

constexpr Regla menu(int posicion, Valor v) { return {Objetivo::Menu, posicion, v}; }
constexpr Regla item(int id, Valor v) { return {Objetivo::Elemento, id, v}; }

constexpr Valor Si = Valor::Si, No = Valor::No;

// Step 1 of every state.
const Regla kSiempre[] = {
    menu(MENU_LIBRO, Si), menu(MENU_PAGINA, Si), menu(MENU_OBJETO, Si), menu(MENU_INSERTAR, Si),
    menu(MENU_EDITAR, Si), menu(MENU_VER, Si), menu(MENU_APLICACION, Si), menu(MENU_AYUDA, Si),
    item(ID_IMPORTAR_PAGINA, Si), item(ID_GUARDAR, Si), item(ID_GUARDAR_COMO, Si), item(ID_CERRAR, Si),
    item(ID_RECURSOS_CODIGO, Si), item(ID_RECURSOS_DATOS, Si), item(ID_VARIABLES_LIBRO, Si),
    item(ID_SCRIPT_LIBRO, Si), item(ID_ENCUADERNAR, Si), item(ID_DUPLICAR_PAGINA, Si),
    item(ID_ELIMINAR_PAGINA, Si), item(ID_VARIABLES_PAGINA, Si), item(ID_SCRIPT_PAGINA, Si), item(ID_CORTAR, Si),
    item(ID_COPIAR, Si), item(ID_PEGAR, Si), item(ID_GESTIONAR_RECURSOS, Si), item(ID_EJECUTAR_PAGINA, Si),
    item(ID_SUBMENU_AYUDANTES, Si),
};

// Step 2, by state. "&Galería de recursos" (66) keeps its last setting in a state that
// does not name it.
const Regla kSinLibro[] = {
    menu(MENU_PAGINA, No), menu(MENU_OBJETO, No), menu(MENU_INSERTAR, No), menu(MENU_EDITAR, No),
    menu(MENU_APLICACION, No),
    item(ID_IMPORTAR_PAGINA, No), item(ID_GUARDAR, No), item(ID_GUARDAR_COMO, No), item(ID_CERRAR, No),
    item(ID_VARIABLES_LIBRO, No), item(ID_SCRIPT_LIBRO, No), item(ID_ENCUADERNAR, No), item(ID_RECURSOS_CODIGO, No),
    item(ID_RECURSOS_DATOS, No), item(ID_GESTIONAR_RECURSOS, No), item(ID_GALERIA, No),
    item(ID_SUBMENU_AYUDANTES, No),
};
// Only differences from the common rules are listed; the Page menu itself stays enabled from step
// 1.
const Regla kLibro[] = {
    menu(MENU_OBJETO, No), menu(MENU_INSERTAR, No), menu(MENU_EDITAR, No),
    item(ID_DUPLICAR_PAGINA, No), item(ID_ELIMINAR_PAGINA, No), item(ID_VARIABLES_PAGINA, No),
    item(ID_SCRIPT_PAGINA, No), item(ID_EJECUTAR_PAGINA, No), item(ID_GALERIA, Si),
};
// The Edit menu stays enabled for Paste, while Cut and Copy need a selected object.
const Regla kPagina[] = {
    menu(MENU_OBJETO, No), item(ID_CORTAR, No), item(ID_COPIAR, No), item(ID_PEGAR, Valor::Pegar),
    item(ID_GALERIA, Si),
};
const Regla kObjeto[] = {item(ID_PEGAR, No), item(ID_GALERIA, Si)};

// The span only refers to its rules, which is sound because the tables are static and outlive it.
struct ReglasEstado {
    int estado;
    std::span<const Regla> reglas;
};
const ReglasEstado kEstados[] = {
    {ESTADO_SIN_LIBRO, kSinLibro},
    {ESTADO_LIBRO, kLibro},
    {ESTADO_PAGINA, kPagina},
    {ESTADO_OBJETO, kObjeto},
};

// The main toolbar: each tool's value in the tool states 1 (page), 2 (book), 3 (no book)
// and 4 (object). "Guardar" (11) follows the modified flag instead; the pane tools and
// "Nuevo" and "Abrir" are always enabled.
struct FilaHerramienta {
    int id;
    Valor enEstado[4];
};
// Each row reads in the order page, book, no book, object. ID_ELIMINAR, for instance, is enabled
// for a page and for an object but not for the book.
const FilaHerramienta kHerramientas[] = {
    {ID_GUARDAR_COMO, {Si, Si, No, Si}},
    {ID_CORTAR, {No, No, No, Si}},
    {ID_COPIAR, {No, No, No, Si}},
    {ID_PEGAR, {Valor::Pegar, No, No, No}},
    {ID_ELIMINAR, {Si, No, No, Si}},
    {ID_EJECUTAR, {Si, Si, No, Si}},
    {ID_EJECUTAR_PAGINA, {Si, Si, No, Si}},
};

struct Insercion {
    int id;
    int tipo;
};
const Insercion kInserciones[] = {
    {53, TIPO_BOTON}, {54, TIPO_ETIQUETA}, {55, TIPO_IMAGEN}, {56, TIPO_VIDEO},     {57, TIPO_TEXTO},
    {58, TIPO_TABLA}, {59, TIPO_POLIGONO}, {60, TIPO_LISTA},  {61, TIPO_HTML},      {62, TIPO_CTEXTO},
    {63, TIPO_RELOJ},
};

bool valorDe(Valor v, bool hayObjetoCopiado) { return v == Valor::Si || (v == Valor::Pegar && hayObjetoCopiado); }

void agregar(std::vector<Habilitacion> &r, std::span<const Regla> reglas, bool hayObjetoCopiado) {
    for (const Regla &g : reglas) r.push_back({g.objetivo, g.id, valorDe(g.valor, hayObjetoCopiado)});
}

}  // namespace

// The entries must be applied in order. In ESTADO_OBJETO, ID_PEGAR appears first as enabled and
// then as disabled, and the second has to win. A state not in the table gets only the common
// rules.
std::vector<Habilitacion> habilitacionMenus(int estado, bool hayObjetoCopiado) {
    std::vector<Habilitacion> r;
    agregar(r, kSiempre, hayObjetoCopiado);
    for (const ReglasEstado &e : kEstados)
        if (e.estado == estado) agregar(r, e.reglas, hayObjetoCopiado);
    return r;
}

std::vector<Habilitacion> habilitacionHerramientas(int estado, bool hayObjetoCopiado) {
    std::vector<Habilitacion> r;
    // The state less 1 indexes the four columns below, so a value outside 1 to 4 would read past
    // the row; it gives an empty list instead.
    if (estado < HERRAMIENTAS_PAGINA || estado > HERRAMIENTAS_OBJETO) return r;
    for (const FilaHerramienta &f : kHerramientas)
        r.push_back({Objetivo::Herramienta, f.id, valorDe(f.enEstado[estado - 1], hayObjetoCopiado)});
    return r;
}

// An empty result tells the caller that the command does not insert an object.
std::optional<int> tipoDeInsercion(int id) {
    for (const Insercion &i : kInserciones)
        if (i.id == id) return i.tipo;
    return std::nullopt;
}

// Starts from the current type, so an id that is not an object tool leaves the type unchanged.
// Every toggle tool except the chosen one goes into the list to release, which keeps at most one
// pressed.
EleccionHerramienta elegirHerramientaObjeto(int id, int tipoActual) {
    EleccionHerramienta r{tipoActual, {}};
    for (const HerramientaBarra &h : herramientasObjetos()) {
        if (h.id == id) r.tipoAInsertar = h.tipo;
        if (h.alternable && h.id != id) r.soltar.push_back(h.id);
    }
    return r;
}
