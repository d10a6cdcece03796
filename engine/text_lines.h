// Text files as numbered lines: the one reader of script, include, book and page files, and
// the one rule of line ends. The engine's source loader, the book reader and the search for
// the script that holds a failing line all cut files here, so a line number means the same
// thing to each of them.
//
//     std::vector<std::string> lines;
//     if (wReadTextLines("main.zs", lines))        // line n is lines[n - 1], without its end
//         for (const std::string &line : lines) ...
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The line-end rule. A line ends at CR LF, LF CR, LF or CR, a pair taken before a single
// byte: "a\r\nb", "a\n\rb", "a\nb" and "a\rb" are each the two lines "a" and "b", while
// "a\n\nb" and "a\r\n\r\nb" hold one empty line between them. The end of the text ends the
// last line; a text that ends in a line end has no empty line after it. A NUL ends a line's
// text, as it would for any C string: what follows it up to the line end is dropped.
//
// The length of the line end that starts at text[i] (2 for a pair, 1, or 0: no line end).
size_t wLineEndAt(std::string_view text, size_t i);
// The same for a line end known to start at `p` (a CR or LF before `end`): 2 or 1.
inline size_t wLineEndLength(const char *p, const char *end) {
    const char pair = *p == '\n' ? '\r' : '\n';
    return p + 1 < end && p[1] == pair ? 2 : 1;
}

// Calls f(line) for every line of a text, in order, each without its line end and cut at
// its first NUL. The cutter every reader below shares: it copies nothing.
template <class F>
void wForEachLine(std::string_view text, F &&f);

// The lines of a text, in order, each without its line end.
std::vector<std::string> wTextLines(std::string_view text);

// The lines of a text kept in one block, as the readers of large files keep them: one
// allocation for the whole text rather than one per line. Each line is followed in the
// block by one LF and a NUL, so it reads as a C string that ends in its LF.
//
//     wTextBlock b = wTextBlockOf("a\r\nb");   // b.lines: "a\n", "b\n"
//
// A reader that walks the lines in order may do without their list: line n + 1 starts
// right after the NUL of line n, the first at the block's start.
struct wTextBlock {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;                  // bytes in use, the NULs included
    size_t count = 0;                 // lines
    std::vector<const char *> lines;  // line n is lines[n - 1], inside `bytes`; empty unless listed
};
enum class wLineList { Listed, Unlisted };
wTextBlock wTextBlockOf(std::string_view text, wLineList list = wLineList::Listed);

// The largest file the whole-file readers take (scripts, include files, books and pages).
inline constexpr size_t wFileMaxBytes = size_t{256} << 20;
// The longest line the line readers keep whole (Line Input, Input, fgets); a longer one is
// a file error.
inline constexpr size_t wLineMaxBytes = size_t{16} << 20;

// The lines of a text file named by a CP1252 path: the file read whole (wReadFile), the
// bytes before `offset` skipped, the rest converted as every text file is (UTF-8 to CP1252,
// a byte-order mark skipped: text.h) and cut by the rule. False when the file does not read,
// with errno set to EFBIG when wReadFile refused it for its size.
bool wReadTextLines(const std::string &cpPath, std::vector<std::string> &lines, size_t offset = 0);
// The same file, its lines in one block.
bool wReadTextLines(const std::string &cpPath, wTextBlock &block, size_t offset = 0,
                    wLineList list = wLineList::Listed);

// The whole content of a regular file named by a CP1252 path, bytes as they are; false when
// it is no regular file or cannot be read. Folders are refused: on this platform they open
// like files. A file beyond wFileMaxBytes, or one that gives more bytes than its size (it
// grows while it is read, or never ends), is refused too, with errno set to EFBIG.
bool wReadFile(const std::string &cpPath, std::string &bytes);

// One line that comes with its end (a line the host pushes, a line read by Input), in
// place: a final CR LF or LF CR becomes one LF; a text that then ends in CR or LF stays;
// any other text gets an LF.
void wLineNormalizeEnd(std::string &text);

template <class F>
void wForEachLine(std::string_view text, F &&f) {
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p < end) {
        // One walk finds the line's end (LF or CR) and its first NUL; the bytes below 14
        // are the only ones looked at twice.
        const char *stop = p;
        const char *nul = nullptr;
        for (; stop < end; ++stop) {
            const auto c = static_cast<unsigned char>(*stop);
            if (c > '\r') continue;
            if (c == '\n' || c == '\r') break;
            if (c == '\0' && !nul) nul = stop;
        }
        f(std::string_view(p, static_cast<size_t>((nul ? nul : stop) - p)));
        if (stop == end) break;
        p = stop + wLineEndLength(stop, end);
    }
}
