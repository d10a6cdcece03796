/*
 * Keeps undo and redo as files on either side of one position. Files below the position are the
 * steps back, files above it the steps forward, and the file at the position is the present book,
 * written only when an undo needs it. Taking a snapshot fills that slot, moves up and drops the
 * steps forward, while undo and redo move the position by one and load what they find there.
 * Without a folder each of these operations does nothing.
 */
#include "editor/shell/instantaneas.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/files.h"
#include "engine/text.h"

namespace {

std::string sistema(const std::string &rutaCp) { return wCp1252ToUtf8(rutaCp); }

void borrar(const std::string &rutaCp) { std::remove(sistema(rutaCp).c_str()); }

bool existe(const std::string &rutaCp) { return wFileExists(rutaCp.c_str()); }

std::string contenido(const std::string &rutaCp) {
    std::ifstream f(sistema(rutaCp), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

void AlmacenInstantaneas::estCarpeta(const std::string &carpeta) {
    carpeta_ = carpeta;
    // Set before the deletion, which starts at the position: from 1 it covers all ten files.
    posicion_ = 1;
    borrarPosteriores();
}

std::string AlmacenInstantaneas::ruta(int n) const { return carpeta_ + ".desh" + std::to_string(n); }

void AlmacenInstantaneas::borrarPosteriores() {
    if (carpeta_.empty()) return;
    for (int n = posicion_; n <= kMaximo; ++n) borrar(ruta(n));
}

void AlmacenInstantaneas::desplazar() {
    if (carpeta_.empty()) return;
    borrar(carpeta_ + "antes1");
    // Ascending order frees each number before the next file needs it; renaming 2 to 1 replaces
    // the oldest.
    for (int i = 2; i <= kMaximo + 1; ++i)
        if (existe(ruta(i))) std::rename(sistema(ruta(i)).c_str(), sistema(ruta(i - 1)).c_str());
}

bool AlmacenInstantaneas::tomar(const Escritor &escribir) {
    if (carpeta_.empty()) return false;
    const std::string nueva = ruta(posicion_);
    if (!escribir(nueva)) {
        // A half-written file left here would pass for the present book at the next undo.
        borrar(nueva);
        return false;
    }
    // Compared byte by byte. At position 4, a ".desh4" equal to ".desh3" is deleted with the files
    // after it, and the position stays 4.
    if (posicion_ > 1 && existe(ruta(posicion_ - 1)) && contenido(ruta(posicion_ - 1)) == contenido(nueva)) {
        // Nothing changed since the snapshot before: it serves.
        borrarPosteriores();
        return false;
    }
    ++posicion_;
    borrarPosteriores();
    // After writing ".desh10" the position would be 11; shifting leaves snapshots 1 to 9 and slot
    // 10 free for the present book.
    if (posicion_ > kMaximo) {
        posicion_ = kMaximo;
        desplazar();
    }
    return true;
}

AlmacenInstantaneas::Paso AlmacenInstantaneas::deshacer(const Escritor &escribir, const Cargador &cargar) {
    if (carpeta_.empty() || posicion_ <= 1) return Paso::Nada;
    if (!existe(ruta(posicion_ - 1))) return Paso::Nada;
    // The book as it is now, so that redo returns to it.
    if (!existe(ruta(posicion_)) && !escribir(ruta(posicion_))) return Paso::Nada;
    --posicion_;
    if (!cargar(ruta(posicion_))) {
        ++posicion_;
        return Paso::Fallido;
    }
    return Paso::Cargado;
}

AlmacenInstantaneas::Paso AlmacenInstantaneas::rehacer(const Cargador &cargar) {
    if (carpeta_.empty() || posicion_ >= kMaximo || !existe(ruta(posicion_ + 1))) return Paso::Nada;
    ++posicion_;
    if (!cargar(ruta(posicion_))) {
        --posicion_;
        return Paso::Fallido;
    }
    return Paso::Cargado;
}
