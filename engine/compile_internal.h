// What the parts of the compiler share: owned code buffers, the label and block stacks,
// the statement helpers and the expression entry points. Not for use outside compile_*.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/code.h"
#include "engine/compiler.h"
#include "engine/keywords.h"
#include "engine/lexer.h"
#include "engine/memory.h"

// A code buffer owned by the compiler while it is built. An error unwinds through the
// parser as an exception, so every piece under construction is freed on the way out.
struct wCodeDeleter {
    void operator()(wCode *code) const { wCodeFree(code); }
};
using wCodePtr = std::unique_ptr<wCode, wCodeDeleter>;

inline wCodePtr wCodeMake() { return wCodePtr(wCodeNew()); }
// Appends `other` to `code` (fix-ups included) and frees it.
inline void wCodeAdd(wCode *code, wCodePtr other) { wCodeAppend(code, other.release()); }
// The access mode after a VARIABLE, PROP or INDEX (GET, SET, LVAL or an operator-assignment).
inline void wEmitMode(wCode *code, int32_t mode) { wCodeEmit(code, mode); }
inline void wCodeOp1(wCode *code, int32_t op, int32_t a) {
    wCodeEmitOp(code, op);
    wCodeEmit(code, a);
}
inline void wCodeOp2(wCode *code, int32_t op, int32_t a, int32_t b) {
    wCodeEmitOp(code, op);
    wCodeEmit(code, a);
    wCodeEmit(code, b);
}
// A jump whose target is already in the buffer (a loop going back).
inline void wCodeJumpBack(wCode *code, int32_t op, int32_t target) {
    wCodeEmitOp(code, op);
    wCodeEmit(code, target - wCodeSize(code));
}
// A jump to the label on top of a label stack, patched when the label is resolved.
inline void wCodeJumpTo(wCode *code, int32_t op, wPtrArray *labels) {
    wCodeEmitOp(code, op);
    wEmitLabelRef(code, labels, 0);
}
// Resolves the label on top of a stack at the buffer's next position and pops it.
inline void wLabelHere(wCode *code, wPtrArray *labels) {
    wLabelResolve(code, static_cast<int32_t>(wPtrToInt(wPtrArrayPop(labels))), wCodeSize(code));
}

// ---- compiler stacks (wPtrArray used as stacks) ----

// Kind of each open block that Break, Exit and Return must know about.
enum wBlockType : int32_t {
    W_BLOCK_WHILE = -943,
    W_BLOCK_FOR = -985,
    W_BLOCK_FOREACH = -984,
    W_BLOCK_TRY = -947,    // the body of a Try
    W_BLOCK_CATCH = -1001, // the Catch clauses of a Try
};

extern wPtrArray *wBlockTypes;
extern wPtrArray *wBreakLabels;        // Break, Exit For/While
extern wPtrArray *wContinueLabels;
extern wPtrArray *wRedoLabels;
extern wPtrArray *wNextLabels;         // next branch of If/Select, failing test of While
extern wPtrArray *wEndLabels;          // end of If and Select
extern wPtrArray *wCaseLabels;         // body of the current Case
extern wPtrArray *wCatchLabels;        // next Catch clause
extern wPtrArray *wFinallyLabels;
extern wPtrArray *wAfterTryLabels;
extern wPtrArray *wShortCircuitLabels; // And/Or, default arguments, Static initialisers
extern wPtrArray *wArgCountStack;      // argument counters of the lists being parsed

// The stacks a routine body must not see from the code around its definition (loops and
// Try blocks of the main program). A routine saves them, compiles with empty ones and
// puts them back.
struct wLoopStacks {
    wPtrArray *blocks, *breaks, *continues, *redos, *finallies;
};
wLoopStacks wLoopStacksSwap(wLoopStacks with);
// Empties every stack (a compilation starts from none, even after one that failed).
void wCompilerStacksClear();

// Counts the constructs being parsed inside one another (expressions, statements): the
// parser is recursive, so a deeper nesting is refused with a syntax error before it could
// exhaust the native stack.
struct wNestingGuard {
    static int depth;
    wNestingGuard();
    ~wNestingGuard() { --depth; }
    wNestingGuard(const wNestingGuard &) = delete;
    wNestingGuard &operator=(const wNestingGuard &) = delete;
};
inline constexpr int wMaxNesting = 400;

// ---- tokens and statements ----

// A token that names something (a declared or undeclared name, or a keyword), as opposed to
// punctuation, literals and line ends.
bool wIsNameToken(int32_t token);
// An end-of-line token is skipped; the end of the source is not.
void wSkipNewline();
int wAtEndOfStatement();
void wEndStatement();

wCodePtr wParseStatement();
wCodePtr wParseBlock();
// For the open blocks from the innermost outwards: a Try body pops its Try record and runs
// its Finally, a Catch part runs its Finally; the first loop stops the walk unless `all`.
void wUnwindTry(wCode *code, int all);

// ---- expressions (compile_expr.cpp) ----

// Binding power of an infix operator token (0 for any other token).
int wOperatorPrecedence(int32_t token);
// Appends `right` and the operator's code to `left`.
void wEmitOperator(wCode *left, wCodePtr right, int32_t token);
wCodePtr wParseExpression(int power);
wCodePtr wParseTerm();
wCodePtr wParseLvalue();
wCodePtr wParseRoutineCall(int32_t results);
wCodePtr wParseMethodCall();
wCodePtr wParseArgList();
// The variable an undeclared name stands for: a new one in the current scope, or the
// error "Variable no declarada" under Option Explicit.
wSymbol *wVariableOrImplicit(const char *name);
// The declared type after "As": the current token must be a class or type name.
int32_t wParseTypeName();
// True when the code ends in a call whose last word is its result count.
bool wCodeEndsInCall(const wCode *code);
void wCodeSetResults(wCode *code, int32_t results);

// Dim: variables of the current scope, or with `properties` the properties of the class
// being compiled (no arrays, no initial values).
wCodePtr wParseDim(int properties);

// ---- declarations (compile_decl.cpp) ----

wCodePtr wParseRoutine();
wCodePtr wParseClass();
wCodePtr wParsePag();
