/*
 * Checks how source text becomes the engine's numbered table of lines: cutting text at line ends,
 * loading files with their includes, and adding single lines directly. The tests fill the table
 * through wSourceLoad, wSourceInclude, wSourceAddLine or wSourceAdoptLine, then compare a copy
 * taken by table() with the expected file, number and text. The table, the script folder and the
 * project mode are globals, so the fixture resets them around each test. Errors are compared as
 * one string that raised() builds from category and message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/error.h"
#include "engine/host.h"
#include "engine/source.h"
#include "tests/support/temp_folder.h"
#include "engine/text.h"
#include "engine/text_lines.h"

namespace {

// Holds copies of a table entry's strings, so equality compares contents rather than pointers. The
// entry's origin is not part of it; tests that care about origin read the entry itself.
struct Line {
    std::string file;
    int32_t number;
    std::string text;
    bool operator==(const Line &) const = default;
};

// GoogleTest uses this to print mismatches. The brackets make blanks and the line end kept in the
// text visible.
std::ostream &operator<<(std::ostream &os, const Line &l) {
    return os << l.file << ":" << l.number << " [" << l.text << "]";
}

// Positions in the table run from 1 to wSourceCount() inclusive, unlike the vector built here.
std::vector<Line> table() {
    std::vector<Line> v;
    for (int32_t i = 1; i <= wSourceCount(); ++i) {
        wSourceLine *l = wSourceGetLine(i);
        v.push_back({l->fileName, l->number, l->text});
    }
    return v;
}

class Source : public ::testing::Test {
protected:
    void SetUp() override { wSourceInit(); }
    void TearDown() override {
        // setFolder frees whatever this pointer holds, so it must not keep the old block; it takes
        // what wMemFree returns.
        wScriptFolder = static_cast<char *>(wMemFree(wScriptFolder));
        modoProyecto = 0;
        wSourceInit();
    }
    // The engine joins folder and file name with nothing in between, so f has to end in a slash.
    void setFolder(const std::string &f) {
        wMemFree(wScriptFolder);
        wScriptFolder = wCStrDup(f.c_str());
    }
    // Runs `body`, which must raise; returns "category:message".
    template <class F>
    std::string raised(F body) {
        try {
            body();
        } catch (const wError &e) {
            return std::to_string(e.category) + ":" + e.message;
        }
        // Has no category prefix, so a body that fails to raise can never match an expected error.
        return "no error";
    }
};

// CR LF and LF CR each count as one end, and so does a CR or LF alone; pairs are formed from left
// to right. An end closes a line and does not open another: "\n" is one empty line, while "" has
// no lines.
TEST(LineEnd, TextsAreCutByOneRule) {
    struct Case {
        std::string in;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb\n\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},  // LF CR, then LF
        {"a\r\n\rb", {"a", "", "b"}},  // CR LF, then CR
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {std::string("a\0b\rc", 5), {"a", "c"}},  // a NUL ends the line's text
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wTextLines(c.in), c.lines) << c.in;
        // The same lines in one block, each a C string ending in one LF.
        const wTextBlock block = wTextBlockOf(c.in);
        std::vector<std::string> inBlock;
        // The last byte is cut off unseen here; the loop further down checks that it was the LF.
        for (const char *line : block.lines) inBlock.emplace_back(line, std::strlen(line) - 1);
        EXPECT_EQ(inBlock, c.lines) << c.in;
        for (const char *line : block.lines) EXPECT_EQ(line[std::strlen(line) - 1], '\n') << c.in;
    }
}

// A missing end is added and a two-byte end shrinks to LF, but a lone CR at the end stays and gets
// no LF, although wTextLines would cut there.
TEST(LineEnd, OneLineKeepsOneEnd) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"abc\r\n", "abc\n"}, {"abc\n\r", "abc\n"}, {"abc", "abc\n"},  {"", "\n"},
        {"abc\n", "abc\n"},   {"abc\r", "abc\r"},   {"\r\n", "\n"},     {"a\r\r", "a\r\r"},
    };
    for (const Case &c : cases) {
        std::string text = c.in;
        wLineNormalizeEnd(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST_F(Source, IncludesSplicedOnceWithTheirLineNumbers) {
    std::string dir = std::string(TARVO_TEST_DATA) + "/engine/fixtures/include/";
    setFolder(dir);
    // Not found as given from the working folder: opened inside the script folder.
    wSourceLoad("main.bas", 0);
    std::string m = dir + "main.bas", a = dir + "a.inc", b = dir + "b.inc";
    // Numbers count lines within their own file, so they jump where a line leaves no entry:
    // main.bas shows 1, 3 and 5, a.inc 1 and 4.
    std::vector<Line> expected = {
        {m, 1, "' principal\n"}, {a, 1, "a1\n"},      {b, 1, "b1\n"},
        {a, 4, "a4\n"},          {m, 3, "print 1\n"}, {m, 5, "print 2\n"},
    };
    EXPECT_EQ(table(), expected);
    EXPECT_EQ(wSourceFiles->count, 3);
    // Loading the main file again adds nothing.
    wSourceLoad("main.bas", 0);
    EXPECT_EQ(wSourceCount(), 6);
    // Positions outside 1 to 6 give null instead of an error.
    EXPECT_EQ(wSourceGetLine(0), nullptr);
    EXPECT_EQ(wSourceLineText(7), nullptr);
}

TEST_F(Source, IncludeLineForms) {
    TempFolder t;
    t.write("x.inc", "x1\n");
    setFolder(t.folder());
    struct Case {
        const char *line;
        int handled;  // 1 include line, 0 ordinary line
    } cases[] = {
        {"include \"x.inc\"\n", 1},
        {"  \tInClUdE \"x.inc\" resto\n", 1},
        {"include\"x.inc\"\n", 0},  // no blank after the word
        {"includes \"x.inc\"\n", 0},
        {"inc \"x\"\n", 0},
        {"include\n", 0},  // too short to hold a name
    };
    // The result tells the caller whether the line was consumed. Case, leading blanks and text
    // after the closing quote do not matter.
    for (const Case &c : cases) EXPECT_EQ(wSourceInclude(c.line), c.handled) << c.line;
    EXPECT_EQ(wSourceCount(), 1);  // x.inc once, whatever the number of include lines

    // Once the word and a blank are there, the line is taken as an include, so missing quotes
    // raise instead of making it an ordinary line.
    EXPECT_EQ(raised([] { wSourceInclude("include x.inc\n"); }), "5:Error en Include, faltan comillas");
    EXPECT_EQ(raised([] { wSourceInclude("include \"x.inc\n"); }), "5:Error en Include, faltan comillas");
    // Empty quotes name no file: neither "" nor the folder itself opens.
    EXPECT_EQ(raised([] { wSourceInclude("include \"\"\n"); }),
              "7:Imposible acceder a \"\" o \"" + t.folder() + "\"");
}

// The message names the paths that were tried: one without a script folder, two with it.
TEST_F(Source, MissingFileMessages) {
    EXPECT_EQ(raised([] { wSourceLoad("no-existe.bas", 0); }), "7:Imposible acceder a \"no-existe.bas\"");
    setFolder("/no/hay/");
    EXPECT_EQ(raised([] { wSourceLoad("no-existe.bas", 0); }),
              "7:Imposible acceder a \"no-existe.bas\" o \"/no/hay/no-existe.bas\"");
}

TEST_F(Source, ProjectModeConsumesIncludeLines) {
    TempFolder t;
    std::string main = t.write("main.bas", "uno\ninclude \"no-existe.inc\"\ntres\n");
    // In this mode the include line is dropped without opening its file, which is why a name that
    // does not exist causes no error. The line after it keeps its number, 3.
    modoProyecto = 1;
    wSourceLoad(main.c_str(), 0);
    EXPECT_EQ(table(), (std::vector<Line>{{main, 1, "uno\n"}, {main, 3, "tres\n"}}));
    // Missing quotes are still an error.
    EXPECT_EQ(raised([] { wSourceInclude("include nada\n"); }), "5:Error en Include, faltan comillas");
}

// A UTF-8 mark is dropped and C3 B3 becomes the single byte F3, while bytes that are not valid
// UTF-8 are kept as they are. A last line without an end gets one.
TEST_F(Source, FileTextBecomesCp1252Lines) {
    TempFolder t;
    std::string longLine(5000, 'x');
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"utf8.bas", "\xEF\xBB\xBFprint \"canci\xC3\xB3n\"\r\n", {"print \"canci\xF3n\"\n"}},
        {"cp1252.bas", "a = \"\xF1\"\n\xE9", {"a = \"\xF1\"\n", "\xE9\n"}},
        {"long.bas", longLine + "\nfin", {longLine + "\n", "fin\n"}},
        {"ends.bas", "a\r\nb\n\rc\rd", {"a\n", "b\n", "c\n", "d\n"}},
        {"nul.bas", std::string("a\0b\nc\n", 6), {"a\n", "c\n"}},
    };
    for (const Case &c : cases) {
        // Each case expects its lines from position 1, so the previous file's entries must go.
        wSourceInit();
        std::string path = t.write(c.name, c.bytes);
        wSourceLoad(path.c_str(), 0);
        std::vector<Line> expected;
        for (size_t i = 0; i < c.lines.size(); ++i)
            expected.push_back({path, static_cast<int32_t>(i + 1), c.lines[i]});
        EXPECT_EQ(table(), expected) << c.name;
    }
}

// On Linux a folder can be opened for reading and only fails when read, so a successful open does
// not prove there is a file.
TEST_F(Source, FolderIsNoSourceFile) {
    TempFolder t;
    std::string dir = t.path.string();
    EXPECT_EQ(raised([&] { wSourceLoad(dir.c_str(), 0); }), "7:Imposible acceder a \"" + dir + "\"");
}

// Only regular files are source files: an include naming a device read until memory ran
// out, and a FIFO without a writer blocked the load for ever.
TEST_F(Source, DevicesAndPipesAreNoSourceFiles) {
    TempFolder t;
    const std::string fifo = t.folder() + "tuberia";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string &path : {std::string("/dev/zero"), fifo}) {
        const std::string main = t.write("main.zs", "include \"" + path + "\"\n");
        EXPECT_EQ(raised([&] { wSourceLoad(main.c_str(), 0); }), "7:Imposible acceder a \"" + path + "\"") << path;
        // Both rounds use the same main.zs path and a file already loaded is not loaded again, so
        // the table is emptied in between.
        wSourceInit();
    }
}

TEST_F(Source, DriverLinesGetALineEnd) {
    wSourceAddLine(1, wBookSourceName, "pag global");
    wSourceAddLine(2, wBookSourceName, "x = 1\r\n");
    EXPECT_EQ(table(), (std::vector<Line>{{"LIBRO", 1, "pag global\n"}, {"LIBRO", 2, "x = 1\n"}}));
}

TEST_F(Source, AnAdoptedLineGetsTheEndACopiedOneGets) {
    const char *texts[] = {"abc\r\n", "abc\n\r", "abc", "", "abc\n", "abc\r", "\r\n", "a\r\r"};
    int32_t n = 0;
    // Each text goes in twice, copied at an odd position and adopted at the next even one, so n -
    // 1 and n are always a pair.
    for (const char *t : texts) {
        wSourceAddLine(++n, wBookSourceName, t, "generado");
        // The table takes over both blocks, so they must come from wCStrDup and are not freed
        // here.
        wSourceAdoptLine(++n, wBookSourceName, wCStrDup(t), wCStrDup("generado"));
        EXPECT_STREQ(wSourceLineText(n), wSourceLineText(n - 1)) << t;
        EXPECT_STREQ(wSourceGetLine(n)->origin, "generado");
    }
    wSourceAdoptLine(++n, wBookSourceName, wCStrDup("x = 1\n"), nullptr);
    EXPECT_EQ(wSourceGetLine(n)->origin, nullptr);
}

TEST(InputLine, FileLinesWithoutTheirEndsThenAnError) {
    std::FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::string longLine(3000, 'y');
    // Covers a two-byte end, an empty line, a byte above 127, a line of 3000 bytes and a last line
    // without an end, which is still returned; only the read after it raises.
    std::string bytes = "uno\r\n\ndos \xE9\n" + longLine + "\nfin";
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    for (std::string expected : {std::string("uno"), std::string(), std::string("dos \xE9"), longLine, std::string("fin")})
        EXPECT_EQ(std::string(wFileInputLine(f)), expected);
    try {
        wFileInputLine(f);
        ADD_FAILURE() << "no error at end of file";
    } catch (const wError &e) {
        EXPECT_EQ(e.category, W_ERR_FILE);
        EXPECT_STREQ(e.message, "Error al leer desde el fichero");
    }
    std::fclose(f);
}

}  // namespace
