// The editor's application: its start-up settles the application folder, builds the main
// window, shows the splash screen, shows the main window maximised with the keyboard focus
// and leaves the rest to the toolkit's event loop, from whose handlers every command runs.
// Informational options ("-a", "-v", "-f", an unknown one) are answered before, in main,
// without the toolkit.
//
//     int indice = ...;                       // the option parser's answer
//     return ejecutarEditor(argc, argv, indice, libro);
#pragma once

#include <string>

// Runs the editor on the command line as the system gave it (argumentosCp1252 has made its
// CP1252 copy before); `libro` is the book named there, absolute ("" when none). The
// process's exit code.
int ejecutarEditor(int argc, char **argv, const std::string &libro);
