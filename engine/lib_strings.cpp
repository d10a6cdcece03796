// The string and conversion builtins of the classic library. Strings are CP1252 bytes:
// positions and lengths count bytes, 1-based. Any value is accepted where a string is
// expected, through its text. Results made from the first argument are built in its cell.
#include <cstdint>
#include <cstring>

#include "engine/library.h"
#include "engine/stack.h"
#include "engine/wstring.h"

namespace {

// A position one past the end of a string of any length.
constexpr int32_t kEnd = INT32_MAX;

// first + n - 1 without overflowing.
int32_t lastOf(int32_t first, int32_t n) {
    int64_t last = static_cast<int64_t>(first) + n - 1;
    return last > kEnd ? kEnd : static_cast<int32_t>(last);
}

// Code of the first byte as a signed character (bytes above 127 are negative); 0 when empty.
void asc() {
    wArgs a;
    wCell *s = a.string(1);
    int c = wStringLength(s) > 0 ? static_cast<signed char>(wStringChars(s)[0]) : 0;
    a.returnNumber(static_cast<float>(c));
}

// One byte, the low 8 bits of n; chr(0) is the empty string.
void chr() {
    wArgs a;
    char c = static_cast<char>(a.integer(1) & 0xFF);
    wCellSetString(a[1], &c, c ? 1 : 0);
}

void space() {
    wArgs a;
    int32_t n = a.integer(1);
    if (n < 0) n = 0;
    wCell *s = a[1];
    wCellSetString(s, nullptr, n);
    std::memset(wStringChars(s), ' ', static_cast<size_t>(n));
}

// The string itself, changed in place.
template <void (*Change)(wCell *)>
void inPlace() {
    wArgs a;
    Change(a.string(1));
}

void trimBoth(wCell *s) {
    wStringTrimLeft(s);
    wStringTrimRight(s);
}

void left() {
    wArgs a;
    int32_t n = a.integer(2);
    wCell *s = a.string(1);
    wStringSlice(s, s, 1, n);
    a.keepFirst();
}

void right() {
    wArgs a;
    int32_t n = a.integer(2);
    wCell *s = a.string(1);
    int32_t len = wStringLength(s);
    if (n <= 0) wStringSlice(s, s, 1, 0);
    else wStringSlice(s, s, len - n + 1, len);
    a.keepFirst();
}

void mid() {
    wArgs a;
    int32_t pos = a.integer(2);
    int32_t last = a.count > 2 ? lastOf(pos, a.integer(3)) : kEnd;
    wCell *s = a.string(1);
    if (pos <= 0) wStringSlice(s, s, 1, 0);
    else wStringSlice(s, s, pos, last);
    a.keepFirst();
}

void substr() {
    wArgs a;
    int32_t first = a.integer(2), last = a.integer(3);
    wCell *s = a.string(1);
    wStringSlice(s, s, first, last);
    a.keepFirst();
}

// (s, sub) or (start, s, sub): the start comes first when it is given.
void instr() {
    wArgs a;
    int k = a.count > 2 ? 2 : 1;
    int32_t start = k == 2 ? a.integer(1) : 1;
    a.returnNumber(static_cast<float>(wStringInstr(a[k], a[k + 1], start)));
}

// The search starts at min(start, length of s), the end when no start is given.
void rinstr() {
    wArgs a;
    int k = a.count > 2 ? 2 : 1;
    int32_t start = k == 2 ? a.integer(1) : kEnd;
    a.returnNumber(static_cast<float>(wStringInstrRev(a[k], a[k + 1], start)));
}

void tally() {
    wArgs a;
    a.returnNumber(static_cast<float>(wStringTally(a[1], a[2], 1)));
}

void replace() {
    wArgs a;
    int32_t start = a.count > 3 ? a.integer(4) : 1;
    wCell *s = a.string(1);
    wStringReplace(s, s, a[2], a[3], start);
    a.keepFirst();
}

void reverse() {
    wArgs a;
    wCell *s = a.string(1);
    wStringReverse(s, s);
}

// repeat(n, v): a number v (not an integer) is a character code, n copies of that
// character; any other value is repeated n times as its text.
void repeat() {
    wArgs a;
    int32_t n = a.integer(1);
    wCell *v = a[2];
    if (v->type == W_NUMBER) {
        char c = static_cast<char>(wTruncate(v->number));
        wCellSetString(v, &c, 1);
    }
    wStringRepeat(a[1], v, n);
    a.keepFirst();
}

void toString() {
    wArgs a;
    a.string(1);
}

// Converts d to a string in place and takes nothing from the stack: the caller receives
// the first argument, the other three are dropped with the surplus results.
void strf() {
    wArgs a;
    a.string(4);
}

void toDateTime() {
    wArgs a;
    wCellConvert(a[1], W_DATETIME);
}

const wBuiltinBinding kStringBuiltins[] = {
    {"asc", asc},
    {"chr", chr},
    {"chr$", chr},
    {"lcase", inPlace<wStringLower>},
    {"lcase$", inPlace<wStringLower>},
    {"ucase", inPlace<wStringUpper>},
    {"ucase$", inPlace<wStringUpper>},
    {"ltrim", inPlace<wStringTrimLeft>},
    {"ltrim$", inPlace<wStringTrimLeft>},
    {"rtrim", inPlace<wStringTrimRight>},
    {"rtrim$", inPlace<wStringTrimRight>},
    {"trim", inPlace<trimBoth>},
    {"trim$", inPlace<trimBoth>},
    {"left", left},
    {"left$", left},
    {"right", right},
    {"right$", right},
    {"mid", mid},
    {"mid$", mid},
    {"substr", substr},
    {"space", space},
    {"space$", space},
    {"instr", instr},
    {"instr$", instr},
    {"rinstr", rinstr},
    {"rinstrev", rinstr},
    {"tally", tally},
    {"replace", replace},
    {"replace$", replace},
    {"reverse", reverse},
    {"reverse$", reverse},
    {"repeat", repeat},
    {"repeat$", repeat},
    {"strconv", toString},
    {"str$", toString},
    {"tostring", toString},
    {"tostring$", toString},
    {"strf", strf},
    {"datevalue", toDateTime},
    {"timevalue", toDateTime},
    {nullptr, nullptr},
};

}  // namespace

void wBindStringBuiltins() { wBindBuiltins(kStringBuiltins); }
