/*
 * Runs an external program with a time limit and then collects the file it leaves. The two
 * functions share nothing but the folder, so the run has to be called first and the reading after
 * it.
 */
#include "editor/script/ejecucion_metadatos.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/text.h"

// True means that a process was started, not that it succeeded: a run stopped at the limit also
// gives true.
bool ejecutarMetadatos(const std::string &carpetaAplicacion, int limiteMs) {
    const std::string carpeta = wCp1252ToUtf8(carpetaAplicacion);
    const std::string programa = carpeta + "run";
    if (access(programa.c_str(), X_OK) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (!carpeta.empty() && chdir(carpeta.c_str()) != 0) _exit(126);
        char *const argv[] = {const_cast<char *>(programa.c_str()), const_cast<char *>("-c"), nullptr};
        execv(programa.c_str(), argv);
        // Reached only if execv fails. _exit ends the child without flushing buffers or running
        // exit handlers copied from the editor.
        _exit(127);
    }
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
    while (true) {
        int estado = 0;
        pid_t r = waitpid(pid, &estado, WNOHANG);
        // An error other than an interruption means there is no child left to wait for.
        if (r == pid || (r < 0 && errno != EINTR)) return true;
        if (std::chrono::steady_clock::now() >= limite) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGKILL);
    // Collects the killed child so that it does not remain as a zombie.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    return true;
}

std::optional<std::string> leerYBorrarMetadatos(const std::string &carpetaAplicacion) {
    const std::string ruta = wCp1252ToUtf8(carpetaAplicacion + "datamet");
    struct stat st;
    if (stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    in.close();
    // Deleted once read, so a later run that writes nothing cannot pass off this result as its
    // own.
    unlink(ruta.c_str());
    return s.str();
}
