// What the host program tells the engine: the texts it fills, the editor flag and the
// script arguments read from its command line.
#pragma once

#include "engine/memory.h"

// Version and date texts; the editor fills the version, nothing fills the date.
extern char textoVersion[255];
extern char textoFecha[255];

// Book mode: the file argument is a book; its program text is pushed line by line, so
// include lines are consumed instead of loaded.
extern unsigned char modoProyecto;

// Started by the editor: books are read plain and error reports carry "line->->".
extern unsigned char wIdeMode;

// Script arguments (1-based C strings): the program path, the file argument, then every
// argument after it. Read by the builtin `command`.
extern wPtrArray *wScriptArgs;
// The file-name part of the file argument.
extern char *wScriptFileName;
