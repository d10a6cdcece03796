/*
 * Gives the dynamically typed cell its behaviour: the operations of a type sit as function
 * pointers in its row of wTypeTable, and the wCell calls pick the row by the cell's type tag. A
 * call that finds its slot null raises an error from kMissing or tries another way, such as a
 * conversion. Converting uses the slots too: toText of the old type, then fromText of the new one,
 * with shorter ways for numbers. The methods listed in wValueMethods take their receiver from the
 * current frame and their arguments from the stack, then use the same dispatch.
 */
#include "engine/value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/containers.h"
#include "engine/datetime.h"
#include "engine/error.h"
#include "engine/stack.h"
#include "engine/wstring.h"

// The hooks start out null, so each use here tests its hook first and has an answer for when it is
// not set.
wValueHooks wValueHook{};

namespace {

// Indexed by type tag, like wTypeClassNames and the rows of wTypeTable: a new tag needs its entry
// at the same position in all three.
const char *const kTypeNames[wTypeCount] = {
    "variant", "nothing", "integer", "number", "string", "object",
    "array",   "table",   "list",    "varptr", "routine", "datetime",
};

// ---- the scalar types ----

void shareOp(wCell *dst, const wCell *src) { dst->bits = src->bits; }
void nothingCopyOp(wCell *, const wCell *) {}
// Unlike shareOp this sets the type as well, because wCellClone hands over a fresh cell that is
// still typed as nothing.
void cloneScalarOp(wCell *dst, const wCell *src) {
    dst->type = src->type;
    dst->bits = src->bits;
}

int nothingFromTextOp(wCell *, const char *) { return 1; }
char *nothingToTextOp(const wCell *, int, int) { return wCStrDup("Nothing"); }
// Without this slot wCellEqual would find no rule for two nothings and answer 0.
int alwaysEqualOp(const wCell *, const wCell *) { return 1; }
// This keeps a truth test on nothing from failing: without it wCellIsTrue would ask for a number,
// and the text "Nothing" does not convert to one.
int neverTrueOp(const wCell *) { return 0; }
// Iterating over nothing gives no elements, where a null slot would raise an error.
int noElementOp(wCell *, wCell *, wCell *, wCell *) { return 0; }

// Blank text is no number but converts to 0, as the help of Val promises; text that does
// not start with a number fails.
bool blankText(const char *text) {
    while (*text && std::isspace(static_cast<unsigned char>(*text))) ++text;
    return *text == 0;
}

void integerFromNumberOp(wCell *cell, float x) {
    cell->bits = 0;
    cell->integer = wTruncate(x);
}
float integerToNumberOp(const wCell *cell) { return static_cast<float>(cell->integer); }
int integerFromTextOp(wCell *cell, const char *text) {
    cell->bits = 0;
    if (blankText(text)) return 1;
    char *end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    // No digit was read, so the text is refused. Text after the digits is ignored: "12abc" gives
    // 12.
    if (end == text) return 0;
    // Values outside 32 bits are clamped rather than wrapped: "3000000000" gives 2147483647.
    cell->integer = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    return 1;
}
char *integerToTextOp(const wCell *cell, int, int) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", cell->integer);
    return wCStrDup(buf);
}
int integerCompareOp(const wCell *a, const wCell *b) {
    return a->integer < b->integer ? -1 : a->integer > b->integer ? 1 : 0;
}
int integerEqualOp(const wCell *a, const wCell *b) { return a->integer == b->integer; }

void numberFromNumberOp(wCell *cell, float x) { cell->number = x; }
float numberToNumberOp(const wCell *cell) { return cell->number; }

}  // namespace

// Reads a short whole number without strtof, so "-42" gives -42. At most seven digits are taken,
// since 9999999 is below 2^24 and a float holds it exactly. On false *out is left untouched, and
// the caller must parse the text another way; that covers leading blanks too, which this does not
// skip.
bool wShortWholeNumber(const char *text, float *out) {
    const char *p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int32_t n = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (++digits > 7) return false;
        n = n * 10 + (*p - '0');
    }
    // These characters may continue the number for strtof, as in "1.5", "1e3" or "0x10", so
    // stopping at the digits would give a wrong value. Any other character simply ends the number,
    // as it does for strtof.
    if (digits == 0 || *p == '.' || *p == 'e' || *p == 'E' || *p == 'x' || *p == 'X') return false;
    *out = negative ? -static_cast<float>(n) : static_cast<float>(n);
    return true;
}

namespace {

int numberFromTextOp(wCell *cell, const char *text) {
    // Zero is set first because it is the result for blank text, which returns below without
    // writing the cell again.
    cell->number = 0;
    if (wShortWholeNumber(text, &cell->number)) return 1;
    if (blankText(text)) return 1;
    char *end = nullptr;
    float v = std::strtof(text, &end);
    if (end == text) return 0;
    cell->number = v;
    return 1;
}
char *numberToTextOp(const wCell *cell, int, int) {
    char buf[wNumberTextSize];
    wNumberFormat(buf, cell->number);
    return wCStrDup(buf);
}
// Comparison and equality both go through wNumberCompare, so they share one tolerance and cannot
// disagree about two numbers.
int numberCompareOp(const wCell *a, const wCell *b) { return wNumberCompare(a->number, b->number); }
int numberEqualOp(const wCell *a, const wCell *b) { return wNumberCompare(a->number, b->number) == 0; }

// ---- objects: what does not need the objects module ----

int sameInstanceOp(const wCell *a, const wCell *b) { return a->object == b->object; }

// ---- varptr: holds one reference on its target's value ----

void varptrRetainOp(wCell *cell) { wCellRetain(cell->target); }
// Calls the release slot of the target's type directly instead of clearing the target: only a
// reference is given back, and the target cell keeps its type and bits. Scalar targets have no
// release slot and need nothing.
void varptrReleaseOp(wCell *cell) {
    if (auto f = wTypeTable[cell->target->type].release) f(cell->target);
}
// The target's text is asked for with quote set to 1, whatever the caller passed, while the
// caller's limit is handed on.
char *varptrToTextOp(const wCell *cell, int, int limit) {
    wTextHold inner(wCellToText(cell->target, 1, limit));
    char head[48];
    std::snprintf(head, sizeof head, "varptr@%p:", static_cast<void *>(cell->target));
    return wCStrAppend(wCStrDup(head), inner.text);
}

// ---- routines ----

int routineFromTextOp(wCell *cell, const char *text) {
    // Without the hook, or when it finds no routine, the 0 returned here becomes a conversion
    // error in wCellFromText.
    if (!wValueHook.routineFind) return 0;
    wSymbol *s = wValueHook.routineFind(text);
    if (!s) return 0;
    cell->routine = s;
    return 1;
}
char *routineToTextOp(const wCell *cell, int, int) {
    if (wValueHook.routineName) return wCStrDup(wValueHook.routineName(cell->routine));
    return wCStrAppendPtr(wCStrDup("routine@"), cell->routine);
}
int sameRoutineOp(const wCell *a, const wCell *b) { return a->routine == b->routine; }

}  // namespace

// One row per type tag. Slots a type lacks stay null; the dispatch below raises the error.
wTypeMethods wTypeTable[wTypeTableSize] = {
    /* variant */ {},
    /* nothing */
    {.copy = nothingCopyOp, .clone = cloneScalarOp, .fromText = nothingFromTextOp,
     .toText = nothingToTextOp, .equal = alwaysEqualOp, .isTrue = neverTrueOp,
     .iterate = noElementOp},
    /* integer */
    {.numeric = -1, .copy = shareOp, .clone = cloneScalarOp, .fromNumber = integerFromNumberOp,
     .toNumber = integerToNumberOp, .fromText = integerFromTextOp, .toText = integerToTextOp,
     .compare = integerCompareOp, .equal = integerEqualOp},
    /* number */
    {.numeric = -1, .copy = shareOp, .clone = cloneScalarOp, .fromNumber = numberFromNumberOp,
     .toNumber = numberToNumberOp, .fromText = numberFromTextOp, .toText = numberToTextOp,
     .compare = numberCompareOp, .equal = numberEqualOp},
    /* string */
    {.retain = wStringRetainOp, .release = wStringReleaseOp, .copy = shareOp,
     .clone = wStringCloneOp, .toNumber = wStringToNumberOp, .fromText = wStringFromText,
     .toText = wStringToTextOp, .compare = wStringCompare, .equal = wStringEqualOp,
     .isTrue = wStringIsTrueOp, .count = wStringCountOp, .index = wStringIndex,
     .append = wStringAppendOp, .slice = wStringSlice, .iterate = wStringIterateOp},
    /* object: the objects module adds retain, release, clone and toText */
    {.copy = shareOp, .equal = sameInstanceOp},
    /* array */
    {.retain = wArrayRetainOp, .release = wArrayReleaseOp, .copy = shareOp,
     .clone = wArrayCloneOp, .toText = wArrayToTextOp, .count = wArrayCountOp,
     .index = wArrayIndexOp},
    /* table */
    {.retain = wTableRetainOp, .release = wTableReleaseOp, .copy = shareOp,
     .clone = wTableCloneOp, .toText = wTableToTextOp, .count = wTableCountOp,
     .index = wTableIndexOp, .insert = wTableInsertOp, .find = wTableFindOp,
     .remove = wTableRemoveOp, .iterate = wTableIterateOp},
    /* list */
    {.retain = wListRetainOp, .release = wListReleaseOp, .copy = shareOp,
     .clone = wListCloneOp, .toText = wListToTextOp, .count = wListCountOp,
     .index = wListIndexOp, .insert = wListInsertOp, .append = wListAppendOp,
     .prepend = wListPrependOp, .slice = wListSliceOp, .iterate = wListIterateOp},
    /* varptr */
    {.retain = varptrRetainOp, .release = varptrReleaseOp, .toText = varptrToTextOp},
    /* routine */
    {.copy = shareOp, .clone = cloneScalarOp, .fromText = routineFromTextOp,
     .toText = routineToTextOp, .equal = sameRoutineOp},
    /* datetime */
    {.copy = shareOp, .clone = cloneScalarOp, .fromText = wDateTimeFromTextOp,
     .toText = wDateTimeToTextOp, .compare = wDateTimeCompareOp},
};

// The names of the types as classes. They differ from kTypeNames at one position: the class of
// nothing is "nil".
const char *const wTypeClassNames[wTypeCount] = {
    "variant", "nil",   "integer", "number", "string",  "object",
    "array",   "table", "list",    "varptr", "routine", "datetime",
};

const char *wTypeName(int32_t type) {
    return (type >= 0 && type < wTypeCount) ? kTypeNames[type] : "unknown";
}

// Maps a class symbol back to its built-in type, or -1 when it belongs to none. Zero and below are
// refused at once, since a row whose classSymbol was never set holds 0 and would match.
int32_t wTypeOfClass(int32_t classSymbol) {
    if (classSymbol <= 0) return -1;
    for (int32_t t = 0; t < wTypeCount; ++t)
        if (wTypeTable[t].classSymbol == classSymbol) return t;
    return -1;
}

void wInitTypes() {
    wCellClear(&wStringCharCell);
}

// ---- numbers ----

void wNumberFormat(char (&buf)[wNumberTextSize], float x) {
    double d = x;
    // An integral float prints all its digits: at most 39 of them, so the buffer holds any.
    // Below 2^63 the value fits a 64-bit integer exactly, whose digits are the same text
    // without a trip through the formatter (numbers are mostly small integers). Negative
    // zero keeps its sign, as the formatter writes it.
    if (std::fabs(d) < 9.2e18 && !(d == 0 && std::signbit(d))) {
        // The round trip through the integer tells whether there is a fraction: 2.5 becomes 2,
        // which differs, so it goes on to the formatter.
        auto n = static_cast<int64_t>(d);
        if (static_cast<double>(n) == d) {
            char tmp[24];
            char *p = tmp + sizeof tmp;
            // The magnitude is taken in unsigned arithmetic, where negation cannot overflow.
            // Digits are then written backwards from the end of tmp, with the sign last.
            uint64_t u = n < 0 ? uint64_t{0} - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
            while (u > UINT32_MAX) {
                *--p = static_cast<char>('0' + u % 10);
                u /= 10;
            }
            auto v = static_cast<uint32_t>(u);  // the rest divides faster in 32 bits
            // The test comes after the digit so that zero still prints as "0".
            do {
                *--p = static_cast<char>('0' + v % 10);
                v /= 10;
            } while (v);
            if (n < 0) *--p = '-';
            size_t len = static_cast<size_t>(tmp + sizeof tmp - p);
            std::memcpy(buf, p, len);
            buf[len] = 0;
            return;
        }
    }
    // Large whole values, infinities and negative zero take the first form; fractions and NaN take
    // the second, which keeps six significant digits: 1234567.5 prints as 1.23457e+06.
    if (std::floor(d) == d)
        std::snprintf(buf, sizeof buf, "%.0f", d);
    else
        std::snprintf(buf, sizeof buf, "%g", d);
}

// Orders two numbers as -1, 0 or 1, with a fixed tolerance that does not scale with the values. 1
// and the next float above it differ by exactly 2^-23 and are unequal, while 0 and 0.00000001 are
// equal. A NaN on either side gives -1, so it is not equal even to itself.
int wNumberCompare(float x, float y) {
    if (x == y) return 0;  // also equal infinities, whose difference is no number
    long double diff = static_cast<long double>(x) - static_cast<long double>(y);
    // The tolerance is the float 2^-23, so that above 1 only the same float is equal.
    if (std::fabs(diff) < static_cast<long double>(1.1920929e-7f)) return 0;
    return x > y ? 1 : -1;
}

// ---- dispatch ----

namespace {

// Each value is an index into kMissing, so both lists must keep the same order and length.
enum MissingOp { M_COPY, M_CLONE, M_TOTEXT, M_COMPARE, M_COUNT, M_INDEX, M_INSERT, M_REMOVE,
                 M_APPEND, M_SLICE, M_ITERATE };

struct MissingText {
    int32_t category;
    const char *format;  // one %s: the type name
};

const MissingText kMissing[] = {
    {W_ERR_CONVERSION, "No se puede copiar %s"},
    {W_ERR_CONVERSION, "No se puede clonar %s"},
    {W_ERR_CONVERSION, "%s no posee una rutina ToChar "},
    {W_ERR_CONVERSION, "No se puede realizar prueba de diferencias de %s"},
    {W_ERR_INDEX, "No se puede contar un %s"},
    {W_ERR_INDEX, "No se puede indexar en un %s"},
    {W_ERR_INDEX, "No se puede insertar dentro de un %s"},
    {W_ERR_INDEX, "No se puede eliminar dentro de un %s"},
    {W_ERR_INDEX, "No se puede adicionar en un %s"},
    {W_ERR_INDEX, "No se puede seleccionar rangos en un %s"},
    {W_ERR_INDEX, "No se puede iterar a traves de un %s"},
};

[[noreturn]] void missing(MissingOp op, const wCell *cell) {
    wErrorRaise(kMissing[op].category, kMissing[op].format, wTypeName(cell->type));
}

[[noreturn]] void cannotConvert(int32_t from, int32_t to) {
    wErrorRaise(W_ERR_CONVERSION, "No se puede convertir %s a %s ", wTypeName(from), wTypeName(to));
}

// The tag is used as an index without a check, so a cell must carry a valid type before any
// dispatch call.
const wTypeMethods &ops(const wCell *cell) { return wTypeTable[cell->type]; }

}  // namespace

void wCellCannotCopy(const wCell *src) { missing(M_COPY, src); }

wCell *wCellNew() {
    auto *c = static_cast<wCell *>(wMemAlloc(sizeof(wCell)));
    c->type = W_NOTHING;
    return c;
}

// Null is accepted. The value is cleared before the memory goes, or a reference the cell holds
// would never be given back.
void wCellFree(wCell *cell) {
    if (!cell) return;
    wCellClear(cell);
    wMemFree(cell);
}

void wCellSetVarPtr(wCell *cell, wCell *target) {
    // The new reference is taken before the old content is released, so a value involved in both
    // cannot reach zero references in between.
    wCellRetain(target);
    wCellClear(cell);
    cell->type = W_VARPTR;
    cell->target = target;
}

// Builds the copy in a separate cell and moves it into dst only when it is complete. If the clone
// slot raises, the partial copy is cleared and dst still has its old value; dst may also be src
// itself, since src is read to the end before dst changes.
void wCellClone(wCell *dst, const wCell *src) {
    auto f = ops(src).clone;
    if (!f) missing(M_CLONE, src);
    wCell fresh{};
    fresh.type = W_NOTHING;
    try {
        f(&fresh, src);
    } catch (...) {
        wCellClear(&fresh);
        throw;
    }
    wCellMove(dst, &fresh);
}

char *wCellToText(const wCell *cell, int quote, int limit) {
    auto f = ops(cell).toText;
    if (!f) missing(M_TOTEXT, cell);
    return f(cell, quote, limit);
}

void wCellFromText(wCell *cell, const char *text, int32_t fromType, int32_t toType) {
    // The text may be the cell's own bytes: the old value goes only after the conversion.
    wCell old = *cell;
    // The cell is marked as nothing while the slot fills it, because old now stands for the
    // previous value and must be the only one to release it.
    cell->type = W_NOTHING;
    auto f = (toType >= 0 && toType < wTypeCount) ? wTypeTable[toType].fromText : nullptr;
    int ok = 0;
    try {
        // A null slot, also the result of a type out of range, counts as a failed conversion.
        ok = f && f(cell, text);
    } catch (...) {
        wCellClear(&old);
        throw;
    }
    wCellClear(&old);
    if (ok) {
        // The type is set only now, since scalar slots such as integerFromTextOp write the payload
        // alone.
        cell->type = toType;
        return;
    }
    // The old value is already gone here: a refused text, such as "abc" for an integer, raises the
    // error and does not restore what the cell held.
    wCellClear(cell);
    cannotConvert(fromType, toType);
}

void wCellConvert(wCell *cell, int32_t toType) {
    int32_t from = cell->type;
    if (from == toType) return;
    // Must come before the table lookup below, which uses toType as an index.
    if (toType < 0 || toType >= wTypeCount) cannotConvert(from, toType);
    const wTypeMethods &s = wTypeTable[from];
    const wTypeMethods &t = wTypeTable[toType];
    // Numeric types convert through a float, in place and without text. Integers beyond 2^24 may
    // round on the way: 16777217 becomes 16777216. The float is read out first because fromNumber
    // overwrites the same payload.
    if (s.numeric && t.numeric) {
        float x = s.toNumber(cell);
        t.fromNumber(cell, x);
        cell->type = toType;
        return;
    }
    if (from == W_NUMBER && toType == W_STRING) {
        // The commonest conversion (str$, &) formats on the stack: one block, the string's.
        char buf[wNumberTextSize];
        const float x = cell->number;
        // A whole number below 2^24 (every float there is exact): its digits straight away,
        // the length known without counting. Negative zero keeps the formatter's way.
        if (x == std::trunc(x) && std::fabs(x) < 16777216.0f && !(x == 0 && std::signbit(x))) {
            // Digits fill the buffer from its end: -42 writes 2, then 4, then the sign, leaving p
            // at "-42" with length 3. No NUL is written, so the length passed on is what bounds
            // the text.
            char *end = buf + sizeof buf;
            char *p = end;
            auto v = static_cast<uint32_t>(std::fabs(x));
            do {
                *--p = static_cast<char>('0' + v % 10);
                v /= 10;
            } while (v);
            if (x < 0) *--p = '-';
            wCellSetString(cell, p, static_cast<int32_t>(end - p));
            return;
        }
        wNumberFormat(buf, x);
        wCellSetString(cell, buf, static_cast<int32_t>(std::strlen(buf)));
        return;
    }
    // Every other pair goes through text and needs both slots. A string is not marked numeric, so
    // "12.7" to integer comes this way and stops at the point, giving 12.
    if (!s.toText || !t.fromText) cannotConvert(from, toType);
    wTextHold text(s.toText(cell, 0, 0));
    wCellFromText(cell, text.text, from, toType);
}

// Uses the type's own toNumber, or else converts a temporary, so the caller's cell never changes
// type. The temporary shares the payload bits and therefore needs a reference of its own, which
// the conversion or the clearing gives back. A cell holding nothing has no such slot and raises a
// conversion error.
float wCellToNumber(const wCell *cell) {
    if (auto f = ops(cell).toNumber) return f(cell);
    wCell tmp{};
    tmp.type = cell->type;
    tmp.bits = cell->bits;
    wCellRetain(&tmp);
    try {
        wCellConvert(&tmp, W_NUMBER);
    } catch (...) {
        wCellClear(&tmp);
        throw;
    }
    float x = tmp.number;
    wCellClear(&tmp);
    return x;
}

int wCellIsTrue(const wCell *cell) {
    if (auto f = ops(cell).isTrue) return f(cell);
    float x = wCellToNumber(cell);
    // An exact test, without the tolerance of wNumberCompare: 0.00000001 is true although it
    // compares equal to 0. The second half makes NaN true.
    return x != 0 || x != x;
}

// Values of different types are equal only when both are numeric: integer 5 equals number 5, but
// not the string "5". Where no rule applies the answer is 0, while wCellCompare raises an error.
int wCellEqual(const wCell *a, const wCell *b) {
    if (a->type == b->type)
        if (auto f = ops(a).equal) return f(a, b);
    if (ops(a).numeric && ops(b).numeric)
        return wNumberCompare(wCellToNumber(a), wCellToNumber(b)) == 0;
    return 0;
}

int wCellCompare(const wCell *a, const wCell *b) {
    // Numeric types are tried first so that an integer and a number can be ordered against each
    // other. Any other pair must share one type.
    if (ops(a).numeric && ops(b).numeric) return wNumberCompare(wCellToNumber(a), wCellToNumber(b));
    if (a->type == b->type) {
        if (auto f = ops(a).compare) return f(a, b);
        missing(M_COMPARE, a);
    }
    wErrorRaise(W_ERR_CONVERSION, "No se puede realizar prueba de diferencias de %s y %s",
                wTypeName(a->type), wTypeName(b->type));
}

int32_t wCellCount(const wCell *cell) {
    if (auto f = ops(cell).count) return f(cell);
    missing(M_COUNT, cell);
}

wCell *wCellIndex(wCell *cell, int n) {
    if (auto f = ops(cell).index) return f(cell, n);
    missing(M_INDEX, cell);
}

void wCellInsert(wCell *cell, wCell *key, wCell *value) {
    auto f = ops(cell).insert;
    if (!f) missing(M_INSERT, cell);
    f(cell, key, value);
}

void wCellRemove(wCell *cell, wCell *key) {
    auto f = ops(cell).remove;
    if (!f) missing(M_REMOVE, cell);
    f(cell, key);
}

void wCellAppend(wCell *cell, wCell *value) {
    auto f = ops(cell).append;
    if (!f) missing(M_APPEND, cell);
    f(cell, value);
}

void wCellPrepend(wCell *cell, wCell *value) {
    auto f = ops(cell).prepend;
    // Prepend has no message of its own and borrows the one for append. A string therefore raises
    // it here, although it does support append.
    if (!f) missing(M_APPEND, cell);
    f(cell, value);
}

void wCellSlice(wCell *dst, const wCell *cell, int32_t first, int32_t last) {
    auto f = ops(cell).slice;
    if (!f) missing(M_SLICE, cell);
    f(dst, cell, first, last);
}

int wCellIterate(wCell *cell, wCell *state, wCell *out1, wCell *out2) {
    auto f = ops(cell).iterate;
    if (!f) missing(M_ITERATE, cell);
    return f(cell, state, out1, out2);
}

// Makes a cell fit its declared class. With no declaration, or while it holds nothing, it is left
// alone. A built-in class converts the value in place, so a cell declared integer that holds "12"
// ends up with 12, and a value that does not convert raises an error. Any other class is left to
// the checkClass hook.
void wCellCheckType(wCell *cell) {
    if (cell->declared == 0 || cell->type == W_NOTHING) return;
    int32_t t = wTypeOfClass(cell->declared);
    if (t >= 0) {
        if (t != cell->type && t != W_VARIANT && t != W_NOTHING) wCellConvert(cell, t);
        return;
    }
    if (wValueHook.checkClass) wValueHook.checkClass(cell, cell->declared);
}

void wCellCheckWritable(const wCell *cell) {
    // The character cell is recognised by its address, not its type, so a string copied into
    // another cell stays writable.
    if (cell == &wStringCharCell)
        wErrorRaise(W_ERR_NOT_ALLOWED, "No se puede asignar un valor a un caracter de un String");
}

// ---- methods every value has ----

namespace {

// The value a method was called on. A varptr receiver stands for the cell it points at.
wCell *receiver() {
    wCell *r = wCurrentFrame ? wCurrentFrame->receiver : nullptr;
    if (!r) wErrorRaise(W_ERR_INTERNAL, "Metodo de un valor llamado sin receptor");
    // Only one step is followed: a varptr to a varptr yields the inner varptr cell.
    return r->type == W_VARPTR ? r->target : r;
}

// Arguments are read in place and dropped after use, so that an error leaves them on the
// stack for the error handler to release.
void methodGetType() {
    wCell *r = receiver();
    wStackPushString(wTypeName(r->type));
}
void methodToString() {
    wTextHold text(wCellToText(receiver(), 0, 0));
    wStackPushString(text.text);
}
void methodEqual() {
    wCell *r = receiver();
    int e = wCellEqual(r, wStackPeek(0));
    wStackDropCells(1);
    wStackPushNumber(e ? 1.0f : 0.0f);
}
void methodCompare() {
    wCell *r = receiver();
    int c = wCellCompare(r, wStackPeek(0));
    wStackDropCells(1);
    wStackPushNumber(static_cast<float>(c));
}
void methodIsTrue() { wStackPushNumber(wCellIsTrue(receiver()) ? 1.0f : 0.0f); }
void methodAppend() {
    wCellAppend(receiver(), wStackPeek(0));
    wStackDropCells(1);
}
void methodPrepend() {
    wCellPrepend(receiver(), wStackPeek(0));
    wStackDropCells(1);
}
void methodClone() {
    // The receiver is looked up before the push, so a call without one raises its error with no
    // half-made result on the stack.
    wCell *r = receiver();
    wCellClone(wStackPush(), r);
}
void methodCount() { wStackPushNumber(static_cast<float>(wCellCount(receiver()))); }
void methodIsNumeric() {
    // The slot holds -1 for integer and number and 0 for the other types, and is pushed as it is.
    wStackPushNumber(static_cast<float>(wTypeTable[receiver()->type].numeric));
}
void methodInsert() {
    // The key was pushed before the value, so it lies one below the top.
    wCellInsert(receiver(), wStackPeek(1), wStackPeek(0));
    wStackDropCells(2);
}
void methodRemove() {
    wCellRemove(receiver(), wStackPeek(0));
    wStackDropCells(1);
}
void methodHasKey() {
    wCell *r = receiver();
    // The table is read directly below, not through the dispatch, so the type has to be checked
    // here.
    if (r->type != W_TABLE)
        wErrorRaise(W_ERR_CONVERSION, "Se esperaba una tabla, no un %s", wTypeName(r->type));
    bool has = wTableHasKey(r->table, wStackPeek(0));
    wStackDropCells(1);
    wStackPushNumber(has ? -1.0f : 0.0f);
}

}  // namespace

// The number after each function equals the arguments it drops from the stack, so the two must
// change together. The row with null pointers marks the end of the list and must stay last.
const wValueMethodRow wValueMethods[] = {
    {W_VARIANT, "gettype", methodGetType, 0, 0},
    {W_VARIANT, "tostring", methodToString, 0, 0},
    {W_VARIANT, "equal", methodEqual, 1, 0},
    {W_VARIANT, "compare", methodCompare, 1, 0},
    {W_VARIANT, "istrue", methodIsTrue, 0, 0},
    {W_VARIANT, "append", methodAppend, 1, 0},
    {W_VARIANT, "prepend", methodPrepend, 1, 0},
    {W_VARIANT, "clone", methodClone, 0, 0},
    {W_VARIANT, "count", methodCount, 0, 0},
    {W_VARIANT, "length", methodCount, 0, 0},
    {W_VARIANT, "isnumeric", methodIsNumeric, 0, 0},
    {W_TABLE, "insert", methodInsert, 2, 0},
    {W_TABLE, "remove", methodRemove, 1, 0},
    {W_TABLE, "haskey", methodHasKey, 1, 0},
    {0, nullptr, nullptr, 0, 0},
};
