// What the tests of the real editor program with a book open share: waiting for its main
// window once the book is open, and leaving it as an author would.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/espera.h"
#include "tests/support/process.h"
#include "tests/support/ventanas.h"

namespace programa {

// How long the program may take on a loaded machine (CI runs every test at once); the
// waits end as soon as what they wait for is there.
constexpr int kEspera = 30000;

inline void dormir(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The process's window of that title, waiting at most kEspera; 0 when none appeared.
inline unsigned long ventanaTitulada(pid_t pid, const std::string &titulo) {
    return ::ventanaTitulada(pid, titulo, kEspera);
}

// The main window, titled with the book's file once it is open, the splash screen gone;
// 0 when it did not come. What the test does next waits on what it needs of it.
inline unsigned long ventanaDelLibro(pid_t pid, const std::string &fichero) {
    unsigned long w = 0;
    esperarHasta(
        [&] {
            const auto ventanas = ventanasDeProceso(pid);
            w = ventanas.size() == 1 && tituloVentana(ventanas[0]).find(fichero) != std::string::npos ? ventanas[0] : 0;
            return w != 0;
        },
        kEspera);
    return w;
}

// Alt-F4 asks whether to close the book; its default answer, Yes, ends the editor. What
// the program did; exit code -1 when the question did not come.
inline ProcessResult cerrarConLibro(RunningProcess &p, unsigned long w) {
    pulsarTeclas(w, "alt+F4");
    const unsigned long pregunta = ventanaTitulada(p.pid(), "Cerrar");
    if (pregunta) pulsarTeclas(pregunta, "Return");
    ProcessResult r = p.wait(30);
    if (!pregunta) r.exitCode = -1;
    return r;
}

}  // namespace programa
