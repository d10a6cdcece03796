// The assistant scripts: programs of the script language in the folder "ayudantes" of the
// application folder, with the extension ".ayt", that work on a book from outside. The
// "&Ayudantes" menu gets one item per file, ids 1500 onwards, labelled with the file's full
// name.
//
//     std::vector<std::string> lista = listarAyudantes(carpetaAplicacion + "ayudantes");
//     for (size_t i = 0; i < lista.size(); ++i) menu->Append(ID_PRIMER_AYUDANTE + i, lista[i] ...);
#pragma once

#include <string>
#include <vector>

constexpr int ID_PRIMER_AYUDANTE = 1500;
constexpr int MAX_AYUDANTES = 50;
extern const char *const CARPETA_AYUDANTES;  // "ayudantes"

// The names that end in ".ayt" (letter case as written), in byte order, at most 50.
std::vector<std::string> elegirAyudantes(std::vector<std::string> nombres);
// The same over the entries of a folder (CP1252 path); empty when the folder is missing.
std::vector<std::string> listarAyudantes(const std::string &carpeta);
