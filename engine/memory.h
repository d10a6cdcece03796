// Engine memory, the growable pointer array and heap C-string helpers.
// Every engine structure (and much of the book model) is allocated here.
#pragma once

#include <cstddef>
#include <cstdint>

// Zero-filled block of at least 32 bytes.
void *wMemAlloc(size_t size);
// wMemAlloc for a block the caller fills at once: a small block reused as it was left
// (not zeroed); any other as wMemAlloc makes it.
void *wMemAllocBytes(size_t size);
// Resized block; a new size of 0 leaves the block as it is.
void *wMemRealloc(void *block, size_t size);
// Frees a block (null is harmless) and returns null so callers can clear their pointer.
void *wMemFree(void *block);
// Payload bytes of the engine blocks alive now.
size_t wMemInUse();
// A ceiling on wMemInUse (0, the default: none). A block that would pass it is not made:
// the request raises a memory error (category 8) that a script may catch. For hosts that
// run scripts they do not trust under a budget, such as the fuzz targets.
void wMemSetLimit(size_t bytes);
void wMemMove(void *dest, const void *src, size_t len);

// A 1-based growable array of pointer-sized slots. It never owns what its slots point to.
// Popped and dropped slots keep their contents: the data stack reuses the cells left there.
struct wPtrArray {
    int32_t count;   // slots in use, numbered 1..count
    int32_t free;    // allocated slots beyond count
    int32_t spareA;  // free for the owner (containers keep their reference count here)
    int32_t spareB;  // free for the owner (containers keep their busy flag here)
    void **slots;
};

wPtrArray *wPtrArrayNew(int n);
void wPtrArrayFree(wPtrArray *a);
wPtrArray *wPtrArrayCopy(const wPtrArray *a);
int wPtrArrayCount(const wPtrArray *a);
int wPtrArrayAddSlot(wPtrArray *a);
void *wPtrArrayGet(const wPtrArray *a, int n);
void wPtrArraySet(wPtrArray *a, int n, void *value);
void wPtrArrayInsert(wPtrArray *a, int n, void *value);
void wPtrArrayDelete(wPtrArray *a, int n);
int wPtrArrayPush(wPtrArray *a, void *value);
void *wPtrArrayPeek(const wPtrArray *a, int k);
void wPtrArrayAddToTop(wPtrArray *a, intptr_t k);
void *wPtrArrayPop(wPtrArray *a);
void wPtrArrayDrop(wPtrArray *a, int n);
void wPtrArrayAppend(wPtrArray *a, const wPtrArray *other);
void wPtrArrayPrepend(wPtrArray *a, void *value);

// Slots may hold integers as well as pointers.
inline void *wIntToPtr(intptr_t v) { return reinterpret_cast<void *>(v); }
inline intptr_t wPtrToInt(const void *p) { return reinterpret_cast<intptr_t>(p); }

// NUL-terminated strings on the engine heap; the caller frees what a function returns.
char *wCStrDup(const char *text);
char *wCStrNew(size_t n);
char *wCStrAppend(char *str, const char *text);
char *wCStrAppendInt(char *str, int value);
char *wCStrAppendPtr(char *str, const void *ptr);
void wCStrLower(char *str);
char *wCStrLowerDup(const char *text);
