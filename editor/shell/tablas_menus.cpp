/*
 * Lays out the editor's menus as constant arrays of entries and finds an entry by its id. The
 * arrays are built from the bottom up: a submenu's table comes before the menus that point to it,
 * and small helpers fill the fields that a class of entry does not use. The tables are handed out
 * as spans and references to static storage, so callers may keep them and the entries found in
 * them. The lookup walks the bar's menus in order and goes down into their submenus, but it does
 * not search the popup menus.
 */
#include "editor/shell/tablas_menus.h"

#include "editor/common/ids_comandos.h"
#include "engine/text.h"

namespace {

// The icon is optional: an entry without a picture, such as ID_IMPORTAR_PAGINA, leaves icono null.
// The submenu pointer stays null too, which keeps buscarEn from descending into a normal item.
constexpr EntradaMenu elemento(int id, const char *etiqueta, const char *ayuda, const char *icono = nullptr) {
    return {ClaseEntrada::Elemento, id, etiqueta, ayuda, icono, nullptr};
}
// A check item takes no icon. Nor does the table hold its checked state, so whoever builds the
// menu has to set and update the mark.
constexpr EntradaMenu marca(int id, const char *etiqueta, const char *ayuda) {
    return {ClaseEntrada::Marca, id, etiqueta, ayuda, nullptr, nullptr};
}
// The help text is null for a submenu, and buscarEntradaMenu can return such an entry, so its
// caller must allow for a null ayuda. The table may be null as well, as it is for
// ID_SUBMENU_AYUDANTES.
constexpr EntradaMenu submenu(int id, const char *etiqueta, const TablaMenu *tabla) {
    return {ClaseEntrada::Submenu, id, etiqueta, nullptr, nullptr, tabla};
}
// One value is copied into each place that needs a line. Its id is 0 and its texts are null, so
// code must test clase before it uses the other fields.
constexpr EntradaMenu kSeparador{ClaseEntrada::Separador, 0, nullptr, nullptr, nullptr, nullptr};

// ---- Submenus ----

// The recent books are inserted above "Borrar recientes" (menu_recientes.h).
const EntradaMenu kRecientes[] = {
    elemento(ID_BORRAR_RECIENTES, "Borrar recientes", "Borra el menu reciente", "recursos/limpiar_rec"),
};
// The table holds a span over the array, not a copy, so the array must have static storage and be
// declared first. The ids 4 to 8 of the recent books have no entry here, so buscarEntradaMenu does
// not find them.
const TablaMenu kTablaRecientes{"Recientes", kRecientes};

// The menu bar's "&Objeto" and the context menu each build one of their own.
const EntradaMenu kDisposicion[] = {
    elemento(ID_TRAER_AL_FRENTE, "Traer al &frente", "Envia el objeto al frente", "recursos/enviaralfrente"),
    elemento(ID_ENVIAR_ATRAS, "Enviar &atrás"_cp, "Envia el objeto atrás"_cp, "recursos/enviaratras"),
    elemento(ID_ENVIAR_ADELANTE, "Enviar a&delante", "Envia el objeto adelante", "recursos/enviaralante"),
    elemento(ID_ENVIAR_AL_FONDO, "Enviar al f&ondo", "Envia el objeto al fondo", "recursos/enviaralfondo"),
};
// Both menus point to this same data, so an entry added or reworded here changes in the two of
// them.
const TablaMenu kTablaDisposicion{"&Disposición"_cp, kDisposicion};

// The insert commands: each arms the kind of object the next rectangle drawn on the page
// creates (habilitacion.h, tipoDeInsercion).
const EntradaMenu kInsertarObjeto[] = {
    elemento(53, "&Botón"_cp, "Inserta un Botón en la página"_cp, "recursos/boton"),
    elemento(54, "&Etiqueta", "Inserta una Etiqueta en la página"_cp, "recursos/etiqueta"),
    elemento(55, "&Imagen", "Inserta una Imagen en la página"_cp, "recursos/imagen"),
    elemento(56, "&Video", "Inserta un Video en la página"_cp, "recursos/video"),
    elemento(57, "&Texto", "Inserta un Texto en la página"_cp, "recursos/texto"),
    elemento(58, "T&abla", "Inserta una Tabla en la página"_cp, "recursos/tabla"),
    elemento(59, "&Polígono"_cp, "Inserta un Polígono en la página"_cp, "recursos/poligono"),
    elemento(60, "&Lista", "Inserta una Lista en la página"_cp, "recursos/lista"),
    elemento(61, "&Html", "Inserta un contenedor Html en la página"_cp, "recursos/html"),
    elemento(62, "Caja de te&xto", "Inserta una Caja de Texto en la página"_cp, "recursos/cajat"),
    elemento(63, "R&eloj", "Inserta un Reloj en la página"_cp, "recursos/timer"),
};
// The entries follow the ids 53 to 63, which kComandos sends to one handler; a new kind needs an
// entry here and a row there.
const TablaMenu kTablaInsertarObjeto{" &Objeto", kInsertarObjeto};

// ---- The menu bar ----

const EntradaMenu kLibro[] = {
    elemento(ID_NUEVO, "&Nuevo \tCtrl-N", "Crea un nuevo libro", "recursos/nuevo"),
    elemento(ID_ABRIR, "Ab&rir \tCtrl-A", "Abre un libro existente", "recursos/abrir"),
    kSeparador,
    submenu(ID_SUBMENU_RECIENTES, "Recientes", &kTablaRecientes),
    elemento(ID_IMPORTAR_PAGINA, "Impo&rtar página \tCtrl-I"_cp,
             "Incorpora una página al libro actual desde otro libro"_cp),
    kSeparador,
    elemento(ID_GUARDAR, "&Guardar\tCtrl-G", "Guarda los cambios del libro", "recursos/guardar"),
    elemento(ID_GUARDAR_COMO, "G&uardar como \tCtrl-F12", "Guarda el libro en un directorio", "recursos/guardarcomo"),
    elemento(ID_CERRAR, "&Cerrar", "Cierra el libro actual", "recursos/cerrar"),
    kSeparador,
    submenu(ID_SUBMENU_AYUDANTES, "&Ayudantes", nullptr),
    kSeparador,
    elemento(ID_RECURSOS_CODIGO, "Recurs&os de código"_cp, "Recursos de código del libro"_cp,
             "recursos/recursoscodigo"),
    elemento(ID_RECURSOS_DATOS, "Recursos de &datos", "Recursos de datos del libro", "recursos/recursosdatos"),
    kSeparador,
    elemento(ID_VARIABLES_LIBRO, "Variables \tCtrl-Alt-L", "Variables de libro", "recursos/variables"),
    elemento(ID_SCRIPT_LIBRO, "Script \tCtrl-Shift-L", "Script de libro", "recursos/script"),
    kSeparador,
    elemento(ID_GESTIONAR_RECURSOS, "&Gestionar recursos",
             "Gestiona los recursos mediáticos y sus direcciones haciéndolas relativas al proyecto"_cp,
             "recursos/gestionarrecu"),
    elemento(ID_ENCUADERNAR, "&Encuadernar", "Se encuaderna el libro creando el ejecutable", "recursos/exportar"),
    kSeparador,
    elemento(ID_SALIR, "&Salir \tAlt-F4", "Salir de la aplicación"_cp, "recursos/salir"),
};

// Duplicar, Eliminar and the variables, script and behaviour entries appear again in
// kMenuPaginaExplorador under the same ids. They run the same handlers, but the labels are
// separate texts, so a changed shortcut must be edited in both places.
const EntradaMenu kPagina[] = {
    elemento(ID_AGREGAR_PAGINA, "&Agregar \tCtrl-R", "Agrega una nueva página al libro"_cp, "recursos/agregarpag"),
    elemento(ID_INSERTAR_PAGINA, "&Insertar Página"_cp, "Inserta una nueva página al libro"_cp, "recursos/insertarp"),
    elemento(ID_DUPLICAR_PAGINA, "&Duplicar\tCtrl-D", "Duplica la página actual"_cp, "recursos/duplicarp"),
    kSeparador,
    elemento(ID_IMPORTAR_OBJETO, "&Importar Objeto\tCtrl-O", "Importa un objeto desde un fichero",
             "recursos/importarobj"),
    kSeparador,
    elemento(ID_ELIMINAR_PAGINA, "E&liminar", "Elimina la página seleccionada"_cp, "recursos/borrar"),
    kSeparador,
    elemento(ID_VARIABLES_PAGINA, "&Variables \tCtrl-Alt-P", "Variables de página"_cp, "recursos/variables"),
    elemento(ID_SCRIPT_PAGINA, "Script \tCtrl-Shift-P", "Script de página"_cp, "recursos/script"),
    elemento(ID_COMPORTAMIENTO_PAGINA, "Comportamiento \tCtrl-Shift-G", "Comportamiento de página"_cp,
             "recursos/comportamiento"),
};

// This menu and kContextual overlap without being equal. ID_EXPORTAR_OBJETO is only here, while
// the polygon point entries, the gallery entry and the clipboard entries are in the context menu,
// so a command meant for both has to be added twice.
const EntradaMenu kObjeto[] = {
    elemento(ID_RENOMBRAR, "Reno&mbrar", "Cambia el nombre de un objeto"),
    elemento(ID_ELIMINAR_OBJETO, "E&liminar", "Elimina el objeto seleccionado", "recursos/borrar"),
    kSeparador,
    submenu(ID_SUBMENU_DISPOSICION, "&Disposición"_cp, &kTablaDisposicion),
    kSeparador,
    elemento(ID_EXPORTAR_OBJETO, "Ex&portar", "Exporta el objeto actual", "recursos/imagen"),
    kSeparador,
    elemento(ID_SCRIPT_OBJETO, "Script \tCtrl-Shift-O", "Script de objeto", "recursos/script"),
    elemento(ID_COMPORTAMIENTO_OBJETO, "Comportamiento \tCtrl-Shift-B", "Comportamiento de objeto",
             "recursos/comportamiento"),
};

// Inserting a page has an id of its own here, apart from ID_INSERTAR_PAGINA in kPagina. With one
// shared id a lookup would stop at the entry in kPagina, which comes earlier in the bar, and never
// reach this one.
const EntradaMenu kInsertar[] = {
    elemento(ID_INSERTAR_PAGINA_MENU, "&Página"_cp, "Inserta una nueva página en el libro"_cp, "recursos/insertarp"),
    submenu(ID_SUBMENU_OBJETO, " &Objeto", &kTablaInsertarObjeto),
};

// ID_ELIMINAR is a third delete command beside ID_ELIMINAR_OBJETO and ID_ELIMINAR_PAGINA;
// kComandos describes it as deleting the object or the page. It is also the id of the main
// toolbar's delete tool.
const EntradaMenu kEditar[] = {
    elemento(ID_DESHACER, "&Deshacer\tCtrl-Z", "Deshace el último cambio del libro"_cp, "recursos/undo"),
    elemento(ID_REHACER, "&Rehacer\tCtrl-Y", "Rehace el cambio deshecho", "recursos/redo"),
    kSeparador,
    elemento(ID_CORTAR, "&Cortar\tCtrl-X", "Corta el objeto seleccionado", "recursos/cortar"),
    elemento(ID_COPIAR, "C&opiar\tCtrl-C", "Copia en el portapapeles", "recursos/copiar"),
    elemento(ID_PEGAR, "&Pegar\tCtrl-V", "Pega un elemento del portapapeles", "recursos/pegar"),
    kSeparador,
    elemento(ID_ELIMINAR, "E&liminar", "Elimina el objeto seleccionado", "recursos/borrar"),
};

// The check items do not all share a handler: ID_BARRA_ESTADO runs alternarBarraEstado and the
// other four run alternarPanel. The gallery is a normal item, since it has no mark to keep.
const EntradaMenu kVer[] = {
    elemento(ID_GALERIA, "&Galería de recursos\tF11"_cp, "Muestra la galería de recursos"_cp, "recursos/galeria"),
    kSeparador,
    marca(ID_PROPIEDADES, "Propiedades", "Muestra u oculta la ventana de propiedades"),
    kSeparador,
    marca(ID_EXPLORADOR, "&Explorador de libro", "Muestra u oculta el explorador de libro"),
    marca(ID_PANEL_OBJETOS, "Panel de objetos", "Muestra u oculta el panel de objetos"),
    marca(ID_BARRA_HERRAMIENTAS, "Barra de herramientas", "Muestra u oculta la barra de herramientas"),
    marca(ID_BARRA_ESTADO, "Barra de estado", "Muestra u oculta la barra de estado"),
    marca(ID_MENSAJES, "Ventana de mensajes", "Muestra u oculta la ventana de mensajes"),
};

// Both entries run publicar, so the id of the event is what tells a run of the whole book from one
// that starts at the current page.
const EntradaMenu kAplicacion[] = {
    elemento(ID_EJECUTAR, "E&jecutar\tF5", "Ejecuta la aplicación"_cp, "recursos/ejecutar"),
    elemento(ID_EJECUTAR_PAGINA, "E&jecutar página actual\tCtrl-F5"_cp,
             "Ejecuta la aplicación desde la página actual"_cp, "recursos/ejecpag"),
};

// ID_ACERCA_DE passes no icon, so the helper's default leaves it null.
const EntradaMenu kAyuda[] = {
    elemento(ID_MANUAL, "&Manual de referencia\tF1", "Muestra el manual de referencia", "recursos/ayuda"),
    elemento(ID_ACERCA_DE, "&Acerca de Tarvo\tF2", "Muestra el diálogo Acerca de Tarvo"_cp),
};

// The order must match PosicionMenu, because the positions are used as indexes: kInsertar sits at
// 3, the value of MENU_INSERTAR. The fixed size makes a ninth menu a compile error, but a missing
// one would compile and leave a last menu with a null title and no entries.
const TablaMenu kBarra[NUM_MENUS_BARRA] = {
    {"&Libro", kLibro},         {"&Página"_cp, kPagina},       {"&Objeto", kObjeto}, {"&Insertar", kInsertar},
    {"&Editar", kEditar},       {"&Ver", kVer},                {"&Aplicación"_cp, kAplicacion},
    {"A&yuda", kAyuda},
};

// ---- The object context menu ----

const EntradaMenu kContextual[] = {
    elemento(ID_RENOMBRAR, "Reno&mbrar", "Cambia el nombre de un objeto"),
    elemento(ID_ELIMINAR_OBJETO, "E&liminar", "Elimina el objeto seleccionado", "recursos/borrar"),
    kSeparador,
    elemento(ID_AGREGAR_PUNTO, "&Agregar punto", "Agrega un nuevo punto a la lista de puntos del polígono"_cp),
    elemento(ID_ELIMINAR_PUNTO, "Eliminar &punto", "Elimina un punto del polígono"_cp),
    kSeparador,
    submenu(ID_SUBMENU_DISPOSICION, "&Disposición"_cp, &kTablaDisposicion),
    kSeparador,
    elemento(ID_ENVIAR_A_GALERIA, "&Enviar a galería de recursos\tCtrl-L"_cp,
             "Agrega el objeto a la galería de recursos"_cp, "recursos/galeria"),
    kSeparador,
    elemento(ID_CORTAR, "&Cortar\tCtrl-X", "Corta el objeto seleccionado", "recursos/cortar"),
    elemento(ID_COPIAR, "C&opiar\tCtrl-C", "Copia en el portapapeles", "recursos/copiar"),
    kSeparador,
    elemento(ID_SCRIPT_OBJETO, "Script \tCtrl-Shift-O", "Script de objeto", "recursos/script"),
    elemento(ID_COMPORTAMIENTO_OBJETO, "Comportamiento \tCtrl-Shift-B", "Comportamiento del objeto",
             "recursos/comportamiento"),
};
// This table is not in kBarra, so ids that appear only here, such as ID_AGREGAR_PUNTO and
// ID_ENVIAR_A_GALERIA, give null from buscarEntradaMenu.
const TablaMenu kTablaContextual{"", kContextual};

// ---- The book explorer's popup menus: the book's and a page's ----

const EntradaMenu kMenuLibroExplorador[] = {
    elemento(ID_RENOMBRAR, "Reno&mbrar", "Cambia el nombre de un elemento"),
    elemento(ID_IMPORTAR_PAGINA, "Impo&rtar página\tCtrl-I"_cp, "Incorpora una página hacia el libro"_cp),
    kSeparador,
    elemento(ID_GUARDAR, "&Guardar\tCtrl-G", "Salva los cambios del libro", "recursos/guardar"),
    elemento(ID_GUARDAR_COMO, "G&uardar como...\tCtrl-F12", "Se puede guardar el libro en otro directorio",
             "recursos/guardarcomo"),
    kSeparador,
    elemento(ID_CERRAR, "&Cerrar", "Cerrar el libro actual", "recursos/cerrar"),
    kSeparador,
    elemento(ID_VARIABLES_LIBRO, "Variables\tCtrl-Alt-L", "Editor de variables de libro", "recursos/variables"),
    elemento(ID_SCRIPT_LIBRO, "  Script\tCtrl-Shift-L", "Script de libro", "recursos/script"),
};
// The ids here also occur in the bar, but with texts of their own. Looking up ID_RENOMBRAR yields
// the entry of kObjeto, whose help speaks of an object, not the one above, whose help speaks of an
// element.
const TablaMenu kTablaMenuLibroExplorador{"", kMenuLibroExplorador};

// A page node takes ID_PEGAR but neither ID_CORTAR nor ID_COPIAR, which kContextual offers for an
// object.
const EntradaMenu kMenuPaginaExplorador[] = {
    elemento(ID_RENOMBRAR, "Reno&mbrar", "Cambia el nombre de un elemento"),
    elemento(ID_DUPLICAR_PAGINA, "&Duplicar\tCtrl-D", "Duplica la página actual"_cp, "recursos/duplicarp"),
    elemento(ID_ELIMINAR_PAGINA, "E&liminar", "Elimina la página seleccionada"_cp, "recursos/borrar"),
    kSeparador,
    elemento(ID_PAGINA_A_GALERIA, "&Enviar a galería de recursos\tCtrl-W"_cp,
             "Agrega la página a la galería de recursos"_cp, "recursos/galeria"),
    kSeparador,
    elemento(ID_PEGAR, "&Pegar\tCtrl-V", "Pega un elemento del portapapeles", "recursos/pegar"),
    kSeparador,
    elemento(ID_VARIABLES_PAGINA, "Variables \tCtrl-Alt-P", "Editor de variables de página"_cp, "recursos/variables"),
    elemento(ID_SCRIPT_PAGINA, "Script\tCtrl-Shift-P", "Script de página"_cp, "recursos/script"),
    elemento(ID_COMPORTAMIENTO_PAGINA, "Comportamiento\tCtrl-Shift-G", "Comportamiento de página"_cp,
             "recursos/comportamiento"),
};
// ID_PAGINA_A_GALERIA has its only entry in this table, so a lookup in the bar does not find it.
const TablaMenu kTablaMenuPaginaExplorador{"", kMenuPaginaExplorador};

// Searches depth first: each entry is tested before its submenu is entered, and the submenu before
// the next sibling. The recursion ends because a table points only to tables declared before it; a
// table that reached itself would loop without end for a missing id.
const EntradaMenu *buscarEn(const TablaMenu &tabla, int id) {
    for (const EntradaMenu &e : tabla.entradas) {
        // Without the class test, id 0 would match the first separator. Submenu entries do match
        // by their own id, so the result may be an entry that issues no command.
        if (e.clase != ClaseEntrada::Separador && e.id == id) return &e;
        // Null covers normal items, check items, separators and a submenu filled elsewhere. A miss
        // inside a submenu does not end the search; the loop goes on with the entries after it.
        if (e.submenu)
            if (const EntradaMenu *dentro = buscarEn(*e.submenu, id)) return dentro;
    }
    return nullptr;
}

}  // namespace

// The span has the eight menus of kBarra in bar order, so a PosicionMenu value can index it
// directly.
std::span<const TablaMenu> menusBarra() { return kBarra; }

// This and the two popup functions below return references to static tables; callers neither copy
// nor free them.
const TablaMenu &tablaMenuContextual() { return kTablaContextual; }

const TablaMenu &tablaMenuLibroExplorador() { return kTablaMenuLibroExplorador; }

const TablaMenu &tablaMenuPaginaExplorador() { return kTablaMenuPaginaExplorador; }

// For 55 the search goes through kLibro, kPagina and kObjeto with their submenus, then enters
// kInsertar, passes its page entry, descends into kTablaInsertarObjeto and returns the third entry
// there, the image.
const EntradaMenu *buscarEntradaMenu(int id) {
    // Bar order decides between entries with the same id: the one in the earlier menu is returned.
    for (const TablaMenu &m : kBarra)
        if (const EntradaMenu *e = buscarEn(m, id)) return e;
    return nullptr;
}
