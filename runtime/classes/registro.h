// Registration of the runtime's script class library: registrarApiScript puts the 209
// classes, their members, the library's global routines, constants and global objects into
// the engine. The runtime calls it once, right after the engine starts and before anything
// is loaded (EntornoRuntime::registrar), and in metadata mode before "datamet" is written.
//
// It runs in two steps: every class of arbol.h, in order, with its parent; then the
// members family by family, with the globals at their points (the table of steps in
// registro.cpp). A family joins by filling its step; until then its classes exist with no
// members, so scripts can already name them as types.
#pragma once

void registrarApiScript();
