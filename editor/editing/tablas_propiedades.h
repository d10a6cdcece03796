// The property grid's row tables, shared by the filling (filas_propiedades.cpp) and the
// applying (aplicar_propiedad.cpp): for each key of the general rows and of each kind, its
// label, row type, rule class, how its value is read from the record and which setter of
// the book model takes a new one. Internal to the editing library.
#pragma once

#include <span>

#include "editor/editing/filas_propiedades.h"

struct FilaTabla {
    const char *clave;
    const char *etiqueta;
    TipoFila tipo;
    const char *regla;  // rule class of the value; "" for none
    void (*leer)(const RegistroObjeto &o, ValorFila &v);
    int (*aplicar)(RegistroLibro &l, RegistroObjeto *o, const ValorFila &v);
};

// The ten general rows in their order.
std::span<const FilaTabla> filasGenerales();
// The general rows a kind does not offer.
std::span<const char *const> filasQuitadas(int32_t tipo);
// A kind's own rows (not the polygon's points nor the table's cell rows); empty for kinds
// without any.
std::span<const FilaTabla> filasDeTipo(int32_t tipo);
