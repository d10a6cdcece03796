#include "engine/source.h"

#include <strings.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/error.h"
#include "engine/host.h"
#include "engine/text.h"
#include "engine/text_lines.h"

wPtrArray *wSourceLines = nullptr;
wPtrArray *wSourceFiles = nullptr;
char *wScriptFolder = nullptr;

char *wInputLine = nullptr;

namespace {

size_t inputCapacity = 0;  // bytes allocated for wInputLine
int includeDepth = 0;      // files being loaded, the main script's included
wPtrArray *blocks = nullptr;  // blocks of line texts and origins (wSourceAdoptBlock)

void freeTables() {
    if (wSourceLines) {
        for (int i = 1; i <= wSourceLines->count; ++i) {
            auto *line = static_cast<wSourceLine *>(wPtrArrayGet(wSourceLines, i));
            if (!line->textInBlock) wMemFree(line->text);
            if (!line->originInBlock) wMemFree(line->origin);
            if (!line->recordInBlock) wMemFree(line);
        }
        wPtrArrayFree(wSourceLines);
    }
    if (wSourceFiles) {
        for (int i = 1; i <= wSourceFiles->count; ++i) wMemFree(wPtrArrayGet(wSourceFiles, i));
        wPtrArrayFree(wSourceFiles);
    }
    if (blocks) {
        for (int i = 1; i <= blocks->count; ++i) wMemFree(wPtrArrayGet(blocks, i));
        wPtrArrayFree(blocks);
    }
    wSourceLines = wSourceFiles = blocks = nullptr;
}

void ensureTables() {
    if (!wSourceLines) wSourceInit();
}

void pushRecord(int32_t number, const char *fileName, char *text, char *origin) {
    auto *line = static_cast<wSourceLine *>(wMemAllocBytes(sizeof(wSourceLine)));
    *line = wSourceLine{number, fileName, text, origin};
    wPtrArrayPush(wSourceLines, line);
}

// The text a record keeps, ending in a line end by the rule of wLineNormalizeEnd: the text
// itself where it ends in one (a CR LF end becomes a LF in place), else a heap copy that
// has one, which the caller then owns.
char *withLineEnd(char *text, bool &copied) {
    const size_t n = std::strlen(text);
    copied = false;
    // Nearly every text ends in a LF alone, which stays.
    if (n >= 1 && text[n - 1] == '\n' && (n == 1 || text[n - 2] != '\r')) return text;
    if (n >= 2 && wLineEndAt(std::string_view(text, n), n - 2) == 2) {
        text[n - 2] = '\n';
        text[n - 1] = '\0';
    } else if (n == 0 || wLineEndAt(std::string_view(text, n), n - 1) == 0) {
        std::string withEnd(text, n);
        wLineNormalizeEnd(withEnd);
        copied = true;
        return wCStrDup(withEnd.c_str());
    }
    return text;
}

void pushLine(int32_t number, const char *fileName, std::string text, const char *origin = nullptr) {
    wLineNormalizeEnd(text);
    pushRecord(number, fileName, wCStrDup(text.c_str()), origin ? wCStrDup(origin) : nullptr);
}

// Grows wInputLine to hold `n` bytes and a NUL.
void reserveInput(size_t n) {
    if (n + 1 <= inputCapacity) return;
    size_t cap = inputCapacity ? inputCapacity : 1024;
    while (cap < n + 1) cap *= 2;
    wInputLine = static_cast<char *>(wMemRealloc(wInputLine, cap));
    inputCapacity = cap;
}

// One line, line end included; false when nothing could be read. A line longer than
// wLineMaxBytes (a stream without line ends, such as /dev/zero) is a file error.
bool readLine(std::FILE *file, std::string &line) {
    line.clear();
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        if (line.size() >= wLineMaxBytes) {
            line.clear();
            line.shrink_to_fit();
            wErrorRaise(W_ERR_FILE, "Línea demasiado larga: más de %zu bytes sin fin de línea"_cp, wLineMaxBytes);
        }
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    return !line.empty() && !std::ferror(file);
}

char *storeInput(std::string line) {
    wLineNormalizeEnd(line);
    line.pop_back();  // the line end
    reserveInput(line.size());
    std::memcpy(wInputLine, line.c_str(), line.size() + 1);
    return wInputLine;
}

}  // namespace

void wSourceInit() {
    freeTables();
    wSourceFiles = wPtrArrayNew(8);
    wSourceLines = wPtrArrayNew(32);
}

void wSourceAddLine(int32_t number, const char *fileName, const char *text, const char *origin) {
    ensureTables();
    pushLine(number, fileName, text ? text : "", origin);
}

void wSourceAdoptLine(int32_t number, const char *fileName, char *text, char *origin) {
    ensureTables();
    if (!text) text = wCStrDup("");
    bool copied;
    char *kept = withLineEnd(text, copied);
    if (copied) wMemFree(text);
    pushRecord(number, fileName, kept, origin);
}

void wSourceAdoptBlock(const char *fileName, char *block, const wSourceBlockLine *lines, int32_t count) {
    ensureTables();
    if (!blocks) blocks = wPtrArrayNew(4);
    wPtrArrayPush(blocks, block);
    if (count <= 0) return;
    // The records are one block too.
    auto *records = static_cast<wSourceLine *>(wMemAllocBytes(sizeof(wSourceLine) * static_cast<size_t>(count)));
    wPtrArrayPush(blocks, records);
    for (int32_t i = 0; i < count; ++i) {
        bool copied;
        char *text = withLineEnd(block + lines[i].text, copied);
        char *origin = lines[i].origin < 0 ? nullptr : block + lines[i].origin;
        wSourceLine *line = &records[i];
        *line = wSourceLine{i + 1, fileName, text, origin, true, !copied, true};
        wPtrArrayPush(wSourceLines, line);
    }
}

void wSourceSetOrigin(int32_t n, const char *origin) {
    wSourceLine *line = wSourceGetLine(n);
    if (!line) return;
    if (!line->originInBlock) wMemFree(line->origin);
    line->origin = origin ? wCStrDup(origin) : nullptr;
    line->originInBlock = false;
}

void wSourceCannotOpen(const char *path) {
    if (!wScriptFolder) wErrorRaise(W_ERR_FILE, "Imposible acceder a \"%s\"", path);
    const std::string inFolder = std::string(wScriptFolder) + path;
    wErrorRaise(W_ERR_FILE, "Imposible acceder a \"%s\" o \"%s\"", path, inFolder.c_str());
}

void wSourceLoad(const char *path, long offset) {
    ensureTables();
    // Each include nests a load in the one that names it: a chain of files deeper than
    // wIncludeMaxDepth is refused before it could exhaust the native stack.
    struct Nesting {
        Nesting() { ++includeDepth; }
        ~Nesting() { --includeDepth; }
    } nesting;
    if (includeDepth > wIncludeMaxDepth)
        wErrorRaise(W_ERR_FILE, "Demasiados ficheros incluidos unos dentro de otros (más de %d) al incluir \"%s\""_cp,
                    wIncludeMaxDepth, path);
    std::string name = path;
    std::vector<std::string> lines;
    const size_t skip = offset > 0 ? static_cast<size_t>(offset) : 0;
    bool read = wReadTextLines(name, lines, skip);
    if (!read && errno != EFBIG && wScriptFolder) {
        name = std::string(wScriptFolder) + path;
        read = wReadTextLines(name, lines, skip);
    }
    if (!read && errno == EFBIG)
        wErrorRaise(W_ERR_FILE, "El fichero \"%s\" pasa de %zu MB o no deja de crecer", name.c_str(), wFileMaxBytes >> 20);
    if (!read) wSourceCannotOpen(path);
    for (int i = 1; i <= wSourceFiles->count; ++i)
        if (name == static_cast<const char *>(wPtrArrayGet(wSourceFiles, i))) return;
    char *fileName = wCStrDup(name.c_str());
    wPtrArrayPush(wSourceFiles, fileName);

    int32_t number = 0;
    for (std::string &line : lines) {
        line += '\n';
        ++number;
        if (wSourceInclude(line.c_str())) continue;
        pushLine(number, fileName, std::move(line));
    }
}

int wSourceInclude(const char *text) {
    const char *p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (std::strlen(p) < 10) return 0;
    if (strncasecmp(p, "include ", 8) != 0) return 0;
    const char *first = std::strchr(p, '"');
    const char *last = std::strrchr(p, '"');
    // One quote alone encloses no name either.
    if (!first || first == last) wErrorRaise(W_ERR_SYNTAX, "Error en Include, faltan comillas");
    if (!modoProyecto) {
        std::string name(first + 1, last);
        wSourceLoad(name.c_str(), 0);
    }
    return 1;
}

char *wKeyboardInputLine() {
    std::string line;
    if (!readLine(stdin, line)) wErrorRaise(W_ERR_FILE, "Error al leer desde el teclado");
    return storeInput(wFileTextToCp1252(line));
}

char *wFileInputLine(std::FILE *file) {
    std::string line;
    if (!file || !readLine(file, line)) wErrorRaise(W_ERR_FILE, "Error al leer desde el fichero");
    return storeInput(std::move(line));
}
