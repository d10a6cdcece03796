/*
 * Places a runnable copy of the runtime in a book folder and takes it away again. Paths travel as
 * CP1252 and become UTF-8 only where the system is called. The program is read whole into memory,
 * written through a pending file and then made executable, and the outcome is reduced to a value
 * that selects the message.
 */
#include "editor/editing/copia_runtime.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "book/fichero_atomico.h"
#include "engine/text.h"

const char *const NOMBRE_RUNTIME_EDITOR = "run";
const char *const NOMBRE_COPIA_RUNTIME = "runtime.exe";

namespace {

// The whole file, or false when it cannot be read.
bool leerFichero(const std::string &rutaCp, std::string &bytes) {
    std::ifstream f(wCp1252ToUtf8(rutaCp), std::ios::binary);
    if (!f) return false;
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

// True for a regular file or a link to one; a folder of that name does not count.
bool esFichero(const std::string &rutaCp) {
    struct stat s {};
    return ::stat(wCp1252ToUtf8(rutaCp).c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

}  // namespace

std::string conSeparador(const std::string &carpeta) {
    // An empty folder must not become "/", which would name the root.
    if (carpeta.empty() || carpeta.back() == '/') return carpeta;
    return carpeta + "/";
}

std::string rutaCopiaRuntime(const std::string &carpeta) { return conSeparador(carpeta) + NOMBRE_COPIA_RUNTIME; }

bool copiarEjecutable(const std::string &origen, const std::string &destino) {
    std::string bytes;
    // The file test comes first because opening a folder for reading can succeed on some
    // platforms.
    if (!esFichero(origen) || !leerFichero(origen, bytes)) return false;
    // A new file rather than a rewrite: a program that is running cannot be rewritten,
    // but it can be replaced.
    FicheroPendiente copia;
    if (!copia.preparar(destino, bytes) || !copia.confirmar()) return false;
    // Whatever the old file's permissions were, the new one must run.
    return ::chmod(wCp1252ToUtf8(destino).c_str(), 0755) == 0;
}

CopiaRuntime copiarRuntime(const std::string &carpetaAplicacion, const std::string &carpetaLibro) {
    const std::string origen = conSeparador(carpetaAplicacion) + NOMBRE_RUNTIME_EDITOR;
    // Checked apart from the copying, so that a missing runtime gets its own message.
    if (!esFichero(origen)) return CopiaRuntime::SinRuntime;
    // With an empty book folder the target would be a bare runtime.exe in the working directory,
    // so it counts as a failure.
    if (carpetaLibro.empty() || !copiarEjecutable(origen, rutaCopiaRuntime(carpetaLibro))) return CopiaRuntime::Fallida;
    return CopiaRuntime::Hecha;
}

const char *mensajeCopiaRuntime(CopiaRuntime resultado) {
    switch (resultado) {
    case CopiaRuntime::SinRuntime:
        return "No existe un Runtime para ejecutar";
    case CopiaRuntime::Fallida:
        return "Imposible hacer una copia del Runtime a la carpeta del proyecto a abrir";
    case CopiaRuntime::Hecha:
        break;
    }
    return "";
}

void eliminarCopiaRuntime(const std::string &carpeta) {
    // The same bare name would otherwise be deleted from the working directory.
    if (carpeta.empty()) return;
    const std::string copia = rutaCopiaRuntime(carpeta);
    if (esFichero(copia)) std::remove(wCp1252ToUtf8(copia).c_str());
}
