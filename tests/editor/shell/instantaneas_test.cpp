// The undo store over a folder, with a stand-in book: the "book" is a number written as the
// snapshot's text, and loading a snapshot reads that number back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/shell/instantaneas.h"
#include "tests/support/temp_folder.h"

namespace {

using Paso = AlmacenInstantaneas::Paso;

// The tests drive the store through a writer that saves libro as decimal text and a loader that
// parses it back, so each snapshot is a readable number.
class Instantaneas : public ::testing::Test {
protected:
    TempFolder carpeta;
    AlmacenInstantaneas almacen;
    int libro = 0;  // the state of the stand-in book

    void SetUp() override { almacen.estCarpeta(carpeta.folder()); }

    AlmacenInstantaneas::Escritor escribir() {
        // The lambda captures the fixture, so it writes the value libro has when the store calls
        // it. The folder prefix is cut off because the helper takes names relative to its folder.
        return [this](const std::string &ruta) {
            carpeta.write(ruta.substr(carpeta.folder().size()), std::to_string(libro));
            return true;
        };
    }
    AlmacenInstantaneas::Cargador cargar() {
        return [this](const std::string &ruta) {
            const std::string texto = carpeta.read(ruta.substr(carpeta.folder().size()));
            // Both texts must be caught before std::stoi, which throws when there are no digits;
            // libro keeps its value on failure.
            if (texto.empty() || texto == "roto") return false;
            libro = std::stoi(texto);
            return true;
        };
    }
    // A change: the snapshot first, then the new state.
    void cambiar(int nuevo) {
        almacen.tomar(escribir());
        libro = nuevo;
    }
    // Undo needs the writer too, to store the state being left before it loads the older one; redo
    // only loads.
    Paso deshacer() { return almacen.deshacer(escribir(), cargar()); }
    Paso rehacer() { return almacen.rehacer(cargar()); }
    std::vector<std::string> instantaneas() const {
        std::vector<std::string> r;
        for (const std::string &f : carpeta.files())
            if (f.rfind(".desh", 0) == 0) r.push_back(f + "=" + carpeta.read(f));
        return r;
    }
};

TEST_F(Instantaneas, SettingTheFolderDeletesOldSnapshotsOnly) {
    carpeta.write(".desh1", "1");
    carpeta.write(".desh7", "7");
    // The number 11 falls outside what the store deletes, so this file must survive along with the
    // book.
    carpeta.write(".desh11", "x");
    carpeta.write("libro.qbk", "y");
    almacen.estCarpeta(carpeta.folder());
    EXPECT_EQ(carpeta.files(), (std::vector<std::string>{".desh11", "libro.qbk"}));
    EXPECT_EQ(almacen.posicion(), 1);
}

TEST_F(Instantaneas, UndoAndRedoWalkTheChanges) {
    EXPECT_EQ(deshacer(), Paso::Nada) << "position 1";
    // The two changes store 0 as .desh1 and 1 as .desh2, leaving the position at 3, one past the
    // last snapshot. The first undo then loads 1, the second 0.
    cambiar(1);
    cambiar(2);
    EXPECT_EQ(almacen.posicion(), 3);
    EXPECT_EQ(deshacer(), Paso::Cargado);
    EXPECT_EQ(libro, 1);
    EXPECT_EQ(deshacer(), Paso::Cargado);
    EXPECT_EQ(libro, 0);
    EXPECT_EQ(deshacer(), Paso::Nada);
    // Undo kept the state it left, so redo returns to it.
    EXPECT_EQ(rehacer(), Paso::Cargado);
    EXPECT_EQ(libro, 1);
    EXPECT_EQ(rehacer(), Paso::Cargado);
    EXPECT_EQ(libro, 2);
    EXPECT_EQ(rehacer(), Paso::Nada);
    // A change after an undo drops what could have been redone.
    deshacer();
    cambiar(5);
    EXPECT_EQ(rehacer(), Paso::Nada);
    EXPECT_EQ(deshacer(), Paso::Cargado);
    EXPECT_EQ(libro, 1);
}

TEST_F(Instantaneas, ASnapshotEqualToThePreviousOneIsNotKept) {
    almacen.tomar(escribir());
    almacen.tomar(escribir());  // nothing changed since
    EXPECT_EQ(almacen.posicion(), 2);
    EXPECT_EQ(instantaneas(), std::vector<std::string>{".desh1=0"});
}

TEST_F(Instantaneas, TenInARowDropTheOldest) {
    // The changes snapshot the states 0 to 9, but only nine stay: 0 is dropped and the rest move
    // down one number, so .desh1 holds 1.
    for (int i = 1; i <= 10; ++i) cambiar(i);
    EXPECT_EQ(almacen.posicion(), 10);
    EXPECT_EQ(instantaneas(), (std::vector<std::string>{".desh1=1", ".desh2=2", ".desh3=3", ".desh4=4", ".desh5=5",
                                                        ".desh6=6", ".desh7=7", ".desh8=8", ".desh9=9"}));
    EXPECT_EQ(deshacer(), Paso::Cargado);
    EXPECT_EQ(libro, 9);
    EXPECT_EQ(rehacer(), Paso::Cargado);
    EXPECT_EQ(libro, 10);
    EXPECT_EQ(almacen.posicion(), 10);
    EXPECT_EQ(rehacer(), Paso::Nada) << "no snapshot 11";
}

TEST_F(Instantaneas, AMissingOrBrokenSnapshotChangesNothing) {
    cambiar(1);
    cambiar(2);
    std::filesystem::remove(carpeta.path / ".desh2");
    // A missing file counts as nothing to undo, while one the loader rejects gives Fallido; either
    // way position and book stay put.
    EXPECT_EQ(deshacer(), Paso::Nada);
    EXPECT_EQ(almacen.posicion(), 3);
    EXPECT_EQ(libro, 2);
    carpeta.write(".desh2", "roto");
    EXPECT_EQ(deshacer(), Paso::Fallido);
    EXPECT_EQ(almacen.posicion(), 3);
    EXPECT_EQ(libro, 2);
}

TEST_F(Instantaneas, ABookWithoutAFolderTakesNone) {
    // With an empty folder name the change still sets libro, but leaves no snapshot to return to.
    almacen.estCarpeta("");
    cambiar(1);
    EXPECT_EQ(deshacer(), Paso::Nada);
    EXPECT_TRUE(instantaneas().empty());
}

}  // namespace
