// Binding a book into a folder that can be handed to learners: the launcher under a name
// the author chooses, the runtime beside it, the whole book scrambled in one file "pro",
// the book's files in "datos" and its include files in "datos/include". The launcher starts
// the runtime beside it on the "pro" beside it, which is why those names are fixed.
//
// Without any window: the plan (paths and names for the chosen system) and the steps, each
// reported as a line answered "Hecho". The bound folder is built under a temporary name
// beside the target and given its name only when it is complete, so a failed bind leaves
// nothing behind and the next one starts afresh.
//
//     AvisosEncuadernado avisos{mensajeBase, mensajeError, cajaError};
//     PeticionEncuadernado p{"/home/ana/libros", "cuento", SISTEMA_LINUX};
//     if (!encuadernar(libro, p, carpetaAplicacion, avisos))
//         mensajeBase(MENSAJE_ERROR_ENCUADERNADO);
#pragma once

#include <functional>
#include <string>

class RegistroLibro;

enum SistemaEncuadernado : int { SISTEMA_WINDOWS = 0, SISTEMA_LINUX = 1 };

extern const char *const MENSAJE_ERROR_ENCUADERNADO;  // "¡¡¡Error  encuadernando!!!"
extern const char *const MENSAJE_EJECUTABLE_NO_VALIDO;  // "Nombre de ejecutable no válido"
extern const char *const MENSAJE_DIRECTORIO_NO_VALIDO;  // "Directorio no válido"

// What the author asked for in the bind dialog.
struct PeticionEncuadernado {
    std::string directorio;  // the folder in which the bound folder is made
    std::string ejecutable;  // the launcher's name, which also names the bound folder
    int sistema = SISTEMA_LINUX;
};

// Paths of one bind. Sources lie in the application folder; targets in the bound folder.
struct PlanEncuadernado {
    std::string carpeta;          // the bound folder, ending in "/"
    std::string lanzadorOrigen;   // "larran" or "warran.exe"
    std::string lanzadorDestino;  // the executable name (Windows: with ".exe" once)
    std::string runtimeOrigen;    // "run" or "run.exe"
    std::string runtimeDestino;   // "runtime" or "runtime.exe"
    std::string cabecera;         // "Sistema Operativo: Linux" or "... Windows"
};

// The plan of a request: the bound folder is the folder, "/", the name, "/", with every
// "//" made one "/" after each of the two joins. Names are relative to the bound folder
// and to the application folder.
PlanEncuadernado planEncuadernado(const PeticionEncuadernado &peticion);

// A name that stays inside the chosen folder: not empty, no "/", not "." nor "..".
bool ejecutableValido(const std::string &nombre);

// Where a bind reports: the steps and "Hecho" (`mensaje`); the line that says which step
// failed and why, with the system's reason when it gave one (`fallo`); the refusals the
// author must see in a box (`caja`).
struct AvisosEncuadernado {
    std::function<void(const std::string &)> mensaje;
    std::function<void(const std::string &)> fallo;
    std::function<void(const char *)> caja;
};

// Builds the bound folder. False when a step failed: what this bind made is removed. A bound
// folder that exists already is refused through `caja` ("Ya existe el directorio") and left
// untouched. A relative folder is taken against the application folder.
bool encuadernar(RegistroLibro &libro, const PeticionEncuadernado &peticion, const std::string &carpetaAplicacion,
                 const AvisosEncuadernado &avisos);
