// The runtime's command line: option parser, folder part of a path, script arguments.
// The editor calls the same three routines with its own command line.
#pragma once

#include <string>

#include "engine/host.h"  // modoProyecto, wIdeMode

extern int modoMetadatos;           // write "datamet" and end
extern int paginaInicial;           // page to show after page 1

// Outcome of reading the options without ending the process.
struct LecturaOpciones {
    int indice = 1;          // index in argv of the file argument
    bool terminar = false;   // an informational option or an error ends the process
    int codigoSalida = 0;    // exit code when terminar is set
    std::string texto;       // CP1252 text for the standard error stream when terminar is set
};

// Sets the mode flags; never ends the process.
LecturaOpciones analizarOpcionesRuntime(int argc, char **argv);

// Sets the mode flags; answers "-a", "-v", "-f" and unknown options on standard error and
// ends the process. Returns the index in argv of the file argument.
int leerOpcionesRuntime(int argc, char **argv);

// Folder part of a path up to and including its last separator, or null (position 0 is
// never looked at). The caller frees the result with wMemFree.
char *obtDirectorio(const char *path);

// Fills wScriptArgs from argv[first] on, and wScriptFileName.
void estArgumentosScript(int argc, char **argv, int first);
