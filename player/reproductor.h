// The player's start-up, run once by every program that shows pages (the runtime, the
// editor) before anything else of the player, and the builtin family of the player core.
#pragma once

class wxTopLevelWindow;

// The application window that the window builtins act on: the runtime's frame, which sets
// it when it is made. Null in programs without one.
extern wxTopLevelWindow *marcoAplicacion;

// Toolkit assertions are written on standard error instead of opening a dialog (a test
// that sees one fails), and the toolkit's log messages go there too, so that a failed load
// shows its reason. Every program with windows calls it first.
void instalarAvisosToolkit();

// The player's crash handlers (SIGILL, SIGSEGV, SIGFPE: the report of the signal, "wx.err",
// exit code 1) and every image handler of the toolkit. The runtime replaces the handlers
// with the engine's own just before it runs the program, so there they guard the start-up.
void iniciarReproductor();

// Leaves the main loop once the running handler returns; asked before the loop runs (by
// top-level code, the first page or "appready"), it is honoured as the loop starts.
// Standard output is flushed first.
void pedirSalida();

// The builtins of the player core: navigation (zsnavegar, zsnavegarapagina,
// zsnavegarsiguiente, zsnavegaranterior), the page view as a whole (reglimpiaproyector,
// zspaginaestfondo, estfondoobjeto, estfondopag, setbackpage) and zsaplicacionsalir.
void vincularBuiltinsReproductor();

// The builtins of objects of any kind (zsobjeto...), repaints, the mouse position, the
// application's cursor and zsllamada (player/builtins_objetos.cpp).
void vincularBuiltinsObjetos();

// The builtins of the book's pages, the application window, the screen, the pointer,
// waiting, message boxes, sound and the reload signal (player/builtins_aplicacion.cpp).
void vincularBuiltinsAplicacion();

// The builtins of other programs, the browser, files and folders
// (player/builtins_sistema.cpp).
void vincularBuiltinsSistema();
