// Engine errors. Every failure inside the engine and its builtins is raised through
// wErrorRaise, which never returns: it throws wError. A script Try catches it; whatever
// escapes reaches the host, which ends the process through wErrorExit.
#pragma once

#include <cstdint>
#include <exception>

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

// Category and complete text (message and position) of the last raised error.
extern int32_t wErrorCategory;
extern char *wErrorMessage;

// What is thrown. The text lives in wErrorMessage; `message` is the formatted message
// alone (without its position), kept for the report file and for tests.
struct wError : std::exception {
    int32_t category;
    const char *message;  // engine heap string owned by the error state
    const char *what() const noexcept override { return message; }
};

// Title of a category, e.g. "Error de sintaxis".
const char *wErrorTitle(int32_t category);

// Raises an error. The format is always a literal of ours: outside text goes through "%s".
[[noreturn]] void wErrorRaise(int32_t category, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// Ends the process for an error that no Try caught: the report on standard error,
// then "wx.err" in the working folder, then exit code 1.
[[noreturn]] void wErrorExit();
