// The runtime: plays a book or runs a script file.
#include "engine/host.h"
#include "player/driver.h"
#include "player/options.h"

int main(int argc, char **argv) {
    // Informational options are answered here, before any toolkit starts, so they work
    // without a display.
    int indice = leerOpcionesRuntime(argc, argv);
    // Metadata mode needs no window either. The runtime's script classes are registered
    // through the third argument (registrarApiScript) once they exist, so that "datamet"
    // lists them.
    if (modoMetadatos) return ejecutarMetadatos(argc, argv, nullptr);
    if (indice >= argc) return 0;  // nothing to run
    estArgumentosScript(argc, argv, indice);
    return 0;
}
