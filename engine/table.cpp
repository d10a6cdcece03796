#include <cstring>

#include "containers.h"
#include "error.h"
#include "stack.h"
#include "wstring.h"

namespace {

// A key as the table sees it: an integer (numbers are truncated) or the bytes of a string.
struct Key {
    bool isString;
    int32_t integer;
    const char *bytes;
    int32_t length;
};

Key keyOf(const wCell *key) {
    if (key->type == W_STRING) return {true, 0, wStringChars(key), wStringLength(key)};
    if (key->type == W_INTEGER) return {false, key->integer, nullptr, 0};
    if (key->type == W_NUMBER) return {false, wTruncate(key->number), nullptr, 0};
    wErrorRaise(W_ERR_CONVERSION, "La clave debe ser un String o un Number, no %s", wTypeName(key->type));
}

int32_t bucketOf(const Key &k) {
    if (!k.isString) return static_cast<int32_t>(static_cast<uint32_t>(k.integer) % wTableBuckets);
    uint32_t h = 0;
    for (const char *p = k.bytes; *p; ++p) h = h * 31 + static_cast<unsigned char>(*p);
    return static_cast<int32_t>(h % wTableBuckets);
}

bool sameKey(const wTableNode *n, const Key &k) {
    if (n->key.type == W_INTEGER) return !k.isString && n->key.integer == k.integer;
    return k.isString && wStringLength(&n->key) == k.length &&
           std::memcmp(wStringChars(&n->key), k.bytes, static_cast<size_t>(k.length)) == 0;
}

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

// The busy flag marks a table whose text is being made, so that one holding itself shows "...".
struct BusyGuard {
    int32_t &flag;
    explicit BusyGuard(int32_t &f) : flag(f) { flag = 1; }
    ~BusyGuard() { flag = 0; }
};

}  // namespace

void wCellSetTable(wCell *cell) {
    auto *t = static_cast<wTable *>(wMemAlloc(sizeof(wTable)));
    t->refCount = 1;
    t->nextSeq = 1;
    wCellClear(cell);
    cell->type = W_TABLE;
    cell->table = t;
}

wTableNode *wTableFindKey(wTable *table, const wCell *key, bool *found) {
    Key k = keyOf(key);
    wTableNode *last = nullptr;
    for (wTableNode *n = table->buckets[bucketOf(k)]; n; last = n, n = n->next)
        if (sameKey(n, k)) {
            *found = true;
            return n;
        }
    *found = false;
    return last;
}

bool wTableHasKey(wTable *table, const wCell *key) {
    bool found;
    wTableFindKey(table, key, &found);
    return found;
}

wTableNode *wTableNodeNew(wTable *table, wTableNode *last, const wCell *key, const wCell *value) {
    Key k = keyOf(key);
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
    n->bucket = bucketOf(k);
    n->seq = table->nextSeq++;
    n->prev = last;
    if (last)
        last->next = n;
    else
        table->buckets[n->bucket] = n;
    table->count++;
    return n;
}

void wTableSet(wCell *tableCell, wCell *key, wCell *value) {
    bool found;
    wTableNode *n = wTableFindKey(tableCell->table, key, &found);
    if (found)
        wCellCopy(&n->value, value);
    else
        wTableNodeNew(tableCell->table, n, key, value);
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
    if (t->iterLast == n) t->iterLast = nullptr;
    t->count--;
    freeNode(n);
}

// ---- type operations ----

void wTableRetainOp(wCell *cell) { cell->table->refCount++; }

void wTableReleaseOp(wCell *cell) {
    wTable *t = cell->table;
    if (t->busy || --t->refCount > 0) return;
    t->busy = 1;
    for (wTableNode *&head : t->buckets)
        while (wTableNode *n = head) {
            head = n->next;
            freeNode(n);
        }
    wMemFree(t);
}

void wTableCloneOp(wCell *dst, const wCell *src) {
    wCellSetTable(dst);
    const wTable *t = src->table;
    for (int32_t b = 0; b < wTableBuckets; ++b) {
        wTableNode *last = nullptr;
        for (const wTableNode *n = t->buckets[b]; n; n = n->next) last = wTableNodeNew(dst->table, last, &n->key, &n->value);
    }
}

char *wTableToTextOp(const wCell *cell, int, int limit) {
    wTable *t = cell->table;
    if (t->busy) return wCStrDup("...");
    BusyGuard busy(t->busy);
    std::string out = "{";
    int32_t shown = 0;
    bool cut = limit > 0 && t->count > limit;
    for (const wTableNode *n = firstFrom(t, 0); n; n = successor(t, n)) {
        if (cut && shown == limit) break;
        if (shown > 0 && !cut) out += ", ";
        wAppendCellText(out, &n->key, 1, 0);
        out += ":";
        wAppendCellText(out, &n->value, 1, limit);
        if (cut) out += ", ";
        ++shown;
    }
    if (cut) out += " ... ";
    out += "}";
    return wCStrDup(out.c_str());
}

int32_t wTableCountOp(const wCell *cell) { return cell->table->count; }

// t[k1, k2, ...]: a missing key is created holding nothing; a key followed by more keys
// holds a table (anything else there is replaced by a new empty one).
wCell *wTableIndexOp(wCell *cell, int n) {
    if (n <= 0) return nullptr;
    wCell *cur = cell;
    for (int i = 0; i < n; ++i) {
        wCell *key = wStackPeek(n - 1 - i);
        bool found;
        wTableNode *node = wTableFindKey(cur->table, key, &found);
        if (!found) node = wTableNodeNew(cur->table, node, key, nullptr);
        cur = &node->value;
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
