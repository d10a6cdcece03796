// Start-up of the script engine and the sequence that compiles and runs a program. The
// engine keeps its state in process-wide globals and starts once per process; every host
// goes the same way:
//
//     wEngineStart();              // families bound, tables and stacks created
//     wSourceLoad(path, 0);        // or the lines of a book's program text
//     wCompileAndRun();            // the main program runs to its end
//
// Afterwards the engine stays ready: the symbol table, the literal pool, the compiled
// routines and the global frame live on, and the host calls routines by name. A host that
// compiles afresh in the same process (the editor, the tests, the fuzz targets) tears it
// all down with wEngineReset and starts again:
//
//     wEngineReset();              // back to the state before wEngineStart
//     wEngineStart();
#pragma once

struct wSymbol;

// Binds the routines of the builtin families the engine carries (the classic library,
// the program and collection builtins, the file builtins). A host that carries further
// families (book model, player, object kinds) binds them too, before wEngineStart.
void wBindEngineBuiltins();

// The start-up, in this order (each step needs the ones before it): the engine's families
// bound; the data stack (1024 cells); the symbol table and the global scope, with the
// classes of the value types right after it; the value types; the keywords; the source
// lines; the lexer; the compiler; the virtual machine; the builtin table; the constants;
// the current-object stack; the return stack of Finally blocks.
// A second start in the same process is refused by the symbol table (category 2).
void wEngineStart();

// The one tear-down: every module back to its state before wEngineStart, whatever a script
// or an error left behind (frames, values on the data stack, Try records, open data files,
// instances in cycles, instances whose finalizer would raise). No script code runs and
// nothing raises. The builtin families stay bound, and what the host set (script folder,
// arguments, hooks, modes) stays as it is. Never called while script code runs. Safe on
// an engine that never started.
void wEngineReset();

// Compiles the loaded source lines and runs the main program: declarations scanned, the
// main program compiled and ended with END, its code given to the global scope, the crash
// handlers installed, then the global scope called with no arguments at native depth 0,
// so that its frame stays as the global frame and the globals outlive the main program.
// An error that no Try catches ends the process through the error module.
void wCompileAndRun();
// Its two halves, for hosts that run the main program their own way: the compiled main
// program given to the global scope (returned), and its run at native depth 0.
wSymbol *wCompileProgram();
void wRunMain(wSymbol *main);
