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

}  // namespace
