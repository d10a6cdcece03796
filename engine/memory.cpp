#include "memory.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "error.h"

namespace {

constexpr size_t kMinBlock = 32;
constexpr size_t kSmallBlock = 1024;

// Out of memory leaves nothing safe to do inside the engine: the process ends,
// the same way an unchecked allocation failure of the toolkit would.
[[noreturn]] void outOfMemory() {
    std::fputs("[8] Memoria agotada\n", stderr);
    std::_Exit(1);
}

// Blocks carry their size in front so that a resize can zero what it adds.
struct BlockHead {
    size_t size;      // bytes asked for (what the engine counts)
    size_t capacity;  // bytes the payload can hold; also keeps the payload 16-byte aligned
};

BlockHead *headOf(void *block) { return static_cast<BlockHead *>(block) - 1; }

size_t inUse = 0;     // payload bytes of the blocks alive
size_t memLimit = 0;  // 0: no ceiling

// A size this close to the top would wrap when the head is added and give a block smaller
// than asked for; no allocator could grant it anyway.
void checkSize(size_t size) {
    if (size > SIZE_MAX - sizeof(BlockHead)) outOfMemory();
}

// A block that would take the engine past its ceiling is refused with a memory error (a
// ceiling below what is in use refuses every growth). The ceiling is lifted while the
// error is raised: its message needs blocks of its own.
void checkLimit(size_t grow) {
    if (memLimit == 0 || grow <= memLimit - std::min(inUse, memLimit)) return;
    const size_t limit = memLimit;
    memLimit = 0;
    try {
        wErrorRaise(W_ERR_MEMORY, "Memoria agotada");
    } catch (...) {
        memLimit = limit;
        throw;
    }
}

// Freed small blocks wait here, by capacity in steps of 16 bytes, for the next block that
// fits: strings, cells and nodes come and go by the million in a running script. The
// sanitizer builds leave every block to malloc, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreed = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFreed = false;
#else
constexpr bool kKeepFreed = true;
#endif
#else
constexpr bool kKeepFreed = true;
#endif
constexpr size_t kKeptMax = 256;        // largest capacity kept
constexpr int32_t kKeptPerStep = 4096;  // blocks kept of one capacity step
BlockHead *kept[kKeptMax / 16 + 1];
int32_t keptCount[kKeptMax / 16 + 1];

}  // namespace

void *wMemAlloc(size_t size) {
    checkSize(size);
    if (size < kMinBlock) size = kMinBlock;
    checkLimit(size);
    // Small blocks (cells, short strings, nodes) come from malloc's per-thread cache, which
    // calloc bypasses; zeroing them here is cheaper. Large blocks keep calloc, whose fresh
    // pages are zero already and cost no memory until they are written.
    BlockHead *h;
    if (size <= kKeptMax) {
        size_t step = (size + 15) / 16;
        if (kKeepFreed && (h = kept[step]) != nullptr) {
            std::memcpy(&kept[step], h + 1, sizeof(BlockHead *));
            keptCount[step]--;
        } else {
            h = static_cast<BlockHead *>(std::malloc(sizeof(BlockHead) + step * 16));
            if (!h) outOfMemory();
            h->capacity = step * 16;
        }
        std::memset(h + 1, 0, size);
    } else if (size <= kSmallBlock) {
        h = static_cast<BlockHead *>(std::malloc(sizeof(BlockHead) + size));
        if (!h) outOfMemory();
        h->capacity = size;
        std::memset(h + 1, 0, size);
    } else {
        h = static_cast<BlockHead *>(std::calloc(1, sizeof(BlockHead) + size));
        if (!h) outOfMemory();
        h->capacity = size;
    }
    h->size = size;
    inUse += size;
    return h + 1;
}

void *wMemAllocBytes(size_t size) {
    if (size < kMinBlock) size = kMinBlock;
    if (!kKeepFreed || size > kKeptMax) return wMemAlloc(size);
    const size_t step = (size + 15) / 16;
    BlockHead *h = kept[step];
    if (!h) return wMemAlloc(size);
    checkLimit(size);
    std::memcpy(&kept[step], h + 1, sizeof(BlockHead *));
    keptCount[step]--;
    h->size = size;
    inUse += size;
    return h + 1;
}

void *wMemRealloc(void *block, size_t size) {
    if (size == 0) return block;
    if (!block) return wMemAlloc(size);
    checkSize(size);
    if (size < kMinBlock) size = kMinBlock;
    BlockHead *h = headOf(block);
    size_t old = h->size;
    if (size > old) checkLimit(size - old);
    if (size > old && h->capacity >= size) {
        // The block already has the room (a string built by appends grows this way).
    } else {
        // A block that grows is likely to grow again: a small one gets half as much again
        // of room beyond what it holds (the size it counts stays the one asked for).
        size_t room = size > old && size <= kSmallBlock ? size + size / 2 : size;
        h = static_cast<BlockHead *>(std::realloc(h, sizeof(BlockHead) + room));
        if (!h) outOfMemory();
        h->capacity = room;
    }
    h->size = size;
    inUse = inUse - old + size;
    if (size > old) std::memset(reinterpret_cast<char *>(h + 1) + old, 0, size - old);
    return h + 1;
}

void *wMemFree(void *block) {
    if (block) {
        BlockHead *h = headOf(block);
        inUse -= h->size;
        size_t step = h->capacity / 16;
        if (kKeepFreed && h->capacity <= kKeptMax && keptCount[step] < kKeptPerStep) {
            std::memcpy(h + 1, &kept[step], sizeof(BlockHead *));
            kept[step] = h;
            keptCount[step]++;
            return nullptr;
        }
        std::free(h);
    }
    return nullptr;
}

size_t wMemInUse() { return inUse; }

void wMemSetLimit(size_t bytes) { memLimit = bytes; }

void wMemMove(void *dest, const void *src, size_t len) { std::memmove(dest, src, len); }

// ---- pointer arrays ----

wPtrArray *wPtrArrayNew(int n) {
    if (n <= 0) n = 32;
    auto *a = static_cast<wPtrArray *>(wMemAlloc(sizeof(wPtrArray)));
    a->slots = static_cast<void **>(wMemAlloc(sizeof(void *) * n));
    a->free = n;
    return a;
}

void wPtrArrayFree(wPtrArray *a) {
    if (!a) return;
    wMemFree(a->slots);
    wMemFree(a);
}

wPtrArray *wPtrArrayCopy(const wPtrArray *a) {
    auto *c = static_cast<wPtrArray *>(wMemAlloc(sizeof(wPtrArray)));
    size_t n = static_cast<size_t>(a->count) + a->free;
    c->slots = static_cast<void **>(wMemAlloc(sizeof(void *) * (n ? n : 1)));
    if (a->count) std::memcpy(c->slots, a->slots, sizeof(void *) * a->count);
    c->count = a->count;
    c->free = a->free;
    return c;
}

int wPtrArrayCount(const wPtrArray *a) { return a->count; }

static void growBy(wPtrArray *a, int grow) {
    size_t total = static_cast<size_t>(a->count) + a->free + grow;
    a->slots = static_cast<void **>(wMemRealloc(a->slots, sizeof(void *) * total));
    // wMemRealloc zeroes the added bytes, so the new slots are null.
    a->free += grow;
}

int wPtrArrayAddSlot(wPtrArray *a) {
    if (a->free <= 0) {
        int grow = 2 * a->count;
        if (grow <= 0) grow = 32;
        if (grow > 1024) grow = 1024;
        growBy(a, grow);
    }
    a->free--;
    return ++a->count;
}

void *wPtrArrayGet(const wPtrArray *a, int n) {
    if (n < 1 || n > a->count) return nullptr;
    return a->slots[n - 1];
}

void wPtrArraySet(wPtrArray *a, int n, void *value) {
    if (n < 1 || n > a->count) return;
    a->slots[n - 1] = value;
}

void wPtrArrayInsert(wPtrArray *a, int n, void *value) {
    if (n < 1 || n > a->count) return;
    wPtrArrayAddSlot(a);
    std::memmove(a->slots + n, a->slots + n - 1, sizeof(void *) * (a->count - n));
    a->slots[n - 1] = value;
}

void wPtrArrayDelete(wPtrArray *a, int n) {
    if (n <= 0 || n > a->count) return;
    std::memmove(a->slots + n - 1, a->slots + n, sizeof(void *) * (a->count - n));
    a->count--;
    a->free++;
}

int wPtrArrayPush(wPtrArray *a, void *value) {
    int n = wPtrArrayAddSlot(a);
    a->slots[n - 1] = value;
    return n;
}

void *wPtrArrayPeek(const wPtrArray *a, int k) {
    int n = a->count - k;
    if (k < 0 || n < 1) return nullptr;
    return a->slots[n - 1];
}

void wPtrArrayAddToTop(wPtrArray *a, intptr_t k) {
    if (a->count == 0) return;
    a->slots[a->count - 1] = wIntToPtr(wPtrToInt(a->slots[a->count - 1]) + k);
}

void *wPtrArrayPop(wPtrArray *a) {
    void *v = a->slots[a->count - 1];
    a->count--;
    a->free++;
    return v;
}

void wPtrArrayDrop(wPtrArray *a, int n) {
    if (n <= 0 || n > a->count) return;
    a->count -= n;
    a->free += n;
}

void wPtrArrayAppend(wPtrArray *a, const wPtrArray *other) {
    int add = other->count;
    if (add == 0) return;
    if (a->free < add) growBy(a, add - a->free);
    // Copy first: other may be a itself.
    std::memmove(a->slots + a->count, other->slots, sizeof(void *) * add);
    a->count += add;
    a->free -= add;
}

void wPtrArrayPrepend(wPtrArray *a, void *value) {
    if (a->count == 0)
        wPtrArrayPush(a, value);
    else
        wPtrArrayInsert(a, 1, value);
}

// ---- C strings ----

char *wCStrDup(const char *text) {
    if (!text) text = "";
    size_t n = std::strlen(text);
    auto *s = static_cast<char *>(wMemAlloc(n + 1));
    std::memcpy(s, text, n);
    return s;
}

char *wCStrNew(size_t n) { return static_cast<char *>(wMemAlloc(n + 1)); }

char *wCStrAppend(char *str, const char *text) {
    if (!text) text = "";
    size_t a = str ? std::strlen(str) : 0;
    size_t b = std::strlen(text);
    auto *s = static_cast<char *>(wMemRealloc(str, a + b + 2));
    std::memcpy(s + a, text, b + 1);
    return s;
}

char *wCStrAppendInt(char *str, int value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d", value);
    return wCStrAppend(str, buf);
}

char *wCStrAppendPtr(char *str, const void *ptr) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", ptr);
    return wCStrAppend(str, buf);
}

void wCStrLower(char *str) {
    for (; *str; ++str) *str = static_cast<char>(std::tolower(static_cast<unsigned char>(*str)));
}

char *wCStrLowerDup(const char *text) {
    char *s = wCStrDup(text);
    wCStrLower(s);
    return s;
}
