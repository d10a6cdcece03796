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
    uint32_t hash;    // string keys
    int32_t bucket;
};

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
        k.bucket = static_cast<int32_t>(h % wTableBuckets);
        k.hash = mix(h);
        return k;
    }
    if (key->type == W_INTEGER)
        k = {false, key->integer, nullptr, 0, 0, 0};
    else if (key->type == W_NUMBER)
        k = {false, wTruncate(key->number), nullptr, 0, 0, 0};
    else
        wErrorRaise(W_ERR_CONVERSION, "La clave debe ser un String o un Number, no %s", wTypeName(key->type));
    k.bucket = static_cast<int32_t>(static_cast<uint32_t>(k.integer) % wTableBuckets);
    k.hash = static_cast<uint32_t>(k.integer);
    return k;
}

inline bool sameKey(const wTableNode *n, const Key &k) {
    if (n->hash != k.hash) return false;
    if (n->key.type == W_INTEGER) return !k.isString && n->key.integer == k.integer;
    return k.isString && wStringLength(&n->key) == k.length &&
           std::memcmp(wStringChars(&n->key), k.bytes, static_cast<size_t>(k.length)) == 0;
}

// A table gets its index once it holds this many entries (its chains are long by then).
constexpr int32_t kIndexFrom = 1024;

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
    if (!t->index) {
        wTableNode **tails;
        try {
            tails = static_cast<wTableNode **>(wMemAlloc(sizeof(wTableNode *) * wTableBuckets));
        } catch (...) {
            wMemFree(index);
            throw;
        }
        for (int32_t b = 0; b < wTableBuckets; ++b) {
            wTableNode *last = nullptr;
            for (wTableNode *n = t->buckets[b]; n; n = n->next) last = n;
            tails[b] = last;
        }
        t->tails = tails;
    }
    for (wTableNode *head : t->buckets)
        for (wTableNode *n = head; n; n = n->next) slotPut(index, slots - 1, n);
    wMemFree(t->index);
    t->index = index;
    t->indexMask = slots - 1;
    t->removed = 0;
}

// The index stays at most half full, markers counted: it doubles when the entries fill it,
// and is made anew at its size when markers do.
void indexGrow(wTable *t) {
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

wTableNode *findKey(wTable *table, const Key &k, bool *found) {
    if (table->index) {
        wTableNode **index = table->index;
        for (Probe p(k.hash, table->indexMask);; p.next()) {
            wTableNode *n = index[p.i];
            if (!n) break;
            if (n != kRemoved && sameKey(n, k)) {
                *found = true;
                return n;
            }
        }
        *found = false;
        return table->tails[k.bucket];
    }
    wTableNode *last = nullptr;
    for (wTableNode *n = table->buckets[k.bucket]; n; last = n, n = n->next)
        if (sameKey(n, k)) {
            *found = true;
            return n;
        }
    *found = false;
    return last;
}

wTableNode *nodeNew(wTable *table, wTableNode *last, const Key &k, const wCell *key, const wCell *value);

// The state of an iteration that has ended: past the last bucket, so it stays ended.
constexpr int64_t kEnded = 0xFFF;

wTableNode *firstFrom(const wTable *t, int32_t bucket) {
    for (int32_t b = bucket; b < wTableBuckets; ++b)
        if (t->buckets[b]) return t->buckets[b];
    return nullptr;
}

wTableNode *successor(const wTable *t, const wTableNode *n) {
    return n->next ? n->next : firstFrom(t, n->bucket + 1);
}

void freeNode(wTableNode *n) {
    wCellClear(&n->key);
    wCellClear(&n->value);
    wMemFree(n);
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

wTableNode *wTableFindKey(wTable *table, const wCell *key, bool *found) { return findKey(table, keyOf(key), found); }

bool wTableHasKey(wTable *table, const wCell *key) {
    bool found;
    wTableFindKey(table, key, &found);
    return found;
}

wCell *wTableItem(wTable *table, const wCell *key) {
    const Key k = keyOf(key);
    bool found;
    wTableNode *node = findKey(table, k, &found);
    if (!found) node = nodeNew(table, node, k, key, nullptr);
    return &node->value;
}

wTableNode *wTableNodeNew(wTable *table, wTableNode *last, const wCell *key, const wCell *value) {
    return nodeNew(table, last, keyOf(key), key, value);
}

namespace {

wTableNode *nodeNew(wTable *table, wTableNode *last, const Key &k, const wCell *key, const wCell *value) {
    auto *n = static_cast<wTableNode *>(wMemAlloc(sizeof(wTableNode)));
    n->key.type = W_NOTHING;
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
    n->bucket = k.bucket;
    n->hash = k.hash;
    n->seq = table->nextSeq++;
    n->prev = last;
    if (last)
        last->next = n;
    else
        table->buckets[n->bucket] = n;
    table->count++;
    if (table->index) {
        table->tails[n->bucket] = n;
        if (slotPut(table->index, table->indexMask, n)) table->removed--;
        indexGrow(table);
    } else if (table->count >= kIndexFrom) {
        indexResize(table, 4 * kIndexFrom);
    }
    return n;
}

}  // namespace

void wTableSet(wCell *tableCell, wCell *key, wCell *value) {
    Key k = keyOf(key);
    bool found;
    wTableNode *n = findKey(tableCell->table, k, &found);
    if (found)
        wCellCopy(&n->value, value);
    else
        nodeNew(tableCell->table, n, k, key, value);
}

void wTableRemove(wCell *tableCell, wCell *key) {
    wTable *t = tableCell->table;
    bool found;
    wTableNode *n = wTableFindKey(t, key, &found);
    if (!found) return;
    if (n->prev)
        n->prev->next = n->next;
    else
        t->buckets[n->bucket] = n->next;
    if (n->next) n->next->prev = n->prev;
    if (t->index) {
        if (t->tails[n->bucket] == n) t->tails[n->bucket] = n->prev;
        indexRemove(t, n);
    }
    if (t->iterLast == n) t->iterLast = nullptr;
    t->count--;
    freeNode(n);
}

wTableNode *wTableFirst(const wTable *table) { return firstFrom(table, 0); }

wTableNode *wTableNext(const wTable *table, const wTableNode *node) { return successor(table, node); }

bool wTableTakeValue(wTable *table, wCell *out) {
    for (wTableNode *&head : table->buckets) {
        wTableNode *n = head;
        if (!n) continue;
        head = n->next;
        *out = n->value;
        n->value.type = W_NOTHING;
        freeNode(n);
        return true;
    }
    return false;
}

void wTableFreeEmpty(wTable *table) {
    wMemFree(table->index);
    wMemFree(table->tails);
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

void wTableCloneOp(wCell *dst, const wCell *src) {
    wCellSetTable(dst);
    const wTable *t = src->table;
    for (int32_t b = 0; b < wTableBuckets; ++b) {
        wTableNode *last = nullptr;
        for (const wTableNode *n = t->buckets[b]; n; n = n->next) last = wTableNodeNew(dst->table, last, &n->key, &n->value);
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
    bool found;
    wTableNode *n = wTableFindKey(cell->table, key, &found);
    return found ? &n->value : nullptr;
}

void wTableRemoveOp(wCell *cell, wCell *key) { wTableRemove(cell, key); }

int wTableIterateOp(wCell *cell, wCell *state, wCell *out1, wCell *out2) {
    wTable *t = cell->table;
    wTableNode *next;
    if (state->type != W_VARIANT) {
        next = firstFrom(t, 0);
    } else {
        int32_t bucket = static_cast<int32_t>(state->bits & 0xFFF);
        uint64_t seq = static_cast<uint64_t>(state->bits) >> 12;
        if (t->iterLast && t->iterLast->seq == seq) {
            next = successor(t, t->iterLast);
        } else {
            // The entry reached last was removed (or another loop ran): the next one is the
            // first later entry of the same chain, else the first of a later bucket.
            next = bucket < wTableBuckets ? t->buckets[bucket] : nullptr;
            while (next && next->seq <= seq) next = next->next;
            if (!next) next = firstFrom(t, bucket + 1);
        }
    }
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
