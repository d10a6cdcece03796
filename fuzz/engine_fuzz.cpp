/*
 * Wraps the engine's start, load and reset for a target that handles many inputs in one process,
 * using paths that motorFuzzIniciar works out once and keeps in globals. motorFuzzCargar moves the
 * process into the work folder and motorFuzzParar moves it back, so a load must be followed by a
 * stop even when it returned false.
 */
#include "fuzz/engine_fuzz.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/error.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "fuzz/carpeta_fuzz.h"

namespace fs = std::filesystem;

namespace {

fs::path carpeta;
fs::path carpetaInicial;  // libFuzzer reads and writes its files by relative paths
std::string carpetaTexto;
std::string rutaScript;

}  // namespace

void motorFuzzIniciar() {
    carpeta = carpetaDeProcesoFuzz("tarvo-fuzz-motor");
    carpetaTexto = carpeta.string();
    rutaScript = (carpeta / "prueba.zs").string();
    // A script run from its own folder: include lines and data files name files there.
    wScriptFolder = wCStrDup((carpetaTexto + "/").c_str());
    carpetaInicial = fs::current_path();
}

const std::string &motorFuzzCarpeta() { return carpetaTexto; }

void motorFuzzArrancar() { wEngineStart(); }

bool motorFuzzCargar(std::string_view texto) {
    if (chdir(carpetaTexto.c_str()) != 0) std::abort();
    {
        // The inner block closes the stream, so the whole script is on file before wSourceLoad
        // opens it by name.
        std::ofstream f(rutaScript, std::ios::binary | std::ios::trunc);
        f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
    }
    try {
        wSourceLoad(rutaScript.c_str(), 0);
    } catch (const wError &) {
        return false;
    }
    return true;
}

void motorFuzzParar() {
    wEngineReset();
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(carpeta, ec)) fs::remove_all(e.path(), ec);
    if (chdir(carpetaInicial.c_str()) != 0) std::abort();
}
