/*
 * Checks error raising and error reporting in two ways. The ErrorRaise tests run in this process:
 * they call wErrorRaise, catch the wError it throws and compare it with the last-error globals
 * wErrorCategory and wErrorMessage. The ErrorReport tests start the engine host as a child
 * process, because a reported error ends its process with exit code 1, and then compare standard
 * output, standard error and the wx.err log. Source lines, lexer position, wErrorVm and wIdeMode
 * are global, so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/error.h"
#include "engine/host.h"
#include "engine/lexer.h"
#include "tests/support/process.h"
#include "engine/source.h"
#include "tests/support/temp_folder.h"
#include "engine/text.h"

namespace {

// Engine text is CP1252 while the literals here are UTF-8, so it is converted before comparing.
std::string utf8(const char *cp) { return wCp1252ToUtf8(cp); }

// The engine host in a process of its own, in a fresh working folder.
struct HostRun {
    // The log wx.err lands in this folder, so a test reads it while its HostRun is still in scope.
    TempFolder dir;
    ProcessResult result;

    ProcessResult run(std::vector<std::string> args, const std::string &input = "") {
        // The program goes in front, so callers give just the host's own arguments: {"lex",
        // "a.bas"} becomes {host, "lex", "a.bas"}.
        args.insert(args.begin(), builtProgram("engine_error_host"));
        ProcessOptions opts;
        opts.workDir = dir.path.string();
        opts.input = input;
        return result = runProcess(args, opts);
    }
};

TEST(ErrorRaise, TitlesOfTheElevenCategories) {
    const char *titles[] = {
        "Error de conversión", "Error de índices",     "Error interno",
        "Error de número de argumentos", "Error de ejecución de comando", "Error de sintaxis",
        "Error no existe elemento", "Error de fichero", "Error de Memoria",
        "Error matemático", "Orden de operación no permitido",
    };
    // The category number is the index of its title, so the order of the array matters: 5 is
    // "Error de sintaxis".
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(utf8(wErrorTitle(i)), titles[i]) << i;
}

TEST(ErrorRaise, ThrowsWithTheLastErrorState) {
    wSourceInit();  // no source line: no position
    wLexerInit();
    std::string long1100(1100, 'z');
    try {
        wErrorRaise(W_ERR_INDEX, "%s", long1100.c_str());
    } catch (const wError &e) {
        // A message is cut to 1023 bytes without a further error: of the 1100 letters the last 77
        // are lost.
        EXPECT_EQ(std::string(e.message), std::string(1023, 'z'));
    }
    try {
        // The percent sign arrives inside an argument, so it is copied and not read as a
        // conversion.
        wErrorRaise(W_ERR_MATH, "%s %d", "100% de", 3);
    } catch (const wError &e) {
        EXPECT_EQ(e.category, W_ERR_MATH);
        EXPECT_STREQ(e.message, "100% de 3");
    }
    EXPECT_EQ(wErrorCategory, W_ERR_MATH);
    // The stored message ends in a newline, after which position lines can follow; the thrown one
    // has none.
    EXPECT_STREQ(wErrorMessage, "100% de 3\n");
    // RETHROW: the same category and text again.
    try {
        // It takes no arguments: category and text come from what the previous raise left in the
        // globals.
        wErrorRethrow();
    } catch (const wError &e) {
        EXPECT_EQ(e.category, W_ERR_MATH);
        EXPECT_STREQ(e.message, "100% de 3");
    }
    EXPECT_STREQ(wErrorMessage, "100% de 3\n");

    // A handler may raise and catch another error before it reads its own.
    try {
        wErrorRaise(W_ERR_FILE, "primero");
    } catch (const wError &outer) {
        try {
            wErrorRaise(W_ERR_INDEX, "segundo");
        } catch (const wError &) {
        }
        // The inner raise has overwritten the globals, but the outer exception holds its own text.
        // A handler that runs other code first must read the exception and not wErrorMessage.
        EXPECT_STREQ(outer.message, "primero");
        EXPECT_EQ(wErrorCategory, W_ERR_INDEX);
    }
}

TEST(ErrorRaise, PositionWhileCompilingAndWhileRunning) {
    wSourceInit();
    wSourceAddLine(1, "a.bas", "Sub f()");
    wSourceAddLine(2, "a.bas", "  x = 1 +");
    wLexerInit();
    while (wReadToken() != wTok::Eof) {}
    // At the end of the source the caret stands after the last line's text.
    try {
        wErrorRaise(W_ERR_SYNTAX, "Se esperaba %s", "una expresion");
    } catch (const wError &) {
    }
    EXPECT_STREQ(wErrorMessage,
                 "Se esperaba una expresion\nen el fichero \"a.bas\", linea 2:\n  x = 1 +\n          ^\n");

    // While a routine runs its position is the frame's, not the lexer's.
    struct Case {
        wErrorFrame frame;
        unsigned char ide;
        const char *message;
    } cases[] = {
        {{"f", 0}, 0, "m\nEn f()\n\n"},
        {{"f", 2}, 0, "m\nf() en el fichero \"a.bas\", linea 2:\n>   x = 1 +\n\n"},
        {{"f", 2}, 1, "m\n>   x = 1 +\nline->->  x = 1 +\n\n\n"},
        {{nullptr, 1}, 0, "m\nEn el fichero \"a.bas\", linea 1:\n> Sub f()\n\n"},
        {{nullptr, 0}, 0, "m\n\n"},
    };
    // Static, so that the lambda below can use it without a capture and still convert to a plain
    // function pointer.
    static wErrorFrame current;
    wErrorVm.frame = [](int depth, wErrorFrame *out) {
        *out = current;
        // One frame exists, at depth 0; false tells the caller that the stack ends there.
        return depth == 0;
    };
    for (const Case &c : cases) {
        current = c.frame;
        wIdeMode = c.ide;
        try {
            wErrorRaise(W_ERR_MATH, "m");
        } catch (const wError &) {
        }
        EXPECT_STREQ(wErrorMessage, c.message);
    }
    // Left in place, the callback would give this test's frame as the position of errors raised by
    // later tests.
    wErrorVm.frame = nullptr;
    wIdeMode = 0;
    wSourceInit();
    wLexerInit();
}

TEST(ErrorReport, CompileTimeErrorEndsTheProcess) {
    std::string line = "y = \"canción\\q\"";
    // Before the q stand 13 characters. In UTF-8 the ó takes two bytes, so counting those would
    // put the caret one column too far right.
    std::string caret = std::string(13, ' ') + "^\n";  // under the q, one byte per character
    std::string message = "Codigo de escape desconocido: \\q\n";
    struct Case {
        bool ide;
        // Standard error has the title in brackets on its own line and one more newline at the
        // end; the log puts title and message on one line. IDE mode replaces the file and line
        // heading with a "line->->" copy of the source line.
        std::string err, log;
    } cases[] = {
        {false,
         "[Error de sintaxis]\n" + message + "en el fichero \"a.bas\", linea 3:\n" + line + "\n" + caret + "\n",
         "Error de sintaxis: " + message + "en el fichero \"a.bas\", linea 3:\n" + line + "\n" + caret},
        {true,
         "[Error de sintaxis]\n" + message + line + "\n" + caret + "line->->" + line + "\n\n\n",
         "Error de sintaxis: " + message + line + "\n" + caret + "line->->" + line + "\n\n"},
    };
    for (const Case &c : cases) {
        HostRun h;
        h.dir.write("a.bas", "' prueba\r\nx = 1\r\n" + line + "\r\n");
        std::vector<std::string> args = {"lex", "a.bas"};
        // The host looks for -i just in its first argument, so it must precede the command.
        if (c.ide) args.insert(args.begin(), "-i");
        ProcessResult r = h.run(args);
        EXPECT_EQ(r.exitCode, 1);
        // The host prints its token count after the scan, so its absence shows that the error
        // ended the run.
        EXPECT_EQ(r.out, "antes\n");
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(h.dir.read("wx.err"), c.log);
    }
}

TEST(ErrorReport, RunTimeErrorLogsEveryFrameWithLocals) {
    HostRun h;
    ProcessResult r = h.run({"runtime"});
    EXPECT_EQ(r.exitCode, 1);
    std::string where = "calcula() en el fichero \"LIBRO\", linea 2:\n>   x = 1 / n\n";
    EXPECT_EQ(r.err, "[Error matemático]\nDivisión por cero\n" + where + "\n\n");
    EXPECT_EQ(h.dir.read("wx.err"), "Error matemático: División por cero\n" + where +
                                        " n = 0\n\nEn el fichero \"LIBRO\", linea 4:\n> calcula(0)\n"
                                        " total = \"canción\"\n\n");

    HostRun ide;
    r = ide.run({"-i", "runtime"});
    EXPECT_EQ(r.err, "[Error matemático]\nDivisión por cero\n>   x = 1 / n\nline->->  x = 1 / n\n\n\n\n");
    EXPECT_EQ(ide.dir.read("wx.err"),
              "Error matemático: División por cero\n>   x = 1 / n\nline->->  x = 1 / n\n\n n = 0\n\n"
              "> calcula(0)\nline->->calcula(0)\n\n total = \"canción\"\n\n");
}

TEST(ErrorReport, MessageIsNeverAFormat) {
    HostRun h;
    // Formatting the message a second time would make %s and %n look for arguments that do not
    // exist.
    ProcessResult r = h.run({"raise", "4", "100% %s %n"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "[Error de ejecución de comando]\n100% %s %n\n\n");
    EXPECT_EQ(h.dir.read("wx.err"), "Error de ejecución de comando: 100% %s %n\n");
}

TEST(ErrorReport, LogThatCannotBeCreated) {
    HostRun h;
    // A folder with the log's name keeps the file from being created. The original error must
    // still be printed first and the exit code stay 1.
    std::filesystem::create_directory(h.dir.path / "wx.err");
    ProcessResult r = h.run({"raise", "5", "hola"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "[Error de sintaxis]\nhola\n\n[File Error]\nUnable to create error log file\n");
}

TEST(ErrorReport, KeyboardLinesThenTheEndOfInput) {
    HostRun h;
    // Both CR LF and LF are removed. The lone byte F1 is not valid UTF-8 and is taken as CP1252 ñ.
    // The last line has no line end and comes back whole, 2000 letters long; the next read then
    // raises the file error.
    ProcessResult r = h.run({"input"}, "uno\r\ncanción\n\xF1\n" + std::string(2000, 'k'));
    EXPECT_EQ(r.out, "[uno]\n[canción]\n[ñ]\n[" + std::string(2000, 'k') + "]\n");
    EXPECT_EQ(r.err, "[Error de fichero]\nError al leer desde el teclado\n\n");
    EXPECT_EQ(r.exitCode, 1);
}

TEST(ErrorReport, CrashSignals) {
    // PLAYER raises the same signal as SEGV, but the host first replaces that handler with one
    // that has its own category and text, so the later installation must win.
    struct Case {
        const char *signal;
        std::string title, message;
    } cases[] = {
        {"SEGV", "Error interno", "Error de Memoria (SIGSEGV)"},
        {"ILL", "Error interno", "Instruccion Ilegal (SIGILL)"},
        {"FPE", "Error interno", "Error Matematico (SIGFPE)"},
        {"PLAYER", "Error de Memoria", "Acceso a memoria no permitido (SIGSEGV)"},
    };
    for (const Case &c : cases) {
        HostRun h;
        ProcessResult r = h.run({"signal", c.signal});
        EXPECT_EQ(r.exitCode, 1) << c.signal;
        EXPECT_EQ(r.err, "[" + c.title + "]\n" + c.message + "\n\n") << c.signal;
        EXPECT_EQ(h.dir.read("wx.err"), c.title + ": " + c.message + "\n") << c.signal;
    }
}

}  // namespace
