// The button's own builtin routine; its rows are in objects/builtins_tipos.cpp.
#include "engine/library.h"
#include "objects/boton.h"
#include "objects/builtins_tipos.h"
#include "objects/familia.h"

namespace {

using B = PBoton;
constexpr int32_t K = TIPO_BOTON;

}  // namespace

// Size, style, weight, underline, face, then the normal caption colour: the numbers the
// button keeps, not the toolkit's.
void bBotonObtFuente() {
    const std::string nombre = popNombre();
    if (const B *b = primero<B>(K, nombre)) {
        pushFuente(b->fuente);
        pushColor(b->color1);
    }
}
