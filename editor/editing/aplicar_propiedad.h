// Applying a changed row of the property grid to the current object through the book
// model's setters: the key's rule class first, then its setter (one table with the
// filling, tablas_propiedades.cpp), plus the polygon's point rows and the table's current
// cell rows. Window-free; the main window shows a refused value's message and the page
// again (ventana_propiedades.cpp).
//
//     ResultadoAplicar r = aplicarPropiedadObjeto(libro, pagina, objeto, "X", valor, leer);
//     if (r.mensaje) mostrarError(r.mensaje);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editor/editing/filas_propiedades.h"

struct ResultadoAplicar {
    const char *mensaje = nullptr;  // the rule's message when it refused the value
    bool renombrado = false;        // NOMBRE took the new name (the explorer must follow)
};

// Reads the integer of another row of the grid (a polygon point's other coordinate).
using LectorFila = std::function<long long(const std::string &clave)>;

// Names are stored and compared lower-cased: A..Z become a..z, every other byte stays.
std::string nombreMinusculas(std::string_view nombre);

// Applies the key to the object, when the object's kind or the general rows know it; an
// unknown key changes nothing. A name already used on the page changes nothing and shows
// no message.
ResultadoAplicar aplicarPropiedadObjeto(RegistroLibro &libro, RegistroPagina *pagina, RegistroObjeto *objeto,
                                        std::string_view clave, const ValorFila &valor, const LectorFila &leer);

// The table's current cell record, or a new one at that cell with the table's colours and
// font and an empty text.
RegistroCelda celdaActualTabla(const RegistroLibro &libro, const RegistroObjeto *tabla, int32_t fila,
                               int32_t columna);
