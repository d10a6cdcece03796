// Registration of the runtime's script class library: registrarApiScript puts the 209
// classes, their members, the library's global routines, constants and global objects into
// the engine. The runtime calls it once, right after the engine starts and before anything
// is loaded (EntornoRuntime::registrar), and in metadata mode before "datamet" is written.
//
// It runs in two halves: every class of arbol.h, in order, with its parent; then one table
// of steps (registro.cpp), each a class with its member table (miembros.h), a table of
// global routines, or a function for the globals, at their points. A class no step names
// exists with no members, so scripts can still name it as a type.
#pragma once

void registrarApiScript();
