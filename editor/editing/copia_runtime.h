// The preview copy of the runtime. The editor keeps the runtime beside itself as "run"; a
// book folder it works on holds a copy named "runtime.exe", which previews and assistant
// runs start. The copy is made when a book is opened or saved into a new folder and before
// every preview, and removed when the book is closed and when the editor ends.
//
//     switch (copiarRuntime(carpetaAplicacion, carpetaDelLibro)) {
//     case CopiaRuntime::Hecha: break;
//     default: caja(mensajeCopiaRuntime(r));   // a box titled "Error"; the caller goes on
//     }
//     ...
//     eliminarCopiaRuntime(carpetaDelLibro);
//
// Folders are CP1252 texts, with or without a final "/".
#pragma once

#include <string>

// The runtime beside the editor and its copy in a book folder.
extern const char *const NOMBRE_RUNTIME_EDITOR;  // "run"
extern const char *const NOMBRE_COPIA_RUNTIME;   // "runtime.exe"

enum class CopiaRuntime {
    Hecha,       // the book folder holds a fresh, executable copy
    SinRuntime,  // the application folder holds no runtime
    Fallida,     // the copy could not be written; an older copy stays as it was
};

// Copies <carpetaAplicacion>/run to <carpetaLibro>/runtime.exe, executable, through a
// temporary file renamed over the old copy (a copy that is running is replaced, not
// rewritten).
CopiaRuntime copiarRuntime(const std::string &carpetaAplicacion, const std::string &carpetaLibro);
// The text of the box for a failed copy: "No existe un Runtime para ejecutar", "Imposible
// hacer una copia del Runtime a la carpeta del proyecto a abrir"; "" for Hecha.
const char *mensajeCopiaRuntime(CopiaRuntime resultado);

// Removes <carpeta>/runtime.exe when it is there; nothing is reported. An empty folder
// names nothing.
void eliminarCopiaRuntime(const std::string &carpeta);

// Copies a program to a new path, executable (0755), through a temporary file renamed over
// the target; false when the source cannot be read or the target cannot be written.
bool copiarEjecutable(const std::string &origen, const std::string &destino);

// Path of the copy in a book folder.
std::string rutaCopiaRuntime(const std::string &carpeta);
// The folder with one final "/" ("" stays "").
std::string conSeparador(const std::string &carpeta);
