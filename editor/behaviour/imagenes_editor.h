// The editor's pictures: files without extension under "recursos" in the editor's folder,
// read by full path (the working folder is never changed) with the format found from the
// content. A picture that is missing or unreadable becomes a blank of the asked size, so
// that a list of pictures keeps its positions.
//
//   wxImageList lista(32, 32, true, 1);
//   lista.Add(cargarImagenEditor(carpeta, "recursos/eventos/enlazar", 32, 32));
#pragma once

#include <string>

#include <wx/bitmap.h>

// `carpetaAplicacion` ends with "/"; `relativa` is in CP1252.
wxBitmap cargarImagenEditor(const std::string &carpetaAplicacion, const char *relativa, int ancho, int alto);
