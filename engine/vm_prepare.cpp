// The machine's first job: code words checked once before their first run, and the
// prepared form the loop runs made from them (vm_prepare.h says what it is). The choice of
// a fused handler is a pure function of the words, written as small named tests of the
// instructions that stand together.
#include "engine/vm_prepare.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "engine/error.h"
#include "engine/literal.h"
#include "engine/symbol.h"
#include "engine/vm.h"

wPtrArray *wVmPrepared = nullptr;

namespace {

// ---- shapes of the opcodes ----

struct OpShape {
    int32_t width = 0;       // operand words
    int32_t jumps[2] = {0};  // offsets (from the opcode) of jump operands, 0 for none
};

struct OpShapes {
    OpShape op[wOp::Count];
    OpShapes() {
        for (int32_t i = 0; i < wOp::Count; ++i) {
            const char *k = wOpcodeTable[i].operands;
            int32_t n = 0;
            for (int32_t w = 0; k[w]; ++w) {
                if (k[w] == 'j' && n < 2) op[i].jumps[n++] = w + 1;
                op[i].width = w + 1;
            }
        }
    }
};
const OpShapes kShapes;

inline int32_t nextPc(void *const *code, int32_t pc) { return pc + kShapes.op[wVmWordAt(code, pc)].width + 1; }

bool endsFlow(int32_t op) {
    switch (op) {
    case wOp::RETURN: case wOp::END: case wOp::HALT: case wOp::JMP: case wOp::RET: case wOp::THROW:
    case wOp::RETHROW:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void pcOutOfRange(int32_t pc, const wSymbol *routine) {
    wErrorRaise(W_ERR_INTERNAL, "El contador del programa fuera de limites %d al correr %s (wRunCode)", pc,
                routine->name);
}

// ---- instructions of checked code ----

// One instruction: its opcode (-1 past the end of the code) and its operands.
struct Instr {
    const wPtrArray *words;
    int32_t pc;
    int32_t op;

    Instr(const wPtrArray *w, int32_t at) : words(w), pc(at), op(at < w->count ? wVmWordAt(w->slots, at) : -1) {}
    int32_t operand(int32_t k) const { return wVmWordAt(words->slots, pc + k); }
    Instr next() const { return op < 0 ? *this : Instr(words, nextPc(words->slots, pc)); }
};

// ---- the named tests ----

bool isCompare(int32_t op) { return op >= wOp::EQ && op <= wOp::GE; }
static_assert(wOp::NE == wOp::EQ + 1 && wOp::LT == wOp::EQ + 2 && wOp::GE == wOp::EQ + 5);

// The place of an operator among ADD, SUB, MUL, MOD, IDIV (the order of the INT_ and
// LOCAL_INT_ handlers; LOCAL_ADD .. LOCAL_MUL take the first three), or -1.
int32_t intArithmetic(int32_t op) {
    switch (op) {
    case wOp::ADD: return 0;
    case wOp::SUB: return 1;
    case wOp::MUL: return 2;
    case wOp::MOD: return 3;
    case wOp::IDIV: return 4;
    default: return -1;
    }
}
constexpr int32_t kLocalArithmetic = 3;  // ADD, SUB and MUL have a LOCAL_ form

// VARIABLE s GET of any variable (s 0 is no variable).
bool readsVariable(const Instr &i) { return i.op == wOp::VARIABLE && i.operand(1) != 0 && i.operand(2) == wOp::GET; }
// VARIABLE s GET of a local.
bool readsLocal(const Instr &i) { return readsVariable(i) && i.operand(1) > 0; }
// VARIABLE s SET of any variable.
bool writesVariable(const Instr &i) { return i.op == wOp::VARIABLE && i.operand(1) != 0 && i.operand(2) == wOp::SET; }
// A comparison whose result only a JMPF takes.
bool comparesForJump(const Instr &i) { return isCompare(i.op) && i.next().op == wOp::JMPF; }
// INDEX 1 GET or INDEX 1 SET: one index, read or written.
bool indexesOnce(const Instr &i) {
    return i.op == wOp::INDEX && i.operand(1) == 1 && (i.operand(2) == wOp::GET || i.operand(2) == wOp::SET);
}
// l[i] compared with a local, for a jump: VARIABLE a GET, VARIABLE i GET, INDEX 1 GET,
// VARIABLE p GET, a comparison, JMPF (all three variables locals).
bool comparesLocalItem(const Instr &a) {
    const Instr i = a.next(), index = i.next(), p = index.next();
    return readsLocal(a) && readsLocal(i) && indexesOnce(index) && index.operand(2) == wOp::GET && readsLocal(p) &&
           comparesForJump(p.next());
}
// x = ... Mod k into a local: INT k, MOD, VARIABLE s SET.
bool modsIntoLocal(const Instr &k) {
    const Instr mod = k.next(), set = mod.next();
    return k.op == wOp::INT && mod.op == wOp::MOD && writesVariable(set) && set.operand(1) > 0;
}
// The Next of a For whose hidden variables, like its counter, are locals.
bool stepsLocals(const Instr &i) { return i.operand(1) > 0 && i.operand(2) > 0; }
// x = x + a or x = x - a, x a variable (VARIABLE s GET .. VARIABLE s SET) or a property of
// Me (PROP p GET .. PROP p SET): the read, the operand a, ADD or SUB, the write of the same
// place. The operand says which form runs it: INT k, or a local.
bool addsToItself(const Instr &read, const Instr &a) {
    const Instr op = a.next(), write = op.next();
    const bool variable = readsVariable(read) && writesVariable(write);
    const bool property = read.op == wOp::PROP && read.operand(2) == wOp::GET && write.op == wOp::PROP &&
                          write.operand(2) == wOp::SET;
    return (variable || property) && write.operand(1) == read.operand(1) && (op.op == wOp::ADD || op.op == wOp::SUB);
}

// A call by name that enters a Sub or Function at once: a routine of the script (not the
// main program) whose counts take argc arguments without any left over.
bool callsScriptRoutine(const wSymbol *r, int32_t argc) {
    return (r->kind == W_KIND_FUNCTION || r->kind == W_KIND_SUB) && r->number != wGlobalScope &&
           argc >= r->required && argc <= r->required + r->optional;
}

// s.k(...): VARIABLE s LVAL, VIRTUAL k, CALLMETHOD.
bool callsMethodOf(const Instr &v) {
    const Instr virt = v.next(), call = virt.next();
    return v.op == wOp::VARIABLE && v.operand(1) != 0 && v.operand(2) == wOp::LVAL && virt.op == wOp::VIRTUAL &&
           call.op == wOp::CALLMETHOD;
}

// A call by name of a builtin routine whose counts take argc arguments.
bool callsBuiltin(const wSymbol *r, int32_t argc) {
    return r->kind == W_KIND_BUILTIN && argc >= r->required && (r->varArgs || argc <= r->required + r->optional);
}

// An element read at a constant: INT k or LITERAL k, then INDEX 1 GET.
bool readsConstantItem(const Instr &k) {
    const Instr index = k.next();
    return (k.op == wOp::INT || k.op == wOp::LITERAL) && indexesOnce(index) && index.operand(2) == wOp::GET;
}

// The choices for a VARIABLE, tried in order.
int32_t chooseVariable(const Instr &v) {
    const Instr a = v.next(), b = a.next();
    if (addsToItself(v, a)) {
        if (a.op == wOp::INT) return X_ADD_TO_VARIABLE;
        if (readsLocal(a)) return X_ADD_LOCAL_TO_VARIABLE;
    }
    if (callsMethodOf(v)) return X_METHOD_CALL;
    if (readsLocal(v)) {
        if (a.op == wOp::INT && intArithmetic(b.op) >= 0) return X_LOCAL_INT_ADD + intArithmetic(b.op);
        if (a.op == wOp::INT && comparesForJump(b)) return X_LOCAL_INT_EQ_JMPF + (b.op - wOp::EQ);
        if (comparesLocalItem(v)) return X_LOCAL_ITEM_EQ_JMPF + (b.next().next().op - wOp::EQ);
        if (readsLocal(a) && indexesOnce(b)) return b.operand(2) == wOp::GET ? X_LOCAL_ITEM_GET : X_LOCAL_ITEM_SET;
        if (readsConstantItem(a)) return a.op == wOp::INT ? X_LOCAL_INT_ITEM_GET : X_LOCAL_LITERAL_ITEM_GET;
        if (readsLocal(a) && comparesForJump(b)) return X_LOCALS_EQ_JMPF + (b.op - wOp::EQ);
        const int32_t k = intArithmetic(a.op);
        if (k >= 0 && k < kLocalArithmetic) return X_LOCAL_ADD + k;
        if (comparesForJump(a)) return X_LOCAL_EQ_JMPF + (a.op - wOp::EQ);
    }
    // Two locals pushed one after the other, when the second has no fused form of its own
    // and they are no collection and its index.
    if (readsLocal(v) && readsLocal(a) && b.op != wOp::INDEX && chooseVariable(a) == X_LOCAL_GET) return X_LOCAL_GET2;
    if (readsVariable(v)) return v.operand(1) > 0 ? X_LOCAL_GET : X_GLOBAL_GET;
    if (writesVariable(v)) return v.operand(1) > 0 ? X_LOCAL_SET : X_GLOBAL_SET;
    return v.op;
}

// ---- names ----

const char *const kExtraNames[] = {
#define W_EXTRA_NAME(name, comment) #name,
    W_EXTRAS(W_EXTRA_NAME)
#undef W_EXTRA_NAME
#define W_TRACED_NAME(name) "TRACE_" #name,
    W_TRACED(W_TRACED_NAME)
#undef W_TRACED_NAME
};
static_assert(std::size(kExtraNames) == static_cast<size_t>(X_HANDLERS) - wOp::Count);

// The method and call sites of every prepared form, freed with the forms.
wPtrArray *sites = nullptr;

void *newSite(size_t size) {
    void *site = wMemAlloc(size);
    if (!sites) sites = wPtrArrayNew(64);
    wPtrArrayPush(sites, site);
    return site;
}

}  // namespace

const wPtrArray wVmNoWords{};

[[noreturn]] void wVmUnknownOpcode(int32_t op, int32_t pc) {
    wErrorRaise(W_ERR_INTERNAL, "Opcode %d desconocido en la posicion %d", op, pc);
}

void wVmCheckCode(const wSymbol *routine, wPtrArray *words) {
    void *const *code = words->slots;
    const int32_t n = words->count;
    if (n <= 0) pcOutOfRange(0, routine);
    std::vector<bool> start(static_cast<size_t>(n), false);
    int32_t last = 0;
    for (int32_t pc = 0; pc < n;) {
        int32_t op = wVmWordAt(code, pc);
        if (op < 0 || op >= wOp::Count) wVmUnknownOpcode(op, pc);
        start[static_cast<size_t>(pc)] = true;
        int32_t next = nextPc(code, pc);
        if (next > n) pcOutOfRange(next - 1, routine);
        last = pc;
        pc = next;
    }
    if (!endsFlow(wVmWordAt(code, last))) pcOutOfRange(n, routine);
    for (int32_t pc = 0; pc < n; pc = nextPc(code, pc)) {
        for (int32_t j : kShapes.op[wVmWordAt(code, pc)].jumps) {
            if (!j) continue;
            int64_t target = int64_t{pc} + j + wVmWordAt(code, pc + j);
            if (target < 0 || target >= n || !start[static_cast<size_t>(target)])
                pcOutOfRange(static_cast<int32_t>(target), routine);
        }
    }
    words->spareB = wVmCheckedMark;
}

const char *wVmHandlerName(int32_t handler) {
    if (handler >= 0 && handler < wOp::Count) return wOpcodeTable[handler].name;
    if (handler >= wOp::Count && handler < X_HANDLERS) return kExtraNames[handler - wOp::Count];
    return "?";
}

int32_t wVmChooseHandler(const wPtrArray *words, int32_t pc) {
    const Instr i(words, pc);
    const Instr a = i.next();
    switch (i.op) {
    case wOp::VARIABLE: return chooseVariable(i);
    case wOp::PROP:
        if (addsToItself(i, a)) {
            if (a.op == wOp::INT) return X_ADD_TO_PROPERTY;
            if (readsLocal(a)) return X_ADD_LOCAL_TO_PROPERTY;
        }
        if (i.operand(2) == wOp::GET) return X_PROP_GET;
        if (i.operand(2) == wOp::SET) return X_PROP_SET;
        return i.op;
    case wOp::ROUTINE: return a.op == wOp::CALL ? X_ROUTINE_CALL : i.op;
    case wOp::LITERAL: return X_LITERAL;
    case wOp::INT:
        if (modsIntoLocal(i)) return X_INT_MOD_TO_LOCAL;
        if (intArithmetic(a.op) >= 0) return X_INT_ADD + intArithmetic(a.op);
        if (comparesForJump(a)) return X_INT_EQ_JMPF + (a.op - wOp::EQ);
        return i.op;
    case wOp::INDEX: return indexesOnce(i) && i.operand(2) == wOp::GET ? X_ITEM_GET : i.op;
    case wOp::FORSTEP1: return stepsLocals(i) ? X_FORSTEP1_LOCAL : i.op;
    case wOp::FORSTEP: return stepsLocals(i) ? X_FORSTEP_LOCAL : i.op;
    case wOp::VIRTUAL: return X_VIRTUAL;
    case wOp::MYVIRTUAL: return X_MYVIRTUAL;
    default: return comparesForJump(i) ? X_EQ_JMPF + (i.op - wOp::EQ) : i.op;
    }
}

int32_t wVmTracedHandler(int32_t next) {
    switch (next) {
#define W_TRACED_CASE(name) \
    case X_##name: return X_TRACE_##name;
        W_TRACED(W_TRACED_CASE)
#undef W_TRACED_CASE
    default: return -1;
    }
}

void *const *wVmPrepareCode(wPtrArray *words, void *const *handlers) {
    void *const *src = words->slots;
    const int32_t n = words->count;
    auto **code = static_cast<void **>(wMemAlloc(sizeof(void *) * static_cast<size_t>(n)));
    std::memcpy(code, src, sizeof(void *) * static_cast<size_t>(n));
    std::vector<int32_t> chosen(static_cast<size_t>(n), -1);  // the handler at each instruction
    for (int32_t pc = 0; pc < n; pc = nextPc(src, pc)) {
        int32_t h = wVmChooseHandler(words, pc);
        // Operands the fused handlers read in their prepared form.
        switch (h) {
        case X_ROUTINE_CALL: {
            wSymbol *r = wSymbolAt(wVmWordAt(src, pc + 1));
            if (!r) {
                h = wOp::ROUTINE;
            } else if (callsScriptRoutine(r, wVmWordAt(src, pc + 3))) {
                auto *site = static_cast<wVmCallSite *>(newSite(sizeof(wVmCallSite)));
                site->routine = r;
                site->words = wVmNoWordsKept();
                code[pc + 1] = site;
                h = X_SCRIPT_CALL;
            } else {
                if (callsBuiltin(r, wVmWordAt(src, pc + 3))) h = X_BUILTIN_CALL;
                code[pc + 1] = r;
            }
            break;
        }
        case X_LITERAL: {
            const int32_t k = wVmWordAt(src, pc + 1);
            if (k >= 1 && k <= wLiteralCount()) code[pc + 1] = wLiteralCell(k);
            else h = wOp::LITERAL;
            break;
        }
        case X_VIRTUAL:
        case X_MYVIRTUAL: {
            auto *site = static_cast<wVmMethodSite *>(newSite(sizeof(wVmMethodSite)));
            site->literal = wVmWordAt(src, pc + 1);
            site->words[0] = site->words[1] = wVmNoWordsKept();
            code[pc + 1] = site;
            break;
        }
        default: break;
        }
        code[pc] = handlers[h];
        chosen[static_cast<size_t>(pc)] = h;
    }
    for (int32_t pc = 0; pc < n; pc = nextPc(src, pc)) {
        // t["x"] reads its literal's cell: a literal the pool does not have keeps the
        // plain instructions.
        if (chosen[static_cast<size_t>(pc)] == X_LOCAL_LITERAL_ITEM_GET && chosen[static_cast<size_t>(pc) + 3] != X_LITERAL) {
            chosen[static_cast<size_t>(pc)] = X_LOCAL_GET;
            code[pc] = handlers[X_LOCAL_GET];
        }
    }
    // A statement's TRACE goes straight on into the handler after it, when that one has a
    // traced form.
    for (int32_t pc = 0; pc < n; pc = nextPc(src, pc)) {
        if (wVmWordAt(src, pc) != wOp::TRACE || pc + 2 >= n) continue;
        const int32_t traced = wVmTracedHandler(chosen[static_cast<size_t>(pc + 2)]);
        if (traced >= 0) code[pc] = handlers[traced];
    }
    if (!wVmPrepared) wVmPrepared = wPtrArrayNew(64);
    words->spareA = wPtrArrayPush(wVmPrepared, code);
    return code;
}

void wVmForgetPrepared() {
    for (wPtrArray **table : {&wVmPrepared, &sites}) {
        if (!*table) continue;
        for (int32_t i = 0; i < (*table)->count; ++i) wMemFree((*table)->slots[i]);
        wPtrArrayFree(*table);
        *table = nullptr;
    }
}
