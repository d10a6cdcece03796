// The help database of the script language: one text that the runtime writes at the end of
// "datamet" and the script editor reads for its routine help. Both programs hold the same
// bytes because both take them from here. The text is written in texto_ayuda.txt (UTF-8),
// which the build puts inside the programs; it reaches them as CP1252.
//
// The text is 75 entries, each ending with a line end, separated by a single "%" (none
// before the first entry, none after the last, no other "%" in the text). An entry's first
// line is the lower-case key as scripts type it, "@", the title in its display capitals and
// one usage form; further usage forms, a Spanish description and an example follow:
//
//     abs@Abs n2 = Abs(n1)
//     Devuelve el valor absoluto (valor positivo) de n1.
//     'n es 1
//     n = Abs( 1 )
//
// CP1252 bytes, no tabs, no carriage returns.
#pragma once

#include <string>

// The whole text, built once on first use and never changed afterwards.
const std::string &textoAyuda();
