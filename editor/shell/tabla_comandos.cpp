// The editor's command table: one row per command id, its handler, and what carries the
// command out. A command whose work is not built yet runs `pendiente` (nothing happens);
// the code that builds it puts its handler in the row. Ids without a row (the object
// toolbar's tools 86 to 97) go to the object toolbar's handler.
#include <algorithm>

#include "editor/common/ids_comandos.h"
#include "editor/shell/ventana_principal.h"
#include "engine/text.h"

namespace {

using V = VentanaPrincipal;

// Lookups scan these rows from the top and take the first with the id, so an id belongs in one row
// only; otherwise the order is free. Several ids may share a handler: 4 to 8 all run abrirReciente
// and 53 to 63 all run insertarObjeto, so such a handler needs the id of the event to know which
// command it serves. A command that changes the book must also go into kComandosQueCambian, as
// nothing links the two lists.
const FilaComando kComandos[] = {
    // "&Libro"
    {ID_NUEVO, &V::nuevoLibro, "crear un libro"},
    {ID_ABRIR, &V::abrirLibro, "abrir un libro"},
    {4, &V::abrirReciente, "abrir el libro reciente 1"},
    {5, &V::abrirReciente, "abrir el libro reciente 2"},
    {6, &V::abrirReciente, "abrir el libro reciente 3"},
    {7, &V::abrirReciente, "abrir el libro reciente 4"},
    {8, &V::abrirReciente, "abrir el libro reciente 5"},
    {ID_BORRAR_RECIENTES, &V::borrarRecientes, "vaciar la lista de libros recientes"},
    {ID_IMPORTAR_PAGINA, &V::importarPaginas, "importar una página de otro libro"_cp},
    {ID_GUARDAR, &V::guardarLibro, "guardar el libro"},
    {ID_GUARDAR_COMO, &V::guardarLibroComo, "guardar el libro en otra carpeta"},
    {ID_CERRAR, &V::cerrarLibro, "cerrar el libro"},
    {ID_RECURSOS_CODIGO, &V::mostrarRecursosCodigo, "recursos de código"_cp},
    {ID_RECURSOS_DATOS, &V::mostrarRecursosDatos, "recursos de datos"},
    {ID_VARIABLES_LIBRO, &V::mostrarVariablesLibro, "variables del libro"},
    {ID_SCRIPT_LIBRO, &V::publicar, "script del libro"},
    {ID_GESTIONAR_RECURSOS, &V::gestionarRecursos, "reunir los recursos del libro"},
    {ID_ENCUADERNAR, &V::publicar, "encuadernar el libro"},
    {ID_SALIR, &V::salir, "salir del editor"},
    // "&Página"
    {ID_AGREGAR_PAGINA, &V::editar, "agregar una página"_cp},
    {ID_INSERTAR_PAGINA, &V::editar, "insertar una página"_cp},
    {ID_DUPLICAR_PAGINA, &V::editar, "duplicar la página"_cp},
    {ID_IMPORTAR_OBJETO, &V::editar, "importar un objeto"},
    {ID_ELIMINAR_PAGINA, &V::editar, "eliminar la página"_cp},
    {ID_VARIABLES_PAGINA, &V::mostrarVariablesPagina, "variables de la página"_cp},
    {ID_SCRIPT_PAGINA, &V::publicar, "script de la página"_cp},
    {ID_COMPORTAMIENTO_PAGINA, &V::mostrarComportamientoPagina, "comportamiento de la página"_cp},
    // "&Objeto" and the context menu
    {ID_RENOMBRAR, &V::editar, "renombrar"},
    {ID_ELIMINAR_OBJETO, &V::editar, "eliminar el objeto"},
    {ID_EXPORTAR_OBJETO, &V::editar, "exportar el objeto"},
    {ID_AGREGAR_PUNTO, &V::editar, "agregar un punto al polígono"_cp},
    {ID_ELIMINAR_PUNTO, &V::editar, "eliminar un punto del polígono"_cp},
    {ID_TRAER_AL_FRENTE, &V::editar, "traer el objeto al frente"},
    {ID_ENVIAR_ATRAS, &V::editar, "enviar el objeto atrás"_cp},
    {ID_ENVIAR_ADELANTE, &V::editar, "enviar el objeto adelante"},
    {ID_ENVIAR_AL_FONDO, &V::editar, "enviar el objeto al fondo"},
    {ID_SCRIPT_OBJETO, &V::publicar, "script del objeto"},
    {ID_COMPORTAMIENTO_OBJETO, &V::mostrarComportamientoObjeto, "comportamiento del objeto"},
    {ID_ENVIAR_A_GALERIA, &V::editar, "enviar el objeto a la galería"_cp},
    {ID_PAGINA_A_GALERIA, &V::editar, "enviar la página a la galería"_cp},
    // "&Insertar"
    {ID_INSERTAR_PAGINA_MENU, &V::editar, "insertar una página"_cp},
    {53, &V::insertarObjeto, "insertar un botón"_cp},
    {54, &V::insertarObjeto, "insertar una etiqueta"},
    {55, &V::insertarObjeto, "insertar una imagen"},
    {56, &V::insertarObjeto, "insertar un video"},
    {57, &V::insertarObjeto, "insertar un texto"},
    {58, &V::insertarObjeto, "insertar una tabla"},
    {59, &V::insertarObjeto, "insertar un polígono"_cp},
    {60, &V::insertarObjeto, "insertar una lista"},
    {61, &V::insertarObjeto, "insertar un contenedor html"},
    {62, &V::insertarObjeto, "insertar una caja de texto"},
    {63, &V::insertarObjeto, "insertar un reloj"},
    // "&Editar"
    {ID_DESHACER, &V::deshacer, "deshacer"},
    {ID_REHACER, &V::rehacer, "rehacer"},
    {ID_CORTAR, &V::editar, "cortar el objeto"},
    {ID_COPIAR, &V::editar, "copiar el objeto"},
    {ID_PEGAR, &V::editar, "pegar el objeto"},
    {ID_ELIMINAR, &V::editar, "eliminar el objeto o la página"_cp},
    // "&Ver"
    {ID_GALERIA, &V::editar, "galería de recursos"_cp},
    {ID_BARRA_ESTADO, &V::alternarBarraEstado, "mostrar u ocultar la barra de estado"},
    {ID_BARRA_HERRAMIENTAS, &V::alternarPanel, "mostrar u ocultar la barra de herramientas"},
    {ID_PANEL_OBJETOS, &V::alternarPanel, "mostrar u ocultar el panel de objetos"},
    {ID_PROPIEDADES, &V::alternarPanel, "mostrar u ocultar las propiedades"},
    {ID_EXPLORADOR, &V::alternarPanel, "mostrar u ocultar el explorador"},
    {ID_MENSAJES, &V::alternarPanel, "mostrar u ocultar los mensajes"},
    // "&Aplicación"
    {ID_EJECUTAR, &V::publicar, "ejecutar el libro"},
    {ID_EJECUTAR_PAGINA, &V::publicar, "ejecutar desde la página actual"_cp},
    // "A&yuda"
    {ID_MANUAL, &V::mostrarManual, "manual de referencia"},
    {ID_ACERCA_DE, &V::mostrarAcercaDe, "acerca de"},
};

// The commands that change the book: the window takes an undo snapshot before it runs one.
// A command that then changes nothing (a question answered No) leaves a snapshot equal to
// the next one, which is not kept.
const int kComandosQueCambian[] = {
    ID_IMPORTAR_PAGINA, ID_GESTIONAR_RECURSOS, ID_AGREGAR_PAGINA, ID_INSERTAR_PAGINA, ID_DUPLICAR_PAGINA,
    ID_IMPORTAR_OBJETO, ID_ELIMINAR_PAGINA, ID_RENOMBRAR, ID_ELIMINAR_OBJETO, ID_AGREGAR_PUNTO, ID_ELIMINAR_PUNTO,
    ID_TRAER_AL_FRENTE, ID_ENVIAR_ATRAS, ID_ENVIAR_ADELANTE, ID_ENVIAR_AL_FONDO, ID_INSERTAR_PAGINA_MENU,
    ID_CORTAR, ID_PEGAR, ID_ELIMINAR,
};

}  // namespace

// Looks only at kComandosQueCambian, not at the handler, so commands that share editar can differ:
// ID_PEGAR gives true and ID_COPIAR false. The insert ids 53 to 63 also give false, because they
// only arm a kind of object and the book changes later, when the rectangle is drawn. An id left
// out of the list gets no undo snapshot before it runs.
bool comandoCambiaLibro(int id) {
    return std::find(std::begin(kComandosQueCambian), std::end(kComandosQueCambian), id) != std::end(kComandosQueCambian);
}

// The span views the static table, so it stays valid while the program runs, and its length
// follows the number of rows.
std::span<const FilaComando> tablaComandos() { return kComandos; }

// A linear scan that stops at the first match: for 6 it passes ID_NUEVO, ID_ABRIR, 4 and 5 and
// returns the fifth row, whose handler is abrirReciente. The pointer leads into the static table,
// so the caller must not free it, and must test it for null, since the object tools 86 to 97 have
// no row.
const FilaComando *buscarComando(int id) {
    const auto fila = std::find_if(std::begin(kComandos), std::end(kComandos), [id](const FilaComando &f) { return f.id == id; });
    // When no row matches, the scan yields the end of the array; no row lives at that address, so
    // it becomes null here instead of reaching a caller.
    return fila == std::end(kComandos) ? nullptr : fila;
}

// True needs both a row and a handler other than pendiente. An object tool such as 87 therefore
// gives false although the object toolbar handles it, so false does not by itself mean that
// nothing answers the id.
bool comandoConstruido(int id) {
    const FilaComando *fila = buscarComando(id);
    // The null test must come first: && then skips the handler comparison for an id without a row,
    // which would read through a null pointer.
    return fila && fila->manejador != &VentanaPrincipal::pendiente;
}
