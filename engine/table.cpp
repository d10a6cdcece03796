#include <cstring>

#include "engine/containers.h"
#include "engine/error.h"
#include "engine/nested.h"
#include "engine/stack.h"
#include "engine/wstring.h"

namespace {

// A key as the table sees it: an integer (numbers are truncated) or the bytes of a string,
// hashed once per look-up.
struct Key {
    bool isString;
    int32_t integer;
    const char *bytes;
    int32_t length;
    uint32_t hash;  // for the index
    uint32_t raw;   // the integer, or the sum over the bytes: its bucket, for an insert only
};

inline int32_t bucketOf(const Key &k) { return static_cast<int32_t>(k.raw % wTableBuckets); }

// Spreads every bit of a hash over the low ones the index uses.
inline uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

Key keyOf(const wCell *key) {
    Key k;
    if (key->type == W_STRING) {
        k = {true, 0, wStringChars(key), wStringLength(key), 0, 0};
        // The hash runs to the first zero byte, as the bucket of every key always has.
        uint32_t h = 0;
        for (const char *p = k.bytes; *p; ++p) h = h * 31 + static_cast<unsigned char>(*p);
        k.raw = h;
        k.hash = mix(h);
        return k;
    }
    if (key->type == W_INTEGER)
        k = {false, key->integer, nullptr, 0, 0, 0};
    else if (key->type == W_NUMBER)
        k = {false, wTruncate(key->number), nullptr, 0, 0, 0};
    else
        wErrorRaise(W_ERR_CONVERSION, "La clave debe ser un String o un Number, no %s", wTypeName(key->type));
    k.raw = static_cast<uint32_t>(k.integer);
    k.hash = k.raw;
    return k;
}

// The bytes of two keys of one length: the short ones most keys are, without a call (from
// 4 bytes on, two words that overlap when the length is not a multiple of their size).
inline bool sameBytes(const char *a, const char *b, int32_t n) {
    if (n < 4) {
        for (int32_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    if (n <= 16) {
        uint64_t x, y, u, v;
        if (n >= 8) {
            std::memcpy(&x, a, 8), std::memcpy(&y, b, 8);
            std::memcpy(&u, a + n - 8, 8), std::memcpy(&v, b + n - 8, 8);
            return ((x ^ y) | (u ^ v)) == 0;
        }
        uint32_t p, q, r, t;
        std::memcpy(&p, a, 4), std::memcpy(&q, b, 4);
        std::memcpy(&r, a + n - 4, 4), std::memcpy(&t, b + n - 4, 4);
        return ((p ^ q) | (r ^ t)) == 0;
    }
    return std::memcmp(a, b, static_cast<size_t>(n)) == 0;
}

inline bool sameKey(const wTableNode *n, const Key &k) {
    if (n->hash != k.hash) return false;
    if (n->key.type == W_INTEGER) return !k.isString && n->key.integer == k.integer;
    return k.isString && wStringLength(&n->key) == k.length && sameBytes(wStringChars(&n->key), k.bytes, k.length);
}

// Up to this many entries a look-up walks the list; beyond, the table has an index.
constexpr int32_t kIndexFrom = 9;
// From this many entries on, the table keeps the last node of every bucket (a fixed cost
// that is small beside its entries by then); below, a new entry finds its place by a walk
// back from the end of the list.
constexpr int32_t kTailsFrom = 512;
constexpr int32_t kOccupiedWords = (wTableBuckets + 63) / 64;

// The index is probed as a dictionary is: the first slot is the hash itself (neighbouring
// number keys in neighbouring slots), the next ones are drawn from all the bits of the hash
// in turn, so that keys sharing a first slot soon go separate ways and a full run of
// number keys costs a string key that lands in it a probe or two. A removed entry leaves a
// marker that look-ups pass over and inserts reuse.
wTableNode *const kRemoved = reinterpret_cast<wTableNode *>(uintptr_t{1});

struct Probe {
    uint32_t i, perturb, mask;
    Probe(uint32_t hash, uint32_t m) : i(hash & m), perturb(hash), mask(m) {}
    void next() {
        perturb >>= 5;
        i = (i * 5 + perturb + 1) & mask;
    }
};

// Puts the node in the first free slot of its probe; true when that slot held a marker.
bool slotPut(wTableNode **index, uint32_t mask, wTableNode *n) {
    Probe p(n->hash, mask);
    while (index[p.i] && index[p.i] != kRemoved) p.next();
    const bool reused = index[p.i] == kRemoved;
    index[p.i] = n;
    return reused;
}

// Makes the index anew with the given number of slots (a power of two); the removed
// markers go. A failed allocation leaves the table as it was.
void indexResize(wTable *t, uint32_t slots) {
    auto **index = static_cast<wTableNode **>(wMemAlloc(sizeof(wTableNode *) * slots));
    for (wTableNode *n = t->first; n; n = n->next) slotPut(index, slots - 1, n);
    wMemFree(t->index);
    t->index = index;
    t->indexMask = slots - 1;
    t->removed = 0;
}

// The index stays at most half full, markers counted: it doubles when the entries fill it,
// and is made anew at its size when markers do. A small table gets its first index here.
void indexGrow(wTable *t) {
    if (!t->index) {
        if (t->count >= kIndexFrom) indexResize(t, 32);
        return;
    }
    const uint32_t slots = t->indexMask + 1;
    if ((static_cast<uint32_t>(t->count) + static_cast<uint32_t>(t->removed)) * 2 <= slots) return;
    indexResize(t, static_cast<uint32_t>(t->count) * 2 > slots / 2 ? slots * 2 : slots);
}

void indexRemove(wTable *t, wTableNode *n) {
    Probe p(n->hash, t->indexMask);
    while (t->index[p.i] != n) p.next();
    t->index[p.i] = kRemoved;
    t->removed++;
}

// ---- buckets of a large table ----

void markOccupied(wTable *t, int32_t b, bool on) {
    const uint64_t bit = uint64_t{1} << (b & 63);
    if (on) t->occupied[b >> 6] |= bit;
    else t->occupied[b >> 6] &= ~bit;
}

// The last occupied bucket at or before b, or -1.
int32_t occupiedAtOrBefore(const wTable *t, int32_t b) {
    for (int32_t w = b >> 6; w >= 0; --w) {
        uint64_t bits = t->occupied[w];
        if (w == b >> 6 && (b & 63) < 63) bits &= (uint64_t{2} << (b & 63)) - 1;
        if (bits) return w * 64 + 63 - __builtin_clzll(bits);
    }
    return -1;
}

// The table has grown large: the last node of every bucket from now on. A failed
// allocation leaves the table as it was.
void tailsMake(wTable *t) {
    auto **tails = static_cast<wTableNode **>(wMemAlloc(sizeof(wTableNode *) * wTableBuckets));
    uint64_t *occupied;
    try {
        occupied = static_cast<uint64_t *>(wMemAlloc(sizeof(uint64_t) * kOccupiedWords));
    } catch (...) {
        wMemFree(tails);
        throw;
    }
    t->tails = tails;
    t->occupied = occupied;
    for (wTableNode *n = t->first; n; n = n->next) {
        tails[n->bucket] = n;
        markOccupied(t, n->bucket, true);
    }
}

// ---- the list in the order of iteration ----

// The last node whose bucket is at or before b: a new entry of bucket b goes after it (at
// the front when there is none).
wTableNode *placeFor(const wTable *t, int32_t b) {
    if (t->tails) {
        const int32_t at = occupiedAtOrBefore(t, b);
        return at < 0 ? nullptr : t->tails[at];
    }
    wTableNode *n = t->last;
    while (n && n->bucket > b) n = n->prev;
    return n;
}

void linkAfter(wTable *t, wTableNode *after, wTableNode *n) {
    n->prev = after;
    n->next = after ? after->next : t->first;
    if (n->next) n->next->prev = n;
    else t->last = n;
    if (after) after->next = n;
    else t->first = n;
    if (t->tails) {
        t->tails[n->bucket] = n;
        markOccupied(t, n->bucket, true);
    }
}

void unlink(wTable *t, wTableNode *n) {
    if (n->prev) n->prev->next = n->next;
    else t->first = n->next;
    if (n->next) n->next->prev = n->prev;
    else t->last = n->prev;
    if (t->tails && t->tails[n->bucket] == n) {
        const bool more = n->prev && n->prev->bucket == n->bucket;
        t->tails[n->bucket] = more ? n->prev : nullptr;
        if (!more) markOccupied(t, n->bucket, false);
    }
}

wTableNode *findKey(wTable *table, const Key &k) {
    if (table->index) {
        wTableNode **index = table->index;
        for (Probe p(k.hash, table->indexMask);; p.next()) {
            wTableNode *n = index[p.i];
            if (!n) return nullptr;
            if (n != kRemoved && sameKey(n, k)) return n;
        }
    }
    for (wTableNode *n = table->first; n; n = n->next)
        if (sameKey(n, k)) return n;
    return nullptr;
}

void freeNode(wTableNode *n) {
    wCellClear(&n->key);
    wCellClear(&n->value);
    wMemFree(n);
}

// A new entry of bucket b after `after` in the order of iteration (which must be its place).
wTableNode *nodeNew(wTable *table, wTableNode *after, const Key &k, int32_t b, const wCell *key, const wCell *value) {
    // Every field is set below (prev and next by linkAfter): the block need not be zeroed.
    auto *n = static_cast<wTableNode *>(wMemAllocBytes(sizeof(wTableNode)));
    n->key = wCell{};
    n->key.type = W_NOTHING;
    n->value = wCell{};
    n->value.type = W_NOTHING;
    if (k.isString)
        wCellCopy(&n->key, key);
    else
        wCellSetInteger(&n->key, k.integer);
    if (value) {
        try {
            wCellCopy(&n->value, value);
        } catch (...) {
            freeNode(n);
            throw;
        }
    }
    n->bucket = b;
    n->hash = k.hash;
    n->seq = table->nextSeq++;
    linkAfter(table, after, n);
    table->count++;
    // A loop whose last entry was removed goes on with this one when it comes between the
    // removed entry's place and the entry that followed it (no live entry lies between).
    if (table->iterGoneSeq && n->next == table->iterAfterGone && n->bucket >= table->iterGoneBucket)
        table->iterAfterGone = n;
    if (table->index) {
        if (slotPut(table->index, table->indexMask, n)) table->removed--;
    }
    indexGrow(table);
    if (!table->tails && table->count >= kTailsFrom) tailsMake(table);
    return n;
}

wTableNode *insertNew(wTable *table, const Key &k, const wCell *key, const wCell *value) {
    const int32_t b = bucketOf(k);
    return nodeNew(table, placeFor(table, b), k, b, key, value);
}

// The state of an iteration that has ended: past the last bucket, so it stays ended.
constexpr int64_t kEnded = 0xFFF;

// The first node after the place (bucket, insertion number) in the order of iteration:
// where a loop goes on when the entry it reached last is no longer known.
wTableNode *firstAfter(const wTable *t, int32_t bucket, uint64_t seq) {
    if (!t->tails) {
        wTableNode *n = t->first;
        while (n && (n->bucket < bucket || (n->bucket == bucket && n->seq <= seq))) n = n->next;
        return n;
    }
    if (bucket >= wTableBuckets) return nullptr;
    // Within the bucket, back from its last node; else the first node of a later bucket.
    wTableNode *found = nullptr;
    for (wTableNode *n = t->tails[bucket]; n && n->bucket == bucket && n->seq > seq; n = n->prev) found = n;
    if (found) return found;
    const int32_t before = occupiedAtOrBefore(t, bucket);
    return before < 0 ? t->first : t->tails[before]->next;
}

}  // namespace

void wCellSetTable(wCell *cell) {
    auto *t = static_cast<wTable *>(wMemAlloc(sizeof(wTable)));
    t->refCount = 1;
    t->nextSeq = 1;
    wCellClear(cell);
    cell->type = W_TABLE;
    cell->table = t;
}

bool wTableHasKey(wTable *table, const wCell *key) { return findKey(table, keyOf(key)) != nullptr; }

wCell *wTableItem(wTable *table, const wCell *key) {
    const Key k = keyOf(key);
    wTableNode *node = findKey(table, k);
    if (!node) node = insertNew(table, k, key, nullptr);
    return &node->value;
}

void wTableSet(wCell *tableCell, wCell *key, wCell *value) {
    const Key k = keyOf(key);
    wTableNode *n = findKey(tableCell->table, k);
    if (n)
        wCellCopy(&n->value, value);
    else
        insertNew(tableCell->table, k, key, value);
}

void wTableRemove(wCell *tableCell, wCell *key) {
    wTable *t = tableCell->table;
    wTableNode *n = findKey(t, keyOf(key));
    if (!n) return;
    // A loop that produced this entry last goes on with the one after it.
    if (t->iterLast == n) {
        t->iterLast = nullptr;
        t->iterGoneSeq = n->seq;
        t->iterGoneBucket = n->bucket;
        t->iterAfterGone = n->next;
    } else if (t->iterGoneSeq && t->iterAfterGone == n) {
        t->iterAfterGone = n->next;
    }
    unlink(t, n);
    if (t->index) indexRemove(t, n);
    t->count--;
    freeNode(n);
}

wTableNode *wTableFirst(const wTable *table) { return table->first; }

wTableNode *wTableNext(const wTable *, const wTableNode *node) { return node->next; }

bool wTableTakeValue(wTable *table, wCell *out) {
    wTableNode *n = table->first;
    if (!n) return false;
    table->first = n->next;
    table->count--;
    *out = n->value;
    n->value.type = W_NOTHING;
    freeNode(n);
    return true;
}

void wTableFreeEmpty(wTable *table) {
    wMemFree(table->index);
    wMemFree(table->tails);
    wMemFree(table->occupied);
    wMemFree(table);
}

// ---- type operations ----

void wTableRetainOp(wCell *cell) { cell->table->refCount++; }

void wTableReleaseOp(wCell *cell) {
    wTable *t = cell->table;
    if (t->busy || --t->refCount > 0) return;
    t->busy = 1;
    wFreeNested(W_TABLE, t);
}

// The copy takes the entries in the order of iteration, each at the end of its list: the
// same order, with the same keys and the values shared.
void wTableCloneOp(wCell *dst, const wCell *src) {
    wCellSetTable(dst);
    wTable *copy = dst->table;
    for (const wTableNode *n = src->table->first; n; n = n->next) {
        Key k{n->key.type == W_STRING, n->key.integer, nullptr, 0, n->hash, 0};
        nodeNew(copy, copy->last, k, n->bucket, &n->key, &n->value);
    }
}

char *wTableToTextOp(const wCell *cell, int quote, int limit) {
    return wCStrDup(wCellTextStart(cell, quote, limit, 0, nullptr).c_str());
}

int32_t wTableCountOp(const wCell *cell) { return cell->table->count; }

// t[k1, k2, ...]: a missing key is created holding nothing; a key followed by more keys
// holds a table (anything else there is replaced by a new empty one).
wCell *wTableIndexOp(wCell *cell, int n) {
    if (n <= 0) return nullptr;
    wCell *cur = cell;
    for (int i = 0; i < n; ++i) {
        cur = wTableItem(cur->table, wStackPeek(n - 1 - i));
        if (i < n - 1 && cur->type != W_TABLE) wCellSetTable(cur);
    }
    wStackDropCells(n);
    return cur;
}

void wTableInsertOp(wCell *cell, wCell *key, wCell *value) { wTableSet(cell, key, value); }

wCell *wTableFindOp(wCell *cell, const wCell *key) {
    wTableNode *n = findKey(cell->table, keyOf(key));
    return n ? &n->value : nullptr;
}

void wTableRemoveOp(wCell *cell, wCell *key) { wTableRemove(cell, key); }

int wTableIterateOp(wCell *cell, wCell *state, wCell *out1, wCell *out2) {
    wTable *t = cell->table;
    wTableNode *next;
    if (state->type != W_VARIANT) {
        next = t->first;
    } else {
        const auto bucket = static_cast<int32_t>(state->bits & 0xFFF);
        const uint64_t seq = static_cast<uint64_t>(state->bits) >> 12;
        if (t->iterLast && t->iterLast->seq == seq)
            next = t->iterLast->next;
        else if (t->iterGoneSeq && t->iterGoneSeq == seq)
            next = t->iterAfterGone;  // the entry reached last was removed
        else
            next = firstAfter(t, bucket, seq);  // another loop ran in between
    }
    t->iterGoneSeq = 0;
    t->iterAfterGone = nullptr;
    if (!next) {
        t->iterLast = nullptr;
        state->type = W_VARIANT;
        state->bits = kEnded;
        return 0;
    }
    t->iterLast = next;
    state->type = W_VARIANT;
    state->bits = static_cast<int64_t>((next->seq << 12) | static_cast<uint64_t>(next->bucket));

    // Storing into the loop variables may release what they held; work from own references.
    wCell key = {W_NOTHING, 0, {}}, value = {W_NOTHING, 0, {}};
    wCellCopy(&key, &next->key);
    wCellCopy(&value, &next->value);
    if (out2) {
        wCellMove(out1, &key);
        wCellMove(out2, &value);
    } else {
        wCellMove(out1, &value);
    }
    wCellClear(&key);
    wCellClear(&value);
    return 1;
}
