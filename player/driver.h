// The runtime's driver: its command line becomes a running program. The plain-script road
// lives here, without a window, so that the runtime (once it has its window) and the
// console host zsrun take the same steps.
#pragma once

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

// The plain-script road of the driver: with no argument it does nothing; otherwise it
// prepares the command line, starts the engine, loads the script file with its include
// files, compiles it, installs the crash handlers and runs the main program to its end.
// Any engine error on the way ends the process the engine's way (the report on standard
// error, "wx.err", exit code 1). Returns 1 after a normal end, 0 when the options ask for
// a book or metadata mode (not this road; nothing is started). `argv` is as the system
// gave it.
int ejecutarScript(int argc, char **argv);

// The metadata road ("-c"): prepares the command line as the other roads do, starts the
// engine, lets the host register what it adds to the language (`registrar`, may be null:
// the runtime's script classes, so that "datamet" lists them), then writes "datamet" beside
// the program. Needs no window. Returns the exit code: 0 written, 1 not written (said on
// standard error); an engine error on the way ends the process the engine's way. `argv` is
// as the system gave it.
int ejecutarMetadatos(int argc, char **argv, void (*registrar)());
