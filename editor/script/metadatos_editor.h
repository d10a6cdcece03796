// What the script editor knows of the script language: the word lists, script classes,
// parameter texts and help that the runtime writes to "datamet" in its metadata mode, and
// the keyword sets and completion list built from them. Window-free.
//
//     MetadatosEditor m;
//     leerMetadatos(textoDelFichero, m);                    // CP1252 bytes, "\n" line ends
//     m.completarTipos();                                   // the ten built-in type words
//     conjuntos.estConjunto(0, m.conjuntoPalabras(0));      // highlighting
//     std::string todas = m.listaTodas();                   // completion
//
// Layout read (lines numbered from 0; a separator line reads "#" once trailing white space
// is cut): 0 keywords, 2 constants, 4 routines; class lines from 6 to the first separator
// h; event lines h+1 (images, buttons, labels), h+4 .. h+12 (text box, HTML, video,
// polygon, table, timer, list, multi-line text, page), h+2 and h+3 not read; name lines
// "name@parameters" from h+14 to the next separator; then the help text, entries
// "key@text" separated by "%". Missing lines read as empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/script/palabras.h"

struct MetodoScript {
    std::string nombre;
    std::string parametros;  // as written in the file
};

struct ClaseScript {
    std::string nombre;
    std::vector<MetodoScript> metodos;  // file order
};

// Image numbers of the completion list (registered in the code control).
enum ImagenCompletar : int {
    IMG_PALABRA_CLAVE = 1,
    IMG_RUTINA = 2,
    IMG_CONSTANTE = 3,
    IMG_EVENTO = 4,
    IMG_PAGINA = 5,
    IMG_VARIABLE = 17,
    IMG_CLASE = 18,
};
constexpr int NUM_IMAGENES_COMPLETAR = 18;
// File of image N (1..18) under the application folder, without extension.
extern const char *const ficherosImagenesCompletar[NUM_IMAGENES_COMPLETAR];

// The type words that are never classes and are always keywords.
extern const char *const palabrasTipos;  // "Variant Integer Number ... List"

// The application's events, offered in completion although no row lists them.
extern const char *const eventosAplicacionFijos;

struct MetadatosEditor {
    std::string palabrasClave;       // "?1"
    std::string palabrasConstantes;  // "?3"
    std::string palabrasRutinas;     // "?2"
    std::string palabrasClases;      // name "?18 " per class
    std::string nombresClases;       // name " " per class
    std::string palabrasEventos;     // "?4", each event once, then the application's
    std::string eventosAplicacion;
    // Events of a kind, each followed by a blank: images, buttons and labels share one
    // list; the page has its own.
    std::string eventosImagen, eventosCajaTexto, eventosHtml, eventosVideo, eventosPoligono, eventosTabla,
        eventosReloj, eventosLista, eventosTexto, eventosPagina;
    std::vector<ClaseScript> clases;
    TablaPalabras parametros;  // routine, event or class name -> parameter text
    TablaPalabras ayuda;       // help key as written -> help text

    // The events list of an object kind code (0..12), or the page's for 13; null for a
    // kind without a list (6, 11, others).
    const std::string *eventosDe(int32_t tipo) const;
    // Appends the ten built-in type words to the keywords (done after every read, whether
    // the file was there or not).
    void completarTipos();
    // Keyword set n (0..3) for the highlighter: keywords (and their lower-case copies),
    // routines, constants (and lower-case copies), classes.
    std::string conjuntoPalabras(int n) const;
    // Every completion word: keywords, routines, constants, events and classes.
    std::string listaTodas() const;
    // Slot of the class whose name equals the text byte for byte, or -1.
    int buscarClase(std::string_view nombre) const;
};

// Fills the lists and tables from the text of "datamet" (appending to what they hold).
void leerMetadatos(std::string_view texto, MetadatosEditor &m);
