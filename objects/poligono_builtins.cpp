// The polygon's builtin family, one row per builtin.
#include "engine/library.h"
#include "objects/familia.h"
#include "objects/poligono.h"

namespace {

using P = PPoligono;
constexpr int32_t K = TIPO_POLIGONO;

void bAdicionarPunto() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<P>(K, nombre, [x, y](P &p) { p.adicionarPunto(x, y); });
}

// name, n, x, y.
template <void (P::*Op)(int, int, int)>
void bPuntoN() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<P>(K, nombre, [n, x, y](P &p) { (p.*Op)(n, x, y); });
}

// name, n: pushes x and y of point n of the first polygon; nothing for a point it lacks.
void bObtPunto() {
    const int n = wStackPopInt();
    const std::string nombre = popNombre();
    const P *p = primero<P>(K, nombre);
    if (!p) return;
    if (const auto punto = p->obtPunto(n)) {
        wStackPushNumber(static_cast<float>(punto->x));
        wStackPushNumber(static_cast<float>(punto->y));
    }
}

const wBuiltinBinding kBuiltinsPoligono[] = {
    {"zspoligonoadicionarpunto", bAdicionarPunto},
    {"zspoligonoinsertarpunto", bPuntoN<&P::insertarPunto>},
    {"zspoligonoestpunto", bPuntoN<&P::estPunto>},
    {"zspoligonoeliminarpunto", bEntero<P, K, &P::eliminarPunto>},
    {"zspoligonoobtpunto", bObtPunto},
    {"zspoligonoestestilo", bEntero<P, K, &P::estEstilo>},
    {"zspoligonoestentramado", bEntero<P, K, &P::estEntramado>},
    {"zspoligonoestestilolinea", bEntero<P, K, &P::estEstiloLinea>},
    {"zspoligonoestcolorfondo", bColor<P, K, &P::estColorFondo>},
    {"zspoligonoestcolorlinea", bColor<P, K, &P::estColorLinea>},
    {"zspoligonoestgrosorlinea", bEntero<P, K, &P::estGrosorLinea>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsPoligono() { wBindBuiltins(kBuiltinsPoligono); }
