// One row per object kind: its code, the word its objects are named after, its title, its
// row of events, its block of properties with their defaults, and what the reader, the
// writer, the program text, a page drawn from records, the script editor and the editor's
// insertion need of it. Its properties themselves are described one by one in
// descripcion_propiedad.h. Window-free: the window side keys what needs the toolkit (the
// factory of the live object, objects/tipos.h) by the same code.
//
// A kind joins by adding its row here, its properties there, and its live object's row.
//
//     if (const DescripcionTipo *d = buscarDescripcionTipo(objeto->tipo)) titulo = d->titulo;
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "book/registros.h"

// How a page drawn from its records (player/dibujo_pagina.h) shows an object of the kind.
enum class DibujoRegistro : uint8_t {
    Nada,
    Imagen,        // its first picture ("#imagen1"), centred on its point
    ImagenYTexto,  // that picture, and its caption ("#caption") as a text shape puts it
    Texto,         // its caption
    Rectangulo,    // a black picture of its size at its corner
    Poligono,      // its outline and fill, from two points on
};

// Where the editor puts an object inserted into a dragged rectangle.
enum class LugarInsercion : uint8_t {
    Ninguno,  // not placed: the object keeps the model's defaults (a group)
    Esquina,  // at the rectangle's corner, of its size
    Centro,   // its point at the rectangle's centre
    Origen,   // at (0, 0), its points being the rectangle's corners (a polygon)
};

// What the editor's insertion sets beyond the model's defaults; tags are 0 when unused.
struct InsercionTipo {
    LugarInsercion lugar;
    int claveImagen;                    // the picture the author chooses, when any
    const char *imagenesDefecto[2];     // files of the application's "recursos" used
                                        // instead of asking, the first one when it exists
    int clavesDefecto[2];               // the properties they go to
    int claveNombre;                    // the caption that takes the object's name
    int claveAncho;                     // the property that takes the rectangle's width
};

struct DescripcionTipo {
    int32_t tipo;           // kind code (book/tipo_objeto.h)
    const char *palabra;    // new objects are named after it ("boton1"); "" for a number alone
    const char *titulo;     // the grid's "Tipo de objeto" title (CP1252); "" for none
    int filaEventos;        // its row in the event catalogue (book/catalogo_eventos.h)
    // A new block of the kind's properties with their defaults; null for a kind without one.
    std::unique_ptr<PropiedadesObjeto> (*crearBloque)();
    int32_t lado;           // the width and height its objects always have; 0 for any
    // The line of the runtime's metadata file, counted from its first separator, whose
    // events the script editor offers for the kind (buttons and labels offer the images');
    // 0 for none.
    int lineaMetadatos;
    DibujoRegistro dibujo;
    // ---- The property grid ----
    const char *categoriaRejilla;             // a category before its own rows; null for none
    std::span<const int> generalesQuitadas;   // tags of the general rows it does not show
    // ---- The editor ----
    InsercionTipo insercion;
    const char *categoriaGaleria;  // CP1252; null: "Otros objetos"
    const char *icono;             // its picture in the editor ("recursos/boton"); null for none
};

// The row of a kind code; null for a code with no kind (6, codes outside 0..12).
const DescripcionTipo *buscarDescripcionTipo(int32_t tipo);
// Every kind, in code order.
std::span<const DescripcionTipo> descripcionesTipos();
