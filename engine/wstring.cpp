/*
 * Builds, edits, searches and compares the byte strings that cells hold. An operation that yields
 * a new string reads its arguments through StringArg, fills a fresh block and hands it over with
 * setBlock last, so the destination may be one of the arguments. Edits in place call wStringUnique
 * first, because other cells may hold the same block. Positions from scripts are 1-based and
 * become 0-based for findFrom. Results that can outgrow their inputs are sized in 64 bits and pass
 * checkedLength before anything is allocated.
 */
#include "engine/wstring.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/error.h"
#include "engine/memory.h"
#include "engine/stack.h"

wCell wStringCharCell = {W_NOTHING, 0, {}};

namespace {

// Longest string the engine makes; beyond it an operation raises a memory error rather than
// overflowing the length word.
constexpr int64_t kMaxLength = 0x7FFFFF00;

// Takes the sum or product in 64 bits, so it is judged before it is narrowed: 2,000,000,000 +
// 200,000,000 bytes would wrap in an int32_t, but here exceeds 2,147,483,392 and raises.
int32_t checkedLength(int64_t n) {
    if (n > kMaxLength) wErrorRaise(W_ERR_MEMORY, "String demasiado grande (%lld bytes)", static_cast<long long>(n));
    return static_cast<int32_t>(n);
}

// Starts with one reference, which belongs to whoever stores the block. The terminator is not
// written here and most callers copy only the text bytes, so they rely on wMemAlloc giving zeroed
// memory.
wString *newBlock(int32_t length) {
    auto *s = static_cast<wString *>(wMemAlloc(sizeof(wString) + static_cast<size_t>(length) + 1));
    s->refCount = 1;
    s->length = length;
    return s;
}

// A block whose bytes and terminator are written at once.
wString *newFilledBlock(const char *bytes, int32_t length) {
    // This allocation is not counted on to be zeroed, which is why the terminator is written
    // explicitly below, even for length 0.
    auto *s = static_cast<wString *>(wMemAllocBytes(sizeof(wString) + static_cast<size_t>(length) + 1));
    s->refCount = 1;
    s->length = length;
    if (length) std::memcpy(wStringBytes(s), bytes, static_cast<size_t>(length));
    wStringBytes(s)[length] = 0;
    return s;
}

// Gives up one reference; the block is freed with the last one, so the pointer must not be used
// afterwards.
void releaseBlock(wString *s) {
    if (--s->refCount <= 0) wMemFree(s);
}

// Gives the cell a block whose one reference it takes; the old value goes afterwards, so
// the block may have been made from the old value's bytes.
void setBlock(wCell *cell, wString *s) {
    wCellClear(cell);
    cell->type = W_STRING;
    cell->string = s;
}

// A value read as a string: a string cell as it is, any other value converted in a
// temporary (the argument itself is left unchanged).
class StringArg {
  public:
    // A string argument is borrowed, not retained: bytes() is valid only until that cell's string
    // is replaced. Functions here therefore finish reading before they store into a destination
    // that may be the same cell.
    explicit StringArg(const wCell *c) {
        if (c->type == W_STRING) {
            cell_ = c;
            return;
        }
        tmp_.type = c->type;
        tmp_.bits = c->bits;
        // The temporary needs its own reference, since the conversion replaces the value and would
        // otherwise give up the one the argument still holds.
        wCellRetain(&tmp_);
        try {
            wCellConvert(&tmp_, W_STRING);
        } catch (...) {
            // A destructor does not run for an object whose constructor throws, so the temporary
            // is released by hand.
            wCellClear(&tmp_);
            throw;
        }
        cell_ = &tmp_;
    }
    ~StringArg() { wCellClear(&tmp_); }
    // A copy's cell_ could still point at the tmp_ of the original, so copying is ruled out.
    StringArg(const StringArg &) = delete;
    StringArg &operator=(const StringArg &) = delete;

    const wCell *cell() const { return cell_; }
    const char *bytes() const { return wStringChars(cell_); }
    int32_t length() const { return wStringLength(cell_); }

  private:
    wCell tmp_ = {W_NOTHING, 0, {}};
    const wCell *cell_;
};

// 0-based offset of the first occurrence of the needle at or after from, or -1.
int64_t findFrom(const char *h, int32_t hn, const char *n, int32_t nn, int32_t from) {
    // The last test also covers a needle longer than the text, as hn - nn is then negative. An
    // empty needle is never found, which keeps the loops that advance by the needle's length from
    // standing still.
    if (from < 0 || nn <= 0 || from > hn - nn) return -1;
    const void *p = memmem(h + from, static_cast<size_t>(hn - from), n, static_cast<size_t>(nn));
    return p ? static_cast<const char *>(p) - h : -1;
}

}  // namespace

void wCellSetString(wCell *cell, const char *bytes, int32_t length) {
    if (length < 0) length = bytes ? checkedLength(static_cast<int64_t>(std::strlen(bytes))) : 0;
    // The copy is made before setBlock clears the cell, which is what lets the bytes come from the
    // cell's old string.
    wString *s = bytes ? newFilledBlock(bytes, length) : newBlock(length);
    setBlock(cell, s);
}

int wStringFromText(wCell *cell, const char *text) {
    int32_t n = checkedLength(static_cast<int64_t>(std::strlen(text)));
    wString *s = newBlock(n);
    std::memcpy(wStringBytes(s), text, static_cast<size_t>(n));
    // Only the pointer is stored; whatever the cell held before is not released.
    cell->string = s;
    return 1;
}

void wStringUnique(wCell *cell) {
    if (cell->type != W_STRING)
        wErrorRaise(W_ERR_CONVERSION, "El valor %s, no es un String (wStringUnique)", wTypeName(cell->type));
    wString *old = cell->string;
    if (old->refCount <= 1) return;
    wString *s = newBlock(old->length);
    std::memcpy(wStringBytes(s), wStringBytes(old), static_cast<size_t>(old->length));
    // The count was above 1, so other holders remain and the old block needs no free check.
    old->refCount--;
    cell->string = s;
}

void wStringAppend(wCell *dst, wCell *src) {
    // Converted before src is read, so appending a cell to itself sees the string form on both
    // sides.
    if (dst->type != W_STRING) wCellConvert(dst, W_STRING);
    StringArg add(src);
    int32_t n = add.length();
    if (n == 0) return;
    wString *d = dst->string;
    if (d->length == 0) {
        wCellCopy(dst, add.cell());
        return;
    }
    int32_t old = d->length;
    int32_t total = checkedLength(static_cast<int64_t>(old) + n);
    // Other cells still show the old text, so the joined string goes into a new block. The old one
    // gives up this cell's reference only after both copies, since src may share it.
    if (d->refCount > 1) {
        wString *s = newBlock(total);
        std::memcpy(wStringBytes(s), wStringBytes(d), static_cast<size_t>(old));
        std::memcpy(wStringBytes(s) + old, add.bytes(), static_cast<size_t>(n));
        d->refCount--;
        dst->string = s;
        return;
    }
    // Unshared: grow in place, so that building a string in a loop copies it only rarely.
    bool self = add.cell()->string == d;
    // The block may move here. When a cell is appended to itself, add's pointer would then be
    // stale, so the bytes are taken from the start of the moved block: "ab" becomes "abab".
    d = static_cast<wString *>(wMemRealloc(d, sizeof(wString) + static_cast<size_t>(total) + 1));
    const char *from = self ? wStringBytes(d) : add.bytes();
    std::memcpy(wStringBytes(d) + old, from, static_cast<size_t>(n));
    wStringBytes(d)[total] = 0;
    d->length = total;
    dst->string = d;
    if (self && src->type == W_STRING) src->string = d;
}

void wStringSlice(wCell *dst, const wCell *src, int32_t first, int32_t last) {
    StringArg s(src);
    int32_t len = s.length();
    // Out-of-range ends are clamped, not refused: 1 and 9 on "hello" give the whole string, 4 and
    // 2 give the empty one.
    if (first < 1) first = 1;
    if (last > len) last = len;
    if (first == 1 && last == len) {
        wCellCopy(dst, s.cell());
    } else if (last < first) {
        wCellSetString(dst, "", 0);
    } else {
        wCellSetString(dst, s.bytes() + first - 1, last - first + 1);
    }
}

void wStringRepeat(wCell *dst, const wCell *src, int32_t n) {
    StringArg s(src);
    int32_t len = s.length();
    if (n <= 0 || len == 0) {
        wCellSetString(dst, "", 0);
        return;
    }
    wString *r = newBlock(checkedLength(static_cast<int64_t>(len) * n));
    for (int32_t i = 0; i < n; ++i)
        std::memcpy(wStringBytes(r) + static_cast<size_t>(i) * len, s.bytes(), static_cast<size_t>(len));
    setBlock(dst, r);
}

int32_t wStringInstr(wCell *haystack, wCell *needle, int32_t start) {
    StringArg h(haystack), n(needle);
    if (n.length() == 0 || h.length() == 0 || n.length() > h.length()) return 0;
    if (start <= 0) start = 1;
    if (start > h.length()) return 0;
    int64_t at = findFrom(h.bytes(), h.length(), n.bytes(), n.length(), start - 1);
    return at < 0 ? 0 : static_cast<int32_t>(at + 1);
}

int32_t wStringInstrRev(wCell *haystack, wCell *needle, int32_t start) {
    StringArg h(haystack), n(needle);
    int32_t hn = h.length(), nn = n.length();
    if (hn == 0 || nn == 0 || nn > hn || start < 1) return 0;
    // A match must begin at or before start, and no later than where the needle still fits. In
    // "abcabc", "bc" from 6 begins the search at 5 and finds 5; from 4 it finds 2.
    int32_t pos = start < hn - nn + 1 ? start : hn - nn + 1;
    for (; pos >= 1; --pos)
        if (std::memcmp(h.bytes() + pos - 1, n.bytes(), static_cast<size_t>(nn)) == 0) return pos;
    return 0;
}

int32_t wStringTally(wCell *string, wCell *needle, int32_t start) {
    StringArg s(string), n(needle);
    int32_t sn = s.length(), nn = n.length();
    if (nn == 0 || nn > sn) return 0;
    if (start < 1) start = 1;
    int32_t count = 0;
    // Each search resumes after the whole match, so overlaps count once: "aaaa" holds "aa" twice.
    for (int64_t at = findFrom(s.bytes(), sn, n.bytes(), nn, start - 1); at >= 0;
         at = findFrom(s.bytes(), sn, n.bytes(), nn, static_cast<int32_t>(at + nn)))
        ++count;
    return count;
}

void wStringReverse(wCell *dst, wCell *src) {
    StringArg s(src);
    int32_t len = s.length();
    wString *r = newBlock(len);
    for (int32_t i = 0; i < len; ++i) wStringBytes(r)[i] = s.bytes()[len - 1 - i];
    setBlock(dst, r);
}

void wStringReplace(wCell *dst, wCell *string, wCell *find, wCell *replacement, int32_t start) {
    StringArg s(string), f(find), r(replacement);
    int32_t b = s.length(), n = f.length(), rn = r.length();
    if (start < 1) start = 1;
    // Only decides whether a rebuild is needed. The match found here may overlap an earlier one
    // and not be taken below: "aaa" with "aa" from 2 passes this test, yet comes out unchanged.
    if (n == 0 || b < n || findFrom(s.bytes(), b, f.bytes(), n, start - 1) < 0) {
        wCellCopy(dst, s.cell());
        return;
    }
    // Occurrences are taken from the start of the string without overlap; those that begin
    // before the start position stay.
    int64_t total = 0;
    // First pass, measuring only. With "aaaa", "aa" to "b" from 2, the match at offset 0 keeps its
    // 2 bytes and the one at 2 adds 1, so total is 3 and the result "aab".
    for (int64_t at = 0, from = 0;; from = at + n) {
        at = findFrom(s.bytes(), b, f.bytes(), n, static_cast<int32_t>(from));
        if (at < 0) {
            total += b - from;
            break;
        }
        total += (at - from) + (at >= start - 1 ? rn : n);
    }
    wString *out = newBlock(checkedLength(total));
    char *o = wStringBytes(out);
    // Second pass, writing. It must choose matches and replacements exactly as the first did,
    // since the block has room for that total alone.
    for (int64_t at = 0, from = 0;; from = at + n) {
        at = findFrom(s.bytes(), b, f.bytes(), n, static_cast<int32_t>(from));
        int64_t upto = at < 0 ? b : at;
        std::memcpy(o, s.bytes() + from, static_cast<size_t>(upto - from));
        o += upto - from;
        if (at < 0) break;
        const char *put = at >= start - 1 ? r.bytes() : f.bytes();
        int32_t putn = at >= start - 1 ? rn : n;
        std::memcpy(o, put, static_cast<size_t>(putn));
        o += putn;
    }
    setBlock(dst, out);
}

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void keepRange(wCell *cell, int32_t from, int32_t to) {
    // Comes before the pointer is taken, because it may give the cell a different block.
    wStringUnique(cell);
    int32_t len = wStringLength(cell);
    if (from == 0 && to == len) return;
    char *p = wStringChars(cell);
    // The ranges can overlap, hence memmove. The block keeps its size; only the terminator and
    // length move.
    std::memmove(p, p + from, static_cast<size_t>(to - from));
    p[to - from] = 0;
    cell->string->length = to - from;
}

void mapBytes(wCell *cell, int (*f)(int)) {
    wStringUnique(cell);
    char *p = wStringChars(cell);
    for (int32_t i = 0, n = wStringLength(cell); i < n; ++i)
        p[i] = static_cast<char>(f(static_cast<unsigned char>(p[i])));
}

}  // namespace

void wStringTrimLeft(wCell *cell) {
    if (cell->type != W_STRING) wStringUnique(cell);  // raises the error
    int32_t len = wStringLength(cell), a = 0;
    const char *p = wStringChars(cell);
    while (a < len && isBlank(p[a])) ++a;
    // A string with nothing to trim is left alone, so a shared block is not copied for no change.
    if (a > 0) keepRange(cell, a, len);
}

void wStringTrimRight(wCell *cell) {
    if (cell->type != W_STRING) wStringUnique(cell);
    int32_t len = wStringLength(cell), z = len;
    const char *p = wStringChars(cell);
    while (z > 0 && isBlank(p[z - 1])) --z;
    if (z < len) keepRange(cell, 0, z);
}

void wStringUpper(wCell *cell) { mapBytes(cell, [](int c) { return std::toupper(c); }); }
void wStringLower(wCell *cell) { mapBytes(cell, [](int c) { return std::tolower(c); }); }

wCell *wStringIndex(wCell *cell, int n) {
    if (n != 1) wErrorRaise(W_ERR_INDEX, "String espera 1 indice, no %d", n);
    // The index is taken from the stack, so it must have been pushed before the call.
    int32_t i = wStackPopInt();
    if (i >= 1 && i <= wStringLength(cell))
        wCellSetString(&wStringCharCell, wStringChars(cell) + i - 1, 1);
    else
        wCellSetString(&wStringCharCell, "", 0);
    return &wStringCharCell;
}

int wStringCompare(const wCell *a, const wCell *b) {
    // Cells sharing a block are equal without reading a byte.
    if (a->string == b->string) return 0;
    int32_t la = wStringLength(a), lb = wStringLength(b);
    // The empty string sorts after every other string.
    if (la == 0 || lb == 0) return (la == 0) - (lb == 0);
    // Signed bytes put codes from 128 up before ASCII: 0xE9 counts as -23 and sorts before "a" at
    // 97.
    const auto *pa = reinterpret_cast<const signed char *>(wStringChars(a));
    const auto *pb = reinterpret_cast<const signed char *>(wStringChars(b));
    for (int32_t i = 0, n = la < lb ? la : lb; i < n; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
    return la < lb ? -1 : la > lb ? 1 : 0;
}

// ---- type operations ----

void wStringRetainOp(wCell *cell) { cell->string->refCount++; }
void wStringReleaseOp(wCell *cell) { releaseBlock(cell->string); }

// dst is overwritten without being cleared, so it must not own a value on entry.
void wStringCloneOp(wCell *dst, const wCell *src) {
    wString *s = newBlock(wStringLength(src));
    std::memcpy(wStringBytes(s), wStringChars(src), static_cast<size_t>(wStringLength(src)));
    dst->type = W_STRING;
    dst->string = s;
}

float wStringToNumberOp(const wCell *cell) {
    const char *p = wStringChars(cell);
    const char *q = p;
    while (*q && isBlank(*q)) ++q;
    // Empty or all-blank text counts as 0 rather than as a failed conversion.
    if (!*q) return 0;
    float x;
    if (wShortWholeNumber(q, &x)) return x;
    char *end = nullptr;
    x = std::strtof(q, &end);
    // strtof stops at the first byte it cannot use, so this raises only when no number was read at
    // all; text after a number is ignored.
    if (end == q) wErrorRaise(W_ERR_CONVERSION, "Imposible convertir String \"%s\" a Number", p);
    return x;
}

char *wStringToTextOp(const wCell *cell, int quote, int) {
    int32_t n = wStringLength(cell);
    char *t = wCStrNew(static_cast<size_t>(n) + 2);
    char *o = t;
    // Quotes inside the text are copied as they are, without escaping.
    if (quote) *o++ = '"';
    std::memcpy(o, wStringChars(cell), static_cast<size_t>(n));
    o += n;
    if (quote) *o++ = '"';
    *o = 0;
    return t;
}

int wStringEqualOp(const wCell *a, const wCell *b) { return wStringCompare(a, b) == 0; }
int wStringIsTrueOp(const wCell *cell) { return wStringLength(cell) != 0; }
int32_t wStringCountOp(const wCell *cell) { return wStringLength(cell); }
void wStringAppendOp(wCell *cell, wCell *value) { wStringAppend(cell, value); }

int wStringIterateOp(wCell *cell, wCell *state, wCell *out1, wCell *out2) {
    // state holds the last position handed out, so 0 starts at the first byte. It is kept as an
    // integer because a float cannot hold every whole number above 16,777,216; the 64-bit sum
    // keeps the largest int32_t from wrapping.
    int64_t at = (state->type == W_INTEGER ? state->integer : wTruncate(wCellToNumber(state))) + int64_t{1};
    if (at < 1 || at > wStringLength(cell)) return 0;
    auto pos = static_cast<int32_t>(at);
    wCellSetInteger(state, pos);
    if (out1) wCellSetNumber(out1, static_cast<float>(pos));
    if (out2) wCellSetString(out2, wStringChars(cell) + pos - 1, 1);
    return 1;
}
