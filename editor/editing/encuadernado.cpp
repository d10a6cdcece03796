#include "editor/editing/encuadernado.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "book/formato.h"
#include "book/mensajes.h"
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
    for (size_t i = texto.find("//"); i != std::string::npos; i = texto.find("//", i + 1)) texto.erase(i, 1);
    return texto;
}

std::string sinBarraFinal(std::string carpeta) {
    while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
    return carpeta;
}

// The system's own words for an error number, in CP1252.
std::string razonSistema(int numero) { return wUtf8ToCp1252(std::generic_category().message(numero)); }

fs::path ruta(const std::string &cp) { return fs::path(wCp1252ToUtf8(cp)); }

bool existe(const std::string &cp) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(ruta(cp), ec));
}

bool crearCarpeta(const std::string &cp) { return ::mkdir(wCp1252ToUtf8(cp).c_str(), 0777) == 0; }

// The bound folder while it is built: a new folder beside the target, hidden and named after
// it. Unless it is given the target's name, it goes with everything in it when the bind ends.
class CarpetaProvisional {
public:
    CarpetaProvisional() = default;
    CarpetaProvisional(const CarpetaProvisional &) = delete;
    CarpetaProvisional &operator=(const CarpetaProvisional &) = delete;
    ~CarpetaProvisional() {
        if (ruta_.empty()) return;
        std::error_code ec;
        fs::remove_all(ruta(ruta_), ec);
    }

    // Makes a folder of a name nobody holds beside `destino`; false with errno set.
    bool crear(const std::string &destino) {
        const std::string base = sinBarraFinal(destino);
        const size_t corte = base.rfind('/') + 1;
        const std::string prefijo = base.substr(0, corte) + "." + base.substr(corte) + ".";
        std::random_device azar;
        for (int intento = 0; intento < 100; ++intento) {
            const std::string nombre = prefijo + std::to_string(azar() % 1000000);
            if (crearCarpeta(nombre)) {
                ruta_ = nombre + "/";
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    // The folder, ending in "/".
    const std::string &carpeta() const { return ruta_; }

    // Gives the folder the target's name, which nothing may hold meanwhile; false with errno
    // set (EEXIST when something took the name).
    bool nombrar(const std::string &destino) {
        const std::string de = wCp1252ToUtf8(sinBarraFinal(ruta_)), a = wCp1252ToUtf8(sinBarraFinal(destino));
        int r = ::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE);
        // A file system that cannot refuse to replace: the check, then the plain rename.
        if (r != 0 && errno == EINVAL) {
            if (existe(destino)) {
                errno = EEXIST;
                return false;
            }
            r = std::rename(de.c_str(), a.c_str());
        }
        if (r != 0) return false;
        ruta_.clear();
        return true;
    }

private:
    std::string ruta_;
};

// One step of a bind: its line, a line after it, what could not be done when its work
// fails, and the work.
struct Paso {
    const char *linea;
    std::string detalle;  // "" for none
    std::string fallo;
    std::function<bool()> hacer;
};

// While a step runs, the book model's reports reach the author (a box, in the editor); the
// system's reason for the failure they tell of must outlive them.
class ErrnoTrasInformes {
public:
    ErrnoTrasInformes()
        : anterior_(conectarReceptorMensajes([this](ClaseMensaje clase, const char *texto) {
              const int numero = errno;
              if (anterior_) anterior_(clase, texto);
              errno = numero;
          })) {}
    ~ErrnoTrasInformes() { conectarReceptorMensajes(anterior_); }
    ErrnoTrasInformes(const ErrnoTrasInformes &) = delete;
    ErrnoTrasInformes &operator=(const ErrnoTrasInformes &) = delete;

private:
    ReceptorMensajes anterior_;
};

std::string entreComillas(const std::string &texto) { return "\"" + texto + "\""; }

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
                 const AvisosEncuadernado &avisos) {
    // The dialog refuses such a name; a bind never leaves the chosen folder.
    if (!ejecutableValido(peticion.ejecutable)) {
        avisos.caja(MENSAJE_EJECUTABLE_NO_VALIDO);
        return false;
    }
    PeticionEncuadernado p = peticion;
    if (!p.directorio.empty() && p.directorio.front() != '/') p.directorio = conSeparador(carpetaAplicacion) + p.directorio;
    const PlanEncuadernado plan = planEncuadernado(p);
    std::string cabecera = "Directorio de encuadernado: ";
    cabecera.append(peticion.directorio).append("\nNombre del ejecutable: ").append(peticion.ejecutable);
    cabecera.append("\n").append(plan.cabecera);
    avisos.mensaje(cabecera);

    const std::string aplicacion = conSeparador(carpetaAplicacion);
    const std::string lanzador = aplicacion + plan.lanzadorOrigen, runtime = aplicacion + plan.runtimeOrigen;
    // Every step works in the folder being built; its lines name the bound folder.
    CarpetaProvisional obra;
    auto en = [&obra](const std::string &nombre) { return obra.carpeta() + nombre; };
    bool existia = false;
    const Paso pasos[] = {
        {"Creando directorio... ", "", "No se pudo crear el directorio " + entreComillas(plan.carpeta),
         [&] {
             existia = existe(plan.carpeta);
             return !existia && obra.crear(plan.carpeta);
         }},
        {"Generando aplicación... "_cp, plan.carpeta + plan.lanzadorDestino,
         "No se pudo copiar el lanzador " + entreComillas(lanzador),
         [&] { return copiarEjecutable(lanzador, en(plan.lanzadorDestino)); }},
        {"Copiando runtime... ", "", "No se pudo copiar el runtime " + entreComillas(runtime),
         [&] { return copiarEjecutable(runtime, en(plan.runtimeDestino)); }},
        {"Creando carpeta de recursos... ", "", "No se pudo crear la carpeta " + entreComillas(plan.carpeta + "datos"),
         [&] { return crearCarpeta(en("datos")); }},
        {"Generando proyecto... ", "", "No se pudo escribir el libro " + entreComillas(plan.carpeta + "pro"),
         [&] { return libro.guardar(en("pro").c_str(), FORMA_FICHERO_UNICO, true); }},
        {"Copiando recursos de datos... ", "", "No se pudieron copiar los recursos de datos",
         [&] { return verificarFicheros(libro, en("datos").c_str()) == 1; }},
        {"Copiando recursos de código... "_cp, "", "No se pudieron copiar los recursos de código"_cp,
         [&] { return crearCarpeta(en("datos/include")) && copiarFicherosInclude(libro, en("datos/include").c_str()) == 1; }},
    };
    // The system's reason is what it said last about the failed work, if anything.
    auto fallar = [&avisos](const std::string &que) {
        const int numero = errno;
        avisos.fallo(numero ? que + ": " + razonSistema(numero) : que);
        return false;
    };
    ErrnoTrasInformes conservarRazon;
    for (const Paso &paso : pasos) {
        avisos.mensaje(paso.linea);
        if (!paso.detalle.empty()) avisos.mensaje(paso.detalle);
        errno = 0;
        if (!paso.hacer()) {
            if (!existia) return fallar(paso.fallo);
            avisos.caja("Ya existe el directorio");
            return false;
        }
        avisos.mensaje("Hecho");
    }
    errno = 0;
    if (!obra.nombrar(plan.carpeta))
        return fallar("No se pudo dar su nombre a la carpeta " + entreComillas(plan.carpeta));
    avisos.mensaje("Exportación finalizada con éxito. "_cp);
    return true;
}
