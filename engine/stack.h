// The data stack: expressions are evaluated on it, routine calls pass their arguments and
// results on it, and every builtin takes its arguments from it and leaves its result on it.
//
// Its cells lie in one block reserved once, large enough for any script, and never moved: a
// pointer to a stack cell stays valid however high the stack grows. A popped cell stays
// readable (and keeps its payload reference) until the next push reuses it. Whoever pops a
// cell owns its value: it clears it, moves it elsewhere, or leaves it to wStackDropArgs; a
// push resets a reused cell to nothing without releasing the old payload.
#pragma once

#include <cstdint>

#include "engine/memory.h"
#include "engine/value.h"

struct wStackCells {
    wCell *cells;      // cell n (1 = bottom) is cells[n - 1]
    int32_t count;     // cells in use
    int32_t capacity;  // cells the block holds (0 until the first push or wStackInit)
};
extern wStackCells wDataStack;

// A call frame. The call module builds and frees frames; builtins and value methods read
// the running one through wCurrentFrame.
struct wFrame {
    int32_t argc;       // arguments actually passed
    int32_t nresults;   // results the caller wants
    wSymbol *routine;
    int32_t line;       // source line index of the running statement
    wObject *me;        // instance a method runs on, or null
    wCell *receiver;    // the value a builtin method of a value type works on, or null
    int32_t localCount;
    wCell *locals;      // localCount cells; local k is locals[k - 1]
    int32_t localCapacity;  // cells allocated at `locals` (frames are reused by depth)
    // Kept by the call module and the machine.
    int32_t base;           // data-stack height once the arguments were taken
    int32_t jsrBase;        // Finally returns below this frame's
    int32_t retPc;          // a call made inside the machine's loop: where the caller goes on
    void *const *retCode;   //   and in which prepared code (unset for a call from native code)
    wCell held;             // a reference the call gives back when it ends (a method's receiver)
    int32_t popsObject;     // the call pushed its Me on the current-object stack
    wFrame *caller;         // the frame that was running when the call began (the one it pushed)
};
extern wFrame *wCurrentFrame;

void wStackInit(int n);

[[noreturn]] void wStackUnderflow(const char *where);
wCell *wStackGrow();

// A new top cell holding nothing, for the caller to fill.
inline wCell *wStackPush() {
    wStackCells &s = wDataStack;
    if (__builtin_expect(s.count < s.capacity, 1)) {
        wCell *c = &s.cells[s.count++];
        c->type = W_NOTHING;
        c->declared = 0;
        return c;
    }
    return wStackGrow();
}
inline wCell *wStackPop() {
    wStackCells &s = wDataStack;
    if (s.count <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    return &s.cells[--s.count];
}
// The cell k below the top (0 is the top).
inline wCell *wStackPeek(int k) {
    wStackCells &s = wDataStack;
    if (k < 0 || k >= s.count) wStackUnderflow("Stack underflow (wStackPeek)");
    return &s.cells[s.count - 1 - k];
}
inline int32_t wStackHeight() { return wDataStack.count; }
[[noreturn]] void wStackItemOutOfRange();
// The cell in slot n (1 = bottom).
inline wCell *wStackItem(int n) {
    if (__builtin_expect(static_cast<uint32_t>(n - 1) >= static_cast<uint32_t>(wDataStack.count), 0))
        wStackItemOutOfRange();
    return &wDataStack.cells[n - 1];
}

inline void wStackPushNumber(float x) {
    wCell *c = wStackPush();
    c->type = W_NUMBER;
    c->number = x;
}
void wStackPushString(const char *text);
void wStackPushBytes(const char *bytes, int32_t length);
inline void wStackPushDateTime(wTime t) {
    wCell *c = wStackPush();
    c->type = W_DATETIME;
    c->datetime = t;
}
inline void wStackPushCopy(const wCell *cell) { wCellCopy(wStackPush(), cell); }
void wStackPushVarPtr(wCell *target);
// The result of a C math routine: errno (cleared by the caller before computing) turns a
// domain or range error into a category 9 error naming the routine ("Exp", "Log" ...).
void wStackPushMathResult(double result, const char *routine);

// Drops the top n cells, releasing their values; objects among them are made unmanaged first.
void wStackDrop(int n);
// The same without the unmanaging step. Each cell is released while it is still on the
// stack, then popped.
inline void wStackDropCells(int n) {
    wStackCells &s = wDataStack;
    if (__builtin_expect(static_cast<uint32_t>(n) > static_cast<uint32_t>(s.count), 0))
        wStackUnderflow("Stack underflow (wStackDrop)");
    for (; n > 0; --n) {
        wCellClear(&s.cells[s.count - 1]);
        s.count--;
    }
}

float wStackPopNumberSlow();
// Pops a value as a number and clears its cell.
inline float wStackPopNumber() {
    wStackCells &s = wDataStack;
    if (s.count > 0) {
        wCell *c = &s.cells[s.count - 1];
        if (c->type == W_NUMBER) {
            s.count--;
            c->type = W_NOTHING;
            return c->number;
        }
    }
    return wStackPopNumberSlow();
}
// Pops and truncates toward zero.
inline int32_t wStackPopInt() { return wTruncate(wStackPopNumber()); }
// Pops and converts in place to a string; the cell keeps the value (see ownership above).
wCell *wStackPopStringCell();
// Bytes of wStackPopStringCell; valid until the next push; not to be freed.
const char *wStackPopString();
wTime wStackPopDateTime();
// Pops a varptr; the popped cell is left holding nothing. Returns the target cell.
wCell *wStackPopVarPtr();
// Exchanges the cells at depths a and b.
void wStackSwap(int a, int b);
// Releases the arguments the running builtin has popped (call it before pushing results).
void wStackDropArgs();
// After a builtin returns: the cells above base (the height before its arguments) become
// exactly nresults: surplus ones dropped from the top, missing ones pushed as nothing.
void wStackSettle(int32_t base, int32_t nresults);
