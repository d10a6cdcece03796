// Code buffers. The compiler builds each routine (and the main program) as a flat array of
// 32-bit code words, an opcode followed by its operand words, in pieces that it appends to
// one another. A forward jump is emitted as a label, a unique negative placeholder whose
// position is remembered as a fix-up; resolving the label writes the distance from the
// operand word to its target in every place that still holds it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/memory.h"
#include "engine/opcodes.h"

struct wSymbol;

struct wCode {
    int32_t lastOp;      // the opcode most recently emitted with wCodeEmitOp
    wPtrArray *words;    // int32 code words, 1-based while building
    wPtrArray *fixups;   // 1-based positions of words that hold a label placeholder
};

wCode *wCodeNew();
void wCodeFree(wCode *code);
void wCodeEmit(wCode *code, int32_t word);
void wCodeEmitOp(wCode *code, int32_t opcode);
// The 1-based position the next word will take (word count + 1).
int32_t wCodeSize(const wCode *code);
// Word at 1-based position `pos` (0 outside the buffer).
int32_t wCodeWord(const wCode *code, int32_t pos);
// Moves the words and pending fix-ups of `other` to the end of `code`, takes over its last
// opcode and frees `other`.
void wCodeAppend(wCode *code, wCode *other);
// The finished words, in a fresh array the VM reads from index 0; frees the buffer. A
// label left unresolved is an internal error.
wPtrArray *wCodeFinish(wCode *code);

// Word n (0-based, as the VM reads) of finished code.
inline int32_t wCodeWordAt(const wPtrArray *words, int32_t n) {
    return static_cast<int32_t>(wPtrToInt(words->slots[n]));
}

// Takes the next label (-1, -2, ...) and pushes it on a label stack.
int32_t wLabelNew(wPtrArray *stack);
// Emits the label `depth` entries below the top of the stack as a placeholder.
void wEmitLabelRef(wCode *code, wPtrArray *stack, int depth);
// Every pending placeholder of `label` gets target - its position and stops pending.
// `target` is a wCodeSize value taken at the target point.
void wLabelResolve(wCode *code, int32_t label, int32_t target);

// TRACE with the line the lexer is reading.
void wEmitLineTrace(wCode *code);

// Slot of a variable seen from the scope being compiled (wCurrentScope): its local number
// in that scope (every variable of the main program is one, the global frame being its
// frame), or minus its global number for a global seen from a routine. A Shared or Static
// name stands for the global it aliases, so it always gives a negative slot.
int32_t wVariableSlot(const wSymbol *variable);
void wEmitSlot(wCode *code, const wSymbol *variable);
// PROP and the property number for a property of the class being compiled
// (wCurrentClass), else VARIABLE and the slot. The caller then emits the access mode.
void wEmitVariable(wCode *code, const wSymbol *variable);
// ROUTINE with the routine's symbol number, then CALL argc, results.
void wEmitCall(wCode *code, const wSymbol *routine, int32_t argc, int32_t results);

// Return positions of JSR/RET (Finally blocks).
extern wPtrArray *wJsrStack;
void wJsrStackInit();

// One instruction per line, "position NAME operands", for traces and tests.
std::string wCodeListing(const wPtrArray *words);
