// Binding a book: the plan of paths for each system, the preview copy of the runtime, and
// a whole bind from the editor's folder of the build, whose bound folder the real launcher
// starts; a failed bind says why and leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "book/registro_libro.h"
#include "editor/editing/copia_runtime.h"
#include "editor/editing/encuadernado.h"
#include "engine/text.h"
#include "tests/book/ficheros_prueba.h"
#include "tests/support/espera.h"
#include "tests/support/process.h"

namespace {

using namespace prueba;

bool ejecutable(const fs::path &p) {
    struct stat s {};
    return ::stat(p.c_str(), &s) == 0 && S_ISREG(s.st_mode) && (s.st_mode & S_IXUSR);
}

TEST(PlanEncuadernado, NombresDeCadaSistema) {
    struct Caso {
        const char *directorio, *ejecutable;
        int sistema;
        const char *carpeta, *lanzador, *runtime, *cabecera;
    };
    const Caso casos[] = {
        {"/home/ana", "cuento", SISTEMA_LINUX, "/home/ana/cuento/", "cuento", "runtime", "Sistema Operativo: Linux"},
        {"/home/ana", "cuento", SISTEMA_WINDOWS, "/home/ana/cuento/", "cuento.exe", "runtime.exe",
         "Sistema Operativo: Windows"},
        // A name that holds ".exe" already gets no second one; the folder carries it too.
        {"/home/ana", "cuento.exe", SISTEMA_WINDOWS, "/home/ana/cuento.exe/", "cuento.exe", "runtime.exe",
         "Sistema Operativo: Windows"},
        {"/home/ana/", "cuento", SISTEMA_LINUX, "/home/ana/cuento/", "cuento", "runtime", "Sistema Operativo: Linux"},
        {"/home//ana", "mis cuentos", SISTEMA_LINUX, "/home/ana/mis cuentos/", "mis cuentos", "runtime",
         "Sistema Operativo: Linux"},
    };
    for (const Caso &c : casos) {
        const PlanEncuadernado p = planEncuadernado({c.directorio, c.ejecutable, c.sistema});
        EXPECT_EQ(p.carpeta, c.carpeta) << c.directorio << " " << c.ejecutable;
        EXPECT_EQ(p.lanzadorDestino, c.lanzador);
        EXPECT_EQ(p.runtimeDestino, c.runtime);
        EXPECT_EQ(p.cabecera, c.cabecera);
    }
    EXPECT_EQ(planEncuadernado({"/a", "x", SISTEMA_LINUX}).lanzadorOrigen, "larran");
    EXPECT_EQ(planEncuadernado({"/a", "x", SISTEMA_WINDOWS}).runtimeOrigen, "run.exe");
    for (const char *malo : {"", ".", "..", "a/b", "../fuera"}) EXPECT_FALSE(ejecutableValido(malo)) << malo;
    EXPECT_TRUE(ejecutableValido("mi cuento.exe"));
}

TEST(CopiaRuntime, CopiaEjecutableQueSustituyeALaAnteriorYSeBorra) {
    TempFolder aplicacion, libro;
    EXPECT_EQ(copiarRuntime(aplicacion.folder(), libro.folder()), CopiaRuntime::SinRuntime);
    EXPECT_STREQ(mensajeCopiaRuntime(CopiaRuntime::SinRuntime), "No existe un Runtime para ejecutar");

    aplicacion.write("run", "programa nuevo");
    // An older copy that nobody may write is replaced all the same.
    libro.write("runtime.exe", "programa viejo");
    ASSERT_EQ(::chmod((libro.path / "runtime.exe").c_str(), 0444), 0);
    EXPECT_EQ(copiarRuntime(aplicacion.folder(), libro.path.string()), CopiaRuntime::Hecha);
    EXPECT_EQ(libro.read("runtime.exe"), "programa nuevo");
    EXPECT_TRUE(ejecutable(libro.path / "runtime.exe"));

    EXPECT_EQ(copiarRuntime(aplicacion.folder(), libro.folder() + "no-existe/"), CopiaRuntime::Fallida);
    EXPECT_EQ(copiarRuntime(aplicacion.folder(), ""), CopiaRuntime::Fallida);

    eliminarCopiaRuntime(libro.folder());
    EXPECT_FALSE(fs::exists(libro.path / "runtime.exe"));
    eliminarCopiaRuntime(libro.folder());  // nothing there: nothing happens
    eliminarCopiaRuntime("");
}

// A book folder with an include file, a data resource and a book script that, once bound
// and started, writes what it found into the bound folder and quits. The programs come from
// the editor's folder of the build, as the editor finds them; the builds without the
// toolkit bind stand-ins of them.
struct Encuadernar : ConMensajes {
    TempFolder libros, destino, sustitutos;
    RegistroLibro libro;
    std::string aplicacion;
    std::vector<std::string> lineas, fallos, cajas;
    const AvisosEncuadernado avisos{[this](const std::string &m) { lineas.push_back(m); },
                                    [this](const std::string &m) { fallos.push_back(m); },
                                    [this](const char *m) { cajas.push_back(m); }};

    void SetUp() override {
        ConMensajes::SetUp();
#ifdef TARVO_EDITOR_DIR
        aplicacion = std::string(TARVO_EDITOR_DIR) + "/";
#else
        sustitutos.write("run", "el runtime");
        sustitutos.write("larran", "el lanzador");
        aplicacion = sustitutos.folder();
#endif
        libros.write("cuento/util.zs", "function saludo()\n  return \"hola desde include\"\nend function\n");
        libros.write("cuento/nota.txt", "una nota\n");
        libros.write("cuento/uno", "<file>\n<pagina>\n#nombre\nuno\n<endfile>\n");
        libros.write("cuento/cuento.qbk",
                     "<file>\n<libro>\n#nombre\ncuento\n#dimensiones\n200\n100\n#ficheroinclude\nutil.zs\n"
                     "#recursodato\nnota.txt\n#script\n"
                     "Open \"jugado.txt\" For Output As #1\nPrint #1, saludo()\nClose #1\nzsaplicacionsalir()\n"
                     "#listapaginas\nuno\n<endfile>\n");
        // As the editor opens a book: its folder first becomes the book library's.
        carpetaLibro = libros.folder() + "cuento/";
        ASSERT_TRUE(libro.abrir("cuento.qbk", false));
    }

    bool encuadernarEn(const std::string &directorio, const std::string &nombre, int sistema = SISTEMA_LINUX) {
        return encuadernar(libro, {directorio, nombre, sistema}, aplicacion, avisos);
    }
};

TEST_F(Encuadernar, LaCarpetaEncuadernadaArrancaConElLanzador) {
#ifndef TARVO_EDITOR_DIR
    GTEST_SKIP() << "no programs in this build";
#endif
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "the runtime needs a display";
    ASSERT_TRUE(encuadernarEn(destino.folder(), "mi cuento")) << ::testing::PrintToString(lineas) << ::testing::PrintToString(fallos);
    const fs::path b = destino.path / "mi cuento";
    const std::vector<std::string> esperadas = {
        "Directorio de encuadernado: " + destino.folder() + "\nNombre del ejecutable: mi cuento\nSistema Operativo: Linux",
        "Creando directorio... ", "Hecho", "Generando aplicación... "_cp, (b / "mi cuento").string(), "Hecho",
        "Copiando runtime... ", "Hecho", "Creando carpeta de recursos... ", "Hecho", "Generando proyecto... ",
        "Hecho", "Copiando recursos de datos... ", "Hecho", "Copiando recursos de código... "_cp, "Hecho",
        "Exportación finalizada con éxito. "_cp};
    EXPECT_EQ(lineas, esperadas);
    EXPECT_TRUE(cajas.empty());
    // Nothing but the bound folder beside it: the folder it was built in has its name now.
    EXPECT_EQ(destino.files(), std::vector<std::string>{"mi cuento"});
    EXPECT_TRUE(ejecutable(b / "mi cuento"));
    EXPECT_TRUE(ejecutable(b / "runtime"));
    EXPECT_EQ(leer(b / "datos" / "nota.txt"), "una nota\n");
    EXPECT_EQ(leer(b / "datos" / "include" / "util.zs"), leer(libros.path / "cuento" / "util.zs"));
    // "pro" is scrambled: no line of the book reads as itself.
    EXPECT_EQ(leer(b / "pro").find("#listapaginas"), std::string::npos);

    // A learner starts the bound folder's launcher from elsewhere.
    ProcessOptions opciones;
    opciones.workDir = destino.folder();
    const ProcessResult r = runProcess({(b / "mi cuento").string()}, opciones);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    esperarHasta([&] { return !leer(b / "jugado.txt").empty(); }, 15000);
    EXPECT_EQ(leer(b / "jugado.txt"), "hola desde include\n");
}

TEST_F(Encuadernar, UnaCarpetaQueYaExisteNoSeToca) {
    fs::create_directories(destino.path / "cuento");
    destino.write("cuento/mio.txt", "del autor");
    EXPECT_FALSE(encuadernarEn(destino.folder(), "cuento"));
    EXPECT_EQ(cajas, std::vector<std::string>{"Ya existe el directorio"});
    EXPECT_EQ(lineas.back(), "Creando directorio... ");
    EXPECT_TRUE(fallos.empty()) << ::testing::PrintToString(fallos);
    EXPECT_EQ(destino.files(), std::vector<std::string>{"cuento"});
    EXPECT_EQ(std::distance(fs::directory_iterator(destino.path / "cuento"), fs::directory_iterator()), 1);
}

// A bind that fails at any step says which and why, in the system's words, and leaves
// nothing of its own behind.
TEST_F(Encuadernar, UnFalloDiceQuePasoYPorQueYNoDejaNada) {
    destino.write("fichero", "no es una carpeta");
    struct Caso {
        std::string directorio;
        int sistema;
        std::string ultimoPaso;
        std::string fallo;
        int error;
    };
    const std::string carpeta = destino.folder();
    const Caso casos[] = {
        {carpeta + "fichero", SISTEMA_LINUX, "Creando directorio... ",
         "No se pudo crear el directorio \"" + carpeta + "fichero/cuento/\"", ENOTDIR},
        {carpeta + "no-existe", SISTEMA_LINUX, "Creando directorio... ",
         "No se pudo crear el directorio \"" + carpeta + "no-existe/cuento/\"", ENOENT},
        // The build has no launcher for Windows.
        {carpeta, SISTEMA_WINDOWS, carpeta + "cuento/cuento.exe",
         "No se pudo copiar el lanzador \"" + aplicacion + "warran.exe\"", ENOENT},
    };
    for (const Caso &c : casos) {
        lineas.clear();
        fallos.clear();
        EXPECT_FALSE(encuadernarEn(c.directorio, "cuento", c.sistema)) << c.fallo;
        EXPECT_EQ(lineas.back(), c.ultimoPaso);
        EXPECT_EQ(fallos, std::vector<std::string>{c.fallo + ": " + std::generic_category().message(c.error)});
        EXPECT_TRUE(cajas.empty());
        EXPECT_EQ(destino.files(), std::vector<std::string>{"fichero"}) << c.fallo;
    }
}

TEST_F(Encuadernar, TrasUnRecursoQueFaltabaElSiguienteIntentoEncuaderna) {
    const std::string nota = libros.read("cuento/nota.txt");
    fs::remove(libros.path / "cuento" / "nota.txt");
    EXPECT_FALSE(encuadernarEn(destino.folder(), "cuento"));
    EXPECT_EQ(lineas.back(), "Copiando recursos de datos... ");
    // The book model tells which file is missing; the pane, the system's reason.
    ASSERT_FALSE(mensajes.empty());
    EXPECT_NE(mensajes.front().texto.find("nota.txt"), std::string::npos);
    EXPECT_EQ(fallos, std::vector<std::string>{"No se pudieron copiar los recursos de datos: " +
                                               std::generic_category().message(ENOENT)});
    EXPECT_TRUE(destino.files().empty()) << ::testing::PrintToString(destino.files());

    libros.write("cuento/nota.txt", nota);
    EXPECT_TRUE(encuadernarEn(destino.folder(), "cuento")) << ::testing::PrintToString(fallos);
    EXPECT_EQ(leer(destino.path / "cuento" / "datos" / "nota.txt"), nota);
}

}  // namespace
