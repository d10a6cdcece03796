// Event routines of the script editor's events list: the routine's name, as the runtime
// binds routines to events (the event name in lower case, "_", the object's or page's
// name), the empty routine appended for an event, and the search for an existing one.
//
//     esqueletoRutina("mousedown_boton1", 1)
//     // "\nsub mousedown_boton1(par1)\n\nend sub\n"
#pragma once

#include <string>
#include <string_view>

#include "editor/script/lineas_codigo.h"

std::string nombreRutinaEvento(std::string_view evento, std::string_view duenio);
// "\n" "sub " name "(" par1..parN joined by "," ")" "\n\n" "end sub" "\n" (N at most 5).
std::string esqueletoRutina(std::string_view nombre, int numParametros);
// First line (0-based) holding "sub" and the routine's name, both ignoring case, where the
// name ends the line or is followed by a character that is not a letter, a digit or "_";
// -1 when none does.
int buscarRutina(const LineasCodigo &lineas, std::string_view nombre);
