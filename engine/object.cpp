#include "engine/object.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/containers.h"
#include "engine/error.h"
#include "engine/nested.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/text.h"

wPtrArray *wObjectStack = nullptr;
wObject *wCurrentObject = nullptr;
void (*wObjectCallFinalize)(wSymbol *method, wObject *instance) = nullptr;
int32_t wObjectTrace = 0;
void (*wObjectDisposeHook)(wObject *o) = nullptr;

namespace {

// ---- the list of live instances ----

wObject *liveHead = nullptr;
int32_t liveCount = 0;

void linkLive(wObject *o) {
    o->prevLive = nullptr;
    o->nextLive = liveHead;
    if (liveHead) liveHead->prevLive = o;
    liveHead = o;
    ++liveCount;
}

void unlinkLive(wObject *o) {
    if (o->prevLive) o->prevLive->nextLive = o->nextLive;
    else liveHead = o->nextLive;
    if (o->nextLive) o->nextLive->prevLive = o->prevLive;
    --liveCount;
}

void trace(const char *format, const wObject *o) {
    char line[512];
    std::snprintf(line, sizeof line, format, o->cls->name, static_cast<const void *>(o));
    wConsoleWrite(stdout, line);
}

// ---- the window class ----

// Windows belong to the toolkit, which destroys them; their script instances are never
// finalized. The class is found by name once and remembered; the symbol is checked again
// at each use, since a reset of the symbol table may have given its number to another.
int32_t windowClass = 0;

bool isWindowClass(const wSymbol *cls) {
    const wSymbol *w = windowClass ? wSymbolAt(windowClass) : nullptr;
    if (!wSymbolIsClass(w) || std::strcmp(w->name, "wxwindow") != 0) {
        windowClass = 0;
        w = wGlobalScope ? wSymbolFind("wxwindow", wGlobalScope) : nullptr;
        // Without a window class (the engine alone, the editor) no instance is a window.
        if (!wSymbolIsClass(w)) return false;
        windowClass = w->number;
    }
    return wClassIsA(cls, windowClass);
}

// What an instance's life asks of its class, looked up once per generation of the symbol
// table: a program that makes and drops a million points looks up "new" and "finalize"
// (whose names every bound class defines) once.
wSymbol *classFacts(wSymbol *cls) {
    const uint32_t now = wSymbolGeneration();
    if (cls->factsStamp != now) {
        cls->factsWindow = isWindowClass(cls) ? 1 : 0;
        cls->factsNew = wSymbolFindMember(cls, "new");
        cls->factsFinalize = wSymbolFindMember(cls, "finalize");
        cls->factsStamp = now;
    }
    return cls;
}

// ---- finalizers ----

void runFinalizer(wSymbol *method, wObject *o) {
    wObjectStackScope current(o);
    wObjectCallFinalize(method, o);
}

// The last reference to a managed instance has gone. True when the instance may be freed:
// its finalizer (if any) has run and left no new reference to it behind.
bool finish(wObject *o) {
    if (!wObjectCallFinalize || o->finalized) return true;
    const wSymbol *facts = classFacts(o->cls);
    wSymbol *method = facts->factsFinalize;
    if (facts->factsWindow || !method) return true;
    // Once per instance: a finalizer that stores Me somewhere that is released later must
    // not run again then (and again, without end, should it store Me anew each time).
    o->finalized = 1;
    // The finalizer holds a reference of its own while it runs, so that the copies of Me
    // it makes and drops cannot bring the count to zero again. Should it raise an error,
    // the instance becomes unmanaged: left alive rather than freed under the frames that
    // still name it, and never finalized a second time while that error is handled.
    o->refCount = 1;
    try {
        runFinalizer(method, o);
    } catch (...) {
        o->managed = 0;
        throw;
    }
    return --o->refCount == 0;
}

// ---- type operations ----

// An object cell without an instance (made by hand, never by the engine) is left alone.
void objectRetainOp(wCell *cell) {
    if (cell->object) cell->object->refCount++;
}

void objectReleaseOp(wCell *cell) {
    if (cell->object) wObjectRelease(cell);
}

void objectCloneOp(wCell *dst, const wCell *src) {
    if (!src->object) {
        dst->type = W_OBJECT;
        dst->object = nullptr;
        return;
    }
    wCloneNested(dst, src);
}

char *objectToTextOp(const wCell *cell, int quote, int) {
    wObject *o = cell->object;
    if (!o) return wCStrDup("object");
    if (!quote) return wCStrDup(o->cls->name);
    return wCStrDup(wCellTextStart(cell, quote, 0, 0, nullptr).c_str());
}

// A value stored into a variable or property declared with a class must be an instance
// of that class or of one derived from it.
void checkClassHook(wCell *cell, int32_t declaredClass) {
    const wObject *o = cell->type == W_OBJECT ? cell->object : nullptr;
    if (o && wClassIsA(o->cls, declaredClass)) return;
    const wSymbol *want = wSymbolAt(declaredClass);
    const char *have = o ? o->cls->name : wTypeName(cell->type);
    wErrorRaise(W_ERR_CONVERSION, "No se puede convertir un %s a %s", have, want ? want->name : "?");
}

// A result nobody takes: an instance that only this cell holds is made unmanaged, so that
// it is neither finalized nor freed. One that a variable still holds keeps its finalizer.
void unmanageHook(wCell *cell) {
    wObject *o = cell->object;
    if (o && o->refCount == 1) o->managed = 0;
}

// The operations are in place from program start, should a host use objects before the
// engine's start-up reaches the current-object stack.
[[maybe_unused]] const bool typesInstalled = (wObjectInitTypes(), true);

}  // namespace

void wObjectInitTypes() {
    wTypeMethods &t = wTypeTable[W_OBJECT];
    t.retain = objectRetainOp;
    t.release = objectReleaseOp;
    t.clone = objectCloneOp;
    t.toText = objectToTextOp;
    wValueHook.checkClass = checkClassHook;
    wValueHook.unmanage = unmanageHook;
}

wObject *wObjectNew(int32_t classNumber, int32_t managed) {
    wSymbol *cls = wSymbolAt(classNumber);
    if (!wSymbolIsClass(cls))
        wErrorRaise(W_ERR_INTERNAL, "wObjectNew: el simbolo %d no es una clase", classNumber);
    if (cls->flags & W_SYM_ABSTRACT) wErrorRaise(W_ERR_MISSING, "No se puede crear la clase abstracta %s", cls->name);
    const int32_t n = cls->children ? cls->children->count : 0;
    auto *o = static_cast<wObject *>(wMemAlloc(sizeof(wObject) + static_cast<size_t>(n) * sizeof(wCell)));
    o->refCount = 1;
    o->managed = managed;
    o->cls = cls;
    o->propertyCount = n;
    wCell *props = wObjectProperties(o);
    for (int32_t i = 0; i < n; ++i) {
        const wSymbol *p = wSymbolAt(static_cast<int32_t>(wPtrToInt(cls->children->slots[i])));
        props[i].type = W_NOTHING;
        props[i].declared = p ? p->declaredType : 0;
    }
    linkLive(o);
    if (wObjectTrace) trace("created %s at %p\n", o);
    return o;
}

void wObjectFree(wObject *o) {
    if (!o) return;
    wObjectFreeing(o);
    wFreeNested(W_OBJECT, o);
}

void wObjectRelease(wCell *cell) {
    wObject *o = cell->object;
    if (!o->managed || --o->refCount > 0) return;
    if (!finish(o)) return;
    wObjectFreeing(o);
    wFreeNested(W_OBJECT, o);
}

bool wObjectFinish(wObject *o) { return finish(o); }

wSymbol *wClassConstructor(wSymbol *cls) { return classFacts(cls)->factsNew; }

wSymbol *wClassFinalizer(wSymbol *cls) { return classFacts(cls)->factsFinalize; }

void wObjectFreeing(const wObject *o) {
    if (wObjectTrace) trace("destroying the %s at %p\n", o);
}

void wObjectDispose(wObject *o) {
    if (wObjectDisposeHook) wObjectDisposeHook(o);
    unlinkLive(o);
    wMemFree(o);
}

int32_t wObjectLiveCount() { return liveCount; }

// ---- the current-object stack ----

void wObjectStackInit() {
    wObjectInitTypes();
    if (!wObjectStack) wObjectStack = wPtrArrayNew(32);
    wObjectStack->free += wObjectStack->count;
    wObjectStack->count = 0;
    wCurrentObject = nullptr;
}

void wObjectStackUnwind(int32_t depth) {
    if (!wObjectStack) return;
    while (wObjectStack->count > depth && wObjectStack->count > 0) wObjectStackPop();
}

void *wCellObjectNative(const wCell *c, const wSymbol *cls) {
    if (c->type == W_NOTHING) return nullptr;
    if (c->type != W_OBJECT) wErrorRaise(W_ERR_INTERNAL, "Se esperaba un Object, no %s", wTypeName(c->type));
    const wObject *o = c->object;
    if (!o) return nullptr;
    if (cls && !wClassIsA(o->cls, cls->number)) wErrorRaise(W_ERR_INTERNAL, "Se esperaba %s, no %s", cls->name, o->cls->name);
    return o->native;
}

// The type and class are checked while the cell is still on the stack, as the other typed
// pops do, so that an error leaves the value where the error handler releases it.
void *wStackPopObject(wSymbol *cls) {
    if (wStackHeight() <= 0) wStackUnderflow("Stack underflow (wStackPop)");
    void *native = wCellObjectNative(wStackPeek(0), cls);
    wStackPop();
    return native;
}

void wObjectUnmanageAll() {
    for (wObject *o = liveHead; o; o = o->nextLive) o->managed = 0;
}

void wObjectReset() {
    // Unmanaged first, every one of them, so that no finalizer runs. Every property is
    // cleared before any instance is freed: a property may name an instance met earlier in
    // the list (a cycle), and its release reads that instance.
    wObjectUnmanageAll();
    for (wObject *o = liveHead; o; o = o->nextLive)
        for (int32_t i = 0; i < o->propertyCount; ++i) wCellClear(wObjectProperties(o) + i);
    while (wObject *o = liveHead) {
        unlinkLive(o);
        wMemFree(o);
    }
    if (wObjectStack) wObjectStackUnwind(0);
    wCurrentObject = nullptr;
    windowClass = 0;
}
