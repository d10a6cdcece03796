// The builtin family of other programs and of files and folders: running a command (its
// words split as a Unix shell splits them, but with no shell), running a command line
// through the shell, reading a command's error stream, opening the browser, and copying,
// joining and finding files and folders.
//
// Texts cross to the system at this edge: paths and command words go out as UTF-8, names
// that come back are CP1252 again. Standard output is flushed before a child starts, so
// that what the script printed comes before what the child prints.
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/cmdline.h>
#include <wx/utils.h>

#include "engine/library.h"
#include "engine/stack.h"
#include "engine/text.h"
#include "player/texto_wx.h"

extern char **environ;

namespace fs = std::filesystem;

namespace {

std::string popTexto() { return wStackPopString(); }

// A CP1252 path as the system takes it.
fs::path rutaSistema(const std::string &cp1252) { return fs::path(wCp1252ToUtf8(cp1252)); }

// A text the system gave (UTF-8, when it is valid UTF-8) as the engine keeps texts.
std::string deSistema(const std::string &texto) {
    return wIsValidUtf8(texto) ? wUtf8ToCp1252(texto) : texto;
}

void pushBool(bool b) { wStackPushNumber(b ? 1 : 0); }

// ---- Programs ----

// The words of a command line, split by the toolkit's Unix rules (quotes and backslashes),
// as UTF-8.
std::vector<std::string> palabras(const std::string &comando) {
    std::vector<std::string> r;
    for (const wxString &p : wxCmdLineParser::ConvertStringToArgs(aWx(comando), wxCMD_LINE_SPLIT_UNIX))
        r.emplace_back(p.utf8_str());
    return r;
}

std::vector<char *> vectorArgumentos(std::vector<std::string> &palabras) {
    std::vector<char *> argv;
    for (std::string &p : palabras) argv.push_back(p.data());
    argv.push_back(nullptr);
    return argv;
}

// Waits for a child; its exit code, -1 when it did not end by itself.
int esperarHijo(pid_t pid) {
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Script modes of zsejecutar and the toolkit's flags for them: 0 in the background, 1
// waiting for the end, 2 with a console (nothing more here), 3 in the background with the
// windows left enabled; any other mode is 0.
struct ModoEjecucion {
    int modo;
    int banderas;
};
const ModoEjecucion kModosEjecucion[] = {
    {0, wxEXEC_ASYNC},
    {1, wxEXEC_SYNC},
    {2, wxEXEC_SHOW_CONSOLE},
    {3, wxEXEC_NODISABLE},
};

// The process id in the background (0 when it did not start), the exit code when waited
// for (-1 when it did not start).
void bEjecutar() {
    wArgs a;
    const int modo = a.count >= 2 ? wStackPopInt() : 0;
    const std::string comando = popTexto();
    wStackDropArgs();
    int banderas = wxEXEC_ASYNC;
    for (const ModoEjecucion &m : kModosEjecucion)
        if (m.modo == modo) banderas = m.banderas;
    const bool espera = (banderas & wxEXEC_SYNC) != 0;
    std::vector<std::string> p = palabras(comando);
    if (p.empty()) {
        wStackPushNumber(espera ? -1 : 0);
        return;
    }
    std::fflush(stdout);
    std::vector<char *> argv = vectorArgumentos(p);
    wStackPushNumber(static_cast<float>(wxExecute(argv.data(), banderas)));
}

// The command line through the shell, waited for: 1 when it ran and ended with 0.
void bConsola() {
    const std::string linea = wCp1252ToUtf8(popTexto());
    wStackDropArgs();
    std::fflush(stdout);
    std::vector<std::string> p = {"/bin/sh", "-c", linea};
    std::vector<char *> argv = vectorArgumentos(p);
    pid_t pid;
    bool bien = posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv.data(), environ) == 0 && esperarHijo(pid) == 0;
    pushBool(bien);
}

// Pipes closed on every way out.
struct Tubo {
    int fd[2] = {-1, -1};
    bool abrir() { return pipe2(fd, O_CLOEXEC) == 0; }
    void cerrar(int i) {
        if (fd[i] >= 0) close(fd[i]);
        fd[i] = -1;
    }
    ~Tubo() {
        cerrar(0);
        cerrar(1);
    }
};

constexpr size_t kMaxErrores = 4095;

// What a command writes on its error stream (at most 4,095 bytes), read to the end while its
// output is drained, the command then waited for. Nothing (the empty value) when it wrote
// nothing there or did not start.
void bResultadoEjecucion() {
    const std::string comando = popTexto();
    wStackDropArgs();
    std::vector<std::string> p = palabras(comando);
    if (p.empty()) return;
    std::vector<char *> argv = vectorArgumentos(p);
    Tubo salida, error;
    if (!salida.abrir() || !error.abrir()) return;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acciones, salida.fd[1], 1);
    posix_spawn_file_actions_adddup2(&acciones, error.fd[1], 2);
    std::fflush(stdout);
    pid_t pid;
    const int fallo = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    salida.cerrar(1);
    error.cerrar(1);
    if (fallo != 0) return;

    std::string texto;
    pollfd fds[2] = {{salida.fd[0], POLLIN, 0}, {error.fd[0], POLLIN, 0}};
    char bloque[4096];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (pollfd &f : fds) {
            if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(f.fd, bloque, sizeof bloque);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                f.fd = -1;
                continue;
            }
            if (&f == &fds[1] && texto.size() < kMaxErrores)
                texto.append(bloque, std::min(static_cast<size_t>(n), kMaxErrores - texto.size()));
        }
    }
    esperarHijo(pid);
    if (!texto.empty()) wStackPushString(deSistema(texto).c_str());
}

void bLanzarNavegador() {
    const std::string direccion = popTexto();
    wStackDropArgs();
    pushBool(wxLaunchDefaultBrowser(aWx(direccion)));
}

// ---- Files and folders (paths as given, not normalised) ----

bool leerTodo(const fs::path &ruta, std::string &bytes) {
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The result file: the first file, then the second (both read before it is written, so
// the result may be one of them).
void bConcatenarFicheros() {
    const std::string resultado = popTexto();
    const std::string segundo = popTexto();
    const std::string primero = popTexto();
    wStackDropArgs();
    std::string a, b;
    bool bien = leerTodo(rutaSistema(primero), a) && leerTodo(rutaSistema(segundo), b);
    if (bien) {
        std::ofstream out(rutaSistema(resultado), std::ios::binary | std::ios::trunc);
        out << a << b;
        out.close();
        bien = !out.fail();
    }
    pushBool(bien);
}

// An existing target is replaced only when overwriting (1 when not given).
void bCopiarFichero() {
    wArgs a;
    const bool sobrescribir = a.count < 3 || wStackPopInt() != 0;
    const std::string destino = popTexto();
    const std::string origen = popTexto();
    wStackDropArgs();
    std::error_code ec;
    const auto opcion = sobrescribir ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    const bool bien = fs::copy_file(rutaSistema(origen), rutaSistema(destino), opcion, ec) && !ec;
    pushBool(bien);
}

void bExisteDirectorio() {
    const std::string carpeta = popTexto();
    wStackDropArgs();
    std::error_code ec;
    pushBool(!carpeta.empty() && fs::is_directory(rutaSistema(carpeta), ec));
}

// The text before the last separator ("/" for a path right under the root, "" without one).
void bSoloDirectorio() {
    const std::string ruta = popTexto();
    wStackDropArgs();
    const size_t p = ruta.rfind('/');
    wStackPushString(p == std::string::npos ? "" : p == 0 ? "/" : ruta.substr(0, p).c_str());
}

void bDirectorioAbsoluto() {
    const std::string ruta = popTexto();
    wStackDropArgs();
    pushBool(!ruta.empty() && ruta[0] == '/');
}

// The system's folder has no equivalent here.
void bDirectorioSo() { wStackPushString(""); }

void bObtHome() {
    const char *home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd *pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : "";
    }
    wStackPushString(deSistema(home).c_str());
}

void bEstDirectorioTrabajo() {
    const std::string carpeta = popTexto();
    wStackDropArgs();
    pushBool(chdir(wCp1252ToUtf8(carpeta).c_str()) == 0);
}

void bObtDirectorioTrabajo() {
    std::error_code ec;
    const fs::path actual = fs::current_path(ec);
    wStackPushString(deSistema(ec ? std::string() : actual.string()).c_str());
}

const wBuiltinBinding kBuiltinsSistema[] = {
    {"zsejecutar", bEjecutar},
    {"zsresultadoejecucion", bResultadoEjecucion},
    {"zsconsola", bConsola},
    {"zslanzarnavegador", bLanzarNavegador},
    {"zsconcatenarficheros", bConcatenarFicheros},
    {"zscopiarfichero", bCopiarFichero},
    {"zsexistedirectorio", bExisteDirectorio},
    {"zssolodirectorio", bSoloDirectorio},
    {"zsdirectorioabsoluto", bDirectorioAbsoluto},
    {"zsdirectorioso", bDirectorioSo},
    {"zsobthome", bObtHome},
    {"zsestdirectoriotrabajo", bEstDirectorioTrabajo},
    {"zsobtdirectoriotrabajo", bObtDirectorioTrabajo},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsSistema() { wBindBuiltins(kBuiltinsSistema); }
