// Script data files: the 32 numbered slots, the file builtins called the way the engine
// calls them, and console output.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/builtin_table.h"
#include "tests/engine/cell_helpers.h"
#include "engine/files.h"
#include "engine/source.h"
#include "tests/support/temp_folder.h"
#include "engine/text.h"

using namespace cells;

namespace {

// An argument of a builtin call: a number or the bytes of a string.
using Arg = std::variant<double, std::string>;

// Gives a test its own script folder and calls builtins through the engine's stack. The file
// slots, the stack, the current frame and wScriptFolder are global, so SetUp and TearDown bracket
// the changes made to them.
class FileTest : public StackTest {
  protected:
    TempFolder tmp;
    // A member and not a local of call(), because wCurrentFrame still points to it after call()
    // has returned.
    wFrame frame{};
    char *savedFolder = nullptr;

    void SetUp() override {
        StackTest::SetUp();
        // call() jumps through the routine pointers of wBuiltinTable, so the file builtins have to
        // be bound before a test uses one.
        wBindFileBuiltins();
        savedFolder = wScriptFolder;
        // This must be a heap copy, since TearDown passes it to wMemFree. The previous pointer is
        // kept aside and put back there.
        wScriptFolder = wCStrDup(tmp.folder().c_str());
    }
    void TearDown() override {
        // Open slots would carry over to the next test, where slot 1 is expected to be free.
        wFileCloseAll();
        wMemFree(wScriptFolder);
        wScriptFolder = savedFolder;
        StackTest::TearDown();
    }

    // Calls a builtin by name as the engine does (frame with the argument count, one result
    // settled) and returns the result's quoted text ("nothing" when it yields none).
    std::string call(const char *name, const std::vector<Arg> &args) {
        int row = wBuiltinFind(name);
        EXPECT_GE(row, 0) << name;
        // Cells above this height belong to the call: first its arguments, later its result. Both
        // ways out of the call bring the stack back to this level.
        int32_t base = wStackHeight();
        for (const Arg &a : args) {
            // Script numbers are floats; Arg holds a double so that tests can pass plain literals
            // such as 5.0.
            if (auto *n = std::get_if<double>(&a))
                wStackPushNumber(static_cast<float>(*n));
            else
                setText(wStackPush(), std::get<std::string>(a));
        }
        frame.argc = static_cast<int32_t>(args.size());
        wCurrentFrame = &frame;
        // A builtin that raises leaves its arguments on the stack. Tests go on after an expected
        // error, so the cells must be dropped before the exception is passed on.
        try {
            wBuiltinTable[row].routine();
        } catch (...) {
            wStackDropCells(wStackHeight() - base);  // what the error handler does
            throw;
        }
        // Settling leaves one cell above base whether or not the routine pushed a result, so the
        // pop below is valid in both cases. Without a result that cell has type W_NOTHING.
        wStackSettle(base, 1);
        wCell *r = wStackPop();
        // Quoting keeps types apart in the expectations: the number 1 gives 1, the string gives
        // "1" with its quotes.
        std::string s = r->type == W_NOTHING ? "nothing" : text(r, 1);
        // The popped cell is cleared after its text has been copied into s, because clearing gives
        // up its content.
        wCellClear(r);
        return s;
    }
    Caught error(const char *name, const std::vector<Arg> &args) {
        return caught([&] { call(name, args); });
    }
    // Gives a full path, which is used as it stands and not looked up in the script folder.
    std::string path(const std::string &name) const { return (tmp.path / name).string(); }
};

Caught fileError(const std::string &message) { return {W_ERR_FILE, message}; }

TEST_F(FileTest, SlotNumbersAreChecked) {
    tmp.write("a.txt", "x");
    // Slots run from 1 to 32, so 0 and 33 are the nearest wrong numbers on either side.
    EXPECT_EQ(caught([] { wFileOpen("a.txt", W_FILE_INPUT, 0); }), fileError("Numero de fichero erroneo #0"));
    EXPECT_EQ(caught([] { wFileOpen("a.txt", W_FILE_INPUT, 33); }), fileError("Numero de fichero erroneo #33"));
    EXPECT_EQ(caught([] { wFileOpen("a.txt", 3, 1); }), fileError("Modo de fichero desconocido"));
    wFileOpen("a.txt", W_FILE_INPUT, 32);
    EXPECT_EQ(caught([] { wFileOpen("a.txt", W_FILE_INPUT, 32); }), fileError("El fichero #32 ya ha sido abierto"));
    // A number in range but not open gets a different message from a number out of range.
    EXPECT_EQ(error("loc", {5.0}), fileError("El fichero #5 no ha sido abierto"));
    // Closing forgives a slot that is not open, but a number out of range is still an error.
    EXPECT_EQ(error("fclose", {33.0}), fileError("Numero de fichero erroneo #33"));
    // Closing a slot that is not open does nothing; a closed slot is free again.
    EXPECT_EQ(call("fclose", {5.0}), "nothing");
    EXPECT_EQ(call("fclose", {32.0}), "nothing");
    EXPECT_EQ(call("fclose", {32.0}), "nothing");
    EXPECT_EQ(wFileFreeNumber(), 1);
}

TEST_F(FileTest, FreefileIsZeroOnceAll32AreOpen) {
    tmp.write("a.txt", "x");
    for (int n = 1; n <= 32; ++n) {
        // freefile reports the lowest free slot without taking it, and the fopen that follows uses
        // that same number.
        EXPECT_EQ(call("freefile", {}), std::to_string(n));
        EXPECT_EQ(call("fopen", {"a.txt", "r"}), std::to_string(n));
    }
    EXPECT_EQ(call("freefile", {}), "0");
    // With no slot left the search gives 0, and the ordinary slot check then refuses it as #0.
    EXPECT_EQ(error("fopen", {"a.txt", "r"}), fileError("Numero de fichero erroneo #0"));
    // Freeing a slot in the middle shows that the search starts again from the lowest number and
    // does not count on from the last one used.
    call("fclose", {7.0});
    EXPECT_EQ(call("freefile", {}), "7");
}

TEST_F(FileTest, OpenFailures) {
    tmp.write("sub/b.txt", "x");
    // The mode is checked before the file is touched: a.txt does not exist here, yet the error is
    // about the mode.
    EXPECT_EQ(error("fopen", {"a.txt", "x"}), fileError("Modo de acceso a ficheros desconocido"));
    EXPECT_EQ(error("fopen", {"a.txt", ""}), fileError("Modo de acceso a ficheros desconocido"));
    EXPECT_EQ(error("fopen", {"falta.txt", "r"}), fileError("Error abriendo el fichero #1"));
    // A folder opens like a file on this system; for a script it is no file.
    EXPECT_EQ(error("fopen", {"sub", "r"}), fileError("Error abriendo el fichero #1"));
    EXPECT_EQ(error("fopen", {"sub", "w"}), fileError("Error abriendo el fichero #1"));
    // The failed opens above must not keep their slot, or this would give a higher number.
    EXPECT_EQ(wFileFreeNumber(), 1);
}

TEST_F(FileTest, BareNamesAreSoughtInTheScriptFolder) {
    tmp.write("datos.txt", "uno\n");
    tmp.write("sub/datos.txt", "dos\n");
    wTextHold bare(wFileResolvePath("datos.txt"));
    EXPECT_EQ(bare.text, path("datos.txt"));
    wTextHold relative(wFileResolvePath("sub/datos.txt"));
    EXPECT_STREQ(relative.text, "sub/datos.txt");  // relative to the working folder
    // A backslash counts as a folder separator too, so this name is not bare and comes back
    // unchanged.
    wTextHold back(wFileResolvePath("sub\\datos.txt"));
    EXPECT_STREQ(back.text, "sub\\datos.txt");

    EXPECT_EQ(call("fopen", {"datos.txt", "r"}), "1");
    EXPECT_EQ(call("fgets", {1.0}), "\"uno\"");
    // Both files have the same base name. Reading "dos" proves that the full path was used and not
    // the copy in the script folder.
    EXPECT_EQ(call("fopen", {path("sub/datos.txt"), "r"}), "2");
    EXPECT_EQ(call("fgets", {2.0}), "\"dos\"");

    char *folder = wScriptFolder;
    wScriptFolder = nullptr;  // before the driver sets it, names are used as they are
    wTextHold asIs(wFileResolvePath("datos.txt"));
    EXPECT_STREQ(asIs.text, "datos.txt");
    // The pointer has to come back before the test ends, because TearDown frees whatever
    // wScriptFolder holds.
    wScriptFolder = folder;
}

TEST_F(FileTest, FileexistsAnswersOnlyForFiles) {
    tmp.write("f.txt", "");
    std::filesystem::create_directory(tmp.path / "carpeta");
    // A bare name, sought in the script folder, and the full path of the same item must give the
    // same answer; folders give 0 both ways.
    struct Row {
        std::string name;
        const char *expected;
    } rows[] = {
        {"f.txt", "1"},              {path("f.txt"), "1"}, {"carpeta", "0"}, {path("carpeta"), "0"},
        {"no.txt", "0"},             {"", "0"},
    };
    for (const Row &r : rows) EXPECT_EQ(call("fileexists", {r.name}), r.expected) << r.name;
    EXPECT_TRUE(wFileExists("f.txt"));
    EXPECT_FALSE(wFileExists(nullptr));
}

TEST_F(FileTest, ReadingLinesBytesAndPositions) {
    // Eight bytes, counted from 1: a 1, b 2, CR 3, LF 4, c 5, d 6, LF 7, x 8. The positions below
    // follow from this.
    tmp.write("l.txt", "ab\r\ncd\nx");
    EXPECT_EQ(call("fopen", {"l.txt", "r"}), "1");
    EXPECT_EQ(call("loc", {1.0}), "1");
    EXPECT_EQ(call("lof", {1.0}), "8");
    EXPECT_EQ(call("eof", {1.0}), "0");
    EXPECT_EQ(call("loc", {1.0}), "1");  // eof reads nothing away
    EXPECT_EQ(call("readbyte", {1.0}), "97");
    EXPECT_EQ(call("readbyte", {1.0}), "98");
    // Bytes are read raw, so the CR that fgets folds away shows up here as 13.
    EXPECT_EQ(call("readbyte", {1.0}), "13");
    EXPECT_EQ(call("loc", {1.0}), "4");
    // With one argument seek returns the current position; with two it moves there and returns 0,
    // or -1 on failure.
    EXPECT_EQ(call("seek", {1.0}), "4");
    EXPECT_EQ(call("seek", {1.0, 1.0}), "0");
    EXPECT_EQ(call("fgets", {1.0}), "\"ab\"");  // CR LF folded
    EXPECT_EQ(call("fgets", {1.0}), "\"cd\"");
    EXPECT_EQ(call("fgets", {1.0}), "\"x\"");   // last line without a line end
    EXPECT_EQ(call("eof", {1.0}), "-1");
    // At the end of the file readbyte returns -1, while fgets raises an error, so a script has to
    // test eof before it asks for a line.
    EXPECT_EQ(call("readbyte", {1.0}), "-1");
    EXPECT_EQ(error("fgets", {1.0}), fileError("Error al leer desde el fichero"));
    EXPECT_EQ(call("lof", {1.0}), "8");
    // Position 7 is the second LF, which is why the next byte is 10.
    EXPECT_EQ(call("seek", {1.0, 7.0}), "0");
    EXPECT_EQ(call("readbyte", {1.0}), "10");
    EXPECT_EQ(call("seek", {1.0, 0.0}), "-1");  // before the start
}

TEST_F(FileTest, EofOfEmptyAndOutputFiles) {
    tmp.write("vacio.txt", "");
    EXPECT_EQ(call("fopen", {"vacio.txt", "r"}), "1");
    EXPECT_EQ(call("eof", {1.0}), "-1");
    EXPECT_EQ(call("fopen", {"salida.txt", "w"}), "2");
    // A file open for output reports its end both before and after a write, so a read loop on it
    // stops at once.
    EXPECT_EQ(call("eof", {2.0}), "-1");
    EXPECT_EQ(call("fputs", {2.0, "abc"}), "nothing");
    EXPECT_EQ(call("eof", {2.0}), "-1");
    // Three bytes were written, so the next position is 4, counted from 1 as when reading.
    EXPECT_EQ(call("loc", {2.0}), "4");
}

TEST_F(FileTest, WritingKeepsBytesAsTheyAre) {
    // Data files are bytes: CP1252 text is written unconverted, a NUL byte included.
    std::string text = std::string("canci") + "ó"_cp + "n" + std::string(1, '\0') + "\n";
    EXPECT_EQ(call("fopen", {"w.dat", "w"}), "1");
    EXPECT_EQ(call("fputs", {1.0, text}), "nothing");
    // 511 is 1FF in hexadecimal; its low 8 bits are FF, the byte expected at the end of the file.
    EXPECT_EQ(call("writebyte", {1.0, 511.0}), "0");  // the low 8 bits
    EXPECT_EQ(call("fclose", {1.0}), "nothing");
    EXPECT_EQ(tmp.read("w.dat"), text + "\xFF");

    EXPECT_EQ(call("fopen", {"w.dat", "a"}), "1");
    // With -1 the length is taken from the terminating NUL, which suits a literal but not text
    // with a NUL inside.
    wFilePrintString(1, "fin", -1);
    EXPECT_EQ(call("writebyte", {1.0, 65.0}), "0");
    wFileClose(1);
    EXPECT_EQ(tmp.read("w.dat"), text + "\xFF" + "finA");

    // Output empties an existing file.
    EXPECT_EQ(call("fopen", {"w.dat", "w"}), "1");
    wFileClose(1);
    EXPECT_EQ(tmp.read("w.dat"), "");
}

TEST_F(FileTest, ModeErrors) {
    tmp.write("in.txt", "abc\n");
    // One slot for each mode: 1 reads, 2 writes and 3 appends. The checks below refer to these
    // numbers.
    EXPECT_EQ(call("fopen", {"in.txt", "r"}), "1");
    EXPECT_EQ(call("fopen", {"out.txt", "w"}), "2");
    EXPECT_EQ(call("fopen", {"app.txt", "a"}), "3");
    const Caught wrongMode = fileError("Modo erroneo de acceso a fichero");
    // Printing to an input slot gets a longer message that names slot and mode; fputs and
    // wFileOutputStream share it.
    const Caught printToInput = fileError(
        "Modo de acceso a fichero erroneo: El fichero #1 ha sido accedido con modo Input, no Output o Append");
    EXPECT_EQ(error("readbyte", {2.0}), wrongMode);
    EXPECT_EQ(error("readbyte", {3.0}), wrongMode);
    EXPECT_EQ(error("writebyte", {1.0, 65.0}), wrongMode);
    // lof and seek are refused on slots open for writing, although loc and eof do answer there.
    EXPECT_EQ(error("lof", {2.0}), wrongMode);
    EXPECT_EQ(error("seek", {3.0, 1.0}), wrongMode);
    EXPECT_EQ(error("fputs", {1.0, "x"}), printToInput);
    EXPECT_EQ(caught([] { wFileOutputStream(1); }), printToInput);
    EXPECT_EQ(error("fgets", {2.0}), fileError("El fichero #2 no ha sido abierto en modo Input"));
    EXPECT_EQ(caught([] { wFileInputStream(3); }), fileError("El fichero #3 no ha sido abierto en modo Input"));
    EXPECT_NE(wFileOutputStream(2), nullptr);
    EXPECT_NE(wFileOutputStream(3), nullptr);
    // Nothing was written by the refused calls.
    wFileCloseAll();
    EXPECT_EQ(tmp.read("in.txt"), "abc\n");
    EXPECT_EQ(wFileFreeNumber(), 1);
}

TEST_F(FileTest, PrintCellWritesTheTextOfAValue) {
    EXPECT_EQ(call("fopen", {"p.txt", "w"}), "1");
    std::FILE *f = wFileOutputStream(1);
    Cell n, s, l;
    wCellSetNumber(n.get(), 2.5f);
    // The length is given because the string has a NUL inside. The three bytes must reach the
    // file, so printing may not stop at the NUL.
    setText(s.get(), std::string("a\0b", 3));
    wCellSetList(l.get(), 0);
    Cell one;
    wCellSetNumber(one.get(), 1);
    wCellAppend(l.get(), one.get());
    wPrintCell(f, n.get(), 0);
    wPrintCell(f, s.get(), 0);
    // The last argument 1 asks for the quoted form, 0 for the plain one.
    wPrintCell(f, s.get(), 1);
    wPrintCell(f, l.get(), 0);
    // Closing writes out what the stream still buffers, so it must come before the file is read.
    wFileClose(1);
    std::string expected = "2.5" + std::string("a\0b", 3) + text(s.get(), 1) + text(l.get(), 0);
    EXPECT_EQ(tmp.read("p.txt"), expected);
}

TEST_F(FileTest, ConsoleOutputIsUtf8) {
    testing::internal::CaptureStdout();
    // Unlike data files, the console gets its CP1252 text converted to UTF-8.
    wConsoleWrite("canción "_cp);
    Cell s;
    setText(s.get(), "ñ"_cp);
    // A null stream stands for the console, so this cell's text is converted as well.
    wPrintCell(nullptr, s.get(), 0);
    wConsolePrintf(" %d|%s", 7, "é"_cp);
    // At most 1023 bytes of formatted text.
    wConsolePrintf("%s", std::string(2000, 'x').c_str());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "canción ñ 7|é" + std::string(1023, 'x'));
}

TEST_F(FileTest, FoldersAndRenames) {
    std::string dir = path("nueva");
    EXPECT_EQ(call("direxists", {dir}), "0");
    EXPECT_EQ(call("mkdir", {dir}), "1");
    // mkdir returns 0 both when the folder exists and, below, when its parent is missing.
    EXPECT_EQ(call("mkdir", {dir}), "0");
    EXPECT_EQ(call("direxists", {dir}), "1");
    EXPECT_EQ(call("mkdir", {path("no/existe")}), "0");
    tmp.write("f.txt", "1");
    EXPECT_EQ(call("direxists", {path("f.txt")}), "0");
    // The file moves into the new folder, which makes the first rmdir fail. The steps build on
    // each other, so their order matters.
    EXPECT_EQ(call("rename", {path("f.txt"), path("nueva/g.txt")}), "nothing");
    EXPECT_TRUE(tmp.exists("nueva/g.txt"));
    EXPECT_EQ(call("rmdir", {dir}), "0");  // not empty
    EXPECT_EQ(call("kill", {path("nueva/g.txt")}), "nothing");
    EXPECT_FALSE(tmp.exists("nueva/g.txt"));
    EXPECT_EQ(call("kill", {path("nueva/g.txt")}), "nothing");  // failures are silent
    EXPECT_EQ(call("rename", {path("x"), path("y")}), "nothing");
    EXPECT_EQ(call("kill", {dir}), "nothing");  // kill deletes files only
    EXPECT_EQ(call("direxists", {dir}), "1");
    EXPECT_EQ(call("rmdir", {dir}), "1");
    EXPECT_EQ(call("direxists", {dir}), "0");
    // A CP1252 name reaches the system as UTF-8.
    EXPECT_EQ(call("mkdir", {path("año"_cp)}), "1");
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path / "año"));
}

TEST_F(FileTest, BuiltinsNotAvailable) {
    // Both names are found in the table and fail when called, with the internal category and not
    // the file one.
    EXPECT_EQ(error("chdir", {"x"}), (Caught{W_ERR_INTERNAL, "ChDir esta por implementar"}));
    EXPECT_EQ(error("hasdir", {}), (Caught{W_ERR_INTERNAL, "Dir esta por implementar"}));
}

}  // namespace
