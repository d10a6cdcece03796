// The metadata run of the script editor: the runtime that lies beside the editor as "run"
// is started in its metadata mode ("-c"), which writes "datamet" beside itself; the editor
// waits for it to end, reads the file and deletes it. Window-free.
//
//     ejecutarMetadatos(carpeta, 10000);          // carpeta ends with "/"
//     std::optional<std::string> t = leerYBorrarMetadatos(carpeta);
#pragma once

#include <optional>
#include <string>

// Starts "<carpeta>run -c" (an argument vector, the folder as its working folder) when
// that program exists, and waits for it to end, at most `limiteMs` milliseconds; a run
// still going then is ended. False when nothing was started. Paths are CP1252.
bool ejecutarMetadatos(const std::string &carpetaAplicacion, int limiteMs);

// The bytes of "<carpeta>datamet", as written (CP1252), and the file deleted; nothing when
// the file does not exist or cannot be read.
std::optional<std::string> leerYBorrarMetadatos(const std::string &carpetaAplicacion);
