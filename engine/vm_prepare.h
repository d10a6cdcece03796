// What the machine's two jobs share. vm_prepare.cpp checks code words once before their
// first run and makes the prepared form the loop runs; vm.cpp only runs. Not for use outside
// vm*.cpp (and their tests).
//
// What runs is not the code words themselves but a prepared copy of the same length: at
// each instruction's position the address of its handler (direct threading), the operand
// words as they are. Some handlers are chosen by their operands or by the instructions that
// follow (a local read, a comparison followed by its conditional jump, a call by name);
// such a handler reads the operands of the instructions it stands for at their own
// positions and continues after them. Every instruction keeps its own handler at its own
// position, so a jump into the middle of such a sequence still finds it.
#pragma once

#include <cstdint>

#include "engine/memory.h"
#include "engine/opcodes.h"

struct wSymbol;

// ---- the check ----

// The mark a code array carries (in its owner's spare word B) once it has passed the
// check. Finished code is never changed, so the mark stays true.
inline constexpr int32_t wVmCheckedMark = 0x43484b44;

// Checks the code words of a routine: known opcodes, operands inside the code, jumps that
// land on an instruction, a last instruction that does not run off the end. Raises
// category 2 when they are not so; marks them otherwise. After the check the loop needs no
// bounds checks.
void wVmCheckCode(const wSymbol *routine, wPtrArray *words);

[[noreturn]] void wVmUnknownOpcode(int32_t op, int32_t pc);

inline int32_t wVmWordAt(void *const *code, intptr_t i) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(code[i]));
}

// ---- the handlers ----

// The extra handlers, one line each: name and the instructions it stands for.
// clang-format off
#define W_EXTRAS(X) \
    X(LOCAL_GET,         "VARIABLE s GET, s a local") \
    X(GLOBAL_GET,        "VARIABLE s GET, s a global") \
    X(LOCAL_SET,         "VARIABLE s SET, s a local") \
    X(GLOBAL_SET,        "VARIABLE s SET, s a global") \
    X(ROUTINE_CALL,      "ROUTINE s, CALL; operand: the routine symbol") \
    X(SCRIPT_CALL,       "ROUTINE s, CALL of a Sub or Function whose counts take argc; operand: a wVmCallSite") \
    X(BUILTIN_CALL,      "ROUTINE s, CALL of a builtin whose counts take argc; operand: the routine symbol") \
    X(LITERAL,           "LITERAL k; operand: the pool cell") \
    X(INT_ADD,           "INT k, ADD (the five in the order of wVmIntArithmetic)") \
    X(INT_SUB,           "INT k, SUB") \
    X(INT_MUL,           "INT k, MUL") \
    X(INT_MOD,           "INT k, MOD") \
    X(INT_IDIV,          "INT k, IDIV") \
    X(INT_EQ_JMPF,       "INT k, EQ, JMPF (the six comparisons in the order of their opcodes)") \
    X(INT_NE_JMPF,       "INT k, NE, JMPF") \
    X(INT_LT_JMPF,       "INT k, LT, JMPF") \
    X(INT_LE_JMPF,       "INT k, LE, JMPF") \
    X(INT_GT_JMPF,       "INT k, GT, JMPF") \
    X(INT_GE_JMPF,       "INT k, GE, JMPF") \
    X(ADD_TO_VARIABLE,   "VARIABLE s GET, INT k, ADD or SUB, VARIABLE s SET: s = s + k") \
    X(EQ_JMPF,           "EQ, JMPF (the six in the order of their opcodes)") \
    X(NE_JMPF,           "NE, JMPF") \
    X(LT_JMPF,           "LT, JMPF") \
    X(LE_JMPF,           "LE, JMPF") \
    X(GT_JMPF,           "GT, JMPF") \
    X(GE_JMPF,           "GE, JMPF") \
    X(PROP_GET,          "PROP p GET") \
    X(PROP_SET,          "PROP p SET") \
    X(VIRTUAL,           "VIRTUAL k; operand: a wVmMethodSite") \
    X(MYVIRTUAL,         "MYVIRTUAL k; operand: a wVmMethodSite") \
    X(LOCAL_INT_ADD,     "VARIABLE s GET (a local), INT k, ADD: one cell pushed") \
    X(LOCAL_INT_SUB,     "VARIABLE s GET, INT k, SUB") \
    X(LOCAL_INT_MUL,     "VARIABLE s GET, INT k, MUL") \
    X(LOCAL_INT_MOD,     "VARIABLE s GET, INT k, MOD") \
    X(LOCAL_INT_IDIV,    "VARIABLE s GET, INT k, IDIV") \
    X(LOCAL_INT_EQ_JMPF, "VARIABLE s GET (a local), INT k, EQ, JMPF: nothing pushed") \
    X(LOCAL_INT_NE_JMPF, "VARIABLE s GET, INT k, NE, JMPF") \
    X(LOCAL_INT_LT_JMPF, "VARIABLE s GET, INT k, LT, JMPF") \
    X(LOCAL_INT_LE_JMPF, "VARIABLE s GET, INT k, LE, JMPF") \
    X(LOCAL_INT_GT_JMPF, "VARIABLE s GET, INT k, GT, JMPF") \
    X(LOCAL_INT_GE_JMPF, "VARIABLE s GET, INT k, GE, JMPF") \
    X(LOCAL_ITEM_GET,    "VARIABLE a GET, VARIABLE i GET (locals), INDEX 1 GET: l[i] of a list or table") \
    X(LOCAL_ITEM_SET,    "VARIABLE a GET, VARIABLE i GET (locals), INDEX 1 SET: l[i] = v of a list or table") \
    X(LOCAL_INT_ITEM_GET, "VARIABLE a GET (a local), INT k, INDEX 1 GET: l[k] of a list or table") \
    X(LOCAL_LITERAL_ITEM_GET, "VARIABLE a GET (a local), LITERAL k, INDEX 1 GET: t[\"x\"] of a table") \
    X(ITEM_GET,          "INDEX 1 GET: c[k] of the collection and the key on the stack") \
    X(LOCAL_ADD,         "VARIABLE s GET (a local), ADD: the top number gains the local, nothing pushed") \
    X(LOCAL_SUB,         "VARIABLE s GET, SUB") \
    X(LOCAL_MUL,         "VARIABLE s GET, MUL") \
    X(LOCAL_EQ_JMPF,     "VARIABLE s GET (a local), EQ, JMPF: the top number against the local") \
    X(LOCAL_NE_JMPF,     "VARIABLE s GET, NE, JMPF") \
    X(LOCAL_LT_JMPF,     "VARIABLE s GET, LT, JMPF") \
    X(LOCAL_LE_JMPF,     "VARIABLE s GET, LE, JMPF") \
    X(LOCAL_GT_JMPF,     "VARIABLE s GET, GT, JMPF") \
    X(LOCAL_GE_JMPF,     "VARIABLE s GET, GE, JMPF") \
    X(LOCALS_EQ_JMPF,    "VARIABLE a GET, VARIABLE b GET (locals), EQ, JMPF: a against b, nothing pushed") \
    X(LOCALS_NE_JMPF,    "the same with NE") \
    X(LOCALS_LT_JMPF,    "the same with LT") \
    X(LOCALS_LE_JMPF,    "the same with LE") \
    X(LOCALS_GT_JMPF,    "the same with GT") \
    X(LOCALS_GE_JMPF,    "the same with GE") \
    X(LOCAL_GET2,        "VARIABLE a GET, VARIABLE b GET (locals), b read plainly: both pushed") \
    X(LOCAL_ITEM_EQ_JMPF, "LOCAL_ITEM_GET's six words, VARIABLE p GET (a local), EQ, JMPF: l[i] against p") \
    X(LOCAL_ITEM_NE_JMPF, "the same with NE") \
    X(LOCAL_ITEM_LT_JMPF, "the same with LT") \
    X(LOCAL_ITEM_LE_JMPF, "the same with LE") \
    X(LOCAL_ITEM_GT_JMPF, "the same with GT") \
    X(LOCAL_ITEM_GE_JMPF, "the same with GE") \
    X(FORSTEP1_LOCAL,    "FORSTEP1 whose counter and limit are locals") \
    X(FORSTEP_LOCAL,     "FORSTEP whose counter, limit and step are locals") \
    X(INT_MOD_TO_LOCAL,  "INT k, MOD, VARIABLE s SET (a local): s = top Mod k, nothing pushed") \
    X(METHOD_CALL,       "VARIABLE s LVAL, VIRTUAL k, CALLMETHOD: s.k(...) of an object, nothing pushed for s or k")
// clang-format on

// A TRACE followed by one of these handlers jumps straight into it (its own extra handler).
// clang-format off
#define W_TRACED(X) \
    X(LOCAL_GET) X(GLOBAL_GET) X(ADD_TO_VARIABLE) X(LITERAL) X(ROUTINE_CALL) X(SCRIPT_CALL) X(PROP_GET) \
    X(LOCAL_INT_ADD) X(LOCAL_INT_SUB) X(LOCAL_INT_MUL) X(LOCAL_INT_MOD) X(LOCAL_INT_IDIV) \
    X(LOCAL_INT_EQ_JMPF) X(LOCAL_INT_NE_JMPF) X(LOCAL_INT_LT_JMPF) X(LOCAL_INT_LE_JMPF) \
    X(LOCAL_INT_GT_JMPF) X(LOCAL_INT_GE_JMPF) X(LOCAL_ITEM_GET) X(LOCAL_ITEM_SET) X(METHOD_CALL) \
    X(LOCAL_ITEM_EQ_JMPF) X(LOCAL_ITEM_NE_JMPF) X(LOCAL_ITEM_LT_JMPF) X(LOCAL_ITEM_LE_JMPF) \
    X(LOCAL_ITEM_GT_JMPF) X(LOCAL_ITEM_GE_JMPF) X(LOCALS_EQ_JMPF) X(LOCALS_NE_JMPF) X(LOCALS_LT_JMPF) \
    X(LOCALS_LE_JMPF) X(LOCALS_GT_JMPF) X(LOCALS_GE_JMPF) X(LOCAL_GET2)
// clang-format on

// Handler numbers: the opcodes first (each its own handler), then the extra handlers, then
// the traced ones.
enum wVmHandler : int32_t {
    X_FIRST_EXTRA = wOp::Count - 1,
#define W_EXTRA_ENUM(name, comment) X_##name,
    W_EXTRAS(W_EXTRA_ENUM)
#undef W_EXTRA_ENUM
#define W_TRACED_ENUM(name) X_TRACE_##name,
    W_TRACED(W_TRACED_ENUM)
#undef W_TRACED_ENUM
    X_HANDLERS
};
static_assert(static_cast<int32_t>(X_LOCAL_GET) == static_cast<int32_t>(wOp::Count));

// The name of a handler number ("ADD", "LOCAL_INT_ADD", "TRACE_LOCAL_GET"), or "?".
const char *wVmHandlerName(int32_t handler);

// A method named at one call site, with the last two classes it was looked up in (most
// recent first): a site that sees instances of a class and of its subclass by turns finds
// both without a look-up.
struct wVmMethodSite {
    int32_t literal;
    const wSymbol *cls[2];
    wSymbol *method[2];
};

// A call by name of a Sub or Function, with the prepared form of the routine's code as the
// site last ran it, the code words it was made from and the locals it has: code the
// routine gets later (or none yet) is prepared again on the way.
struct wVmCallSite {
    wSymbol *routine;
    wPtrArray *words;
    void *const *prepared;
    int32_t locals;  // the frame's local count for the call (wCallLocalsCount)
};

// ---- choosing a handler ----

// The handler for the instruction at `pc` of checked code words, from the words alone. A
// call by name or a literal is chosen here as its fused form; the preparer keeps the plain
// opcode when the symbol or the literal does not exist, and makes a call by name of a Sub
// or Function that takes the call's argument count a SCRIPT_CALL, of such a builtin a
// BUILTIN_CALL.
int32_t wVmChooseHandler(const wPtrArray *words, int32_t pc);
// The handler a TRACE jumps to when the instruction after it has handler `next`, or -1.
int32_t wVmTracedHandler(int32_t next);

// ---- prepared forms ----

// Prepared forms by number (1-based); a code array keeps its number in its spare word A.
extern wPtrArray *wVmPrepared;

// The prepared form of checked code words, made once. `handlers` holds the address of every
// handler by number.
void *const *wVmPrepareCode(wPtrArray *words, void *const *handlers);
