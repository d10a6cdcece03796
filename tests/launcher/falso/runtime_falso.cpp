// A stand-in for the runtime in a bound folder: it writes what it was started with into
// "arranque.txt" of its working folder (arguments, working folder, whether it leads a
// session of its own, the variable TARVO_PRUEBA, whether the process that started it had
// already ended) and prints one line on standard output.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/espera.h"

namespace {

std::string carpetaDe(const std::string &ruta) { return ruta.substr(0, ruta.rfind('/') + 1); }

std::string programaDe(const std::string &proceso) {
    char ruta[4096];
    ssize_t n = readlink(("/proc/" + proceso + "/exe").c_str(), ruta, sizeof ruta - 1);
    return n > 0 ? std::string(ruta, static_cast<size_t>(n)) : std::string();
}

}  // namespace

int main(int argc, char **argv) {
    // The launcher does not wait for the runtime: it ends while the runtime runs on. Until
    // it has ended, the parent of this process is a program of this folder.
    const std::string carpeta = carpetaDe(programaDe("self"));
    const bool terminado = esperarHasta(
        [&] {
            const std::string padre = programaDe(std::to_string(getppid()));
            return padre.empty() || carpetaDe(padre) != carpeta;
        },
        60000, 10);
    char actual[4096];
    std::ofstream out("arranque.txt");
    for (int i = 0; i < argc; ++i) out << "argv " << argv[i] << "\n";
    out << "carpeta " << (getcwd(actual, sizeof actual) ? actual : "?") << "\n";
    out << "sesion " << (getsid(0) == getpid() ? "propia" : "heredada") << "\n";
    const char *v = std::getenv("TARVO_PRUEBA");
    out << "entorno " << (v ? v : "(nada)") << "\n";
    out << "lanzador " << (terminado ? "terminado" : "esperando") << "\n";
    out.close();
    std::printf("runtime en marcha\n");
    return 0;
}
