/*
 * Replaces a file by writing a temporary beside it, syncing it and renaming it over the
 * destination. preparar must come before confirmar; in between, temporal_ holds the name of the
 * temporary this object owns, and an empty temporal_ means there is nothing to rename or remove.
 * sincronizarCarpeta comes last, once the renames are done.
 */
#include "book/fichero_atomico.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/text.h"

namespace {

std::string carpetaDe(const std::string &ruta) {
    size_t p = ruta.rfind('/');
    return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}

// Permissions of a new file: those of the file it replaces, else what the umask allows.
mode_t permisosPara(const std::string &destino) {
    struct stat st;
    if (stat(destino.c_str(), &st) == 0) return st.st_mode & 07777;
    // umask can only be read by setting it, so the old mask is put back at once. A mask of 022
    // gives 0644.
    mode_t mascara = umask(0);
    umask(mascara);
    return 0666 & ~mascara;
}

}  // namespace

bool escribirTodo(int fd, const void *datos, size_t tamano) {
    const auto *p = static_cast<const char *>(datos);
    size_t hecho = 0;
    while (hecho < tamano) {
        ssize_t n = write(fd, p + hecho, tamano - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked; the next turn goes on from there.
        hecho += static_cast<size_t>(n);
    }
    return true;
}

// The source must end with an empty temporal_, or its destructor would remove the file now owned
// here.
FicheroPendiente::FicheroPendiente(FicheroPendiente &&o) noexcept
    : destino_(std::move(o.destino_)), temporal_(std::exchange(o.temporal_, std::string())) {}

FicheroPendiente &FicheroPendiente::operator=(FicheroPendiente &&o) noexcept {
    if (this != &o) {
        descartar();
        destino_ = std::move(o.destino_);
        temporal_ = std::exchange(o.temporal_, std::string());
    }
    return *this;
}

bool FicheroPendiente::preparar(const std::string &destinoCp, const std::string &bytes) {
    descartar();
    destino_ = wCp1252ToUtf8(destinoCp);
    const std::string carpeta = carpetaDe(destino_);
    // "libros/a" becomes "libros/.a.XXXXXX": rename cannot cross file systems, so the temporary
    // shares the folder.
    std::string plantilla = carpeta + "." + destino_.substr(carpeta.size()) + ".XXXXXX";
    int fd = mkstemp(plantilla.data());
    if (fd < 0) return false;
    temporal_ = plantilla;
    // mkstemp creates the file with mode 0600, hence the fchmod.
    bool ok = fchmod(fd, permisosPara(destino_)) == 0 && escribirTodo(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = close(fd) == 0 && ok;
    if (!ok) descartar();
    return ok;
}

bool FicheroPendiente::confirmar() {
    if (temporal_.empty()) return false;
    if (std::rename(temporal_.c_str(), destino_.c_str()) != 0) {
        descartar();
        return false;
    }
    temporal_.clear();
    return true;
}

void FicheroPendiente::descartar() {
    if (!temporal_.empty()) unlink(temporal_.c_str());
    temporal_.clear();
}

void FicheroPendiente::sincronizarCarpeta() const {
    std::string carpeta = carpetaDe(destino_);
    int fd = open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);  // best effort: the renames are done either way
    close(fd);
}

bool escribirFicheroEntero(const std::string &destinoCp, const std::string &bytes) {
    FicheroPendiente f;
    if (!f.preparar(destinoCp, bytes) || !f.confirmar()) return false;
    f.sincronizarCarpeta();
    return true;
}
