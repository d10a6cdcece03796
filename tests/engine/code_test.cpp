#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/code.h"
#include "engine/error.h"
#include "engine/lexer.h"
#include "engine/source.h"
#include "engine/symbol.h"

namespace {

std::vector<int32_t> wordsOf(const wCode *code) {
    std::vector<int32_t> v;
    for (int32_t p = 1; p < wCodeSize(code); ++p) v.push_back(wCodeWord(code, p));
    return v;
}

// While i: body: Wend, as the compiler lays it out: a forward jump out of the loop and a
// backward jump to its test, the exit label referenced twice (the test and an Exit While).
wCode *whileLoop(wPtrArray *labels) {
    wCode *c = wCodeNew();
    int32_t top = wCodeSize(c);
    int32_t exitLabel = wLabelNew(labels);
    wCodeEmitOp(c, wOp::VARIABLE);
    wCodeEmit(c, 1);
    wCodeEmit(c, wOp::GET);
    wCodeEmitOp(c, wOp::JMPF);
    wEmitLabelRef(c, labels, 0);
    wCodeEmitOp(c, wOp::JMP);  // Exit While
    wEmitLabelRef(c, labels, 0);
    wCodeEmitOp(c, wOp::JMP);
    wCodeEmit(c, top - wCodeSize(c));
    wLabelResolve(c, exitLabel, wCodeSize(c));
    wPtrArrayPop(labels);
    return c;
}

TEST(Code, LabelsResolveEveryReference) {
    wPtrArray *labels = wPtrArrayNew(10);
    wCode *c = whileLoop(labels);
    // Positions 1 to 9; the loop ends at 10, where both forward jumps go.
    std::vector<int32_t> expected = {wOp::VARIABLE, 1, wOp::GET, wOp::JMPF, 5, wOp::JMP, 3, wOp::JMP, -8};
    EXPECT_EQ(wordsOf(c), expected);
    EXPECT_EQ(c->fixups->count, 0);
    EXPECT_EQ(c->lastOp, wOp::JMP);
    wCodeFree(c);
    wPtrArrayFree(labels);
}

TEST(Code, AppendKeepsPendingFixupsRight) {
    wPtrArray *labels = wPtrArrayNew(10);
    // One piece: INT 1, JMPF L, INT 2, then L.
    auto emitTail = [&](wCode *c) {
        wCodeEmitOp(c, wOp::JMPF);
        wEmitLabelRef(c, labels, 0);
        wCodeEmitOp(c, wOp::INT);
        wCodeEmit(c, 2);
    };
    wCode *whole = wCodeNew();
    int32_t l1 = wLabelNew(labels);
    wCodeEmitOp(whole, wOp::INT);
    wCodeEmit(whole, 1);
    emitTail(whole);
    wLabelResolve(whole, l1, wCodeSize(whole));

    // The same in two pieces, the label resolved after the append.
    wCode *head = wCodeNew();
    wCode *tail = wCodeNew();
    int32_t l2 = wLabelNew(labels);
    EXPECT_EQ(l2, l1 - 1);  // labels are unique across buffers
    wCodeEmitOp(head, wOp::INT);
    wCodeEmit(head, 1);
    emitTail(tail);
    wCodeAppend(head, tail);
    EXPECT_EQ(head->lastOp, wOp::INT);
    wLabelResolve(head, l2, wCodeSize(head));
    EXPECT_EQ(wordsOf(head), wordsOf(whole));

    // A resolve leaves other labels pending.
    wCode *two = wCodeNew();
    int32_t a = wLabelNew(labels);
    wCodeEmitOp(two, wOp::JMP);
    wEmitLabelRef(two, labels, 0);
    int32_t b = wLabelNew(labels);
    wCodeEmitOp(two, wOp::JMP);
    wEmitLabelRef(two, labels, 0);
    wCodeEmitOp(two, wOp::JMP);
    wEmitLabelRef(two, labels, 1);  // a again, from below the top
    wLabelResolve(two, b, wCodeSize(two));
    EXPECT_EQ(wordsOf(two), (std::vector<int32_t>{wOp::JMP, a, wOp::JMP, 3, wOp::JMP, a}));
    EXPECT_EQ(two->fixups->count, 2);
    wLabelResolve(two, a, 1);
    EXPECT_EQ(wordsOf(two), (std::vector<int32_t>{wOp::JMP, -1, wOp::JMP, 3, wOp::JMP, -5}));

    wCodeFree(whole);
    wCodeFree(head);
    wCodeFree(two);
    wPtrArrayFree(labels);
}

TEST(Code, FinishedCodeAndItsListing) {
    wPtrArray *labels = wPtrArrayNew(10);
    wSourceInit();
    wSourceAddLine(1, "p.bas", "x = 1");
    wSourceAddLine(2, "p.bas", "while x : wend");
    wLexerInit();
    wReadToken();
    wReadToken();
    wReadToken();
    wReadToken();  // the end of line 1
    wReadToken();  // line 2
    wCode *c = wCodeNew();
    wEmitLineTrace(c);
    wCodeAppend(c, whileLoop(labels));
    wCodeEmitOp(c, wOp::FORPREP1);
    wCodeEmit(c, 2);
    wCodeEmit(c, 3);
    wCodeEmit(c, wOp::JMP);
    wCodeEmit(c, 1);
    wCodeEmitOp(c, wOp::END);
    wPtrArray *words = wCodeFinish(c);
    EXPECT_EQ(wCodeWordAt(words, 0), wOp::TRACE);
    EXPECT_EQ(wCodeListing(words),
              "   0 TRACE 2\n"
              "   2 VARIABLE 1 GET\n"
              "   5 JMPF ->11\n"
              "   7 JMP ->11\n"
              "   9 JMP ->2\n"
              "  11 FORPREP1 2 3 JMP ->16\n"
              "  16 END\n");
    wPtrArrayFree(words);

    // A label left pending is a fault of the compiler, not code to run.
    wCode *open = wCodeNew();
    int32_t l = wLabelNew(labels);
    wCodeEmitOp(open, wOp::JMP);
    wEmitLabelRef(open, labels, 0);
    try {
        wCodeFinish(open);
        ADD_FAILURE() << "unresolved label accepted";
    } catch (const wError &e) {
        EXPECT_EQ(e.category, W_ERR_INTERNAL);
        EXPECT_EQ(std::string(e.message), "Etiqueta " + std::to_string(l) + " sin resolver (wCodeFinish)");
    }
    wCode *none = wCodeNew();
    EXPECT_THROW(wEmitLabelRef(none, labels, 5), wError);
    wCodeFree(none);
    wPtrArrayFree(labels);
    wSourceInit();
    wLexerInit();
}

TEST(Code, VariableSlotsAndCalls) {
    wSymbolReset();
    wSymbolInit();
    wSymbol *other = wSymbolNewVariable("otra", 0);
    wSymbol *g = wSymbolNewVariable("g", 0);  // global slot 2
    wSymbol *r = wSymbolNew("r", wGlobalScope, W_KIND_SUB);
    wCurrentScope = r->number;
    wSymbol *a = wSymbolNewVariable("a", 0);
    wSymbol *l = wSymbolNewVariable("l", 0);             // local slot 2
    wSymbol *shared = wSymbolNewVariable("sg", g->number);  // Shared g
    wCode *c = wCodeNew();
    for (const wSymbol *v : {l, g, shared, a}) {
        wEmitVariable(c, v);
        wCodeEmit(c, wOp::GET);
    }
    wEmitCall(c, r, 2, 1);
    wCurrentScope = wGlobalScope;  // the main program addresses globals as its locals
    wEmitVariable(c, g);
    wCodeEmit(c, wOp::SET);
    wSymbol *k = wSymbolNew("k", wGlobalScope, W_KIND_CLASS);
    wCurrentClass = k->number;
    wSymbol *p = wSymbolNewVariable("p", 0);  // a property
    wEmitVariable(c, p);
    wCodeEmit(c, wOp::LVAL);
    wCurrentClass = 0;
    EXPECT_EQ(other->childNumber, 1);
    EXPECT_EQ(wordsOf(c), (std::vector<int32_t>{
                              wOp::VARIABLE, 2, wOp::GET, wOp::VARIABLE, -2, wOp::GET, wOp::VARIABLE, -2, wOp::GET,
                              wOp::VARIABLE, 1, wOp::GET, wOp::ROUTINE, r->number, wOp::CALL, 2, 1,
                              wOp::VARIABLE, 2, wOp::SET, wOp::PROP, 1, wOp::LVAL}));
    wCodeFree(c);
    wSymbolReset();
}

TEST(Opcodes, TableRowsAreWellFormed) {
    int emitted = 0;
    for (int32_t op = 0; op < wOp::Count; ++op) {
        const wOpcodeInfo *info = wOpcodeAt(op);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(std::strspn(info->operands, "lnakivsptfmjo"), std::strlen(info->operands)) << info->name;
        emitted += info->emitted;
    }
    EXPECT_EQ(wOpcodeAt(108), nullptr);
    EXPECT_EQ(wOpcodeAt(-1), nullptr);
    EXPECT_STREQ(wOpcodeAt(wOp::OR_BITS)->name, "OR_BITS");
    EXPECT_EQ(emitted, 108 - 8);  // all but UNDEFINED NOOP DELETE AND_BITS DUP AND OR SETSLICE
}

}  // namespace
