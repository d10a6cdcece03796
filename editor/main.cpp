// The editor: builds, edits and saves books in its main window (editor [libro.qbk]).
#include <cstdio>

#include "editor/common/estado_editor.h"
#include "editor/shell/aplicacion.h"
#include "editor/shell/arranque.h"
#include "engine/text.h"
#include "player/driver.h"
#include "player/options.h"

int main(int argc, char **argv) {
    escribirTextoVersion();
    char **argumentos = argumentosCp1252(argc, argv);
    // Informational options and unknown ones are answered here, before any toolkit starts,
    // so they work without a display. The runtime's flags ("-p", "-i", "-pag", "-c") are
    // read and ignored.
    const LecturaOpciones opciones = analizarOpcionesRuntime(argc, argumentos);
    if (opciones.terminar) {
        std::fflush(stdout);
        wConsoleWrite(stderr, opciones.texto);
        std::fflush(stderr);
        return 0;
    }
    // A relative book path names a file of the folder the editor was started in.
    return ejecutarEditor(argc, argv, libroDeArgumentos(argc, argumentos, opciones.indice, carpetaActual()));
}
