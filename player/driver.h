// The runtime's driver: its command line becomes a running program. It reads the options,
// fixes the working folder, starts the engine with the builtin families the program
// carries, then opens a book (or a plain script file), builds one program from it,
// compiles it once and runs its top-level code to the end. It runs without a window, so
// that the runtime (around its page view) and the console host zsrun take the same steps.
//
//     EntornoRuntime e;
//     e.familias = familias;        // bound before the engine starts
//     e.registrar = registrarApiScript;  // right after it starts
//     e.sesion = &sesion;           // book mode reads into the session's model
//     e.cargaFallida = mostrarCaja;
//     e.errorLibro = mostrarError;  // boxes of the model builtins' reports
//     ejecutarRuntime(argc, argv, e);
#pragma once

class Sesion;

// A builtin family: binds its routines to their rows of the builtin table.
using FamiliaBuiltins = void (*)();

// What the program around the driver gives it.
struct EntornoRuntime {
    // The families the program carries besides the engine's own, in one table ended by a
    // null entry; bound before the engine starts. Null: none.
    const FamiliaBuiltins *familias = nullptr;
    // Adds what the program offers scripts beyond the builtin families (the runtime's script
    // classes): called once, right after the engine starts, before anything is loaded.
    // Null: nothing.
    void (*registrar)() = nullptr;
    // Book mode reads the book into this session's model and generates its program into
    // the session's program text; without a session a book is not this program's road.
    Sesion *sesion = nullptr;
    // Shows that the book could not be loaded (the runtime's box). The driver has written
    // "Carga fallida" on standard error before, and ends the process with 1 after it.
    void (*cargaFallida)() = nullptr;
    // Shows a report of the book model that the author must see (a book file not written,
    // a file the book refers to missing) in a box titled "Error". The driver has written it
    // on standard error before. Reports of reading go to standard error only.
    void (*errorLibro)(const char *texto) = nullptr;
};

// The command line as argumentosCp1252 made it (null before).
extern char **argumentosRuntime;

// The command line in CP1252, as the engine keeps every text: arguments that are valid
// UTF-8 (what the system gives) are converted, any other bytes are kept. The vector lives
// for the process, as the script arguments point into it.
char **argumentosCp1252(int argc, char **argv);

// Steps before the engine starts: the options (leerOpcionesRuntime, which may answer and
// end the process), the script folder (the file argument's folder, else the current one),
// which becomes the working folder (and, once entered, is kept as an absolute folder), and
// the script arguments. `argv` is in CP1252. Returns the index of the file argument;
// `carpetaEntrada`, when given, tells whether the script folder became the working folder
// (when it did not, the file must be reported as one that cannot be opened).
int prepararRuntime(int argc, char **argv, bool *carpetaEntrada = nullptr);

// The driver. With no argument it does nothing and returns 1. Metadata mode, and a book
// when the program gave no book model, are not its road: it returns 0 with nothing
// started. Otherwise it starts the engine, loads the book or the script file (with its
// include files), compiles the program and runs its top-level code to its end, and returns
// 1. A book that cannot be read (also one whose folder cannot be entered) ends the process:
// "Carga fallida" on standard error, the program's box, exit code 1; a script file whose
// folder cannot be entered is one that cannot be opened. Any engine error on the way ends the process the engine's
// way (the report on standard error, "wx.err", exit code 1). `argv` is as the system gave it.
int ejecutarRuntime(int argc, char **argv, const EntornoRuntime &entorno);

// The plain-script road alone, as the console host takes it (no families beyond the
// engine's, no book model).
int ejecutarScript(int argc, char **argv);

// The metadata road ("-c"): prepares the command line as the other roads do, starts the
// engine, lets the host register what it adds to the language (`registrar`, may be null:
// the runtime's script classes, so that "datamet" lists them), then writes "datamet" beside
// the program. Needs no window. Returns the exit code: 0 written, 1 not written (said on
// standard error); an engine error on the way ends the process the engine's way. `argv` is
// as the system gave it.
int ejecutarMetadatos(int argc, char **argv, void (*registrar)());
