#include "engine/call.h"
#include "engine/call_frames.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <unordered_map>

#include "engine/compiler.h"
#include "engine/containers.h"
#include "engine/error.h"
#include "engine/nested.h"
#include "engine/object.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "engine/vm.h"
#include "engine/wstring.h"

wPtrArray *wCallStack = nullptr;
wFrame *wGlobalFrame = nullptr;
int32_t wNativeCallDepth = 0;
int32_t wMaxCallDepth = 1024;
wFrame **wFramePool = nullptr;
int32_t wFramePoolSize = 0;
int32_t wCallRoom = 0;

namespace {

// ---- frames ----

// A frame holds no reference and has pushed no Me while it is not running (call_frames.h).
wFrame *newFrame() {
    auto *f = static_cast<wFrame *>(wMemAlloc(sizeof(wFrame)));
    f->held.type = W_NOTHING;
    f->popsObject = 0;
    return f;
}

wFrame *frameAtSlow(int32_t depth);

inline wFrame *frameAt(int32_t depth) {
    if (__builtin_expect(depth < wFramePoolSize, 1))
        if (wFrame *f = wFramePool[depth]) return f;
    return frameAtSlow(depth);
}

// Frames 1..readyFrames of the pool all exist (frames are never freed).
int32_t readyFrames = 0;

// wCallRoom for the frames, the global frame and the call stack as they are now.
void fitCallRoom() {
    wPtrArray *cs = wCallStack;
    if (!wGlobalFrame || !cs) {
        wCallRoom = 0;
        return;
    }
    while (readyFrames + 1 < wFramePoolSize && wFramePool[readyFrames + 1]) ++readyFrames;
    // n frames held: the next call's frame is at depth n + 1, and the n-th slot must be free.
    int32_t room = readyFrames;
    if (room > cs->count + cs->free) room = cs->count + cs->free;
    if (room > wMostCallFrames) room = wMostCallFrames;
    wCallRoom = room;
}

wFrame *frameAtSlow(int32_t depth) {
    if (depth >= wFramePoolSize) {
        int32_t n = wFramePoolSize ? wFramePoolSize : 64;
        while (n <= depth) n *= 2;
        wFramePool = static_cast<wFrame **>(wMemRealloc(wFramePool, sizeof(wFrame *) * static_cast<size_t>(n)));
        wFramePoolSize = n;
    }
    wFrame *f = wFramePool[depth];
    if (!f) {
        // The frames below it too (depth 1 is only ever used by a call from native code
        // with nothing running): wCallRoom counts the depths whose frames all exist.
        for (int32_t d = readyFrames + 1; d < depth; ++d)
            if (!wFramePool[d]) wFramePool[d] = newFrame();
        f = wFramePool[depth] = newFrame();
        fitCallRoom();
    }
    return f;
}

// Room for n local cells. The frame's previous call has released its cells, so moving
// them is safe.
inline void reserveLocals(wFrame *f, int32_t n) {
    if (n <= f->localCapacity) return;
    int32_t cap = f->localCapacity ? f->localCapacity : 8;
    while (cap < n) cap *= 2;
    f->locals = static_cast<wCell *>(wMemRealloc(f->locals, sizeof(wCell) * static_cast<size_t>(cap)));
    f->localCapacity = cap;
}

// A frame cut off by a caught error lets go of everything it held.
void abandonFrame(wFrame *f) {
    if (f == wGlobalFrame) return;
    wFrameClearLocals(f);
    if (f->held.type != W_NOTHING) wCellClear(&f->held);
    f->popsObject = 0;
}

// ---- limits ----

[[noreturn]] void tooDeep(int32_t n) {
    wErrorRaise(W_ERR_INTERNAL, "Número máximo de llamadas recursivas excedido (%d)."_cp, n);
}

// Calls the machine makes inside its own loop use no native stack; these many frames are
// the most the call stack holds, whatever Option Stack says.
constexpr int32_t kMostFrames = wMostCallFrames;

// A call made from native code (the host, a builtin, a constructor, a finalizer) nests
// native calls, so the native stack bounds the depth whatever Option Stack says: such a
// call that starts with less than this much stack left is refused with the recursion
// error, which leaves room to raise and report it.
#if defined(__SANITIZE_ADDRESS__)
constexpr uintptr_t kStackReserve = 1024 * 1024;
#else
constexpr uintptr_t kStackReserve = 256 * 1024;
#endif

// Lowest stack address a call may start at, per thread: 0 until known, 1 when the thread's
// stack cannot be found (no check then).
thread_local uintptr_t stackFloor = 0;

}  // namespace

// The top of the main thread's stack, noted by the C library as the program starts.
extern "C" void *__libc_stack_end;

namespace {

// The main thread's stack: its size limit below the top the C library noted. (The thread
// library finds it by reading /proc/self/maps, some 500 lines in a program with windows,
// which cost a runtime's start about 1M instructions.) The kernel leaves that much room
// below the top free. False when the limit is unlimited or this is another thread.
bool mainThreadStack(uintptr_t &low, size_t &size) {
    rlimit limit{};
    if (getpid() != gettid() || getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t top = (reinterpret_cast<uintptr_t>(__libc_stack_end) + page - 1) & ~(page - 1);
    size = static_cast<size_t>(limit.rlim_cur) & ~(page - 1);
    if (size == 0 || size >= top) return false;
    low = top - size;
    return true;
}

// Out of line: its locals would make every caller's frame larger.
[[gnu::noinline]] uintptr_t findStackFloor() {
    uintptr_t low = 0;
    size_t size = 0;
    if (!mainThreadStack(low, size)) {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return 1;
        void *addr = nullptr;
        int rc = pthread_attr_getstack(&attr, &addr, &size);
        pthread_attr_destroy(&attr);
        if (rc != 0 || !addr || size == 0) return 1;
        low = reinterpret_cast<uintptr_t>(addr);
    }
    uintptr_t reserve = kStackReserve < size / 2 ? kStackReserve : size / 2;
    return low + reserve;
}

inline void checkNativeStack() {
    uintptr_t floor = stackFloor;
    if (floor == 0) floor = stackFloor = findStackFloor();
    if (reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < floor) tooDeep(wCallStack->count);
}

// ---- argument counts ----

// The common case inline; a count that does not fit gets the compiler's check and its error.
inline void checkArgCount(const wSymbol *r, int32_t argc) {
    if (argc == r->required) return;
    if (argc > r->required && (r->varArgs || argc <= r->required + r->optional)) return;
    wCheckArgCount(r, argc);
}

// ---- the error report's view of the frames ----

wFrame *frameAtDepth(int depth) {
    if (depth == 0) return wCurrentFrame;
    if (!wCallStack || depth > wCallStack->count) return nullptr;
    return static_cast<wFrame *>(wCallStack->slots[wCallStack->count - depth]);
}

// A very deep recursion is reported by its innermost frames: the report stays readable and
// its cost bounded.
constexpr int kReportedFrames = 4096;

bool reportFrame(int depth, wErrorFrame *out) {
    if (depth >= kReportedFrames) return false;
    wFrame *f = frameAtDepth(depth);
    if (!f) return false;
    const wSymbol *r = f->routine;
    out->routine = (!r || r->number == wGlobalScope) ? nullptr : r->name;
    out->line = f->line;
    return true;
}

// The report shows this much of a value's text: a huge value (a string of a gigabyte, a
// list nested without end) shows its start and its size.
constexpr size_t kReportedTextBytes = 1024;

void appendLocal(std::string &out, const wSymbol *v, const wCell *cell) {
    if (!v || !v->name || v->name[0] == '_' || !cell) return;
    // Raising an error here would replace the one being reported: a value with no text
    // (none should be in a variable) is shown as "?".
    if (!wTypeTable[cell->type].toText) {
        out += std::string(" ") + v->name + " = ?\n";
        return;
    }
    bool cut = false;
    const std::string text = wCellTextStart(cell, 1, 0, kReportedTextBytes, &cut);
    out += ' ';
    out += v->name;
    out += " = ";
    // As a C string, as the text of a value always is.
    out += text.c_str();
    if (cut) {
        const wCell *shown = cell->type == W_VARPTR ? cell->target : cell;
        out += " ...";
        if (shown->type == W_STRING) out += " (longitud: " + std::to_string(wStringLength(shown)) + ")";
        if (shown->type == W_LIST) out += " (elementos: " + std::to_string(shown->list->count) + ")";
        if (shown->type == W_TABLE) out += " (elementos: " + std::to_string(shown->table->count) + ")";
        if (shown->type == W_ARRAY) out += " (elementos: " + std::to_string(shown->array->cellCount) + ")";
    }
    out += '\n';
}

const wCell *globalCell(int32_t n) {
    if (!wGlobalFrame || n < 1 || n > wGlobalFrame->localCount) return nullptr;
    return &wGlobalFrame->locals[n - 1];
}

char *reportLocals(int depth, char *text) {
    wFrame *f = frameAtDepth(depth);
    if (!f || !f->routine || f->routine->kind == W_KIND_BUILTIN) return text;
    const wSymbol *r = f->routine;
    std::string out;
    // Every variable of the routine in the order it was declared: those with a slot of
    // their own, and the names that stand for a global (Shared, Static).
    for (int32_t n = 1, count = wSymbolCount(); n <= count; ++n) {
        const wSymbol *v = wSymbolAt(n);
        if (!v || v->parent != r->number || (v->kind != W_KIND_VARIABLE && v->kind != W_KIND_CONSTANT)) continue;
        if (v->alias) {
            const wSymbol *g = wSymbolAt(v->alias);
            if (g && g->parent == wGlobalScope) appendLocal(out, v, globalCell(g->childNumber));
        } else if (v->childNumber >= 1 && v->childNumber <= f->localCount) {
            appendLocal(out, v, &f->locals[v->childNumber - 1]);
        }
    }
    return wCStrAppend(text, out.c_str());
}

bool tryActive() { return wCatchStack && wCatchStack->count > 0; }

// ---- finalizers ----

struct NativeCall {
    NativeCall() { ++wNativeCallDepth; }
    ~NativeCall() { --wNativeCallDepth; }
    NativeCall(const NativeCall &) = delete;
    NativeCall &operator=(const NativeCall &) = delete;
};

void callFinalize(wSymbol *method, wObject *instance) {
    NativeCall depth;
    wCallRoutine(method, 0, 0, instance, nullptr);
}

// ---- event classes ----

std::unordered_map<int32_t, wSymbol *> *eventClasses = nullptr;

// The frame of a builtin, made the running frame: the builtin reads its argument count
// from it, and an error it raises reports the caller's line.
inline void enterBuiltin(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me, wCell *receiver,
                         int32_t base) {
    wFrame *f = frameAt(wCallStack->count + 1);
    reserveLocals(f, 1);
    wFrameEmptyLocals(f->locals, 0, 1);
    wFrameStart(f, routine, argc, nresults, me, receiver, wCurrentFrame ? wCurrentFrame->line : 0, 1, base);
}

// A frame for a Sub or Function, with its arguments moved into its locals, made the
// running frame.
wFrame *enterScript(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me, wCell *receiver) {
    const int32_t given = argc < routine->required + routine->optional ? argc : routine->required + routine->optional;
    const int32_t surplus = argc - given;
    int32_t declared = wCallLocalsOf(routine);
    if (declared < given) declared = given;
    const int32_t count = declared + surplus;

    const bool global = !wGlobalFrame;
    wFrame *f = global ? newFrame() : frameAt(wCallStack->count + 1);
    const int32_t cells = count > 0 ? count : 1;
    reserveLocals(f, cells);
    wCell *locals = f->locals;
    // The arguments move from the stack into the locals: the declared ones (required and
    // given optional) into locals 1.., any surplus after the routine's own locals. Every
    // other local starts as nothing with no declared type.
    const int32_t first = wDataStack.count - argc;
    wCell *args = wDataStack.cells + first;
    wFrameMoveArguments(args, locals, given);
    wFrameEmptyLocals(locals, given, cells);
    for (int32_t i = given; i < argc; ++i) {
        wCell *src = &args[i];
        wCell *dst = &locals[declared + (i - given)];
        dst->type = src->type;
        dst->bits = src->bits;
        src->type = W_NOTHING;
    }
    wDataStack.count = first;
    wFrameStart(f, routine, argc, nresults, me, receiver, 0, cells, first);
    if (global) {
        wGlobalFrame = f;
        fitCallRoom();
    }
    return f;
}

}  // namespace

void wVmInit() {
    if (wCallStack) wVmReset();
    if (!wCallStack) wCallStack = wPtrArrayNew(128);
    if (!wCatchStack) wCatchStack = wPtrArrayNew(8);
    wCurrentFrame = nullptr;
    wGlobalFrame = nullptr;
    fitCallRoom();
    wErrorVm.frame = reportFrame;
    wErrorVm.locals = reportLocals;
    wErrorVm.tryActive = tryActive;
    wObjectCallFinalize = callFinalize;
}

void wCallRoutine(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me, wCell *receiver) {
    if (!wCallStack) wVmInit();
    if (wCallStack->count > wMaxCallDepth) tooDeep(wMaxCallDepth);
    checkNativeStack();
    if (!routine) wErrorRaise(W_ERR_INTERNAL, "Rutina nula (wCallRoutine)");
    checkArgCount(routine, argc);
    const int32_t kind = routine->kind;
    if (argc < 0 || argc > wStackHeight()) wStackUnderflow("Stack underflow (wCallRoutine)");

    if (kind == W_KIND_BUILTIN) {
        if (!routine->builtin)
            wErrorRaise(W_ERR_COMMAND, "No se puede ejecutar %s %s (wCallRoutine)", routine->name,
                        wSymbolKindText(kind));
        const int32_t base = wStackHeight() - argc;
        enterBuiltin(routine, argc, nresults, me, receiver, base);
        routine->builtin();
        wStackSettle(base, nresults);
        wCurrentFrame = wCallStackPopFrame();
        return;
    }
    if (kind != W_KIND_FUNCTION && kind != W_KIND_SUB)
        wErrorRaise(W_ERR_COMMAND, "No se puede ejecutar %s %s (wCallRoutine)", routine->name, wSymbolKindText(kind));

    // The main program run again (code compiled later replaced it) runs in the global frame,
    // whose locals are the globals; anything else gets a fresh frame.
    if (wGlobalFrame && routine->number == wGlobalScope && routine->number) {
        wGlobalFrameFit();
        wFrame *f = wGlobalFrame;
        f->argc = argc;
        f->nresults = nresults;
        f->line = 0;
        f->me = me;
        f->receiver = receiver;
        wStackDropCells(argc);
        routine->callMarker = routine->callMarker ? 2 : 1;
        const int32_t base = wStackHeight();
        wCallStackPushFrame(wCurrentFrame);
        wCurrentFrame = f;
        wRunCode(routine);
        wStackSettle(base, nresults);
        wCurrentFrame = wCallStackPopFrame();
        return;
    }

    wFrame *f = enterScript(routine, argc, nresults, me, receiver);
    wRunCode(routine);
    wCallLeave(f);
}

// A builtin called from the machine's loop: the checks wCallRoutine makes for any caller,
// without the dispatch on the routine's kind, and the results settled only when the
// builtin left a different count.
void wCallBuiltin(wSymbol *routine, int32_t argc, int32_t nresults, wCell *receiver) {
    wPtrArray *cs = wCallStack;
    if (cs->count > wMaxCallDepth) tooDeep(wMaxCallDepth);
    checkNativeStack();
    checkArgCount(routine, argc);
    const int32_t base = wDataStack.count - argc;
    if (argc < 0 || base < 0) wStackUnderflow("Stack underflow (wCallRoutine)");
    enterBuiltin(routine, argc, nresults, nullptr, receiver, base);
    routine->builtin();
    if (wDataStack.count - base != nresults) wStackSettle(base, nresults);
    wCurrentFrame = wCallStackPopFrame();
}

// wCallBuiltin for a call whose counts the preparer checked. With room for a quick call
// the builtin's frame is filled at once: a builtin has no locals of its own (it reads its
// arguments on the data stack), so the frame gets none, and no code reads a builtin's call
// marker, so it is not kept. Anything else takes wCallBuiltin's way, which raises its
// errors.
void wCallBuiltinCounted(wSymbol *routine, int32_t argc, int32_t nresults) {
    wPtrArray *cs = wCallStack;
    const int32_t n = cs->count;
    const int32_t base = wDataStack.count - argc;
    if (!wCallHasRoom(n) || base < 0) {
        wCallBuiltin(routine, argc, nresults);
        return;
    }
    checkNativeStack();
    wFrame *f = wFramePool[n + 1];
    wFrame *caller = wCurrentFrame;
    wFrameFill(f, routine, argc, nresults, nullptr, nullptr, caller ? caller->line : 0, 0, base);
    wFrameStartQuick(cs, n, f);
    routine->builtin();
    // Read back from the frame, which is running again: nothing has to live across the
    // builtin's call.
    f = wCurrentFrame;
    if (wDataStack.count - f->base != f->nresults) wStackSettle(f->base, f->nresults);
    wCurrentFrame = wCallStackPopFrame();
}

wFrame *wCallEnter(wSymbol *routine, int32_t argc, int32_t nresults, wObject *me, wCell *receiver) {
    if (wCallStack->count > wMaxCallDepth) tooDeep(wMaxCallDepth);
    if (wCallStack->count >= kMostFrames) tooDeep(wCallStack->count);
    checkArgCount(routine, argc);
    if (argc > wStackHeight()) wStackUnderflow("Stack underflow (wCallRoutine)");
    wFrame *f = enterScript(routine, argc, nresults, me, receiver);
    // The call stack may have grown: later calls at this depth take the quick way.
    fitCallRoom();
    return f;
}

void wCallLeave(wFrame *f) {
    // Locals of every call but the main program's go now; the global frame keeps its cells,
    // which are the global variables.
    if (f != wGlobalFrame) wFrameClearLocals(f);
    if (wDataStack.count - f->base != f->nresults) wStackSettle(f->base, f->nresults);
    wCurrentFrame = wCallStackPopFrame();
}

void wCallStackUnwind(int32_t depth) {
    if (!wCallStack) return;
    if (depth < 0) depth = 0;
    while (wCallStack->count > depth) {
        wFrame *f = wCurrentFrame;
        if (f) abandonFrame(f);
        wCurrentFrame = wCallStackPopFrame();
    }
}

void wVmReset() {
    wCallStackUnwind(0);
    if (wCallStack) wCallStack->free += wCallStack->count, wCallStack->count = 0;
    if (wGlobalFrame) {
        wFrame *g = wGlobalFrame;
        wGlobalFrame = nullptr;
        wFrameClearLocals(g);
        wMemFree(g->locals);
        wMemFree(g);
    }
    fitCallRoom();
    wCurrentFrame = nullptr;
    if (wCatchStack) wCatchStack->free += wCatchStack->count, wCatchStack->count = 0;
    wHalt = 0;
    wNativeCallDepth = 0;
    wPrintFile = nullptr;
    wPrintFileNumber = 0;
}

void wGlobalFrameFit() {
    wFrame *g = wGlobalFrame;
    const wSymbol *scope = wSymbolAt(wGlobalScope);
    if (!g || !scope) return;
    int32_t n = wCallLocalsOf(scope);
    if (n <= g->localCount) return;
    int32_t old = g->localCount;
    if (n > g->localCapacity) {
        g->locals = static_cast<wCell *>(wMemRealloc(g->locals, sizeof(wCell) * static_cast<size_t>(n)));
        g->localCapacity = n;
    }
    for (int32_t i = old; i < n; ++i) {
        g->locals[i].type = W_NOTHING;
        g->locals[i].declared = 0;
    }
    g->localCount = n;
}

// ---- native objects ----

void wSetNativeMe(wSymbol *, void *pointer) {
    wObject *me = wCurrentFrame ? wCurrentFrame->me : nullptr;
    if (!me) wErrorRaise(W_ERR_INTERNAL, "No hay instancia Me para el objeto nativo (wSetNativeMe)");
    me->native = pointer;
    if (wObjectTrace) {
        char line[512];
        std::snprintf(line, sizeof line, "created %s at %p\n", me->cls->name, static_cast<void *>(me));
        wConsoleWrite(stdout, line);
    }
}

void wPushNativeObject(wSymbol *classHolder, int32_t managed, void *pointer) {
    if (!classHolder) wErrorRaise(W_ERR_INTERNAL, "Clase nula (wPushNativeObject)");
    wObject *o = wObjectNew(classHolder->number, managed);
    o->native = pointer;
    wCellSetObject(wStackPush(), o);
}

// ---- event callbacks ----

void wEventClassSet(int32_t eventType, wSymbol *cls) {
    if (!eventClasses) eventClasses = new std::unordered_map<int32_t, wSymbol *>();
    (*eventClasses)[eventType] = cls;
}

void wEventClassesClear() {
    if (eventClasses) eventClasses->clear();
}

wSymbol *wEventClassOf(int32_t eventType) {
    if (!eventClasses) return nullptr;
    auto it = eventClasses->find(eventType);
    if (it == eventClasses->end()) it = eventClasses->find(-1);
    return it == eventClasses->end() ? nullptr : it->second;
}

void wCallEventCallback(const wEventCallback *binding, int32_t eventType, void *event, void (*freeEvent)(void *)) {
    struct Owned {
        void *event;
        void (*release)(void *);
        wObject *holder = nullptr;
        ~Owned() {
            if (holder) holder->native = nullptr;
            if (release && event) release(event);
        }
    } owned{event, freeEvent};
    if (wHalt || !binding || !binding->routine) return;
    wSymbol *routine = binding->routine;
    if (routine->required != 1 || routine->optional != 0 || routine->varArgs)
        wErrorRaise(W_ERR_ARGCOUNT, "The callback routine %s must take 1 arg, not %d", routine->name,
                    routine->required);
    wSymbol *cls = wEventClassOf(eventType);
    if (!cls) wErrorRaise(W_ERR_MISSING, "No hay una clase para el evento %d", eventType);
    wPushNativeObject(cls, 1, event);
    // A reference of our own keeps the instance until it has let go of the event, even when
    // the routine dropped it.
    wObject *o = wStackPeek(0)->object;
    o->refCount++;
    wCell hold{};
    hold.type = W_OBJECT;
    hold.object = o;
    owned.holder = o;
    try {
        NativeCall depth;
        // A method runs with its instance as the current object, as any method call does.
        wObjectStackScope current(binding->me);
        wCallRoutine(routine, 1, 0, binding->me, nullptr);
    } catch (...) {
        o->native = nullptr;
        owned.holder = nullptr;
        wCellClear(&hold);
        throw;
    }
    o->native = nullptr;
    owned.holder = nullptr;
    wCellClear(&hold);
}
