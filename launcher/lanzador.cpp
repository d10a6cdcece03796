/*
 * Locates the running executable's folder through /proc and spawns the runtime found there on the
 * book beside it. iniciarRuntime examines the file before spawning, so that common failures get a
 * plain reason, and passes a spawn error through the same razonDe. mensajeFallo joins that reason
 * to the same path that was tried.
 */
#include "launcher/lanzador.h"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char **environ;

namespace {

const char *const kRuntime = "runtime";
const char *const kLibro = "pro";

std::string razonDe(int error) {
    switch (error) {
    case ENOENT: return "no existe";
    case EACCES: return "no es ejecutable";
    case ENOEXEC: return "no es un programa";
    default: return std::strerror(error);
    }
}

// Frees the spawn attributes and actions however the start ends.
struct Arranque {
    posix_spawnattr_t atributos;
    posix_spawn_file_actions_t acciones;
    Arranque() {
        posix_spawnattr_init(&atributos);
        posix_spawn_file_actions_init(&acciones);
    }
    ~Arranque() {
        posix_spawn_file_actions_destroy(&acciones);
        posix_spawnattr_destroy(&atributos);
    }
    // A copy would destroy the same attributes and actions twice.
    Arranque(const Arranque &) = delete;
    Arranque &operator=(const Arranque &) = delete;
};

}  // namespace

std::string carpetaPrograma() {
    std::vector<char> ruta(4096);
    for (;;) {
        // readlink neither ends the text with a null nor reports a cut, so a result that fills the
        // buffer counts as possibly cut and is read again at double size: 4096, then 8192.
        ssize_t n = readlink("/proc/self/exe", ruta.data(), ruta.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < ruta.size()) {
            std::string programa(ruta.data(), static_cast<size_t>(n));
            size_t corte = programa.rfind('/');
            if (corte == std::string::npos) return {};
            // "/opt/libro/larran" gives "/opt/libro"; for "/larran" the cut is at 0 and the root
            // itself is returned.
            return corte == 0 ? std::string("/") : programa.substr(0, corte);
        }
        ruta.resize(ruta.size() * 2);
    }
}

bool iniciarRuntime(const std::string &carpeta, std::string &razon) {
    // The root already ends in a slash, so it is dropped here to give "/runtime" and not
    // "//runtime".
    const std::string base = carpeta == "/" ? std::string() : carpeta;
    const std::string runtime = base + "/" + kRuntime;
    const std::string libro = base + "/" + kLibro;

    struct stat st;
    if (stat(runtime.c_str(), &st) != 0) {
        razon = razonDe(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        razon = "no es un fichero";
        return false;
    }
    if ((st.st_mode & 0111) == 0 || access(runtime.c_str(), X_OK) != 0) {
        razon = razonDe(EACCES);
        return false;
    }

    Arranque a;
    posix_spawnattr_setflags(&a.atributos, POSIX_SPAWN_SETSID);
    // The folder change happens in the child only; the launcher's own working folder stays as it
    // was.
    posix_spawn_file_actions_addchdir_np(&a.acciones, carpeta.c_str());
    std::vector<std::string> argumentos = {runtime, "-p", libro};
    std::vector<char *> argv;
    // These pointers lead into the strings of argumentos, which must stay alive and unchanged
    // until posix_spawn returns.
    for (std::string &s : argumentos) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid;
    // posix_spawn returns the error number itself, so errno is not consulted here.
    int error = posix_spawn(&pid, runtime.c_str(), &a.acciones, &a.atributos, argv.data(), environ);
    if (error != 0) {
        razon = razonDe(error);
        return false;
    }
    return true;
}

std::string mensajeFallo(const std::string &carpeta, const std::string &razon) {
    const std::string base = carpeta == "/" ? std::string() : carpeta;
    return "No se puede iniciar \"" + base + "/" + kRuntime + "\": " + razon;
}
