#include "player/driver.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "book/mensajes.h"
#include "engine/error.h"
#include "engine/host.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "player/metadatos.h"
#include "player/options.h"

char **argumentosRuntime = nullptr;

char **argumentosCp1252(int argc, char **argv) {
    auto **out = static_cast<char **>(wMemAlloc(sizeof(char *) * (static_cast<size_t>(argc) + 1)));
    for (int i = 0; i < argc; ++i) out[i] = wCStrDup(wUtf8ToCp1252(argv[i]).c_str());
    argumentosRuntime = out;
    return out;
}

int prepararRuntime(int argc, char **argv) {
    int f = leerOpcionesRuntime(argc, argv);
    char *carpeta = f < argc ? obtDirectorio(argv[f]) : nullptr;
    if (!carpeta) {
        char actual[1024];
        const char *cwd = getcwd(actual, sizeof actual);
        carpeta = wCStrAppend(wCStrDup(wUtf8ToCp1252(cwd ? cwd : ".").c_str()), "/");
    }
    wMemFree(wScriptFolder);
    wScriptFolder = carpeta;
    // A folder that cannot be entered is not an error here: it shows up as a file that
    // cannot be opened. Once entered, the script folder is kept as the absolute folder:
    // names are resolved against it from inside it, so a relative one ("libros/") would
    // be applied twice.
    if (chdir(wCp1252ToUtf8(wScriptFolder).c_str()) == 0) {
        char actual[4096];
        if (getcwd(actual, sizeof actual)) {
            std::string absoluta = wUtf8ToCp1252(actual);
            if (absoluta.empty() || absoluta.back() != '/') absoluta += '/';
            wMemFree(wScriptFolder);
            wScriptFolder = wCStrDup(absoluta.c_str());
        }
    }
    carpetaLibro = wScriptFolder;
    estArgumentosScript(argc, argv, f);
    return f;
}

int ejecutarScript(int argc, char **argv) {
    if (argc <= 1) return 1;
    char **args = argumentosCp1252(argc, argv);
    prepararRuntime(argc, args);
    // Books and metadata mode need the runtime's page view: not this road.
    if (modoProyecto || modoMetadatos) return 0;
    wErrorGuard([] {
        wEngineStart();
        wSourceLoad(wScriptFileName ? wScriptFileName : "", 0);
        wCompileAndRun();
    });
    return 1;
}

int ejecutarMetadatos(int argc, char **argv, void (*registrar)()) {
    char **args = argumentosCp1252(argc, argv);
    // The program's folder is taken before the script folder becomes the working folder.
    std::string ruta = rutaMetadatos(args[0]);
    prepararRuntime(argc, args);
    wErrorGuard([registrar] {
        wEngineStart();
        if (registrar) registrar();
    });
    return guardarMetadatos(ruta);
}
