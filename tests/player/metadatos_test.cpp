// The classes section of "datamet" for classes a host registers after the engine start-up,
// through the metadata road's registration point. (The runtime's own file is checked by
// the runtime's tests.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/memory.h"
#include "engine/symbol.h"
#include "player/driver.h"
#include "player/options.h"
#include "tests/support/temp_folder.h"

namespace {

void nada() {}

// A toolkit base, a class deriving from it, a class with a constructor and a finalizer
// whose last method is an ordinary one, a class deriving from that, and one without methods.
void registrarClases() {
    wSymbol *ventana = wDefineBuiltinClass(0, nullptr, "wxventana");
    wDefineBuiltinMethod(0, ventana, "mostrar", nada, 0, 0, "");
    wSymbol *boton = wDefineBuiltinClass(0, ventana, "boton");
    wDefineBuiltinMethod(0, boton, "pulsar", nada, 0, 0, "");
    wSymbol *figura = wDefineBuiltinClass(0, nullptr, "figura");
    wDefineBuiltinMethod(0, figura, "new", nada, 1, 0, "nombre as string");
    wDefineBuiltinMethod(0, figura, "area", nada, 0, 1, "[escala as number]");
    wDefineBuiltinMethod(0, figura, "finalize", nada, 0, 0, "");
    wDefineBuiltinMethod(0, figura, "dibujar", nada, 0, 0, "");
    wSymbol *cuadro = wDefineBuiltinClass(0, figura, "cuadro");
    wDefineBuiltinMethod(0, cuadro, "lado", nada, 0, 0, "");
    wDefineBuiltinClass(0, nullptr, "vacia");
}

std::vector<std::string> lineasClases(const std::string &datamet) {
    // The classes section lies between the third "\n#\n" and the next "#" line.
    size_t inicio = 0;
    for (int i = 0; i < 3; ++i) inicio = datamet.find("\n#\n", inicio) + 3;
    std::vector<std::string> r;
    std::istringstream in(datamet.substr(inicio));
    for (std::string linea; std::getline(in, linea) && linea != "#";) r.push_back(linea);
    return r;
}

}  // namespace

TEST(Metadatos, ListsTheClassesTheHostRegisters) {
    TempFolder carpeta;
    std::string programa = carpeta.folder() + "runtime";
    std::vector<std::string> args = {programa, "-c"};
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    int codigo = ejecutarMetadatos(static_cast<int>(argv.size()), argv.data(), registrarClases);
    // The command line's state goes back as the other tests of this process expect it
    // (entry 1 is the program path, not a copy).
    for (int n = 2; n <= wScriptArgs->count; ++n) wMemFree(wPtrArrayGet(wScriptArgs, n));
    wPtrArrayFree(wScriptArgs);
    wScriptArgs = nullptr;
    wMemFree(wScriptFileName);
    wScriptFileName = nullptr;
    modoMetadatos = 0;
    ASSERT_EQ(codigo, 0);

    std::string datamet = carpeta.read("datamet");
    std::vector<std::string> clases = lineasClases(datamet);
    auto linea = [&](const std::string &nombre) {
        for (const std::string &l : clases)
            if (l.compare(0, nombre.size() + 1, nombre + "@") == 0) return l;
        return std::string("(ausente)");
    };
    // Own methods all listed; inherited ones without constructor and finalizer, the last
    // one included; a toolkit superclass gives nothing, a toolkit class no line.
    EXPECT_EQ(linea("figura"), "figura@new@nombre as string@area@[escala as number]@finalize@@dibujar@@");
    EXPECT_EQ(linea("cuadro"), "cuadro@lado@@area@[escala as number]@dibujar@@");
    EXPECT_EQ(linea("boton"), "boton@pulsar@@");
    EXPECT_EQ(linea("vacia"), "vacia@");
    EXPECT_EQ(linea("wxventana"), "(ausente)");
    // Methods are not global routines: neither among the names nor among the routines.
    EXPECT_EQ(datamet.find("pulsar?2"), std::string::npos);
    EXPECT_EQ(datamet.find("\npulsar@"), std::string::npos);
    // Registered after the engine's own classes, in the order of registration.
    ASSERT_GE(clases.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(clases.end() - 4, clases.end()),
              (std::vector<std::string>{linea("boton"), linea("figura"), linea("cuadro"), linea("vacia")}));
}
