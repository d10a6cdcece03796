// zsrun [-i] file [arguments...]
//
// The console host of the engine: runs a script file through the runtime driver's
// plain-script road, without a window. Exit code 0 after a normal end (or with no
// argument), 1 after an engine error (its report on standard error and in "wx.err"), 2 for
// a command line that asks for something only the runtime does (a book, metadata mode).
// Used by the script tests and the benchmark; it is not installed.
#include <cstdio>

#include "player/driver.h"
#include "player/options.h"

int main(int argc, char **argv) {
    if (ejecutarScript(argc, argv) == 0) {
        std::fputs("zsrun: solo ejecuta ficheros de script (sin -p ni -c)\n", stderr);
        return 2;
    }
    std::fflush(stdout);
    return 0;
}
