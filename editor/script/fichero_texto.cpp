/*
 * Loads a script file whole into memory before converting it, and saves one through
 * escribirFicheroEntero. Both paths turn errno into CP1252 text for `error`; `texto` is assigned
 * only once the read has reached the end.
 */
#include "editor/script/fichero_texto.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "book/fichero_atomico.h"
#include "engine/text.h"

namespace {

std::string razon(int numero) { return wUtf8ToCp1252(std::strerror(numero)); }

}  // namespace

bool leerFicheroTexto(const std::string &ruta, std::string &texto, std::string &error) {
    int fd = open(wCp1252ToUtf8(ruta).c_str(), O_RDONLY);
    if (fd < 0) {
        error = razon(errno);
        return false;
    }
    std::string bytes;
    char buf[65536];
    while (true) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is taken before close, which may change errno.
            error = razon(errno);
            close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    texto = wFileTextToCp1252(bytes);
    return true;
}

bool escribirFicheroTexto(const std::string &ruta, const std::string &texto, std::string &error) {
    // Cleared first, so that a failure that sets no errno is reported as EIO and not with an old
    // value.
    errno = 0;
    if (escribirFicheroEntero(ruta, texto)) return true;
    error = razon(errno ? errno : EIO);
    return false;
}
