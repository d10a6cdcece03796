// The label's builtin family, one row per builtin.
#include "engine/library.h"
#include "objects/etiqueta.h"
#include "objects/familia.h"

namespace {

using E = PEtiqueta;
constexpr int32_t K = TIPO_ETIQUETA;

// The rows for one part of the font copy the object's font, change one field and go through
// estFuente, so an invalid result leaves the label as it was. PesoDesde90 adds 90 to the argument:
// 2 is stored as 92, bold. The null pair ends the table.
const wBuiltinBinding kBuiltinsEtiqueta[] = {
    {"zsetiquetaesttexto", bTexto<E, K, &E::estTexto>},
    {"zsetiquetaestcolor1", bColor<E, K, &E::estColor1>},
    {"zsetiquetaestcolor2", bColor<E, K, &E::estColor2>},
    {"zsetiquetaestcolor3", bColor<E, K, &E::estColor3>},
    {"zsetiquetaestfuente", bFuente<E, K>},
    {"zsetiquetaestnombrefuente", bParteFuente<E, K, ParteFuente::Cara>},
    {"zsetiquetaestsubrayadofuente", bParteFuente<E, K, ParteFuente::Subrayado>},
    {"zsetiquetaestgrosorfuente", bParteFuente<E, K, ParteFuente::PesoDesde90>},
    {"zsetiquetaestestilofuente", bParteFuente<E, K, ParteFuente::Estilo>},
    {"zsetiquetaestdimensionfuente", bParteFuente<E, K, ParteFuente::Puntos>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsEtiqueta() { wBindBuiltins(kBuiltinsEtiqueta); }
