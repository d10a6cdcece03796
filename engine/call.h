// Routine calls and frames. wCallRoutine is the single entry for running script code: the
// virtual machine uses it for every call, the host for the main program and for event
// routines called by name, object release for finalizers. It checks the call depth and
// the argument count, builds a frame, moves the arguments from the data stack into the
// frame's locals (a builtin pops them itself), runs the code and leaves exactly the
// requested number of results on the data stack.
//
// Frames (wFrame, stack.h) are reused: each depth of the call stack keeps one frame and
// its local cells from call to call, so a call allocates nothing once its depth has been
// reached before. The first frame ever made is the global frame: the main program's,
// whose locals are the global variables; it stays for the life of the process.
#pragma once

#include <cstdint>

#include "engine/memory.h"
#include "engine/stack.h"

struct wSymbol;
struct wObject;

// Suspended frames (wFrame*), innermost last; the running one is wCurrentFrame.
extern wPtrArray *wCallStack;
// The main program's frame; its locals are the global variables (negative slots).
extern wFrame *wGlobalFrame;
// Calls into the engine made from native code and by the machine (CALL, methods, New,
// finalizers, events): raised by 1 around each such call that nests a native call. A call
// the machine runs inside its own loop nests none and does not count.
extern int32_t wNativeCallDepth;
// The call-depth limit (Option Stack); 1024 by default. Deep recursion also stops, with
// the same error, when the native stack is close to its end, whatever this says.
extern int32_t wMaxCallDepth;
// The most frames the call stack holds, whatever Option Stack asks: a larger limit is
// taken as this one.
inline constexpr int32_t wMostCallFrames = 200000;

// Creates the call stack and the Try stack; no current frame, no global frame. Also lets
// object release run finalizers through wCallRoutine.
void wVmInit();

// Runs a routine with argc arguments already on the data stack (first argument deepest);
// afterwards the stack holds nresults more cells than before the arguments were pushed.
// `me` is the instance a method runs on (the caller pushes it on the current-object
// stack); `receiver` the value a builtin method of a value type works on.
void wCallRoutine(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me, wCell *receiver);
// wCallRoutine for a routine of kind W_KIND_BUILTIN with its function and no Me (a builtin
// method of a value type gets its receiver).
void wCallBuiltin(wSymbol *routine, int32_t argc, int32_t nresults, wCell *receiver = nullptr);
// wCallBuiltin for a builtin whose counts are known to take argc (the machine's prepared
// calls by name): the same errors, the count not checked again.
void wCallBuiltinCounted(wSymbol *routine, int32_t argc, int32_t nresults);

// A call in two halves, for the machine's calls that run in its own loop: wCallEnter checks
// the depth and the argument count and makes the frame of a Sub or Function (not the main
// program) the running frame, its arguments moved into its locals; wCallLeave releases
// the locals, leaves exactly the frame's result count on the stack and makes the caller's
// frame current again.
wFrame *wCallEnter(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me, wCell *receiver);
// (The machine's quicker forms of both halves are in call_frames.h.)
void wCallLeave(wFrame *frame);

// While more than `depth` frames are suspended: releases the locals of the running frame
// and whatever else it holds, and makes the previous one current (after a caught error).
// The global frame keeps its locals.
void wCallStackUnwind(int32_t depth);

// Back to the state wVmInit leaves: every frame unwound and released (the global frame
// too), no Try record, no halt, Print to the console. For tests and engine shutdown; run
// it before the objects and the symbol table are reset.
void wVmReset();

// Makes the global frame hold every global variable the global scope has now (after code
// compiled at run time added globals). Cells already there keep their place.
void wGlobalFrameFit();

// ---- native objects of the runtime's bound classes ----

// Stores a native pointer in the running frame's Me instance (a bound class's constructor
// does this after New made the instance). The class argument is not used.
void wSetNativeMe(wSymbol *ignored, void *pointer);
// Pushes an object cell for a new instance of the class wrapping the native pointer.
void wPushNativeObject(wSymbol *classHolder, int32_t managed, void *pointer);

// ---- toolkit event callbacks ----

// The script class that wraps a toolkit event type; filled by the runtime's class library.
// Type -1 names the class used for a type that has none of its own.
void wEventClassSet(int32_t eventType, wSymbol *cls);
wSymbol *wEventClassOf(int32_t eventType);
// Forgets every event class (the engine's reset: the classes are symbols).
void wEventClassesClear();

// A script routine bound to a toolkit event (what connect records): a global routine, or a
// method with the instance it runs on (its Me; the binder keeps the instance alive).
struct wEventCallback {
    wSymbol *routine;
    wObject *me = nullptr;
};

// Calls the bound routine with one argument, a managed instance of the event type's class
// wrapping `event` (a copy of the native event that this call owns), and no results; then
// the instance lets go of the event (a script that kept it sees a null native object) and
// `freeEvent` frees it. Nothing runs while wHalt is set. The routine must take exactly one
// argument (category 3).
void wCallEventCallback(const wEventCallback *binding, int32_t eventType, void *event, void (*freeEvent)(void *));
