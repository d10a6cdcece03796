// The collection types of the language: tables (hash maps of fixed width with string or
// number keys), lists (growable 1-based sequences) and arrays (one to four dimensions with
// declared bounds). All three are reference-counted blocks shared between cells.
#pragma once

#include <cstdint>
#include <string>

#include "engine/memory.h"
#include "engine/value.h"

// Appends the text of a value (as wCellToText makes it) to out.
void wAppendCellText(std::string &out, const wCell *cell, int quote, int limit);

// ---- tables ----

// Iteration goes by bucket (the key's hash modulo this many chains), then by insertion
// within a bucket: the order scripts see, whatever the size of the table.
constexpr int32_t wTableBuckets = 4094;

struct wTableNode {
    wCell key;    // an integer cell for a number key, or a string cell
    wCell value;
    wTableNode *prev;  // neighbours in the order of iteration
    wTableNode *next;
    uint64_t seq;    // insertion number: increasing within a bucket
    int32_t bucket;  // 0-based
    uint32_t hash;   // of the key, whole: look-ups compare it before the key itself
};

// A table costs memory in proportion to its entries: the entries are one list in the order
// of iteration; a table of more than a few entries adds an open-addressed index by hash for
// its look-ups, and a large one the last entry of each bucket, so that a new entry finds
// its place at once.
struct wTable {
    int32_t refCount;
    int32_t busy;     // set while converted to text or destroyed
    int32_t count;    // entries
    int32_t removed;  // index slots marking a removed entry
    uint64_t nextSeq;
    wTableNode *first;  // in the order of iteration
    wTableNode *last;
    wTableNode *iterLast;  // the live node the last iteration step produced, or null
    // When that node was removed: its place (bucket and insertion number) and the live node
    // that follows it now, so that the loop goes on from there.
    wTableNode *iterAfterGone;
    uint64_t iterGoneSeq;  // 0: no removed node is remembered
    int32_t iterGoneBucket;
    wTableNode **index;    // null while the table is small
    uint32_t indexMask;    // index slots - 1
    wTableNode **tails;    // null until the table is large: the last node of each bucket
    uint64_t *occupied;    // with tails: one bit per bucket that holds entries
};

void wCellSetTable(wCell *cell);
// Iteration keeps, in the state cell, the bucket and insertion number of the entry it
// reached rather than a pointer to it, so that removing entries while iterating is safe. A
// state cell of any other kind (the integer 0 the machine starts with) starts from the
// beginning.
void wTableSet(wCell *tableCell, wCell *key, wCell *value);
void wTableRemove(wCell *tableCell, wCell *key);
// True when the table holds the key (the key must be a string or a number).
bool wTableHasKey(wTable *table, const wCell *key);
// The entries in iteration order: the first, and the one after `node` (null at the end).
wTableNode *wTableFirst(const wTable *table);
wTableNode *wTableNext(const wTable *table, const wTableNode *node);
// For freeing a table whose last reference has gone: moves the value of one entry into
// `out` and frees the rest of that entry (false when none is left); then frees the empty
// table.
bool wTableTakeValue(wTable *table, wCell *out);
void wTableFreeEmpty(wTable *table);
// t[key] as the machine reads and writes it: the value cell of the key, a missing key
// created holding nothing.
wCell *wTableItem(wTable *table, const wCell *key);

// ---- lists ----

void wCellSetList(wCell *cell, int32_t n);
// A list keeps its element cells themselves, in blocks that double in size (4 cells, 8,
// 16 ...). A block never moves once made, so appending leaves every element where it was,
// and a million numbers cost 16 bytes each rather than a heap cell and a pointer apiece.
// The first block and the table of the first few blocks lie in the list itself: a small
// list is one block of memory, about the size of its cells.
constexpr int32_t wListFirstBlockBits = 2;
constexpr int32_t wListMaxBlocks = 30;
constexpr int32_t wListInlineBlocks = 3;  // blocks the list's own table holds (28 cells)
struct wList {
    int32_t count;   // elements, numbered 1..count
    int32_t blocks;  // blocks allocated
    int32_t spareA;  // reference count
    int32_t spareB;  // busy flag: the list's text is being made or it is being freed
    wCell **block;   // the block table: `few` until the list outgrows it, then a heap table
    wCell *few[wListInlineBlocks];
    wCell first[1 << wListFirstBlockBits];  // block 0
};
inline int32_t wListCount(const wList *list) { return list->count; }
// The cell of the 0-based position i (which must lie within the allocated blocks).
inline wCell *wListCellAt(const wList *list, int32_t i) {
    uint32_t j = static_cast<uint32_t>(i) + (1u << wListFirstBlockBits);
    int32_t k = 31 - __builtin_clz(j) - wListFirstBlockBits;
    return &list->block[k][j - (1u << (k + wListFirstBlockBits))];
}
// Element i (1-based), or null outside 1..count.
inline wCell *wListItem(const wList *list, int32_t i) {
    return (i >= 1 && i <= list->count) ? wListCellAt(list, i - 1) : nullptr;
}
// A new last element holding nothing (the list owns it at once).
wCell *wListPushBlank(wList *list);
// Frees a list whose elements have all been released.
void wListFreeEmpty(wList *list);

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
// A new array of the same shape (bounds and Erase kind), every cell holding nothing.
wArray *wArrayNewLike(const wArray *shape);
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
