/*
 * Keeps an action's parameter count and slots within their fixed array, and makes kind blocks
 * either from a kind code or by copying a table.
 */
#include "book/registros.h"

#include "book/descripcion_tipo.h"

RegistroAccion &RegistroAccion::operator=(const RegistroAccion &o) {
    if (this == &o) return *this;
    fila = o.fila;
    // Clamped before the loop, which relies on it to split the slots: a count of 20 becomes 15,
    // and -3 becomes 0.
    numParametros = o.numParametros < 0 ? 0 : (o.numParametros > MAX_PARAMETROS ? MAX_PARAMETROS : o.numParametros);
    // Visits all the slots, so copying 2 parameters over 5 also resets the third to fifth.
    for (int j = 0; j < MAX_PARAMETROS; ++j) {
        if (j < numParametros)
            parametros[j] = o.parametros[j];
        else
            parametros[j] = nullptr;
    }
    return *this;
}

const char *RegistroAccion::parametro(int j) const {
    // The last test matters because numParametros is a public field and could be set above the
    // array size.
    if (j < 1 || j > numParametros || j > MAX_PARAMETROS) return "";
    return parametros[j - 1].c_str();
}

bool RegistroAccion::agregarParametro(const char *texto) {
    // A negative count would index before the array.
    if (numParametros < 0) numParametros = 0;
    if (numParametros >= MAX_PARAMETROS) return false;
    parametros[numParametros++] = texto;
    return true;
}

std::unique_ptr<PropiedadesObjeto> PropiedadesObjeto::crear(int32_t tipo) {
    const DescripcionTipo *d = buscarDescripcionTipo(tipo);
    return d && d->crearBloque ? d->crearBloque() : nullptr;  // 6, the group, unknown codes
}

std::unique_ptr<PropiedadesObjeto> PropiedadesTabla::clonar() const {
    // The copy constructor carries the selection over too, so both fields go back to their initial
    // 0 afterwards.
    auto copia = std::make_unique<PropiedadesTabla>(*this);
    copia->filaActual = 0;
    copia->columnaActual = 0;
    return copia;
}
