// Script data files and console output. Scripts read and write plain files through 32
// numbered slots, in the manner of BASIC (Open ... As #n, Print #n, Line Input #n, Close)
// and through the classic file builtins (fopen, fgets, eof ...). Data files are bytes: no
// text is converted on the way in or out. File names handed to the system are converted
// from CP1252 to UTF-8. Text printed without a file number goes to standard output.
#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/value.h"

constexpr int32_t wFileSlotCount = 32;

// Access mode of an open slot, as Open's For clause and fopen's mode text choose it.
enum wFileMode : int32_t {
    W_FILE_INPUT = 0,
    W_FILE_OUTPUT = 1,
    W_FILE_APPEND = 2,
};

// The trace switch: while nonzero, every TRACE code word prints its "TRACE:" line.
// Set by the builtin `trace`; read by the virtual machine.
extern int32_t wTraceSource;

// ---- file slots ----

// n outside 1..32 raises a file error; with mustBeOpen a slot that is not open does too.
void wFileCheck(int32_t n, int mustBeOpen);
// The lowest free slot number, or 0 when all 32 are open.
int32_t wFileFreeNumber();
// A new engine C string: the script folder joined with a bare name (one without "/" or
// "\"), once the folder is known; otherwise a copy of the name.
char *wFileResolvePath(const char *name);
// Opens the file (resolved) in slot n, in binary mode: 0 reads, 1 creates or empties,
// 2 appends. A folder is not a file: opening one fails like a missing file.
void wFileOpen(const char *name, int32_t mode, int32_t n);
// Closes slot n; closing a slot that is not open does nothing. The slot is free afterwards
// even when the close reports a failure (which is raised).
void wFileClose(int32_t n);
// Closes every slot; a failure is raised once all of them are closed.
void wFileCloseAll();
// True when the name (resolved) is a file that can be opened for reading; a folder is not.
bool wFileExists(const char *name);
// Writes the bytes to slot n without adding a line end; the slot must be open for Output
// or Append.
void wFilePrintString(int32_t n, const char *bytes, int32_t length);
// Stream position of open slot n plus 1 (1 at the start of the file).
int32_t wFileLoc(int32_t n);
// Access mode of open slot n.
int32_t wFileModeOf(int32_t n);

// The stream of slot n for Print #n (REDIRECT): open, and open for Output or Append.
std::FILE *wFileOutputStream(int32_t n);
// The stream of slot n for Line Input #n and fgets: open, and open for Input.
std::FILE *wFileInputStream(int32_t n);
// Line Input #n: the next line of slot n without its line end, in wInputLine.
char *wFileReadLine(int32_t n);

// ---- console output ----

// Writes CP1252 text to standard output (the console channel).
void wConsoleWrite(const char *bytes, int32_t length);
inline void wConsoleWrite(const char *text) { wConsoleWrite(text, -1); }
// Formats (C printf rules, at most 1023 bytes) and writes to the console channel. The format
// is always a literal of ours: outside text goes through "%s".
void wConsolePrintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Writes the text of a value (wCellToText) to a data file's stream, or to the console
// channel when the stream is null. Print and its variants go through here.
void wPrintCell(std::FILE *stream, const wCell *cell, int quote);

// ---- builtins ----

// Binds the routines of the file builtins (fopen ... hasdir) into the builtin table.
void wBindFileBuiltins();
