// The choice of the machine's fused handlers: a pure function of the code words. Each case
// is a short run of instructions and the handler chosen for its first one; what the fused
// handlers do when they run is shown by tests/scripts (fused_forms and the rest).
#include <gtest/gtest.h>

#include <vector>

#include "engine/memory.h"
#include "engine/vm_prepare.h"

namespace {

int32_t chosen(const std::vector<int32_t> &code) {
    wPtrArray *words = wPtrArrayNew(static_cast<int>(code.size()));
    for (int32_t w : code) wPtrArrayPush(words, wIntToPtr(w));
    const int32_t h = wVmChooseHandler(words, 0);
    wPtrArrayFree(words);
    return h;
}

TEST(FusedForms, ChosenByTheInstructionsThatFollow) {
    using namespace wOp;
    struct Case {
        std::vector<int32_t> words;
        int32_t handler;
    } cases[] = {
        // Variables by their slot: locals above 0, globals below, 0 none.
        {{VARIABLE, 2, GET, RETURN}, X_LOCAL_GET},
        {{VARIABLE, -2, GET, RETURN}, X_GLOBAL_GET},
        {{VARIABLE, 0, GET, RETURN}, VARIABLE},
        {{VARIABLE, 2, SET, RETURN}, X_LOCAL_SET},
        {{VARIABLE, -2, SET, RETURN}, X_GLOBAL_SET},
        {{VARIABLE, 2, LVAL, RETURN}, VARIABLE},
        // s = s + k and s = s - k, for locals and globals alike; not into another variable.
        {{VARIABLE, -1, GET, INT, 3, ADD, VARIABLE, -1, SET, RETURN}, X_ADD_TO_VARIABLE},
        {{VARIABLE, 1, GET, INT, 3, SUB, VARIABLE, 1, SET, RETURN}, X_ADD_TO_VARIABLE},
        {{VARIABLE, 1, GET, INT, 3, ADD, VARIABLE, 2, SET, RETURN}, X_LOCAL_INT_ADD},
        {{VARIABLE, 1, GET, INT, 3, MUL, VARIABLE, 1, SET, RETURN}, X_LOCAL_INT_MUL},
        // A local with a constant: the five operators, and a comparison only a jump takes.
        {{VARIABLE, 1, GET, INT, 3, IDIV, RETURN}, X_LOCAL_INT_IDIV},
        {{VARIABLE, 1, GET, INT, 3, DIV, RETURN}, X_LOCAL_GET},
        {{VARIABLE, -1, GET, INT, 3, MUL, RETURN}, X_GLOBAL_GET},
        {{VARIABLE, 1, GET, INT, 3, LE, JMPF, 2, RETURN}, X_LOCAL_INT_LE_JMPF},
        {{VARIABLE, 1, GET, INT, 3, LE, RETURN}, X_LOCAL_GET},
        // l[i] of two locals with one index, read or written.
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 1, GET, RETURN}, X_LOCAL_ITEM_GET},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 1, SET, RETURN}, X_LOCAL_ITEM_SET},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 2, GET, RETURN}, X_LOCAL_GET},
        {{VARIABLE, 1, GET, VARIABLE, -2, GET, INDEX, 1, GET, RETURN}, X_LOCAL_GET},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 1, LVAL, RETURN}, X_LOCAL_GET},
        // l[k] of a local at a constant, read.
        {{VARIABLE, 1, GET, INT, 2, INDEX, 1, GET, RETURN}, X_LOCAL_INT_ITEM_GET},
        {{VARIABLE, 1, GET, LITERAL, 2, INDEX, 1, GET, RETURN}, X_LOCAL_LITERAL_ITEM_GET},
        {{VARIABLE, 1, GET, INT, 2, INDEX, 1, SET, RETURN}, X_LOCAL_GET},
        {{VARIABLE, -1, GET, INT, 2, INDEX, 1, GET, RETURN}, X_GLOBAL_GET},
        // l[i] against a local for a jump: all three locals, one index, read.
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 1, GET, VARIABLE, 3, GET, LT, JMPF, 2, RETURN},
         X_LOCAL_ITEM_LT_JMPF},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 1, GET, VARIABLE, 3, GET, GE, JMPF, 2, RETURN},
         X_LOCAL_ITEM_GE_JMPF},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 1, GET, VARIABLE, -3, GET, LT, JMPF, 2, RETURN},
         X_LOCAL_ITEM_GET},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, INDEX, 1, GET, VARIABLE, 3, GET, LT, JMPT, 2, RETURN},
         X_LOCAL_ITEM_GET},
        // Two locals: compared for a jump, or pushed together when the second has no form
        // of its own and they are no collection and its index.
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, LT, JMPF, 2, RETURN}, X_LOCALS_LT_JMPF},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, NE, JMPF, 2, RETURN}, X_LOCALS_NE_JMPF},
        {{VARIABLE, 1, GET, VARIABLE, -2, GET, LT, JMPF, 2, RETURN}, X_LOCAL_GET},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, RETURN}, X_LOCAL_GET2},
        {{VARIABLE, 1, GET, VARIABLE, 2, GET, ADD, RETURN}, X_LOCAL_GET},
        // The Next of a For over locals; a global counter or limit keeps the plain opcode.
        {{FORSTEP1, 1, 2, JMPT, 2, RETURN}, X_FORSTEP1_LOCAL},
        {{FORSTEP, 1, 2, JMPT, 2, RETURN}, X_FORSTEP_LOCAL},
        {{FORSTEP1, -1, -2, JMPT, 2, RETURN}, FORSTEP1},
        {{FORSTEP, 1, -2, JMPT, 2, RETURN}, FORSTEP},
        // A local with the value on top: three operators, and a comparison for a jump.
        {{VARIABLE, 1, GET, ADD, RETURN}, X_LOCAL_ADD},
        {{VARIABLE, 1, GET, MUL, RETURN}, X_LOCAL_MUL},
        {{VARIABLE, 1, GET, MOD, RETURN}, X_LOCAL_GET},
        {{VARIABLE, 1, GET, GT, JMPF, 2, RETURN}, X_LOCAL_GT_JMPF},
        {{VARIABLE, 1, GET, GT, JMPT, 2, RETURN}, X_LOCAL_GET},
        // Nothing follows past the end of the code.
        {{VARIABLE, 1, GET}, X_LOCAL_GET},
        {{VARIABLE, 1, GET, INT, 3}, X_LOCAL_GET},
        // Constants, comparisons, properties, calls by name, literals and methods.
        {{INT, 3, MOD, VARIABLE, 2, SET, RETURN}, X_INT_MOD_TO_LOCAL},
        {{INT, 3, MOD, VARIABLE, -2, SET, RETURN}, X_INT_MOD},
        {{INT, 3, MOD, VARIABLE, 2, GET, RETURN}, X_INT_MOD},
        {{INT, 3, ADD, RETURN}, X_INT_ADD},
        {{INT, 3, IDIV, RETURN}, X_INT_IDIV},
        {{INT, 3, DIV, RETURN}, INT},
        {{INT, 3, NE, JMPF, 2, RETURN}, X_INT_NE_JMPF},
        {{INT, 3, NE, RETURN}, INT},
        {{INT, 3}, INT},
        {{EQ, JMPF, 2, RETURN}, X_EQ_JMPF},
        {{GE, JMPF, 2, RETURN}, X_GE_JMPF},
        {{GE, JMPONF, 2, RETURN}, GE},
        {{PROP, 1, GET, RETURN}, X_PROP_GET},
        {{PROP, 1, SET, RETURN}, X_PROP_SET},
        {{PROP, 1, LVAL, RETURN}, PROP},
        {{ROUTINE, 5, CALL, 0, 0, RETURN}, X_ROUTINE_CALL},
        {{ROUTINE, 5, RETURN}, ROUTINE},
        {{LITERAL, 1, RETURN}, X_LITERAL},
        {{VIRTUAL, 1, RETURN}, X_VIRTUAL},
        // s.k(...): a pointer to s, the method and the call; s.k alone keeps the pointer.
        {{VARIABLE, -1, LVAL, VIRTUAL, 1, CALLMETHOD, 0, 0, RETURN}, X_METHOD_CALL},
        {{VARIABLE, 1, LVAL, VIRTUAL, 1, RETURN}, VARIABLE},
        {{MYVIRTUAL, 1, RETURN}, X_MYVIRTUAL},
        {{ADD, RETURN}, ADD},
    };
    for (const Case &c : cases) {
        const int32_t h = chosen(c.words);
        EXPECT_EQ(h, c.handler) << wVmHandlerName(h) << " for " << wVmHandlerName(c.words[0]) << ", case "
                                << (&c - cases) << "; expected " << wVmHandlerName(c.handler);
    }
}

TEST(FusedForms, TraceJumpsIntoTheTracedForms) {
    EXPECT_EQ(wVmTracedHandler(X_LOCAL_GET), X_TRACE_LOCAL_GET);
    EXPECT_EQ(wVmTracedHandler(X_LOCAL_ITEM_SET), X_TRACE_LOCAL_ITEM_SET);
    EXPECT_EQ(wVmTracedHandler(X_GLOBAL_SET), -1);
    EXPECT_EQ(wVmTracedHandler(wOp::PRINT), -1);
    EXPECT_STREQ(wVmHandlerName(X_TRACE_LOCAL_GET), "TRACE_LOCAL_GET");
    EXPECT_STREQ(wVmHandlerName(wOp::PRINT), "PRINT");
}

}  // namespace
