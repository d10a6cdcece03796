#include "runtime/classes/nativo.h"

#include <cstring>

#include "engine/call.h"
#include "engine/error.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/wstring.h"

namespace {

// The class of native values: the engine's own class of objects, which no runtime class
// derives from, so an instance of a runtime class is never taken for an address.
wSymbol *claseNativa() { return wTypeClassOf(W_OBJECT); }

// The name a message gives a value: its class for an instance, else its type.
const char *nombreDe(const wCell *c) {
    if (c->type == W_OBJECT && c->object) return c->object->cls->name;
    return wTypeName(c->type);
}

template <class T>
void *nuevaCaja(std::vector<std::unique_ptr<unsigned char[]>> &cajas, const void *bytes, size_t n) {
    auto caja = std::make_unique<unsigned char[]>(n < sizeof(T) ? sizeof(T) : n);
    std::memcpy(caja.get(), bytes, n);
    cajas.push_back(std::move(caja));
    return cajas.back().get();
}

// The one argument of `int`, `str` and `doub`, read and let go.
void *argumentoUnico() {
    void *p = direccionNativa(wStackPeek(0));
    wStackDropCells(1);
    return p;
}

}  // namespace

void apilarValorNativo(void *direccion) { wPushNativeObject(claseNativa(), 1, direccion); }

bool esValorNativo(const wCell *c) { return c->type == W_OBJECT && c->object && c->object->cls == claseNativa(); }

void *direccionNativa(const wCell *c) {
    if (c->type == W_NOTHING || (c->type == W_OBJECT && !c->object)) return nullptr;
    if (!esValorNativo(c)) wErrorRaise(W_ERR_INTERNAL, "Se esperaba un valor nativo, no %s", nombreDe(c));
    return c->object->native;
}

void *CajasNativas::caja(const wCell *c, int numero) {
    switch (c->type) {
    case W_STRING: {
        // The bytes and a NUL after them.
        const size_t n = static_cast<size_t>(wStringLength(c));
        auto caja = std::make_unique<unsigned char[]>(n + 1);
        std::memcpy(caja.get(), wStringChars(c), n);
        caja[n] = 0;
        cajas_.push_back(std::move(caja));
        return cajas_.back().get();
    }
    case W_INTEGER: {
        const int32_t v = c->integer;
        return nuevaCaja<int32_t>(cajas_, &v, sizeof v);
    }
    case W_NUMBER: {
        const double v = c->number;
        return nuevaCaja<double>(cajas_, &v, sizeof v);
    }
    case W_NOTHING:
        return nullptr;
    default:
        if (esValorNativo(c) || (c->type == W_OBJECT && !c->object)) return direccionNativa(c);
        wErrorRaise(W_ERR_INTERNAL, "ejecutar: argumento %d no admitido (%s)", numero, nombreDe(c));
    }
}

// The function's real type is the library's: a call through another pointer type is what
// this class exists to make, so clang's check of function types stays off here.
#if defined(__clang__)
__attribute__((no_sanitize("function")))
#endif
void *llamarNativa(void *funcion, void *const (&a)[kArgumentosNativos]) {
    if (!funcion) wErrorRaise(W_ERR_MISSING, "ejecutar: la funci\xF3n no tiene direcci\xF3n");
    using Funcion = void *(*)(void *, void *, void *, void *, void *, void *, void *, void *, void *, void *);
    Funcion f;
    static_assert(sizeof f == sizeof funcion);
    std::memcpy(&f, &funcion, sizeof f);
    return f(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
}

void rutinaInt() {
    void *p = argumentoUnico();
    wCell *r = wStackPush();
    r->type = W_INTEGER;
    r->integer = static_cast<int32_t>(reinterpret_cast<intptr_t>(p));
}

void rutinaStr() {
    const char *p = static_cast<const char *>(argumentoUnico());
    wStackPushString(p ? p : "");
}

void rutinaDoub() {
    const void *p = argumentoUnico();
    double v = 0;
    if (p) std::memcpy(&v, p, sizeof v);
    wStackPushNumber(static_cast<float>(v));
}
