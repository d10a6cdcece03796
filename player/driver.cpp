#include "player/driver.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "book/lector_libro.h"
#include "book/mensajes.h"
#include "engine/error.h"
#include "engine/host.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "player/metadatos.h"
#include "player/options.h"
#include "player/registro_builtins.h"
#include "player/sesion.h"

char **argumentosRuntime = nullptr;

namespace {

[[noreturn]] void cargaFallida(const EntornoRuntime &entorno) {
    std::fflush(stdout);
    wConsoleWrite(stderr, "Carga fallida\n");
    std::fflush(stderr);
    if (entorno.cargaFallida) entorno.cargaFallida();
    std::fflush(nullptr);
    std::_Exit(1);
}

// Book mode: the book read into the model, its program text generated and handed to the
// engine line by line under the file name "LIBRO", each line with its origin for the
// editor's reports.
void cargarLibro(const EntornoRuntime &entorno) {
    RegistroLibro &libro = entorno.sesion->libro();
    // The runtime shows no reading log (the editor does): the walk leaves textoMensajes alone.
    libro.lector->estAnotarLineas(false);
    if (!libro.abrir(wScriptFileName ? wScriptFileName : "", !wIdeMode)) cargaFallida(entorno);
    TextoPrograma &programa = entorno.sesion->textoPrograma();
    programa.generar();
    programa.entregarAlMotor();
}

}  // namespace

char **argumentosCp1252(int argc, char **argv) {
    auto **out = static_cast<char **>(wMemAlloc(sizeof(char *) * (static_cast<size_t>(argc) + 1)));
    for (int i = 0; i < argc; ++i) out[i] = wCStrDup(wUtf8ToCp1252(argv[i]).c_str());
    argumentosRuntime = out;
    return out;
}

int prepararRuntime(int argc, char **argv, bool *carpetaEntrada) {
    int f = leerOpcionesRuntime(argc, argv);
    char *carpeta = f < argc ? obtDirectorio(argv[f]) : nullptr;
    if (!carpeta) {
        char actual[1024];
        const char *cwd = getcwd(actual, sizeof actual);
        carpeta = wCStrAppend(wCStrDup(wUtf8ToCp1252(cwd ? cwd : ".").c_str()), "/");
    }
    wMemFree(wScriptFolder);
    wScriptFolder = carpeta;
    // A folder that cannot be entered is not an error here: the caller reports the file as
    // one that cannot be opened. Once entered, the script folder is kept as the absolute
    // folder: names are resolved against it from inside it, so a relative one ("libros/")
    // would be applied twice.
    const bool entrada = chdir(wCp1252ToUtf8(wScriptFolder).c_str()) == 0;
    if (carpetaEntrada) *carpetaEntrada = entrada;
    if (entrada) {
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

int ejecutarRuntime(int argc, char **argv, const EntornoRuntime &entorno) {
    if (argc <= 1) return 1;
    char **args = argumentosCp1252(argc, argv);
    bool carpetaEntrada = false;
    prepararRuntime(argc, args, &carpetaEntrada);
    if (modoMetadatos || (modoProyecto && !entorno.sesion)) return 0;
    if (entorno.sesion) {
        // The model builtins act on the book the program plays; its reports (a failed
        // read first of all, before "Carga fallida") go to standard error.
        vincularBuiltinsRegistro(entorno.sesion->libro());
        conectarReceptorMensajes([caja = entorno.errorLibro](ClaseMensaje clase, const char *texto) {
            escribirMensajeLibro(clase, texto);
            if (caja && clase != ClaseMensaje::ErrorLectura) caja(texto);
        });
    }
    if (entorno.familias)
        for (const FamiliaBuiltins *familia = entorno.familias; *familia; ++familia) (*familia)();
    wErrorGuard([&] {
        wEngineStart();
        if (entorno.registrar) entorno.registrar();
        // Outside the file's folder its bare name would open another file of that name.
        if (modoProyecto) {
            if (!carpetaEntrada) cargaFallida(entorno);
            cargarLibro(entorno);
        } else {
            const char *nombre = wScriptFileName ? wScriptFileName : "";
            if (!carpetaEntrada) wSourceCannotOpen(nombre);
            wSourceLoad(nombre, 0);
        }
        wCompileAndRun();
    });
    return 1;
}

int ejecutarScript(int argc, char **argv) { return ejecutarRuntime(argc, argv, EntornoRuntime{}); }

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
