// The property grid's rows as the property descriptors give them (book/descripcion_propiedad.h),
// shared by the filling (filas_propiedades.cpp) and the applying (aplicar_propiedad.cpp):
// each shown descriptor is a row (a pair two rows, one per number) with its key, label and
// rule; its row type follows from its kind of value, its value is read from the record and a
// changed one is stored through the descriptor. Internal to the editing library.
#pragma once

#include <span>
#include <vector>

#include "book/descripcion_propiedad.h"
#include "editor/editing/filas_propiedades.h"

struct FilaTabla {
    const DescripcionPropiedad *propiedad;
    int numero;  // 0; 1 for the second number of a pair

    const char *clave() const { return propiedad->filas[numero].clave; }
    const char *etiqueta() const { return propiedad->filas[numero].etiqueta; }
    TipoFila tipo() const;
    void leer(const RegistroObjeto &o, ValorFila &v) const;
    // Stores the value through the descriptor, with the row's effect (efecto); the setter's answer.
    int aplicar(RegistroLibro &l, RegistroObjeto *o, const ValorFila &v) const;
};

// The general rows in their order; without the ones the kind leaves out, when a kind is given.
std::vector<FilaTabla> filasGenerales(int32_t tipo = TIPO_SIN_DEFINIR);
// A kind's own rows in their order (not the polygon's points nor the table's cell rows);
// empty for kinds without any.
std::vector<FilaTabla> filasDeTipo(int32_t tipo);
