// The virtual machine: runs the code words of one routine (or of the main program) on the
// data stack. It is entered only through wCallRoutine (call.h), which builds the frame;
// every call the code makes goes back through wCallRoutine, so nested script calls nest
// native calls of wRunCode.
//
// Try/Catch: STARTCATCH pushes a wCatch record; an engine error (a C++ wError) raised while
// the record is the innermost one is caught by the wRunCode invocation that pushed it,
// which cuts the data stack, the frames, the JSR stack and the current-object stack back
// to their depths at STARTCATCH and continues at the Catch clause. An invocation that ends
// (normally, by END/HALT, or because an error leaves it) drops the records it pushed.
#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/memory.h"
#include "engine/value.h"

struct wSymbol;

// One active Try, innermost last on wCatchStack.
struct wCatch {
    int32_t dataDepth;    // data-stack height at STARTCATCH
    int32_t callDepth;    // suspended frames on wCallStack at STARTCATCH
    int32_t jsrDepth;     // entries on wJsrStack at STARTCATCH
    int32_t catchPc;      // word index the Catch clause starts at
    int32_t objectDepth;  // entries on the current-object stack at STARTCATCH
    int32_t nativeDepth;  // wNativeCallDepth at STARTCATCH
    int32_t printFile;    // file number Print was redirected to (0: the console)
    int32_t owner;        // the wRunCode invocation that pushed it (its run depth)
    void *const *code;    // the code the Catch clause is in (the machine's prepared form)
};

// Active Try records (wCatch*), innermost last; created by wVmInit.
extern wPtrArray *wCatchStack;

// Set by END and HALT: every active wRunCode stops after its current instruction and the
// calls unwind back to the host. Cleared when a host call starts running code.
extern int32_t wHalt;

// Backward jumps and calls left for a host that runs scripts it does not trust (the fuzz
// targets), so that an endless loop or recursion ends after a fixed amount of work. Each
// backward jump and each call made from the loop spends one; once none is left every
// further one raises category 2 "Presupuesto de instrucciones agotado", so a Try cannot
// keep a loop alive. Negative (the default): no limit.
extern int64_t wVmBudget;

// Where PRINT, PRINTLN, PRINTTAB, EMITTAB and EMITLN write: null (and number 0) for the
// console channel, else the stream of the data file Print #n redirected to (number n).
// The machine prints through the number, so that a file closed meanwhile is an error, not
// a write to a closed stream.
extern std::FILE *wPrintFile;
extern int32_t wPrintFileNumber;

// Runs the routine's code from word 0 until RETURN, or until wHalt is set. Results are what
// the code leaves on the data stack (wCallRoutine trims them). The code is checked once
// (known opcodes, operands and jump targets inside it, a last instruction that does not
// run off the end) before its first run.
void wRunCode(wSymbol *routine);

// The cell of a variable slot: local n of the running frame for n > 0, global -n (a local
// of the global frame) for n < 0. Slot 0 or a slot beyond the frame raises category 2.
wCell *wVariableCell(int32_t slot);

// wRunCode invocations active on the native stack (0 when no script code runs).
int32_t wVmRunDepth();

// Frees the prepared forms of every code array run so far (the engine's reset, before the
// symbols that own the code are freed). Code must not be running.
void wVmForgetPrepared();
