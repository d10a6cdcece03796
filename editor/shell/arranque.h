// The editor's start-up decisions that need no window: its version text, its application
// folder and the book named on its command line.
//
//     escribirTextoVersion();                          // "Versión 0.1.1423 Beta"
//     carpetaAplicacion = carpetaDePrograma(argv[0], actual, ejecutable);
//     std::string libro = libroDeArgumentos(argc, argv, indice, actual);
#pragma once

#include <string>

// Fills the engine's version text (textoVersion) when it is still empty. The date text
// stays empty in the editor.
void escribirTextoVersion();

// The folder of the program, absolute and ending in "/", symbolic links left as they are:
// the folder part of argument 0 taken against the current folder `actual`; when argument 0
// holds no "/" (the program was found through PATH), the folder of `ejecutable`, the path
// of the running program.
std::string carpetaDePrograma(const std::string &argumento0, const std::string &actual,
                              const std::string &ejecutable);

// The book to open: the argument at `indice` (the first that is not an option, as the
// option parser answers) when it is there, is not an option and is not empty; a relative
// path is taken against the folder the editor was started in. "" when there is none.
std::string libroDeArgumentos(int argc, char **argv, int indice, const std::string &actual);
