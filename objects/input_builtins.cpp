// The text box's builtin family, one row per builtin. Fonts pass as the stored numbers:
// the weight setter takes 90, 91 or 92 itself (no offset, unlike the label's and list's).
#include "engine/library.h"
#include "objects/input.h"
#include "objects/familia.h"

namespace {

using C = PInput;
constexpr int32_t K = TIPO_CTEXTO;
using F = ParteFuente;

void bObtTexto() {
    const std::string nombre = popNombre();
    if (const C *c = primero<C>(K, nombre)) wStackPushString(c->obtTexto().c_str());
}

void bVacia() {
    const std::string nombre = popNombre();
    if (const C *c = primero<C>(K, nombre)) wStackPushNumber(c->estaVacia() ? 1.0f : 0.0f);
}

void bEstMarcoVisible() {
    const bool visible = wStackPopInt() != 0;
    const std::string nombre = popNombre();
    paraCada<C>(K, nombre, [visible](C &c) { c.estMarcoVisible(visible); });
}

const wBuiltinBinding kBuiltinsCajaTexto[] = {
    {"zsctextoesttexto", bTexto<C, K, &C::estTexto>},
    {"zsctextoobttexto", bObtTexto},
    {"zsctextovaciar", bOperacion<C, K, &C::vaciar>},
    {"zsctextovacia", bVacia},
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
    {"zsctextoestmarcovisible", bEstMarcoVisible},
    {nullptr, nullptr},
};

}  // namespace

// zscrearctexto (name, x, y, width): the width is what books call the maximum length.
Objeto *cajaTextoDesdeScript(Proyector &vista) {
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    return crearCajaTexto(vista, nombre.c_str(), x, y, 1, ancho);
}

void vincularBuiltinsCajaTexto() { wBindBuiltins(kBuiltinsCajaTexto); }
