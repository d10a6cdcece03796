// `zsreloj`: the timer object's class.
#include <string>

#include "objects/vista_timer.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using R = PTimer;

// (nombre): a timer out of sight, at (-100, -100).
void nuevo() {
    // The temporary string lives until the full expression ends, so the name pointer is good for
    // the length of the crearReloj call and no longer.
    nuevoObjeto([](Metodo &m) { return crearReloj(vistaScript(), std::string(m.texto(1)).c_str(), -100, -100, 1); });
}

}  // namespace

// The table travels as a bare pointer with no row count, so the empty last row marks its end.
const MiembroClase kMiembrosReloj[] = {
    {"new", nuevo, 1, 1, "nombre as string"},
    {"iniciar", mOperacion<R, &R::iniciar>, 0, 0, ""},
    {"detener", mOperacion<R, &R::detener>, 0, 0, ""},
    {"obtintervalo", mObtNumero<R, &R::obtIntervalo>, 0, 0, ""},
    {"iniciado", mObtNumero<R, &R::enMarcha>, 0, 0, ""},
    {"estintervalo", mEntero<R, &R::estIntervalo>, 1, 1, "intervalo as integer"},
    {},
};
