// Script cases of tests/scripts/ that the runtime also runs, as `runtime file.zs` in its
// window on the test display (Xvfb), against the same expected files as zsrun: the builtins
// that edit a stored book (each case ends with zsaplicacionsalir, which leaves the window's
// loop as it starts) and a script path whose folder does not exist.
//
// The book those builtins edit is the one the page view shows, so the runtime then shows
// the first page of the book a case built; objects of the kinds it cannot show yet are
// noticed on standard error ("Aviso: el objeto ..."), which zsrun, without a page view,
// never says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/script_cases.h"

namespace {

const std::filesystem::path kCases = std::filesystem::path(TARVO_TEST_DATA) / "scripts";

class GuionEnRuntime : public ::testing::TestWithParam<std::string> {};

TEST_P(GuionEnRuntime, ComoEnZsrun) {
    runScriptCase(kCases, GetParam(), builtProgram("runtime"), {"NO_AT_BRIDGE=1"}, "Aviso: el objeto \"");
}

INSTANTIATE_TEST_SUITE_P(Runtime, GuionEnRuntime,
                         ::testing::Values("model/reg_construir", "model/reg_fallos", "model/reg_importar",
                                           "model/reg_recursos", "files/missing_folder"),
                         scriptCaseTestName);

}  // namespace
