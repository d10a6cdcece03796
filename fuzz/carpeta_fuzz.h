// The work folder of one fuzz process: "<prefix>-<pid>" under TARVO_FUZZ_TMP, else /dev/shm,
// else the temporary folder; removed at exit. libFuzzer ends some processes without running
// exit handlers (a timeout, a job it stops), so the folders of processes that no longer
// exist are removed when a new one starts.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path carpetaDeProcesoFuzz(const std::string &prefijo) {
    namespace fs = std::filesystem;
    const char *base = std::getenv("TARVO_FUZZ_TMP");
    const fs::path raiz = fs::absolute(base ? fs::path(base)
                                            : fs::exists("/dev/shm") ? fs::path("/dev/shm")
                                                                     : fs::temp_directory_path());
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(raiz, ec)) {
        const std::string nombre = e.path().filename().string();
        if (nombre.rfind(prefijo + "-", 0) != 0) continue;
        char *fin = nullptr;
        const long pid = std::strtol(nombre.c_str() + prefijo.size() + 1, &fin, 10);
        if (pid > 0 && fin && *fin == '\0' && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(e.path(), ec);
    }
    static fs::path carpeta;  // one per process and prefix user: each target has one
    carpeta = raiz / (prefijo + "-" + std::to_string(getpid()));
    fs::create_directories(carpeta);
    std::atexit([] {
        std::error_code ec2;
        fs::remove_all(carpeta, ec2);
    });
    return carpeta;
}
