/*
 * Turns the command line into mode flags, then into the script's arguments and file name. Parsing
 * only returns a result, and leerOpcionesRuntime is the one that prints it and exits. Options are
 * read left to right up to the first argument without a dash, whose index fits the `first` that
 * estArgumentosScript takes. Flags set before an ending option stay set.
 */
#include "player/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/host.h"
#include "engine/memory.h"
#include "engine/text.h"

int modoMetadatos = 0;
int paginaInicial = 1;

namespace {

constexpr char kSeparador = '/';

const char *const kAyuda[] = {
    "----Ayuda----",
    "Ejecutar un fichero de script: runtime <fichero>",
    "Ejecutar un proyecto: runtime -p -i <fichero>",
    "Versión actual del runtime: runtime -v"_cp,
    "Fecha de liberación del runtime: runtime -f"_cp,
    "Obtener ayuda: runtime -a",
    "",
};

enum class Opcion { Proyecto, Ide, Pagina, Ayuda, Version, Fecha, Metadatos, Otra };

struct PalabraOpcion {
    const char *nombre;
    Opcion opcion;
};

const PalabraOpcion kPalabras[] = {
    {"p", Opcion::Proyecto}, {"proyecto", Opcion::Proyecto}, {"i", Opcion::Ide},
    {"ide", Opcion::Ide},    {"pag", Opcion::Pagina},        {"a", Opcion::Ayuda},
    {"ayuda", Opcion::Ayuda}, {"v", Opcion::Version},        {"version", Opcion::Version},
    {"f", Opcion::Fecha},    {"fecha", Opcion::Fecha},       {"c", Opcion::Metadatos},
};

// Exact, case-sensitive match. Words outside the table give Otra, which the parser needs in order
// to receive page numbers.
Opcion buscarOpcion(const char *palabra) {
    for (const auto &p : kPalabras)
        if (std::strcmp(p.nombre, palabra) == 0) return p.opcion;
    return Opcion::Otra;
}

LecturaOpciones terminarCon(int codigo, std::string texto) {
    LecturaOpciones r;
    r.terminar = true;
    r.codigoSalida = codigo;
    r.texto = std::move(texto);
    return r;
}

}  // namespace

LecturaOpciones analizarOpcionesRuntime(int argc, char **argv) {
    // Set by "-pag" until a word outside the table arrives, which is then read as the page number:
    // "-pag -3" sets paginaInicial to 3. A bare "3" would end the options as the file argument.
    bool paginaArmada = false;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Leading dashes are all skipped further down, so "-version" and "--version" are the same
        // option.
        if (arg[0] != '-') {
            LecturaOpciones r;
            r.indice = i;
            return r;
        }
        while (*arg == '-') ++arg;
        switch (buscarOpcion(arg)) {
        case Opcion::Proyecto: modoProyecto = 1; break;
        case Opcion::Ide: wIdeMode = 1; break;
        case Opcion::Pagina: paginaArmada = true; break;
        case Opcion::Metadatos: modoMetadatos = 1; break;
        case Opcion::Ayuda: {
            std::string t;
            for (const char *linea : kAyuda) (t += linea) += '\n';
            return terminarCon(0, t);
        }
        case Opcion::Version: return terminarCon(0, std::string(textoVersion) + "\n");
        case Opcion::Fecha: return terminarCon(0, std::string(textoFecha) + "\n");
        case Opcion::Otra:
            if (paginaArmada) {
                paginaInicial = std::atoi(arg);
                paginaArmada = false;
                break;
            }
            // An unknown option is a failure, not a success.
            return terminarCon(2, std::string("Directiva desconocida -") + arg + "\n");
        }
    }
    return LecturaOpciones{};
}

int leerOpcionesRuntime(int argc, char **argv) {
    LecturaOpciones r = analizarOpcionesRuntime(argc, argv);
    if (r.terminar) {
        // Flushing stdout first keeps earlier buffered output ahead of this text when both streams
        // share a destination.
        std::fflush(stdout);
        wConsoleWrite(stderr, r.texto);
        std::fflush(stderr);
        std::exit(r.codigoSalida);
    }
    return r.indice;
}

char *obtDirectorio(const char *path) {
    size_t n = std::strlen(path);
    // The test sees i before the decrement, so the body runs from the last character down to index
    // 1, and an empty path never enters it. For "a/b.x" it stops at 1 and copies the two bytes
    // "a/".
    for (size_t i = n; i-- > 1;) {
        if (path[i] == kSeparador) {
            char *r = wCStrNew(i + 1);
            std::memcpy(r, path, i + 1);
            return r;
        }
    }
    return nullptr;
}

void estArgumentosScript(int argc, char **argv, int first) {
    // An existing array is kept, so a second call appends to it.
    if (!wScriptArgs) wScriptArgs = wPtrArrayNew(0);
    wPtrArrayPush(wScriptArgs, argv[0]);
    // Later arguments are duplicated before being stored, whereas argv[0] is passed as it is.
    for (int i = first; i < argc; ++i) wPtrArrayPush(wScriptArgs, wCStrDup(argv[i]));
    if (first < argc) {
        const char *arg = argv[first];
        char *dir = obtDirectorio(arg);
        // The folder's length is the offset of the name: "a/b.x" has folder "a/", so the name
        // starts at 2 and is "b.x". Without a folder the whole argument is the name.
        wScriptFileName = wCStrDup(dir ? arg + std::strlen(dir) : arg);
        wMemFree(dir);
    }
}
