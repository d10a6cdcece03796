/*
 * Builds code in small buffers that are appended to one another and finally copied into one array
 * for the machine. A label reference leaves the label in the words and its position in the
 * fix-ups; appending carries both along, so a label can be resolved in whichever buffer its
 * placeholder ended up in, and finishing fails while a fix-up is pending. Positions count from 1
 * until then; the listing counts from 0. The label counter and the kept buffers are shared by all
 * code being built.
 */
#include "engine/code.h"

#include <cstdio>
#include <cstring>

#include "engine/error.h"
#include "engine/lexer.h"
#include "engine/symbol.h"

wPtrArray *wJsrStack = nullptr;

namespace {

int32_t labelCounter = 0;  // process-wide: every label is unique

int32_t wordAt(const wPtrArray *a, int32_t pos) { return static_cast<int32_t>(wPtrToInt(wPtrArrayGet(a, pos))); }

// The compiler makes a code buffer for nearly every statement and expression it reads and
// drops it once appended: a few dropped small ones are kept and handed out again, emptied
// and zeroed as new ones are, rather than freed and allocated anew.
constexpr int kKeptCodes = 32;
constexpr int kKeptCodeSlots = 64;  // a larger buffer is freed
wCode *keptCodes[kKeptCodes];
int keptCodeCount = 0;

// Judged by total room, used plus free, since reuse has to zero every slot and not just the used
// ones.
bool small(const wPtrArray *a) { return a->count + a->free <= kKeptCodeSlots; }

void empty(wPtrArray *a) {
    const int slots = a->count + a->free;
    std::memset(a->slots, 0, sizeof(void *) * static_cast<size_t>(slots));
    a->count = 0;
    a->free = slots;
    a->spareA = a->spareB = 0;
}

// The finished words hold what was emitted and no room beyond: a small routine's code
// then fits a small block of the engine heap rather than its buffer's doubled room.
wPtrArray *fittedCopy(const wPtrArray *a) {
    auto *c = static_cast<wPtrArray *>(wMemAlloc(sizeof(wPtrArray)));
    const auto n = static_cast<size_t>(a->count);
    if (n) {
        c->slots = static_cast<void **>(wMemAllocBytes(sizeof(void *) * n));
        std::memcpy(c->slots, a->slots, sizeof(void *) * n);
    } else {
        // Code without words still gets one slot, counted as free, so the array has a block of its
        // own.
        c->slots = static_cast<void **>(wMemAlloc(sizeof(void *)));
        c->free = 1;
    }
    c->count = a->count;
    return c;
}

}  // namespace

wCode *wCodeNew() {
    if (keptCodeCount > 0) {
        wCode *code = keptCodes[--keptCodeCount];
        // Emptying waits until reuse; a kept buffer holds its old words until then.
        empty(code->words);
        empty(code->fixups);
        code->lastOp = 0;
        return code;
    }
    auto *code = static_cast<wCode *>(wMemAlloc(sizeof(wCode)));
    code->words = wPtrArrayNew(8);
    code->fixups = wPtrArrayNew(1);
    return code;
}

// The buffer may be handed out again by the next wCodeNew, so the caller must drop its pointer.
// Both arrays have to be small for it to be kept.
void wCodeFree(wCode *code) {
    if (!code) return;
    if (keptCodeCount < kKeptCodes && small(code->words) && small(code->fixups)) {
        keptCodes[keptCodeCount++] = code;
        return;
    }
    wPtrArrayFree(code->words);
    wPtrArrayFree(code->fixups);
    wMemFree(code);
}

void wCodeEmit(wCode *code, int32_t word) { wPtrArrayPush(code->words, wIntToPtr(word)); }

void wCodeEmitOp(wCode *code, int32_t opcode) {
    wCodeEmit(code, opcode);
    code->lastOp = opcode;
}

int32_t wCodeSize(const wCode *code) { return code->words->count + 1; }

int32_t wCodeWord(const wCode *code, int32_t pos) { return wordAt(code->words, pos); }

void wCodeAppend(wCode *code, wCode *other) {
    if (!other || other == code) return;
    // Taken before the words are appended: with 5 words already here, a fix-up at 2 in the other
    // buffer becomes 7.
    int32_t shift = code->words->count;
    for (int i = 1; i <= other->fixups->count; ++i)
        wPtrArrayPush(code->fixups, wIntToPtr(wordAt(other->fixups, i) + shift));
    wPtrArrayAppend(code->words, other->words);
    code->lastOp = other->lastOp;
    wCodeFree(other);
}

wPtrArray *wCodeFinish(wCode *code) {
    if (code->fixups->count > 0) {
        // The label is read before the buffer is freed, and the buffer is freed before the error,
        // which does not return.
        int32_t label = wCodeWord(code, wordAt(code->fixups, 1));
        wCodeFree(code);
        wErrorRaise(W_ERR_INTERNAL, "Etiqueta %d sin resolver (wCodeFinish)", label);
    }
    wPtrArray *words = fittedCopy(code->words);
    wCodeFree(code);
    return words;
}

int32_t wLabelNew(wPtrArray *stack) {
    int32_t label = --labelCounter;
    wPtrArrayPush(stack, wIntToPtr(label));
    return label;
}

void wEmitLabelRef(wCode *code, wPtrArray *stack, int depth) {
    if (!stack || depth < 0 || depth >= stack->count)
        wErrorRaise(W_ERR_INTERNAL, "No hay etiqueta a la profundidad %d (wEmitLabelRef)", depth);
    wCodeEmit(code, static_cast<int32_t>(wPtrToInt(wPtrArrayPeek(stack, depth))));
    // The count after the emit is the 1-based position of the placeholder itself.
    wPtrArrayPush(code->fixups, wIntToPtr(code->words->count));
}

void wLabelResolve(wCode *code, int32_t label, int32_t target) {
    // Runs backwards because deleting an entry moves the later ones down. Only positions listed as
    // fix-ups are compared, so a negative slot equal to the label is left alone.
    for (int i = code->fixups->count; i >= 1; --i) {
        int32_t pos = wordAt(code->fixups, i);
        if (wCodeWord(code, pos) != label) continue;
        // With the placeholder at 3 and the target at 8 the word becomes 5. The distance also
        // holds for 0-based reading: index 2 plus 5 is index 7, the same target.
        wPtrArraySet(code->words, pos, wIntToPtr(target - pos));
        wPtrArrayDelete(code->fixups, i);
    }
}

void wEmitLineTrace(wCode *code) {
    wCodeEmitOp(code, wOp::TRACE);
    wCodeEmit(code, wLineIndex);
}

int32_t wVariableSlot(const wSymbol *variable) {
    const wSymbol *v = variable;
    if (v->alias) v = wSymbolAt(v->alias);
    if (!v) wErrorRaise(W_ERR_INTERNAL, "La variable %s no tiene destino (wVariableSlot)", variable->name);
    // Tested before the global scope, so the third global gives 3 in the main program and -3
    // inside a routine.
    if (v->parent == wCurrentScope) return v->childNumber;
    if (v->parent == wGlobalScope) return -v->childNumber;
    wErrorRaise(W_ERR_INTERNAL, "La variable %s no es visible desde el ambito %d (wVariableSlot)", variable->name,
                wCurrentScope);
}

void wEmitSlot(wCode *code, const wSymbol *variable) { wCodeEmit(code, wVariableSlot(variable)); }

void wEmitVariable(wCode *code, const wSymbol *variable) {
    // Properties are handled first: inside a method their parent is neither the current scope nor
    // the global one, and wVariableSlot would raise an error.
    if (wCurrentClass && variable->parent == wCurrentClass) {
        wCodeEmitOp(code, wOp::PROP);
        wCodeEmit(code, variable->childNumber);
        return;
    }
    wCodeEmitOp(code, wOp::VARIABLE);
    wEmitSlot(code, variable);
}

void wEmitCall(wCode *code, const wSymbol *routine, int32_t argc, int32_t results) {
    wCodeEmitOp(code, wOp::ROUTINE);
    wCodeEmit(code, routine->number);
    wCodeEmitOp(code, wOp::CALL);
    wCodeEmit(code, argc);
    wCodeEmit(code, results);
}

void wJsrStackInit() {
    wPtrArrayFree(wJsrStack);
    wJsrStack = wPtrArrayNew(10);
}

std::string wCodeListing(const wPtrArray *words) {
    std::string out;
    char buf[64];
    int32_t n = words->count;
    for (int32_t pc = 0; pc < n;) {
        int32_t op = wCodeWordAt(words, pc);
        const wOpcodeInfo *info = wOpcodeAt(op);
        std::snprintf(buf, sizeof buf, "%4d ", pc);
        out += buf;
        if (!info) {
            std::snprintf(buf, sizeof buf, "?%d\n", op);
            out += buf;
            // An unknown opcode has no known operand count, so the listing moves on by a single
            // word.
            ++pc;
            continue;
        }
        out += info->name;
        int32_t at = pc + 1;
        // Each character of the operand string stands for one word; the bound stops at the end of
        // code cut off inside an instruction.
        for (const char *k = info->operands; *k && at < n; ++k, ++at) {
            int32_t w = wCodeWordAt(words, at);
            const wOpcodeInfo *named = (*k == 'm' || *k == 'o') ? wOpcodeAt(w) : nullptr;
            if (named) std::snprintf(buf, sizeof buf, " %s", named->name);
            else if (*k == 'j') std::snprintf(buf, sizeof buf, " ->%d", at + w);
            else std::snprintf(buf, sizeof buf, " %d", w);
            out += buf;
        }
        out += '\n';
        pc = at;
    }
    return out;
}
