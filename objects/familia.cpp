/*
 * Moves whole fonts between the data stack and RegistroFuente, popping fields in the reverse of
 * the order they are pushed, and normalises file paths.
 */
#include "objects/familia.h"

#include "book/rutas.h"
#include "engine/memory.h"
#include "engine/stack.h"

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
    // The normalised path is freed here, so its text is copied into `s` first.
    wMemFree(n);
    return s;
}
