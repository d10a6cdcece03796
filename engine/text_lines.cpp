#include "engine/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/text.h"

size_t wLineEndAt(std::string_view text, size_t i) {
    if (i >= text.size()) return 0;
    const char c = text[i];
    if (c != '\n' && c != '\r') return 0;
    const char pair = c == '\n' ? '\r' : '\n';
    return i + 1 < text.size() && text[i + 1] == pair ? 2 : 1;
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
    wForEachLine(text, [&](std::string_view line) {
        if (listed) block.lines.push_back(out);
        ++block.count;
        std::memcpy(out, line.data(), line.size());
        out += line.size();
        *out++ = '\n';
        *out++ = '\0';
    });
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
