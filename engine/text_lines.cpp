#include "engine/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/text.h"

size_t wLineEndAt(std::string_view text, size_t i) {
    if (i >= text.size()) return 0;
    const char c = text[i];
    if (c != '\n' && c != '\r') return 0;
    return wLineEndLength(text.data() + i, text.data() + text.size());
}

std::vector<std::string> wTextLines(std::string_view text) {
    std::vector<std::string> lines;
    wForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

wTextBlock wTextBlockOf(std::string_view text, wLineList list) {
    // A line of the block takes its own bytes and two more (LF, NUL) where the text gave it
    // a line end of one or two bytes: the block is at most one byte longer than the text
    // for each line end, and two for a last line without one.
    size_t ends = 0;
    for (char c : text) ends += static_cast<size_t>(c == '\n') + static_cast<size_t>(c == '\r');
    wTextBlock block;
    block.bytes = std::make_unique<char[]>(text.size() + ends + 3);
    const bool listed = list == wLineList::Listed;
    if (listed) block.lines.reserve(ends + 1);
    char *out = block.bytes.get();
    // The cut of wForEachLine, copying as it walks: books and pages are many short lines,
    // so the bytes go eight at a time up to the first below 14 (a line end, a NUL or
    // another control byte, which is then looked at alone), and a line costs no call.
    // The eight bytes stored may run past the line: the block has room for them (its
    // output never runs ahead of the text by more than the line ends already passed) and
    // what follows overwrites them.
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p < end) {
        if (listed) block.lines.push_back(out);
        ++block.count;
        for (;;) {
            if (end - p >= 8) {
                uint64_t x;
                std::memcpy(&x, p, 8);
                std::memcpy(out, &x, 8);
                // The high bit of each byte below 14; exact for the lowest one found.
                const uint64_t low = (x - 0x0E0E0E0E0E0E0E0EULL) & ~x & 0x8080808080808080ULL;
                if (!low) {
                    p += 8;
                    out += 8;
                    continue;
                }
                const auto skip = static_cast<size_t>(__builtin_ctzll(low) >> 3);
                p += skip;
                out += skip;
            } else {
                while (p < end && static_cast<unsigned char>(*p) > '\r') *out++ = *p++;
            }
            if (p == end) break;
            const char c = *p;
            if (c == '\n' || c == '\r') break;
            if (c == '\0') {
                // The line's text ends here; the rest of it up to its end is dropped.
                while (p < end && *p != '\n' && *p != '\r') ++p;
                break;
            }
            *out++ = c;  // another control byte is text
            ++p;
        }
        *out++ = '\n';
        *out++ = '\0';
        if (p == end) break;
        p += wLineEndLength(p, end);
    }
    *out = '\0';
    block.size = static_cast<size_t>(out - block.bytes.get());
    return block;
}

// Only a regular file is read: a folder cannot be read, a device (/dev/zero) never ends and
// a pipe or a terminal waits for ever. Opening does not wait either: a FIFO without a writer
// would. A file larger than wFileMaxBytes is refused without being read, and so is one that
// gives more bytes than its size said when it was opened: it grew while it was read, or it
// is one of the system's regular files that never end (/proc/self/pagemap, whose size says 0).
bool wReadFile(const std::string &cpPath, std::string &bytes) {
    std::string osPath = wCp1252ToUtf8(cpPath);
    const int fd = open(osPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return false;
    }
    bytes.clear();
    const auto size = static_cast<size_t>(st.st_size);
    bool tooLarge = size > wFileMaxBytes;
    if (!tooLarge) bytes.reserve(size);
    char buf[65536];
    ssize_t n = 0;
    while (!tooLarge && ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))) {
        if (n <= 0) continue;
        bytes.append(buf, static_cast<size_t>(n));
        tooLarge = bytes.size() > size;
    }
    close(fd);
    if (tooLarge) {
        bytes.clear();
        errno = EFBIG;
        return false;
    }
    return n == 0;
}

bool wReadTextLines(const std::string &cpPath, std::vector<std::string> &lines, size_t offset) {
    std::string bytes;
    if (!wReadFile(cpPath, bytes)) return false;
    bytes.erase(0, std::min(bytes.size(), offset));
    lines = wTextLines(wFileTextToCp1252(bytes));
    return true;
}

bool wReadTextLines(const std::string &cpPath, wTextBlock &block, size_t offset, wLineList list) {
    std::string bytes;
    if (!wReadFile(cpPath, bytes)) return false;
    bytes.erase(0, std::min(bytes.size(), offset));
    block = wTextBlockOf(wFileTextToCp1252(bytes), list);
    return true;
}

void wLineNormalizeEnd(std::string &text) {
    const size_t n = text.size();
    if (n >= 2 && wLineEndAt(text, n - 2) == 2) {
        text.resize(n - 2);
        text += '\n';
        return;
    }
    if (n >= 1 && wLineEndAt(text, n - 1) == 1) return;
    text += '\n';
}
