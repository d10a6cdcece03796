// The book reader as a program (leerlibro): what a user of the runtime or the editor meets
// when a book is broken or out of proportion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/book/ficheros_prueba.h"
#include "tests/support/process.h"

using namespace prueba;

namespace {

ProcessResult leerLibro(const fs::path &carpeta, const std::string &fichero, const std::string &espacio = "") {
    std::vector<std::string> argv = {"/usr/bin/timeout", "-s", "KILL", "300"};
    if (!espacio.empty()) argv.insert(argv.end(), {"/usr/bin/prlimit", "--as=" + espacio});
    argv.push_back(builtProgram("leerlibro"));
    argv.push_back(fichero);
    ProcessOptions opciones;
    opciones.workDir = carpeta.string();
    return runProcess(argv, opciones);
}

TEST(LeerLibro, APageListedTwiceIsRefused) {
    ProcessResult r = leerLibro(fixture("repetida"), "repetida.qbk");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Página repetida en la lista de páginas: \"una\"\n");
}

// Reading costs memory in proportion to the file: a page of 200,000 bare objects (1.8 MB)
// reads within 256 MB of address space.
TEST(LeerLibro, ManyBareObjectsReadInProportion) {
    if (kUnderSanitizers) GTEST_SKIP() << "an address-space limit does not fit the sanitizers";
    TempFolder c;
    c.write("libro.qbk", "<file>\n<libro>\n#nombre\nlibro\n#listapaginas\npagina\n<endfile>\n");
    std::string pagina = "<file>\n<pagina>\n#nombre\npagina\n";
    for (int i = 0; i < 200000; ++i) pagina += "<objeto>\n";
    c.write("pagina", pagina + "<endfile>\n");
    ProcessResult r = leerLibro(c.path, "libro.qbk", "268435456");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "paginas 1 objetos 200000\n");
}

}  // namespace
