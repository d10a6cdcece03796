// The book's resources without a window: a resource configuration's libraries copied into
// "datos/include", the folders they need, and one run of resource management with its report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/mensajes.h"
#include "book/registro_libro.h"
#include "editor/shell/recursos.h"
#include "engine/text.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class Librerias : public ::testing::Test {
protected:
    TempFolder libroDir, fuera;
    RegistroLibro libro;

    void SetUp() override {
        libro.agregarRecursoCodigo("include/util.inc");
        ASSERT_EQ(prepararCarpetasRecursos(libroDir.folder()), CarpetasRecursos::Hechas);
    }
    std::vector<std::string> include() const {
        std::vector<std::string> r;
        for (int i = 1; i <= libro.recursosCodigo.cantidad(); ++i) r.push_back(libro.recursosCodigo.obt(i));
        return r;
    }
    int importar(const std::string &conf) { return importarLibrerias(libro, libroDir.folder(), fuera / conf); }
};

TEST_F(Librerias, LinesAreFoundBesideTheConfigurationAndAddedAfterTheList) {
    fuera.write("conf/libzs/util.bas", "util");
    fuera.write("conf/libzs/sub/dos.bas", "dos");
    fuera.write("abs/mat.bas", "mat");
    // Empty lines, a missing file, a line without a file name, CR LF ends, backslashes.
    fuera.write("conf/libs.conf", "util.bas\r\n\r\nfalta.bas\r\nsub\\dos.bas\r\nsub/\r\n" + fuera.folder() + "abs/mat.bas\r\n");
    const fs::path antes = fs::current_path();
    EXPECT_EQ(importar("conf/libs.conf"), 3);
    EXPECT_EQ(fs::current_path(), antes);
    const std::vector<std::string> esperadas{"include/util.inc", "datos/include/util.bas", "datos/include/dos.bas",
                                             "datos/include/mat.bas"};
    EXPECT_EQ(include(), esperadas);
    EXPECT_EQ(libroDir.read("datos/include/util.bas"), "util");
    EXPECT_EQ(libroDir.read("datos/include/dos.bas"), "dos");
    EXPECT_EQ(libroDir.read("datos/include/mat.bas"), "mat");
    EXPECT_EQ(libroDir.files(), std::vector<std::string>{"datos"});

    // The same configuration again: the copies are overwritten, the list stays as it was.
    fuera.write("conf/libzs/util.bas", "util 2");
    EXPECT_EQ(importar("conf/libs.conf"), 3);
    EXPECT_EQ(include(), esperadas);
    EXPECT_EQ(libroDir.read("datos/include/util.bas"), "util 2");
}

TEST_F(Librerias, WithoutLibzsLinesAreRelativeToTheConfigurationsFolder) {
    fuera.write("conf/util.bas", "junto");
    fuera.write("conf/libs.conf", "util.bas\n");
    EXPECT_EQ(importar("conf/libs.conf"), 1);
    EXPECT_EQ(libroDir.read("datos/include/util.bas"), "junto");
    // A configuration that does not exist imports nothing.
    EXPECT_EQ(importar("conf/nada.conf"), 0);
    EXPECT_EQ(include().size(), 2u);
}

TEST(CarpetasRecursos, AFileInTheWayIsReportedByFolder) {
    TempFolder a, b;
    a.write("datos", "no es carpeta");
    EXPECT_EQ(prepararCarpetasRecursos(a.folder()), CarpetasRecursos::SinDatos);
    b.write("datos/include", "no es carpeta");
    EXPECT_EQ(prepararCarpetasRecursos(b.folder()), CarpetasRecursos::SinInclude);
    EXPECT_TRUE(fs::is_directory(b.path / "datos"));
}

TEST(GestionRecursos, TheReportEndsWithTheSuccessLineAndTheWorkingFolderIsKept) {
    TempFolder libroDir, fuera;
    const std::string datos = fuera.write("tabla.txt", "t");
    RegistroLibro libro;
    libro.agregarRecursoDato(datos.c_str());
    carpetaLibro = libroDir.folder();
    const fs::path antes = fs::current_path();
    textoMensajes = "lo de antes";
    EXPECT_EQ(gestionarRecursosLibro(libro), 1);
    EXPECT_EQ(textoMensajes, "Copiado: \"" + datos + "\"\nGestión de recursos finalizada con éxito."_cp);
    EXPECT_EQ(fs::current_path(), antes);
    EXPECT_EQ(libroDir.read("datos/tabla.txt"), "t");
    EXPECT_STREQ(libro.recursosDatos.obt(1), "datos/tabla.txt");
    // Resources already in "datos": only the success line.
    EXPECT_EQ(gestionarRecursosLibro(libro), 1);
    EXPECT_EQ(textoMensajes, "Gestión de recursos finalizada con éxito."_cp);

    // A file that cannot be copied: no success line, the working folder kept all the same.
    libro.agregarRecursoDato((fuera.folder() + "falta.txt").c_str());
    EXPECT_EQ(gestionarRecursosLibro(libro), 0);
    EXPECT_NE(textoMensajes.find("falta.txt"), std::string::npos);
    EXPECT_EQ(textoMensajes.find("finalizada"), std::string::npos);
    EXPECT_EQ(fs::current_path(), antes);
    carpetaLibro.clear();
}

}  // namespace
