// Object commands without windows: inserting an object of a kind into a rectangle of a page
// with the kind's settings (its row, book/descripcion_tipo.h), and the places the stacking commands move an object
// to. The prompts an insertion may need (the image file, the dimension question, the
// image's size) are asked through the functions the caller gives.
//
//     OpcionesInsercion op{...};
//     ResultadoInsercion r = insertarObjetoEnPagina(libro, pagina, TIPO_BOTON, {10, 10, 50, 50}, op);
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "book/registro_libro.h"
#include "editor/editing/arrastre.h"

struct OpcionesInsercion {
    // The application folder, ending in "/": the button's default pictures lie in its
    // "recursos".
    std::string carpetaAplicacion;
    // The image file dialog: the chosen path, or nothing on Cancel.
    std::function<std::optional<std::string>()> elegirImagen;
    // "Desea emplear las dimensiones del fichero de imagen": true for Yes.
    std::function<bool()> preguntarDimensiones;
    // The pixel size of an image file; nothing when it does not read as an image.
    std::function<std::optional<PuntoLienzo>(const std::string &ruta)> medirImagen;
};

struct ResultadoInsercion {
    RegistroObjeto *objeto = nullptr;  // the new record, the page's last
    const char *mensaje = nullptr;     // why none was made
};

// The smallest rectangle an object is created in: 50 x 50.
RectLienzo rectMinimoInsercion(RectLienzo r);

// Creates the object with the kind's default name and settings at the end of the page.
ResultadoInsercion insertarObjetoEnPagina(RegistroLibro &libro, RegistroPagina *pagina, int32_t tipo, RectLienzo r,
                                          const OpcionesInsercion &opciones);

// The stacking commands: 39 to the front, 40 one back, 41 one forward, 42 to the back.
// The object's new 1-based position among n, or nothing when it does not move by rule.
std::optional<int> posicionApilado(int comando, int posicion, int cantidad);
