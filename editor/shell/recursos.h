// The book's resources without a window: the folders "datos" and "datos/include" of the
// book folder, the libraries of a resource configuration copied into "datos/include", and
// one run of resource management with its report. No operation here changes the process's
// working folder for good: the libraries are copied by whole paths, and resource management
// enters the book folder only while it runs (the book model's gestionarRecursosEnCarpetaLibro).
// Paths are CP1252; folders end in "/".
//
// A resource configuration (".conf") names one library a line: an absolute path, or a path
// relative to the folder "libzs" beside the configuration (its own folder when "libzs" is
// missing). Backslashes are taken as separators; empty lines are skipped; there are no keys,
// sections or comments.
//
//     if (prepararCarpetasRecursos(carpeta) == CarpetasRecursos::Hechas)
//         if (importarLibrerias(libro, carpeta, "/home/ana/libs.conf") > 0) ...modified...
#pragma once

#include <string>

class RegistroLibro;

enum class CarpetasRecursos {
    Hechas,       // "datos" and "datos/include" are there
    SinDatos,     // "datos" is missing and could not be made
    SinInclude,   // "datos/include" is missing and could not be made
};
// Makes "datos" and "datos/include" in the book folder when they are missing.
CarpetasRecursos prepararCarpetasRecursos(const std::string &carpetaLibro);

// Copies each library the configuration lists into the book folder's "datos/include" under
// its file name (overwriting), and adds "datos/include/<name>" to the book's include files
// (which refuses it silently when an include file of that name is listed). A line whose
// copy fails is skipped without a word. Answers the number of libraries copied; 0 for a
// configuration that cannot be read.
int importarLibrerias(RegistroLibro &libro, const std::string &carpetaLibro, const std::string &configuracion);

// One run of resource management on a book that has a folder (the book library's
// carpetaLibro): textoMensajes emptied, every file gathered into "datos" and the references
// rewritten, and on success the line "Gestión de recursos finalizada con éxito." added.
// 1 on success, 0 on failure (textoMensajes then names the file that failed).
int gestionarRecursosLibro(RegistroLibro &libro);
