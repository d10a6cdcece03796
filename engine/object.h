// Script objects: instances of script classes and of builtin classes, held by object cells
// (W_OBJECT). An instance has one cell per property of its class and, for builtin classes
// that stand for a native object of the program, a pointer to that object.
//
// Life cycle: a managed instance (made by a temporary creation, Clase(), or by a native
// wrapper that asks for it) is freed by reference counting, after its class's "finalize"
// runs; an unmanaged one (New Clase(), clones, object constants) lives until the program
// ends. Instances of the window class "wxwindow" and its subclasses are never finalized:
// the toolkit destroys their windows.
//
// The current-object stack holds the instance whose method is running (Me): calls of
// methods, constructors, finalizers and object events push the receiver and pop it after.
#pragma once

#include <cstdint>

#include "engine/memory.h"
#include "engine/value.h"

struct wSymbol;

struct wObject {
    int32_t refCount;       // 1 when created
    int32_t managed;        // nonzero: freed when the count reaches zero
    wSymbol *cls;           // class symbol
    void *native;           // native object wrapped, null for script classes
    int32_t propertyCount;  // properties of the class at creation
    int32_t busy;           // set while the instance's text or clone is being made
    int32_t finalized;      // its "finalize" has run: it never runs again
    wObject *prevLive;      // every instance alive is on one list, so that a reset can
    wObject *nextLive;      // free them and nothing is lost to a leak checker
    // followed by propertyCount cells, in the order of the class's properties
};

// Property cells (0-based array) and property n (1-based, the property's child number).
inline wCell *wObjectProperties(wObject *o) { return reinterpret_cast<wCell *>(o + 1); }
inline wCell *wObjectProperty(wObject *o, int32_t n) { return wObjectProperties(o) + (n - 1); }

// Makes the cell hold the instance, taking over the reference it carries (a new instance
// starts with one, for the cell that receives it).
inline void wCellSetObject(wCell *cell, wObject *o) {
    wCellClear(cell);
    cell->type = W_OBJECT;
    cell->object = o;
}

// A new instance of the class with that symbol number: every property cell holds nothing
// and carries its property's declared type. An abstract class raises category 6; a symbol
// that is no class raises category 2.
wObject *wObjectNew(int32_t classNumber, int32_t managed);
// Clears every property cell and frees the instance (no finalizer).
void wObjectFree(wObject *o);
// The release operation of object values (also in wTypeTable[W_OBJECT]).
void wObjectRelease(wCell *cell);
// The "new" and the "finalize" member of a class (its own or inherited; null when none),
// as wSymbolFindMember finds them, remembered until the symbol table changes.
wSymbol *wClassConstructor(wSymbol *cls);
wSymbol *wClassFinalizer(wSymbol *cls);

// The steps of freeing, for the walk over nested values (nested.h): the finalizer of an
// instance whose last reference has gone (true when it may be freed: its finalizer, if
// any, ran once and kept no reference), the trace of its destruction, and the freeing of
// an instance whose properties are all released.
bool wObjectFinish(wObject *o);
void wObjectFreeing(const wObject *o);
void wObjectDispose(wObject *o);

// How "finalize" runs: set by the call module to a routine that calls the method with no
// arguments and no results and `instance` as Me, with the native call depth raised around
// the call. The release pushes the instance on the current-object stack around it. While
// it is null (the engine without its machine) finalizers are not run.
extern void (*wObjectCallFinalize)(wSymbol *method, wObject *instance);

// When set, called with an instance whose memory is about to go (after its finalizer), so
// that a host that keeps the instance's address without a reference forgets it before the
// address can be given to another instance.
extern void (*wObjectDisposeHook)(wObject *o);

// When set, creation and destruction are traced on standard output ("created %s at %p",
// "destroying the %s at %p"); also read by the native wrappers' constructors.
extern int32_t wObjectTrace;

// Instances alive (managed and unmanaged).
int32_t wObjectLiveCount();

// Installs the object operations of the value types (retain, release, clone, to text) and
// the value hooks (declared-class check, unmanaging of dropped results). Called by
// wObjectStackInit; safe to call again.
void wObjectInitTypes();

// ---- the current-object stack ----

extern wPtrArray *wObjectStack;
extern wObject *wCurrentObject;  // the top, or null when the stack is empty

// Creates the stack (room for 32) and installs the object operations.
void wObjectStackInit();
inline void wObjectStackPush(wObject *o) {
    wPtrArray *s = wObjectStack;
    if (s->free > 0) {
        s->slots[s->count++] = o;
        s->free--;
    } else {
        wPtrArrayPush(s, o);
    }
    wCurrentObject = o;
}
// Removes the top, when there is one; the new top (or null) becomes the current object.
inline void wObjectStackPop() {
    if (wObjectStack->count > 0) wObjectStack->count--, wObjectStack->free++;
    wCurrentObject = wObjectStack->count > 0 ? static_cast<wObject *>(wObjectStack->slots[wObjectStack->count - 1]) : nullptr;
}
inline int32_t wObjectStackDepth() { return wObjectStack ? wObjectStack->count : 0; }
// Cuts the stack back to `depth` entries (after a caught error).
void wObjectStackUnwind(int32_t depth);
// Pushes an instance (when one is given) as the current object for as long as it lives, and
// then cuts the stack back to where it was, whatever was pushed meanwhile or raised.
struct wObjectStackScope {
    explicit wObjectStackScope(wObject *o) {
        if (!wObjectStack) wObjectStack = wPtrArrayNew(32);
        depth = wObjectStack->count;
        if (o) wObjectStackPush(o);
    }
    ~wObjectStackScope() { wObjectStackUnwind(depth); }
    wObjectStackScope(const wObjectStackScope &) = delete;
    wObjectStackScope &operator=(const wObjectStackScope &) = delete;
    int32_t depth;
};

// Pops a value and gives the native object its instance wraps: nothing gives null; a value
// that is no object raises category 2 "Se esperaba un Object, no %s"; with a class given, an
// instance of a class that is not it and does not derive from it raises category 2
// "Se esperaba %s, no %s". The popped cell keeps its value (see stack.h on ownership).
void *wStackPopObject(wSymbol *cls);
// The same check on a cell in place (an argument read by position): the native object of
// the instance the cell holds, null for nothing; the same errors.
void *wCellObjectNative(const wCell *cell, const wSymbol *cls);

// Makes every live instance unmanaged: from then on a release neither runs a finalizer nor
// frees an instance. The first step of the engine's reset (startup.h).
void wObjectUnmanageAll();
// Frees every instance (without finalizers, cycles included), empties the current-object
// stack and forgets the window class: a step of the engine's reset. Cells outside the
// instances that still hold instances must be cleared first (the literal pool's with
// wLiteralReset).
void wObjectReset();
