#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "engine/error.h"
#include "engine/library.h"
#include "engine/source.h"
#include "engine/stack.h"
#include "engine/text.h"
#include "engine/wstring.h"

int32_t wTraceSource = 0;

namespace {

struct FileSlot {
    std::FILE *stream;
    int32_t mode;
};

// Slots 1..32; entry 0 is never used.
FileSlot slots[wFileSlotCount + 1];

const char *const kWrongMode = "Modo erroneo de acceso a fichero";

// The system's name of an engine path: CP1252 becomes UTF-8.
std::string systemName(const char *name) { return wCp1252ToUtf8(name); }

// Opens a file in the mode of fopen's "rb", "wb" or "ab" (never a folder, which this
// platform would open like one). Opening never waits: a FIFO without a writer opens at
// once (and reads as empty), one without a reader is not opened for writing.
std::FILE *openFile(const char *name, const char *how) {
    int flags = O_RDONLY;
    if (how[0] == 'w') flags = O_WRONLY | O_CREAT | O_TRUNC;
    if (how[0] == 'a') flags = O_WRONLY | O_CREAT | O_APPEND;
    const int fd = open(systemName(name).c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st;
    std::FILE *f = nullptr;
    if (fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode) && fcntl(fd, F_SETFL, flags & O_APPEND) == 0)
        f = fdopen(fd, how);
    if (!f) close(fd);
    return f;
}

// The stream of an open slot whose mode is one of the two given.
std::FILE *streamIn(int32_t n, int32_t modeA, int32_t modeB) {
    wFileCheck(n, 1);
    if (slots[n].mode != modeA && slots[n].mode != modeB) wErrorRaise(W_ERR_FILE, "%s", kWrongMode);
    return slots[n].stream;
}

// Console text: plain ASCII goes out as it is; anything else through the UTF-8 converter.
void consoleOut(const char *bytes, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            wConsoleWrite(stdout, std::string_view(bytes, length));
            return;
        }
    std::fwrite(bytes, 1, length, stdout);
}

[[noreturn]] void printToInput(int32_t n) {
    wErrorRaise(W_ERR_FILE,
                "Modo de acceso a fichero erroneo: El fichero #%d ha sido accedido con modo Input, no Output o Append", n);
}

// Slot of an open stream (for messages about Print #n), or 0.
int32_t slotOf(const std::FILE *stream) {
    for (int32_t n = 1; n <= wFileSlotCount; ++n)
        if (slots[n].stream == stream) return n;
    return 0;
}

void writeBytes(std::FILE *stream, const char *bytes, size_t length, int32_t n) {
    if (length && std::fwrite(bytes, 1, length, stream) != length)
        wErrorRaise(W_ERR_FILE, "Error al escribir en el fichero #%d (wFilePrintString)", n);
}

}  // namespace

// ---- file slots ----

void wFileCheck(int32_t n, int mustBeOpen) {
    if (n < 1 || n > wFileSlotCount) wErrorRaise(W_ERR_FILE, "Numero de fichero erroneo #%d", n);
    if (mustBeOpen && !slots[n].stream) wErrorRaise(W_ERR_FILE, "El fichero #%d no ha sido abierto", n);
}

int32_t wFileFreeNumber() {
    for (int32_t n = 1; n <= wFileSlotCount; ++n)
        if (!slots[n].stream) return n;
    return 0;
}

char *wFileResolvePath(const char *name) {
    if (wScriptFolder && !std::strchr(name, '/') && !std::strchr(name, '\\'))
        return wCStrAppend(wCStrDup(wScriptFolder), name);
    return wCStrDup(name);
}

void wFileOpen(const char *name, int32_t mode, int32_t n) {
    static const char *const how[] = {"rb", "wb", "ab"};
    wFileCheck(n, 0);
    if (slots[n].stream) wErrorRaise(W_ERR_FILE, "El fichero #%d ya ha sido abierto", n);
    if (mode < W_FILE_INPUT || mode > W_FILE_APPEND) wErrorRaise(W_ERR_FILE, "Modo de fichero desconocido");
    wTextHold path(wFileResolvePath(name));
    std::FILE *f = openFile(path.text, how[mode]);
    if (!f) wErrorRaise(W_ERR_FILE, "Error abriendo el fichero #%d", n);
    slots[n] = {f, mode};
}

void wFileClose(int32_t n) {
    wFileCheck(n, 0);
    std::FILE *f = slots[n].stream;
    if (!f) return;
    slots[n] = {nullptr, 0};
    int r = std::fclose(f);
    if (r != 0) wErrorRaise(W_ERR_FILE, "Error cerrando el fichero #%d (%d)", n, r);
}

void wFileCloseAll() {
    int32_t failed = 0;
    int result = 0;
    for (int32_t n = 1; n <= wFileSlotCount; ++n) {
        std::FILE *f = slots[n].stream;
        if (!f) continue;
        slots[n] = {nullptr, 0};
        int r = std::fclose(f);
        if (r != 0 && !failed) {
            failed = n;
            result = r;
        }
    }
    if (failed) wErrorRaise(W_ERR_FILE, "Error cerrando el fichero #%d (%d)", failed, result);
}

bool wFileExists(const char *name) {
    if (!name || !*name) return false;
    // Asked of the file system without opening (a FIFO would make an open wait): a file
    // exists when it is there, is no folder and may be read.
    wTextHold path(wFileResolvePath(name));
    const std::string osPath = systemName(path.text);
    struct stat st;
    return ::stat(osPath.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::access(osPath.c_str(), R_OK) == 0;
}

void wFilePrintString(int32_t n, const char *bytes, int32_t length) {
    wFileCheck(n, 1);
    if (slots[n].mode == W_FILE_INPUT)
        printToInput(n);
    size_t len = length < 0 ? std::strlen(bytes) : static_cast<size_t>(length);
    writeBytes(slots[n].stream, bytes, len, n);
}

int32_t wFileLoc(int32_t n) {
    wFileCheck(n, 1);
    long pos = std::ftell(slots[n].stream);
    return pos < 0 ? 0 : static_cast<int32_t>(pos + 1);
}

int32_t wFileModeOf(int32_t n) {
    wFileCheck(n, 1);
    return slots[n].mode;
}

std::FILE *wFileOutputStream(int32_t n) {
    wFileCheck(n, 1);
    if (slots[n].mode == W_FILE_INPUT)
        printToInput(n);
    return slots[n].stream;
}

std::FILE *wFileInputStream(int32_t n) {
    wFileCheck(n, 1);
    if (slots[n].mode != W_FILE_INPUT)
        wErrorRaise(W_ERR_FILE, "El fichero #%d no ha sido abierto en modo Input", n);
    return slots[n].stream;
}

char *wFileReadLine(int32_t n) { return wFileInputLine(wFileInputStream(n)); }

// ---- console output ----

void wConsoleWrite(const char *bytes, int32_t length) {
    consoleOut(bytes, length < 0 ? std::strlen(bytes) : static_cast<size_t>(length));
}

void wConsolePrintf(const char *format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n < 0) return;
    consoleOut(buf, n < static_cast<int>(sizeof buf) ? static_cast<size_t>(n) : sizeof buf - 1);
}

// Strings and numbers, the common case, are written without building a text.
void wPrintCell(std::FILE *stream, const wCell *cell, int quote) {
    const char *bytes;
    size_t length;
    char number[wNumberTextSize];
    char *text = nullptr;
    if (cell->type == W_STRING && !quote) {
        bytes = wStringChars(cell);
        length = static_cast<size_t>(wStringLength(cell));
    } else if (cell->type == W_NUMBER) {
        wNumberFormat(number, cell->number);
        bytes = number;
        length = std::strlen(number);
    } else {
        text = wCellToText(cell, quote, 0);
        bytes = text;
        length = std::strlen(text);
    }
    wTextHold hold(text);
    if (!stream)
        consoleOut(bytes, length);
    else
        writeBytes(stream, bytes, length, slotOf(stream));
}

// ---- builtins ----
//
// Arguments are read where they lie on the data stack and dropped once used, so that an
// error raised half-way leaves them there for the error handler to release.

namespace {

// The argument converted in place to a string; its bytes stay valid until it is dropped.
const char *textArg(const wArgs &a, int i) { return wStringChars(a.string(i)); }

void returnNothing(const wArgs &a) { wStackDropCells(wStackHeight() - a.base); }
void returnFlag(const wArgs &a, bool b) { a.returnNumber(b ? 1.0f : 0.0f); }

[[noreturn]] void notYet(const char *name) { wErrorRaise(W_ERR_INTERNAL, "%s esta por implementar", name); }

void bFopen() {
    wArgs a;
    const char *mode = textArg(a, 2);
    int32_t m;
    switch (mode[0]) {
    case 'r': m = W_FILE_INPUT; break;
    case 'w': m = W_FILE_OUTPUT; break;
    case 'a': m = W_FILE_APPEND; break;
    default: wErrorRaise(W_ERR_FILE, "Modo de acceso a ficheros desconocido");
    }
    int32_t n = wFileFreeNumber();
    wFileOpen(textArg(a, 1), m, n);
    a.returnNumber(static_cast<float>(n));
}

void bFclose() {
    wArgs a;
    int32_t n = a.integer(1);
    returnNothing(a);
    wFileClose(n);
}

void bFgets() {
    wArgs a;
    const char *line = wFileReadLine(a.integer(1));
    returnNothing(a);
    wStackPushString(line);
}

void bFputs() {
    wArgs a;
    int32_t n = a.integer(1);
    wCell *text = a.string(2);
    wFilePrintString(n, wStringChars(text), wStringLength(text));
    returnNothing(a);
}

// A file open for writing has nothing to read: it is always at its end.
void bEof() {
    wArgs a;
    int32_t n = a.integer(1);
    bool end = true;
    if (wFileModeOf(n) == W_FILE_INPUT) {
        std::FILE *f = wFileInputStream(n);
        int c = std::fgetc(f);
        if (c == EOF)
            std::clearerr(f);
        else {
            std::ungetc(c, f);
            end = false;
        }
    }
    a.returnNumber(end ? -1.0f : 0.0f);
}

void bLoc() {
    wArgs a;
    a.returnNumber(static_cast<float>(wFileLoc(a.integer(1))));
}

void bLof() {
    wArgs a;
    std::FILE *f = streamIn(a.integer(1), W_FILE_INPUT, W_FILE_INPUT);
    struct stat st;
    a.returnNumber(fstat(fileno(f), &st) == 0 ? static_cast<float>(st.st_size) : 0.0f);
}

void bSeek() {
    wArgs a;
    if (a.count < 2) {
        a.returnNumber(static_cast<float>(wFileLoc(a.integer(1))));
        return;
    }
    std::FILE *f = streamIn(a.integer(1), W_FILE_INPUT, W_FILE_INPUT);
    long to = static_cast<long>(a.integer(2)) - 1;
    a.returnNumber(static_cast<float>(std::fseek(f, to, SEEK_SET)));
}

void bReadbyte() {
    wArgs a;
    std::FILE *f = streamIn(a.integer(1), W_FILE_INPUT, W_FILE_INPUT);
    int c = std::fgetc(f);
    a.returnNumber(c == EOF ? -1.0f : static_cast<float>(c));
}

void bWritebyte() {
    wArgs a;
    int32_t n = a.integer(1);
    std::FILE *f = streamIn(n, W_FILE_OUTPUT, W_FILE_APPEND);
    if (std::fputc(a.integer(2) & 0xFF, f) == EOF)
        wErrorRaise(W_ERR_FILE, "Error al escribir en el fichero #%d (writebyte)", n);
    a.returnNumber(0.0f);
}

void bFreefile() { wArgs().returnNumber(static_cast<float>(wFileFreeNumber())); }

void bFileexists() {
    wArgs a;
    returnFlag(a, wFileExists(textArg(a, 1)));
}

// kill and rename use the names as given (not resolved) and ignore failures.
void bKill() {
    wArgs a;
    ::unlink(systemName(textArg(a, 1)).c_str());
    returnNothing(a);
}

void bRename() {
    wArgs a;
    std::string from = systemName(textArg(a, 1));
    ::rename(from.c_str(), systemName(textArg(a, 2)).c_str());
    returnNothing(a);
}

void bMkdir() {
    wArgs a;
    returnFlag(a, ::mkdir(systemName(textArg(a, 1)).c_str(), 0777) == 0);
}

void bRmdir() {
    wArgs a;
    returnFlag(a, ::rmdir(systemName(textArg(a, 1)).c_str()) == 0);
}

void bDirexists() {
    wArgs a;
    struct stat st;
    returnFlag(a, ::stat(systemName(textArg(a, 1)).c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

void bChdir() { notYet("ChDir"); }
void bHasdir() { notYet("Dir"); }

const wBuiltinBinding kFileBuiltins[] = {
    {"fopen", bFopen},         {"fclose", bFclose},       {"fgets", bFgets},
    {"fputs", bFputs},         {"eof", bEof},             {"loc", bLoc},
    {"lof", bLof},             {"seek", bSeek},           {"readbyte", bReadbyte},
    {"writebyte", bWritebyte}, {"freefile", bFreefile},   {"fileexists", bFileexists},
    {"kill", bKill},           {"rename", bRename},       {"mkdir", bMkdir},
    {"rmdir", bRmdir},         {"direxists", bDirexists}, {"chdir", bChdir},
    {"hasdir", bHasdir},       {nullptr, nullptr},
};

}  // namespace

void wBindFileBuiltins() { wBindBuiltins(kFileBuiltins); }
