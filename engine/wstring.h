// Engine strings: reference-counted, length-counted byte strings (CP1252 text) that cells
// share until one of them changes its copy. Positions seen by scripts are 1-based bytes.
#pragma once

#include <cstdint>

#include "engine/value.h"

struct wString {
    int32_t refCount;  // cells sharing the block
    int32_t length;    // bytes, not counting the terminator
    // followed by length bytes and a NUL
};

inline char *wStringBytes(wString *s) { return reinterpret_cast<char *>(s + 1); }

// Bytes and length of a string cell.
inline char *wStringChars(const wCell *cell) { return wStringBytes(cell->string); }
inline int32_t wStringLength(const wCell *cell) { return cell->string->length; }

// Clears the cell and makes it a new string copied from the bytes (length -1: up to the
// first NUL). Null bytes give a zero-filled string of that length for the caller to fill.
// The bytes may lie inside the cell's old string.
void wCellSetString(wCell *cell, const char *bytes, int32_t length);
// The from-text op: stores a new block (the caller sets the tag).
int wStringFromText(wCell *cell, const char *text);
// The cell must hold a string; a shared block is copied so it can be changed in place.
void wStringUnique(wCell *cell);

void wStringAppend(wCell *dst, wCell *src);
void wStringSlice(wCell *dst, const wCell *src, int32_t first, int32_t last);
void wStringRepeat(wCell *dst, const wCell *src, int32_t n);
int32_t wStringInstr(wCell *haystack, wCell *needle, int32_t start);
int32_t wStringInstrRev(wCell *haystack, wCell *needle, int32_t start);
int32_t wStringTally(wCell *string, wCell *needle, int32_t start);
void wStringReverse(wCell *dst, wCell *src);
void wStringReplace(wCell *dst, wCell *string, wCell *find, wCell *replacement, int32_t start);
void wStringTrimLeft(wCell *cell);
void wStringTrimRight(wCell *cell);
void wStringUpper(wCell *cell);
void wStringLower(wCell *cell);
// s[i]: the one-byte string at i, or the empty string, written into the character cell.
wCell *wStringIndex(wCell *cell, int n);

// Compare as the language orders strings: signed bytes, then length; the empty string last.
int wStringCompare(const wCell *a, const wCell *b);

// The one cell s[i] writes into (callers copy it before the next index).
extern wCell wStringCharCell;

// Type operations, for the table of value types.
void wStringRetainOp(wCell *cell);
void wStringReleaseOp(wCell *cell);
void wStringCloneOp(wCell *dst, const wCell *src);
float wStringToNumberOp(const wCell *cell);
char *wStringToTextOp(const wCell *cell, int quote, int limit);
int wStringEqualOp(const wCell *a, const wCell *b);
int wStringIsTrueOp(const wCell *cell);
int32_t wStringCountOp(const wCell *cell);
void wStringAppendOp(wCell *cell, wCell *value);
int wStringIterateOp(wCell *cell, wCell *state, wCell *out1, wCell *out2);
