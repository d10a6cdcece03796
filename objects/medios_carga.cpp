// Loads the media back end (objects/medios_wx.cpp) the first time a medium is shown. The
// module's bytes are built into the program, so that the program stays one file wherever it
// is copied; they are written to an anonymous in-memory file, which the dynamic linker
// loads like any other.
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "book/fichero_atomico.h"
#include "objects/medios_motor.h"

// The module, built into the program at build time (cmake/incrustar.cmake).
extern const unsigned char kModuloMedios[];
extern const unsigned long kModuloMedios_tamano;

namespace {

using FabricaMotor = MotorMedios *(*)(wxWindow *, const wxPoint &, const wxSize &);

// The module's entry, or null with the reason in `error`.
FabricaMotor cargarModulo(std::string &error) {
    const int fd = memfd_create("tarvo-medios", MFD_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    if (!escribirTodo(fd, kModuloMedios, kModuloMedios_tamano)) {
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    char ruta[40];
    std::snprintf(ruta, sizeof ruta, "/proc/self/fd/%d", fd);
    void *modulo = dlopen(ruta, RTLD_NOW | RTLD_LOCAL);
    // The loaded module keeps its own mapping of the file.
    ::close(fd);
    if (!modulo) {
        const char *e = dlerror();
        error = e ? e : "";
        return nullptr;
    }
    auto fabrica = reinterpret_cast<FabricaMotor>(dlsym(modulo, "tarvoCrearMotorWx"));
    if (!fabrica) error = "tarvoCrearMotorWx";
    return fabrica;
}

}  // namespace

std::unique_ptr<MotorMedios> crearMotorWx(wxWindow *padre, const wxPoint &pos, const wxSize &size) {
    // Loaded once for the process: the dynamic linker holds a module once however many
    // pages show media, and loading it again would load a second copy.
    static const FabricaMotor fabrica = [] {
        std::string error;
        const FabricaMotor f = cargarModulo(error);
        if (!f) std::fprintf(stderr, "No se pudo cargar el soporte de medios: %s\n", error.c_str());
        return f;
    }();
    if (!fabrica) return nullptr;
    return std::unique_ptr<MotorMedios>(fabrica(padre, pos, size));
}
