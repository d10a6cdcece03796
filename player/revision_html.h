// Html pages checked before the toolkit's html view reads them. The view lays a page out
// recursively and, for some elements, again and again: a page that nests elements deeply
// overflows its stack, nested lists and unclosed <pre> blocks take time and memory that
// double with each level, very many tags or a very long text block it for minutes, and
// numbers such as colspan=2147483647 make it allocate without end. Every page that reaches
// an html view passes here first (objects/panel_html.h): a page past a bound is not shown,
// and a short notice stands in its place.
//
// Nesting is counted as the view nests: an element is open until its end tag or the end of
// the element that holds it, except the elements without content (<br>, <img> ...) and those
// that HTML closes by themselves (a <li> closes the item before it, a <td> the cell before
// it, a block the paragraph before it ...).
//
//     std::string pagina = ...;
//     const FalloHtml f = revisarHtml(pagina);
//     if (f != FalloHtml::Ninguno) pagina = paginaAvisoHtml(f);
#pragma once

#include <cstddef>
#include <string>

// The bytes of the longest page shown (a megabyte of text takes the view a few seconds).
inline constexpr size_t kBytesMaximosHtml = size_t{1} << 20;
// The most tags of a page, and the deepest nesting of elements.
inline constexpr int kEtiquetasMaximasHtml = 20000;
inline constexpr int kProfundidadMaximaHtml = 500;
// The deepest nesting of the elements whose layout doubles at each level: list items inside
// lists, and <pre>.
inline constexpr int kProfundidadCostosaHtml = 16;

enum class FalloHtml { Ninguno, Tamano, Etiquetas, Anidamiento };

// Checks a page (bytes as they come, CP1252 or UTF-8). Without a failure the numeric
// attributes past sane values (colspan, width ...) are brought back to them in the page;
// with one the page is left as it came.
FalloHtml revisarHtml(std::string &pagina);
// What a failure is, in the words that follow "no se muestra: " (CP1252).
const char *motivoFalloHtml(FalloHtml fallo);
// The short page (CP1252 html) shown in place of a refused one.
std::string paginaAvisoHtml(FalloHtml fallo);
