// Value cells and the per-type operation tables. Every value of the script language lives
// in a wCell; what a value can do is decided by the operation table of its type, and the
// engine reaches those operations only through the dispatch functions below, which also
// raise the standard errors for an operation a type lacks.
#pragma once

#include <cstdint>

#include "engine/memory.h"

struct wString;
struct wObject;
struct wArray;
struct wSymbol;
struct wPtrArray;
struct wTable;                 // containers.h
struct wList;                  // containers.h

// Type tags. The names (wTypeName) are those of gettype and of the type classes.
enum wCellType : int32_t {
    W_VARIANT = 0,   // the declared type that accepts anything; also a blank temporary cell
    W_NOTHING = 1,
    W_INTEGER = 2,
    W_NUMBER = 3,    // every numeric value of the language: a 32-bit float
    W_STRING = 4,
    W_OBJECT = 5,
    W_ARRAY = 6,
    W_TABLE = 7,
    W_LIST = 8,
    W_VARPTR = 9,    // points at another cell
    W_ROUTINE = 10,
    W_DATETIME = 11, // seconds since 1970, 64-bit
};
constexpr int wTypeCount = 12;
constexpr int wTypeTableSize = 32;

using wTime = int64_t;

struct wCell {
    int32_t type;      // wCellType
    int32_t declared;  // class symbol the variable was declared with (0: untyped)
    union {
        int32_t integer;
        float number;
        wString *string;
        wObject *object;
        wArray *array;
        wTable *table;
        wList *list;
        wCell *target;     // varptr
        wSymbol *routine;
        wTime datetime;
        void *pointer;
        int64_t bits;      // the whole payload word, for copies
    };
};

// The operations of one value type. An empty slot is null.
struct wTypeMethods {
    int32_t classSymbol = 0;  // symbol number of the type's class (0 until the classes exist)
    int32_t numeric = 0;      // -1 for integer and number, else 0
    void (*retain)(wCell *cell) = nullptr;
    void (*release)(wCell *cell) = nullptr;
    // Every copy op shares the payload word; the slot says whether the type may be copied.
    void (*copy)(wCell *dst, const wCell *src) = nullptr;
    // dst is a blank cell; the op sets its tag and payload.
    void (*clone)(wCell *dst, const wCell *src) = nullptr;
    void (*fromNumber)(wCell *cell, float x) = nullptr;
    float (*toNumber)(const wCell *cell) = nullptr;
    // Nonzero on success; the caller sets the tag.
    int (*fromText)(wCell *cell, const char *text) = nullptr;
    // A new engine C string; limit bounds the elements shown of a container (0: all).
    char *(*toText)(const wCell *cell, int quote, int limit) = nullptr;
    int (*compare)(const wCell *a, const wCell *b) = nullptr;  // -1, 0, 1
    int (*equal)(const wCell *a, const wCell *b) = nullptr;
    int (*isTrue)(const wCell *cell) = nullptr;
    int32_t (*count)(const wCell *cell) = nullptr;
    // The element for the n indexes on top of the data stack, which it removes; null when
    // there is none.
    wCell *(*index)(wCell *collection, int n) = nullptr;
    void (*insert)(wCell *collection, wCell *key, wCell *value) = nullptr;
    wCell *(*find)(wCell *collection, const wCell *key) = nullptr;
    void (*remove)(wCell *collection, wCell *key) = nullptr;
    void (*append)(wCell *collection, wCell *value) = nullptr;
    void (*prepend)(wCell *collection, wCell *value) = nullptr;
    void (*slice)(wCell *dst, const wCell *collection, int32_t first, int32_t last) = nullptr;
    // One step of For Each: nonzero while an element was produced. The state cell starts as
    // the integer 0.
    int (*iterate)(wCell *collection, wCell *state, wCell *out1, wCell *out2) = nullptr;
};

// Indexed by type tag; rows 0..11 are filled from the start, the rest stay empty. Object
// values come with copy and equal (same instance); the objects module adds retain, release,
// clone and toText when it starts. The symbol table fills classSymbol of each row when it
// defines the type classes.
extern wTypeMethods wTypeTable[wTypeTableSize];

// What values need from the symbol table and the objects module. Each pointer is filled by
// that module when it starts; while one is null, the operation that needs it is left out.
struct wValueHooks {
    const char *(*routineName)(const wSymbol *routine);  // text of a routine value
    wSymbol *(*routineFind)(const char *name);           // a Function or Sub of that name, or null
    // wCellCheckType for a declared class that is not a type class: the value must be an
    // object of that class or of a class derived from it, else it raises the error.
    void (*checkClass)(wCell *cell, int32_t declaredClass);
    // wStackDrop: an object among dropped results is made unmanaged.
    void (*unmanage)(wCell *cell);
};
extern wValueHooks wValueHook;

// "integer", "string" ... for a tag (messages and gettype); "unknown" outside 0..11.
const char *wTypeName(int32_t type);
// Class name of a value type: as wTypeName, but "nil" for nothing.
extern const char *const wTypeClassNames[wTypeCount];

// The tag a type class symbol stands for, or -1 when the symbol is no type class.
int32_t wTypeOfClass(int32_t classSymbol);

// Start-up of values: the operation tables need none, this empties the cell s[i] writes
// into. Safe to call again.
void wInitTypes();

// Numbers: the integer part toward zero as a 32-bit integer (NaN gives 0, out of range clamps).
inline int32_t wTruncate(double x) {
    // The common case in one test (false for NaN); then the saturated ends.
    if (__builtin_expect(x > -2147483648.0 && x < 2147483647.0, 1)) return static_cast<int32_t>(x);
    if (!(x == x)) return 0;
    return x > 0 ? INT32_MAX : INT32_MIN;
}

// Longest number text, terminator included.
constexpr int wNumberTextSize = 64;
// Text of a number: all digits when integral, else six significant digits.
void wNumberFormat(char (&buf)[wNumberTextSize], float x);
// 0 when abs(x - y) is below 2^-23, else 1 when x > y, else -1.
int wNumberCompare(float x, float y);
// The commonest text of a number, a sign and at most seven digits with nothing after them
// that strtof would read on (a point, an exponent, more digits, a hexadecimal mark): its
// value, exact in a float and the one strtof gives, read without strtof. False (and *out
// untouched) for any other text.
bool wShortWholeNumber(const char *text, float *out);

// Frees an engine C string when the scope ends, normally or by an error.
struct wTextHold {
    char *text;
    explicit wTextHold(char *t) : text(t) {}
    ~wTextHold() { wMemFree(text); }
    wTextHold(const wTextHold &) = delete;
    wTextHold &operator=(const wTextHold &) = delete;
};

// ---- cells ----

wCell *wCellNew();
void wCellFree(wCell *cell);  // clears, then frees the heap cell (null is harmless)

inline void wCellRetain(wCell *cell) {
    if (auto f = wTypeTable[cell->type].retain) f(cell);
}
// Releases the payload and leaves the cell holding nothing (payload word unchanged).
inline void wCellClear(wCell *cell) {
    if (auto f = wTypeTable[cell->type].release) f(cell);
    cell->type = W_NOTHING;
}
[[noreturn]] void wCellCannotCopy(const wCell *src);
// Assignment of a shared value: both cells then share one payload. The declared type of
// dst stays. Safe when src lives inside dst's old value or is dst itself.
inline void wCellCopy(wCell *dst, const wCell *src) {
    if (!wTypeTable[src->type].copy) wCellCannotCopy(src);
    int32_t type = src->type;
    int64_t bits = src->bits;
    // Retaining first keeps the value alive should src live inside dst's old value.
    wCellRetain(const_cast<wCell *>(src));
    wCellClear(dst);
    dst->type = type;
    dst->bits = bits;
}
// The reference moves from src to dst; src is left holding nothing without a release.
inline void wCellMove(wCell *dst, wCell *src) {
    if (!wTypeTable[src->type].copy) wCellCannotCopy(src);
    int32_t type = src->type;
    int64_t bits = src->bits;
    src->type = W_NOTHING;
    if (dst == src) {
        dst->type = type;
        return;
    }
    wCellClear(dst);
    dst->type = type;
    dst->bits = bits;
}

inline void wCellSetNumber(wCell *cell, float x) {
    wCellClear(cell);
    cell->type = W_NUMBER;
    cell->number = x;
}
inline void wCellSetInteger(wCell *cell, int32_t n) {
    wCellClear(cell);
    cell->type = W_INTEGER;
    cell->bits = 0;
    cell->integer = n;
}
inline void wCellSetDateTime(wCell *cell, wTime t) {
    wCellClear(cell);
    cell->type = W_DATETIME;
    cell->datetime = t;
}
inline void wCellSetRoutine(wCell *cell, wSymbol *routine) {
    wCellClear(cell);
    cell->type = W_ROUTINE;
    cell->routine = routine;
}
// A varptr to target; the target's value gains a reference.
void wCellSetVarPtr(wCell *cell, wCell *target);

void wCellClone(wCell *dst, const wCell *src);
char *wCellToText(const wCell *cell, int quote, int limit);
void wCellFromText(wCell *cell, const char *text, int32_t fromType, int32_t toType);
void wCellConvert(wCell *cell, int32_t toType);
float wCellToNumber(const wCell *cell);
int wCellIsTrue(const wCell *cell);
int wCellEqual(const wCell *a, const wCell *b);
int wCellCompare(const wCell *a, const wCell *b);
int32_t wCellCount(const wCell *cell);
wCell *wCellIndex(wCell *cell, int n);
void wCellInsert(wCell *cell, wCell *key, wCell *value);
void wCellRemove(wCell *cell, wCell *key);
void wCellAppend(wCell *cell, wCell *value);
void wCellPrepend(wCell *cell, wCell *value);
void wCellSlice(wCell *dst, const wCell *cell, int32_t first, int32_t last);
int wCellIterate(wCell *cell, wCell *state, wCell *out1, wCell *out2);
// Enforces the declared type after a store into a typed variable or property.
void wCellCheckType(wCell *cell);
// Raises category 10 when the cell is not a place a value can be stored into (the
// character cell that s[i] yields). The machine calls it before SET and the
// operator-assignment modes.
void wCellCheckWritable(const wCell *cell);

// ---- methods every value has ----

using wNativeMethod = void (*)();
struct wValueMethodRow {
    int32_t type;      // class the method belongs to: W_VARIANT (every value) or W_TABLE
    const char *name;
    wNativeMethod routine;
    int32_t required;
    int32_t optional;
};
// The common methods and the table methods, ended by a row whose name is null. The symbol
// table defines each row with wDefineTypeMethod once the type classes exist. Each routine
// works on the running frame's receiver and pops its arguments from the data stack.
extern const wValueMethodRow wValueMethods[];
