// The literal pool and the builtin constants. Every fixed value a script sees lives in one
// pool of cells: the string and number literals of the program text (the compiler adds them
// and the machine's LITERAL word pushes a copy) and the named constants the engine defines
// at start-up (TRUE, PI, ZS_T_SINTRANSICION ...). A named constant is a predefined-constant
// symbol (W_KIND_PREDEFINED) whose value field is its literal number.
//
// Literal numbers are 1-based positions in the pool. Pool cells are never changed or freed
// while the engine runs, so a pointer to one stays valid.
#pragma once

#include <cstdint>

#include "engine/memory.h"
#include "engine/value.h"

struct wCode;
struct wSymbol;

// Slots point to heap cells (room for 4096 at start).
extern wPtrArray *wLiteralPool;

// Cell of literal n (no range check: for the machine, which reads numbers it compiled).
inline wCell *wLiteralCell(int32_t n) { return static_cast<wCell *>(wLiteralPool->slots[n - 1]); }
// Literals in the pool (0 before the pool exists).
inline int32_t wLiteralCount() { return wLiteralPool ? wLiteralPool->count : 0; }

// Adds a pool cell that takes over the value of `cell` (left holding nothing). With a
// non-empty name it also defines the named constant, under the lower-cased name, in the
// current scope and namespace; a name already defined there raises category 5. Returns the
// literal number. The pool is created on first use when wInitConstants has not run yet.
int32_t wLiteralAdd(const char *name, wCell *cell);
// An unnamed text reuses the first pool string with the same bytes; otherwise (or with a
// name) a new string literal is added. Returns its literal number.
int32_t wLiteralString(const char *name, const char *text);
// An unnamed number reuses the first pool number exactly equal to it; otherwise (or with a
// name) a new number literal is added. Returns its literal number.
int32_t wLiteralNumber(const char *name, float number);
// Bytes of a string literal (owned by the pool). Anything else raises category 2.
const char *wLiteralGetChar(int32_t n);

// Code for a string literal: EMPTYSTRING for "", else LITERAL and its literal number.
void wEmitString(wCode *code, const char *text);
// Code for a number literal: INT and the value for an integral number that fits a 32-bit
// integer word, else LITERAL and its literal number.
void wEmitNumber(wCode *code, float number);

// Creates the pool (when it does not exist yet) and defines the builtin constants in their
// fixed order. ZORVEL_VERSION and ZORVEL_FECHA take what textoVersion and textoFecha
// (host.h) hold at the time of the call.
void wInitConstants();
// A named constant whose value is a new unmanaged instance of the builtin class wrapping
// the native object (never released). Returns its literal number.
int32_t wDefineObjectConstant(const char *name, wSymbol *cls, void *native);

// Frees the pool and its cells (tests, engine shutdown). The constant symbols are the
// symbol table's: reset it too before calling wInitConstants again.
void wLiteralReset();

// The builtin constants as the engine defines them, in definition order: the one table the
// start-up reads (and that tests and listings may read too).
struct wConstantRow {
    const char *name;    // as written in scripts' documentation; the symbol is lower case
    const char *text;    // string constant: its text (null for a number constant)
    float number;        // number constant: its value
};
extern const wConstantRow wConstantTable[];
extern const int wConstantCount;
