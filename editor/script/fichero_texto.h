// Script files that the author opens and saves from the script editors: read through the
// text edge (UTF-8 with accents becomes CP1252; anything else byte for byte), written as
// CP1252 and replaced whole or not at all (book/fichero_atomico.h). Paths are CP1252. On failure `error` says why, in the system's words.
#pragma once

#include <string>

bool leerFicheroTexto(const std::string &ruta, std::string &texto, std::string &error);
bool escribirFicheroTexto(const std::string &ruta, const std::string &texto, std::string &error);
