/*
 * Converts colours and paths between script values and the forms the kinds keep, and tests files.
 */
#include "runtime/classes/metodos_tipo.h"

#include "book/rutas.h"
#include "engine/files.h"
#include "engine/memory.h"

RegistroColor registroColor(const wxColour &c) {
    return c.IsOk() ? RegistroColor(c.Red(), c.Green(), c.Blue()) : RegistroColor();
}

void devolverColor(const Metodo &m, RegistroColor c) {
    m.devolverNuevo(clase::zscolor, new wxColour(colorScript(c.rojo, c.verde, c.azul)));
}

std::string rutaScript(std::string_view ruta) {
    char *n = normalizarRuta(std::string(ruta).c_str());
    // The text is copied first, since the buffer it points to is freed next.
    std::string r = n;
    wMemFree(n);
    return r;
}

bool ficheroExiste(const std::string &ruta) { return wFileExists(ruta.c_str()); }
