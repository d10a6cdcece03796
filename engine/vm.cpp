// The dispatch loop: the machine's second job, running code. Each handler reads its
// operands, works on the data stack and continues with the next instruction through the
// prepared form (one indirect jump per instruction, no switch bounds check). Checking code
// and preparing it are the first job, in vm_prepare.cpp: code is checked once before its
// first run, so the loop itself needs no bounds checks (every opcode is known, its operands
// lie inside the code, every jump lands on an instruction and the last instruction cannot
// run off the end).
//
// Handlers keep a value on the stack until they are done with it: an error raised half-way
// leaves every value where the Try handler (or nobody, when the process ends) releases it.
#include "engine/vm.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "engine/call.h"
#include "engine/call_frames.h"
#include "engine/code.h"
#include "engine/containers.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/literal.h"
#include "engine/object.h"
#include "engine/opcodes.h"
#include "engine/source.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "engine/vm_prepare.h"
#include "engine/wstring.h"

wPtrArray *wCatchStack = nullptr;
int32_t wHalt = 0;
int64_t wVmBudget = -1;
std::FILE *wPrintFile = nullptr;
int32_t wPrintFileNumber = 0;

namespace {

// The loop is one large function: its helpers are inlined where the compiler would not.
// An unoptimised build keeps them calls: inlined there, their locals would each take a slot
// of the loop's frame, whose size bounds how deeply native calls nest.
#if defined(__OPTIMIZE__)
#define HOT inline __attribute__((always_inline))
#else
#define HOT inline
#endif

int32_t runDepth = 0;

// ---- cells and slots ----

[[noreturn]] void badSlot(int32_t slot) {
    wErrorRaise(W_ERR_INTERNAL, "Variable %d fuera del marco de la rutina (wVariableCell)", slot);
}

wCell *slotCellSlow(wFrame *frame, int32_t slot) {
    // Globals compiled after the global frame was made (code loaded at run time) get their
    // cells on first use.
    if (wGlobalFrame && (slot < 0 || frame == wGlobalFrame)) {
        wGlobalFrameFit();
        int32_t n = slot < 0 ? -slot : slot;
        if (n <= wGlobalFrame->localCount) return &wGlobalFrame->locals[n - 1];
    }
    badSlot(slot);
}

HOT wCell *slotCell(wFrame *frame, int32_t slot) {
    if (slot > 0) {
        if (slot <= frame->localCount) return &frame->locals[slot - 1];
    } else if (slot < 0) {
        wFrame *g = wGlobalFrame;
        if (g && -slot <= g->localCount) return &g->locals[-slot - 1];
    }
    return slotCellSlow(frame, slot);
}

// The slot after a hidden variable's (its companion: limit and step, collection and state).
inline int32_t nextSlot(int32_t slot) { return slot > 0 ? slot + 1 : slot - 1; }

// The one empty string, shared by every EMPTYSTRING.
wCell emptyString{};

const wCell *theEmptyString() {
    if (emptyString.type != W_STRING) wCellSetString(&emptyString, "", 0);
    return &emptyString;
}

// ---- data stack, the machine's own fast forms ----

// A new top cell (nothing in it) for the caller to fill.
HOT wCell *push() {
    return wStackPush();
}

HOT wCell *top() {
    wStackCells &s = wDataStack;
    if (s.count <= 0) wStackUnderflow("Stack underflow (wStackPeek)");
    return &s.cells[s.count - 1];
}

// The top two cells: *r the top, *l the one below.
HOT void topTwo(wCell **l, wCell **r) {
    wStackCells &s = wDataStack;
    if (s.count <= 1) wStackUnderflow("Stack underflow (wStackPeek)");
    *r = &s.cells[s.count - 1];
    *l = &s.cells[s.count - 2];
}

// Removes the top cell, releasing its value while the cell is still on the stack (a
// finalizer the release runs pushes above it).
HOT void dropTop() {
    wStackCells &s = wDataStack;
    wCell *c = &s.cells[s.count - 1];
    if (auto release = wTypeTable[c->type].release) release(c);
    c->type = W_NOTHING;
    s.count--;
}

// Pops the top cell, which holds a number (nothing to release).
HOT void popNumber() {
    wStackCells &s = wDataStack;
    s.cells[s.count - 1].type = W_NOTHING;
    s.count--;
}

// The top cell becomes the number x (its old value released).
HOT void setTopNumber(float x) {
    wCell *c = top();
    if (wTypeTable[c->type].release) wCellClear(c);
    c->type = W_NUMBER;
    c->number = x;
}

HOT void pushCopy(const wCell *src) {
    if (src->type == W_NUMBER) {
        wCell *c = push();
        c->type = W_NUMBER;
        c->number = src->number;
        return;
    }
    const wTypeMethods &t = wTypeTable[src->type];
    if (!t.copy) wCellCannotCopy(src);
    wCell *c = push();
    if (t.retain) t.retain(const_cast<wCell *>(src));
    c->type = src->type;
    c->bits = src->bits;
}

HOT void pushFlag(bool b) {
    wCell *c = push();
    c->type = W_NUMBER;
    c->number = b ? 1.0f : 0.0f;
}

HOT float numberOf(const wCell *c) { return c->type == W_NUMBER ? c->number : wCellToNumber(c); }

HOT bool truth(const wCell *c) {
    if (c->type == W_NUMBER) return c->number != 0 || c->number != c->number;
    return wCellIsTrue(c) != 0;
}

// The comparison of numbers (wNumberCompare), with the common exact case first.
HOT int compareNumbers(float x, float y) {
    if (x == y) return 0;
    double d = static_cast<double>(x) - static_cast<double>(y);
    if (std::fabs(d) < static_cast<double>(1.1920929e-7f)) return 0;  // 2^-23, as wNumberCompare
    return x > y ? 1 : -1;
}

// The six relations of compareNumbers(x, y) to 0, each from the difference alone: within
// 2^-23 is equal, equal infinities are equal (their difference is NaN), and a NaN compares
// below anything.
constexpr double kNumberEpsilon = static_cast<double>(1.1920929e-7f);
HOT double numberDifference(float x, float y) { return static_cast<double>(x) - static_cast<double>(y); }
HOT bool numberEQ(float x, float y) { return x == y || std::fabs(numberDifference(x, y)) < kNumberEpsilon; }
HOT bool numberNE(float x, float y) { return !numberEQ(x, y); }
HOT bool numberLT(float x, float y) { return x != y && !(numberDifference(x, y) > -kNumberEpsilon); }
HOT bool numberLE(float x, float y) { return !(numberDifference(x, y) >= kNumberEpsilon); }
HOT bool numberGT(float x, float y) { return numberDifference(x, y) >= kNumberEpsilon; }
HOT bool numberGE(float x, float y) { return x == y || numberDifference(x, y) > -kNumberEpsilon; }

HOT int compareCells(const wCell *l, const wCell *r) {
    if (l->type == W_NUMBER && r->type == W_NUMBER) return compareNumbers(l->number, r->number);
    return wCellCompare(l, r);
}

HOT bool equalCells(const wCell *l, const wCell *r) {
    if (l->type == W_NUMBER && r->type == W_NUMBER) return compareNumbers(l->number, r->number) == 0;
    return wCellEqual(l, r) != 0;
}

// The integer divisor of Mod and \: a zero one is a division by zero, whatever fraction
// the number had (7 Mod 0.5 divides by 0).
inline int32_t integerDivisor(float x, const char *message) {
    int32_t d = wTruncate(x);
    if (d == 0) wErrorRaise(W_ERR_MATH, "%s", message);
    return d;
}

const char *const kDivZero = "División por cero"_cp;
const char *const kDivZeroPlain = "Division por cero";

// -2147483648 Mod -1 is 0; any other pair divides in 32 bits (the sign follows the left).
HOT float modulo(float a, int32_t d) {
    if (__builtin_expect(d == -1, 0)) return 0;
    return static_cast<float>(wTruncate(a) % d);
}

// ---- names ----

const char *literalText(int32_t k) {
    if (k < 1 || k > wLiteralCount()) wErrorRaise(W_ERR_INTERNAL, "Literal %d fuera de rango", k);
    return wLiteralGetChar(k);
}

wSymbol *symbolOf(int32_t number) {
    wSymbol *s = wSymbolAt(number);
    if (!s) wErrorRaise(W_ERR_INTERNAL, "Simbolo %d fuera de rango", number);
    return s;
}

// The class whose members a value has: its class for an object, else its type's class.
const wSymbol *classOfValue(const wCell *c) {
    if (c->type == W_OBJECT) return c->object->cls;
    const wSymbol *cls = wTypeClassOf(c->type);
    if (!cls) wErrorRaise(W_ERR_INTERNAL, "El tipo %s no tiene clase", wTypeName(c->type));
    return cls;
}

int32_t propertyNumber(const wSymbol *cls, const char *name) {
    if (cls->children)
        for (int32_t i = 1; i <= cls->children->count; ++i) {
            const wSymbol *p = wSymbolAt(static_cast<int32_t>(wPtrToInt(cls->children->slots[i - 1])));
            if (p && p->name && std::strcmp(p->name, name) == 0) return i;
        }
    return 0;
}

// ---- calls ----

struct NativeCall {
    NativeCall() { ++wNativeCallDepth; }
    ~NativeCall() { --wNativeCallDepth; }
    NativeCall(const NativeCall &) = delete;
    NativeCall &operator=(const NativeCall &) = delete;
};

// The instance is Me for the call and the current object around it (a caught error cuts
// the current-object stack back itself).
inline void callOn(wSymbol *method, int32_t argc, int32_t nres, wObject *me) {
    wObjectStackPush(me);
    {
        NativeCall depth;
        wCallRoutine(method, argc, nres, me, nullptr);
    }
    wObjectStackPop();
}

// A new instance whose constructor failed: the reference New held goes, without finalize.
void abandon(wObject *o) {
    if (o->refCount <= 1) wObjectFree(o);
    else o->refCount--;
}

void createObject(int32_t classNumber, int32_t argc, bool managed) {
    wSymbol *cls = symbolOf(classNumber);
    if (!wSymbolIsClass(cls))
        wErrorRaise(W_ERR_INTERNAL, "wObjectNew: el simbolo %d no es una clase", classNumber);
    wSymbol *ctor = wClassConstructor(cls);
    if (cls->flags != 0) {
        // A builtin class whose constructor makes the value itself.
        if (!ctor) wErrorRaise(W_ERR_MISSING, "%s.new() no encontrado", cls->name);
        NativeCall depth;
        wCallRoutine(ctor, argc, 1, nullptr, nullptr);
        return;
    }
    wObject *o = wObjectNew(classNumber, managed ? 1 : 0);
    if (ctor) {
        try {
            callOn(ctor, argc, 0, o);
        } catch (...) {
            abandon(o);
            throw;
        }
    } else if (argc > 0) {
        wStackDropCells(argc);
    }
    wCellSetObject(wStackPush(), o);
}

// ---- calls that run in the loop ----

// A Sub or Function with code, other than the main program, runs inside the caller's loop.
HOT bool runsInLoop(const wSymbol *r) {
    return (r->kind == W_KIND_FUNCTION || r->kind == W_KIND_SUB) && r->code && r->number != wGlobalScope;
}

// Calls made in the loop use no native stack and do not count in wNativeCallDepth.
HOT wFrame *enterInLoop(wSymbol *r, int32_t argc, int32_t nres) { return wCallEnterPlain(r, argc, nres); }

// The instance is Me and the current object for the call; `held` is the reference the
// call gives back when it ends (nothing for Me's own methods).
HOT wFrame *enterMethodInLoop(wSymbol *m, int32_t argc, int32_t nres, wObject *o, const wCell &held) {
    wObjectStackPush(o);
    wFrame *f;
    try {
        f = wCallEnterPlain(m, argc, nres, o);
    } catch (...) {
        wObjectStackPop();
        wCell h = held;
        wCellClear(&h);
        throw;
    }
    f->held = held;
    f->popsObject = 1;
    return f;
}

// The end of a call made in the loop (RETURN, or a halt unwinding it).
HOT void leaveInLoop(wFrame *f) { wCallLeaveInLoop(f); }

// ---- output ----

std::FILE *printStream() { return wPrintFileNumber ? wFileOutputStream(wPrintFileNumber) : nullptr; }

void emitText(const char *text, int32_t length) {
    if (wPrintFileNumber) wFilePrintString(wPrintFileNumber, text, length);
    else wConsoleWrite(text, length);
}

void traceLine(int32_t index) {
    const wSourceLine *l = wSourceGetLine(index);
    if (l) wConsolePrintf("TRACE: %-16s:%-4d %s", l->fileName, l->number, l->text);  // a zero flag beside "-" pads nothing
}

// A keyboard or file line read into the target of Input or Line Input.
void storeLine(wCell *target, const char *line) {
    wCellSetString(target, line, -1);
    if (target->declared) wCellCheckType(target);
}

// ---- Try ----

wCatch **catchPool = nullptr;
int32_t catchPoolSize = 0;

wCatch *catchAt(int32_t depth) {
    if (depth >= catchPoolSize) {
        int32_t n = catchPoolSize ? catchPoolSize * 2 : 16;
        while (n <= depth) n *= 2;
        catchPool = static_cast<wCatch **>(wMemRealloc(catchPool, sizeof(wCatch *) * static_cast<size_t>(n)));
        catchPoolSize = n;
    }
    if (!catchPool[depth]) catchPool[depth] = static_cast<wCatch *>(wMemAlloc(sizeof(wCatch)));
    return catchPool[depth];
}

inline wCatch *innermostCatch() {
    wPtrArray *c = wCatchStack;
    return c && c->count > 0 ? static_cast<wCatch *>(c->slots[c->count - 1]) : nullptr;
}

inline void popCatch() {
    wCatchStack->count--;
    wCatchStack->free++;
}

void truncateJsr(int32_t depth) {
    if (!wJsrStack) return;
    if (wJsrStack->count > depth) wPtrArrayDrop(wJsrStack, wJsrStack->count - depth);
}

// The stacks go back to what they were at STARTCATCH. Releasing the values of the frames
// and of the data stack may run finalizers, so the frames are cut first: a finalizer then
// runs above the frame that catches.
void recover(const wCatch &r) {
    wObjectStackUnwind(r.objectDepth);
    wNativeCallDepth = r.nativeDepth;
    truncateJsr(r.jsrDepth);
    wPrintFileNumber = 0;
    wPrintFile = nullptr;
    if (r.printFile) {
        try {
            wPrintFile = wFileOutputStream(r.printFile);
            wPrintFileNumber = r.printFile;
        } catch (const wError &) {
        }
    }
    wCallStackUnwind(r.callDepth);
    int32_t h = wStackHeight();
    if (h > r.dataDepth) wStackDropCells(h - r.dataDepth);
}

// ---- access modes ----

void applyMode(wCell *target, int32_t mode);

[[noreturn]] void badMode() { wErrorRaise(W_ERR_INTERNAL, "Opcode erroneo siguiendo a lval"); }

[[noreturn]] void forStuck(float counter, float step) {
    char c[wNumberTextSize], s[wNumberTextSize];
    wNumberFormat(c, counter);
    wNumberFormat(s, step);
    wErrorRaise(W_ERR_MATH, "El bucle For no avanza: el contador %s no cambia con el paso %s", c, s);
}

HOT void setTarget(wCell *target) {
    if (__builtin_expect(target == &wStringCharCell, 0)) wCellCheckWritable(target);
    wCell *v = top();
    if (v->type == W_NUMBER) {
        // Numbers are moved by their 4 bytes, as they were written (see wCallRoutine).
        const float x = v->number;
        popNumber();
        if (wTypeTable[target->type].release) wCellClear(target);
        target->type = W_NUMBER;
        target->number = x;
    } else {
        if (!wTypeTable[v->type].copy) wCellCannotCopy(v);
        wStackPop();
        wCellMove(target, v);
    }
    if (target->declared) wCellCheckType(target);
}

void arithmeticMode(wCell *target, int32_t mode) {
    wCellCheckWritable(target);
    float v = wStackPopNumber();
    int32_t d = 0;
    if (mode == wOp::DIV_SET) {
        if (v == 0) wErrorRaise(W_ERR_MATH, "%s", kDivZeroPlain);
    } else if (mode == wOp::IDIV_SET || mode == wOp::MOD_SET) {
        d = integerDivisor(v, kDivZeroPlain);
    }
    if (target->type != W_NUMBER) wCellConvert(target, W_NUMBER);
    float t = target->number;
    float x;
    switch (mode) {
    case wOp::ADD_SET: x = t + v; break;
    case wOp::SUB_SET: x = t - v; break;
    case wOp::MUL_SET: x = t * v; break;
    case wOp::DIV_SET: x = t / v; break;
    case wOp::IDIV_SET: x = std::floor(t / v); break;
    default: x = modulo(t, d); break;
    }
    target->number = x;
    if (target->declared) wCellCheckType(target);
}

void concatMode(wCell *target) {
    wCellCheckWritable(target);
    wCell *v = top();
    if (v->type != W_STRING) wCellConvert(v, W_STRING);
    if (target->type != W_STRING) wCellConvert(target, W_STRING);
    wStringAppend(target, v);
    dropTop();
    if (target->declared) wCellCheckType(target);
}

void applyMode(wCell *target, int32_t mode) {
    switch (mode) {
    case wOp::GET: pushCopy(target); return;
    case wOp::SET: setTarget(target); return;
    case wOp::LVAL: wStackPushVarPtr(target); return;
    case wOp::ADD_SET: case wOp::SUB_SET: case wOp::MUL_SET: case wOp::DIV_SET: case wOp::IDIV_SET:
    case wOp::MOD_SET:
        arithmeticMode(target, mode);
        return;
    case wOp::CONCAT_SET: concatMode(target); return;
    default: badMode();
    }
}

// INDEX: the element of the collection below the indexes; the collection cell leaves the
// stack in the same step, its value kept until the mode has used the element (a
// collection made on the fly dies only then).
void indexMode(int32_t n, int32_t mode) {
    wCell *coll = wStackPeek(n);
    wCell *elem;
    wCell *ix = top();
    if (n == 1 && coll->type == W_LIST && ix->type == W_NUMBER) {
        // l[i] with a number: the element straight away (the index holds nothing to release).
        elem = wListItem(coll->list, wTruncate(ix->number));
        dropTop();
    } else if (n == 1 && coll->type == W_TABLE) {
        elem = wTableItem(coll->table, ix);
        dropTop();
    } else {
        elem = wCellIndex(coll, n);
    }
    if (!elem) wErrorRaise(W_ERR_INDEX, "Indice fuera de rango");
    wCell *c = top();
    wCell held = *c;
    c->type = W_NOTHING;
    wStackPop();
    try {
        applyMode(elem, mode);
    } catch (...) {
        wCellClear(&held);
        throw;
    }
    wCellClear(&held);
}

// PROPBYNAME: a property of the object a varptr points at.
void propertyByName(int32_t k, int32_t mode) {
    wCell *vp = top();
    if (vp->type != W_VARPTR) wErrorRaise(W_ERR_INTERNAL, "Se esperaba puntero a variable en el Stack (PROPBYNAME)");
    wCell *target = vp->target;
    const char *name = literalText(k);
    const wSymbol *cls = classOfValue(target);
    int32_t p = target->type == W_OBJECT ? propertyNumber(cls, name) : 0;
    if (p == 0 || p > target->object->propertyCount)
        wErrorRaise(W_ERR_MISSING, "Propiedad %s.%s no encontrada", cls->name, name);
    wObject *o = target->object;
    // The reference the varptr took goes back without a release: the variable still holds
    // the instance.
    vp->type = W_NOTHING;
    wStackPop();
    o->refCount--;
    applyMode(wObjectProperty(o, p), mode);
}

// ---- methods ----

// A method call. An object's Sub or Function method runs in the loop: the frame is
// returned for the loop to enter. Anything else (a builtin method, a method of a value)
// runs here, and null is returned.
wFrame *callMethod(int32_t argc, int32_t nres) {
    wCell *rc = top();
    if (rc->type != W_ROUTINE) wErrorRaise(W_ERR_INTERNAL, "Se esperaba Routine en el stack (CALLMETHOD)");
    wSymbol *method = rc->routine;
    wCell *vp = wStackPeek(1);
    if (vp->type != W_VARPTR) wErrorRaise(W_ERR_INTERNAL, "Se esperaba VarPtr, no %s", wTypeName(vp->type));
    wCell *target = vp->target;
    // The reference the varptr took is on the value the target held when it was taken
    // (nothing ran since): keep that value, to give the reference back after the call even
    // if the method changes the variable.
    wCell held{};
    held.type = target->type;
    held.bits = target->bits;
    wStackPop();
    vp->type = W_NOTHING;
    wStackPop();
    if (held.type == W_OBJECT && runsInLoop(method)) return enterMethodInLoop(method, argc, nres, held.object, held);
    try {
        if (held.type == W_OBJECT) {
            callOn(method, argc, nres, held.object);
        } else {
            wCell receiver{};
            receiver.type = W_VARPTR;
            receiver.target = target;
            NativeCall depth;
            wCallRoutine(method, argc, nres, nullptr, &receiver);
        }
    } catch (...) {
        wCellClear(&held);
        throw;
    }
    wCellClear(&held);
    return nullptr;
}

// A builtin method of the value in `target` (not an object): called as callMethod calls it,
// the reference a pointer to the target would take held for the call.
[[gnu::noinline]] void callValueMethod(wSymbol *method, wCell *target, int32_t argc, int32_t nres) {
    wCellRetain(target);
    wCell held{};
    held.type = target->type;
    held.bits = target->bits;
    try {
        wCell receiver{};
        receiver.type = W_VARPTR;
        receiver.target = target;
        NativeCall depth;
        wCallBuiltin(method, argc, nres, &receiver);
    } catch (...) {
        wCellClear(&held);
        throw;
    }
    wCellClear(&held);
}

// ---- containers ----

void setList(int32_t first, int32_t n) {
    wCell *container = wStackPeek(n);
    for (int32_t i = 0; i < n; ++i) {
        wCell key{};
        key.type = W_NUMBER;
        key.number = static_cast<float>(first + i);
        wCellInsert(container, &key, wStackPeek(n - 1 - i));
    }
    wStackDropCells(n);
}

void setMap(int32_t n) {
    wCell *table = wStackPeek(2 * n);
    for (int32_t i = 0; i < n; ++i) wCellInsert(table, wStackPeek(2 * n - 1 - 2 * i), wStackPeek(2 * n - 2 - 2 * i));
    wStackDropCells(2 * n);
}

void getSlice() {
    int32_t last = wStackPopInt();
    int32_t first = wStackPopInt();
    wCell *coll = top();
    if (last < 0) last = wCellCount(coll) + last + 1;
    wCell *moved = wStackPush();
    moved->type = coll->type;
    moved->bits = coll->bits;
    coll->type = W_NOTHING;
    wCellSlice(coll, moved, first, last);
    wStackDropCells(1);
}

void initArray(int32_t dims) {
    wCell *c = top();
    wCell initial = *c;
    c->type = W_NOTHING;
    wStackPop();
    wArray *a;
    try {
        a = wArrayNew(dims, &initial);
    } catch (...) {
        wCellClear(&initial);
        throw;
    }
    wCellClear(&initial);
    wCellSetArray(wStackPush(), a);
}

// Membership: a key of a table, an element of a list or an array, a piece of a string.
bool contains(const wCell *item, wCell *coll) {
    switch (coll->type) {
    case W_TABLE:
        return (item->type == W_STRING || wTypeTable[item->type].numeric) && wTableHasKey(coll->table, item);
    case W_LIST:
        for (int32_t i = 1; i <= wListCount(coll->list); ++i)
            if (equalCells(item, wListItem(coll->list, i))) return true;
        return false;
    case W_ARRAY: {
        wCell *cells = wArrayCells(coll->array);
        for (int32_t i = 0; i < coll->array->cellCount; ++i)
            if (equalCells(item, &cells[i])) return true;
        return false;
    }
    case W_STRING: {
        wCell text{};
        text.type = W_NOTHING;
        wCellCopy(&text, item);
        struct Hold {
            wCell *c;
            ~Hold() { wCellClear(c); }
        } hold{&text};
        if (text.type != W_STRING) wCellConvert(&text, W_STRING);
        return wStringInstr(coll, &text, 1) > 0;
    }
    default:
        wErrorRaise(W_ERR_INDEX, "No se puede iterar a traves de un %s", wTypeName(coll->type));
    }
}

// ---- loops ----

// One step of For Each into the loop variables (typed ones keep their type).
bool iterate(wFrame *frame, int32_t c, int32_t k, int32_t v) {
    wCell *coll = slotCell(frame, c);
    wCell *state = slotCell(frame, nextSlot(c));
    wCell *key = slotCell(frame, k);
    wCell *value = v ? slotCell(frame, v) : nullptr;
    // For Each x In a list, x untyped: the list's own step (wListIterateOp) without the
    // calls that reach it, and a number stored in place when x holds nothing to release.
    if (coll->type == W_LIST && !value && state->type == W_INTEGER && !key->declared && state->integer >= 0 &&
        state->integer < coll->list->count) {
        const wCell *e = wListItem(coll->list, ++state->integer);
        if (e->type == W_NUMBER && !wTypeTable[key->type].release) {
            key->type = W_NUMBER;
            key->number = e->number;
        } else {
            wCellCopy(key, e);
        }
        return true;
    }
    if (!wCellIterate(coll, state, key, value)) return false;
    if (key->declared) wCellCheckType(key);
    if (value && value->declared) wCellCheckType(value);
    return true;
}

// ---- helpers of the loop ----

HOT bool equalTop() {
    wCell *l, *r;
    topTwo(&l, &r);
    return equalCells(l, r);
}

HOT int compareTop() {
    wCell *l, *r;
    topTwo(&l, &r);
    return compareCells(l, r);
}

inline wCell *meProperty(wFrame *frame, int32_t p) {
    wObject *me = frame->me;
    if (!me) wErrorRaise(W_ERR_INTERNAL, "No hay instancia Me (PROP)");
    if (p < 1 || p > me->propertyCount) wErrorRaise(W_ERR_INTERNAL, "Propiedad %d fuera de rango (PROP)", p);
    return wObjectProperty(me, p);
}

// ---- prepared code ----

wSymbol *methodAt(wVmMethodSite *site, const wSymbol *cls) {
    if (cls == site->cls[0]) return site->method[0];
    if (cls == site->cls[1]) return site->method[1];
    const char *name = literalText(site->literal);
    wSymbol *m = wSymbolFindMember(cls, name);
    if (!m) wErrorRaise(W_ERR_MISSING, "Método %s:%s no encontrado"_cp, cls->name, name);
    site->cls[1] = site->cls[0];
    site->method[1] = site->method[0];
    site->cls[0] = cls;
    site->method[0] = m;
    return m;
}

void *const *handlers = nullptr;  // by handler number, filled by execute's first call

void execute(void *const *code, int32_t pc, wFrame *entry, int32_t self);

[[gnu::noinline]] void *const *prepareSlow(wPtrArray *words) {
    if (!handlers) execute(nullptr, 0, nullptr, 0);
    return wVmPrepareCode(words, handlers);
}

HOT void *const *prepare(wPtrArray *words) {
    if (__builtin_expect(words->spareA > 0 && wVmPrepared && words->spareA <= wVmPrepared->count, 1))
        return static_cast<void *const *>(wVmPrepared->slots[words->spareA - 1]);
    return prepareSlow(words);
}

// Checked once, before the first run.
HOT void ensureChecked(const wSymbol *routine, wPtrArray *words) {
    if (__builtin_expect(words->spareB != wVmCheckedMark, 0)) wVmCheckCode(routine, words);
}

// ---- the loop ----

[[gnu::noinline]] void spendBudget() {
    if (wVmBudget == 0) wErrorRaise(W_ERR_INTERNAL, "Presupuesto de instrucciones agotado");
    --wVmBudget;
}

#define W(i) wVmWordAt(code, (i))
#define DISPATCH()                                       \
    do {                                                 \
        if (__builtin_expect(wHalt != 0, 0)) goto halted; \
        goto *code[pc];                                  \
    } while (0)
// A call of a Sub or Function made from the loop runs in the loop: its frame remembers
// where the caller goes on, and RETURN goes back there. ENTER_PREPARED runs the frame just
// entered in the prepared form of its routine's code.
#define ENTER_PREPARED(FRAME, PREPARED)                          \
    do {                                                         \
        wFrame *f_ = (FRAME);                                    \
        f_->retCode = code;                                      \
        f_->retPc = static_cast<int32_t>(pc);                    \
        f_->jsrBase = wJsrStack->count;                          \
        if (__builtin_expect(wVmBudget >= 0, 0)) spendBudget();  \
        code = (PREPARED);                                       \
        frame = f_;                                              \
        pc = 0;                                                  \
        DISPATCH();                                              \
    } while (0)
#define ENTER(FRAME)                                             \
    do {                                                         \
        wFrame *fe_ = (FRAME);                                   \
        wPtrArray *words_ = fe_->routine->code;                  \
        ENTER_PREPARED(fe_, (ensureChecked(fe_->routine, words_), prepare(words_))); \
    } while (0)
#define NEXT(k)     \
    do {            \
        pc += (k);  \
        DISPATCH(); \
    } while (0)
// Jump operand at pc + at: the target is that word's position plus its value.
#define JUMP(at)                                                       \
    do {                                                               \
        const intptr_t to_ = pc + (at) + W(pc + (at));                 \
        if (__builtin_expect(wVmBudget >= 0, 0) && to_ <= pc) spendBudget(); \
        pc = to_;                                                      \
        DISPATCH();                                                    \
    } while (0)

void execute(void *const *code, int32_t startPc, wFrame *entry, int32_t self) {
#define W_OPCODE_LABEL(name, operands, emitted, comment) &&op_##name,
#define W_EXTRA_LABEL(name, comment) &&x_##name,
#define W_TRACED_LABEL(name) &&x_TRACE_##name,
    static void *const labels[X_HANDLERS] = {W_OPCODES(W_OPCODE_LABEL) W_EXTRAS(W_EXTRA_LABEL) W_TRACED(W_TRACED_LABEL)};
#undef W_TRACED_LABEL
#undef W_EXTRA_LABEL
#undef W_OPCODE_LABEL
    if (!code) {
        handlers = labels;
        return;
    }
    wFrame *frame = wCurrentFrame;
    int32_t op;  // for handlers shared by several opcodes
    int32_t sa, sb;  // scratch of the fused handlers
    wCell *ca, *cb;
    float fx;
    wCell kc{};  // the constant of INT and a comparison
    // The position in the code, as wide as a pointer: the words are reached without widening it.
    intptr_t pc = startPc;
    wSymbol *callee;  // the routine of a call by name
    DISPATCH();

// Halted (END, or the End statement, here or in a call): the calls made in the loop end
// as RETURN would end them, each leaving its results, back to the frame the loop began in.
halted:
    while (frame != entry) {
        leaveInLoop(frame);
        frame = wCurrentFrame;
    }
    return;

op_TRACE:
    frame->line = W(pc + 1);
    if (wTraceSource) traceLine(frame->line);
    NEXT(2);

#define W_TRACED_HANDLER(name)                    \
    x_TRACE_##name:                               \
    frame->line = W(pc + 1);                      \
    if (wTraceSource) traceLine(frame->line);     \
    pc += 2;                                      \
    goto x_##name;
    W_TRACED(W_TRACED_HANDLER)
#undef W_TRACED_HANDLER

// END closes the main program: run by the host's own call there is nothing to unwind, and
// leaving the engine halted would silence every callback the host makes afterwards. The
// End statement (HALT), or END met in a nested call, stops everything back to the host.
op_END:
    if (self == 1 && frame == entry) return;
    wHalt = 1;
    goto halted;

op_HALT:
    wHalt = 1;
    goto halted;

op_RETURN: {
    if (frame == entry) return;
    wFrame *f = frame;
    code = f->retCode;
    pc = f->retPc;
    leaveInLoop(f);
    frame = wCurrentFrame;
    DISPATCH();
}

op_DROP:
    wStackDropCells(W(pc + 1));
    NEXT(2);

op_MISSING:
    pushFlag(W(pc + 1) > frame->argc);
    NEXT(2);

op_FIRSTTIME:
    pushFlag(frame->routine && frame->routine->callMarker == 1);
    NEXT(1);

op_NOTHING:
    wStackPush();
    NEXT(1);

op_LITERAL:
    wErrorRaise(W_ERR_INTERNAL, "Literal %d fuera de rango", W(pc + 1));

x_LITERAL:
    pushCopy(static_cast<const wCell *>(code[pc + 1]));
    NEXT(2);

op_EMPTYSTRING:
    pushCopy(theEmptyString());
    NEXT(1);

op_INT: {
    wCell *c = push();
    c->type = W_NUMBER;
    c->number = static_cast<float>(W(pc + 1));
}
    NEXT(2);

op_FORPREP:
    op = wOp::FORPREP;
    goto forPrep;
op_FORPREP1:
    op = wOp::FORPREP1;
forPrep: {
    const bool stepped = op == wOp::FORPREP;
    float step = stepped ? wStackPopNumber() : 1.0f;
    float limit = wStackPopNumber();
    float start = wStackPopNumber();
    const int32_t m = W(pc + 2);
    wCellSetNumber(slotCell(frame, m), limit);
    if (stepped) wCellSetNumber(slotCell(frame, nextSlot(m)), step);
    wCellSetNumber(slotCell(frame, W(pc + 1)), start);
    if (step > 0 ? start > limit : limit > start) JUMP(4);
    NEXT(5);
}

op_FORSTEP:
    op = wOp::FORSTEP;
    goto forStep;
op_FORSTEP1:
    op = wOp::FORSTEP1;
forStep: {
    const int32_t m = W(pc + 2);
    float step = op == wOp::FORSTEP ? numberOf(slotCell(frame, nextSlot(m))) : 1.0f;
    float limit = numberOf(slotCell(frame, m));
    wCell *v = slotCell(frame, W(pc + 1));
    if (v->type != W_NUMBER) wCellConvert(v, W_NUMBER);
    float x = v->number + step;
    // Numbers are 32-bit floats: from 2^24 up a step of 1 is lost in the sum, and a loop
    // that cannot advance would never end.
    if (x == v->number && step != 0) forStuck(x, step);
    v->number = x;
    if (step > 0 ? x <= limit : x >= limit) JUMP(4);
    NEXT(5);
}

// Next of a For whose counter and hidden variables are locals holding numbers: the step of
// forStep without looking the cells up again. Anything else takes the long way.
x_FORSTEP1_LOCAL:
    op = wOp::FORSTEP1;
    sa = W(pc + 1);
    sb = W(pc + 2);
    if (sa > frame->localCount || sb > frame->localCount) goto forStep;
    ca = &frame->locals[sa - 1];
    cb = &frame->locals[sb - 1];
    if (ca->type != W_NUMBER || cb->type != W_NUMBER) goto forStep;
    fx = ca->number + 1.0f;
    if (fx == ca->number) forStuck(fx, 1.0f);
    ca->number = fx;
    if (fx <= cb->number) JUMP(4);
    NEXT(5);
x_FORSTEP_LOCAL: {
    op = wOp::FORSTEP;
    sa = W(pc + 1);
    sb = W(pc + 2);
    if (sa > frame->localCount || sb + 1 > frame->localCount) goto forStep;
    ca = &frame->locals[sa - 1];
    cb = &frame->locals[sb - 1];
    if (ca->type != W_NUMBER || cb->type != W_NUMBER || cb[1].type != W_NUMBER) goto forStep;
    fx = cb[1].number;
    const float x = ca->number + fx;
    if (x == ca->number && fx != 0) forStuck(x, fx);
    ca->number = x;
    if (fx > 0 ? x <= cb->number : x >= cb->number) JUMP(4);
    NEXT(5);
}

op_FOREACHPREP: {
    const int32_t c = W(pc + 1);
    wCell *coll = slotCell(frame, c);
    wCell *value = top();
    if (!wTypeTable[value->type].copy) wCellCannotCopy(value);
    wStackPop();
    wCellMove(coll, value);
    wCellSetInteger(slotCell(frame, nextSlot(c)), 0);
    if (!iterate(frame, c, W(pc + 2), W(pc + 3))) JUMP(5);
    NEXT(6);
}

op_FOREACHLOOP:
    if (iterate(frame, W(pc + 1), W(pc + 2), W(pc + 3))) JUMP(5);
    NEXT(6);

op_ROUTINE:
    wCellSetRoutine(wStackPush(), symbolOf(W(pc + 1)));
    NEXT(2);

// ROUTINE then CALL: the routine cell would be popped at once, so it is not made.
x_ROUTINE_CALL:
    callee = static_cast<wSymbol *>(code[pc + 1]);
routineCall: {
    const int32_t argc = W(pc + 3), nres = W(pc + 4);
    pc += 5;
    if (runsInLoop(callee)) ENTER(enterInLoop(callee, argc, nres));
    {
        NativeCall depth;
        if (callee->kind == W_KIND_BUILTIN && callee->builtin && wCallStack) wCallBuiltin(callee, argc, nres);
        else wCallRoutine(callee, argc, nres, nullptr, nullptr);
    }
    DISPATCH();
}

// A call by name of a builtin whose counts take the arguments (the preparer saw to that).
// A builtin not bound to its function takes the long way, which reports it.
x_BUILTIN_CALL: {
    callee = static_cast<wSymbol *>(code[pc + 1]);
    if (__builtin_expect(!callee->builtin, 0)) goto routineCall;
    const int32_t argc = W(pc + 3), nres = W(pc + 4);
    pc += 5;
    {
        NativeCall depth;
        wCallBuiltin(callee, argc, nres);
    }
    DISPATCH();
}

// A call by name of a Sub or Function whose counts take the arguments (the preparer saw
// to that): the frame is entered at once and runs the prepared code its site keeps. A
// routine with no code, or code not yet checked, takes the long way, which checks it.
x_SCRIPT_CALL: {
    auto *site = static_cast<wVmCallSite *>(code[pc + 1]);
    callee = site->routine;
    wPtrArray *words = callee->code;
    if (__builtin_expect(words != site->words, 0)) {
        if (!words || words->spareB != wVmCheckedMark) goto routineCall;
        site->prepared = prepare(words);
        site->locals = wCallLocalsCount(callee, W(pc + 3));
        site->words = words;
    }
    const int32_t argc = W(pc + 3), nres = W(pc + 4);
    pc += 5;
    ENTER_PREPARED(wCallEnterSized(callee, argc, nres, site->locals), site->prepared);
}

op_CALL: {
    wCell *c = top();
    if (c->type != W_ROUTINE) wErrorRaise(W_ERR_INTERNAL, "Se esperaba una rutina, no %s", wTypeName(c->type));
    wSymbol *r = c->routine;
    wStackPop();
    const int32_t argc = W(pc + 1), nres = W(pc + 2);
    pc += 3;
    if (runsInLoop(r)) ENTER(enterInLoop(r, argc, nres));
    {
        NativeCall depth;
        if (r->kind == W_KIND_BUILTIN && r->builtin && wCallStack) wCallBuiltin(r, argc, nres);
        else wCallRoutine(r, argc, nres, nullptr, nullptr);
    }
    DISPATCH();
}

op_FILECLOSE:
    wFileClose(wStackPopInt());
    NEXT(1);

op_FILECLOSEALL:
    wFileCloseAll();
    NEXT(1);

op_FILEOPEN: {
    int32_t n = wStackPopInt();
    int32_t mode = wStackPopInt();
    wCell *path = top();
    if (path->type != W_STRING) wCellConvert(path, W_STRING);
    wFileOpen(wStringChars(path), mode, n);
    dropTop();
    NEXT(1);
}

op_FILEREAD: {
    wCell *vp = top();
    if (vp->type != W_VARPTR) wErrorRaise(W_ERR_INTERNAL, "Se esperaba VarPtr, no %s", wTypeName(vp->type));
    wCell *target = vp->target;
    wCellCheckWritable(target);
    int32_t n = wTruncate(numberOf(wStackPeek(1)));
    wStackDropCells(2);
    wCellClear(target);
    storeLine(target, wFileReadLine(n));
    NEXT(1);
}

op_READ: {
    wCell *vp = top();
    if (vp->type != W_VARPTR) wErrorRaise(W_ERR_INTERNAL, "Se esperaba VarPtr, no %s", wTypeName(vp->type));
    wCell *target = vp->target;
    wCellCheckWritable(target);
    dropTop();
    wCellClear(target);
    wConsoleWrite("? ", 2);
    std::fflush(stdout);
    storeLine(target, wKeyboardInputLine());
    NEXT(1);
}

op_REDIRECT: {
    int32_t n = wStackPopInt();
    wPrintFile = wFileOutputStream(n);
    wPrintFileNumber = n;
    NEXT(1);
}

op_STDIO:
    wPrintFile = nullptr;
    wPrintFileNumber = 0;
    NEXT(1);

op_PRINT:
    wPrintCell(printStream(), top(), 0);
    dropTop();
    NEXT(1);

op_PRINTLN:
    wPrintCell(printStream(), top(), 0);
    dropTop();
    emitText("\n", 1);
    NEXT(1);

op_PRINTTAB:
    wPrintCell(printStream(), top(), 0);
    dropTop();
    emitText(" ", 1);
    NEXT(1);

// The separators of Print go where its values went: a file after Print #n.
op_EMITTAB:
    emitText(" ", 1);
    NEXT(1);

op_EMITLN:
    emitText("\n", 1);
    NEXT(1);

op_JMP:
    JUMP(1);

op_JMPT: {
    const bool t = truth(top());
    dropTop();
    if (t) JUMP(1);
    NEXT(2);
}

op_JMPF: {
    const bool t = truth(top());
    dropTop();
    if (!t) JUMP(1);
    NEXT(2);
}

op_JMPONT:
    if (truth(top())) JUMP(1);
    dropTop();
    NEXT(2);

op_JMPONF:
    if (!truth(top())) JUMP(1);
    dropTop();
    NEXT(2);

op_JSR:
    wPtrArrayPush(wJsrStack, wIntToPtr(pc + 1));
    JUMP(1);

op_RET: {
    if (wJsrStack->count <= frame->jsrBase) wErrorRaise(W_ERR_INTERNAL, "Underflow en subrutina del Stack");
    pc = static_cast<int32_t>(wPtrToInt(wPtrArrayPop(wJsrStack))) + 1;
    DISPATCH();
}

op_STARTCATCH: {
    wCatch *r = catchAt(wCatchStack->count + 1);
    r->dataDepth = wStackHeight();
    r->callDepth = wCallStack->count;
    r->jsrDepth = wJsrStack->count;
    r->catchPc = static_cast<int32_t>(pc + 1 + W(pc + 1));
    r->objectDepth = wObjectStackDepth();
    r->nativeDepth = wNativeCallDepth;
    r->printFile = wPrintFileNumber;
    r->owner = self;
    r->code = code;
    wPtrArrayPush(wCatchStack, r);
    NEXT(2);
}

op_ENDCATCH: {
    wCatch *r = innermostCatch();
    if (r && r->owner == self) popCatch();
    JUMP(1);
}

op_JMPCATCHF:
    if (wStackPopInt() != wErrorCategory) JUMP(1);
    NEXT(2);

op_THROW:
    wErrorRaise(wStackPopInt(), "Excepcion thrown de usuario");

op_RETHROW:
    wErrorRethrow();

op_EXCEPTION:
    wStackPushNumber(static_cast<float>(wErrorCategory));
    NEXT(1);

op_DTOR: {
    wCell *c = top();
    if (c->type != W_OBJECT) wErrorRaise(W_ERR_CONVERSION, "No es un objeto");
    wObject *o = c->object;
    wSymbol *fin = wClassFinalizer(o->cls);
    if (!fin) wErrorRaise(W_ERR_MISSING, "%s.finalize() no encontrado", o->cls->name);
    callOn(fin, 0, 0, o);
    dropTop();
    NEXT(1);
}

// Prepared code always has its method sites; these two serve code that is never prepared.
op_VIRTUAL:
    wVmUnknownOpcode(wOp::VIRTUAL, static_cast<int32_t>(pc));
op_MYVIRTUAL:
    wVmUnknownOpcode(wOp::MYVIRTUAL, static_cast<int32_t>(pc));

x_VIRTUAL: {
    wCell *vp = top();
    if (vp->type != W_VARPTR) wErrorRaise(W_ERR_INTERNAL, "Se esperaba puntero a variableen el Stack (VIRTUAL)");
    wSymbol *m = methodAt(static_cast<wVmMethodSite *>(code[pc + 1]), classOfValue(vp->target));
    wCellSetRoutine(wStackPush(), m);
    NEXT(2);
}

x_MYVIRTUAL: {
    if (!frame->me) wErrorRaise(W_ERR_INTERNAL, "No hay instancia Me (MYVIRTUAL)");
    wSymbol *m = methodAt(static_cast<wVmMethodSite *>(code[pc + 1]), frame->me->cls);
    wCellSetRoutine(wStackPush(), m);
    NEXT(2);
}

op_CALLMETHOD: {
    const int32_t argc = W(pc + 1), nres = W(pc + 2);
    pc += 3;
    if (wFrame *f = callMethod(argc, nres)) ENTER(f);
    DISPATCH();
}

// s.k(...) on the object a variable holds, its class one the VIRTUAL's site has seen and
// the method a Sub or Function: entered at once, with the reference the pointer to s
// would have taken held for the call. On a value of another type whose class the site has
// seen, a builtin method is called at once the same way. Anything else takes the long way
// from the VARIABLE.
x_METHOD_CALL: {
    wCell *target = slotCell(frame, W(pc + 1));
    auto *site = static_cast<const wVmMethodSite *>(code[pc + 4]);
    if (target->type != W_OBJECT) {
        sa = wTypeTable[target->type].classSymbol;
        if (site->cls[0] && site->cls[0]->number == sa) callee = site->method[0];
        else if (site->cls[1] && site->cls[1]->number == sa) callee = site->method[1];
        else goto op_VARIABLE;
        if (callee->kind != W_KIND_BUILTIN || !callee->builtin) goto op_VARIABLE;
        callValueMethod(callee, target, W(pc + 6), W(pc + 7));
        NEXT(8);
    }
    wObject *o = target->object;
    if (!o) goto op_VARIABLE;
    if (o->cls == site->cls[0]) callee = site->method[0];
    else if (o->cls == site->cls[1]) callee = site->method[1];
    else goto op_VARIABLE;
    if (!runsInLoop(callee)) goto op_VARIABLE;
    const int32_t argc = W(pc + 6), nres = W(pc + 7);
    o->refCount++;
    wCell held{};
    held.type = W_OBJECT;
    held.object = o;
    pc += 8;
    ENTER(enterMethodInLoop(callee, argc, nres, o, held));
}

op_CALLMYMETHOD: {
    wCell *rc = top();
    if (rc->type != W_ROUTINE) wErrorRaise(W_ERR_INTERNAL, "Se esperaba Routine en el stack (CALLMYMETHOD)");
    wSymbol *m = rc->routine;
    wObject *me = frame->me;
    if (!me) wErrorRaise(W_ERR_INTERNAL, "No hay instancia Me (CALLMYMETHOD)");
    wStackPop();
    const int32_t argc = W(pc + 1), nres = W(pc + 2);
    pc += 3;
    if (runsInLoop(m)) {
        wCell held{};
        held.type = W_NOTHING;
        ENTER(enterMethodInLoop(m, argc, nres, me, held));
    }
    callOn(m, argc, nres, me);
    DISPATCH();
}

op_NEW:
    createObject(W(pc + 1), W(pc + 2), false);
    NEXT(3);

op_NEWTEMP:
    createObject(W(pc + 1), W(pc + 2), true);
    NEXT(3);

op_POWER: {
    wCell *l, *r;
    topTwo(&l, &r);
    double x = numberOf(l), y = numberOf(r);
    dropTop();
    dropTop();
    errno = 0;
    wStackPushMathResult(std::pow(x, y), "Power");
    NEXT(1);
}

op_NEGATE: {
    wCell *c = top();
    if (c->type != W_NUMBER) wCellConvert(c, W_NUMBER);
    c->number = -c->number;
    NEXT(1);
}

#define ARITHMETIC(OPNAME, EXPR)                      \
    op_##OPNAME: {                                    \
        wCell *l, *r;                                 \
        topTwo(&l, &r);                               \
        if (l->type == W_NUMBER && r->type == W_NUMBER) { \
            float x = l->number, y = r->number;       \
            l->number = (EXPR);                       \
            popNumber();                              \
            NEXT(1);                                  \
        }                                             \
        float x = numberOf(l), y = numberOf(r);       \
        dropTop();                                    \
        setTopNumber(EXPR);                           \
        NEXT(1);                                      \
    }
    ARITHMETIC(ADD, x + y)
    ARITHMETIC(SUB, x - y)
    ARITHMETIC(MUL, x * y)
#undef ARITHMETIC

// INT k and an operator: the constant works on the top value without being pushed.
x_INT_ADD:
    op = wOp::ADD;
    goto intArithmetic;
x_INT_SUB:
    op = wOp::SUB;
    goto intArithmetic;
x_INT_MUL:
    op = wOp::MUL;
intArithmetic: {
    wCell *c = top();
    const float k = static_cast<float>(W(pc + 1));
    const float x = numberOf(c);
    if (c->type != W_NUMBER) setTopNumber(x);
    c->number = op == wOp::ADD ? x + k : op == wOp::SUB ? x - k : x * k;
    NEXT(3);
}

x_INT_MOD: {
    wCell *c = top();
    const float x = numberOf(c);
    const int32_t d = W(pc + 1);
    if (d == 0) wErrorRaise(W_ERR_MATH, "%s", kDivZeroPlain);
    setTopNumber(modulo(x, d));
    NEXT(3);
}

// x = top Mod k into a local holding no declared type: the result goes straight into it.
// Anything else takes the long way (INT k, MOD, then the store).
x_INT_MOD_TO_LOCAL:
    cb = top();
    sa = W(pc + 4);
    if (cb->type != W_NUMBER || sa > frame->localCount) goto x_INT_MOD;
    ca = &frame->locals[sa - 1];
    if (ca->declared) goto x_INT_MOD;
    sb = W(pc + 1);
    if (sb == 0) wErrorRaise(W_ERR_MATH, "%s", kDivZeroPlain);
    fx = modulo(cb->number, sb);
    popNumber();
    if (wTypeTable[ca->type].release) wCellClear(ca);
    ca->type = W_NUMBER;
    ca->number = fx;
    NEXT(6);

x_INT_IDIV: {
    wCell *c = top();
    const float x = numberOf(c);
    const int32_t d = W(pc + 1);
    if (d == 0) wErrorRaise(W_ERR_MATH, "%s", kDivZero);
    setTopNumber(static_cast<float>(std::floor(static_cast<double>(x) / d)));
    NEXT(3);
}

// s = s + k (or - k) of a number in place; anything else the long way, with the same
// conversions and checks.
x_ADD_TO_VARIABLE: {
    wCell *v = slotCell(frame, W(pc + 1));
    const intptr_t at = pc + 3;  // INT k
    const float k = static_cast<float>(W(at + 1));
    const bool add = code[at + 2] == handlers[wOp::ADD];
    const float x = numberOf(v);
    if (v->type != W_NUMBER || v->declared) {
        wCellCheckWritable(v);
        wCellSetNumber(v, add ? x + k : x - k);
        if (v->declared) wCellCheckType(v);
    } else {
        v->number = add ? x + k : x - k;
    }
    NEXT(9);
}

op_DIV:
    op = wOp::DIV;
    goto division;
op_IDIV:
    op = wOp::IDIV;
division: {
    wCell *l, *r;
    topTwo(&l, &r);
    float x = numberOf(l), y = numberOf(r);
    const bool integral = op == wOp::IDIV;
    if (integral) integerDivisor(y, kDivZero);
    else if (y == 0) wErrorRaise(W_ERR_MATH, "%s", kDivZero);
    dropTop();
    dropTop();
    errno = 0;
    if (integral) wStackPushMathResult(std::floor(static_cast<double>(x) / y), "IDivide");
    else wStackPushMathResult(static_cast<double>(x) / y, "Divide");
    NEXT(1);
}

op_MOD: {
    wCell *l, *r;
    topTwo(&l, &r);
    float x = numberOf(l);
    int32_t d = integerDivisor(numberOf(r), kDivZeroPlain);
    dropTop();
    setTopNumber(modulo(x, d));
    NEXT(1);
}

op_SHL:
    op = wOp::SHL;
    goto bits;
op_SHR:
    op = wOp::SHR;
    goto bits;
op_OR_BITS:
    op = wOp::OR_BITS;
    goto bits;
op_XOR:
    op = wOp::XOR;
bits: {
    wCell *l, *r;
    topTwo(&l, &r);
    uint32_t a = static_cast<uint32_t>(wTruncate(numberOf(l)));
    int32_t b = wTruncate(numberOf(r));
    int32_t x;
    switch (op) {
    case wOp::SHL: x = static_cast<int32_t>(a << (b & 31)); break;
    case wOp::SHR: x = static_cast<int32_t>(a) >> (b & 31); break;
    case wOp::OR_BITS: x = static_cast<int32_t>(a | static_cast<uint32_t>(b)); break;
    default: x = static_cast<int32_t>(a ^ static_cast<uint32_t>(b)); break;
    }
    dropTop();
    setTopNumber(static_cast<float>(x));
    NEXT(1);
}

op_INV: {
    int32_t a = wTruncate(numberOf(top()));
    setTopNumber(static_cast<float>(~a));
    NEXT(1);
}

op_IN: {
    wCell *l, *r;
    topTwo(&l, &r);
    bool found = contains(l, r);
    dropTop();
    setTopNumber(found ? 1.0f : 0.0f);
    NEXT(1);
}

op_CONCAT: {
    wCell *l, *r;
    topTwo(&l, &r);
    if (r->type != W_STRING) wCellConvert(r, W_STRING);
    if (l->type != W_STRING) wCellConvert(l, W_STRING);
    wStringAppend(l, r);
    dropTop();
    NEXT(1);
}

// Comparisons: the result as 1 or 0; followed by JMPF, the jump is taken at once.
#define COMPARISON(OPNAME, TEST)                                   \
    op_##OPNAME: {                                                 \
        const bool b = (TEST);                                     \
        dropTop();                                                 \
        setTopNumber(b ? 1.0f : 0.0f);                             \
        NEXT(1);                                                   \
    }                                                              \
    x_##OPNAME##_JMPF: {                                           \
        const bool b = (TEST);                                     \
        dropTop();                                                 \
        dropTop();                                                 \
        if (!b) JUMP(2);                                           \
        NEXT(3);                                                   \
    }
    COMPARISON(EQ, equalTop())
    COMPARISON(NE, !equalTop())
    COMPARISON(LT, compareTop() < 0)
    COMPARISON(LE, compareTop() <= 0)
    COMPARISON(GT, compareTop() > 0)
    COMPARISON(GE, compareTop() >= 0)
#undef COMPARISON

// INT k, a comparison and JMPF: the top value against k, the jump taken at once.
#define INT_COMPARISON(OPNAME, TEST)                \
    x_INT_##OPNAME##_JMPF: {                        \
        wCell *c = top();                           \
        kc.type = W_NUMBER;                         \
        kc.number = static_cast<float>(W(pc + 1));  \
        const bool b = (TEST);                      \
        dropTop();                                  \
        if (!b) JUMP(4);                            \
        NEXT(5);                                    \
    }
    INT_COMPARISON(EQ, equalCells(c, &kc))
    INT_COMPARISON(NE, !equalCells(c, &kc))
    INT_COMPARISON(LT, compareCells(c, &kc) < 0)
    INT_COMPARISON(LE, compareCells(c, &kc) <= 0)
    INT_COMPARISON(GT, compareCells(c, &kc) > 0)
    INT_COMPARISON(GE, compareCells(c, &kc) >= 0)
#undef INT_COMPARISON

op_NOT:
    setTopNumber(wTruncate(numberOf(top())) == 0 ? 1.0f : 0.0f);
    NEXT(1);

op_CASERANGE: {
    wCell *lo, *hi;
    topTwo(&lo, &hi);
    const wCell *v = slotCell(frame, W(pc + 1));
    bool in = compareCells(lo, v) <= 0 && compareCells(v, hi) <= 0;
    dropTop();
    dropTop();
    if (in) JUMP(2);
    NEXT(3);
}

op_CASE: {
    bool match = compareCells(slotCell(frame, W(pc + 1)), top()) == 0;
    dropTop();
    if (match) JUMP(2);
    NEXT(3);
}

op_CREATEARRAY: {
    wArray *a = wArrayNew(W(pc + 1), nullptr);
    wCellSetArray(wStackPush(), a);
    NEXT(2);
}

op_INITARRAY:
    initArray(W(pc + 1));
    NEXT(2);

op_ERASEARRAY:
    wArrayErase(top());
    dropTop();
    NEXT(1);

op_CREATETABLE:
    wCellSetTable(wStackPush());
    NEXT(1);

op_SETLIST:
    setList(W(pc + 1), W(pc + 2));
    NEXT(3);

op_SETMAP:
    setMap(W(pc + 1));
    NEXT(2);

op_CREATELIST:
    wCellSetList(wStackPush(), W(pc + 1));
    NEXT(2);

op_GETSLICE:
    getSlice();
    NEXT(1);

op_FREE:
    wCellClear(slotCell(frame, W(pc + 1)));
    NEXT(2);

op_VARIABLE:
    applyMode(slotCell(frame, W(pc + 1)), W(pc + 2));
    NEXT(3);

x_LOCAL_GET: {
    const int32_t s = W(pc + 1);
    pushCopy(s <= frame->localCount ? &frame->locals[s - 1] : slotCellSlow(frame, s));
    NEXT(3);
}

x_GLOBAL_GET:
    pushCopy(slotCell(frame, W(pc + 1)));
    NEXT(3);

// The cells of the locals read by VARIABLE a GET, VARIABLE b GET at pc in ca and cb; a
// slot beyond the frame takes the long way.
#define TWO_LOCALS()                                                      \
    sa = W(pc + 1);                                                       \
    sb = W(pc + 4);                                                       \
    if (sa > frame->localCount || sb > frame->localCount) goto x_LOCAL_GET; \
    ca = &frame->locals[sa - 1];                                          \
    cb = &frame->locals[sb - 1]

x_LOCAL_GET2:
    TWO_LOCALS();
    pushCopy(ca);
    pushCopy(cb);
    NEXT(6);

x_LOCAL_SET: {
    const int32_t s = W(pc + 1);
    setTarget(s <= frame->localCount ? &frame->locals[s - 1] : slotCellSlow(frame, s));
    NEXT(3);
}

x_GLOBAL_SET:
    setTarget(slotCell(frame, W(pc + 1)));
    NEXT(3);

// A local number and a constant: the result pushed as one cell. A local of any other kind
// (or out of the frame) takes the long way, from the VARIABLE instruction on. These
// handlers work in the loop's scratch variables, which keep its frame small for the builds
// that give every local its own stack slot.
#define LOCAL_NUMBER()                                        \
    sa = W(pc + 1);                                           \
    if (sa > frame->localCount) goto x_LOCAL_GET;             \
    ca = &frame->locals[sa - 1];                              \
    if (ca->type != W_NUMBER) goto x_LOCAL_GET;               \
    sb = W(pc + 4)
x_LOCAL_INT_ADD:
    LOCAL_NUMBER();
    fx = ca->number + static_cast<float>(sb);
    goto pushLocalResult;
x_LOCAL_INT_SUB:
    LOCAL_NUMBER();
    fx = ca->number - static_cast<float>(sb);
    goto pushLocalResult;
x_LOCAL_INT_MUL:
    LOCAL_NUMBER();
    fx = ca->number * static_cast<float>(sb);
    goto pushLocalResult;
x_LOCAL_INT_MOD:
    LOCAL_NUMBER();
    if (sb == 0) wErrorRaise(W_ERR_MATH, "%s", kDivZeroPlain);
    fx = modulo(ca->number, sb);
    goto pushLocalResult;
x_LOCAL_INT_IDIV:
    LOCAL_NUMBER();
    if (sb == 0) wErrorRaise(W_ERR_MATH, "%s", kDivZero);
    fx = static_cast<float>(std::floor(static_cast<double>(ca->number) / sb));
pushLocalResult:
    cb = push();
    cb->type = W_NUMBER;
    cb->number = fx;
    NEXT(6);

// The six comparisons of two numbers, as the relation of their compareNumbers to 0.
#define X_RELATIONS(X) X(EQ, numberEQ) X(NE, numberNE) X(LT, numberLT) X(LE, numberLE) X(GT, numberGT) X(GE, numberGE)
#define NUMBER_RELATIONS(X) X_RELATIONS(X)

// A local number against a constant, the jump taken at once: nothing is pushed.
#define LOCAL_INT_COMPARISON(OPNAME, REL)                           \
    x_LOCAL_INT_##OPNAME##_JMPF:                                    \
        LOCAL_NUMBER();                                             \
        if (!REL(ca->number, static_cast<float>(sb))) JUMP(7);      \
        NEXT(8);
    NUMBER_RELATIONS(LOCAL_INT_COMPARISON)
#undef LOCAL_INT_COMPARISON

// The top number and a local number: the operator works on the top cell in place, or the
// comparison jumps at once. Anything else takes the long way.
#define TOP_AND_LOCAL()                                      \
    LOCAL_NUMBER();                                          \
    cb = top();                                              \
    if (cb->type != W_NUMBER) goto x_LOCAL_GET
x_LOCAL_ADD:
    TOP_AND_LOCAL();
    cb->number = cb->number + ca->number;
    NEXT(4);
x_LOCAL_SUB:
    TOP_AND_LOCAL();
    cb->number = cb->number - ca->number;
    NEXT(4);
x_LOCAL_MUL:
    TOP_AND_LOCAL();
    cb->number = cb->number * ca->number;
    NEXT(4);
#define LOCAL_COMPARISON(OPNAME, REL)                               \
    x_LOCAL_##OPNAME##_JMPF:                                        \
        TOP_AND_LOCAL();                                            \
        fx = cb->number;                                            \
        popNumber();                                                \
        if (!REL(fx, ca->number)) JUMP(5);                          \
        NEXT(6);
    NUMBER_RELATIONS(LOCAL_COMPARISON)
#undef LOCAL_COMPARISON

// Two local numbers compared, the jump taken at once: nothing is pushed. Anything else
// takes the long way.
#define LOCALS_COMPARISON(OPNAME, REL)                              \
    x_LOCALS_##OPNAME##_JMPF:                                       \
        TWO_LOCALS();                                               \
        if (ca->type != W_NUMBER || cb->type != W_NUMBER) goto x_LOCAL_GET; \
        if (!REL(ca->number, cb->number)) JUMP(8);                  \
        NEXT(9);
    NUMBER_RELATIONS(LOCALS_COMPARISON)
#undef LOCALS_COMPARISON
#undef NUMBER_RELATIONS
#undef TOP_AND_LOCAL
#undef LOCAL_NUMBER

// l[i] of a local list and a local number, t[k] of a local table: the element read or
// written in place, the collection never pushed. Anything else takes the long way.
#define LOCAL_ITEM()                                                      \
    TWO_LOCALS();                                                         \
    if (ca->type == W_LIST && cb->type == W_NUMBER) {                     \
        ca = wListItem(ca->list, wTruncate(cb->number));                  \
        if (!ca) wErrorRaise(W_ERR_INDEX, "Indice fuera de rango");       \
    } else {                                                              \
        if (ca->type != W_TABLE || (cb->type != W_NUMBER && cb->type != W_STRING)) goto x_LOCAL_GET; \
        ca = wTableItem(ca->table, cb);                                   \
    }
x_LOCAL_ITEM_GET:
    LOCAL_ITEM();
    pushCopy(ca);
    NEXT(9);
// l[k] or t[k] of a local with a constant key (INT k, or a number or string literal): the
// element read in place, the collection and the key never pushed. Anything else takes the
// long way.
x_LOCAL_INT_ITEM_GET:
    kc.type = W_NUMBER;
    kc.number = static_cast<float>(W(pc + 4));
    cb = &kc;
    goto localConstantItem;
x_LOCAL_LITERAL_ITEM_GET:
    cb = static_cast<wCell *>(code[pc + 4]);
localConstantItem:
    sa = W(pc + 1);
    if (sa > frame->localCount) goto x_LOCAL_GET;
    ca = &frame->locals[sa - 1];
    if (ca->type == W_LIST && cb->type == W_NUMBER) {
        ca = wListItem(ca->list, wTruncate(cb->number));
        if (!ca) wErrorRaise(W_ERR_INDEX, "Indice fuera de rango");
    } else {
        if (ca->type != W_TABLE || (cb->type != W_NUMBER && cb->type != W_STRING)) goto x_LOCAL_GET;
        ca = wTableItem(ca->table, cb);
    }
    pushCopy(ca);
    NEXT(8);
x_LOCAL_ITEM_SET:
    LOCAL_ITEM();
    setTarget(ca);
    NEXT(9);

// l[i] against a local, the jump taken at once: nothing is pushed. An element or a local
// that is no number goes the long way from l[i] on (finding the element again does
// nothing more: a missing key of a table was made by the first look).
#define LOCAL_ITEM_COMPARISON(OPNAME, REL)                          \
    x_LOCAL_ITEM_##OPNAME##_JMPF:                                   \
        LOCAL_ITEM();                                               \
        sa = W(pc + 10);                                            \
        if (sa > frame->localCount) goto x_LOCAL_ITEM_GET;          \
        cb = &frame->locals[sa - 1];                                \
        if (ca->type != W_NUMBER || cb->type != W_NUMBER) goto x_LOCAL_ITEM_GET; \
        if (!REL(ca->number, cb->number)) JUMP(14);                 \
        NEXT(15);
    X_RELATIONS(LOCAL_ITEM_COMPARISON)
#undef LOCAL_ITEM_COMPARISON
#undef LOCAL_ITEM
#undef TWO_LOCALS
#undef X_RELATIONS

op_INDEX:
    indexMode(W(pc + 1), W(pc + 2));
    NEXT(3);

// l[i] of a list and a number on the stack: the element takes the list's cell, copied
// before the list is let go. Anything else takes the long way.
x_ITEM_GET: {
    wCell *l, *r;
    topTwo(&l, &r);
    if (l->type != W_LIST || r->type != W_NUMBER) goto op_INDEX;
    const wCell *e = wListItem(l->list, wTruncate(r->number));
    if (!e) wErrorRaise(W_ERR_INDEX, "Indice fuera de rango");
    wCellCopy(l, e);
    popNumber();
    NEXT(3);
}

op_PROP:
    applyMode(meProperty(frame, W(pc + 1)), W(pc + 2));
    NEXT(3);

x_PROP_GET:
    pushCopy(meProperty(frame, W(pc + 1)));
    NEXT(3);

x_PROP_SET:
    setTarget(meProperty(frame, W(pc + 1)));
    NEXT(3);

op_PROPBYNAME:
    propertyByName(W(pc + 1), W(pc + 2));
    NEXT(3);

op_ME:
    if (W(pc + 1) == wOp::GET) {
        wCell *c = wStackPush();
        if (frame->me) {
            frame->me->refCount++;
            c->type = W_OBJECT;
            c->object = frame->me;
        }
    }
    NEXT(2);

op_SETTYPE: {
    wCell *c = slotCell(frame, W(pc + 1));
    c->declared = W(pc + 2);
    wCellCheckType(c);
    NEXT(3);
}

op_GET:
    wErrorRaise(W_ERR_INTERNAL, "opcode GET encontrado sin val");
op_SET:
    wErrorRaise(W_ERR_INTERNAL, "Opcode SET encontrado sin lval");
op_LVAL:
    wErrorRaise(W_ERR_INTERNAL, "opcode LVAL encontrado sin lval");

#define UNKNOWN(name) \
    op_##name:        \
    wVmUnknownOpcode(wOp::name, static_cast<int32_t>(pc));
    UNKNOWN(UNDEFINED)
    UNKNOWN(NOOP)
    UNKNOWN(DELETE)
    UNKNOWN(AND_BITS)
    UNKNOWN(DUP)
    UNKNOWN(AND)
    UNKNOWN(OR)
    UNKNOWN(SETSLICE)
    UNKNOWN(ADD_SET)
    UNKNOWN(SUB_SET)
    UNKNOWN(MUL_SET)
    UNKNOWN(DIV_SET)
    UNKNOWN(IDIV_SET)
    UNKNOWN(MOD_SET)
    UNKNOWN(CONCAT_SET)
#undef UNKNOWN
}

#undef W
#undef DISPATCH
#undef NEXT
#undef JUMP

// What one invocation leaves behind however it ends: the Try records and Finally returns
// it pushed are dead, the native call depth and the current-object stack are back where
// they were, and a halt that was unwinding when it started (a finalizer run on the way
// out) goes on unwinding.
struct RunScope {
    int32_t catchBase;
    int32_t jsrBase;
    int32_t objectBase;
    int32_t nativeBase;
    int32_t self;
    bool haltOnExit;

    RunScope() {
        if (!wCatchStack) wCatchStack = wPtrArrayNew(8);
        if (!wJsrStack) wJsrStackInit();
        if (!wObjectStack) wObjectStackInit();
        catchBase = wCatchStack->count;
        jsrBase = wJsrStack->count;
        objectBase = wObjectStackDepth();
        nativeBase = wNativeCallDepth;
        haltOnExit = wHalt && runDepth > 0;
        wHalt = 0;
        self = ++runDepth;
    }
    // Calls made in the loop count in wNativeCallDepth and may have pushed their Me: an error
    // that leaves the loop leaves them too.
    ~RunScope() {
        while (wCatchStack->count > catchBase) popCatch();
        truncateJsr(jsrBase);
        wObjectStackUnwind(objectBase);
        wNativeCallDepth = nativeBase;
        --runDepth;
        if (haltOnExit) wHalt = 1;
    }
    RunScope(const RunScope &) = delete;
    RunScope &operator=(const RunScope &) = delete;
};

}  // namespace

void wRunCode(wSymbol *routine) {
    wPtrArray *words = routine ? routine->code : nullptr;
    if (!words) wErrorRaise(W_ERR_INTERNAL, "La rutina %s no tiene bytecodes (wRunCode)", routine ? routine->name : "?");
    ensureChecked(routine, words);
    void *const *code = prepare(words);
    RunScope scope;
    wFrame *entry = wCurrentFrame;
    entry->jsrBase = scope.jsrBase;
    entry->retCode = nullptr;
    int32_t pc = 0;
    for (;;) {
        try {
            try {
                execute(code, pc, entry, scope.self);
                return;
            } catch (const std::bad_alloc &) {
                // Memory the C++ library could not get is the engine's memory error, which
                // a Try may catch like any other.
                wErrorRaise(W_ERR_MEMORY, "Memoria agotada");
            }
        } catch (const wError &) {
            wCatch *r = innermostCatch();
            if (!r || r->owner != scope.self) throw;
            wCatch record = *r;
            popCatch();
            recover(record);
            code = record.code;
            pc = record.catchPc;
        }
    }
}

wCell *wVariableCell(int32_t slot) {
    if (!wCurrentFrame) badSlot(slot);
    return slotCell(wCurrentFrame, slot);
}

int32_t wVmRunDepth() { return runDepth; }

