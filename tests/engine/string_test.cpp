/*
 * Exercises the string operations on cells, from append and slices to searches, replacement and
 * iteration. Cells that hold the same text may share one reference-counted block, so an operation
 * that changes a cell must not write into a block another cell still uses. Many tests therefore
 * keep a second cell on the block and check that its value survives, or compare block pointers to
 * see that no needless copy was made. Positions count bytes from 1, and lengths do not depend on
 * NUL bytes.
 */
#include "tests/engine/cell_helpers.h"

using namespace cells;

namespace {

class StringTest : public StackTest {};

TEST_F(StringTest, AppendCopiesOnlyASharedBlock) {
    Cell a, b, tail;
    setText(a.get(), "ab");
    // Copying a cell shares the block and raises its count; no bytes are copied.
    wCellCopy(b.get(), a.get());
    EXPECT_EQ(a->string, b->string);
    setText(tail.get(), "cd");
    wStringAppend(a.get(), tail.get());
    EXPECT_EQ(bytes(a.get()), "abcd");
    EXPECT_EQ(bytes(b.get()), "ab");  // the other variable keeps its value
    // The append moved a to a block of its own, which leaves b as the only owner.
    EXPECT_EQ(b->string->refCount, 1);

    // Unshared: appended in place, also to itself.
    wStringAppend(a.get(), a.get());
    // Source and destination are the same block here, so the 4 source bytes must survive its
    // growth to 8.
    EXPECT_EQ(bytes(a.get()), "abcdabcd");
    // The terminating NUL has to follow the new length.
    EXPECT_EQ(wStringChars(a.get())[8], 0);

    // An empty destination shares the source; an empty source changes nothing.
    Cell e;
    setText(e.get(), "");
    wStringAppend(e.get(), b.get());
    EXPECT_EQ(e->string, b->string);
    setText(tail.get(), "");
    wStringAppend(b.get(), tail.get());
    EXPECT_EQ(bytes(b.get()), "ab");

    // A value of another type is appended as its text.
    Cell n;
    wCellSetNumber(n.get(), 2.5f);
    wStringAppend(b.get(), n.get());
    EXPECT_EQ(bytes(b.get()), "ab2.5");
    // The number is turned into text for the append only; the source cell keeps its type.
    EXPECT_EQ(n->type, W_NUMBER);
}

// Both bounds are inclusive and cut to the string: 4 to 100 gives bytes 4 to 6, and 0 to 3 gives 1
// to 3. A range with nothing in it, such as 5 to 2, gives an empty string.
TEST_F(StringTest, Slices) {
    struct Row {
        int32_t first, last;
        const char *result;
    } rows[] = {{0, 3, "abc"}, {4, 100, "def"}, {1, 6, "abcdef"}, {5, 2, ""}, {-10, -1, ""}, {6, 6, "f"}};
    Cell s;
    setText(s.get(), "abcdef");
    for (const Row &r : rows) {
        Cell d;
        wCellSlice(d.get(), s.get(), r.first, r.last);
        EXPECT_EQ(bytes(d.get()), r.result) << r.first << ".." << r.last;
    }
    Cell whole;
    wStringSlice(whole.get(), s.get(), 1, 6);
    EXPECT_EQ(whole->string, s->string);  // the whole string shares its block
    // The cell whole still shares this block, so the result needs a new one even though source and
    // destination are the same cell.
    wStringSlice(s.get(), s.get(), 2, 3);  // into the source itself
    EXPECT_EQ(bytes(s.get()), "bc");
    EXPECT_EQ(bytes(whole.get()), "abcdef");
}

// A fractional index is truncated, so 2.9 picks byte 2, and an index outside the string gives an
// empty string, not an error.
TEST_F(StringTest, Index) {
    Cell s;
    setText(s.get(), "abc");
    struct Row {
        float i;
        const char *result;
    } rows[] = {{0, ""}, {1, "a"}, {3, "c"}, {4, ""}, {2.9f, "b"}, {-1, ""}};
    for (const Row &r : rows) {
        // wCellIndex finds its indices on the data stack; its second argument says how many there
        // are.
        wStackPushNumber(r.i);
        EXPECT_EQ(bytes(wCellIndex(s.get(), 1)), r.result) << r.i;
    }
    wStackPushNumber(1);
    wStackPushNumber(2);
    EXPECT_EQ(caught([&] { wCellIndex(s.get(), 2); }), (Caught{1, "String espera 1 indice, no 2"}));
    // The error leaves both indices on the stack.
    wStackDropCells(2);
}

// A start below 1 counts as 1, and an empty needle is never found. The reverse search goes left
// from start: from 4 in "abcabc" the "bc" at 5 is out of reach, so it gives 2. Tally counts
// matches that do not overlap: "aa" in "aaaa" is 2 from position 1 and 1 from position 2.
TEST_F(StringTest, Searches) {
    struct Row {
        const char *what, *hay, *needle;
        int32_t start, expect;
    } rows[] = {
        {"instr", "abcabc", "", 1, 0},      {"instr", "abcabc", "bc", 3, 5}, {"instr", "abcabc", "bc", 1, 2},
        {"instr", "abcabc", "bc", -4, 2},   {"instr", "abcabc", "bc", 6, 0}, {"instr", "abcabc", "bc", 7, 0},
        {"instr", "ab", "abc", 1, 0},       {"instr", "", "a", 1, 0},
        {"instrrev", "abcabc", "bc", 6, 5}, {"instrrev", "abcabc", "bc", 4, 2}, {"instrrev", "abcabc", "bc", 1, 0},
        {"instrrev", "abcabc", "", 6, 0},   {"instrrev", "abcabc", "x", 6, 0},
        {"tally", "aaaa", "aa", 1, 2},      {"tally", "aaaa", "aa", 2, 1},   {"tally", "aaaa", "", 1, 0},
        {"tally", "ab", "abc", 1, 0},       {"tally", "xaxa", "a", -3, 2},
    };
    for (const Row &r : rows) {
        Cell h, n;
        setText(h.get(), r.hay);
        setText(n.get(), r.needle);
        std::string w = r.what;
        int32_t got = w == "instr"      ? wStringInstr(h.get(), n.get(), r.start)
                      : w == "instrrev" ? wStringInstrRev(h.get(), n.get(), r.start)
                                        : wStringTally(h.get(), n.get(), r.start);
        EXPECT_EQ(got, r.expect) << w << "(" << r.hay << ", " << r.needle << ", " << r.start << ")";
    }
    // Bytes after a NUL are searched too.
    Cell h, n;
    // The explicit length keeps the byte after the NUL, which a plain C string would lose.
    setText(h.get(), std::string("a\0b", 3));
    setText(n.get(), "b");
    EXPECT_EQ(wStringInstr(h.get(), n.get(), 1), 3);
}

// Text before start is kept. Overlapping candidates are settled from the end: in "aaaa" from 2,
// the "aa" at 3 becomes "b" and the single "a" left at 2 is too short, giving "aab" where a
// forward pass would give "aba".
TEST_F(StringTest, Replace) {
    struct Row {
        const char *s, *find, *rep;
        int32_t start;
        const char *result;
    } rows[] = {
        {"aXbXc", "X", "YY", 3, "aXbYYc"}, {"aXbXc", "X", "YY", 1, "aYYbYYc"}, {"aXbXc", "X", "", 1, "abc"},
        {"aaaa", "aa", "b", 1, "bb"},      {"aaaa", "aa", "b", 2, "aab"},       {"abc", "", "z", 1, "abc"},
        {"ab", "abc", "z", 1, "ab"},       {"abc", "z", "y", 1, "abc"},        {"abc", "b", "y", 9, "abc"},
    };
    for (const Row &r : rows) {
        Cell s, f, p, d;
        setText(s.get(), r.s);
        setText(f.get(), r.find);
        setText(p.get(), r.rep);
        wStringReplace(d.get(), s.get(), f.get(), p.get(), r.start);
        EXPECT_EQ(bytes(d.get()), r.result) << r.s << " " << r.find << "->" << r.rep << " from " << r.start;
        // These rows find nothing to replace, because the text to find is empty, absent or too
        // long, or start lies past the end.
        if (std::string(r.s) == r.result) {
            EXPECT_EQ(d->string, s->string);  // no change: the same block
        }
    }
    // Other values are replaced in their text.
    Cell n, f, p, d;
    wCellSetNumber(n.get(), 1.5f);
    setText(f.get(), ".");
    setText(p.get(), ",");
    wStringReplace(d.get(), n.get(), f.get(), p.get(), 1);
    EXPECT_EQ(bytes(d.get()), "1,5");
}

// Spaces, tabs, CR and LF are all trimmed, but blanks inside the text stay.
TEST_F(StringTest, TrimAndCase) {
    struct Row {
        const char *s, *left, *right;
    } rows[] = {{"   ", "", ""}, {" \t a b \r\n", "a b \r\n", " \t a b"}, {"ab", "ab", "ab"}, {"", "", ""}};
    for (const Row &r : rows) {
        Cell l, rr, shared;
        setText(l.get(), r.s);
        wCellCopy(shared.get(), l.get());
        // Three cells now share one block, so each trim has to leave the other two unchanged.
        wCellCopy(rr.get(), l.get());
        wStringTrimLeft(l.get());
        wStringTrimRight(rr.get());
        EXPECT_EQ(bytes(l.get()), r.left);
        EXPECT_EQ(bytes(rr.get()), r.right);
        EXPECT_EQ(bytes(shared.get()), r.s);  // a shared copy is not touched
    }
    Cell s, other;
    setText(s.get(), "Canci\xF3n 1a");
    wCellCopy(other.get(), s.get());
    wStringUpper(s.get());
    EXPECT_EQ(bytes(s.get()), "CANCI\xF3N 1A");  // bytes above 127 stay as they are
    // Works on the upper-case result, so the capital C of the original does not come back.
    wStringLower(s.get());
    EXPECT_EQ(bytes(s.get()), "canci\xF3n 1a");
    EXPECT_EQ(bytes(other.get()), "Canci\xF3n 1a");
}

TEST_F(StringTest, RepeatAndReverse) {
    Cell s, d;
    setText(s.get(), "ab");
    wStringRepeat(d.get(), s.get(), 3);
    EXPECT_EQ(bytes(d.get()), "ababab");
    wStringRepeat(d.get(), s.get(), 0);
    EXPECT_EQ(bytes(d.get()), "");
    wStringRepeat(d.get(), s.get(), -2);
    EXPECT_EQ(bytes(d.get()), "");
    // 2 bytes times 2000000000 is more than a signed 32-bit length can hold, so the size must be
    // checked before anything is written.
    EXPECT_EQ(caught([&] { wStringRepeat(d.get(), s.get(), 2000000000); }).category, W_ERR_MEMORY);
    setText(s.get(), "abc");
    wStringReverse(d.get(), s.get());
    EXPECT_EQ(bytes(d.get()), "cba");
    // Reversing into the source itself must not read bytes already overwritten.
    wStringReverse(s.get(), s.get());
    EXPECT_EQ(bytes(s.get()), "cba");
}

TEST_F(StringTest, IterationGivesPositionsAndCharacters) {
    Cell s, state, pos, ch;
    setText(s.get(), "xy");
    // The state cell carries the progress between calls and must be 0 to start, which is why it is
    // reset before the second pass. That pass gives no cell for the character and gets positions
    // only.
    wCellSetInteger(state.get(), 0);
    std::string seen;
    while (wCellIterate(s.get(), state.get(), pos.get(), ch.get())) seen += text(pos.get()) + bytes(ch.get()) + " ";
    EXPECT_EQ(seen, "1x 2y ");
    wCellSetInteger(state.get(), 0);
    seen.clear();
    while (wCellIterate(s.get(), state.get(), pos.get(), nullptr)) seen += text(pos.get()) + " ";
    EXPECT_EQ(seen, "1 2 ");
}

TEST_F(StringTest, CountsBytesNotCharacters) {
    Cell s;
    // Seven bytes, a NUL and an x make 9; the count does not stop at the NUL.
    setText(s.get(), std::string("canci\xF3n\0x", 9));
    EXPECT_EQ(wCellCount(s.get()), 9);
    EXPECT_TRUE(wCellIsTrue(s.get()));
    Cell c;
    wCellClone(c.get(), s.get());
    // Unlike wCellCopy, a clone gets a block of its own.
    EXPECT_NE(c->string, s->string);
    EXPECT_EQ(bytes(c.get()), bytes(s.get()));
}

}  // namespace
