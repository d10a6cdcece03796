// The classic library's program, type, collection and format builtins (argc, command,
// trace, gettype, len, append, format ...), and the engine-level zscargarrecurso and
// zsconcat.
#pragma once

#include <cstdint>

struct wObject;
struct wSymbol;

// Binds the routines of these builtins (aliases included) into the builtin table.
void wBindProgramBuiltins();

// Toolkit event bindings for connect and disconnect. Only the runtime's class library can
// bind a script routine to an event of a native window; it fills these when it starts.
// While they are null (the engine alone) both builtins raise an internal error.
//   connect: whether an id was given (the id is not -1), the id, the native window, the
//   toolkit event type, the Function or Sub to call with the event, and the instance whose
//   method it is (null for a global routine).
using wConnectRoutine = void (*)(int hasId, int32_t id, void *window, int32_t eventType, wSymbol *routine,
                                 wObject *instance);
//   disconnect: the id (-1 when none), whether it was given, the native window, the event type.
using wDisconnectRoutine = void (*)(int32_t id, int hasId, void *window, int32_t eventType);
extern wConnectRoutine wConnectHook;
extern wDisconnectRoutine wDisconnectHook;

// zscargarrecurso: loads a script file at run time and compiles it into the running
// program. Its routines, classes and globals join the symbol table, the global frame
// grows to hold the new globals, and its main code replaces the global scope's code
// (not run now). Returns false, doing nothing, when the file does not exist.
bool wLoadResource(const char *path);
