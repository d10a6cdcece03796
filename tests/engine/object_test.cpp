/*
 * Checks the life of script instances from creation to release, along with cloning, printing,
 * class checks and the stack of current objects. Instances are held by cells; when the last cell
 * holding a managed one is cleared or overwritten, the engine calls wObjectCallFinalize, which
 * here notes the class and runs finalizerBody. An unmanaged instance is neither finalized nor
 * freed on release and stays until the engine is reset. TearDown expects both stacks to be empty,
 * so a test has to take off what it pushes, even after an error it provoked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/cell_helpers.h"
#include "engine/literal.h"
#include "engine/object.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "engine/text.h"

namespace {

using cells::Caught;
using cells::caught;
using cells::Cell;

// Finalizers run through the seam the call module fills; here the seam records each call
// (class, whether the instance was the current object) and runs the test's own body.
std::vector<std::string> finalized;
// Tests set this before they release an instance. Bodies may capture locals of the test by
// reference, so SetUp and TearDown both clear it.
std::function<void(wObject *)> finalizerBody;

// The entry is added before the body runs, so a body sees its own call already counted in
// finalized. An instance that is not the current object gets a suffix, which makes a comparison
// with the bare class name fail.
void recordFinalize(wSymbol *method, wObject *o) {
    EXPECT_STREQ(method->name, "finalize");
    finalized.push_back(std::string(o->cls->name) + (wCurrentObject == o ? "" : " (no es Me)"));
    if (finalizerBody) finalizerBody(o);
}

class Objects : public ::testing::Test {
protected:
    void SetUp() override {
        wStackInit(1024);
        wSymbolReset();
        wSymbolInit();
        wDefineTypeClasses();
        wObjectStackInit();
        finalized.clear();
        finalizerBody = nullptr;
        wObjectCallFinalize = recordFinalize;
    }
    void TearDown() override {
        EXPECT_EQ(wStackHeight(), 0) << "cells left on the data stack";
        // Cells left by a failed test are dropped after they have been reported, so that the
        // engine is not reset with them still on the stack.
        wStackDropCells(wStackHeight());
        EXPECT_EQ(wObjectStackDepth(), 0);
        // The hook is removed before the reset, so instances that are still alive then do not
        // reach the recorder or a body whose locals are gone.
        wObjectCallFinalize = nullptr;
        finalizerBody = nullptr;
        wEngineReset();
        // Several tests leave unmanaged instances behind on purpose; the reset has to free those
        // too.
        EXPECT_EQ(wObjectLiveCount(), 0);
    }

    // A script class with properties (name, declared class number) and, when asked, a
    // finalize method of its own.
    static wSymbol *scriptClass(const char *name, std::vector<std::pair<const char *, int32_t>> props,
                                bool withFinalize = false, wSymbol *super = nullptr) {
        wSymbol *c = wSymbolNew(name, wGlobalScope, W_KIND_CLASS);
        c->superclass = super ? super->number : 0;
        // Members are defined with the class as current scope and class, and both are put back
        // below so that the next class is created in the global scope. The order of props fixes
        // the property numbers, which count from 1.
        wCurrentScope = wCurrentClass = c->number;
        for (auto &[pname, type] : props) {
            wSymbol *p = wSymbolNew(pname, c->number, W_KIND_VARIABLE);
            p->declaredType = type;
            wSymbolAddChild(c, p);
        }
        if (withFinalize) wClassAddMember(c, wSymbolNew("finalize", c->number, W_KIND_SUB));
        wCurrentScope = wGlobalScope;
        wCurrentClass = 0;
        return c;
    }
    // A managed instance, as a temporary creation gives it, in a cell.
    static void make(wCell *cell, const wSymbol *cls, int32_t managed = 1) {
        // wObjectNew returns the instance with a count of 1 and wCellSetObject adds nothing to it,
        // so the cell takes over that one reference.
        wCellSetObject(cell, wObjectNew(cls->number, managed));
    }
};

TEST_F(Objects, NewInstanceHasEmptyTypedPropertiesAndTracesWhenAsked) {
    wSymbol *punto = scriptClass("punto", {{"x", 0}, {"nombre", wTypeClassOf(W_STRING)->number}});
    const int32_t live = wObjectLiveCount();
    wObjectTrace = 1;
    testing::internal::CaptureStdout();
    wObject *o = wObjectNew(punto->number, 1);
    std::string out = testing::internal::GetCapturedStdout();
    wObjectTrace = 0;
    char expected[64];
    std::snprintf(expected, sizeof expected, "created punto at %p\n", static_cast<void *>(o));
    EXPECT_EQ(out, expected);
    EXPECT_EQ(o->refCount, 1);
    EXPECT_EQ(o->managed, 1);
    EXPECT_EQ(o->cls, punto);
    EXPECT_EQ(o->native, nullptr);
    ASSERT_EQ(o->propertyCount, 2);
    EXPECT_EQ(wObjectProperty(o, 1)->type, W_NOTHING);
    EXPECT_EQ(wObjectProperty(o, 1)->declared, 0);
    // A declared type limits what the property may hold later but does not give it a first value:
    // it starts as nothing, like an untyped one.
    EXPECT_EQ(wObjectProperty(o, 2)->type, W_NOTHING);
    EXPECT_EQ(wObjectProperty(o, 2)->declared, wTypeClassOf(W_STRING)->number);
    EXPECT_EQ(wObjectLiveCount(), live + 1);
    wObjectFree(o);
    EXPECT_EQ(wObjectLiveCount(), live);

    wSymbol *figura = scriptClass("figura", {});
    figura->flags = W_SYM_ABSTRACT;
    EXPECT_EQ(caught([&] { wObjectNew(figura->number, 1); }),
              (Caught{W_ERR_MISSING, "No se puede crear la clase abstracta figura"}));
    // The global scope has a symbol number too, but it is not a class, so this is an internal
    // error and not a missing class.
    EXPECT_EQ(caught([] { wObjectNew(wGlobalScope, 1); }).category, W_ERR_INTERNAL);
}

TEST_F(Objects, FinalizeRunsOnceWhenTheLastReferenceGoes) {
    wSymbol *base = scriptClass("base", {{"v", 0}}, true);
    wSymbol *hija = scriptClass("hija", {{"v", 0}}, false, base);
    Cell a, b;
    make(a.get(), hija);
    // The copy raises the count to 2, so clearing a leaves b as the last holder and nothing is
    // finalized yet.
    wCellCopy(b.get(), a.get());
    wCellClear(a.get());
    EXPECT_TRUE(finalized.empty());
    // The inherited finalize runs, with the instance as the current object, and the
    // object that was current before is current again afterwards.
    int outer = 0;
    // This is the address of an int, not an instance. It serves for pointer comparison only and
    // must not be dereferenced while it is current.
    wObject *outerObject = reinterpret_cast<wObject *>(&outer);
    wObjectStackPush(outerObject);
    const int32_t live = wObjectLiveCount();
    // Overwriting the cell with a number releases the instance just as clearing it would. The
    // record shows hija, the class of the instance, although the finalize that runs belongs to
    // base.
    wCellSetNumber(b.get(), 1);
    EXPECT_EQ(finalized, std::vector<std::string>{"hija"});
    EXPECT_EQ(wCurrentObject, outerObject);
    EXPECT_EQ(wObjectLiveCount(), live - 1);
    wObjectStackPop();
    EXPECT_EQ(wCurrentObject, nullptr);
}

TEST_F(Objects, UnmanagedInstancesAreNeverFinalizedOrFreed) {
    wSymbol *nodo = scriptClass("nodo", {{"v", 0}}, true);
    Cell a;
    make(a.get(), nodo, 0);
    wObject *o = a->object;
    Cell b;
    wCellCopy(b.get(), a.get());
    // Copies of an unmanaged instance still count up from 1 to 2; it is only the release that
    // leaves the count untouched.
    EXPECT_EQ(o->refCount, 2);
    wCellClear(a.get());
    wCellClear(b.get());
    EXPECT_EQ(o->refCount, 2);  // releasing an unmanaged instance leaves its count alone
    EXPECT_TRUE(finalized.empty());
    EXPECT_EQ(wObjectLiveCount(), 1);
}

TEST_F(Objects, FinalizersRunParentFirstThenEachPropertyInDepth) {
    wSymbol *nodo = scriptClass("nodo", {{"izq", 0}, {"der", 0}}, true);
    // Classes named after the node each stands for, so the record shows the order.
    wSymbol *a = scriptClass("a", {{"izq", 0}, {"der", 0}}, true, nodo);
    wSymbol *b1 = scriptClass("b1", {{"izq", 0}}, true, nodo);
    wSymbol *c1 = scriptClass("c1", {}, true, nodo);
    wSymbol *b2 = scriptClass("b2", {{"izq", 0}}, true, nodo);
    wSymbol *c2 = scriptClass("c2", {}, true, nodo);
    Cell root;
    make(root.get(), a);
    // Each child is held by one property cell alone, so freeing the parent takes away its last
    // reference. Property 1 is izq and property 2 is der.
    make(wObjectProperty(root->object, 1), b1);
    make(wObjectProperty(wObjectProperty(root->object, 1)->object, 1), c1);
    make(wObjectProperty(root->object, 2), b2);
    make(wObjectProperty(wObjectProperty(root->object, 2)->object, 1), c2);
    EXPECT_EQ(wObjectLiveCount(), 5);
    wCellClear(root.get());
    // The whole left branch comes before the right one. Going level by level would give a, b1, b2,
    // c1, c2 instead.
    EXPECT_EQ(finalized, (std::vector<std::string>{"a", "b1", "c1", "b2", "c2"}));
    EXPECT_EQ(wObjectLiveCount(), 0);
}

TEST_F(Objects, ReleasingALongChainDoesNotExhaustTheStack) {
    wSymbol *nodo = scriptClass("nodo", {{"siguiente", 0}});
    Cell head;
    make(head.get(), nodo);
    wCell *tail = head.get();
    for (int i = 0; i < 100000; ++i) {
        // tail moves to the property cell of the newest instance before that cell is filled, so
        // each instance is held only by the one before it. With the head that makes 100001
        // instances, and a release that recursed once per link would nest as deep.
        tail = wObjectProperty(tail->object, 1);
        make(tail, nodo);
    }
    EXPECT_EQ(wObjectLiveCount(), 100001);
    wCellClear(head.get());
    EXPECT_EQ(wObjectLiveCount(), 0);
}

TEST_F(Objects, WindowInstancesAreFreedWithoutFinalize) {
    // The engine alone has no window class: every instance is finalized, and no error.
    wSymbol *sola = scriptClass("sola", {{"v", 0}}, true);
    Cell x;
    make(x.get(), sola);
    wCellClear(x.get());
    EXPECT_EQ(finalized, std::vector<std::string>{"sola"});

    wSymbol *window = wDefineBuiltinClass(0, nullptr, "wxwindow");
    // The window class has a finalize of its own, so an empty record below means that the call was
    // skipped, not that no method was found.
    wClassAddMember(window, wDefineBuiltinMethod(0, window, "finalize", nullptr, 0, 0, ""));
    wSymbol *frame = wDefineBuiltinClass(0, window, "wxframe");
    wSymbol *miMarco = scriptClass("mimarco", {{"titulo", 0}}, true, frame);
    finalized.clear();
    // The rule has to hold for the window class itself, for a built-in subclass and for a script
    // class two levels down that defines its own finalize.
    for (wSymbol *cls : {window, frame, miMarco}) {
        make(x.get(), cls);
        const int32_t live = wObjectLiveCount();
        wCellClear(x.get());
        EXPECT_EQ(wObjectLiveCount(), live - 1) << cls->name;
    }
    EXPECT_TRUE(finalized.empty());
    // Once a window class exists, instances of unrelated classes must still be finalized: what
    // counts is the ancestry of the instance.
    make(x.get(), sola);
    wCellClear(x.get());
    EXPECT_EQ(finalized, std::vector<std::string>{"sola"});
}

TEST_F(Objects, CopiesOfMeInsideFinalizeDoNotFinalizeAgain) {
    wSymbol *recurso = scriptClass("recurso", {{"v", 0}}, true);
    Cell keep;
    finalizerBody = [&](wObject *o) {
        Cell me;
        // wCellSetObject takes no reference of its own, so the count is raised by hand. Without
        // that, clearing me would give up a reference that the cell did not own.
        wCellSetObject(me.get(), o);
        o->refCount++;  // the copy ME makes
        wCellClear(me.get());
        // The size is 1 during the first call because the recorder adds its entry first. A second
        // call would leave keep alone and show up in the size check below.
        if (finalized.size() == 1) {
            // Stored somewhere that outlives the call: the instance must stay alive.
            wCellSetObject(keep.get(), o);
            o->refCount++;
        }
    };
    Cell x;
    make(x.get(), recurso);
    wCellClear(x.get());
    EXPECT_EQ(finalized.size(), 1u);
    ASSERT_EQ(keep->type, W_OBJECT);
    EXPECT_EQ(wObjectLiveCount(), 1);
    EXPECT_EQ(cells::text(keep.get()), "recurso");
    // Released again later, it is freed: a finalizer runs once per instance.
    wCellClear(keep.get());
    EXPECT_EQ(finalized.size(), 1u);
    EXPECT_EQ(wObjectLiveCount(), 0);
}

TEST_F(Objects, AFinalizerErrorPropagatesAndRestoresTheCurrentObject) {
    wSymbol *malo = scriptClass("malo", {{"v", 0}}, true);
    finalizerBody = [](wObject *) { wErrorRaise(W_ERR_COMMAND, "fallo en finalize"); };
    Cell x;
    make(x.get(), malo);
    // The error passes through wCellClear to the caller, and the instance must be taken off the
    // object stack on the way out.
    EXPECT_EQ(caught([&] { wCellClear(x.get()); }), (Caught{W_ERR_COMMAND, "fallo en finalize"}));
    EXPECT_EQ(wObjectStackDepth(), 0);
    EXPECT_EQ(wCurrentObject, nullptr);
    // Left alive, never freed under the frames that name it, and not finalized again.
    EXPECT_EQ(wObjectLiveCount(), 1);
    // x still names the instance after the error. Since it is now unmanaged, clearing x neither
    // frees it nor runs the failing body again.
    EXPECT_EQ(x->object->managed, 0);
    wCellClear(x.get());
    EXPECT_EQ(finalized.size(), 1u);
}

TEST_F(Objects, DroppedResultsKeepTheFinalizerOfHeldInstances) {
    wSymbol *clase = scriptClass("clase", {{"v", 0}}, true);
    // A result nobody holds: made unmanaged, neither finalized nor freed.
    make(wStackPush(), clase);
    wObject *ignored = wStackPeek(0)->object;
    // Dropping a result differs from clearing a cell: if this was the last reference, the instance
    // becomes unmanaged and stays in memory. That is why ignored can still be read on the next
    // line.
    wStackDrop(1);
    EXPECT_EQ(ignored->managed, 0);
    EXPECT_TRUE(finalized.empty());
    EXPECT_EQ(wObjectLiveCount(), 1);

    // A result that a variable still holds (a method returning Me): still managed, and
    // finalized when the variable lets it go.
    Cell variable;
    make(variable.get(), clase);
    wStackPushCopy(variable.get());
    // The pushed copy made the count 2, so the drop brings it back to 1 and managed stays set.
    wStackDrop(1);
    EXPECT_EQ(variable->object->managed, 1);
    EXPECT_TRUE(finalized.empty());
    wCellClear(variable.get());
    EXPECT_EQ(finalized, std::vector<std::string>{"clase"});
    // The one instance left is the ignored result from the first half; the one held by the
    // variable has been freed.
    EXPECT_EQ(wObjectLiveCount(), 1);
}

TEST_F(Objects, CloneCopiesPropertiesDeeplyAndIsUnmanaged) {
    wSymbol *punto = scriptClass("punto", {{"x", 0}, {"etiquetas", 0}, {"yo", 0}}, true);
    Cell a;
    make(a.get(), punto);
    wObject *src = a->object;
    wCellSetNumber(wObjectProperty(src, 1), 4);
    wCellSetList(wObjectProperty(src, 2), 0);
    Cell item;
    cells::setText(item.get(), "rojo");
    wCellAppend(wObjectProperty(src, 2), item.get());
    // The instance now holds itself, so its count is 2 and would not reach 0 when a is released.
    // That is why the property is cleared at the end of the test.
    wCellCopy(wObjectProperty(src, 3), a.get());  // a cycle: the instance holds itself

    Cell c;
    wCellClone(c.get(), a.get());
    wObject *copy = c->object;
    ASSERT_NE(copy, src);
    EXPECT_EQ(copy->managed, 0);
    EXPECT_EQ(wObjectProperty(copy, 1)->number, 4.0f);
    EXPECT_NE(wObjectProperty(copy, 2)->list, wObjectProperty(src, 2)->list);
    EXPECT_EQ(cells::text(wObjectProperty(copy, 2), 1), "[\"rojo\"]");
    // A reference back to the source has to become one to the copy. If the clone started a new
    // copy at each such reference, this cycle would not end.
    EXPECT_EQ(wObjectProperty(copy, 3)->object, copy);  // the cycle follows the copy
    wCellClear(c.get());
    EXPECT_TRUE(finalized.empty());

    wSymbol *externa = wDefineBuiltinClass(0, nullptr, "zsimagenbase");
    Cell w;
    make(w.get(), externa);
    EXPECT_EQ(caught([&] { wCellClone(c.get(), w.get()); }),
              (Caught{W_ERR_MISSING, "No se puede clonar la clase externa zsimagenbase aún"_cp}));
    // The failed clone leaves the target as it was, empty since it was cleared above.
    EXPECT_EQ(c->type, W_NOTHING);
    // Break the source's cycle so that it can be freed.
    wCellClear(wObjectProperty(src, 3));
}

TEST_F(Objects, TextShowsClassAddressAndProperties) {
    wSymbol *punto = scriptClass("punto", {{"x", 0}, {"nombre", 0}, {"yo", 0}});
    Cell a;
    make(a.get(), punto);
    wObject *o = a->object;
    wCellSetNumber(wObjectProperty(o, 1), 1.5f);
    cells::setText(wObjectProperty(o, 2), "canción"_cp);
    wCellCopy(wObjectProperty(o, 3), a.get());
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<void *>(o));
    EXPECT_EQ(cells::text(a.get()), "punto");
    // The second argument asks for the long form. Inside it, a reference back to the instance
    // being printed is shown as dots, which ends the recursion.
    EXPECT_EQ(cells::text(a.get(), 1), std::string("[punto @") + address + " x:1.5, nombre:\"canción\", yo:...]"_cp);
    int native = 0;
    o->native = &native;
    std::snprintf(address, sizeof address, "%p", static_cast<void *>(&native));
    // Property 3 is the same instance, which now has a native object, so the address printed is
    // that of the native object. The 8 is the length of "[punto @", and the comparison stops after
    // the address.
    EXPECT_EQ(cells::text(wObjectProperty(o, 3), 1).substr(0, 8 + std::strlen(address)), std::string("[punto @") + address);
    wCellClear(wObjectProperty(o, 3));
}

TEST_F(Objects, CurrentObjectStack) {
    EXPECT_EQ(wCurrentObject, nullptr);
    wObjectStackPop();  // popping an empty stack is harmless
    EXPECT_EQ(wCurrentObject, nullptr);
    int a = 0, b = 0;
    // The two pointers lead to plain ints: the stack only has to store them and give them back in
    // order, not look inside.
    auto *oa = reinterpret_cast<wObject *>(&a);
    auto *ob = reinterpret_cast<wObject *>(&b);
    wObjectStackPush(oa);
    wObjectStackPush(ob);
    EXPECT_EQ(wCurrentObject, ob);
    wObjectStackPop();
    EXPECT_EQ(wCurrentObject, oa);
    wObjectStackPop();
    EXPECT_EQ(wCurrentObject, nullptr);
    EXPECT_EQ(wObjectStackDepth(), 0);
}

TEST_F(Objects, PopObjectChecksTypeAndClass) {
    wSymbol *imagen = wDefineBuiltinClass(0, nullptr, "zsimagenbase");
    wSymbol *foto = wDefineBuiltinClass(0, imagen, "zsfoto");
    wSymbol *color = wDefineBuiltinClass(0, nullptr, "zscolor");
    int native = 0;

    wStackPush();  // nothing
    EXPECT_EQ(wStackPopObject(imagen), nullptr);

    // Unmanaged instances: a popped cell keeps its reference until someone releases it.
    make(wStackPush(), foto, 0);
    wStackPeek(0)->object->native = &native;
    EXPECT_EQ(wStackPopObject(imagen), &native);  // a derived class passes

    make(wStackPush(), color, 0);
    EXPECT_EQ(caught([&] { wStackPopObject(imagen); }), (Caught{W_ERR_INTERNAL, "Se esperaba zsimagenbase, no zscolor"}));
    // Height 1 also shows that the two successful pops above removed their cells, since only the
    // refused zscolor is left.
    EXPECT_EQ(wStackHeight(), 1);  // the value stays where the error handler releases it
    // This takes the refused instance off the stack. The result is null because no native object
    // was set on it, not because of an error.
    EXPECT_EQ(wStackPopObject(nullptr), nullptr);  // any class passes without one
    wStackPushNumber(3);
    EXPECT_EQ(caught([&] { wStackPopObject(nullptr); }), (Caught{W_ERR_INTERNAL, "Se esperaba un Object, no number"}));
    // The refused number is still on the stack as well. It has to go first, so that the next pop
    // meets an empty stack.
    wStackDrop(1);
    EXPECT_EQ(caught([&] { wStackPopObject(nullptr); }), (Caught{W_ERR_INTERNAL, "Stack underflow (wStackPop)"}));
}

TEST_F(Objects, DeclaredClassAcceptsInstancesOfItAndItsSubclasses) {
    wSymbol *animal = scriptClass("animal", {{"v", 0}});
    wSymbol *perro = scriptClass("perro", {{"v", 0}}, false, animal);
    wSymbol *piedra = scriptClass("piedra", {{"v", 0}});
    Cell var;
    // Setting an object or a number leaves declared as it is, so the three checks below all test
    // against animal.
    var->declared = animal->number;
    make(var.get(), perro);
    wCellCheckType(var.get());
    EXPECT_EQ(var->type, W_OBJECT);
    // Storing an instance of the wrong class raises nothing by itself; the mismatch shows only
    // when wCellCheckType runs.
    make(var.get(), piedra);
    EXPECT_EQ(caught([&] { wCellCheckType(var.get()); }), (Caught{W_ERR_CONVERSION, "No se puede convertir un piedra a animal"}));
    wCellSetNumber(var.get(), 2);
    EXPECT_EQ(caught([&] { wCellCheckType(var.get()); }), (Caught{W_ERR_CONVERSION, "No se puede convertir un number a animal"}));
}

}  // namespace
