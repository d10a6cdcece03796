// Engine errors. Every failure inside the engine and its builtins is raised through
// wErrorRaise, which never returns: it throws wError. A script Try catches it; whatever
// escapes reaches the host, which ends the process through wErrorExit: the report on
// standard error, "wx.err" in the working folder, exit code 1.
//
//     wErrorGuard([] { ...compile and run... });   // what a host does
#pragma once

#include <cstdint>
#include <exception>
#include <new>

enum wErrorCategoryCode : int32_t {
    W_ERR_CONVERSION = 0,
    W_ERR_INDEX = 1,
    W_ERR_INTERNAL = 2,
    W_ERR_ARGCOUNT = 3,
    W_ERR_COMMAND = 4,
    W_ERR_SYNTAX = 5,
    W_ERR_MISSING = 6,
    W_ERR_FILE = 7,
    W_ERR_MEMORY = 8,
    W_ERR_MATH = 9,
    W_ERR_NOT_ALLOWED = 10,
};

// Category and complete text (message and position) of the last raised error. They keep
// the last error for the process: Catch compares the category, EXCEPTION pushes it.
extern int32_t wErrorCategory;
extern char *wErrorMessage;

// What is thrown. The complete text lives in wErrorMessage; `message` is the formatted
// message alone (without its position).
struct wError : std::exception {
    int32_t category;
    const char *message;  // engine heap string owned by the error state
    const char *what() const noexcept override { return message; }
};

// Title of a category, e.g. "Error de sintaxis".
const char *wErrorTitle(int32_t category);

// Raises an error. The format is always a literal of ours: outside text goes through "%s".
// The formatted message is limited to 1023 bytes.
[[noreturn]] void wErrorRaise(int32_t category, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// Raises an error whose message is `message` as it stands.
[[noreturn]] void wErrorRaiseText(int32_t category, const char *message);
// Raises the last error again, category and text unchanged (RETHROW).
[[noreturn]] void wErrorRethrow();

// One frame of the running script, as the virtual machine describes it.
struct wErrorFrame {
    const char *routine;  // routine name; null for the main program
    int32_t line;         // index in wSourceLines of its statement; 0 before the first
};

// What the virtual machine tells the error module; every member may stay null.
struct wErrorVmHooks {
    // Frame `depth` of the call chain: 0 the running frame, then the suspended ones
    // outwards. False when there is no such frame. No frame 0 means no script code runs,
    // and an error then carries the compile-time position.
    bool (*frame)(int depth, wErrorFrame *out);
    // Appends " name = value\n" (the quoted form of the value) for every local of frame
    // `depth` whose name does not begin with "_". Consumes `text`, returns a heap string.
    char *(*locals)(int depth, char *text);
    // True when a script Try would catch an error raised now.
    bool (*tryActive)();
};
extern wErrorVmHooks wErrorVm;

// Under wIdeMode a report names its failing line for the editor: a line of its own with
// wLineMarker and the line's text and, right after it when the line has an origin
// (wSourceLine::origin), a line with wOriginMarker and that origin.
inline constexpr const char *wLineMarker = "line->->";
inline constexpr const char *wOriginMarker = "origen->->";

// The compile-time position appended to `text`: file, line, the line and a caret under
// wColumn; the marker lines under wIdeMode. Consumes `text`, returns a heap string.
char *wErrorPosition(char *text);
// The run-time position appended to `text`: the running frame, or every frame (with its
// locals when asked). Consumes `text`, returns a heap string.
char *wErrorTraceback(char *text, int allFrames, int withLocals);

// Writes "[title]\n", the message as it stands and "\n" on standard error (after
// flushing standard output). Does not end anything.
void wErrorPrint(const char *title, const char *message);
void wWarning(const char *title, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Ends the process for the last error, which no Try caught: the report on standard error,
// then "wx.err" in the working folder, then exit code 1. The one place that does so.
[[noreturn]] void wErrorExit();

// wErrorExit for memory the C++ library could not get (std::bad_alloc): the engine's
// memory error with its report.
[[noreturn]] void wErrorExitOutOfMemory();

// Runs `body`; an engine error that escapes it ends the process through wErrorExit, and so
// does a failed allocation of the C++ library, as the engine's memory error.
template <class F>
void wErrorGuard(F &&body) {
    try {
        body();
    } catch (const wError &) {
        wErrorExit();
    } catch (const std::bad_alloc &) {
        wErrorExitOutOfMemory();
    }
}

// Crash signals (SIGSEGV, SIGILL, SIGFPE) end the process with the report of an internal
// error, "wx.err" and exit code 1; nothing is safe after them, so no Try catches them.
// Installs the engine's three handlers.
void wInstallCrashHandlers();
// Installs a handler for one signal with its own category and message (CP1252), as the
// player does for its start-up.
void wInstallCrashHandler(int signal, int32_t category, const char *message);
