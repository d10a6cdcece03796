// The runtime: plays a book or runs a script file.
#include "engine/host.h"
#include "player/options.h"

int main(int argc, char **argv) {
    // Informational options are answered here, before any toolkit starts, so they work
    // without a display.
    int indice = leerOpcionesRuntime(argc, argv);
    if (indice >= argc) return 0;  // nothing to run
    estArgumentosScript(argc, argv, indice);
    return 0;
}
