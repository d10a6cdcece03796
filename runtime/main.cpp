// The runtime: plays a book (runtime -i -p libro.qbk) or runs a script file (runtime f.zs)
// in its window.
#include "player/driver.h"
#include "player/options.h"
#include "runtime/classes/registro.h"
#include "runtime/shell/aplicacion.h"

int main(int argc, char **argv) {
    // Nothing to play: no window.
    if (argc <= 1) return 0;
    // Informational options are answered here, before any toolkit starts, so they work
    // without a display.
    leerOpcionesRuntime(argc, argumentosCp1252(argc, argv));
    // Metadata mode needs no window either; the script classes are registered, so that
    // "datamet" lists them.
    if (modoMetadatos) return ejecutarMetadatos(argc, argv, registrarApiScript);
    return ejecutarAplicacion(argc, argv);
}
