#include "engine/memory.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

#include "engine/error.h"

namespace {

constexpr size_t kMinBlock = 32;
constexpr size_t kSmallBlock = 1024;

// A block the system cannot give is the engine's memory error, which a script may catch
// and which otherwise ends the run with its report and "wx.err". Only when raising it fails
// in turn (no memory left even for its message) does the process end here at once.
[[noreturn]] void outOfMemory() {
    static bool raising = false;
    if (raising) {
        std::fputs("[8] Memoria agotada\n", stderr);
        std::_Exit(1);
    }
    raising = true;
    try {
        wErrorRaise(W_ERR_MEMORY, "Memoria agotada");
    } catch (...) {
        raising = false;
        throw;
    }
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
constexpr int32_t kKeptPerStep = 4096;  // blocks of malloc kept of one capacity step
BlockHead *kept[kKeptMax / 16 + 1];
int32_t keptCount[kKeptMax / 16 + 1];

// New small blocks are cut from slabs of 2 MB rather than asked of malloc one by one: a
// script that fills a table or a list makes hundreds of thousands of them, and a slab costs
// one page fault where the blocks would cost one a page (the slab asks for huge pages). A
// block cut from a slab is marked in its capacity and never goes back to malloc: freed, it
// waits among the kept blocks whatever their number.
constexpr size_t kFromSlab = size_t{1} << (sizeof(size_t) * 8 - 1);
constexpr size_t kSlabBytes = size_t{2} << 20;
char *slabNext = nullptr;
char *slabEnd = nullptr;
int32_t slabsMade = 0;

inline size_t capacityOf(const BlockHead *h) { return h->capacity & ~kFromSlab; }

// A slab aligned on its own size, so that the kernel can back it with one huge page. The
// first slab is left to small pages: a program that makes few blocks (a book's start, a
// short script) would pay for clearing a whole huge page it hardly fills, some 1.5 ms.
bool newSlab() {
    void *p = mmap(nullptr, 2 * kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    auto start = reinterpret_cast<uintptr_t>(p);
    uintptr_t aligned = (start + kSlabBytes - 1) & ~(uintptr_t{kSlabBytes} - 1);
    if (aligned > start) munmap(p, aligned - start);
    uintptr_t tail = aligned + kSlabBytes;
    if (start + 2 * kSlabBytes > tail) munmap(reinterpret_cast<void *>(tail), start + 2 * kSlabBytes - tail);
#ifdef MADV_HUGEPAGE
    if (slabsMade > 0) madvise(reinterpret_cast<void *>(aligned), kSlabBytes, MADV_HUGEPAGE);
#endif
    slabsMade++;
    slabNext = reinterpret_cast<char *>(aligned);
    slabEnd = slabNext + kSlabBytes;
    return true;
}

// A kept block holds the next kept one of its size in its first payload bytes.
BlockHead *nextKept(const BlockHead *h) {
    BlockHead *next;
    std::memcpy(&next, reinterpret_cast<const char *>(h + 1), sizeof next);
    return next;
}

// A small block of `step` 16-byte units, not zeroed: a kept one, else one cut from a slab
// (malloc when no slab can be mapped, or in the sanitizer builds).
BlockHead *smallBlock(size_t step) {
    BlockHead *h;
    if (kKeepFreed && (h = kept[step]) != nullptr) {
        kept[step] = nextKept(h);
        keptCount[step]--;
        return h;
    }
    const size_t bytes = sizeof(BlockHead) + step * 16;
    if (kKeepFreed && (static_cast<size_t>(slabEnd - slabNext) >= bytes || newSlab())) {
        h = reinterpret_cast<BlockHead *>(slabNext);
        slabNext += bytes;
        h->capacity = (step * 16) | kFromSlab;
        return h;
    }
    h = static_cast<BlockHead *>(std::malloc(bytes));
    if (!h) outOfMemory();
    h->capacity = step * 16;
    return h;
}

// A freed block of at most kKeptMax bytes joins the kept ones, unless it came from malloc
// and enough of its size wait already; returns false when the caller is to free it.
bool keep(BlockHead *h) {
    const size_t step = capacityOf(h) / 16;
    if (!kKeepFreed || capacityOf(h) > kKeptMax) return false;
    if (!(h->capacity & kFromSlab) && keptCount[step] >= kKeptPerStep) return false;
    std::memcpy(reinterpret_cast<char *>(h + 1), &kept[step], sizeof kept[step]);
    kept[step] = h;
    keptCount[step]++;
    return true;
}

}  // namespace

void *wMemAlloc(size_t size) {
    checkSize(size);
    if (size < kMinBlock) size = kMinBlock;
    checkLimit(size);
    // Small blocks (cells, short strings, nodes) come from the kept ones or a slab; zeroing
    // them here is cheaper than calloc. Large blocks keep calloc, whose fresh pages are zero
    // already and cost no memory until they are written.
    BlockHead *h;
    if (size <= kKeptMax) {
        h = smallBlock((size + 15) / 16);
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
    checkSize(size);
    checkLimit(size);
    BlockHead *h = smallBlock((size + 15) / 16);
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
    if (size > old && capacityOf(h) >= size) {
        // The block already has the room (a string built by appends grows this way).
    } else {
        // A block that grows is likely to grow again: a small one gets half as much again
        // of room beyond what it holds (the size it counts stays the one asked for).
        size_t room = size > old && size <= kSmallBlock ? size + size / 2 : size;
        if (kKeepFreed && room <= kKeptMax && capacityOf(h) <= kKeptMax) {
            // Small to small: another small block, the old one kept.
            BlockHead *moved = smallBlock((room + 15) / 16);
            std::memcpy(moved + 1, h + 1, std::min(old, room));
            if (!keep(h)) std::free(h);
            h = moved;
        } else if (h->capacity & kFromSlab) {
            // Slab blocks never go to realloc: the bytes move to a block of malloc.
            auto *moved = static_cast<BlockHead *>(std::malloc(sizeof(BlockHead) + room));
            if (!moved) outOfMemory();
            std::memcpy(moved + 1, h + 1, std::min(old, room));
            keep(h);
            h = moved;
            h->capacity = room;
        } else {
            // A failed realloc leaves the block as it was, still the caller's.
            auto *grown = static_cast<BlockHead *>(std::realloc(h, sizeof(BlockHead) + room));
            if (!grown) outOfMemory();
            h = grown;
            h->capacity = room;
        }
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
        if (!keep(h)) std::free(h);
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
    // Every byte the string counts is written: no zeroing first.
    auto *s = static_cast<char *>(wMemAllocBytes(n + 1));
    std::memcpy(s, text, n + 1);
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
