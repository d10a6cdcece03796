/*
 * Builds the book's file name and absolute paths, and looks on disk for what a save would collide
 * with. Paths stay in CP1252 and become UTF-8 only for system calls.
 */
#include "editor/shell/guardado.h"

#include <unistd.h>

#include <sys/stat.h>

#include "book/registro_libro.h"
#include "book/rutas.h"
#include "editor/editing/copia_runtime.h"
#include "engine/memory.h"
#include "engine/text.h"

namespace {

// lstat does not follow links, so a dangling symbolic link also counts as an existing entry.
bool existeEntrada(const std::string &rutaCp) {
    struct stat st;
    return lstat(wCp1252ToUtf8(rutaCp).c_str(), &st) == 0;
}

}  // namespace

std::string ficheroLibro(const RegistroLibro &libro) { return std::string(libro.nombre.c_str()) + ".qbk"; }

std::string rutaAbsoluta(const std::string &ruta) {
    char *normal = normalizarRuta(ruta.c_str());
    std::string r = normal;
    wMemFree(normal);
    if (!r.empty() && r.front() == '/') return r;
    char actual[4096];
    // If the working folder cannot be read, the path comes back still relative.
    if (!getcwd(actual, sizeof actual)) return r;
    return conSeparador(wUtf8ToCp1252(actual)) + r;
}

std::string conflictoGuardarComo(const std::string &carpeta, const RegistroLibro &libro) {
    const std::string fichero = ficheroLibro(libro);
    if (existeEntrada(carpeta + fichero)) return fichero;
    for (const RegistroPagina *p : libro.paginas)
        if (existeEntrada(carpeta + p->nombre.c_str())) return p->nombre.c_str();
    if (access(wCp1252ToUtf8(carpeta).c_str(), W_OK | X_OK) != 0) return fichero;
    return std::string();
}
