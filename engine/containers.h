// The collection types of the language: tables (hash maps of fixed width with string or
// number keys), lists (growable 1-based sequences) and arrays (one to four dimensions with
// declared bounds). All three are reference-counted blocks shared between cells.
#pragma once

#include <cstdint>
#include <string>

#include "memory.h"
#include "value.h"

// Appends the text of a value (as wCellToText makes it) to out.
void wAppendCellText(std::string &out, const wCell *cell, int quote, int limit);

// ---- tables ----

constexpr int32_t wTableBuckets = 4094;

struct wTableNode {
    wCell key;    // an integer cell for a number key, or a string cell
    wCell value;
    wTableNode *prev;
    wTableNode *next;
    uint64_t seq;    // insertion number: a chain is in increasing order
    int32_t bucket;  // 0-based
};

struct wTable {
    int32_t refCount;
    int32_t busy;    // set while converted to text or destroyed
    int32_t count;   // entries
    int32_t spare;
    uint64_t nextSeq;
    wTableNode *iterLast;  // the live node the last iteration step produced, or null
    wTableNode *buckets[wTableBuckets];  // numbered 1..4094 in the texts, 0-based here
};

void wCellSetTable(wCell *cell);
// The node holding the key; else found = false and the last node of its chain (or null).
// Iteration keeps, in the state cell, the bucket and insertion number of the entry it reached
// rather than a pointer to it, so that removing entries while iterating is safe. A state
// cell of any other kind (the integer 0 the machine starts with) starts from the beginning.
wTableNode *wTableFindKey(wTable *table, const wCell *key, bool *found);
void wTableSet(wCell *tableCell, wCell *key, wCell *value);
void wTableRemove(wCell *tableCell, wCell *key);
wTableNode *wTableNodeNew(wTable *table, wTableNode *last, const wCell *key, const wCell *value);
// True when the table holds the key (the key must be a string or a number).
bool wTableHasKey(wTable *table, const wCell *key);

// ---- lists ----

void wCellSetList(wCell *cell, int32_t n);
inline int32_t wListCount(const wList *list) { return list->count; }
// Element i (1-based), or null outside 1..count.
inline wCell *wListItem(const wList *list, int32_t i) {
    return (i >= 1 && i <= list->count) ? static_cast<wCell *>(list->slots[i - 1]) : nullptr;
}

// ---- arrays ----

constexpr int32_t wArrayMaxDims = 4;

struct wArray {
    int32_t refCount;
    int32_t dims;
    int32_t cellCount;
    int32_t eraseKind;  // what Erase leaves: 0 or 3 zeros, 4 empty strings, else nothing
    int32_t lower[wArrayMaxDims];
    int32_t upper[wArrayMaxDims];
    int32_t size[wArrayMaxDims];
    int32_t stride[wArrayMaxDims];
    // followed by cellCount cells
};
static_assert(sizeof(wArray) % alignof(wCell) == 0);

inline wCell *wArrayCells(wArray *a) { return reinterpret_cast<wCell *>(a + 1); }

// New array of n dimensions whose 2n bounds are on the data stack (per dimension in order,
// lower then upper; the last upper on top); every cell set from the initial value (or 0).
wArray *wArrayNew(int32_t dims, const wCell *initial);
// Clears the cell and gives it the array (the array's one reference moves into the cell).
void wCellSetArray(wCell *cell, wArray *array);
// The element cell for n indexes popped from the data stack.
wCell *wArrayIndexCell(wCell *arrayCell, int n);
// Erase a[]: every cell back to its kind's empty value.
void wArrayErase(wCell *cell);

// ---- type operations, for the table of value types ----

void wTableRetainOp(wCell *cell);
void wTableReleaseOp(wCell *cell);
void wTableCloneOp(wCell *dst, const wCell *src);
char *wTableToTextOp(const wCell *cell, int quote, int limit);
int32_t wTableCountOp(const wCell *cell);
wCell *wTableIndexOp(wCell *cell, int n);
void wTableInsertOp(wCell *cell, wCell *key, wCell *value);
wCell *wTableFindOp(wCell *cell, const wCell *key);
void wTableRemoveOp(wCell *cell, wCell *key);
int wTableIterateOp(wCell *cell, wCell *state, wCell *out1, wCell *out2);

void wListRetainOp(wCell *cell);
void wListReleaseOp(wCell *cell);
void wListCloneOp(wCell *dst, const wCell *src);
char *wListToTextOp(const wCell *cell, int quote, int limit);
int32_t wListCountOp(const wCell *cell);
wCell *wListIndexOp(wCell *cell, int n);
void wListInsertOp(wCell *cell, wCell *key, wCell *value);
void wListAppendOp(wCell *cell, wCell *value);
void wListPrependOp(wCell *cell, wCell *value);
void wListSliceOp(wCell *dst, const wCell *src, int32_t first, int32_t last);
int wListIterateOp(wCell *cell, wCell *state, wCell *out1, wCell *out2);

void wArrayRetainOp(wCell *cell);
void wArrayReleaseOp(wCell *cell);
void wArrayCloneOp(wCell *dst, const wCell *src);
char *wArrayToTextOp(const wCell *cell, int quote, int limit);
int32_t wArrayCountOp(const wCell *cell);
wCell *wArrayIndexOp(wCell *cell, int n);
