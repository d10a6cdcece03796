// A small host of the engine for tests that need a process of their own: the fatal-error
// report, "wx.err", crash signals and the keyboard reader.
//   error_host [-i] lex FILE      load FILE with its includes and read every token
//   error_host [-i] runtime       raise an error while two script frames run
//   error_host raise CAT TEXT     raise TEXT (used as it stands) with category CAT
//   error_host input              echo keyboard lines until the input ends
//   error_host signal SEGV|ILL|FPE|PLAYER   install the crash handlers and raise the signal
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/error.h"
#include "engine/host.h"
#include "engine/lexer.h"
#include "engine/source.h"
#include "engine/text.h"

namespace {

// Two frames: the routine "calcula" running line 2, the main program suspended at line 4.
bool fakeFrame(int depth, wErrorFrame *out) {
    if (depth == 0) *out = {"calcula", 2};
    else if (depth == 1) *out = {nullptr, 4};
    else return false;
    return true;
}

char *fakeLocals(int depth, char *text) {
    return wCStrAppend(text, depth == 0 ? " n = 0\n" : " total = \"canción\"\n"_cp);
}

int lex(const char *path) {
    std::printf("antes\n");  // buffered: must reach the output before the report
    wErrorGuard([&] {
        wSourceInit();
        wLexerInit();
        wSourceLoad(path, 0);
        int n = 0;
        for (wLexerStart(); wToken != wTok::Eof; wReadToken()) ++n;
        std::printf("%d tokens\n", n);
    });
    return 0;
}

int runtime() {
    wSourceInit();
    wSourceAddLine(1, wBookSourceName, "Sub calcula(n)");
    wSourceAddLine(2, wBookSourceName, "  x = 1 / n");
    wSourceAddLine(3, wBookSourceName, "End Sub");
    wSourceAddLine(4, wBookSourceName, "calcula(0)");
    wErrorVm.frame = fakeFrame;
    wErrorVm.locals = fakeLocals;
    wErrorGuard([] { wErrorRaise(W_ERR_MATH, "%s", "División por cero"_cp); });
    return 0;
}

int input() {
    wErrorGuard([] {
        for (;;) {
            wConsoleWrite(stdout, std::string("[") + wKeyboardInputLine() + "]\n");
        }
    });
    return 0;
}

int crash(const std::string &which) {
    wInstallCrashHandlers();
    if (which == "PLAYER") {
        wInstallCrashHandler(SIGSEGV, W_ERR_MEMORY, "Acceso a memoria no permitido (SIGSEGV)");
        std::raise(SIGSEGV);
    }
    if (which == "SEGV") std::raise(SIGSEGV);
    if (which == "ILL") std::raise(SIGILL);
    if (which == "FPE") std::raise(SIGFPE);
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    int a = 1;
    if (a < argc && std::strcmp(argv[a], "-i") == 0) {
        wIdeMode = 1;
        ++a;
    }
    if (a >= argc) return 2;
    std::string command = argv[a];
    if (command == "lex" && a + 1 < argc) return lex(argv[a + 1]);
    if (command == "runtime") return runtime();
    if (command == "input") return input();
    if (command == "signal" && a + 1 < argc) return crash(argv[a + 1]);
    if (command == "raise" && a + 2 < argc) {
        int32_t category = std::atoi(argv[a + 1]);
        std::string text = wUtf8ToCp1252(argv[a + 2]);
        wErrorGuard([&] { wErrorRaise(category, "%s", text.c_str()); });
    }
    return 2;
}
