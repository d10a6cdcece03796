// The machine and the call module as a host sees them: routines called by name after the
// main program, results trimmed and padded, END seen from the host, event callbacks and
// native objects of bound classes, and the check of code words. What a script shows
// better lives in tests/scripts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/call.h"
#include "tests/engine/cell_helpers.h"
#include "engine/code.h"
#include "engine/compiler.h"
#include "engine/error.h"
#include "engine/lexer.h"
#include "engine/literal.h"
#include "engine/object.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "engine/vm.h"

namespace {

using cells::caught;

// Each test starts the engine afresh, feeds a short script through the source, compile and run
// steps, and then acts as the host. It pushes arguments, calls a routine by name, reads the
// results off the value stack and drops them. Script globals stay in the global frame after the
// main program, so tests use them to see what the script did. After a call the stacks, current
// frame and native depth must be back at rest; when an error escapes to the host, the test unwinds
// the call stack and drops the leftover cells itself.
class Machine : public ::testing::Test {
protected:
    void SetUp() override {
        wEngineReset();
        wEngineStart();
    }
    void TearDown() override {
        // Checked before the reset, so that a run left open by the test, even by an error that
        // escaped, is seen here and not wiped first.
        EXPECT_EQ(wVmRunDepth(), 0);
        wEngineReset();
    }

    // Compiles the program (lines of "prueba.zs") and runs its main program as the driver
    // does: from the host, at native depth 0.
    static void run(const std::string &text) {
        std::istringstream in(text);
        std::string line;
        // Line numbers count from 1, and getline removes the line break, so a last line without
        // one is still added.
        for (int32_t n = 1; std::getline(in, line); ++n) wSourceAddLine(n, "prueba.zs", line.c_str());
        wRunMain(wCompileProgram());
    }

    static wSymbol *routine(const char *name) {
        wSymbol *s = wSymbolFind(name, wGlobalScope);
        EXPECT_NE(s, nullptr) << name;
        return s;
    }

    static wCell *global(const char *name) {
        wSymbol *s = wSymbolFind(name, wGlobalScope);
        EXPECT_TRUE(s && s->parent == wGlobalScope && s->kind == W_KIND_VARIABLE) << name;
        // childNumber counts from 1 and the frame's locals from 0: the first global, with
        // childNumber 1, is in locals[0].
        return &wGlobalFrame->locals[s->childNumber - 1];
    }

    // A cell of another type gives -999, a value no test expects, so a wrong type fails the
    // comparison.
    static float number(const wCell *c) { return c->type == W_NUMBER ? c->number : -999; }

    // Everything a call leaves behind, back where it was.
    static void expectIdle() {
        EXPECT_EQ(wStackHeight(), 0);
        EXPECT_EQ(wCallStack->count, 0);
        EXPECT_EQ(wCurrentFrame, nullptr);
        EXPECT_EQ(wCatchStack->count, 0);
        EXPECT_EQ(wJsrStack->count, 0);
        EXPECT_EQ(wObjectStackDepth(), 0);
        EXPECT_EQ(wNativeCallDepth, 0);
    }
};

TEST_F(Machine, GlobalsOutliveTheMainProgramForLaterCalls) {
    run("total = 5\n"
        "Sub suma(n)\n"
        "  total = total + n\n"
        "End Sub\n");
    expectIdle();
    ASSERT_NE(wGlobalFrame, nullptr);
    // The host pushes the argument itself and then says how many there are. The global starts at
    // 5, and the two calls make it 9 and then 15.
    for (float n : {4.0f, 6.0f}) {
        wStackPushNumber(n);
        wCallRoutine(routine("suma"), 1, 0, nullptr, nullptr);
    }
    EXPECT_EQ(number(global("total")), 15);
    expectIdle();
}

TEST_F(Machine, ResultsAreTrimmedOrPaddedToWhatTheCallerAsks) {
    run("Function tres()\n"
        "  Return 1, 2, 3\n"
        "End Function\n");
    // The third argument is the number of results wanted: asking for 1 of the 3 returned keeps the
    // first, not the last.
    wCallRoutine(routine("tres"), 0, 1, nullptr, nullptr);
    ASSERT_EQ(wStackHeight(), 1);
    EXPECT_EQ(number(wStackPeek(0)), 1);
    wStackDropCells(1);
    wCallRoutine(routine("tres"), 0, 5, nullptr, nullptr);
    ASSERT_EQ(wStackHeight(), 5);
    // Peek counts down from the top, so with five cells the first result is at 4 and the third at
    // 2. The two padding cells lie above them, at 1 and 0.
    EXPECT_EQ(number(wStackPeek(4)), 1);
    EXPECT_EQ(number(wStackPeek(2)), 3);
    EXPECT_EQ(wStackPeek(1)->type, W_NOTHING);
    EXPECT_EQ(wStackPeek(0)->type, W_NOTHING);
    wStackDropCells(5);
    expectIdle();
}

TEST_F(Machine, EndInANestedCallReturnsToTheHostAndTheNextCallRuns) {
    run("hecho = 0\n"
        "Sub interior()\n"
        "  Try\n"
        "    End\n"
        "  Catch\n"
        "  End Try\n"
        "  hecho = -1\n"
        "End Sub\n"
        "Function exterior()\n"
        "  interior()\n"
        "  hecho = -2\n"
        "  Return 7\n"
        "End Function\n"
        "Sub marca()\n"
        "  hecho = hecho + 1\n"
        "End Sub\n");
    // End is no error: the bare Catch does not take it, and neither interior() nor exterior() goes
    // on. If either did, hecho would be -1 or -2 instead of 0.
    wCallRoutine(routine("exterior"), 0, 1, nullptr, nullptr);
    EXPECT_EQ(wHalt, 1);
    ASSERT_EQ(wStackHeight(), 1);  // the result the host asked for, padded
    EXPECT_EQ(wStackPeek(0)->type, W_NOTHING);
    wStackDropCells(1);
    EXPECT_EQ(number(global("hecho")), 0);
    expectIdle();  // the Try record of interior() went with it

    wCallRoutine(routine("marca"), 0, 0, nullptr, nullptr);
    // A direct call from the host clears the halt left by END and runs, unlike an event callback,
    // which is skipped while wHalt is set.
    EXPECT_EQ(wHalt, 0);
    EXPECT_EQ(number(global("hecho")), 1);
    expectIdle();
}

TEST_F(Machine, CaughtErrorsLeaveEveryStackBalanced) {
    // The recursion goes one level deeper on each pass, with a pending addition at each level, so
    // the error has more to discard each time. Every pass must add 100 from the Finally and 1 from
    // the finalizer of its one instance: 20 passes give 2020. A leaked instance or a Finally run
    // twice would change the sum.
    run("cuenta = 0\n"
        "Class C\n"
        "  Dim v\n"
        "  Function falla(n)\n"
        "    If n = 0 Then Return n / 0\n"
        "    Return Me.falla(n - 1) + 1\n"
        "  End Function\n"
        "  Sub finalize()\n"
        "    cuenta = cuenta + 1\n"
        "  End Sub\n"
        "End Class\n"
        "Function envuelve(n)\n"
        "  o = C()\n"
        "  Try\n"
        "    Return 1 + o.falla(n)\n"
        "  Catch 9\n"
        "  Finally\n"
        "    cuenta = cuenta + 100\n"
        "  End Try\n"
        "  Return -1\n"
        "End Function\n"
        "Open \"/dev/null\" For Output As #1\n"
        "For i = 1 To 20\n"
        "  Try\n"
        "    Print #1, envuelve(i) + [][1]\n"
        "  Catch 1\n"
        "  End Try\n"
        "Next\n"
        "Close #1\n");
    EXPECT_EQ(number(global("cuenta")), 20 * 101);
    // The errors arise in the expression of a Print #1, and the output must still be back on file
    // 0 afterwards.
    EXPECT_EQ(wPrintFileNumber, 0);
    expectIdle();
}

TEST_F(Machine, AnErrorThatReachesTheHostLeavesTheFramesToUnwind) {
    run("Sub a(x)\n"
        "  b(x)\n"
        "End Sub\n"
        "Sub b(y)\n"
        "  y = y / 0\n"
        "End Sub\n");
    wStackPushNumber(1);
    auto e = caught([] { wCallRoutine(routine("a"), 1, 0, nullptr, nullptr); });
    EXPECT_EQ(e.category, W_ERR_MATH);
    EXPECT_EQ(e.message, "División por cero"_cp);
    EXPECT_EQ(wCallStack->count, 2);  // a's and b's callers stay suspended for the host
    // Unwinding the frames and dropping the cells are both the host's work after an escaped error;
    // only then can the next call start from an idle machine.
    wCallStackUnwind(0);
    wStackDropCells(wStackHeight());
    expectIdle();
    // The same path with a string shows that the operand is converted before the divisor is
    // tested: "uno" / 0 is a conversion error, not a division by zero.
    wStackPushString("uno");
    EXPECT_EQ(caught([] { wCallRoutine(routine("a"), 1, 0, nullptr, nullptr); }).category, W_ERR_CONVERSION);
    wCallStackUnwind(0);
    wStackDropCells(wStackHeight());
}

// ---- bound classes ----

int cajaNativa = 0;
// Only the addresses of these two ints matter: they tell which native object an instance holds,
// and their values are not read.
int otraNativa = 0;

// A native constructor takes its own arguments off the stack, as many as its frame says, before it
// ties the native object to the instance being built.
void cajaNew() {
    wStackDropCells(wCurrentFrame->argc);
    wSetNativeMe(nullptr, &cajaNativa);
}

// Kept outside the test because hazCaja is a plain function that cannot capture it. The pointer is
// good only until the engine reset, which discards the symbols.
wSymbol *cajaClass = nullptr;

// The pushed object is the builtin's result. The 1 passed here is what the test later finds in
// managed, while an object set through wSetNativeMe has 0.
void hazCaja() { wPushNativeObject(cajaClass, 1, &otraNativa); }

TEST_F(Machine, BoundClassesKeepTheirNativeObjects) {
    // The class, its constructor and the builtin are defined before run() because the script uses
    // their names.
    cajaClass = wDefineBuiltinClass(0, nullptr, "caja");
    wDefineBuiltinMethod(0, cajaClass, "new", cajaNew, 1, 0, "");
    wDefineBuiltin("hazcaja", hazCaja, 0, 0, "");
    run("a = New caja(5)\n"
        "b = hazcaja()\n");
    wCell *a = global("a");
    wCell *b = global("b");
    ASSERT_EQ(a->type, W_OBJECT);
    ASSERT_EQ(b->type, W_OBJECT);
    EXPECT_EQ(a->object->native, &cajaNativa);
    EXPECT_EQ(a->object->managed, 0);
    EXPECT_EQ(b->object->native, &otraNativa);
    EXPECT_EQ(b->object->cls, cajaClass);
    EXPECT_EQ(b->object->managed, 1);
    expectIdle();
}

TEST_F(Machine, SetNativeMeNeedsAnInstance) {
    // No call is running here, so there is no instance to receive the native object.
    EXPECT_EQ(caught([] { wSetNativeMe(nullptr, &cajaNativa); }).category, W_ERR_INTERNAL);
}

// ---- event callbacks ----

struct Event {
    int id;
};
// Ids in the order their events were freed, so an event freed twice or not at all shows in the
// list.
std::vector<int> freed;
void freeEvent(void *e) {
    freed.push_back(static_cast<Event *>(e)->id);
    delete static_cast<Event *>(e);
}

TEST_F(Machine, EventCallbacksGetAnInstanceOfTheEventClass) {
    wSymbol *evento = wDefineBuiltinClass(0, nullptr, "evento");
    wEventClassSet(-1, evento);
    run("visto = 0\n"
        "guardado = 0\n"
        "Sub alPulsar(e)\n"
        "  visto = visto + 1\n"
        "  guardado = e\n"
        "End Sub\n"
        "Sub dos(a, b)\n"
        "End Sub\n");
    freed.clear();
    // Script names ignore case: the Sub written alPulsar is found as alpulsar.
    wEventCallback cb{routine("alpulsar")};
    // No class was set for type 10, so the one registered under -1 is used. The script keeps the
    // instance in a global, which lets it outlive the callback and the event itself.
    wCallEventCallback(&cb, 10, new Event{1}, freeEvent);
    EXPECT_EQ(number(global("visto")), 1);
    wCell *kept = global("guardado");
    ASSERT_EQ(kept->type, W_OBJECT);
    EXPECT_EQ(kept->object->cls, evento);
    EXPECT_EQ(kept->object->native, nullptr);  // the event it wrapped is gone
    EXPECT_EQ(freed, std::vector<int>{1});
    expectIdle();

    wEventCallback wrong{routine("dos")};
    // The callback owns the event from the moment it is called: even when the argument count is
    // refused before the routine runs, event 2 is freed.
    auto e = caught([&] { wCallEventCallback(&wrong, 10, new Event{2}, freeEvent); });
    EXPECT_EQ(e.category, W_ERR_ARGCOUNT);
    EXPECT_EQ(e.message, "The callback routine dos must take 1 arg, not 2");
    EXPECT_EQ(freed, (std::vector<int>{1, 2}));

    wHalt = 1;  // after END nothing runs, and the event copy is still freed
    wCallEventCallback(&cb, 10, new Event{3}, freeEvent);
    EXPECT_EQ(number(global("visto")), 1);
    EXPECT_EQ(freed, (std::vector<int>{1, 2, 3}));
    wHalt = 0;
    expectIdle();
}

TEST_F(Machine, EventClassesByType) {
    wSymbol *base = wDefineBuiltinClass(0, nullptr, "evento");
    wSymbol *raton = wDefineBuiltinClass(0, base, "eventoraton");
    EXPECT_EQ(wEventClassOf(5), nullptr);
    // The particular class goes in first and the fallback under -1 second, which shows that the
    // fallback does not replace it: type 5 keeps raton, and 6, with no entry, gets base.
    wEventClassSet(5, raton);
    wEventClassSet(-1, base);
    EXPECT_EQ(wEventClassOf(5), raton);
    EXPECT_EQ(wEventClassOf(6), base);
}

// ---- code words ----

// A Sub of that name with the code given (finished words, read from 0).
wSymbol *subWithCode(const char *name, std::vector<int32_t> words) {
    wSymbol *s = wSymbolNew(name, wGlobalScope, W_KIND_SUB);
    s->code = wPtrArrayNew(static_cast<int>(words.size()) + 1);
    for (int32_t w : words) wPtrArrayPush(s->code, wIntToPtr(w));
    return s;
}

TEST_F(Machine, CodeIsCheckedBeforeItRuns) {
    using namespace wOp;
    // A jump counts from the position of its own operand. With JMP at 1 and its operand 5 at 2,
    // the target is 2 + 5 = 7, past the end; with JMP at 0 and operand 0, the target is 1, the
    // operand itself, which is refused too. The two INT rows run off the end, one after its
    // operand and one before it.
    struct Case {
        std::vector<int32_t> words;
        int32_t category;
        std::string message;
    } cases[] = {
        {{9999}, W_ERR_INTERNAL, "Opcode 9999 desconocido en la posicion 0"},
        {{NOTHING, JMP, 5, RETURN}, W_ERR_INTERNAL, "El contador del programa fuera de limites 7 al correr x (wRunCode)"},
        {{JMP, 0, RETURN}, W_ERR_INTERNAL, "El contador del programa fuera de limites 1 al correr x (wRunCode)"},
        {{INT, 1}, W_ERR_INTERNAL, "El contador del programa fuera de limites 2 al correr x (wRunCode)"},
        {{INT}, W_ERR_INTERNAL, "El contador del programa fuera de limites 1 al correr x (wRunCode)"},
        {{GET, RETURN}, W_ERR_INTERNAL, "opcode GET encontrado sin val"},
        {{SET, RETURN}, W_ERR_INTERNAL, "Opcode SET encontrado sin lval"},
        {{LVAL, RETURN}, W_ERR_INTERNAL, "opcode LVAL encontrado sin lval"},
        {{NOTHING, ADD_SET, RETURN}, W_ERR_INTERNAL, "Opcode 68 desconocido en la posicion 1"},
        {{DUP, RETURN}, W_ERR_INTERNAL, "Opcode 82 desconocido en la posicion 0"},
        {{RET}, W_ERR_INTERNAL, "Underflow en subrutina del Stack"},
        {{NOTHING, VARIABLE, 1, CONCAT, RETURN}, W_ERR_INTERNAL, "Opcode erroneo siguiendo a lval"},
        {{INT, 3, ROUTINE, 2, CALL, 0, 0, RETURN}, W_ERR_COMMAND,
         "No se puede ejecutar variant una clase predefinida (wCallRoutine)"},
        {{INT, 3, CALL, 0, 0, RETURN}, W_ERR_INTERNAL, "Se esperaba una rutina, no number"},
    };
    for (const auto &c : cases) {
        // Every case defines x again, so the symbol table is rebuilt and the cells of the previous
        // failed call are dropped. The order also fixes the symbol numbers: the row with ROUTINE 2
        // relies on 2 being the predefined class variant.
        wSymbolReset();
        wSymbolInit();
        wDefineTypeClasses();
        wVmReset();
        wStackDropCells(wStackHeight());
        wSymbol *x = subWithCode("x", c.words);
        // The row with VARIABLE 1 needs x to have a local, and a new symbol may have no list of
        // children yet.
        if (!x->children) x->children = wPtrArrayNew(1);
        wPtrArrayPush(x->children, wIntToPtr(1));  // one local
        auto e = caught([&] { wCallRoutine(x, 0, 0, nullptr, nullptr); });
        EXPECT_EQ(e.category, c.category) << c.message;
        EXPECT_EQ(e.message, c.message);
        wCallStackUnwind(0);
    }
    wStackDropCells(wStackHeight());
    // Made without subWithCode, so it has no code array at all, which is reported differently from
    // code that runs off its end.
    wSymbol *empty = wSymbolNew("vacia", wGlobalScope, W_KIND_SUB);
    EXPECT_EQ(caught([&] { wCallRoutine(empty, 0, 0, nullptr, nullptr); }).message,
              "La rutina vacia no tiene bytecodes (wRunCode)");
    wCallStackUnwind(0);
}

}  // namespace

// The reset frees whatever a script left without running any of it: instances in cycles,
// instances whose finalizer would raise, and the frames, Try records and values in flight
// of an error that reached the host. The sanitizer build checks that nothing freed is read
// and nothing leaks; the engine then starts and runs again.
TEST_F(Machine, TheResetFreesWhatAScriptLeftWithoutRunningIt) {
    // The first program leaves two nodes pointing at each other and one that holds itself through
    // a list and a map, with its global already cleared. The second leaves finalizers that divide
    // by zero. The third fails inside f, with a cycle in a local and values half printed.
    const char *programs[] = {
        "Class Nodo\n  Dim otro\nEnd Class\n"
        "a = Nodo()\na.otro = Nodo()\na.otro.otro = a\n"
        "b = Nodo()\nb.otro = [b, {\"b\": b}]\nb = Nothing\n",

        "Class Mala\n  Sub finalize()\n    x = 1 / 0\n  End Sub\nEnd Class\n"
        "m = Mala()\nl = [Mala(), Mala()]\n",

        "Class Mala\n  Dim otra\n  Sub finalize()\n    x = 1 / 0\n  End Sub\nEnd Class\n"
        "Sub f(n)\n  local = Mala()\n  local.otra = Mala()\n  local.otra.otra = local\n"
        "  Try\n    Print [Mala(), n], 1 / 0\n  Finally\n    x = 0\n  End Try\nEnd Sub\n"
        "f(Mala())\n",
    };
    for (const char *program : programs) {
        wEngineReset();
        wEngineStart();
        try {
            run(program);
        } catch (const wError &) {
        }
        // Capturing starts after the script has run, so only output produced by the reset itself
        // counts.
        testing::internal::CaptureStdout();
        wEngineReset();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << program;
        EXPECT_EQ(wObjectLiveCount(), 0) << program;
        EXPECT_EQ(wSymbolCount(), 0) << program;
        expectIdle();

        wEngineStart();
        run("Class Nodo\n  Dim otro\nEnd Class\nn = Nodo()\nn.otro = 7\n");
        // Properties count from 1, so 1 is otro, the only field of Nodo.
        EXPECT_EQ(number(wObjectProperty(global("n")->object, 1)), 7) << program;
    }
}

// A host that runs untrusted scripts bounds their work: loops and recursion end with the
// budget error, and a Try cannot keep a loop going once the budget is spent.
TEST_F(Machine, TheBudgetEndsEndlessLoopsAndRecursion) {
    // In the third program the inner loop spends the budget inside a Try. If its bare Catch could
    // take that error, the outer While would start over without end.
    const char *programs[] = {
        "While 1\nWend",
        "Sub f()\n  f()\nEnd Sub\nf()",
        "While 1\n  Try\n    While 1\n    Wend\n  Catch\n  End Try\nWend",
    };
    for (const char *program : programs) {
        wEngineReset();
        wEngineStart();
        // The depth limit is set far above the budget, so that the endless recursion runs out of
        // instructions before it reaches the limit on calls.
        wMaxCallDepth = 100000;
        wVmBudget = 5000;
        try {
            run(program);
            ADD_FAILURE() << program;
        } catch (const wError &e) {
            EXPECT_STREQ(e.message, "Presupuesto de instrucciones agotado") << program;
        }
        // The budget is a global, put back after each program so that a spent one does not carry
        // over to the next.
        wVmBudget = -1;
    }
}
