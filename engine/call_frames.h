// The frames of calls, kept by depth, and the quick halves of a call that the machine makes
// inside its own loop (wCallEnterPlain, wCallLeaveInLoop), inline so that a script call
// costs no native call. Not for use outside call.cpp and vm.cpp; everything else calls
// through call.h.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/call.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"

// The frame used by calls at each depth of the call stack (index: suspended frames once the
// caller's frame is pushed). A call at a depth reached before allocates nothing.
extern wFrame **wFramePool;
extern int32_t wFramePoolSize;
// A call stack holding fewer frames than this has a frame in the pool at the next depth
// (and every one below), room for one more suspended frame, and is below the most frames
// it may ever hold; 0 while there is no global frame. Made smaller only by wVmReset; the
// general way of a call makes it larger as frames are made and the call stack grows.
extern int32_t wCallRoom;

#if defined(__OPTIMIZE__)
#define W_CALL_INLINE inline __attribute__((always_inline))
#else
// An unoptimised build keeps them calls: inlined there, their locals would each take a slot
// of the machine loop's frame, whose size bounds how deeply native calls nest.
#define W_CALL_INLINE inline
#endif

W_CALL_INLINE int32_t wCallLocalsOf(const wSymbol *routine) {
    return routine->children ? routine->children->count : 0;
}

W_CALL_INLINE void wCallStackPushFrame(wFrame *f) {
    wPtrArray *cs = wCallStack;
    if (__builtin_expect(cs->free > 0, 1)) {
        cs->slots[cs->count++] = f;
        cs->free--;
    } else {
        wPtrArrayPush(cs, f);
    }
}

W_CALL_INLINE wFrame *wCallStackPopFrame() {
    wPtrArray *cs = wCallStack;
    cs->free++;
    return static_cast<wFrame *>(cs->slots[--cs->count]);
}

// Every local of the frame lets go of its value and holds nothing.
W_CALL_INLINE void wFrameClearLocals(wFrame *f) {
    for (int32_t i = 0; i < f->localCount; ++i) {
        wCell *c = &f->locals[i];
        if (c->type != W_NUMBER && wTypeTable[c->type].release) wCellClear(c);
        else c->type = W_NOTHING;
    }
}

// The first n argument cells of the data stack move into locals 1..n (no declared type);
// the stack cells are left holding nothing.
W_CALL_INLINE void wFrameMoveArguments(wCell *args, wCell *locals, int32_t n) {
    for (wCell *src = args, *end = args + n, *dst = locals; src != end; ++src, ++dst) {
        dst->type = src->type;
        dst->declared = 0;
        // A number was just stored as 4 bytes: reading it back as the 8-byte payload word
        // would wait for that store to retire, so the payload moves as its two halves.
        int32_t half[2];
        std::memcpy(half, &src->bits, sizeof half);
        std::memcpy(&dst->bits, half, sizeof half);
        src->type = W_NOTHING;
    }
}

// Locals from..to-1 start as nothing with no declared type.
W_CALL_INLINE void wFrameEmptyLocals(wCell *locals, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
        locals[i].type = W_NOTHING;
        locals[i].declared = 0;
    }
}

// Fills the frame of a call. A frame that is not running holds no reference in `held` and
// has not pushed its Me: every end of a call leaves it so (wCallLeaveInLoop, and
// abandonFrame after a caught error), so a call sets neither. The caller's return position
// is the machine's to set.
W_CALL_INLINE void wFrameFill(wFrame *f, wSymbol *routine, int32_t argc, int32_t nresults, wObject *me,
                              wCell *receiver, int32_t line, int32_t localCount, int32_t base) {
    f->argc = argc;
    f->nresults = nresults;
    f->routine = routine;
    f->line = line;
    f->me = me;
    f->receiver = receiver;
    f->localCount = localCount;
    f->base = base;
}

// A call of the routine counts for its marker (FIRSTTIME reads it). After its second call
// the marker stays 2 for good: no store.
W_CALL_INLINE void wRoutineMark(wSymbol *routine) {
    if (__builtin_expect(routine->callMarker != 2, 0)) routine->callMarker = routine->callMarker ? 2 : 1;
}

// Fills the frame and makes it the running one, the caller's frame pushed.
W_CALL_INLINE void wFrameStart(wFrame *f, wSymbol *routine, int32_t argc, int32_t nresults, wObject *me,
                               wCell *receiver, int32_t line, int32_t localCount, int32_t base) {
    wFrameFill(f, routine, argc, nresults, me, receiver, line, localCount, base);
    wRoutineMark(routine);
    f->caller = wCurrentFrame;
    wCallStackPushFrame(wCurrentFrame);
    wCurrentFrame = f;
}

// A call stack holding n frames takes a quick call (one that needs no check of its own
// for the depth, the frame or the call stack's room) when this says so: one comparison
// with wCallRoom, one with Option Stack's limit, which anything may change at any time.
W_CALL_INLINE bool wCallHasRoom(int32_t n) { return n < wCallRoom && n <= wMaxCallDepth; }

// wFrameStart for a quick call, the call stack holding n frames (wCallHasRoom).
W_CALL_INLINE void wFrameStartQuick(wPtrArray *cs, int32_t n, wFrame *f) {
    f->caller = wCurrentFrame;
    cs->slots[n] = wCurrentFrame;
    cs->count = n + 1;
    cs->free--;
    wCurrentFrame = f;
}

// The locals of a call of the routine with argc arguments: its own, at least one.
W_CALL_INLINE int32_t wCallLocalsCount(const wSymbol *routine, int32_t argc) {
    int32_t count = wCallLocalsOf(routine);
    if (count < argc) count = argc;
    return count < 1 ? 1 : count;
}

// wCallEnter for the common call from the loop, its argument count already known to fit
// the routine's and its frame's local count `count` (wCallLocalsCount's): no receiver,
// every argument a declared one, and a frame at this depth with room for the locals
// already. Anything else takes the general way.
// A caller that knows the routine's marker is 2 already passes `mark` false.
W_CALL_INLINE wFrame *wCallEnterSized(wSymbol *routine, int32_t argc, int32_t nresults, int32_t count,
                                      wObject *me = nullptr, bool mark = true) {
    wPtrArray *cs = wCallStack;
    const int32_t n = cs->count;
    const int32_t first = wDataStack.count - argc;
    if (!wCallHasRoom(n) || first < 0) return wCallEnter(routine, argc, nresults, me, nullptr);
    wFrame *f = wFramePool[n + 1];
    if (count > f->localCapacity) return wCallEnter(routine, argc, nresults, me, nullptr);
    wFrameMoveArguments(wDataStack.cells + first, f->locals, argc);
    wFrameEmptyLocals(f->locals, argc, count);
    wDataStack.count = first;
    wFrameFill(f, routine, argc, nresults, me, nullptr, 0, count, first);
    if (mark) wRoutineMark(routine);
    wFrameStartQuick(cs, n, f);
    return f;
}

// wCallEnterSized for a routine whose locals are not counted yet.
W_CALL_INLINE wFrame *wCallEnterCounted(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me = nullptr) {
    return wCallEnterSized(routine, argc, nresults, wCallLocalsCount(routine, argc), me);
}

// wCallEnterCounted for a count not checked yet.
W_CALL_INLINE wFrame *wCallEnterPlain(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me = nullptr) {
    if (argc > routine->required + routine->optional || argc < routine->required)
        return wCallEnter(routine, argc, nresults, me, nullptr);
    return wCallEnterCounted(routine, argc, nresults, me);
}

// wCallLeave for a call the machine entered in its own loop (never the main program's):
// also gives back the current object and the reference the frame held. A local's value is
// released; a number is left as it is, as the next call fills every local before use.
W_CALL_INLINE void wCallLeaveInLoop(wFrame *f) {
    // Such a frame has one local at least (wCallLocalsCount).
    wCell *c = f->locals, *end = c + f->localCount;
    do {
        if (c->type != W_NUMBER && wTypeTable[c->type].release) wCellClear(c);
    } while (++c != end);
    if (wDataStack.count - f->base != f->nresults) wStackSettle(f->base, f->nresults);
    // The frame it pushed is the one in the call stack's top slot.
    wPtrArray *cs = wCallStack;
    cs->count--;
    cs->free++;
    wCurrentFrame = f->caller;
    if (f->popsObject) {
        f->popsObject = 0;
        wObjectStackPop();
        if (f->held.type != W_NOTHING) {
            wCell h = f->held;
            f->held.type = W_NOTHING;
            wCellClear(&h);
        }
    }
}

#undef W_CALL_INLINE
