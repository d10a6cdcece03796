// Hostile books and files, written by the tests that show the programs stay sound with
// them: a book in folder form whose page holds the records a test gives, and a picture
// that decompresses to far more than it weighs.
//
//     TempFolder t;
//     escribirLibro(t, {.objetos = objetoHtml("h", "p.html")});
//     t.write("p.html", std::string(20 << 20, 'x'));
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/temp_folder.h"

struct LibroHostil {
    std::string ancho = "400";  // as the file holds them: any text a reader may meet
    std::string alto = "300";
    std::string script = "";    // the book's script
    std::string fondo = "";     // the page's background picture ("" none)
    std::string objetos = "";   // the page's object records
};

// "libro.qbk" (its one page "portada") and the page file.
void escribirLibro(const TempFolder &carpeta, const LibroHostil &libro);

// Object records: an html object at (0, 0) of 150 x 100 showing `pagina`; an image or a
// button of that size and rotation at (x, y) showing `imagen`.
std::string objetoHtml(const std::string &nombre, const std::string &pagina);
std::string objetoImagen(const std::string &nombre, const std::string &imagen, int x, int y, const std::string &ancho,
                         const std::string &alto, int rotacion = 0);
std::string objetoBoton(const std::string &nombre, const std::string &imagen, int x, int y);

// The text `veces` times over: pages that nest or repeat an element.
std::string repetir(const std::string &texto, int veces);

// A true PNG of ancho x alto black pixels (8-bit RGB), compressed with runs of zeros: some
// 7 MB that decode to 3 x ancho x alto bytes (20000 x 20000: 1.2 GB).
std::string pngBomba(uint32_t ancho, uint32_t alto);
