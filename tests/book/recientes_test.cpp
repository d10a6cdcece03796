/*
 * Checks the list of recently opened books through the bytes it leaves on disk. A test writes the
 * starting file by hand, calls the library to add, remove or empty entries, and compares the raw
 * content, so line ends and blank lines count as much as the entries. The fixture supplies a
 * temporary folder and just a path inside it; the file does not exist until the test or the
 * library makes it. The last tests put a folder or a size limit in the way to see what a failed
 * write leaves behind.
 */
#include "book/libros_recientes.h"

#include <sys/resource.h>

#include <csignal>

#include "tests/book/ficheros_prueba.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace prueba;

struct Recientes : ::testing::Test {
    TempFolder carpeta;
    std::string fichero = carpeta / "reciente.log";

    std::string contenido() const { return leer(fichero); }
    std::vector<std::string> textos() const {
        std::vector<std::string> r;
        for (const LineaReciente &l : leerLibrosRecientes(fichero)) r.push_back(l.texto);
        return r;
    }
};

}  // namespace

TEST_F(Recientes, ABookGoesFirstAndTheListKeepsFive) {
    using namespace std::string_literals;
    struct {
        std::string antes;
        const char *ruta;
        const char *despues;
    } casos[] = {
        {"", "/l/a.qbk", "/l/a.qbk\r\n"},
        {"/l/a.qbk\n/l/b.qbk\n", "/l/a.qbk", "/l/a.qbk\n/l/b.qbk\n"},  // already first: untouched
        {"/l/a.qbk\r\n/l/b.qbk\r\n/l/c.qbk\r\n", "/l/c.qbk", "/l/c.qbk\r\n/l/a.qbk\r\n/l/b.qbk\r\n"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n", "6", "6\r\n1\r\n2\r\n3\r\n4\r\n"},
        {"/l/A.qbk\r\n", "/l/a.qbk", "/l/a.qbk\r\n/l/A.qbk\r\n"},        // case counts
        {"a\nb\rc", "d", "d\r\na\nb\rc"},                                 // ends kept as read
        {"a\r\n\r\nb\r\n", "c:\\libros\\x.qbk", "c:/libros/x.qbk\r\na\r\n\r\nb\r\n"},
        {"1\n2\n3\n4\n5\n6\n7\n", "8", "8\r\n1\n2\n3\n4\n6\n7\n"},      // one line out per call
        {"uno\0dos\n"s, "b", "b\r\n"},                                     // a NUL: read as empty
    };
    // In the seven-line row 8 goes in front and only the fifth line leaves; 6 and 7 stay, so one
    // call does not cut an overlong file down to five.
    for (const auto &c : casos) {
        escribir(fichero, c.antes);
        EXPECT_TRUE(agregarLibroReciente(fichero, c.ruta)) << c.antes;
        EXPECT_EQ(contenido(), c.despues) << c.antes;
    }
}

TEST_F(Recientes, AMissingFileIsCreatedEmptyAndEmptyingLeavesItThere) {
    EXPECT_TRUE(textos().empty());
    EXPECT_TRUE(fs::exists(fichero));
    agregarLibroReciente(fichero, "/l/a.qbk");
    agregarLibroReciente(fichero, "/l/b.qbk");
    EXPECT_EQ(textos(), (std::vector<std::string>{"/l/b.qbk", "/l/a.qbk"}));
    EXPECT_TRUE(vaciarLibrosRecientes(fichero));
    EXPECT_TRUE(fs::exists(fichero));
    EXPECT_EQ(contenido(), "");
    EXPECT_EQ(carpeta.files(), std::vector<std::string>{"reciente.log"});
}

// The entry of a book that no longer exists leaves; the others keep order and ends.
TEST_F(Recientes, RemovingALineKeepsTheOthers) {
    escribir(fichero, "/l/a.qbk\r\n/l/b.qbk\n/l/c.qbk");
    // Positions count from 0: 1 takes out b, the second line, together with its own line end.
    EXPECT_TRUE(quitarLibroReciente(fichero, 1));
    EXPECT_EQ(contenido(), "/l/a.qbk\r\n/l/c.qbk");
    EXPECT_TRUE(quitarLibroReciente(fichero, 5));  // no such line: nothing changes
    EXPECT_EQ(contenido(), "/l/a.qbk\r\n/l/c.qbk");
}

TEST_F(Recientes, APathThatWouldSplitIsNotAdded) {
    escribir(fichero, "/l/a.qbk\r\n");
    EXPECT_FALSE(agregarLibroReciente(fichero, "/l/b\n/l/c.qbk"));
    EXPECT_FALSE(agregarLibroReciente(fichero, "/l/b\r.qbk"));
    EXPECT_EQ(contenido(), "/l/a.qbk\r\n");
}

TEST_F(Recientes, AnUnreadableFileIsAnEmptyList) {
    fs::create_directory(fichero);  // a folder where the file should be
    EXPECT_TRUE(textos().empty());
    EXPECT_FALSE(agregarLibroReciente(fichero, "/l/a.qbk"));
    EXPECT_TRUE(fs::is_directory(fichero));
}

TEST_F(Recientes, AFailedWriteLeavesTheListAsItWas) {
    const std::string antes = "/libros/uno/uno.qbk\r\n/libros/dos/dos.qbk\r\n";
    escribir(fichero, antes);
    // Files may not grow past 16 bytes meanwhile: the new list cannot be written whole.
    auto previo = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    rlimit corto = limite;
    // Only the soft limit drops, so the process can raise it again. The new first line alone needs
    // 23 bytes, 21 of path and 2 of line end. With SIGXFSZ ignored, the write returns an error
    // instead of ending the process.
    corto.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &corto);
    const bool escrito = agregarLibroReciente(fichero, "/libros/tres/tres.qbk");
    // Restored before the checks, because the limit holds for the whole process and would also cut
    // a test report written to a file.
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, previo);
    EXPECT_FALSE(escrito);
    EXPECT_EQ(contenido(), antes);
    EXPECT_EQ(carpeta.files(), std::vector<std::string>{"reciente.log"}) << "no temporary file is left";
}
