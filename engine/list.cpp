#include "engine/containers.h"
#include "engine/error.h"
#include "engine/nested.h"
#include "engine/stack.h"

namespace {

int32_t &refCount(wList *l) { return l->spareA; }
int32_t &busy(wList *l) { return l->spareB; }

// Cells the first k blocks hold.
int64_t capacityOf(int32_t k) { return (int64_t{1} << wListFirstBlockBits) * ((int64_t{1} << k) - 1); }

// Makes room for one more element and returns its cell, blank; the count is not changed.
wCell *slotAfterLast(wList *l) {
    if (l->count >= capacityOf(l->blocks)) {
        if (l->blocks >= wListMaxBlocks) wErrorRaise(W_ERR_MEMORY, "Memoria agotada");
        size_t cells = size_t{1} << (wListFirstBlockBits + l->blocks);
        auto *b = static_cast<wCell *>(wMemAlloc(sizeof(wCell) * cells));
        if (l->blocks == wListInlineBlocks) {
            // The list's own table is full: the blocks go on in a table of their own.
            wCell **table;
            try {
                table = static_cast<wCell **>(wMemAlloc(sizeof(wCell *) * wListMaxBlocks));
            } catch (...) {
                wMemFree(b);
                throw;
            }
            for (int32_t k = 0; k < wListInlineBlocks; ++k) table[k] = l->few[k];
            l->block = table;
        }
        l->block[l->blocks] = b;
        l->blocks++;
    }
    wCell *c = wListCellAt(l, l->count);
    c->type = W_NOTHING;
    c->declared = 0;
    c->bits = 0;
    return c;
}

void freeList(wList *l) {
    for (int32_t k = 1; k < l->blocks; ++k) wMemFree(l->block[k]);
    if (l->block != l->few) wMemFree(l->block);
    wMemFree(l);
}

// A list of n elements holding nothing; a block that cannot be made (a memory error)
// leaves nothing behind.
wList *newList(int32_t n) {
    if (n < 0) n = 0;
    auto *l = static_cast<wList *>(wMemAlloc(sizeof(wList)));
    refCount(l) = 1;
    l->block = l->few;
    l->few[0] = l->first;
    l->blocks = 1;
    try {
        for (int32_t i = 0; i < n; ++i) {
            slotAfterLast(l);
            l->count++;
        }
    } catch (...) {
        freeList(l);
        throw;
    }
    return l;
}

void setList(wCell *cell, wList *l) {
    wCellClear(cell);
    cell->type = W_LIST;
    cell->list = l;
}

// Appends a shared copy of the value; a value that cannot be copied leaves the list as it was.
void appendCopy(wList *l, const wCell *value) {
    wCell *c = slotAfterLast(l);
    wCellCopy(c, value);
    l->count++;
}

}  // namespace

void wAppendCellText(std::string &out, const wCell *cell, int quote, int limit) {
    wTextHold text(wCellToText(cell, quote, limit));
    out += text.text;
}

void wCellSetList(wCell *cell, int32_t n) { setList(cell, newList(n)); }

wCell *wListPushBlank(wList *list) {
    wCell *c = slotAfterLast(list);
    list->count++;
    return c;
}

void wListFreeEmpty(wList *list) { freeList(list); }

// ---- type operations ----

void wListRetainOp(wCell *cell) { refCount(cell->list)++; }

void wListReleaseOp(wCell *cell) {
    wList *l = cell->list;
    if (busy(l) || --refCount(l) > 0) return;
    busy(l) = 1;
    wFreeNested(W_LIST, l);
}

void wListCloneOp(wCell *dst, const wCell *src) { wCloneNested(dst, src); }

char *wListToTextOp(const wCell *cell, int quote, int limit) {
    return wCStrDup(wCellTextStart(cell, quote, limit, 0, nullptr).c_str());
}

int32_t wListCountOp(const wCell *cell) { return cell->list->count; }

// l[i, j, ...]: null when an index is out of range or a list is missing on the way.
wCell *wListIndexOp(wCell *cell, int n) {
    wCell *cur = n > 0 ? cell : nullptr;
    for (int i = 0; i < n && cur; ++i) {
        if (cur->type != W_LIST) {
            cur = nullptr;
            break;
        }
        int32_t at = wTruncate(wCellToNumber(wStackPeek(n - 1 - i)));
        cur = wListItem(cur->list, at);
    }
    wStackDropCells(n);
    return cur;
}

void wListInsertOp(wCell *cell, wCell *key, wCell *value) {
    int32_t at = wTruncate(wCellToNumber(key));
    wCell *e = wListItem(cell->list, at);
    if (!e) wErrorRaise(W_ERR_INDEX, "Indice %d fuera de rango de la lista %d", at, cell->list->count);
    wCellCopy(e, value);
}

void wListAppendOp(wCell *cell, wCell *value) { appendCopy(cell->list, value); }

void wListPrependOp(wCell *cell, wCell *value) {
    wList *l = cell->list;
    // The copy is taken before anything moves: the value may be an element of this list.
    wCell held = {W_NOTHING, 0, {}};
    wCellCopy(&held, value);
    try {
        slotAfterLast(l);
    } catch (...) {
        wCellClear(&held);
        throw;
    }
    for (int32_t i = l->count; i > 0; --i) *wListCellAt(l, i) = *wListCellAt(l, i - 1);
    *wListCellAt(l, 0) = held;
    l->count++;
}

void wListSliceOp(wCell *dst, const wCell *src, int32_t first, int32_t last) {
    const wList *s = src->list;
    if (first < 1) first = 1;
    if (last > s->count) last = s->count;
    // Built aside: dst may be the source itself.
    wCell out = {W_NOTHING, 0, {}};
    wCellSetList(&out, 0);
    try {
        for (int32_t i = first; i <= last; ++i) appendCopy(out.list, wListItem(s, i));
    } catch (...) {
        wCellClear(&out);
        throw;
    }
    wCellMove(dst, &out);
}

int wListIterateOp(wCell *cell, wCell *state, wCell *out1, wCell *out2) {
    int64_t at = (state->type == W_INTEGER ? state->integer : wTruncate(wCellToNumber(state))) + int64_t{1};
    if (at < 1 || at > cell->list->count) return 0;
    auto pos = static_cast<int32_t>(at);
    wCell *e = wListItem(cell->list, pos);
    wCellSetInteger(state, pos);
    if (out2) {
        wCellCopy(out2, e);
        wCellSetNumber(out1, static_cast<float>(pos));
    } else {
        wCellCopy(out1, e);
    }
    return 1;
}
