/*
 * Reads a folder's entry names, converts them to CP1252 and passes them to a filter that sorts
 * them and keeps the assistant scripts.
 */
#include "editor/editing/ayudantes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/text.h"

const char *const CARPETA_AYUDANTES = "ayudantes";

std::vector<std::string> elegirAyudantes(std::vector<std::string> nombres) {
    // Byte order, so the ids stay the same from one start to the next.
    std::sort(nombres.begin(), nombres.end());
    std::vector<std::string> elegidos;
    for (std::string &n : nombres) {
        if (elegidos.size() == static_cast<size_t>(MAX_AYUDANTES)) break;
        // The length test guards the subtraction: for a two-letter name it would wrap around and
        // compare would throw.
        if (n.size() >= 4 && n.compare(n.size() - 4, 4, ".ayt") == 0) elegidos.push_back(std::move(n));
    }
    return elegidos;
}

std::vector<std::string> listarAyudantes(const std::string &carpeta) {
    std::vector<std::string> nombres;
    std::error_code ec;
    // The error_code forms end the loop on a failure instead of throwing, keeping the names read
    // so far.
    for (std::filesystem::directory_iterator it(wCp1252ToUtf8(carpeta), ec), fin; !ec && it != fin; it.increment(ec))
        nombres.push_back(wFileTextToCp1252(it->path().filename().string()));
    return elegirAyudantes(std::move(nombres));
}
