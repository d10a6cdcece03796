// Block words of the script language and the indentation rules built on them: the aids
// that indent after an opening line and align a closing line with its opener while the
// author types, and the auto-format levels of a whole script. One table of block words
// serves all of them. Words are blank-separated and compared ignoring case; a line whose
// first word is "exit" ("exit sub", "exit for" ...) opens nothing.
//
//     nivelesAutoformato({"sub a()", "x = 1", "end sub"})   // {keep, 4, 0}
//     sangraTrasLinea("if a > b then")                      // true
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/script/lineas_codigo.h"

constexpr int COLUMNAS_NIVEL = 4;

// True when Enter after this line adds one indentation level: it has an opening or middle
// word ("for", "sub", "function", "while", "case", "class", "else", "elseif", "try",
// "catch", "finally"), or "if" and ends with "then"; and it has no "end". Every "(" of the
// line is dropped first, as the aid does.
bool sangraTrasLinea(std::string_view linea);

// The line whose indentation a closing line takes ("end if", "end sub", "end function",
// "end for", "end while", "end select", "end class", "end try", alone on its line): its
// opener, found upward from the line above, skipping nested blocks of the same word.
// Nothing when the line is no closer or its opener is not found.
std::optional<int> lineaDeApertura(const LineasCodigo &lineas, int linea);
// True when the line, trimmed, is "end function" (the closer the control update aligns).
bool esFinFuncion(std::string_view linea);

// Auto-format: the indentation in columns for each line, or nothing where the line keeps
// its own (the first line, unless it is a middle or closing line). Levels below 0 are 0.
std::vector<std::optional<int>> nivelesAutoformato(const std::vector<std::string> &lineas);
