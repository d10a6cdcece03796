// The runtime's script classes in the real runtime: every case of scripts/ (the format of
// tests/scripts/README.md) is run as "runtime NAME.zs" on the test display, in a fresh
// working folder; a case prints what it finds and ends with zsaplicacionsalir. A toolkit
// assertion would show on the standard error, which each case compares whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/script_cases.h"
#include "tests/support/temp_folder.h"

namespace {

const std::filesystem::path kCases = std::filesystem::path(TARVO_TEST_DATA) / "runtime" / "scripts";

class ScriptRuntime : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptRuntime, Runs) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // The native library the cases of zsbiblioteca load, named through the environment.
    runScriptCase(kCases, GetParam(), builtProgram("runtime"),
                  {"NO_AT_BRIDGE=1", std::string("TARVO_BIBLIOTECA_PRUEBA=") + TARVO_BIBLIOTECA_PRUEBA});
}

INSTANTIATE_TEST_SUITE_P(Clases, ScriptRuntime, ::testing::ValuesIn(scriptCaseNames(kCases)), scriptCaseTestName);

// SQLite is loaded when a script first opens a database. A library of that name that is not
// SQLite (here a native library of the tests, found first through LD_LIBRARY_PATH) makes
// the opening fail as a database error, which ends the run with its text, not a crash.
TEST(ScriptRuntimeSqlite, BibliotecaInservible) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempFolder carpeta;
    std::filesystem::copy_file(TARVO_BIBLIOTECA_PRUEBA, carpeta / "libsqlite3.so.0");
    carpeta.write("abre.zs", "Print \"antes\"\nDim db = zsbasedatos(\"x.db\")\nPrint \"no se ve\"\n");
    ProcessOptions o;
    o.workDir = carpeta.path.string();
    o.setEnv = {"NO_AT_BRIDGE=1", "LD_LIBRARY_PATH=" + carpeta.path.string()};
    const ProcessResult r = runProcess({builtProgram("runtime"), "abre.zs"}, o);
    EXPECT_EQ(r.out, "antes\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("No se pudo cargar la biblioteca de SQLite: sqlite3_open_v2"), std::string::npos) << r.err;
}

}  // namespace
