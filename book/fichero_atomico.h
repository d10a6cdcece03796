// Files replaced whole or not at all. A new content is written to a temporary file beside
// its destination, flushed and synced, and then renamed over the destination: a failure at
// any step leaves the old file as it was. The book writer, the resource copies and the
// recent-books list write through here.
//
//     FicheroPendiente f;
//     if (!f.preparar(destino, bytes) || !f.confirmar()) ...  // destination untouched
#pragma once

#include <cstddef>
#include <string>

class FicheroPendiente {
public:
    FicheroPendiente() = default;
    FicheroPendiente(FicheroPendiente &&o) noexcept;
    FicheroPendiente &operator=(FicheroPendiente &&o) noexcept;
    FicheroPendiente(const FicheroPendiente &) = delete;
    FicheroPendiente &operator=(const FicheroPendiente &) = delete;
    // A file prepared and never confirmed is removed.
    ~FicheroPendiente() { descartar(); }

    // Writes the bytes to a new temporary file in the destination's folder (a CP1252 path).
    // The new file takes the permissions of the file it replaces, else those the umask
    // allows. False when it cannot be written whole.
    bool preparar(const std::string &destinoCp, const std::string &bytes);
    // Renames the prepared file over the destination; false (temporary removed) on failure.
    bool confirmar();
    // Removes the temporary file, if any.
    void descartar();
    // Syncs the destination's folder, so that the renames outlive a crash (best effort).
    void sincronizarCarpeta() const;

private:
    std::string destino_;   // operating-system paths (UTF-8)
    std::string temporal_;
};

// preparar and confirmar in one step.
bool escribirFicheroEntero(const std::string &destinoCp, const std::string &bytes);

// Writes all `tamano` bytes to the open file `fd`, again after an interruption; false, with
// errno set, when a write fails.
bool escribirTodo(int fd, const void *datos, size_t tamano);
