// The timer's builtin family, one row per builtin.
#include "engine/library.h"
#include "objects/familia.h"
#include "objects/reloj.h"

namespace {

using R = PTimer;
constexpr int32_t K = TIPO_RELOJ;

// zscrearreloj (name, x, y): a stopped timer of 1000 ms.
void bCrear() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = popNombre();
    terminarCreacion(proyectorActual ? crearReloj(*proyectorActual, nombre.c_str(), x, y, 1) : nullptr);
}

const wBuiltinBinding kBuiltinsReloj[] = {
    {"zscrearreloj", bCrear},
    {"zsrelojiniciar", bOperacion<R, K, &R::iniciar>},
    {"zsrelojdetener", bOperacion<R, K, &R::detener>},
    {"zsrelojestintervalo", bEntero<R, K, &R::estIntervalo>},
    {"zsrelojobtintervalo", bObtEntero<R, K, &R::obtIntervalo>},
    {"zsrelojactivo", bObtEntero<R, K, &R::enMarcha>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsReloj() { wBindBuiltins(kBuiltinsReloj); }
