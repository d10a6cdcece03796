// The resource gallery's files without windows: the five-line ".ini" description of an
// item (category, name, preview, file, type), reading every description of the gallery
// folder, the categories in order of first appearance, and the preview's size. Paths of
// the descriptions are relative to the gallery folder; they are written with "/" and read
// with either separator.
//
//     std::vector<ElementoGaleria> e = leerElementosGaleria(carpetaAplicacion + "galeria");
//     for (const std::string &c : categoriasGaleria(e)) ...
#pragma once

#include <string>
#include <vector>

#include "book/registros.h"
#include "editor/editing/arrastre.h"

struct ElementoGaleria {
    std::string categoria;
    std::string nombre;
    std::string vistaPrevia;
    std::string fichero;
    std::string tipo;  // "obj" or "pag"
};

// The category of an object item by kind ("Botones" ...; "Otros objetos" for the others).
const char *categoriaGaleria(int32_t tipo);
// The description of an object item named `item` whose object has that kind and image 1.
std::string descripcionObjetoGaleria(const std::string &item, int32_t tipo, const char *imagen1);
// The description of a page item named `item` holding the page file `pagina`.
std::string descripcionPaginaGaleria(const std::string &item, const std::string &pagina);
// An item from a description's text; missing lines are empty texts.
ElementoGaleria leerDescripcionGaleria(const std::string &texto);
// Every description ("*.ini", regular files) of the folder, in byte order of their names.
std::vector<ElementoGaleria> leerElementosGaleria(const std::string &carpeta);
// The categories, each once, in order of first appearance.
std::vector<std::string> categoriasGaleria(const std::vector<ElementoGaleria> &elementos);
// The size a w x h preview is shown at in a W x H control: each side above the control's
// is cut to it, the aspect ratio not kept.
PuntoLienzo tamanoVistaPrevia(int w, int h, int W, int H);
