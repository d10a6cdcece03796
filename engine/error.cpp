#include "engine/error.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/host.h"
#include "engine/lexer.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/text.h"

int32_t wErrorCategory = 0;
char *wErrorMessage = nullptr;
wErrorVmHooks wErrorVm = {nullptr, nullptr, nullptr};

namespace {

const char *const kTitles[] = {
    "Error de conversión"_cp,
    "Error de índices"_cp,
    "Error interno",
    "Error de número de argumentos"_cp,
    "Error de ejecución de comando"_cp,
    "Error de sintaxis",
    "Error no existe elemento",
    "Error de fichero",
    "Error de Memoria",
    "Error matemático"_cp,
    "Orden de operación no permitido"_cp,
};

constexpr const char *kLogName = "wx.err";
constexpr const char *kLogFailTitle = "File Error";
constexpr const char *kLogFailText = "Unable to create error log file";

// The formatted messages of the last errors, without position. A wError points at one;
// keeping a few alive lets a handler still read its error's text after another error was
// raised and caught on the way (a finalizer run while the stacks unwind).
constexpr int kKeptMessages = 8;
char *keptMessages[kKeptMessages];
int keptNext = 0;
const char *lastMessage = "";
// What "wx.err" gets after the title when the last error happened while a script ran and
// no Try could take it: the message and every frame with its locals, taken at the raise,
// before anything unwinds. Null otherwise: the file then gets wErrorMessage.
char *runTimeLog = nullptr;

bool scriptRunning() {
    wErrorFrame f;
    return wErrorVm.frame && wErrorVm.frame(0, &f);
}

bool tryActive() { return wErrorVm.tryActive && wErrorVm.tryActive(); }

void keepMessage(const char *message) {
    wMemFree(keptMessages[keptNext]);
    keptMessages[keptNext] = wCStrDup(message);
    lastMessage = keptMessages[keptNext];
    keptNext = (keptNext + 1) % kKeptMessages;
}

// An error no Try will take, raised while a script runs: "wx.err" will need every frame
// with its locals, taken now, before anything unwinds.
void prepareRunTimeLog(bool running) {
    runTimeLog = static_cast<char *>(wMemFree(runTimeLog));
    if (running && !tryActive()) runTimeLog = wErrorTraceback(wCStrAppend(wCStrDup(lastMessage), "\n"), 1, 1);
}

// The marker lines of a failing line under wIdeMode, followed by the empty line that ends
// them: wLineMarker and the text as it stands, then its origin when the host gave one (on a
// line of its own even when the text ends without a line feed).
std::string ideLines(const wSourceLine &line, const std::string &text) {
    std::string r = wLineMarker + text;
    if (line.origin) {
        if (r.back() != '\n') r += '\n';
        r += std::string(wOriginMarker) + line.origin + "\n";
    }
    return r + "\n";
}

[[noreturn]] void throwLast() {
    wError e;
    e.category = wErrorCategory;
    e.message = lastMessage;
    throw e;
}

[[noreturn]] void raiseError(int32_t category, const char *message) {
    wErrorCategory = category;
    keepMessage(message);
    char *text = wCStrAppend(wCStrDup(message), "\n");
    bool running = scriptRunning();
    text = running ? wErrorTraceback(text, 0, 0) : wErrorPosition(text);
    wMemFree(wErrorMessage);
    wErrorMessage = text;
    prepareRunTimeLog(running);
    throwLast();
}

// ---- crash signals: everything the handler writes is prepared when it is installed ----

struct CrashReport {
    int signal;
    char report[512];  // standard error, UTF-8
    size_t reportLength;
    char log[512];  // "wx.err", UTF-8
    size_t logLength;
};

CrashReport crashReports[3];
char crashLogFailure[128];
size_t crashLogFailureLength = 0;
alignas(16) char crashStack[64 * 1024];  // a stack overflow still reaches the handler

size_t fill(char *dest, size_t size, const std::string &cpText) {
    std::string u = wCp1252ToUtf8(cpText);
    size_t n = u.size() < size ? u.size() : size;
    std::memcpy(dest, u.data(), n);
    return n;
}

void writeAll(int fd, const char *data, size_t length) {
    while (length > 0) {
        ssize_t w = write(fd, data, length);
        if (w <= 0) return;
        data += w;
        length -= static_cast<size_t>(w);
    }
}

// Only async-signal-safe calls from here on.
extern "C" void onCrashSignal(int signal) {
    for (const CrashReport &r : crashReports) {
        if (r.signal != signal) continue;
        writeAll(STDERR_FILENO, r.report, r.reportLength);
        int fd = open(kLogName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeAll(fd, r.log, r.logLength);
            close(fd);
        } else {
            writeAll(STDERR_FILENO, crashLogFailure, crashLogFailureLength);
        }
        break;
    }
    _exit(1);
}

}  // namespace

const char *wErrorTitle(int32_t category) {
    if (category < 0 || category > 10) return "Error";
    return kTitles[category];
}

void wErrorRaise(int32_t category, const char *format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    raiseError(category, buf);
}

void wErrorRaiseText(int32_t category, const char *message) {
    std::string m(message ? message : "");
    if (m.size() > 1023) m.resize(1023);
    raiseError(category, m.c_str());
}

void wErrorRethrow() {
    if (!wErrorMessage) raiseError(wErrorCategory, "");
    prepareRunTimeLog(scriptRunning());
    throwLast();
}

char *wErrorPosition(char *text) {
    int32_t n = wLineIndex;
    if (n > wSourceCount()) n = wSourceCount();
    wSourceLine *line = wSourceGetLine(n);
    if (n <= 0 || !line) return text;
    std::string lineText = line->text;
    if (lineText.empty() || lineText.back() != '\n') lineText += '\n';
    std::string more;
    if (!wIdeMode)
        more += std::string("en el fichero \"") + line->fileName + "\", linea " + std::to_string(line->number) + ":\n";
    more += lineText;
    size_t blanks = wColumn > 0 ? static_cast<size_t>(wColumn) : std::strlen(line->text);
    more += std::string(blanks, ' ') + "^\n";
    if (wIdeMode) more += ideLines(*line, lineText);
    return wCStrAppend(text, more.c_str());
}

char *wErrorTraceback(char *text, int allFrames, int withLocals) {
    if (!wErrorVm.frame) return text;
    // The frames are gathered in one string and appended to the text once: a report of
    // thousands of frames (recursion without end) would otherwise copy the whole text again
    // for every frame.
    std::string all;
    wErrorFrame f;
    for (int depth = 0; (depth == 0 || allFrames) && wErrorVm.frame(depth, &f); ++depth) {
        wSourceLine *line = f.line ? wSourceGetLine(f.line) : nullptr;
        std::string more;
        if (f.routine) {
            if (!line)
                more += std::string("En ") + f.routine + "()\n";
            else if (!wIdeMode)
                more += std::string(f.routine) + "() en el fichero \"" + line->fileName + "\", linea " +
                        std::to_string(line->number) + ":\n";
        } else if (line && !wIdeMode) {
            more += std::string("En el fichero \"") + line->fileName + "\", linea " + std::to_string(line->number) +
                    ":\n";
        }
        if (line) {
            more += std::string("> ") + line->text;
            if (wIdeMode) more += ideLines(*line, line->text);
        }
        all += more;
        if (withLocals && wErrorVm.locals) {
            char *locals = wErrorVm.locals(depth, nullptr);
            if (locals) all += locals;
            wMemFree(locals);
        }
        all += '\n';
    }
    return wCStrAppend(text, all.c_str());
}

void wErrorPrint(const char *title, const char *message) {
    std::fflush(stdout);
    wConsoleWrite(stderr, std::string("[") + title + "]\n" + (message ? message : "") + "\n");
    std::fflush(stderr);
}

void wWarning(const char *title, const char *format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    wErrorPrint(title, buf);
}

void wErrorExit() {
    const char *title = wErrorTitle(wErrorCategory);
    wErrorPrint(title, wErrorMessage);
    if (std::FILE *f = std::fopen(kLogName, "wb")) {
        const char *body = runTimeLog ? runTimeLog : wErrorMessage;
        std::string u = wCp1252ToUtf8(std::string(title) + ": " + (body ? body : ""));
        std::fwrite(u.data(), 1, u.size(), f);
        std::fclose(f);
    } else {
        wWarning(kLogFailTitle, "%s", kLogFailText);
    }
    // Script data files may hold buffered writes: they reach their files before the end.
    std::fflush(nullptr);
    std::_Exit(1);
}

void wErrorExitOutOfMemory() {
    try {
        wErrorRaise(W_ERR_MEMORY, "Memoria agotada");
    } catch (const wError &) {
    }
    wErrorExit();
}

void wInstallCrashHandler(int signal, int32_t category, const char *message) {
    CrashReport *slot = nullptr;
    for (CrashReport &r : crashReports)
        if (r.signal == signal) slot = &r;
    for (CrashReport &r : crashReports)
        if (!slot && r.signal == 0) slot = &r;
    if (!slot) return;  // three signals at most
    std::string title = wErrorTitle(category);
    slot->reportLength = fill(slot->report, sizeof slot->report, "[" + title + "]\n" + message + "\n\n");
    slot->logLength = fill(slot->log, sizeof slot->log, title + ": " + message + "\n");
    crashLogFailureLength = fill(crashLogFailure, sizeof crashLogFailure,
                                 std::string("[") + kLogFailTitle + "]\n" + kLogFailText + "\n");
    slot->signal = signal;

    static bool stackReady = false;
    if (!stackReady) {
        stack_t ss{};
        ss.ss_sp = crashStack;
        ss.ss_size = sizeof crashStack;
        stackReady = sigaltstack(&ss, nullptr) == 0;
    }
    struct sigaction sa{};
    sa.sa_handler = onCrashSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_ONSTACK;
    sigaction(signal, &sa, nullptr);
}

void wInstallCrashHandlers() {
    wInstallCrashHandler(SIGILL, W_ERR_INTERNAL, "Instruccion Ilegal (SIGILL)");
    wInstallCrashHandler(SIGSEGV, W_ERR_INTERNAL, "Error de Memoria (SIGSEGV)");
    wInstallCrashHandler(SIGFPE, W_ERR_INTERNAL, "Error Matematico (SIGFPE)");
}
