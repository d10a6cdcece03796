// The editor's state without its windows: the process-wide texts the editor's commands
// share (the application folder, the status text, the open book's path, the current
// folder) and the selection and flags that the main window keeps (VentanaPrincipal::estado).
// Texts are CP1252.
#pragma once

#include <string>

#include "book/tipo_objeto.h"

struct RegistroObjeto;
struct RegistroPagina;

// The editor's folder, absolute and ending in "/": its pictures ("recursos"), the runtime
// copy "run", "reciente.log", the assistant scripts, the gallery and the manual lie there.
// Set once at start-up; the process's working folder is this folder when start-up ends.
extern std::string carpetaAplicacion;
// The status bar's text: commands put their message here and then call mostrarEstado.
extern std::string textoEstado;
// The path of the open book file; "" while no book is open.
extern std::string rutaLibro;
// The process's current folder.
std::string carpetaActual();

// The selection and flags of the main window, with the values it starts with.
struct EstadoEditor {
    int posicionInstantanea = 1;  // current undo snapshot
    int maxInstantaneas = 10;     // undo snapshots kept
    int modificado = 0;           // the book has unsaved changes; set only through estModificado
    int ignorarSeleccion = 0;     // 1: the explorer's next selection event is swallowed
    int enterPulsado = 1;         // the last key pressed in the property grid was Enter
    int anchoPagina = 0;          // page size of the open book; the canvas takes it
    int altoPagina = 0;
    RegistroObjeto *objetoCopiado = nullptr;  // the editor's clipboard
    RegistroPagina *paginaActual = nullptr;   // the selection: a page, and an object of it
    RegistroObjeto *objetoActual = nullptr;
    int libroAbierto = 0;                     // 1 while a book (new or loaded) is open
    int tipoAInsertar = TIPO_SIN_DEFINIR;     // kind the next rectangle on the canvas creates
    std::string carpetaAnterior;              // working folder kept by the bind command
    // The open book's folder ending in "/"; "" for a book never saved and while none is open.
    std::string carpetaLibroAbierto;
};
