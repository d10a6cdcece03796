// One descriptor per object property: its file tag, how its value is read from and stored
// in the record, what kind of value it is, the row the property grid shows for it and the
// check of that row, and the model builtin ("reg...") that stores it. The book reader and
// writer, the property grid and the model builtins all read these rows; none of them
// writes a property out again. Window-free.
//
// The rows of a kind are kept together, in the order the writer emits them; the fields
// every object has are a group of their own (kind TIPO_SIN_DEFINIR).
//
//     for (const DescripcionPropiedad &p : propiedadesDeTipo(o.tipo)) {
//         ValorClave v;
//         p.leer(o, 1, v);                          // the record's value
//         p.fijar(libro, &o, v);                    // through the model's setter
//     }
#pragma once

#include <cstdint>
#include <span>

#include "book/formato.h"

class RegistroLibro;

// What a property's value is, as the grid shows it and the builtins take it.
enum class TipoValor : uint8_t {
    Texto,
    Fichero,   // a path
    Entero,
    Booleano,  // shown as a check box; stored as a number
    Eleccion,  // one value of an enumeration (a script constant)
    Real,      // rotation, volume: whole numbers in the grid and in the builtins
    Color,
    Fuente,
    Par,       // two integers: position, size, a polygon point, a row's or column's size
    Celda,     // a table cell
};

// One choice of an enumeration: the script constant's name and its value.
struct Eleccion {
    const char *etiqueta;
    int valor;
};
struct Enumeracion {
    const char *nombre;
    std::span<const Eleccion> elecciones;
};

// What applying a grid row does besides storing the value.
enum class EfectoRejilla : uint8_t {
    Ninguno,
    SoltarDimensiones,  // a table's own row and column sizes are dropped (width, height)
    CrecerAlto,         // the object grows 50 pixels taller (a table's row count)
    CrecerAncho,        // ... wider (its column count)
};

// Where the writer puts a property in an object's block.
enum class Escritura : uint8_t {
    Cabecera,  // a general field, before the actions and the script
    Bloque,    // a kind's field, after the script
    Cierre,    // a general field, last ("#visible")
    Nunca,     // read for compatibility, never written
};

// A row of the property grid: its key (unique among the rows of one object) and label.
struct FilaRejilla {
    const char *clave;
    const char *etiqueta;  // CP1252
};

struct DescripcionPropiedad {
    int32_t tipo;  // kind code; TIPO_SIN_DEFINIR for the fields every object has
    int clave;     // the file tag (formato.h)
    TipoValor valor;
    Escritura escritura;
    // Repeated properties ("#punto", "#infcelda" ...) give the number of entries and read
    // entry i (1-based), and `fijar` appends one; a single property has no `contar`.
    int (*contar)(const RegistroObjeto &objeto);
    void (*leer)(const RegistroObjeto &objeto, int i, ValorClave &valor);
    int (*fijar)(RegistroLibro &libro, RegistroObjeto *objeto, const ValorClave &valor);

    // ---- The property grid ----
    // Rows in ascending position among the object's general or kind rows; 0: not shown.
    int posicion;
    // The row, or for a pair one row per number (x and y, width and height).
    FilaRejilla filas[2];
    const char *regla;  // rule class of the value (editor/editing/reglas_propiedad.h); "" none
    const Enumeracion *enumeracion;  // the choices of an Eleccion row
    EfectoRejilla efecto;

    // ---- The model builtin that stores it (page, object, value); null for none ----
    const char *builtin;
};

// The general fields every object has, in the writer's order.
std::span<const DescripcionPropiedad> propiedadesGenerales();
// A kind's properties in the writer's order; empty for codes without a block.
std::span<const DescripcionPropiedad> propiedadesDeTipo(int32_t tipo);
// The property of a kind stored under a tag, or null when the kind does not store it.
const DescripcionPropiedad *buscarPropiedad(int32_t tipo, int clave);
// The general field stored under a tag, or null.
const DescripcionPropiedad *buscarPropiedadGeneral(int clave);
// Every property, general and of each kind (the model builtins bind from it).
std::span<const DescripcionPropiedad> todasLasPropiedades();
constexpr int NUM_PROPIEDADES = 67;

// The value of a single property of the record (the general field, or the kind's); a value
// left empty when neither stores the tag.
ValorClave leerPropiedad(const RegistroObjeto &objeto, int clave);
