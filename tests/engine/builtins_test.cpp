/*
 * Checks how builtin routines get from the table wBuiltinTable into the symbol table, and how the
 * whole engine starts and runs a program. One fixture builds the symbol table by hand and stops
 * just before wInitBuiltins, so a test can still bind a row first; the other lets wEngineStart do
 * everything. Both work on process-wide state (symbols, data stack, current frame, signal
 * handlers), so each resets it on the way in and out. Expected errors are compared as a category
 * and message pair through caught.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "engine/builtins.h"
#include "engine/call.h"
#include "tests/engine/cell_helpers.h"
#include "engine/keywords.h"
#include "engine/library.h"
#include "engine/literal.h"
#include "engine/object.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "engine/vm.h"

using cells::Caught;
using cells::caught;

namespace {

// The symbol table as the start-up leaves it: type classes, keywords, then the builtins.
class BuiltinRegistration : public cells::StackTest {
  protected:
    // Stops short of wInitBuiltins on purpose: binding fills rows of the table, and registration
    // then turns rows into symbols, so each test decides what is bound before it registers.
    void SetUp() override {
        StackTest::SetUp();
        wSymbolReset();
        wSymbolInit();
        wDefineTypeClasses();
        wInitKeywords();
        wBindClassicBuiltins();
    }
    void TearDown() override {
        wSymbolReset();
        StackTest::TearDown();
    }

    // Calls a registered routine as wCallRoutine does: its own frame, the arguments pushed.
    static Caught callSymbol(wSymbol *s, int argc) {
        // The arguments are the numbers 0, 1, 2 and so on; the tests care about how many there
        // are, not their values.
        for (int i = 0; i < argc; ++i) wStackPushNumber(static_cast<float>(i));
        wFrame frame{};
        frame.argc = argc;
        frame.routine = s;
        // The frame is a local of this function, so the global pointer to it has to be cleared
        // before returning.
        wCurrentFrame = &frame;
        Caught c = caught([s] { s->builtin(); });
        wCurrentFrame = nullptr;
        // A routine that raises may leave its arguments behind; dropping them keeps the
        // empty-stack check in StackTest::TearDown from failing.
        wStackDropCells(wStackHeight());
        return c;
    }
};

// A family that binds one row before registration, and puts the row back afterwards.
struct BoundRow {
    // The pointer is kept without copying the text, so the name must outlive the object, as a
    // string literal does.
    const char *name;
    explicit BoundRow(const char *n, wBuiltinRoutine r) : name(n) { wBindBuiltin(n, r); }
    // Binds null rather than a remembered routine, so this suits only rows that start out unbound.
    ~BoundRow() { wBindBuiltin(name, nullptr); }
};

// Recognised by its address in the checks; no test here runs it.
void navigate() { wStackDropArgs(); }

TEST_F(BuiltinRegistration, EveryRowBecomesAGlobalRoutineInTableOrder) {
    // Has to come before wInitBuiltins, because the symbol takes its routine from the row at
    // registration.
    BoundRow bound("zsnavegar", navigate);
    const int32_t before = wSymbolCount();
    wInitBuiltins();
    ASSERT_EQ(wSymbolCount(), before + wBuiltinCount);
    for (int i = 0; i < wBuiltinCount; ++i) {
        const wBuiltinEntry &row = wBuiltinTable[i];
        // Symbol numbers start at 1, so the count is also the last number in use: with 50 symbols
        // before, row 0 becomes symbol 51.
        wSymbol *s = wSymbolAt(before + 1 + i);
        ASSERT_STREQ(s->name, row.name);
        EXPECT_EQ(s, wSymbolFind(row.name, wGlobalScope)) << row.name;
        EXPECT_EQ(s->kind, W_KIND_BUILTIN) << row.name;
        EXPECT_EQ(s->parent, wGlobalScope) << row.name;
        EXPECT_EQ(s->required, row.required) << row.name;
        EXPECT_EQ(s->optional, row.optional) << row.name;
        EXPECT_STREQ(s->paramText, row.paramText) << row.name;
        // Compares addresses, not characters; the line above has already shown that the texts are
        // equal.
        EXPECT_NE(s->paramText, row.paramText) << "a heap copy: " << row.name;
        // Holds for unbound rows too: they get a routine that raises, so calling a builtin never
        // goes through a null pointer.
        ASSERT_NE(s->builtin, nullptr) << row.name;
        if (row.routine) {
            EXPECT_EQ(s->builtin, row.routine) << row.name;
        }
    }
    EXPECT_EQ(wSymbolFind("zsnavegar", wGlobalScope)->builtin, navigate);
    EXPECT_EQ(wSymbolFind("format", wGlobalScope)->optional, 20);
    // Builtins belong to no page: they are found from every namespace.
    wSymbolSetPage("portada");
    EXPECT_NE(wSymbolFind("mid$", wGlobalScope), nullptr);
}

TEST_F(BuiltinRegistration, RegisteringTwiceIsRefused) {
    wInitBuiltins();
    // The message names abs because it is the first name the second pass finds already taken.
    EXPECT_EQ(caught([] { wInitBuiltins(); }),
              (Caught{W_ERR_INTERNAL, "Función abs ya ha sido declarada como una rutina predefinida"_cp}));
    // A keyword's name is refused as well, and the message says which kind of symbol holds it.
    EXPECT_EQ(caught([] { wDefineBuiltin("print", navigate, 0, 0, ""); }),
              (Caught{W_ERR_INTERNAL, "Función print ya ha sido declarada como un keyword"_cp}));
}

TEST_F(BuiltinRegistration, UnboundRowsRaiseWhenCalled) {
    wInitBuiltins();
    // Two kinds of unbound row: those this program has no routine for raise W_ERR_INTERNAL, while
    // the behaviour editor's actions raise W_ERR_NOT_ALLOWED.
    const struct {
        const char *name;
        int argc;
        Caught expected;
    } rows[] = {
        {"zsnavegar", 1, {W_ERR_INTERNAL, "La rutina zsnavegar no está disponible en este programa"_cp}},
        {"regguardar", 0, {W_ERR_INTERNAL, "La rutina regguardar no está disponible en este programa"_cp}},
        {"zsobjetomostrar", 1, {W_ERR_INTERNAL, "La rutina zsobjetomostrar no está disponible en este programa"_cp}},
        {"zscodigo", 1,
         {W_ERR_NOT_ALLOWED,
          "zscodigo es una acción del editor de comportamientos y no se puede llamar desde un script"_cp}},
        {"zsestvalorvariable", 1,
         {W_ERR_NOT_ALLOWED,
          "zsestvalorvariable es una acción del editor de comportamientos y no se puede llamar desde un script"_cp}},
    };
    for (const auto &r : rows) EXPECT_EQ(callSymbol(wSymbolFind(r.name, wGlobalScope), r.argc), r.expected) << r.name;
    // The table itself is left as the families bound it.
    EXPECT_EQ(wBuiltinTable[wBuiltinFind("zscodigo")].routine, nullptr);
    // The raising routine lives in the symbol alone; the row stays null, so a later bind and
    // registration can still supply a real one.
    EXPECT_EQ(wBuiltinTable[wBuiltinFind("zsnavegar")].routine, nullptr);
}

// The rows of the numbers, strings, conversions and dates families are bound by them.
TEST_F(BuiltinRegistration, ClassicFamiliesBindTheirRows) {
    const char *const classic[] = {
        "abs", "acos", "andbits", "asc", "asin", "atan", "chr", "chr$", "cos", "date", "date$", "datevalue",
        "day", "exp", "fix", "floor", "frac", "hex", "hour", "instr", "instr$", "intconv", "lcase", "lcase$",
        "left", "left$", "log", "ltrim", "ltrim$", "mid", "mid$", "minute", "month", "monthname", "monthname$",
        "notbits", "now", "orbits", "randomize", "repeat", "repeat$", "replace", "replace$", "reverse",
        "reverse$", "rinstrev", "right", "right$", "rinstr", "rnd", "round", "rtrim", "rtrim$", "second", "sgn",
        "sin", "space", "space$", "sqr", "sqrt", "strconv", "str$", "strf", "substr", "tally", "tan", "time",
        "tostring", "tostring$", "timevalue", "trim", "trim$", "ucase", "ucase$", "val", "weekday",
        "weekdayname", "weekdayname$", "xorbits", "year",
    };
    for (const char *name : classic) {
        int row = wBuiltinFind(name);
        // A name that is not found gives a negative row, which must not reach the table index
        // below.
        ASSERT_GE(row, 0) << name;
        EXPECT_NE(wBuiltinTable[row].routine, nullptr) << name;
    }
    // Aliases share one routine.
    const char *const aliases[][2] = {{"chr", "chr$"}, {"fix", "floor"}, {"sqr", "sqrt"}, {"mid", "mid$"},
                                      {"rinstr", "rinstrev"}, {"strconv", "tostring$"}, {"date", "date$"},
                                      {"datevalue", "timevalue"}, {"weekdayname", "weekdayname$"}};
    for (const auto &a : aliases)
        EXPECT_EQ(wBuiltinTable[wBuiltinFind(a[0])].routine, wBuiltinTable[wBuiltinFind(a[1])].routine) << a[0];
    // An unknown name in a binding list is an error, not a row silently skipped. The null pair
    // ends the list, which is passed without a length.
    EXPECT_EQ(caught([] {
                  const wBuiltinBinding rows[] = {{"nosuchbuiltin", navigate}, {nullptr, nullptr}};
                  wBindBuiltins(rows);
              }).category,
              W_ERR_INTERNAL);
}

// The engine started as a host starts it, and put back afterwards so that the other tests
// of this process find it as they expect.
class EngineStartUp : public ::testing::Test {
  protected:
    // The two arrays run in parallel: saved[i] holds the action for kSignals[i].
    static constexpr int kSignals[] = {SIGSEGV, SIGILL, SIGFPE};
    struct sigaction saved[3] = {};

    void SetUp() override {
        // With a null new action, sigaction only reads the current one. This must happen before
        // wEngineStart so that saved holds the process's own handlers.
        for (int i = 0; i < 3; ++i) sigaction(kSignals[i], nullptr, &saved[i]);
        // Starting over a filled symbol table raises an error, so anything an earlier test left
        // has to go first.
        wEngineReset();
        wEngineStart();
    }
    void TearDown() override {
        wEngineReset();
        for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &saved[i], nullptr);
    }

    static int32_t numberOf(const char *name) {
        const wSymbol *s = wSymbolFind(name, wGlobalScope);
        // Zero can stand for "not found" because no symbol has that number; the global scope is 1.
        return s ? s->number : 0;
    }
};

TEST_F(EngineStartUp, TablesAreFilledInTheirOrder) {
    // The type classes right after the global scope, then keywords, builtins, constants.
    for (int32_t t = 0; t < wTypeCount; ++t) EXPECT_EQ(wTypeTable[t].classSymbol, 2 + t) << wTypeName(t);
    const wSymbol *firstKeyword = wSymbolNextOfKind(W_KIND_KEYWORD, 0);
    const wSymbol *firstBuiltin = wSymbolFind(wBuiltinTable[0].name, wGlobalScope);
    const wSymbol *firstConstant = wSymbolNextOfKind(W_KIND_PREDEFINED, 0);
    ASSERT_TRUE(firstKeyword && firstBuiltin && firstConstant);
    // The type classes take numbers 2 to 2 + wTypeCount - 1: with 10 types they would be 2 to 11,
    // and the first keyword 12 or later.
    EXPECT_GT(firstKeyword->number, 2 + wTypeCount - 1);
    // The search begins after the first builtin, so null means that every keyword comes before it.
    EXPECT_EQ(wSymbolNextOfKind(W_KIND_KEYWORD, firstBuiltin->number), nullptr) << "a keyword after the builtins";
    EXPECT_LT(firstBuiltin->number, firstConstant->number);
    // First and last being exactly wBuiltinCount - 1 apart shows that the builtins form one
    // unbroken run.
    EXPECT_EQ(numberOf(wBuiltinTable[wBuiltinCount - 1].name), firstBuiltin->number + wBuiltinCount - 1);

    // The families the engine carries are bound; the rest wait for their hosts.
    EXPECT_EQ(wSymbolFind("abs", wGlobalScope)->builtin, wBuiltinTable[wBuiltinFind("abs")].routine);
    // Testing for null would prove nothing here, since unbound symbols hold wBuiltinUnavailable.
    for (const char *name : {"abs", "mid$", "weekday", "len", "format", "fopen", "eof"})
        EXPECT_NE(wSymbolFind(name, wGlobalScope)->builtin, wBuiltinUnavailable) << name;
    EXPECT_EQ(wSymbolFind("zsnavegar", wGlobalScope)->builtin, wBuiltinUnavailable);

    EXPECT_EQ(caught([] { wEngineStart(); }),
              (Caught{W_ERR_INTERNAL, "No se puede reinicializar la tabla de simbolos (wSymbolInit)"}));
}

// The main program ends even when its last statement is a call, and its globals stay for
// the routines the host calls by name afterwards.
TEST_F(EngineStartUp, CompileAndRunKeepsTheGlobals) {
    // The main program sets g to 40 and its closing call to sube makes it 41, so siguiente(1) must
    // later return 41 + 1 = 42.
    const char *lines[] = {
        "g = 40",
        "Function siguiente(n)",
        "  Return g + n",
        "End Function",
        "Sub sube()",
        "  g = g + 1",
        "End Sub",
        "sube()",
    };
    int32_t n = 0;
    for (const char *line : lines) wSourceAddLine(++n, "prueba.zs", line);
    wCompileAndRun();
    EXPECT_EQ(wStackHeight(), 0);
    // siguiente reads g through this frame, so it has to outlive the main program.
    ASSERT_NE(wGlobalFrame, nullptr);

    wStackPushNumber(1);
    // One argument goes in and one result is asked for; the pop below takes that result, which
    // leaves the stack empty again.
    wCallRoutine(wSymbolFind("siguiente", wGlobalScope), 1, 1, nullptr, nullptr);
    EXPECT_EQ(wStackPopNumber(), 42);
    EXPECT_EQ(wStackHeight(), 0);
}

}  // namespace
