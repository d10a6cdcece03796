// What the editor starts the runtime with and what it makes of the runtime's error stream,
// without any window: the argument vectors of a preview and of an assistant run (one
// argument per element, so a blank in a folder never splits a path), and the reading of the
// report the runtime leaves on its standard error.
//
//     auto args = argumentosVistaPrevia(carpeta, "cuento", 4);   // {".../runtime.exe", "-i", ...}
//     InformeVistaPrevia r = leerInformeVistaPrevia(bytesDelFlujoDeError);
//     if (r.clase == ClaseInforme::Error)
//         ... buscarOrigenCodigo(r.lineaFallida.c_str(), r.origen.c_str()) ...
//
// Texts are CP1252 except the raw bytes of the stream, which are UTF-8 as the runtime
// writes its console.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The most the editor keeps of a report; what follows is not seen.
constexpr size_t MAX_INFORME = 4095;
// The marker line before the failing line of the generated program.
extern const char *const MARCA_LINEA_FALLIDA;  // "line->->"
// The marker of the line right after it that tells where the failing line was written.
extern const char *const MARCA_ORIGEN;  // "origen->->"
// What an assistant writes to ask for the book to be read again.
extern const char *const MARCA_RECARGA;  // "<>r<>"

// <carpeta>/runtime.exe -i -pag -<pagina> -p <carpeta>/<nombreLibro>.qbk
std::vector<std::string> argumentosVistaPrevia(const std::string &carpeta, const std::string &nombreLibro,
                                               int pagina);
// <carpeta>/runtime.exe <carpeta>/<ayudante> <carpeta without its final "/"> <rutaLibro>
std::vector<std::string> argumentosAyudante(const std::string &carpeta, const std::string &ayudante,
                                            const std::string &rutaLibro);

// The report as the editor sees it: the first MAX_INFORME bytes, up to the first NUL,
// converted from UTF-8 to CP1252 (an incomplete character at the cut is dropped; bytes
// that are not UTF-8 are taken as they are).
std::string recortarInforme(std::string_view bytes);

enum class ClaseInforme {
    Ninguno,  // nothing to show
    Texto,    // shown whole
    Error,    // a script error with its failing line (preview), or an error (assistant)
    Recarga,  // the assistant asks for the book to be read again
};

struct InformeVistaPrevia {
    ClaseInforme clase = ClaseInforme::Ninguno;
    std::string texto;         // the whole report (Texto, Error)
    std::string antesDeMarca;  // the report up to its first marker (Error)
    std::string lineaFallida;  // after the first marker, up to the next line break (Error)
    // Where the failing line was written (textoOrigen, origen_codigo.h): the rest of the
    // line after it when that line begins with MARCA_ORIGEN; "" in reports without one.
    std::string origen;
};
// 30 characters or fewer: Ninguno. No marker: Texto. Otherwise Error.
InformeVistaPrevia leerInformeVistaPrevia(std::string_view bytes);

struct InformeAyudante {
    ClaseInforme clase = ClaseInforme::Ninguno;
    std::string texto;  // the whole report (Error)
};
// Empty: Ninguno. "<>r<>" anywhere: Recarga. Otherwise Error.
InformeAyudante leerInformeAyudante(std::string_view bytes);
