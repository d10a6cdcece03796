/*
 * Runs the string builtins through the BuiltinTest fixture and compares the printed form of each
 * result with the expected text. In that form strings stand in quotes, numbers stand bare and a
 * failed conversion reads as its message after [0]. Later tests also look at the type of the
 * result, at the cells left on the stack and at the variable an argument was copied from.
 */
#include "tests/engine/builtin_call.h"
#include "engine/text.h"

using namespace builtins;

namespace {

class StringBuiltins : public BuiltinTest {};

TEST_F(StringBuiltins, Characters) {
    // asc reads the first byte as signed, so \xE9 is 233 - 256 = -23. A number is turned into text
    // first: asc of 65 sees the 6 of "65" and gives 54. chr drops the fraction and keeps the low
    // byte, so 321.7 becomes 321, then 321 - 256 = 65, an A.
    const Case cases[] = {
        {"asc", {"abc"}, "97"},
        {"asc", {"\xE9t"}, "-23"},
        {"asc", {""}, "0"},
        {"asc", {65}, "54"},
        {"chr", {65}, "\"A\""},
        {"chr$", {233}, "\"\xE9\""},
        {"chr", {0}, "\"\""},
        {"chr", {321.7}, "\"A\""},
        {"lcase", {"AbC"}, "\"abc\""},
        {"lcase$", {"X"}, "\"x\""},
        {"ucase", {"abc"}, "\"ABC\""},
        {"ucase$", {12}, "\"12\""},
        {"ltrim", {"  a b "}, "\"a b \""},
        {"rtrim$", {"  a b \t\n"}, "\"  a b\""},
        {"trim", {" \ta b  "}, "\"a b\""},
        {"trim$", {"   "}, "\"\""},
        {"space", {3}, "\"   \""},
        {"space$", {-2}, "\"\""},
        {"reverse", {"abc"}, "\"cba\""},
        {"reverse$", {123}, "\"321\""},
        {"reverse", {""}, "\"\""},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
}

TEST_F(StringBuiltins, Slices) {
    // Positions count from 1. mid takes a start and a length, and a start below 1 gives an empty
    // string; substr takes a first and a last position, both included, and clips them to the text.
    // Start 2 plus length 2147483647 does not fit in 32 signed bits, so the length has to be
    // limited without forming that sum.
    const Case cases[] = {
        {"left", {"abc", 2}, "\"ab\""},
        {"left", {"abc", 5}, "\"abc\""},
        {"left$", {"abc", 0}, "\"\""},
        {"left", {"abc", -1}, "\"\""},
        {"right", {"abc", 2}, "\"bc\""},
        {"right", {"abc", 0}, "\"\""},
        {"right$", {"abc", 9}, "\"abc\""},
        {"right", {"abc", -4}, "\"\""},
        {"mid", {"abcdef", 3, 2}, "\"cd\""},
        {"mid", {"abcdef", 0}, "\"\""},
        {"mid", {"abcdef", -1, 3}, "\"\""},
        {"mid$", {"abcdef", 3}, "\"cdef\""},
        {"mid", {"abcdef", 5, 10}, "\"ef\""},
        {"mid", {"abcdef", 2, 0}, "\"\""},
        {"mid", {"abcdef", 2, -3}, "\"\""},
        {"mid", {"abcdef", 2, 2147483647.0}, "\"bcdef\""},
        {"mid", {"abcdef", 9}, "\"\""},
        {"mid", {12345, 2, 2}, "\"23\""},
        {"substr", {"abcdef", 2, 4}, "\"bcd\""},
        {"substr", {"abcdef", -5, 99}, "\"abcdef\""},
        {"substr", {"abcdef", 4, 2}, "\"\""},
        {"left", {"abc", "x"}, "[0] Imposible convertir String \"x\" a Number"},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name << " " << c.args.size();
}

TEST_F(StringBuiltins, Searches) {
    // Results are positions in the whole text, so a search from 3 in abcabc finds bc at 5. An
    // empty needle gives 0. For rinstr the match at 5 lies beyond a start of 4, which leaves 2.
    // tally counts matches that do not overlap: aaaa holds aa twice, not three times.
    const Case cases[] = {
        {"instr", {3, "abcabc", "bc"}, "5"},
        {"instr", {"abcabc", "bc"}, "2"},
        {"instr$", {"abc", "x"}, "0"},
        {"instr", {-4, "abcabc", "bc"}, "2"},
        {"instr", {9, "abc", "b"}, "0"},
        {"instr", {"abc", ""}, "0"},
        {"instr", {"a1b", 1}, "2"},
        {"rinstr", {"abcabc", "bc"}, "5"},
        {"rinstr", {4, "abcabc", "bc"}, "2"},
        {"rinstrev", {99, "abcabc", "bc"}, "5"},
        {"rinstrev", {"abc", ""}, "0"},
        {"rinstr", {0, "abc", "a"}, "0"},
        {"tally", {"abcabc", "bc"}, "2"},
        {"tally", {"aaaa", "aa"}, "2"},
        {"tally", {"abc", "x"}, "0"},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name << " " << c.args.size();
}

TEST_F(StringBuiltins, ReplaceAndRepeat) {
    // With a start of 3, replace keeps the dash at 2 and changes the one at 4. repeat takes a
    // number cell as a character code but an integer cell as text: 65 gives A, Arg::integer(65)
    // gives 65.
    const Case cases[] = {
        {"replace", {"a-b-c", "-", "+"}, "\"a+b+c\""},
        {"replace$", {"a-b-c", "-", "+", 3}, "\"a-b+c\""},
        {"replace", {"abc", "x", "y"}, "\"abc\""},
        {"replace", {"abc", "b", ""}, "\"ac\""},
        {"replace", {1231, 1, 9}, "\"9239\""},
        {"repeat", {3, 65}, "\"AAA\""},
        {"repeat$", {2, "ab"}, "\"abab\""},
        {"repeat", {0, "ab"}, "\"\""},
        {"repeat", {-1, 65}, "\"\""},
        {"repeat", {2, Arg::integer(65)}, "\"6565\""},
        {"repeat", {2.9, 66.6}, "\"BB\""},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name << " " << c.args.size();
}

TEST_F(StringBuiltins, Conversions) {
    const Case cases[] = {
        {"strconv", {3}, "\"3\""},
        {"str$", {2.5}, "\"2.5\""},
        {"tostring", {Arg::nothing()}, "\"Nothing\""},
        {"tostring$", {Arg::integer(-7)}, "\"-7\""},
        {"timevalue", {"hello"}, "[0] No se puede convertir string a datetime "},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
    EXPECT_EQ(call("tostring", {"x"}), "\"x\"");
    // resultType describes the latest call, so each check has to follow its own call directly.
    EXPECT_EQ(resultType, W_STRING);
    call("datevalue", {"12/25/2005"});
    EXPECT_EQ(resultType, W_DATETIME);
}

// strf turns its last argument into a string and takes nothing: the caller keeps the first.
TEST_F(StringBuiltins, StrfLeavesItsArguments) {
    EXPECT_EQ(call("strf", {"a", 2, 3, 4}, 3), "\"a\"");
    // The arguments are pushed by hand here so that the top cell can be read before any cell is
    // dropped. The frame must hold the count and be current before the routine runs.
    wStackPushNumber(1);
    wStackPushNumber(2);
    wStackPushNumber(3);
    wStackPushNumber(4);
    frame.argc = 4;
    wCurrentFrame = &frame;
    routine("strf")();
    EXPECT_EQ(cells::text(wStackPeek(0), 1), "\"4\"");
    wStackDropCells(4);
}

// The machine pushes a shared copy of a variable; changing the argument must not reach it.
TEST_F(StringBuiltins, SharedArgumentsKeepTheirValue) {
    cells::Cell v;
    cells::setText(v.get(), "  Hola mundo  ");
    const Case cases[] = {
        {"ucase", {Arg::copyOf(v.get())}, "\"  HOLA MUNDO  \""},
        {"lcase", {Arg::copyOf(v.get())}, "\"  hola mundo  \""},
        {"trim", {Arg::copyOf(v.get())}, "\"Hola mundo\""},
        {"ltrim", {Arg::copyOf(v.get())}, "\"Hola mundo  \""},
        {"rtrim", {Arg::copyOf(v.get())}, "\"  Hola mundo\""},
        {"left", {Arg::copyOf(v.get()), 6}, "\"  Hola\""},
        {"mid", {Arg::copyOf(v.get()), 3, 4}, "\"Hola\""},
        {"reverse", {Arg::copyOf(v.get())}, "\"  odnum aloH  \""},
        {"replace", {Arg::copyOf(v.get()), "o", "0"}, "\"  H0la mund0  \""},
        {"left", {Arg::copyOf(v.get()), 99}, "\"  Hola mundo  \""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
        EXPECT_EQ(cells::bytes(v.get()), "  Hola mundo  ") << c.name;
    }
    // A count of 1 means that v is the sole holder again: no call above has left a share of the
    // text behind.
    EXPECT_EQ(v->string->refCount, 1);
}

}  // namespace
