// zsrun [-i] file [arguments...]
//
// The console host of the engine: runs a script file through the runtime driver's
// plain-script road, without a window. Exit code 0 after a normal end (or with no
// argument), 1 after an engine error (its report on standard error and in "wx.err"), 2 for
// a command line that asks for something only the runtime does (a book, metadata mode).
// Used by the script tests and the benchmark; it is not installed.
//
// The model builtins act on a book model of its own; reports of the book model go to
// standard error. zsaplicacionsalir asks to leave a main loop that this host does not
// have: the script goes on to its end, as the runtime's top-level code does.
#include <cstdio>

#include "book/registro_libro.h"
#include "engine/library.h"
#include "player/driver.h"
#include "player/options.h"
#include "player/registro_builtins.h"

int main(int argc, char **argv) {
    RegistroLibro libro;
    vincularBuiltinsRegistro(libro);
    conectarReceptorMensajes(escribirMensajeLibro);
    static const wBuiltinBinding kConsola[] = {{"zsaplicacionsalir", [] {}}, {nullptr, nullptr}};
    wBindBuiltins(kConsola);
    if (ejecutarScript(argc, argv) == 0) {
        std::fputs("zsrun: solo ejecuta ficheros de script (sin -p ni -c)\n", stderr);
        return 2;
    }
    std::fflush(stdout);
    return 0;
}
