// Word lists and word tables of the script editor, and the small text rules that the
// completion, the typing aids and the auto-format share. Every text is CP1252.
//
// A word list is a text of blank-separated words; a word may carry an image suffix "?N"
// (a question mark and the number of an image registered in the code control), which the
// completion list shows beside the word:
//
//     contienePalabra("Dim", "dim?1 if?1 then?1", true)   // true: exact, case ignored
//     contienePalabra("zsb", "zsboton?18 ", false)        // true: a word begins with it
//     ordenarPalabras("b A a")                            // "A A b "
//
// A word table maps keys (routine, class or variable names, help keys) to texts. Keys are
// placed by indiceClave; every key of a slot is kept, and a lookup compares the whole key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr uint32_t RANURAS_TABLA_PALABRAS = 10240;

// The slot of a key: value 0, then for each byte (0..255) value * 31 + byte, wrapping at
// 32 bits; the slot is the value modulo 10240. "a" 97, "ab" 3105, "dim" 7304, "Dim" 7272.
uint32_t indiceClave(std::string_view clave);

class TablaPalabras {
public:
    TablaPalabras();
    // Stores the value under the key, replacing only that key's value; gives the slot.
    uint32_t estEnTabla(std::string_view clave, std::string valor);
    // The key's value, or null when the key was never stored.
    const std::string *obtDeTabla(std::string_view clave) const;
    // The key's value, or "" when the key was never stored.
    std::string obt(std::string_view clave) const;
    void vaciar();

private:
    std::vector<std::vector<std::pair<std::string, std::string>>> ranuras_;
};

// ---- Words of a text ----

// The text split at blanks (" "); runs of blanks give no empty words.
std::vector<std::string_view> palabrasDe(std::string_view texto);
std::string minusculas(std::string_view texto);  // ASCII letters only, as the C library does
std::string mayusculas(std::string_view texto);
bool igualesSinMayusculas(std::string_view a, std::string_view b);
// Position of `buscado` in `texto` ignoring case, or npos.
size_t buscarSinMayusculas(std::string_view texto, std::string_view buscado, size_t desde = 0);
std::string_view recortarDerecha(std::string_view texto);  // blanks, tabs, CR, LF cut
std::string_view recortar(std::string_view texto);
std::string sinBlancos(std::string_view texto);  // every " " removed
// Letters, digits and "_": the characters of a word for the completion triggers.
bool esCaracterPalabra(unsigned char c);

// ---- Word lists ----

// True when the list holds the word. `palabra` loses every blank and, when it holds "?",
// its image suffix. Exact: a word of the list, without its suffix, equals it ignoring case.
// Not exact: a word of the list (lower-cased, suffix kept) begins with it.
bool contienePalabra(std::string_view palabra, std::string_view lista, bool exacta);
// The words of the list, each cut before its first "?", joined without separator, each
// followed by one blank when `separar` is true.
std::string quitarImagenes(std::string_view lista, bool separar);
// The words sorted by their lower-case form in byte order; words equal ignoring case all
// take the form of the first of them; each followed by one blank. "" stays "".
std::string ordenarPalabras(std::string_view lista);

// ---- Line rules of the block words ----

// The word test of the block rules: a word of the line (split at blanks only), lower-cased
// and cut at "?", equals the keyword (given in lower case).
bool tienePalabra(std::string_view linea, std::string_view clave);
// True when the last blank-separated word of the line, once trailing blanks, tabs and line
// ends are cut, equals the word ignoring case. A line without words gives false.
bool terminaLineaEn(std::string_view linea, std::string_view palabra);
// The first blank-separated word, lower-cased ("" for a blank line).
std::string primeraPalabra(std::string_view linea);

// ---- Identifiers ----

// The text up to its first character that is neither a letter, a digit, "_" nor white
// space; the whole text when there is none.
std::string cortarEnSimbolo(std::string_view palabra);
// Trailing white space cut; then every character from the second on that is not a letter,
// a digit, "_" or a blank gets a blank before and after it.
std::string separarSimbolos(std::string_view linea);

// The number that the leading decimal digits of the text make ("12abc" 12; "abc" and ""
// 0); a number too large for an int gives the largest int.
int leerEnteroInicial(std::string_view texto);
