#include <cerrno>
#include <cmath>

#include "tests/engine/cell_helpers.h"
#include "engine/datetime.h"

using namespace cells;

namespace {

class DataStackTest : public StackTest {
  protected:
    wFrame frame{};
    // Runs a builtin the way the engine does: frame with argc, then the results settled.
    void run(void (*builtin)(), int argc, int nresults) {
        frame.argc = argc;
        wCurrentFrame = &frame;
        int32_t base = wStackHeight() - argc;
        builtin();
        wStackSettle(base, nresults);
    }
    std::string popText() {
        wCell *c = wStackPop();
        std::string s = text(c, 1);
        wCellClear(c);
        return s;
    }
};

TEST_F(DataStackTest, UnderflowsAndBadPositions) {
    struct Row {
        const char *what;
        void (*op)();
        const char *message;
    } rows[] = {
        {"pop", [] { wStackPop(); }, "Stack underflow (wStackPop)"},
        {"pop number", [] { wStackPopNumber(); }, "Stack underflow (wStackPop)"},
        {"pop string", [] { wStackPopString(); }, "Stack underflow (wStackPop)"},
        {"peek", [] { wStackPeek(0); }, "Stack underflow (wStackPeek)"},
        {"item 0", [] { wStackItem(0); }, "Indice fuera de rango (wStackItem)"},
        {"item 1", [] { wStackItem(1); }, "Indice fuera de rango (wStackItem)"},
        {"drop", [] { wStackDrop(1); }, "Stack underflow (wStackDrop)"},
        {"drop cells", [] { wStackDropCells(2); }, "Stack underflow (wStackDrop)"},
    };
    for (const Row &r : rows) EXPECT_EQ(caught(r.op), (Caught{W_ERR_INTERNAL, r.message})) << r.what;
    wStackPushNumber(1);
    EXPECT_EQ(wStackItem(1), wStackPeek(0));
    EXPECT_EQ(caught([] { wStackPeek(1); }), (Caught{W_ERR_INTERNAL, "Stack underflow (wStackPeek)"}));
    EXPECT_EQ(caught([] { wStackPopVarPtr(); }), (Caught{W_ERR_INTERNAL, "Se esperaba VarPtr, no number"}));
    wStackDropCells(1);
}

TEST_F(DataStackTest, CellsAreReusedAndStayReadableUntilTheNextPush) {
    wStackPushString("hola");
    wCell *c = wStackPeek(0);
    const char *bytes = wStackPopString();
    EXPECT_STREQ(bytes, "hola");
    EXPECT_EQ(c->type, W_STRING);  // popped, still readable
    wCellClear(c);                 // the popper releases it
    EXPECT_EQ(wStackPush(), c);    // the next push reuses the cell
    EXPECT_EQ(c->type, W_NOTHING);
    wStackDropCells(1);
    // Growing past the first slots keeps every cell where it was.
    for (int i = 0; i < 5000; ++i) wStackPushNumber(static_cast<float>(i));
    EXPECT_EQ(wStackItem(1)->number, 0.0f);
    EXPECT_EQ(wStackPeek(0)->number, 4999.0f);
    wStackDrop(5000);
}

TEST_F(DataStackTest, TypedPops) {
    wStackPushString("12.5xyz");
    EXPECT_EQ(wStackPopNumber(), 12.5f);
    wStackPushNumber(-2.9f);
    EXPECT_EQ(wStackPopInt(), -2);
    wStackPushNumber(2.5f);
    wCell *s = wStackPopStringCell();
    EXPECT_EQ(bytes(s), "2.5");
    wCellClear(s);
    // A failed conversion leaves the cell on the stack for the error handler to release.
    wStackPushString("abc");
    EXPECT_EQ(caught([] { wStackPopNumber(); }), (Caught{0, "Imposible convertir String \"abc\" a Number"}));
    EXPECT_EQ(wStackHeight(), 1);
    wStackDropCells(1);

    Cell target;
    wCellSetNumber(target.get(), 3);
    wStackPushVarPtr(target.get());
    EXPECT_EQ(wStackPopVarPtr(), target.get());

    wStackPushString("12/25/2005");
    wTime t = wStackPopDateTime();
    std::tm tm{};
    ASSERT_TRUE(wTimeLocal(t, &tm));
    EXPECT_EQ(tm.tm_year, 105);
}

TEST_F(DataStackTest, SwapExchangesValues) {
    wStackPushNumber(1);
    wStackPushString("b");
    wCell *top = wStackPeek(0);
    wStackSwap(0, 1);
    EXPECT_EQ(wStackPeek(0), top);  // the cells stay, their values move
    EXPECT_EQ(popText(), "1");
    EXPECT_EQ(popText(), "\"b\"");
}

// A builtin pops its arguments and pushes at most one result; the engine keeps exactly as
// many results as the caller asked for.
TEST_F(DataStackTest, BuiltinContract) {
    auto pushesTwo = [] {
        wStackPopNumber();
        wStackPushNumber(1);
        wStackPushNumber(2);
    };
    auto pushesNone = [] { wStackPopNumber(); };
    auto leavesItsArgument = [] {};

    wStackPushNumber(9);  // the caller's own cell, below the arguments
    wStackPushNumber(0);
    run(pushesTwo, 1, 1);
    EXPECT_EQ(wStackHeight(), 2);
    EXPECT_EQ(popText(), "1");  // the first result stays, the top one is dropped

    wStackPushNumber(0);
    run(pushesNone, 1, 1);
    EXPECT_EQ(popText(), "Nothing");

    wStackPushString("arg");
    run(leavesItsArgument, 1, 1);
    EXPECT_EQ(popText(), "\"arg\"");

    wStackPushNumber(0);
    run(pushesTwo, 1, 0);  // used as a statement
    EXPECT_EQ(wStackHeight(), 1);
    EXPECT_EQ(popText(), "9");

    EXPECT_EQ(caught([&] { run(pushesNone, 0, 0); }).category, W_ERR_INTERNAL);  // popped what it was not given
    EXPECT_EQ(wStackHeight(), 0);
}

TEST_F(DataStackTest, DropArgsReleasesWhatTheBuiltinPopped) {
    Cell shared;
    wCellSetString(shared.get(), "x", 1);
    wStackPushCopy(shared.get());
    wStackPushCopy(shared.get());
    EXPECT_EQ(shared->string->refCount, 3);
    run(
        [] {
            wStackPopString();
            wStackPopString();
            wStackDropArgs();
            wStackPushNumber(1);
        },
        2, 1);
    EXPECT_EQ(shared->string->refCount, 1);
    EXPECT_EQ(popText(), "1");
}

TEST_F(DataStackTest, DroppedObjectsAreMadeUnmanaged) {
    static int unmanaged;
    unmanaged = 0;
    auto *saved = wValueHook.unmanage;
    wValueHook.unmanage = [](wCell *) { ++unmanaged; };
    // No instance: an object cell holding a null instance is left alone by the object ops.
    auto pushNoInstance = [] {
        wCell *c = wStackPush();
        c->type = W_OBJECT;
        c->object = nullptr;
    };
    pushNoInstance();
    wStackPushNumber(1);
    wStackDrop(2);
    EXPECT_EQ(unmanaged, 1);
    pushNoInstance();
    wStackDropCells(1);
    EXPECT_EQ(unmanaged, 1);
    wValueHook.unmanage = saved;
}

TEST_F(DataStackTest, MathResults) {
    errno = 0;
    double r = std::sqrt(-1.0);
    EXPECT_EQ(caught([&] { wStackPushMathResult(r, "Sqr"); }), (Caught{W_ERR_MATH, "Argumento de Sqr fuera de rango"}));
    errno = 0;
    r = std::exp(1000.0);
    EXPECT_EQ(caught([&] { wStackPushMathResult(r, "Exp"); }),
              (Caught{W_ERR_MATH, "Valor devuelto por Exp fuera de rango"}));
    errno = 0;
    r = std::log(1.0);
    wStackPushMathResult(r, "Log");
    EXPECT_EQ(popText(), "0");
}

}  // namespace
