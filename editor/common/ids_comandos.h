// The editor's one vocabulary of commands: the ids that the menu bar, both toolbars, the
// object context menu and the book explorer's popups issue, and that the main window's
// command table runs (editor/shell/tabla_comandos.cpp). A menu item, a tool and a popup item
// with the same id run the same handler. Also the editor states by which menus and tools
// are enabled.
#pragma once

enum IdComando : int {
    // "&Libro"
    ID_NUEVO = 1,
    ID_ABRIR = 2,
    ID_SUBMENU_RECIENTES = 3,  // submenu entry: issues no command
    ID_PRIMER_LIBRO_RECIENTE = 4,  // 4..8: the five recent books, newest first
    ID_ULTIMO_LIBRO_RECIENTE = 8,
    ID_BORRAR_RECIENTES = 9,
    ID_IMPORTAR_PAGINA = 10,
    ID_GUARDAR = 11,
    ID_GUARDAR_COMO = 12,
    ID_CERRAR = 13,
    ID_VARIABLES_LIBRO = 14,
    ID_SCRIPT_LIBRO = 15,
    ID_ENCUADERNAR = 16,
    ID_GESTIONAR_RECURSOS = 17,
    ID_RECURSOS_CODIGO = 19,
    ID_SUBMENU_AYUDANTES = 20,  // submenu entry
    ID_RECURSOS_DATOS = 22,
    ID_SALIR = 24,
    // "&Página"
    ID_AGREGAR_PAGINA = 25,
    ID_INSERTAR_PAGINA = 26,
    ID_DUPLICAR_PAGINA = 27,
    ID_IMPORTAR_OBJETO = 28,
    ID_ELIMINAR_PAGINA = 29,
    ID_VARIABLES_PAGINA = 30,
    ID_SCRIPT_PAGINA = 31,
    ID_COMPORTAMIENTO_PAGINA = 32,
    // "&Objeto" and the object context menu
    ID_RENOMBRAR = 33,
    ID_ELIMINAR_OBJETO = 34,
    ID_EXPORTAR_OBJETO = 35,
    ID_AGREGAR_PUNTO = 36,  // context menu only
    ID_ELIMINAR_PUNTO = 37,  // context menu only
    ID_SUBMENU_DISPOSICION = 38,  // submenu entry
    ID_TRAER_AL_FRENTE = 39,
    ID_ENVIAR_ATRAS = 40,
    ID_ENVIAR_ADELANTE = 41,
    ID_ENVIAR_AL_FONDO = 42,
    ID_SCRIPT_OBJETO = 46,
    ID_COMPORTAMIENTO_OBJETO = 47,
    // "&Aplicación"
    ID_EJECUTAR = 48,
    ID_EJECUTAR_PAGINA = 49,
    // "&Insertar"
    ID_INSERTAR_PAGINA_MENU = 51,
    ID_SUBMENU_OBJETO = 52,  // submenu entry
    ID_INSERTAR_BOTON = 53,  // 53..63: the insert commands
    ID_INSERTAR_RELOJ = 63,
    ID_ENVIAR_A_GALERIA = 64,  // context menu only
    ID_PAGINA_A_GALERIA = 65,  // the explorer's page popup
    ID_GALERIA = 66,
    ID_DESHACER = 67,  // reserved for undo and redo
    ID_REHACER = 68,
    // "&Editar"
    ID_CORTAR = 69,
    ID_COPIAR = 70,
    ID_PEGAR = 71,
    ID_ELIMINAR = 73,
    // "&Ver"
    ID_BARRA_ESTADO = 75,
    ID_BARRA_HERRAMIENTAS = 76,
    ID_PANEL_OBJETOS = 77,
    ID_PROPIEDADES = 78,
    ID_EXPLORADOR = 79,
    ID_BARRA_OBJETOS = 80,  // the object toolbar's window id
    ID_MENSAJES = 81,
    // "A&yuda"
    ID_MANUAL = 83,
    ID_ACERCA_DE = 85,
    // The object toolbar: the pointer, then one toggle tool per kind.
    ID_PUNTERO = 86,
    ID_PRIMERA_HERRAMIENTA_TIPO = 87,
    ID_ULTIMA_HERRAMIENTA_TIPO = 97,
    // Windows with fixed ids.
    ID_REJILLA_PROPIEDADES = 99,
    ID_EXPLORADOR_LIBRO = 100,
};

// Editor states for the menus: what is open and selected.
enum EstadoMenus : int {
    ESTADO_SIN_LIBRO = 260,
    ESTADO_LIBRO = 262,
    ESTADO_PAGINA = 263,
    ESTADO_OBJETO = 264,
};

// States of the main toolbar.
enum EstadoHerramientas : int {
    HERRAMIENTAS_PAGINA = 1,
    HERRAMIENTAS_LIBRO = 2,
    HERRAMIENTAS_SIN_LIBRO = 3,
    HERRAMIENTAS_OBJETO = 4,
};
