#include <gtest/gtest.h>

#include "engine/text.h"

TEST(Text, LiteralsAreCp1252) {
    EXPECT_STREQ("canción"_cp, "canci\xF3n");
    EXPECT_STREQ("¿Ñandú? €"_cp, "\xBF\xD1" "and\xFA? \x80");
}

TEST(Text, FileTextRule) {
    struct Case { std::string in, out; } cases[] = {
        {"\xEF\xBB\xBFhola", "hola"},                // byte-order mark skipped
        {"canci\xC3\xB3n", "canci\xF3n"},            // valid UTF-8 becomes CP1252
        {"canci\xF3n", "canci\xF3n"},                // anything else byte for byte
        {"\xE2\x82\xAC \xE4\xB8\x80", "\x80 ?"},     // a character CP1252 lacks becomes ?
        {"plain", "plain"},
    };
    for (const auto &c : cases) EXPECT_EQ(wFileTextToCp1252(c.in), c.out) << c.in;
}

TEST(Text, ConsoleIsUtf8) {
    EXPECT_EQ(wCp1252ToUtf8("canci\xF3n \x80"), "canci\xC3\xB3n \xE2\x82\xAC");
}
