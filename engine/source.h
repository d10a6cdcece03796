// Source lines. Every program the engine compiles is first one ordered table of lines: a
// script file with the files its `include` lines name, spliced in where they stand, or the
// lines of a book's program text pushed by the driver. The lexer reads characters only
// from this table and error reports quote its records, so records live for the process.
// Files are cut into lines by text_lines.h. The two line readers of `Input` and
// `Line Input` live here too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/memory.h"

struct wSourceLine {
    int32_t number;        // 1-based physical line in its file (include lines count too)
    const char *fileName;  // shared by every line of one file; not owned by the line
    char *text;            // heap copy, always ending in a line end, NUL-terminated
    // Where the host says the line was written (a book's script and line, an include file),
    // in the host's own words; a heap copy, or null when the host said nothing. Reports for
    // the editor carry it after the line (wErrorPosition, wErrorTraceback).
    char *origin;
    // Set for a record, a text or an origin that lies in a block the table holds for many
    // lines (wSourceAdoptBlock): the table frees each block once, not the pieces in it.
    bool recordInBlock = false;
    bool textInBlock = false;
    bool originInBlock = false;
};

// Where a line lies in a block of lines (wSourceAdoptBlock): its text, and its origin or -1
// for none, as offsets into the block.
struct wSourceBlockLine {
    uint32_t text;
    int32_t origin;
};

// File name of the lines of a book's program text.
inline constexpr const char *wBookSourceName = "LIBRO";

extern wPtrArray *wSourceLines;  // of wSourceLine*, 1-based, in load order
extern wPtrArray *wSourceFiles;  // names of the files already loaded (as opened)
extern char *wScriptFolder;      // folder of the main script, ending in "/"; null until set

extern char *wInputLine;         // what the last line reader read, without its line end

// Creates the line table and the file list. A later call starts both afresh (each
// process calls it once; tests call it per case).
void wSourceInit();

// Files nested by include lines, the main script counted: a deeper chain is a file error.
inline constexpr int wIncludeMaxDepth = 256;

// Loads a script file and, recursively, the files its include lines name, cut into lines
// by the one rule of text_lines.h. A file is loaded at most once per process. `path` is CP1252; `offset` is a byte offset into the file.
void wSourceLoad(const char *path, long offset);

// Raises the file error of a script or include file that cannot be opened, naming the
// path as given and, when the script folder is known, the path inside that folder.
[[noreturn]] void wSourceCannotOpen(const char *path);

// 1 when `text` is an include line (and has been handled), 0 for an ordinary line.
int wSourceInclude(const char *text);

// Appends a line record as the driver does for a book's program text: a copy of the text,
// given a line end when it has none, and a copy of its origin (null: none). `fileName` must
// outlive the table (e.g. wBookSourceName).
void wSourceAddLine(int32_t number, const char *fileName, const char *text, const char *origin = nullptr);
// The same without copies: the record takes over `text` and `origin` (engine heap C
// strings; origin may be null), which the table frees. The text is given its line end in
// place when it needs one.
void wSourceAdoptLine(int32_t number, const char *fileName, char *text, char *origin);
// A book's program text hands its lines over in one piece: a block of the engine heap that
// holds every text and origin (each NUL-ended), which the table takes over and frees with
// itself, and where each line lies in it. Line i of `lines` becomes a record of the file
// with number i + 1, its text given its line end by the rule of wSourceAdoptLine (in place,
// or in a copy of its own). `fileName` must outlive the table, as for wSourceAddLine.
void wSourceAdoptBlock(const char *fileName, char *block, const wSourceBlockLine *lines, int32_t count);
// Gives line n a copy of `origin` (null: none) in place of the one it had; nothing when n
// is out of range.
void wSourceSetOrigin(int32_t n, const char *origin);

// Inline: the lexer asks for every line it reads.
inline int32_t wSourceCount() { return wSourceLines ? wSourceLines->count : 0; }
inline wSourceLine *wSourceGetLine(int32_t n) {  // null when n is out of range
    if (!wSourceLines || n < 1 || n > wSourceLines->count) return nullptr;
    return static_cast<wSourceLine *>(wSourceLines->slots[n - 1]);
}
inline const char *wSourceLineText(int32_t n) {  // null when n is out of range
    wSourceLine *line = wSourceGetLine(n);
    return line ? line->text : nullptr;
}

// Reads one line of the standard input into wInputLine, without its line end; a UTF-8
// line typed at a terminal becomes CP1252. Raises a file error when nothing can be read.
char *wKeyboardInputLine();

// Reads one line of an open script data file into wInputLine, without its line end and
// byte for byte. Raises a file error at end of file or on a read error. The data-file
// table checks the file number and its Input mode before it hands the file over.
char *wFileInputLine(std::FILE *file);
