/*
 * Keeps a short list of book paths in a text file. Adding and removing load the whole file as
 * lines, change that vector and write it all back, so no state stays in memory between calls. A
 * line travels with its own end, which lets untouched lines return to disk as they were. Reading
 * can write too: it creates a missing file.
 */
#include "book/libros_recientes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "book/fichero_atomico.h"
#include "book/rutas.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/text.h"
#include "engine/text_lines.h"

namespace {

const char *const kFinAgregado = "\r\n";

// Splits the bytes at CR LF, LF or a lone CR; every line keeps its end.
std::vector<LineaReciente> partirLineas(const std::string &bytes) {
    std::vector<LineaReciente> lineas;
    size_t inicio = 0;
    // "a\r\nb" gives {"a", CR LF} and {"b", ""}. A line end that closes the file adds no empty
    // line after it.
    while (inicio < bytes.size()) {
        size_t fin = bytes.find_first_of("\r\n", inicio);
        LineaReciente l;
        if (fin == std::string::npos) {
            l.texto = bytes.substr(inicio);
            inicio = bytes.size();
        } else {
            l.texto = bytes.substr(inicio, fin - inicio);
            size_t largo = (bytes[fin] == '\r' && fin + 1 < bytes.size() && bytes[fin + 1] == '\n') ? 2 : 1;
            l.fin = bytes.substr(fin, largo);
            inicio = fin + largo;
        }
        lineas.push_back(std::move(l));
    }
    return lineas;
}

bool escribirLineas(const std::string &fichero, const std::vector<LineaReciente> &lineas) {
    std::string bytes;
    for (const LineaReciente &l : lineas) bytes += l.texto + l.fin;
    return escribirFicheroEntero(fichero, bytes);
}

bool existe(const std::string &fichero) {
    struct stat st;
    // Only ENOENT counts as missing. Another failure, such as denied access, counts as existing,
    // so the reader does not replace that file with an empty one.
    return stat(wCp1252ToUtf8(fichero).c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace

std::vector<LineaReciente> leerLibrosRecientes(const std::string &fichero) {
    if (!existe(fichero)) {
        escribirFicheroEntero(fichero, "");
        return {};
    }
    std::string bytes;
    if (!wReadFile(fichero, bytes) || bytes.find('\0') != std::string::npos) return {};
    return partirLineas(bytes);
}

bool agregarLibroReciente(const std::string &fichero, const char *ruta) {
    char *normal = normalizarRuta(ruta);
    const std::string p = normal;
    wMemFree(normal);
    if (p.find_first_of("\r\n") != std::string::npos) return false;

    std::vector<LineaReciente> lineas = leerLibrosRecientes(fichero);
    if (!lineas.empty() && lineas.front().texto == p) return true;
    for (size_t i = 0; i < lineas.size(); ++i) {
        if (lineas[i].texto == p) {
            lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // The entry is built anew with CR LF, so a moved line that had no end cannot run into the next
    // one.
    lineas.insert(lineas.begin(), LineaReciente{p, kFinAgregado});
    // With five other paths stored, the insertion makes six and index 5, the oldest, goes.
    if (lineas.size() > static_cast<size_t>(MAX_LIBROS_RECIENTES)) lineas.erase(lineas.begin() + MAX_LIBROS_RECIENTES);
    return escribirLineas(fichero, lineas);
}

bool vaciarLibrosRecientes(const std::string &fichero) { return escribirFicheroEntero(fichero, ""); }

bool quitarLibroReciente(const std::string &fichero, size_t k) {
    std::vector<LineaReciente> lineas = leerLibrosRecientes(fichero);
    // Nothing to remove counts as success, without a write.
    if (k >= lineas.size()) return true;
    lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(k));
    return escribirLineas(fichero, lineas);
}
