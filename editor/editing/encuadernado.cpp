#include "editor/editing/encuadernado.h"

#include <filesystem>
#include <system_error>

#include "book/formato.h"
#include "book/recursos_libro.h"
#include "book/registro_libro.h"
#include "editor/editing/copia_runtime.h"
#include "engine/text.h"

const char *const MENSAJE_ERROR_ENCUADERNADO = "¡¡¡Error  encuadernando!!!"_cp;
const char *const MENSAJE_EJECUTABLE_NO_VALIDO = "Nombre de ejecutable no válido"_cp;
const char *const MENSAJE_DIRECTORIO_NO_VALIDO = "Directorio no válido"_cp;

namespace {

namespace fs = std::filesystem;

// The names of each system's files.
struct FicherosSistema {
    const char *lanzador;
    const char *runtime;
    const char *runtimeEncuadernado;
    const char *extension;  // appended to the launcher's name unless it holds it already
    const char *cabecera;
};
const FicherosSistema kSistemas[] = {
    {"warran.exe", "run.exe", "runtime.exe", ".exe", "Sistema Operativo: Windows"},
    {"larran", "run", "runtime", "", "Sistema Operativo: Linux"},
};

std::string unaBarra(std::string texto) {
    for (size_t i = texto.find("//"); i != std::string::npos; i = texto.find("//", i + 1)) texto.replace(i, 2, "/");
    return texto;
}

fs::path ruta(const std::string &cp) { return fs::path(wCp1252ToUtf8(cp)); }

bool existe(const std::string &cp) {
    std::error_code ec;
    return fs::exists(ruta(cp), ec);
}

bool crearCarpeta(const std::string &cp) {
    std::error_code ec;
    return fs::create_directory(ruta(cp), ec) && !ec;
}

}  // namespace

PlanEncuadernado planEncuadernado(const PeticionEncuadernado &peticion) {
    const FicherosSistema &f = kSistemas[peticion.sistema == SISTEMA_WINDOWS ? 0 : 1];
    PlanEncuadernado plan;
    plan.carpeta = unaBarra(unaBarra(peticion.directorio + "/") + peticion.ejecutable + "/");
    plan.lanzadorOrigen = f.lanzador;
    plan.lanzadorDestino = peticion.ejecutable;
    if (*f.extension && (plan.carpeta + plan.lanzadorDestino).find(f.extension) == std::string::npos)
        plan.lanzadorDestino += f.extension;
    plan.runtimeOrigen = f.runtime;
    plan.runtimeDestino = f.runtimeEncuadernado;
    plan.cabecera = f.cabecera;
    return plan;
}

bool ejecutableValido(const std::string &nombre) {
    return !nombre.empty() && nombre != "." && nombre != ".." && nombre.find('/') == std::string::npos;
}

bool encuadernar(RegistroLibro &libro, const PeticionEncuadernado &peticion, const std::string &carpetaAplicacion,
                 const std::function<void(const std::string &)> &mensaje,
                 const std::function<void(const char *)> &caja) {
    // The dialog refuses such a name; a bind never leaves the chosen folder.
    if (!ejecutableValido(peticion.ejecutable)) {
        caja(MENSAJE_EJECUTABLE_NO_VALIDO);
        return false;
    }
    PeticionEncuadernado p = peticion;
    if (!p.directorio.empty() && p.directorio.front() != '/') p.directorio = conSeparador(carpetaAplicacion) + p.directorio;
    mensaje("Directorio de encuadernado: " + peticion.directorio + "\nNombre del ejecutable: " + peticion.ejecutable +
            "\n" + planEncuadernado(p).cabecera);
    const PlanEncuadernado plan = planEncuadernado(p);
    const std::string aplicacion = conSeparador(carpetaAplicacion);

    mensaje("Creando directorio... ");
    if (existe(plan.carpeta)) {
        caja("Ya existe el directorio");
        return false;
    }
    if (!crearCarpeta(plan.carpeta)) return false;
    mensaje("Hecho");

    mensaje("Generando aplicación... "_cp);
    const std::string lanzador = plan.carpeta + plan.lanzadorDestino;
    mensaje(lanzador);
    if (!copiarEjecutable(aplicacion + plan.lanzadorOrigen, lanzador)) return false;
    mensaje("Hecho");

    mensaje("Copiando runtime... ");
    if (!copiarEjecutable(aplicacion + plan.runtimeOrigen, plan.carpeta + plan.runtimeDestino)) return false;
    mensaje("Hecho");

    mensaje("Creando carpeta de recursos... ");
    const std::string datos = plan.carpeta + "datos";
    if (existe(datos)) {
        std::error_code ec;
        fs::remove(ruta(datos), ec);
        if (ec) return false;
    }
    if (!crearCarpeta(datos)) return false;
    mensaje("Hecho");

    mensaje("Generando proyecto... ");
    if (!libro.guardar((plan.carpeta + "pro").c_str(), FORMA_FICHERO_UNICO, true)) return false;
    mensaje("Hecho");

    mensaje("Copiando recursos de datos... ");
    if (!verificarFicheros(libro, datos.c_str())) return false;
    mensaje("Hecho");

    const std::string include = datos + "/include";
    if (!crearCarpeta(include)) return false;
    mensaje("Copiando recursos de código... "_cp);
    if (!copiarFicherosInclude(libro, include.c_str())) return false;
    mensaje("Hecho");

    mensaje("Exportación finalizada con éxito. "_cp);
    return true;
}
