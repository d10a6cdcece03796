#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/error.h"
#include "engine/memory.h"

TEST(Memory, SmallAllocationIsThirtyTwoZeroBytes) {
    auto *p = static_cast<unsigned char *>(wMemAlloc(1));
    for (int i = 0; i < 32; ++i) EXPECT_EQ(p[i], 0);
    EXPECT_EQ(wMemRealloc(p, 0), p);  // resizing to 0 leaves the block unchanged
    p = static_cast<unsigned char *>(wMemRealloc(p, 4096));
    for (int i = 32; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
    EXPECT_EQ(wMemFree(p), nullptr);
    EXPECT_EQ(wMemFree(nullptr), nullptr);
}

TEST(PtrArray, GrowthDoublesUpTo1024) {
    wPtrArray *a = wPtrArrayNew(0);
    EXPECT_EQ(a->free, 32);
    wPtrArrayFree(a);

    a = wPtrArrayNew(1);
    // Each growth adds twice the count, at most 1024 slots.
    int growths = 0;
    while (a->count < 5000) {
        int before = a->count + a->free;
        bool full = a->free == 0;
        int count = a->count;
        wPtrArrayPush(a, nullptr);
        if (full) {
            ++growths;
            int grow = count == 0 ? 32 : std::min(2 * count, 1024);
            ASSERT_EQ(a->count + a->free, before + grow) << count;
        }
    }
    EXPECT_GT(growths, 5);
    wPtrArrayFree(a);
}

TEST(PtrArray, BoundsAreIgnoredOrNull) {
    wPtrArray *a = wPtrArrayNew(0);
    int x = 1, y = 2, z = 3;
    wPtrArrayPrepend(a, &y);  // prepending to an empty array pushes
    wPtrArrayPush(a, &z);
    wPtrArrayPrepend(a, &x);
    ASSERT_EQ(a->count, 3);
    EXPECT_EQ(wPtrArrayGet(a, 1), &x);
    EXPECT_EQ(wPtrArrayGet(a, 0), nullptr);
    EXPECT_EQ(wPtrArrayGet(a, 4), nullptr);
    wPtrArraySet(a, 0, &z);
    wPtrArraySet(a, 4, &z);
    wPtrArrayInsert(a, 4, &z);  // count + 1 is not a place to insert
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(wPtrArrayPeek(a, 0), &z);
    EXPECT_EQ(wPtrArrayPeek(a, 2), &x);
    EXPECT_EQ(wPtrArrayPeek(a, 3), nullptr);
    wPtrArrayDrop(a, 0);
    wPtrArrayDrop(a, 4);
    EXPECT_EQ(a->count, 3);
    wPtrArrayDelete(a, 0);
    wPtrArrayDelete(a, 4);
    wPtrArrayDelete(a, 2);
    EXPECT_EQ(a->count, 2);
    EXPECT_EQ(wPtrArrayGet(a, 2), &z);
    wPtrArrayInsert(a, 2, &y);
    EXPECT_EQ(wPtrArrayGet(a, 2), &y);
    EXPECT_EQ(wPtrArrayGet(a, 3), &z);
    // Popped slots keep their contents for reuse.
    EXPECT_EQ(wPtrArrayPop(a), &z);
    EXPECT_EQ(a->slots[2], &z);
    wPtrArrayPush(a, wIntToPtr(5));
    wPtrArrayAddToTop(a, 3);
    EXPECT_EQ(wPtrToInt(wPtrArrayPeek(a, 0)), 8);
    wPtrArrayFree(a);
}

TEST(PtrArray, AppendAndCopy) {
    wPtrArray *a = wPtrArrayNew(1);
    int v[40];
    for (int &i : v) wPtrArrayPush(a, &i);
    wPtrArrayAppend(a, a);  // appending an array to itself doubles it
    ASSERT_EQ(a->count, 80);
    EXPECT_EQ(wPtrArrayGet(a, 41), &v[0]);
    wPtrArray *c = wPtrArrayCopy(a);
    EXPECT_EQ(c->count, 80);
    EXPECT_EQ(c->free, a->free);
    EXPECT_EQ(wPtrArrayGet(c, 80), &v[39]);
    wPtrArrayFree(c);
    wPtrArrayFree(a);
}

TEST(CStr, Helpers) {
    char *s = wCStrDup("Hola");
    s = wCStrAppend(s, " mundo ");
    s = wCStrAppendInt(s, -42);
    EXPECT_STREQ(s, "Hola mundo -42");
    wCStrLower(s);
    EXPECT_STREQ(s, "hola mundo -42");
    char *l = wCStrLowerDup("ABC\xC9");  // bytes above 127 are left alone in the C locale
    EXPECT_STREQ(l, "abc\xC9");
    wMemFree(l);
    wMemFree(s);
}

// A host that runs untrusted scripts sets a ceiling: growth past it is a catchable memory
// error and nothing is allocated; what is freed makes room again. (Each raised error keeps
// its text on the engine heap, so counts are compared between errors.)
TEST(Memory, CeilingRefusesGrowthWithACatchableError) {
    auto category = [](auto &&grow) {
        try {
            grow();
        } catch (const wError &e) {
            return e.category;
        }
        return -1;
    };
    size_t before = wMemInUse();
    void *a = wMemAlloc(1000);
    EXPECT_EQ(wMemInUse(), before + 1000);
    wMemSetLimit(before + 4096);

    EXPECT_EQ(category([] { wMemAlloc(size_t(1) << 40); }), W_ERR_MEMORY);
    EXPECT_EQ(category([&] { a = wMemRealloc(a, 8192); }), W_ERR_MEMORY);
    std::memset(a, 1, 1000);  // the refused resize left the block as it was

    before = wMemInUse();
    a = wMemRealloc(a, 3000);  // within the ceiling
    EXPECT_EQ(wMemInUse(), before + 2000);
    wMemFree(a);
    void *b = wMemAlloc(4000);  // room again once freed
    wMemFree(b);
    EXPECT_EQ(wMemInUse(), before - 1000);
    wMemSetLimit(0);
}
