#include "objects/familia.h"

#include "book/rutas.h"
#include "engine/error.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "engine/symbol.h"

namespace {
constexpr const char *kClaseImagen = "zsimagenbase";
}  // namespace

RegistroFuente popFuente() {
    RegistroFuente f;
    f.cara = wStackPopString();
    f.subrayado = wStackPopInt() != 0 ? 1 : 0;
    f.peso = wStackPopInt();
    f.estilo = wStackPopInt();
    f.puntos = wStackPopInt();
    return f;
}

void pushFuente(const RegistroFuente &f) {
    wStackPushNumber(static_cast<float>(f.puntos));
    wStackPushNumber(static_cast<float>(f.estilo));
    wStackPushNumber(static_cast<float>(f.peso));
    wStackPushNumber(f.subrayado != 0 ? 1.0f : 0.0f);
    wStackPushString(f.cara.c_str());
}

std::string rutaNormalizada(const char *ruta) {
    char *n = normalizarRuta(ruta ? ruta : "");
    std::string s = n ? n : "";
    wMemFree(n);
    return s;
}

void *popImagenScript() {
    wSymbol *clase = wSymbolFind(kClaseImagen, wGlobalScope);
    if (wSymbolIsClass(clase)) return wStackPopObject(clase);
    const wCell *c = wStackPeek(0);
    if (c->type == W_OBJECT && c->object)
        wErrorRaise(W_ERR_INTERNAL, "Se esperaba %s, no %s", kClaseImagen, c->object->cls->name);
    return wStackPopObject(nullptr);
}

void terminarCreacion(Objeto *nuevo) {
    if (nuevo) {
        nuevo->eventosActivos = 1;
        nuevo->instanciaScript = wCurrentObject;
        nuevo->dispararEvento(EV_LOAD);
    }
    wStackPushNumber(1);
}
