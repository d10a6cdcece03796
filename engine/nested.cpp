#include "engine/nested.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/containers.h"
#include "engine/error.h"
#include "engine/memory.h"
#include "engine/object.h"
#include "engine/symbol.h"
#include "engine/text.h"
#include "engine/wstring.h"

namespace {

// ---- freeing ----

// A block being taken apart and the position of its next value (a list's element, an
// array's cell, an instance's property; a table gives up its entries one by one).
struct FreeStep {
    int32_t type;
    void *block;
    int32_t next;
};

// The steps of every free under way. A finalizer may free more while one runs: its steps
// go above those of the free that called it and are done when it returns.
std::vector<FreeStep> freeWork;

// Moves the next value out of the block into `out` (a bitwise move: the block's cell is
// left holding nothing); false when none is left.
bool takeValue(FreeStep &s, wCell *out) {
    wCell *c = nullptr;
    switch (s.type) {
    case W_LIST: {
        auto *l = static_cast<wList *>(s.block);
        if (s.next < l->count) c = wListCellAt(l, s.next++);
        break;
    }
    case W_ARRAY: {
        auto *a = static_cast<wArray *>(s.block);
        if (s.next < a->cellCount) c = wArrayCells(a) + s.next++;
        break;
    }
    case W_OBJECT: {
        auto *o = static_cast<wObject *>(s.block);
        if (s.next < o->propertyCount) c = wObjectProperties(o) + s.next++;
        break;
    }
    case W_TABLE:
        return wTableTakeValue(static_cast<wTable *>(s.block), out);
    default:
        break;
    }
    if (!c) return false;
    *out = *c;
    c->type = W_NOTHING;
    return true;
}

void dispose(const FreeStep &s) {
    switch (s.type) {
    case W_LIST: wListFreeEmpty(static_cast<wList *>(s.block)); break;
    case W_ARRAY: wMemFree(s.block); break;
    case W_OBJECT: wObjectDispose(static_cast<wObject *>(s.block)); break;
    case W_TABLE: wTableFreeEmpty(static_cast<wTable *>(s.block)); break;
    default: break;
    }
}

// A value taken out of a block being freed: when it holds the last reference to a block of
// its own, that block is handed back to be taken apart by the loop (true); anything else
// is released on the spot. A list or table that is busy (being freed, shown) is left to
// its owner, as its release op would.
bool lastReference(wCell *v, FreeStep *out) {
    switch (v->type) {
    case W_LIST:
        if (v->list->spareB || v->list->spareA != 1) break;
        v->list->spareA = 0;
        v->list->spareB = 1;
        *out = {W_LIST, v->list, 0};
        return true;
    case W_TABLE:
        if (v->table->busy || v->table->refCount != 1) break;
        v->table->refCount = 0;
        v->table->busy = 1;
        *out = {W_TABLE, v->table, 0};
        return true;
    case W_ARRAY:
        if (v->array->refCount != 1) break;
        v->array->refCount = 0;
        *out = {W_ARRAY, v->array, 0};
        return true;
    case W_OBJECT: {
        wObject *o = v->object;
        if (!o || !o->managed || o->refCount != 1) break;
        v->type = W_NOTHING;
        o->refCount = 0;
        if (!wObjectFinish(o)) return false;  // its finalizer kept it alive
        wObjectFreeing(o);
        *out = {W_OBJECT, o, 0};
        return true;
    }
    default:
        break;
    }
    wCellClear(v);
    return false;
}

// ---- cloning ----

// A block being cloned: its copy and the position of the next value to clone.
struct CloneStep {
    int32_t type;
    const void *source;
    void *copy;
    int32_t next;
};

// The next value of the source and the cell of the copy it goes to; false when done.
bool nextPair(CloneStep &s, const wCell **from, wCell **to) {
    switch (s.type) {
    case W_LIST: {
        const auto *l = static_cast<const wList *>(s.source);
        if (s.next >= l->count) return false;
        *from = wListCellAt(l, s.next++);
        *to = wListPushBlank(static_cast<wList *>(s.copy));
        return true;
    }
    case W_ARRAY: {
        auto *a = static_cast<wArray *>(const_cast<void *>(s.source));
        if (s.next >= a->cellCount) return false;
        *from = wArrayCells(a) + s.next;
        *to = wArrayCells(static_cast<wArray *>(s.copy)) + s.next;
        ++s.next;
        return true;
    }
    case W_OBJECT: {
        auto *o = static_cast<wObject *>(const_cast<void *>(s.source));
        auto *copy = static_cast<wObject *>(s.copy);
        // The class may have gained properties since the source was made: the copy has
        // room for at least as many.
        if (s.next >= o->propertyCount || s.next >= copy->propertyCount) return false;
        *from = wObjectProperties(o) + s.next;
        *to = wObjectProperties(copy) + s.next;
        ++s.next;
        return true;
    }
    default:
        return false;
    }
}

bool clonedHere(int32_t type) { return type == W_LIST || type == W_ARRAY || type == W_OBJECT; }

// Starts the copy of a list, array or instance into the blank cell `to` (which owns it from
// then on, should the clone fail later): the empty copy, and the step that fills it.
CloneStep startCopy(const wCell *from, wCell *to) {
    switch (from->type) {
    case W_LIST:
        wCellSetList(to, 0);
        return {W_LIST, from->list, to->list, 0};
    case W_ARRAY:
        wCellSetArray(to, wArrayNewLike(from->array));
        return {W_ARRAY, from->array, to->array, 0};
    default: {
        const wObject *s = from->object;
        if (s->propertyCount == 0)
            wErrorRaise(W_ERR_MISSING, "No se puede clonar la clase externa %s aún"_cp, s->cls->name);
        wObject *copy = wObjectNew(s->cls->number, 0);
        to->type = W_OBJECT;
        to->object = copy;
        return {W_OBJECT, s, copy, 0};
    }
    }
}

// Retains the copy a cell holds (one more cell holds it).
void retainCopy(int32_t type, void *copy, wCell *to) {
    wCell shared{};
    shared.type = type;
    shared.pointer = copy;
    wCellRetain(&shared);
    to->type = type;
    to->pointer = copy;
}

// ---- text ----

// A container whose text is being made, and where its text has reached.
struct TextStep {
    const wCell *cell;
    int32_t limit;
    int32_t shown;           // elements or properties written
    bool cut;                // more elements than the limit: the last ones are left out
    const char *after;       // written after the container's text (", " in a cut list)
    const wTableNode *node;  // a table's next entry
};

// The busy flag of a container shown by steps: set while its text is being made, so that
// one holding itself shows "..." there.
int32_t *busyFlag(const wCell *cell) {
    switch (cell->type) {
    case W_LIST: return &cell->list->spareB;
    case W_TABLE: return &cell->table->busy;
    case W_OBJECT: return &cell->object->busy;
    default: return nullptr;
    }
}

class TextMaker {
public:
    explicit TextMaker(size_t maxBytes) : max_(maxBytes) {}
    ~TextMaker() {
        for (const TextStep &s : steps_) *busyFlag(s.cell) = 0;
    }
    TextMaker(const TextMaker &) = delete;
    TextMaker &operator=(const TextMaker &) = delete;

    // The text; `cut` tells whether it stopped at the bound.
    std::string make(const wCell *cell, int quote, int limit, bool &cut) {
        value(cell, quote, limit, "");
        while (!steps_.empty() && !full()) step();
        cut = full();
        return std::move(out_);
    }

private:
    bool full() const { return max_ > 0 && out_.size() >= max_; }

    void put(const char *text, size_t n) {
        if (max_ > 0 && out_.size() + n > max_) n = max_ - std::min(max_, out_.size());
        out_.append(text, n);
    }
    void put(const char *text) { put(text, std::strlen(text)); }

    // A value, then `after`: a container opens a step (and writes `after` when it closes);
    // anything else is written at once.
    void value(const wCell *cell, int quote, int limit, const char *after) {
        switch (cell->type) {
        case W_LIST:
        case W_TABLE:
            return open(cell, limit, after);
        case W_OBJECT:
            if (quote && cell->object) return open(cell, 0, after);
            break;
        case W_VARPTR: {
            char head[48];
            std::snprintf(head, sizeof head, "varptr@%p:", static_cast<void *>(cell->target));
            put(head);
            return value(cell->target, 1, limit, after);
        }
        case W_STRING: {
            // As the string's op writes it, read as a C string: a NUL ends the text there.
            const auto length = static_cast<size_t>(wStringLength(cell));
            const char *bytes = wStringChars(cell);
            const auto *nul = static_cast<const char *>(std::memchr(bytes, 0, length));
            if (quote) put("\"", 1);
            put(bytes, nul ? static_cast<size_t>(nul - bytes) : length);
            if (quote && !nul) put("\"", 1);
            return put(after);
        }
        default:
            break;
        }
        wTextHold text(wCellToText(cell, quote, limit));
        put(text.text);
        put(after);
    }

    void open(const wCell *cell, int32_t limit, const char *after) {
        int32_t *busy = busyFlag(cell);
        if (*busy) {
            put("...", 3);
            return put(after);
        }
        TextStep s{cell, limit, 0, false, after, nullptr};
        if (cell->type == W_LIST) {
            s.cut = limit > 0 && cell->list->count > limit;
            put("[", 1);
        } else if (cell->type == W_TABLE) {
            s.cut = limit > 0 && cell->table->count > limit;
            s.node = wTableFirst(cell->table);
            put("{", 1);
        } else {
            const wObject *o = cell->object;
            char address[32];
            std::snprintf(address, sizeof address, "%p", o->native ? o->native : static_cast<const void *>(o));
            put("[");
            put(o->cls->name);
            put(" @");
            put(address);
        }
        steps_.push_back(s);
        *busy = 1;
    }

    void close(const char *end) {
        const TextStep s = steps_.back();
        steps_.pop_back();
        *busyFlag(s.cell) = 0;
        if (s.cut) put(" ... ");
        put(end);
        put(s.after);
    }

    // One more element of the innermost container, or its end. The step is copied: a
    // value may open a step of its own.
    void step() {
        TextStep &top = steps_.back();
        const wCell *cell = top.cell;
        if (cell->type == W_LIST) {
            const wList *l = cell->list;
            if (top.shown >= (top.cut ? top.limit : l->count)) return close("]");
            if (top.shown > 0 && !top.cut) put(", ", 2);
            const wCell *e = wListItem(l, ++top.shown);
            return value(e, 1, top.limit, top.cut ? ", " : "");
        }
        if (cell->type == W_TABLE) {
            if (!top.node || (top.cut && top.shown == top.limit)) return close("}");
            const wTableNode *n = top.node;
            top.node = wTableNext(cell->table, n);
            if (top.shown > 0 && !top.cut) put(", ", 2);
            ++top.shown;
            value(&n->key, 1, 0, ":");  // a key is a number or a string: written at once
            return value(&n->value, 1, top.limit, top.cut ? ", " : "");
        }
        wObject *o = cell->object;
        if (top.shown >= o->propertyCount) return close("]");
        const int32_t i = top.shown++;
        put(i > 0 ? ", " : " ");
        const wSymbol *p = wSymbolFindLocal(o->cls, i + 1);
        put(p ? p->name : "?");
        put(":", 1);
        return value(wObjectProperties(o) + i, 1, 0, "");
    }

    std::vector<TextStep> steps_;
    std::string out_;
    size_t max_;
};

}  // namespace

void wFreeNested(int32_t type, void *block) {
    const size_t base = freeWork.size();
    freeWork.push_back({type, block, 0});
    try {
        while (freeWork.size() > base) {
            wCell v;
            if (!takeValue(freeWork.back(), &v)) {
                const FreeStep done = freeWork.back();
                freeWork.pop_back();
                dispose(done);
                continue;
            }
            FreeStep inner;
            if (lastReference(&v, &inner)) freeWork.push_back(inner);
        }
    } catch (...) {
        // A finalizer raised: what is left stays as it is, unfreed (instances on the live
        // list, alive).
        freeWork.resize(base);
        throw;
    }
}

void wCloneNested(wCell *dst, const wCell *src) {
    std::vector<CloneStep> work;
    // The blocks being cloned, source to copy: one met again inside its own clone gives its
    // copy. Instances also carry their busy flag, as before.
    std::unordered_map<const void *, void *> copies;
    struct Unmark {
        std::vector<CloneStep> &work;
        ~Unmark() {
            for (const CloneStep &s : work)
                if (s.type == W_OBJECT) static_cast<wObject *>(const_cast<void *>(s.source))->busy = 0;
        }
    } unmark{work};
    auto begin = [&](const wCell *from, wCell *to) {
        const void *key = from->pointer;
        if (auto it = copies.find(key); it != copies.end()) return retainCopy(from->type, it->second, to);
        work.push_back(startCopy(from, to));
        copies[key] = work.back().copy;
        if (from->type == W_OBJECT) from->object->busy = 1;
    };
    begin(src, dst);
    while (!work.empty()) {
        const wCell *from;
        wCell *to;
        if (!nextPair(work.back(), &from, &to)) {
            const CloneStep done = work.back();
            work.pop_back();
            copies.erase(done.source);
            if (done.type == W_OBJECT) static_cast<wObject *>(const_cast<void *>(done.source))->busy = 0;
            continue;
        }
        if (clonedHere(from->type) && (from->type != W_OBJECT || from->object)) {
            begin(from, to);
        } else {
            wCellClone(to, from);
        }
    }
}

std::string wCellTextStart(const wCell *cell, int quote, int limit, size_t maxBytes, bool *cut) {
    TextMaker maker(maxBytes);
    bool stopped = false;
    std::string text = maker.make(cell, quote, limit, stopped);
    if (cut) *cut = stopped;
    return text;
}
