// The timer's builtin family, one row per builtin.
#include "engine/library.h"
#include "objects/familia.h"
#include "objects/timer.h"

namespace {

using R = PTimer;
// The kind code that goes with the class in every row below.
constexpr int32_t K = TIPO_RELOJ;

// wBindBuiltins is passed no count, so the row of nulls must stay last and new rows go above it.
const wBuiltinBinding kBuiltinsReloj[] = {
    {"zsrelojiniciar", bOperacion<R, K, &R::iniciar>},
    {"zsrelojdetener", bOperacion<R, K, &R::detener>},
    {"zsrelojestintervalo", bEntero<R, K, &R::estIntervalo>},
    {"zsrelojobtintervalo", bObtEntero<R, K, &R::obtIntervalo>},
    {"zsrelojactivo", bObtEntero<R, K, &R::enMarcha>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsReloj() { wBindBuiltins(kBuiltinsReloj); }
