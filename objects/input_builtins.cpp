// The text box's builtin family, one row per builtin. Fonts pass as the stored numbers:
// the weight setter takes 90, 91 or 92 itself (no offset, unlike the label's and list's).
#include "engine/library.h"
#include "objects/familia.h"
#include "objects/input.h"

namespace {

using C = PInput;
// Each row passes this kind together with C, and the two must match: PInput's constructor stores
// the same TIPO_CTEXTO in tipo.
constexpr int32_t K = TIPO_CTEXTO;
using F = ParteFuente;

// Each row ties a script name to a shared template filled in with C, K and, where needed, the
// PInput method or font part it works on. Events such as "change" come from the PInput methods
// themselves, not from the rows. The pair of null pointers closes the table, so new rows go above
// it.
const wBuiltinBinding kBuiltinsCajaTexto[] = {
    {"zsctextoesttexto", bTexto<C, K, &C::estTexto>},
    {"zsctextoobttexto", bObtTexto<C, K, &C::obtTexto>},
    {"zsctextovaciar", bOperacion<C, K, &C::vaciar>},
    {"zsctextovacia", bObt<C, K, &C::estaVacia>},
    {"zsctextoestfuente", bFuente<C, K>},
    {"zsctextoobtfuente", bObtFuente<C, K>},
    {"zsctextoestdimensionfuente", bParteFuente<C, K, F::Puntos>},
    {"zsctextoobtdimensionfuente", bObtParteFuente<C, K, F::Puntos>},
    {"zsctextoestestilofuente", bParteFuente<C, K, F::Estilo>},
    {"zsctextoobtestilofuente", bObtParteFuente<C, K, F::Estilo>},
    {"zsctextoestgrosorfuente", bParteFuente<C, K, F::Peso>},
    {"zsctextoobtgrosorfuente", bObtParteFuente<C, K, F::Peso>},
    {"zsctextoestsubrayadofuente", bParteFuente<C, K, F::Subrayado>},
    {"zsctextoobtsubrayadofuente", bObtParteFuente<C, K, F::Subrayado>},
    {"zsctextoestnombrefuente", bParteFuente<C, K, F::Cara>},
    {"zsctextoobtnombrefuente", bObtParteFuente<C, K, F::Cara>},
    {"zsctextoestcolorfuente", bColor<C, K, &C::estColorFuente>},
    {"zsctextoobtcolorfuente", bObtColor<C, K, &C::obtColorFuente>},
    {"zsctextoestcolormarco", bColor<C, K, &C::estColorMarco>},
    {"zsctextoobtcolormarco", bObtColor<C, K, &C::obtColorMarco>},
    {"zsctextoestmarcovisible", bEst<C, K, &C::estMarcoVisible, forma::Bandera>},
    {nullptr, nullptr},
};

}  // namespace

// The table is private to its unnamed namespace, so other code can bind these builtins only
// through this function.
void vincularBuiltinsCajaTexto() { wBindBuiltins(kBuiltinsCajaTexto); }
