// Statements: one at a time into a code buffer, blocks of them nested for the control
// structures. Statements end at a line end or ":"; each handler consumes its own separator.
// Forward jumps go to labels kept on the label stacks; every structure pushes its labels
// and block type on entry and pops them once it has resolved them.
#include <cstring>
#include <iterator>
#include <string>

#include "engine/call.h"
#include "engine/compile_internal.h"
#include "engine/error.h"
#include "engine/literal.h"
#include "engine/symbol.h"
#include "engine/text.h"

// These twelve pointers are the state the statement and expression parsers share. They stay null
// until wParserInit or wCompilerStacksClear allocates them, and the code below reads their counts
// without a null check, so one of the two must run before anything is parsed. The innermost
// construct is on top. A structure that pushes must pop on its normal way out; after an error the
// leftovers stay until a stack is cleared or replaced.
wPtrArray *wBlockTypes = nullptr;
wPtrArray *wBreakLabels = nullptr;
wPtrArray *wContinueLabels = nullptr;
wPtrArray *wRedoLabels = nullptr;
wPtrArray *wNextLabels = nullptr;
wPtrArray *wEndLabels = nullptr;
wPtrArray *wCaseLabels = nullptr;
wPtrArray *wCatchLabels = nullptr;
wPtrArray *wFinallyLabels = nullptr;
wPtrArray *wAfterTryLabels = nullptr;
wPtrArray *wShortCircuitLabels = nullptr;
wPtrArray *wArgCountStack = nullptr;

// Both flags are read while parsing, so an Option statement affects the text parsed after it.
// wParserInit resets them, whereas wCompilerStacksClear leaves them as they are.
unsigned char wOptionExplicit = 0;
unsigned char wOptionStrict = 0;

namespace {

// Holds the addresses of the pointers rather than their values, because wParserInit and
// wLoopStacksSwap replace the arrays themselves. A stack left out of this table would be neither
// allocated nor emptied.
wPtrArray **const kStacks[] = {
    &wBlockTypes, &wBreakLabels, &wContinueLabels, &wRedoLabels, &wNextLabels, &wEndLabels,
    &wCaseLabels, &wCatchLabels, &wFinallyLabels, &wAfterTryLabels, &wShortCircuitLabels, &wArgCountStack,
};

// Depth 0 is the top of the stack, 1 the entry below it. Entries are small integers carried in
// pointer slots, which is why each access converts.
int32_t top(const wPtrArray *stack, int depth = 0) { return static_cast<int32_t>(wPtrToInt(wPtrArrayPeek(stack, depth))); }
void push(wPtrArray *stack, int32_t value) { wPtrArrayPush(stack, wIntToPtr(value)); }

bool isLoop(int32_t block) { return block == W_BLOCK_WHILE || block == W_BLOCK_FOR || block == W_BLOCK_FOREACH; }

// The innermost open loop, 0 when there is none.
int32_t innermostLoop() {
    // Walks outwards and steps over Try and Catch entries, so an Exit For written inside a Try
    // still finds the loop around that Try.
    for (int i = 0; i < wBlockTypes->count; ++i)
        if (isLoop(top(wBlockTypes, i))) return top(wBlockTypes, i);
    return 0;
}

// Null means main program code. The result can be a symbol of another kind than a routine, so
// callers that care about Sub or Function go through inRoutineOfKind.
const wSymbol *currentRoutine() {
    return wCurrentScope == wGlobalScope ? nullptr : wSymbolAt(wCurrentScope);
}

bool inRoutineOfKind(int32_t kind) {
    const wSymbol *r = currentRoutine();
    return r && r->kind == kind;
}

// Expects the value to be on the data stack by the time this code runs: the variable reference and
// its SET mode come after the code of the value.
void emitSet(wCode *code, const wSymbol *variable) {
    wEmitVariable(code, variable);
    wEmitMode(code, wOp::SET);
}

// A variable the engine makes for itself ("_select", "_loopMax" ...): a fresh slot of the
// current scope whatever names exist.
const wSymbol *hiddenVariable(const char *name) { return wSymbolNewVariable(name, 0); }

// Option Explicit set aside while a For variable is read, and restored after (also when
// the reading fails).
struct ExplicitSuspended {
    // The member initialiser runs before the constructor body, so the flag is saved before it can
    // be cleared. With `suspend` false the destructor writes back the value that was there.
    unsigned char saved = wOptionExplicit;
    explicit ExplicitSuspended(bool suspend) {
        if (suspend) wOptionExplicit = 0;
    }
    ~ExplicitSuspended() { wOptionExplicit = saved; }
};

// The variable of a For or For Each: a plain variable of a frame (not a property or a
// constant); a new name is declared, under Option Explicit too when `anyName` is set.
const wSymbol *loopVariable(bool anyName) {
    // Stays null for a constant, a literal or a keyword, which the check below turns into the same
    // error as a property.
    const wSymbol *v = nullptr;
    if (wToken == wTok::Variable) {
        v = wTokenSymbol;
    } else if (wToken == wTok::Undeclared) {
        // The guard lives until the closing brace of this branch, so Option Explicit is back in
        // force before the bounds or the collection of the loop are parsed.
        ExplicitSuspended suspended(anyName);
        v = wVariableOrImplicit(wTokenText);
    }
    // A symbol whose parent is a class is a property. It has no slot in a frame, and the loop
    // opcodes address their variable by slot.
    const wSymbol *owner = v ? wSymbolAt(v->parent) : nullptr;
    if (!v || wSymbolIsClass(owner))
        wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de variable, no \"%s\"", wTokenText);
    wNextToken();
    return v;
}

// Next [variable] or End For, closing a For or For Each loop.
void closeFor(const wSymbol *variable) {
    // The name after Next is optional, but when given it must be the very symbol of this loop: For
    // i ... For j ... Next i is refused, because the inner loop closes first. End For takes no
    // name.
    if (wToken == wTok::End) {
        wNextToken();
        wExpectToken(wTok::For, "\"End\"");
    } else {
        wExpectToken(wTok::Next, "\"Next\"");
        if (wToken == wTok::Variable || wToken == wTok::Undeclared) {
            if (wTokenSymbol != variable)
                wErrorRaise(W_ERR_SYNTAX, "Se esperaba NEXT %s, no NEXT %s", variable->name, wTokenText);
            wNextToken();
        }
    }
    wEndStatement();
}

// Pushes the labels and block type of a loop: break, continue and redo.
void openLoop(int32_t block) {
    // Pushes one entry on each of four stacks, and closeLoop pops the same four. Between the two
    // calls, every Break, Continue or Redo that is parsed refers to the entries on top.
    push(wBlockTypes, block);
    wLabelNew(wBreakLabels);
    wLabelNew(wContinueLabels);
    wLabelNew(wRedoLabels);
}

// Resolves the loop's labels (redo at the body start, continue where it steps, break at
// the end) and pops them with its block type.
void closeLoop(wCode *code, int32_t bodyStart, int32_t continueAt) {
    // The break label resolves at the current end of the buffer, so this must run after loopElse
    // for Break to jump past the Else block. The loop is still open while Else is parsed, hence a
    // Break written there leaves this same loop.
    wLabelResolve(code, static_cast<int32_t>(wPtrToInt(wPtrArrayPop(wRedoLabels))), bodyStart);
    wLabelResolve(code, static_cast<int32_t>(wPtrToInt(wPtrArrayPop(wContinueLabels))), continueAt);
    wLabelHere(code, wBreakLabels);
    wPtrArrayPop(wBlockTypes);
}

// The optional Else part of a loop: a block that runs when the loop ends without Break.
void loopElse(wCode *code) {
    // Without an Else token it emits nothing and leaves the token for the caller's closing
    // keyword. The block stops at Next, Wend or End, which the caller then checks.
    if (wToken != wTok::Else) return;
    wEmitLineTrace(code);
    wNextToken();
    wEndStatement();
    wCodeAdd(code, wParseBlock());
}

// ---- statements ----

using Handler = wCodePtr (*)(int32_t arg);

// Declared ahead because stmtCall hands over to it when a name turns out not to be an inherited
// method.
wCodePtr stmtAssign(int32_t);

// ~ expr, Erase expr, Throw expr: an expression and one opcode.
wCodePtr stmtExpressionOp(int32_t opcode) {
    wNextToken();
    wCodePtr code = wParseExpression(0);
    wCodeEmitOp(code.get(), opcode);
    wEndStatement();
    return code;
}

// A bare End: the program stops.
wCodePtr stmtHalt(int32_t) {
    // This handler is reached through the token EndAlone, which is distinct from the End that
    // closes blocks, so a program can stop in the middle of a block without ending it.
    wCodePtr code = wCodeMake();
    wCodeEmitOp(code.get(), wOp::HALT);
    wNextToken();
    wEndStatement();
    return code;
}

wCodePtr stmtCall(int32_t) {
    if (wToken == wTok::UndeclaredCall) {
        // A method inherited by the class being compiled; any other such name is read as
        // the start of an assignment, which reports it.
        const wSymbol *cls = wSymbolAt(wCurrentClass);
        // Nothing has been consumed yet, so stmtAssign sees the same token. wParseLvalue accepts
        // no UndeclaredCall token as a variable and raises the error there.
        if (!cls || !wSymbolFindMember(cls, wTokenText)) return stmtAssign(0);
    }
    // Asking for 0 results keeps the data stack level: a statement has no one to take a returned
    // value.
    wCodePtr code = wParseRoutineCall(0);
    wEndStatement();
    return code;
}

wCodePtr stmtMethodCall(int32_t) {
    // Parses a full expression so that chains and indexes are read, then accepts it if a call was
    // the last thing emitted. x.f() passes; x.f() + 1 ends in ADD and is refused, and so is x.f()
    // And x.g(), because And resets lastOp.
    wCodePtr code = wParseExpression(0);
    if (!wCodeEndsInCall(code.get()))
        wErrorRaiseText(W_ERR_SYNTAX, "Se esperaba una rutina o método, no una expresión"_cp);
    wEndStatement();
    // Overwrites the last word of the buffer, the call's result count, from 1 to 0. It is correct
    // only while the call is still the last instruction, so nothing may be appended before it.
    wCodeSetResults(code.get(), 0);
    return code;
}

// Maps the operator character that the lexer leaves in wTokenInt to an access mode. The lookup
// uses mode 0 to mean "not found", so no row may carry a mode of 0.
constexpr struct {
    int32_t op;
    int32_t mode;
} kAssignModes[] = {
    {'+', wOp::ADD_SET}, {'-', wOp::SUB_SET}, {'*', wOp::MUL_SET}, {'/', wOp::DIV_SET},
    {'\\', wOp::IDIV_SET}, {'%', wOp::MOD_SET}, {'&', wOp::CONCAT_SET},
};

wCodePtr stmtAssign(int32_t) {
    wCodePtr target = wParseLvalue();
    if (wToken == wTok::OpAssign) {
        const int32_t op = wTokenInt;
        int32_t mode = 0;
        for (const auto &m : kAssignModes)
            if (m.op == op) mode = m.mode;
        if (!mode) wErrorRaise(W_ERR_SYNTAX, "Operacion %c= indefinido", op);
        wNextToken();
        // The right side is emitted ahead of the target although it is parsed after it: when the
        // combined mode runs, the operand is already on the stack. Just one target and one value
        // are accepted in this form.
        wCodePtr code = wParseExpression(0);
        wCodeAdd(code.get(), std::move(target));
        wEmitMode(code.get(), mode);
        wEndStatement();
        return code;
    }
    // Targets in reverse order: the last one takes the value on top.
    wEmitMode(target.get(), wOp::SET);
    // Trace of a, b, c = 1, 2: the target code is built as c, b, a; the values push 1, 2 and a
    // padding NOTHING; then c takes NOTHING, b takes 2 and a takes 1.
    int32_t targets = 1;
    while (wToken == ',') {
        wNextToken();
        wSkipNewline();
        wCodePtr next = wParseLvalue();
        if (wToken == wTok::OpAssign)
            wErrorRaise(W_ERR_SYNTAX, "No se pueden declarar multiples asignaciones con %c=", wTokenInt);
        wEmitMode(next.get(), wOp::SET);
        // The newer target goes in front of those already collected, which is what reverses the
        // order.
        wCodeAdd(next.get(), std::move(target));
        target = std::move(next);
        ++targets;
    }
    wExpectToken(wTok::Eq, "un signo de \"=\"");
    wCodePtr code = wParseExpression(0);
    int32_t values = 1;
    // Applies when a single call is the whole right side. In a, b = f(), 3 the comma keeps f at
    // one result. As the call is still last in the buffer here, its result count can be rewritten.
    if (wToken != ',' && targets > 1 && wCodeEndsInCall(code.get())) {
        wCodeSetResults(code.get(), targets);  // a, b = f(): f gives two results
        values = targets;
    }
    while (wToken == ',') {
        wNextToken();
        wSkipNewline();
        wCodeAdd(code.get(), wParseExpression(0));
        ++values;
    }
    // Missing values are filled with NOTHING so that each target finds one to take. Without the
    // padding a target would take a value that belongs to other code.
    for (; values < targets; ++values) wCodeEmitOp(code.get(), wOp::NOTHING);
    // Surplus values sit above the wanted ones and go before the targets run: a = 1, 2, 3 drops 2
    // values and stores 1.
    if (values > targets) wCodeOp1(code.get(), wOp::DROP, values - targets);
    wEndStatement();
    wCodeAdd(code.get(), std::move(target));
    return code;
}

wCodePtr stmtIf(int32_t) {
    wNextToken();
    // One End label serves the whole statement, while the Next label is replaced at each branch.
    // Nested Ifs push and pop their own above these.
    wLabelNew(wEndLabels);
    wLabelNew(wNextLabels);
    wCodePtr code = wParseExpression(0);
    wCodeJumpTo(code.get(), wOp::JMPF, wNextLabels);
    wExpectToken(wTok::Then, "\"Then\"");
    // The one-line form takes no End If: the statement consumes its own line end, and both labels
    // resolve right behind it.
    if (!wAtEndOfStatement()) {
        wCodeAdd(code.get(), wParseStatement());  // one statement on the same line
    } else {
        wEndStatement();
        for (;;) {
            wCodeAdd(code.get(), wParseBlock());
            if (wToken == wTok::End) break;
            bool elseIf = wToken == wTok::ElseIf;
            if (!elseIf && wToken != wTok::Else) wErrorRaise(W_ERR_SYNTAX, "Se esperaba una expresion");
            wNextToken();
            if (!elseIf && wToken == wTok::If) {  // Else If on one line
                elseIf = true;
                wNextToken();
            }
            // The branch just finished has to leave before the Next label is placed. Otherwise it
            // would run on into the following test or the Else block.
            wCodeJumpTo(code.get(), wOp::JMP, wEndLabels);
            wLabelHere(code.get(), wNextLabels);
            // A fresh label is pushed even for a plain Else, where no jump uses it, so that
            // exactly one Next label is open whenever the loop ends and the single pop below
            // balances.
            wLabelNew(wNextLabels);
            if (elseIf) {
                wEmitLineTrace(code.get());
                wCodeAdd(code.get(), wParseExpression(0));
                wExpectToken(wTok::Then, "\"Then\"");
                wEndStatement();
                wCodeJumpTo(code.get(), wOp::JMPF, wNextLabels);
            } else {
                wEndStatement();
            }
        }
        wExpectToken(wTok::End, "\"End\"");
        wExpectToken(wTok::If, "\"If\"");
        wEndStatement();
    }
    wLabelHere(code.get(), wNextLabels);
    wLabelHere(code.get(), wEndLabels);
    return code;
}

wCodePtr stmtWhile(int32_t) {
    wNextToken();
    wCodePtr code = wCodeMake();
    openLoop(W_BLOCK_WHILE);
    // The failing test gets a label of its own instead of the break label: a failed test must
    // reach the Else block, and a Break must pass it by.
    wLabelNew(wNextLabels);
    wCodeAdd(code.get(), wParseExpression(0));
    wEndStatement();
    wCodeJumpTo(code.get(), wOp::JMPF, wNextLabels);
    const int32_t body = wCodeSize(code.get());
    wCodeAdd(code.get(), wParseBlock());
    // The test is the first thing in this buffer and positions count from 1, so going back to 1
    // evaluates it again. The operand is relative: a JMP at position 9 has its operand at 10 and
    // stores 1 - 10 = -9, which still holds after the buffer is appended to another.
    wCodeJumpBack(code.get(), wOp::JMP, 1);
    wLabelHere(code.get(), wNextLabels);  // the test failed: the Else part, if any
    loopElse(code.get());
    if (wToken == wTok::End) {
        wNextToken();
        wExpectToken(wTok::While, "\"While\"");
    } else {
        wExpectToken(wTok::Wend, "\"End While\" or \"Wend\"");
    }
    wEndStatement();
    // Continue goes to position 1 and tests the condition again, while Redo goes to the body and
    // skips the test.
    closeLoop(code.get(), body, 1);
    return code;
}

wCodePtr forEach(wCodePtr code) {
    wNextToken();  // Each
    const int32_t collection = wVariableSlot(hiddenVariable("_collection"));
    // Its slot is handed to no opcode here. It is created directly after _collection, as _loopStep
    // is after _loopMax below, and a declaration slipped in between would separate the two.
    hiddenVariable("_index");
    // False keeps Option Explicit in force: unlike the variable of a plain For, the names of a For
    // Each must then be declared beforehand.
    const wSymbol *key = loopVariable(false);
    const wSymbol *value = nullptr;
    if (wToken == ',') {
        wNextToken();
        value = loopVariable(false);
    }
    wExpectToken(wTok::In, "In");
    wCodeAdd(code.get(), wParseExpression(0));
    wEndStatement();
    openLoop(W_BLOCK_FOREACH);
    // Slot 0 tells the opcodes that no value variable was given. The prepare and the step
    // instruction carry the same three operands in the same order.
    const int32_t slots[3] = {collection, wVariableSlot(key), value ? wVariableSlot(value) : 0};
    auto emitStep = [&](int32_t op) {
        wCodeEmitOp(code.get(), op);
        for (int32_t s : slots) wCodeEmit(code.get(), s);
    };
    emitStep(wOp::FOREACHPREP);
    wCodeJumpTo(code.get(), wOp::JMPF, wBreakLabels);
    const int32_t body = wCodeSize(code.get());
    wCodeAdd(code.get(), wParseBlock());
    // Continue lands here, so the loop moves to the next element before it decides whether to
    // repeat.
    const int32_t step = wCodeSize(code.get());
    emitStep(wOp::FOREACHLOOP);
    wCodeJumpBack(code.get(), wOp::JMPF, body);  // the opcode takes the jump as "repeat"
    loopElse(code.get());
    closeFor(key);
    closeLoop(code.get(), body, step);
    // Break and an empty collection come here too: the collection is let go either way.
    wCodeOp1(code.get(), wOp::FREE, collection);
    return code;
}

wCodePtr stmtFor(int32_t) {
    wNextToken();
    wCodePtr code = wCodeMake();
    if (wToken == wTok::Each) return forEach(std::move(code));
    // True lets For i = ... introduce i even under Option Explicit. The variable is resolved
    // before the bounds are parsed, so a bound may already mention it.
    const wSymbol *variable = loopVariable(true);
    wExpectToken(wTok::Eq, "\"=\"");
    wCodeAdd(code.get(), wParseExpression(0));
    wExpectToken(wTok::To, "\"To\"");
    wCodeAdd(code.get(), wParseExpression(0));
    bool stepped = false;
    if (wToken == wTok::Step) {
        wNextToken();
        wCodeAdd(code.get(), wParseExpression(0));
        stepped = true;
    }
    wEndStatement();
    const int32_t limit = wVariableSlot(hiddenVariable("_loopMax"));
    // The opcodes receive just the limit's slot, so the step must be the very next variable
    // created. Do not declare anything between these two lines.
    if (stepped) hiddenVariable("_loopStep");  // the slot after the limit's
    const int32_t slot = wVariableSlot(variable);
    openLoop(W_BLOCK_FOR);
    // The stack holds start and limit, plus the step when one was written. The variants ending in
    // 1 are for loops without Step, where there is no third value and no step slot.
    wCodeOp2(code.get(), stepped ? wOp::FORPREP : wOp::FORPREP1, slot, limit);
    wCodeJumpTo(code.get(), wOp::JMPF, wBreakLabels);
    const int32_t body = wCodeSize(code.get());
    wCodeAdd(code.get(), wParseBlock());
    // Continue resolves to this position, so the variable is stepped and compared before another
    // pass. Redo returns to the body with the variable untouched.
    const int32_t step = wCodeSize(code.get());
    wCodeOp2(code.get(), stepped ? wOp::FORSTEP : wOp::FORSTEP1, slot, limit);
    wCodeJumpBack(code.get(), wOp::JMPT, body);
    loopElse(code.get());
    closeFor(variable);
    closeLoop(code.get(), body, step);
    return code;
}

constexpr struct {
    int32_t token;
    int32_t opcode;
} kCaseComparisons[] = {
    {wTok::Eq, wOp::EQ}, {wTok::Ne, wOp::NE}, {wTok::Gt, wOp::GT},
    {wTok::Lt, wOp::LT}, {wTok::Ge, wOp::GE}, {wTok::Le, wOp::LE},
};

// The tests of one Case clause; each jumps to the clause's body when it matches.
void caseTests(wCode *code, const wSymbol *selected) {
    // All the tests of a clause share the Case label on top of the stack, so a match in any of
    // them reaches the same body. Case 1 To 5, 9 emits a CASERANGE for 1 and 5, then a CASE for 9.
    const int32_t slot = wVariableSlot(selected);
    for (;;) {
        if (wToken == wTok::Is) {
            wNextToken();
            int32_t opcode = 0;
            for (const auto &c : kCaseComparisons)
                if (c.token == wToken) opcode = c.opcode;
            if (!opcode) wErrorRaise(W_ERR_SYNTAX, "Se esperaba \"<\", \"<=\", \">\", \">=\", \"=\" o \"<>\"");
            wNextToken();
            // The selected value is pushed first to be the left operand: Case Is > 5 means
            // selected > 5, and swapping the two would reverse the comparison.
            wEmitVariable(code, selected);
            wEmitMode(code, wOp::GET);
            wCodeAdd(code, wParseExpression(0));
            wCodeEmitOp(code, opcode);
            wCodeJumpTo(code, wOp::JMPT, wCaseLabels);
        } else {
            wCodeAdd(code, wParseExpression(0));
            int32_t opcode = wOp::CASE;
            if (wToken == wTok::To) {
                wNextToken();
                wCodeAdd(code, wParseExpression(0));
                opcode = wOp::CASERANGE;
            }
            // CASE and CASERANGE read the selected value from its slot and carry their own jump
            // target, so the label reference follows as their second operand without a separate
            // JMPT.
            wCodeOp1(code, opcode, slot);
            wEmitLabelRef(code, wCaseLabels, 0);
        }
        if (wToken != ',') return;
        wNextToken();
        wSkipNewline();
    }
}

wCodePtr stmtSelect(int32_t) {
    wNextToken();
    wExpectToken(wTok::Case, "Case");
    wCodePtr code = wParseExpression(0);
    while (wToken == wTok::Eol || wToken == ':') wNextToken();
    // The value is stored once in a hidden variable and each test reads it from there, so an
    // expression with side effects runs a single time.
    const wSymbol *selected = hiddenVariable("_select");
    emitSet(code.get(), selected);
    wLabelNew(wEndLabels);
    // Tells whether a Next label is open. It is set by each clause with tests and cleared when the
    // following clause resolves that label.
    bool pendingNext = false;
    while (wToken != wTok::End) {
        wExpectToken(wTok::Case, "Case");
        if (pendingNext) {
            wCodeJumpTo(code.get(), wOp::JMP, wEndLabels);  // the previous body is done
            wLabelHere(code.get(), wNextLabels);
            pendingNext = false;
            wEmitLineTrace(code.get());
        }
        if (wToken == wTok::Else) {
            wNextToken();
            wEndStatement();
            wCodeAdd(code.get(), wParseBlock());
            break;  // no clause may follow Case Else
        }
        wLabelNew(wNextLabels);
        pendingNext = true;
        wLabelNew(wCaseLabels);
        caseTests(code.get(), selected);
        wEndStatement();
        // Reached when every test of the clause fell through. The order matters: this jump must
        // stand between the tests and the body, or an unmatched clause would run its body.
        wCodeJumpTo(code.get(), wOp::JMP, wNextLabels);  // no test matched
        wLabelHere(code.get(), wCaseLabels);
        wCodeAdd(code.get(), wParseBlock());
    }
    wExpectToken(wTok::End, "\"End\"");
    wExpectToken(wTok::Select, "\"Select\"");
    wEndStatement();
    // After Case Else, or with no clause at all, no Next label of this statement is open, and an
    // unconditional pop would take the label of an enclosing If.
    if (pendingNext) wLabelHere(code.get(), wNextLabels);
    wLabelHere(code.get(), wEndLabels);
    // Placed behind the End label, so a matched clause, Case Else and the case of no match all
    // pass through it and release the stored value.
    wCodeOp1(code.get(), wOp::FREE, wVariableSlot(selected));
    return code;
}

// Try: the body runs under a Try record; an error continues at the first Catch clause
// whose category matches (a bare Catch or Else takes any); the Finally block is a
// subroutine reached by JSR from every way out of the statement.
wCodePtr stmtTry(int32_t) {
    wNextToken();
    wEndStatement();
    wCodePtr code = wCodeMake();
    // The block type and the Finally label are pushed as a pair, one of each per Try. wUnwindTry
    // relies on that to find the Finally label that belongs to an entry.
    push(wBlockTypes, W_BLOCK_TRY);
    wLabelNew(wFinallyLabels);
    wLabelNew(wAfterTryLabels);
    wLabelNew(wCatchLabels);
    wCodeJumpTo(code.get(), wOp::STARTCATCH, wCatchLabels);
    wCodeAdd(code.get(), wParseBlock());
    // Replaces the top entry, as array positions count from 1. The Try record is gone by the time
    // a Catch clause runs, so from here on a Break or Return must run the Finally block but pop no
    // record.
    wPtrArraySet(wBlockTypes, wBlockTypes->count, wIntToPtr(W_BLOCK_CATCH));
    bool anyCatch = false, catchAll = false;
    // The normal end of the body: ENDCATCH drops the Try record and jumps past the clauses and the
    // Finally subroutine to the point where Finally is called.
    if (wToken == wTok::Catch || wToken == wTok::Else) wCodeJumpTo(code.get(), wOp::ENDCATCH, wAfterTryLabels);
    while (wToken == wTok::Catch || wToken == wTok::Else) {
        anyCatch = true;
        // Each clause takes over the label that the error, or the failed test of the previous
        // clause, jumps to, then opens a new one for its own failure.
        wLabelHere(code.get(), wCatchLabels);
        wLabelNew(wCatchLabels);
        wEmitLineTrace(code.get());
        const bool bare = wToken == wTok::Else;
        wNextToken();
        if (bare || wAtEndOfStatement()) {
            catchAll = true;
        } else {
            wCodeAdd(code.get(), wParseExpression(0));
            wCodeJumpTo(code.get(), wOp::JMPCATCHF, wCatchLabels);
        }
        wEndStatement();
        wCodeAdd(code.get(), wParseBlock());
        wCodeJumpTo(code.get(), wOp::JMP, wAfterTryLabels);
    }
    if (!anyCatch)
        wErrorRaiseText(W_ERR_SYNTAX, wToken == wTok::Finally ? "Finally sin un Catch" : "End Try sin un Catch");
    // The label left by the last clause still has to be popped. It marks the place where an error
    // that matched no clause arrives.
    wLabelHere(code.get(), wCatchLabels);
    if (!catchAll) {
        // No clause took the error: the Finally block runs, then the error goes on.
        wCodeJumpTo(code.get(), wOp::JSR, wFinallyLabels);
        wCodeEmitOp(code.get(), wOp::RETHROW);
    }
    wPtrArrayPop(wBlockTypes);  // a Break inside Finally leaves without running it again
    // Remembered because the next line pops the label, while the normal exit further down still
    // has to call this same position, then with a backward jump.
    const int32_t finallyAt = wCodeSize(code.get());
    wLabelHere(code.get(), wFinallyLabels);
    const bool hasFinally = wToken == wTok::Finally;
    if (hasFinally) {
        wEmitLineTrace(code.get());
        wNextToken();
        wEndStatement();
        wCodeAdd(code.get(), wParseBlock());
    }
    // Emitted even without a Finally block: every JSR made by a Break, Return or unmatched error
    // inside this Try needs a subroutine to come back from.
    wCodeEmitOp(code.get(), wOp::RET);  // without a Finally block, control passes over it
    wExpectToken(wTok::End, "\"End\"");
    wExpectToken(wTok::Try, "\"Try\"");
    wEndStatement();
    wLabelHere(code.get(), wAfterTryLabels);
    if (hasFinally) wCodeJumpBack(code.get(), wOp::JSR, finallyAt);
    return code;
}

// Break, Continue and Redo jump to the innermost loop's label.
wCodePtr stmtLoopJump(int32_t which) {
    // Indexed by the argument in kStatements: 0 Break, 1 Continue, 2 Redo, so the order here must
    // match those rows. The entries are addresses of the pointers because the stacks are swapped
    // around routine bodies.
    static constexpr struct {
        const char *word;
        wPtrArray **labels;
    } kJumps[] = {{"Break", &wBreakLabels}, {"Continue", &wContinueLabels}, {"Redo", &wRedoLabels}};
    wNextToken();
    wEndStatement();
    wPtrArray *labels = *kJumps[which].labels;
    if (labels->count == 0) wErrorRaise(W_ERR_SYNTAX, "%s encontrado fuera del ciclo", kJumps[which].word);
    wCodePtr code = wCodeMake();
    // Must come before the jump, so that each Try between this statement and the loop drops its
    // record and runs its Finally block on the way out.
    wUnwindTry(code.get(), 0);
    wCodeJumpTo(code.get(), wOp::JMP, labels);
    return code;
}

wCodePtr leaveRoutine() {
    wCodePtr code = wCodeMake();
    // With `all` set the walk passes over loops too, so every Try still open in this routine is
    // unwound before RETURN.
    wUnwindTry(code.get(), 1);
    wCodeEmitOp(code.get(), wOp::RETURN);
    return code;
}

wCodePtr stmtExit(int32_t) {
    wNextToken();
    if (wToken == wTok::FunctionKw || wToken == wTok::SubKw) {
        if (wToken == wTok::FunctionKw && !inRoutineOfKind(W_KIND_FUNCTION))
            wErrorRaise(W_ERR_SYNTAX, "EXIT FUNCTION encontrado fuera de una funcion");
        // The word must fit the routine: Exit Sub inside a Function is refused, and so is either
        // form in the main program.
        if (wToken == wTok::SubKw && !inRoutineOfKind(W_KIND_SUB))
            wErrorRaise(W_ERR_SYNTAX, "EXIT SUB encontrado fuera de un Sub");
        wNextToken();
        wEndStatement();
        return leaveRoutine();
    }
    // Exit For / Exit While leave the innermost loop, through any Try inside it.
    const int32_t loop = innermostLoop();
    if (!loop) wErrorRaise(W_ERR_SYNTAX, "EXIT encontrado fuera de un FOR o WHILE");
    // Only the innermost loop can be named, since the jump uses the top break label. Exit For
    // inside a While that sits in a For is therefore an error. A For Each is left with Exit For.
    if (loop == W_BLOCK_WHILE) wExpectToken(wTok::While, "\"While\"");
    else wExpectToken(wTok::For, "\"For\"");
    wEndStatement();
    wCodePtr code = wCodeMake();
    wUnwindTry(code.get(), 0);
    wCodeJumpTo(code.get(), wOp::JMP, wBreakLabels);
    return code;
}

wCodePtr stmtReturn(int32_t) {
    wNextToken();
    wCodePtr values = wCodeMake();
    if (!wAtEndOfStatement()) {
        if (inRoutineOfKind(W_KIND_SUB)) wErrorRaise(W_ERR_SYNTAX, "No se pueden devolver valores desde un Sub");
        for (;;) {
            wCodeAdd(values.get(), wParseExpression(0));
            if (wToken != ',') break;
            wNextToken();
            wSkipNewline();
        }
    }
    wEndStatement();
    // The values are pushed first and the unwinding follows: Return x inside a Try evaluates x,
    // then runs the Finally block, then returns.
    wCodeAdd(values.get(), leaveRoutine());
    return values;
}

wCodePtr stmtDim(int32_t) { return wParseDim(0); }

wCodePtr stmtConst(int32_t) {
    wNextToken();
    wCodePtr code = wCodeMake();
    for (;;) {
        // Requiring an undeclared token means that a name already visible here, even from an outer
        // scope, cannot be reused for a constant.
        if (wToken != wTok::Undeclared) wErrorRaise(W_ERR_SYNTAX, "\"%s\" ya ha sido definido", wTokenText);
        // Copied because wNextToken moves wTokenText on to the next token, and the symbol is not
        // created until the value has been parsed.
        const std::string name = wTokenText;
        wNextToken();
        wExpectToken(wTok::Eq, "\"=\"");
        wCodeAdd(code.get(), wParseExpression(0));
        wSymbol *constant = wSymbolNew(name.c_str(), wScopeCurrent(), W_KIND_CONSTANT);
        wSymbolAddChild(wSymbolAt(constant->parent), constant);
        // A constant is filled at run time by an ordinary SET when the statement executes, so its
        // value may be any expression.
        emitSet(code.get(), constant);
        if (wToken != ',') break;
        wNextToken();
        wSkipNewline();
    }
    wEndStatement();
    return code;
}

// Shared names: local names for global variables.
wCodePtr stmtShared(int32_t) {
    if (!inRoutineOfKind(W_KIND_SUB) && !inRoutineOfKind(W_KIND_FUNCTION))
        wErrorRaise(W_ERR_SYNTAX, "Ilegal fuera de un Sub o Function");
    wNextToken();
    for (;;) {
        if (wToken != wTok::Variable) wErrorRaise(W_ERR_SYNTAX, "Se esperaba una variable global, no \"%s\"\n", wTokenText);
        if (wTokenSymbol->parent != wGlobalScope) wErrorRaise(W_ERR_SYNTAX, "\"%s\" no es global", wTokenText);
        // A non-zero second argument makes the new local symbol stand for the global with that
        // number instead of getting storage of its own. This works at compile time, so the
        // statement returns an empty buffer.
        wSymbolNewVariable(wTokenText, wTokenSymbol->number);
        wNextToken();
        if (wToken != ',') break;
        wNextToken();
        wSkipNewline();
    }
    wEndStatement();
    return wCodeMake();
}

// Static names: each keeps its value in a hidden global of its own; the initialisers run
// in the routine's first call only.
wCodePtr stmtStatic(int32_t) {
    if (!currentRoutine()) wErrorRaise(W_ERR_SYNTAX, "Las variables estaticas no son permitidas fuera de una rutina");
    wNextToken();
    wCodePtr code = wCodeMake();
    bool guarded = false;
    for (;;) {
        if (wToken != wTok::Variable && wToken != wTok::Undeclared)
            wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de variable, no \"%s\"", wTokenText);
        // Holders may all be called "_static" because they are reached through their symbol
        // number, not by name. The local name made below is tied to that number and disappears
        // with the routine's scope.
        wSymbol *holder = wSymbolNew("_static", wGlobalScope, W_KIND_VARIABLE);
        wSymbolAddChild(wSymbolAt(wGlobalScope), holder);
        const wSymbol *variable = wSymbolNewVariable(wTokenText, holder->number);
        wNextToken();
        if (wToken == wTok::Eq) {
            wNextToken();
            // The first initialiser opens one guard for the whole statement, and later ones fall
            // inside it: Static a, b = 1, c = 2 emits a single FIRSTTIME test that skips both
            // assignments.
            if (!guarded) {
                wCodeEmitOp(code.get(), wOp::FIRSTTIME);
                wLabelNew(wShortCircuitLabels);
                wCodeJumpTo(code.get(), wOp::JMPF, wShortCircuitLabels);
                guarded = true;
            }
            wCodeAdd(code.get(), wParseExpression(0));
            emitSet(code.get(), variable);
        }
        if (wToken != ',') break;
        wNextToken();
        wSkipNewline();
    }
    if (guarded) wLabelHere(code.get(), wShortCircuitLabels);
    wEndStatement();
    return code;
}

wCodePtr stmtOption(int32_t) {
    static constexpr struct {
        const char *word;
        unsigned char *flag;  // null: Stack
    } kOptions[] = {
        {"explicit", &wOptionExplicit}, {"strict", &wOptionStrict}, {"backslash", &wOptionBackslash}, {"stack", nullptr},
    };
    wNextToken();
    // Checked along with the text so that a string literal reading "strict" is not taken for the
    // option word.
    const bool isName = wIsNameToken(wToken);
    const auto *option = std::begin(kOptions);
    for (; option != std::end(kOptions); ++option)
        if (isName && std::strcmp(option->word, wTokenText) == 0) break;
    if (option == std::end(kOptions))
        wErrorRaise(W_ERR_SYNTAX, "Se esperaba \"Backslash\", \"Explicit\", \"Stack\" o \"Strict\" no \"%s\"", wTokenText);
    wNextToken();
    if (!option->flag) {
        if (wToken != wTok::Number) wErrorRaise(W_ERR_SYNTAX, "Se esperaba un valor entero, no \"%s\"", wTokenText);
        // Clamped, never converted out of range: beyond the frames the call stack can hold
        // the limit is that number.
        const double asked = wTokenNumber;
        wMaxCallDepth = asked > wMostCallFrames ? wMostCallFrames : wTruncate(asked);
        wNextToken();
    } else {
        // The bare option word switches the flag on. "on" and "off" differ in their second letter,
        // which is what the next test looks at.
        unsigned char on = 1;
        if (wIsNameToken(wToken) && (std::strcmp(wTokenText, "on") == 0 || std::strcmp(wTokenText, "off") == 0)) {
            on = wTokenText[1] == 'n';
            wNextToken();
        }
        *option->flag = on;
    }
    wEndStatement();
    return wCodeMake();
}

// Print: ";" prints nothing between items, "," a blank; an item that ends the statement
// ends the line, and so does a "," that ends it. Print #n, ... writes to data file n; the
// machine sends the separators of a redirected Print to that file as well.
wCodePtr stmtPrint(int32_t) {
    wNextToken();
    wCodePtr code = wCodeMake();
    // Trace of Print a; b, c: a gets PRINT, b gets PRINTTAB and c gets PRINTLN. Print a; ends
    // after PRINT and leaves the line open, whereas Print a, adds an EMITLN behind the PRINTTAB.
    const bool redirected = wToken == '#';
    if (redirected) {
        wNextToken();
        wCodeAdd(code.get(), wParseExpression(0));
        wCodeEmitOp(code.get(), wOp::REDIRECT);
        wExpectToken(',', "a comma (\",\")");
    }
    if (wAtEndOfStatement()) wCodeEmitOp(code.get(), wOp::EMITLN);
    while (!wAtEndOfStatement()) {
        if (wToken == ';') {
            wNextToken();
            continue;
        }
        if (wToken == ',') {
            // A comma with no item in front of it, as in Print , a, still puts out its blank.
            wCodeEmitOp(code.get(), wOp::EMITTAB);
        } else {
            wCodeAdd(code.get(), wParseExpression(0));
            if (wToken == ';') {
                wCodeEmitOp(code.get(), wOp::PRINT);
                wNextToken();
                continue;
            }
            if (wToken != ',') {
                if (!wAtEndOfStatement()) break;  // wEndStatement reports what follows
                wCodeEmitOp(code.get(), wOp::PRINTLN);
                continue;
            }
            wCodeEmitOp(code.get(), wOp::PRINTTAB);
        }
        wNextToken();  // the ","
        if (wAtEndOfStatement()) wCodeEmitOp(code.get(), wOp::EMITLN);
    }
    wEndStatement();
    // Comes after the last item, as everything emitted between REDIRECT and STDIO goes to the
    // file. Without it later Print statements would keep writing there.
    if (redirected) wCodeEmitOp(code.get(), wOp::STDIO);
    return code;
}

wCodePtr stmtInput(int32_t) {
    wNextToken();
    wCodePtr code = wCodeMake();
    // Only a string literal is taken as a prompt, and it must be followed by ";" or ",". Anything
    // else is read as the variable.
    if (wToken == wTok::String) {
        wEmitString(code.get(), wTokenText);
        wCodeEmitOp(code.get(), wOp::PRINT);
        wNextToken();
        if (wToken != ';' && wToken != ',')
            wErrorRaise(W_ERR_SYNTAX, "Se esperaba \";\" o \",\", no \"%s\"", wTokenText);
        wNextToken();
    }
    wCodeAdd(code.get(), wParseLvalue());
    // LVAL leaves a reference to the target instead of its value, so READ can store into a
    // variable, a property or an indexed cell alike.
    wEmitMode(code.get(), wOp::LVAL);
    wCodeEmitOp(code.get(), wOp::READ);
    wEndStatement();
    return code;
}

wCodePtr stmtLineInput(int32_t) {
    wNextToken();
    wExpectToken(wTok::Input, "Input");
    wExpectToken('#', "\"#\"");
    wCodePtr code = wParseExpression(0);
    wExpectToken(',', "\",\"");
    wCodeAdd(code.get(), wParseLvalue());
    wEmitMode(code.get(), wOp::LVAL);
    wCodeEmitOp(code.get(), wOp::FILEREAD);
    wEndStatement();
    return code;
}

wCodePtr stmtOpen(int32_t) {
    wNextToken();
    wCodePtr code = wParseExpression(0);
    wExpectToken(wTok::For, "For");
    // -1 marks an unrecognised word; 0, 1 and 2 stand for Input, Output and Append. The mode is
    // emitted before the file number, so FILEOPEN finds name, mode and number in that order on the
    // stack.
    int32_t mode = -1;
    if (wToken == wTok::Input) mode = 0;
    else if (wToken == wTok::Output) mode = 1;
    else if (wIsNameToken(wToken) && std::strcmp(wTokenText, "append") == 0) mode = 2;
    if (mode < 0) wErrorRaise(W_ERR_SYNTAX, "Se esperaba Input, Output o Append, no \"%s\"", wTokenText);
    wCodeOp1(code.get(), wOp::INT, mode);
    wNextToken();
    wExpectToken(wTok::As, "As");
    wExpectToken('#', "\"#\"");
    wCodeAdd(code.get(), wParseExpression(0));
    wCodeEmitOp(code.get(), wOp::FILEOPEN);
    wEndStatement();
    return code;
}

wCodePtr stmtClose(int32_t) {
    wNextToken();
    wCodePtr code = wCodeMake();
    if (wToken == '#') {
        wNextToken();
        wCodeAdd(code.get(), wParseExpression(0));
        wCodeEmitOp(code.get(), wOp::FILECLOSE);
    } else {
        wCodeEmitOp(code.get(), wOp::FILECLOSEALL);
    }
    wEndStatement();
    return code;
}

wCodePtr stmtDefinition(int32_t kind) {
    // The first token is not consumed: the declaration parsers start on the keyword itself. Sub
    // and Function both fall through to wParseRoutine.
    if (kind == W_KIND_CLASS) return wParseClass();
    if (kind == W_KIND_PAGE) return wParsePag();
    return wParseRoutine();
}

// The statement each first token starts; any other token starts an assignment.
constexpr struct {
    int32_t token;
    Handler parse;
    // Its meaning depends on the handler: an opcode for stmtExpressionOp, a symbol kind for
    // stmtDefinition, a table index for stmtLoopJump. Handlers that take 0 ignore it.
    int32_t arg;
} kStatements[] = {
    {'~', stmtExpressionOp, wOp::DTOR},
    {wTok::Abstract, stmtDefinition, W_KIND_CLASS},
    {wTok::ClassKw, stmtDefinition, W_KIND_CLASS},
    {wTok::Break, stmtLoopJump, 0},
    {wTok::Builtin, stmtCall, 0},
    {wTok::Function, stmtCall, 0},
    {wTok::Sub, stmtCall, 0},
    {wTok::UndeclaredCall, stmtCall, 0},
    {wTok::Close, stmtClose, 0},
    {wTok::ConstKw, stmtConst, 0},
    {wTok::Continue, stmtLoopJump, 1},
    {wTok::Dim, stmtDim, 0},
    {wTok::Pag, stmtDefinition, W_KIND_PAGE},
    {wTok::ChainCall, stmtMethodCall, 0},
    {wTok::Chain, stmtAssign, 0},
    {wTok::EndAlone, stmtHalt, 0},
    {wTok::Erase, stmtExpressionOp, wOp::ERASEARRAY},
    {wTok::Exit, stmtExit, 0},
    {wTok::For, stmtFor, 0},
    {wTok::FunctionKw, stmtDefinition, W_KIND_FUNCTION},
    {wTok::SubKw, stmtDefinition, W_KIND_SUB},
    {wTok::If, stmtIf, 0},
    {wTok::Input, stmtInput, 0},
    {wTok::Line, stmtLineInput, 0},
    {wTok::Open, stmtOpen, 0},
    {wTok::Option, stmtOption, 0},
    {wTok::Print, stmtPrint, 0},
    {'?', stmtPrint, 0},
    {wTok::Redo, stmtLoopJump, 2},
    {wTok::Return, stmtReturn, 0},
    {wTok::Select, stmtSelect, 0},
    {wTok::Shared, stmtShared, 0},
    {wTok::Static, stmtStatic, 0},
    {wTok::Throw, stmtExpressionOp, wOp::THROW},
    {wTok::Try, stmtTry, 0},
    {wTok::While, stmtWhile, 0},
};

bool isBlockEnd(int32_t token) {
    switch (token) {
    case wTok::Else: case wTok::ElseIf: case wTok::End: case wTok::Case: case wTok::Catch:
    // Eof has to count as a block end. wParseStatement does not consume it, so without this case
    // wParseBlock would loop forever on a source that lacks its End.
    case wTok::Next: case wTok::Finally: case wTok::Wend: case wTok::Eof:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---- stacks ----

void wParserInit() {
    for (wPtrArray **stack : kStacks) {
        wPtrArrayFree(*stack);
        *stack = wPtrArrayNew(10);
    }
    wOptionExplicit = 0;
    wOptionStrict = 0;
}

wLoopStacks wLoopStacksSwap(wLoopStacks with) {
    // Covers the five stacks that statements search for what is open around them: Break and
    // Continue test them for being empty, and wUnwindTry walks them. The caller must keep the
    // returned set and swap it back after the routine, or the outer loops lose their labels.
    wLoopStacks old{wBlockTypes, wBreakLabels, wContinueLabels, wRedoLabels, wFinallyLabels};
    wBlockTypes = with.blocks;
    wBreakLabels = with.breaks;
    wContinueLabels = with.continues;
    wRedoLabels = with.redos;
    wFinallyLabels = with.finallies;
    return old;
}

void wCompilerStacksClear() {
    wNestingGuard::depth = 0;
    // Unlike wParserInit it keeps the arrays and sets their counts to zero, allocating only those
    // that do not exist yet, so it can also be the first call.
    for (wPtrArray **stack : kStacks) {
        if (!*stack) *stack = wPtrArrayNew(10);
        (*stack)->count = 0;
    }
}

// ---- statement helpers ----

int wNestingGuard::depth = 0;

wNestingGuard::wNestingGuard() {
    if (++depth > wMaxNesting) {
        // The destructor does not run for an object whose constructor throws, so the count is
        // taken back by hand. The 400th level is still accepted and the 401st raises the error.
        --depth;
        wErrorRaise(W_ERR_SYNTAX, "Demasiados niveles de anidamiento (más de %d)"_cp, wMaxNesting);
    }
}

bool wIsNameToken(int32_t token) {
    switch (token) {
    case wTok::Undeclared: case wTok::UndeclaredCall: case wTok::Variable: case wTok::Const:
    case wTok::Function: case wTok::Sub: case wTok::Builtin: case wTok::Class: case wTok::Constant:
    case wTok::Nothing: case wTok::EndAlone:
        return true;
    default:
        // Relies on the keyword tokens being numbered without a gap from Abstract to Pag. A
        // keyword given a number outside that range would not count as a name.
        return token >= wTok::Abstract && token <= wTok::Pag;  // the keywords
    }
}

void wSkipNewline() {
    if (wToken == wTok::Eol) wNextToken();
}

int wAtEndOfStatement() { return wToken == wTok::Eol || wToken == ':' || wToken == wTok::Eof; }

void wEndStatement() {
    if (!wAtEndOfStatement()) wErrorRaise(W_ERR_SYNTAX, "Se esperaba un fin de linea, no \"%s\"", wTokenText);
    // Eof stays current, so that every enclosing block and structure can see it in turn and report
    // its own missing end.
    if (wToken != wTok::Eof) wNextToken();
}

void wUnwindTry(wCode *code, int all) {
    // Counts the Try entries met so far, which is also the depth of the matching Finally label. A
    // Break in For, Try A, Try B emits ENDCATCH and JSR for B at depth 0, the same for A at depth
    // 1, and stops at the For. The stacks are only read, as the code after the Break still belongs
    // to those blocks.
    int tries = 0;
    for (int i = 0; i < wBlockTypes->count; ++i) {
        const int32_t block = top(wBlockTypes, i);
        if (block == W_BLOCK_TRY || block == W_BLOCK_CATCH) {
            if (block == W_BLOCK_TRY) wCodeOp1(code, wOp::ENDCATCH, 1);  // pops the Try record
            wCodeEmitOp(code, wOp::JSR);
            wEmitLabelRef(code, wFinallyLabels, tries++);
        } else if (!all) {
            return;
        }
    }
}

wCodePtr wParseStatement() {
    wNestingGuard nesting;
    // An empty statement (a blank line, a lone ":") gives no code at all: a book's program
    // text has more blank lines than statements, and appending a null buffer adds nothing.
    if (wAtEndOfStatement()) {
        // Consumes a line end or ":" but not Eof, in keeping with wEndStatement.
        if (wToken != wTok::Eof) wNextToken();
        return nullptr;
    }
    wCodePtr code = wCodeMake();
    // Emitted ahead of the handler's code, so the trace runs before anything in the statement
    // does.
    wEmitLineTrace(code.get());
    Handler parse = stmtAssign;
    int32_t arg = 0;
    for (const auto &row : kStatements)
        if (row.token == wToken) {
            parse = row.parse;
            arg = row.arg;
            break;
        }
    wCodeAdd(code.get(), parse(arg));
    return code;
}

wCodePtr wParseBlock() {
    // Leaves the token that ended the block current. The block accepts any terminator, so it is up
    // to the caller to check that it is the right one.
    wCodePtr code = wCodeMake();
    while (!isBlockEnd(wToken)) wCodeAdd(code.get(), wParseStatement());
    return code;
}

// ---- Dim ----

wCodePtr wParseDim(int properties) {
    wNextToken();
    wCodePtr code = wCodeMake();
    // A plain array with no owner object, hence the catch below that frees it when a syntax error
    // passes through. It borrows the symbols and does not own them.
    wPtrArray *untyped = wPtrArrayNew(4);  // names since the last As clause
    try {
        for (;;) {
            if (wToken != wTok::Variable && wToken != wTok::Undeclared)
                wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de variable, no \"%s\"", wTokenText);
            wSymbol *variable = wSymbolNewVariable(wTokenText, 0);
            wPtrArrayPush(untyped, variable);
            wNextToken();
            wCodePtr bounds;
            int32_t dimensions = 0;
            // For class properties a "[" or "=" is left unread, and wEndStatement then rejects it.
            if (!properties && wToken == '[') {
                bounds = wCodeMake();
                wNextToken();
                for (;;) {
                    if (++dimensions > 4) wErrorRaise(W_ERR_SYNTAX, "Los arrays solo pueden tener 4 indices");
                    wCodePtr first = wParseExpression(0);
                    if (wToken == wTok::To) {
                        wNextToken();
                        wCodeAdd(bounds.get(), std::move(first));
                        wCodeAdd(bounds.get(), wParseExpression(0));
                    } else {
                        // A single bound n means 0 To n, so each dimension pushes two values: a[3,
                        // 2 To 5] emits 0, 3, 2, 5 with a dimension count of 2.
                        wCodeOp1(bounds.get(), wOp::INT, 0);
                        wCodeAdd(bounds.get(), std::move(first));
                    }
                    if (wToken == ']') break;
                    if (wToken != ',') wErrorRaise(W_ERR_SYNTAX, "Se esperaba \"]\" o \",\", no \"%s\"", wTokenText);
                    wNextToken();
                }
                wNextToken();
            }
            if (wToken == wTok::As) {
                wNextToken();
                const int32_t type = wParseTypeName();
                // One As clause types all the names since the previous one. In Dim a, b As T, c
                // the names a and b get T, and c starts a new list that stays untyped.
                for (int i = 1; i <= untyped->count; ++i)
                    static_cast<wSymbol *>(untyped->slots[i - 1])->declaredType = type;
                untyped->count = 0;
            }
            if (!properties && wToken == wTok::Eq) {
                wNextToken();
                // The bounds go below the initial value on the stack, and INITARRAY is told the
                // number of dimensions so it can find them. A scalar skips both and is simply set.
                if (bounds) wCodeAdd(code.get(), std::move(bounds));
                wCodeAdd(code.get(), wParseExpression(0));
                if (dimensions) wCodeOp1(code.get(), wOp::INITARRAY, dimensions);
                emitSet(code.get(), variable);
            } else if (bounds) {
                // An array without an initial value is still created at this point. A plain name
                // with neither bounds nor value emits no code.
                wCodeAdd(code.get(), std::move(bounds));
                wCodeOp1(code.get(), wOp::CREATEARRAY, dimensions);
                emitSet(code.get(), variable);
            }
            if (wToken != ',') break;
            wNextToken();
            wSkipNewline();
        }
        wEndStatement();
    } catch (...) {
        wPtrArrayFree(untyped);
        throw;
    }
    wPtrArrayFree(untyped);
    return code;
}
