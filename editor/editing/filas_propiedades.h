// The rows of the property grid as data: which rows the current selection shows, in which
// order, under which keys and labels, of which type and with which value read from the book
// model. The kinds' rows and the property descriptors drive the filling; the grid window (ventana_propiedades.cpp)
// only turns each row into a toolkit property. Window-free.
//
//     for (const FilaPropiedad &f : filasPropiedades(libro, pagina, objeto, true, false)) ...
#pragma once

#include <span>
#include <string>
#include <vector>

#include "book/descripcion_propiedad.h"
#include "book/registro_libro.h"

enum class TipoFila { Categoria, Texto, Entero, Booleano, Enumeracion, Color, Fuente, Fichero };


// The value of a row, and of a change the author made to it: the field the type reads.
struct ValorFila {
    std::string texto;    // text and file rows
    long long entero = 0;  // integer, boolean (0 or 1) and enumeration rows
    RegistroColor color;
    RegistroFuente fuente;
};

struct FilaPropiedad {
    std::string clave;     // unique within one filling; empty for a category
    std::string etiqueta;  // CP1252
    TipoFila tipo = TipoFila::Categoria;
    ValorFila valor;
    const Enumeracion *enumeracion = nullptr;  // the choices of an enumeration row
};

// The kind's name in the title category ("Botón" ...); "" for kinds without one (6, 11).
const char *nombreTipoObjeto(int32_t tipo);

// The rows for the selection: the object's when there is one, else the page's, else the
// book's when one is open, else none. `celdaVisible` is whether the canvas records an
// object under the mouse (a table's current cell rows are shown only then).
std::vector<FilaPropiedad> filasPropiedades(const RegistroLibro &libro, const RegistroPagina *pagina,
                                            const RegistroObjeto *objeto, bool libroAbierto, bool celdaVisible);
