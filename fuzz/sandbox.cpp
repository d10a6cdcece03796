/*
 * Builds a Landlock ruleset from the write rights the running kernel knows, adds a rule for each
 * permitted folder and applies the set to the process. Landlock denies a handled right wherever no
 * rule grants it and leaves unhandled rights alone, which is why reading stays free. The
 * restriction cannot be lifted later and passes to child processes, so the folders must exist and
 * be listed before the call. The command-line helpers supply those folders and tell whether this
 * process should be confined at all.
 */
#include "fuzz/sandbox.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

// Newer than the system headers; the kernel says whether it knows it (ABI 3).
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif

namespace {

// Every right that changes the file system, as far as the running kernel knows them.
uint64_t derechosEscritura(int abi) {
    uint64_t d = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                 LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                 LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                 LANDLOCK_ACCESS_FS_MAKE_SYM;
    // Asking for a right the kernel does not know makes creating the ruleset fail, so later rights
    // are added by ABI number: ABI 2 gets REFER (renaming or linking into another folder) but not
    // TRUNCATE, ABI 3 gets both.
    if (abi >= 2) d |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3) d |= LANDLOCK_ACCESS_FS_TRUNCATE;
    return d;
}

bool permitir(int ruleset, const std::string &ruta, uint64_t derechos) {
    // O_PATH yields a descriptor that only names the place, which is all a rule needs. A path that
    // does not exist fails here.
    const int fd = open(ruta.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "sandbox: %s: %s\n", ruta.c_str(), std::strerror(errno));
        return false;
    }
    landlock_path_beneath_attr regla{};
    regla.allowed_access = derechos;
    regla.parent_fd = fd;
    // The kernel keeps its own hold on the folder once the rule is added, so the descriptor can be
    // closed straight after.
    const long r = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &regla, 0);
    close(fd);
    if (r != 0) std::fprintf(stderr, "sandbox: rule for %s: %s\n", ruta.c_str(), std::strerror(errno));
    return r == 0;
}

}  // namespace

bool confinarEscrituras(const std::vector<std::string> &carpetas) {
    // With a null attribute, size 0 and the version flag, this call creates nothing and returns
    // the ABI number, or -1 when Landlock is absent or disabled.
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) {
        std::fprintf(stderr, "sandbox: this kernel has no Landlock (%s)\n", std::strerror(errno));
        return false;
    }
    const uint64_t derechos = derechosEscritura(static_cast<int>(abi));
    landlock_ruleset_attr atributos{};
    atributos.handled_access_fs = derechos;
    const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &atributos, sizeof atributos, 0));
    if (ruleset < 0) {
        std::fprintf(stderr, "sandbox: %s\n", std::strerror(errno));
        return false;
    }
    bool ok = true;
    // permitir stands before ok so that it runs for each folder even after one has failed, and
    // every bad folder is reported.
    for (const std::string &c : carpetas) ok = permitir(ruleset, c, derechos) && ok;
    // A rule on something other than a folder may carry file rights only; the full set, with its
    // make and remove rights, would be rejected for /dev/null.
    const uint64_t fichero = LANDLOCK_ACCESS_FS_WRITE_FILE | (abi >= 3 ? LANDLOCK_ACCESS_FS_TRUNCATE : 0);
    ok = permitir(ruleset, "/dev/null", fichero) && ok;
    // An unprivileged process must set no_new_privs before the kernel lets it restrict itself. The
    // chain stops at the first failure, so a set with a missing rule is never applied.
    ok = ok && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    if (!ok) std::fprintf(stderr, "sandbox: cannot confine the process\n");
    close(ruleset);
    return ok;
}

std::vector<std::string> carpetasDeLibFuzzer(int argc, char **argv) {
    std::vector<std::string> carpetas;
    // An empty path means the current folder. Paths that are not existing folders are left out
    // silently, because permitir would fail on them and the whole confinement with it.
    auto agregar = [&carpetas](const fs::path &p) {
        std::error_code ec;
        fs::path absoluta = fs::absolute(p.empty() ? fs::path(".") : p, ec);
        if (!ec && fs::is_directory(absoluta, ec)) carpetas.push_back(absoluta.string());
    };
    bool corpus = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-artifact_prefix=", 0) == 0 || a.rfind("-exact_artifact_path=", 0) == 0 ||
            a.rfind("-merge_control_file=", 0) == 0) {
            // A prefix may end in "/" (a folder) or name the start of the file names.
            const std::string v = a.substr(a.find('=') + 1);
            // "out/" is taken as it stands, "out/crash-" gives "out", and "crash-" gives an empty
            // parent, which agregar turns into the current folder.
            agregar(!v.empty() && v.back() == '/' ? fs::path(v) : fs::path(v).parent_path());
        } else if (a.rfind("-features_dir=", 0) == 0) {
            agregar(a.substr(a.find('=') + 1));
        } else if (!a.empty() && a[0] != '-' && !corpus) {
            corpus = true;  // only the first corpus folder is written
            agregar(a);
        }
    }
    return carpetas;
}

bool esSupervisorLibFuzzer(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-fork=", 0) == 0 || a.rfind("-jobs=", 0) == 0) return true;
    }
    return false;
}
