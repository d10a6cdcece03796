// The runtime's informational options, run as a user would, without a display.
#include <gtest/gtest.h>

#include "tests/support/process.h"

namespace {

// Runs the built program with the given arguments after its path. Both display variables are
// removed, so an option that needed a window could not pass.
ProcessResult runtime(std::vector<std::string> args) {
    args.insert(args.begin(), builtProgram("runtime"));
    ProcessOptions o;
    o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    return runProcess(args, o);
}

// Compared byte for byte, with the accented letters as UTF-8 and the closing blank line included.
const char *kHelp =
    "----Ayuda----\n"
    "Ejecutar un fichero de script: runtime <fichero>\n"
    "Ejecutar un proyecto: runtime -p -i <fichero>\n"
    "Versi\xC3\xB3n actual del runtime: runtime -v\n"
    "Fecha de liberaci\xC3\xB3n del runtime: runtime -f\n"
    "Obtener ayuda: runtime -a\n"
    "\n";

}  // namespace

// Every answer is expected on standard error with standard output empty. An extra word after the
// help option changes nothing, while an unknown option ends with code 2 even when a script name
// follows.
TEST(RuntimeCli, Informational) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    } cases[] = {
        {{"-a"}, 0, kHelp},
        {{"--ayuda", "x"}, 0, kHelp},
        {{"-v"}, 0, "\n"},
        {{"-f"}, 0, "\n"},
        {{"-zz", "f.zs"}, 2, "Directiva desconocida -zz\n"},
    };
    for (const auto &c : cases) {
        ProcessResult r = runtime(c.args);
        std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.exitCode, c.code) << what;
        EXPECT_EQ(r.err, c.err) << what;
        EXPECT_EQ(r.out, "") << what;
    }
}
