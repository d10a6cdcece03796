// Registration of the builtin table: every row becomes a global routine symbol, so that the
// compiler resolves builtin names like any other routine and the virtual machine calls
// them through wCallRoutine.
#pragma once

#include <cstdint>

#include "engine/builtin_table.h"

struct wSymbol;

// A global builtin routine (kind W_KIND_BUILTIN) with its argument counts and a heap copy
// of its parameter text. A name that already resolves in the global scope raises category 2
// "Función %s ya ha sido declarada como %s".
wSymbol *wDefineBuiltin(const char *name, wBuiltinRoutine routine, int32_t required, int32_t optional,
                        const char *paramText);

// Registers every row of the builtin table in table order (after the keywords, before the
// constants). A row whose family has not bound its routine still reserves its name and
// counts: calling it raises category 2 "La rutina %s no está disponible en este programa".
// The editor's pseudo-actions (zscodigo, zsestvalorvariable), which the program generator
// writes out as code, raise category 10 when a script calls them.
// Families bind their routines (wBindBuiltin) before this runs.
void wInitBuiltins();

// The routines given to the rows above; each names the routine of the running frame.
void wBuiltinUnavailable();
void wBuiltinEditorOnly();
