// The polygon's own builtin routines; its rows are in objects/builtins_tipos.cpp.
#include "engine/library.h"
#include "objects/builtins_tipos.h"
#include "objects/familia.h"
#include "objects/poligono.h"

namespace {

using P = PPoligono;
constexpr int32_t K = TIPO_POLIGONO;

}  // namespace

void bPoligonoAdicionarPunto() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<P>(K, nombre, [x, y](P &p) { p.adicionarPunto(x, y); });
}

// name, n, x, y.
template <void (P::*Op)(int, int, int)>
void bPoligonoPuntoN() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<P>(K, nombre, [n, x, y](P &p) { (p.*Op)(n, x, y); });
}

// name, n: pushes x and y of point n of the first polygon; nothing for a point it lacks.
void bPoligonoObtPunto() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    const P *p = primero<P>(K, nombre);
    if (!p) return;
    if (const auto punto = p->obtPunto(n)) {
        wStackPushNumber(static_cast<float>(punto->x));
        wStackPushNumber(static_cast<float>(punto->y));
    }
}

// The instances the table's rows use.
template void bPoligonoPuntoN<&PPoligono::insertarPunto>();
template void bPoligonoPuntoN<&PPoligono::estPunto>();
