/*
 * Works out the start-up values from strings handed in, without asking the system for the current
 * folder or the program's path. Paths are joined to the given folder and normalised by name alone,
 * so they need not exist; folders come back with a final "/" so that a relative name can be
 * appended as it is.
 */
#include "editor/shell/arranque.h"

#include <cstring>
#include <filesystem>

#include "engine/host.h"
#include "engine/text.h"

namespace {

// The folder part of a path up to its last "/" ("" when it has none).
std::string carpetaDe(const std::string &ruta) {
    const size_t barra = ruta.rfind('/');
    return barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
}

// Absolute against `actual`; "." and ".." steps are taken by name, not through links.
std::string absoluta(const std::string &ruta, const std::string &actual) {
    std::filesystem::path p(ruta);
    if (p.is_relative()) p = std::filesystem::path(actual) / p;
    return p.lexically_normal().string();
}

std::string conBarraFinal(std::string carpeta) {
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

}  // namespace

void escribirTextoVersion() {
    if (textoVersion[0] != '\0') return;
    // The limit is the room left less the terminator, so a text too long for the buffer is cut.
    for (const char *parte : {"Versión "_cp, "0.1.", "1423", " ", "Beta"})
        std::strncat(textoVersion, parte, sizeof textoVersion - std::strlen(textoVersion) - 1);
}

std::string carpetaDePrograma(const std::string &argumento0, const std::string &actual,
                              const std::string &ejecutable) {
    // With argument 0 "./bin/editor" and current folder "/home/u", the part "./bin/" becomes
    // "/home/u/bin/".
    const std::string carpeta = carpetaDe(argumento0);
    if (!carpeta.empty()) return conBarraFinal(absoluta(carpeta, actual));
    return conBarraFinal(absoluta(carpetaDe(ejecutable), actual));
}

std::string libroDeArgumentos(int argc, char **argv, int indice, const std::string &actual) {
    // Index 0 is the program's own name, never a book.
    if (indice < 1 || indice >= argc) return {};
    const std::string ruta = argv[indice];
    if (ruta.empty() || ruta[0] == '-') return {};
    return absoluta(ruta, actual);
}
