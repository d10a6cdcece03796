// The undo store: numbered whole-book snapshots ".desh1" to ".desh10" in the open book's
// folder, a position among them, and the steps back and forth. The store only names,
// renumbers and deletes files; writing the book and reading a snapshot back are the
// caller's (the main window passes the book writer and a reader that replaces the open
// book only when the snapshot reads cleanly), so the store is tested with fakes.
//
// One snapshot is taken before each change. A snapshot equal to the one before it is not
// kept. Undo first writes the book as it is at the position when no snapshot is there, so
// that redo can return to it. A book never saved (no folder) takes no snapshots.
//
//     AlmacenInstantaneas almacen;
//     almacen.estCarpeta("/libros/uno/");             // after a load: old snapshots deleted
//     almacen.tomar(escribir);                         // before a change
//     almacen.deshacer(escribir, cargar);              // command 67
#pragma once

#include <functional>
#include <string>

class AlmacenInstantaneas {
public:
    // Writes the open book, whole, to the path (CP1252); false when it could not.
    using Escritor = std::function<bool(const std::string &ruta)>;
    // Reads a snapshot into the open book; false, with the book untouched, when it could not.
    using Cargador = std::function<bool(const std::string &ruta)>;

    enum class Paso {
        Nada,     // nothing to step to: position and book unchanged
        Cargado,  // the snapshot replaced the book
        Fallido,  // the snapshot did not read: position restored, book unchanged
    };

    static constexpr int kMaximo = 10;

    // The folder of the open book ending in "/", or "" (no book, or one never saved). The
    // position returns to 1 and every snapshot file of the folder is deleted.
    void estCarpeta(const std::string &carpeta);
    const std::string &carpeta() const { return carpeta_; }
    int posicion() const { return posicion_; }
    // The path of snapshot file n.
    std::string ruta(int n) const;

    // Writes snapshot `posicion` and moves up; files beyond it are dropped; when the store
    // is full the oldest goes and the others move down one number. False when nothing was
    // kept (no folder, the writer failed, or it equals the snapshot before it).
    bool tomar(const Escritor &escribir);
    Paso deshacer(const Escritor &escribir, const Cargador &cargar);
    Paso rehacer(const Cargador &cargar);

    // Deletes snapshot files from the position to the limit; missing files are skipped.
    void borrarPosteriores();
    // Drops snapshot 1 and renames 2..11 to 1..10 ("antes1" is removed first).
    void desplazar();

private:
    std::string carpeta_;
    int posicion_ = 1;
};
