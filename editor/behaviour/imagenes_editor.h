// The editor's pictures: files without extension under "recursos" in the editor's folder,
// read by full path (the working folder is never changed) with the format found from the
// content. A picture that is missing or unreadable becomes a blank of the asked size, so
// that a list of pictures keeps its positions.
//
// The standard actions (new, open, save, cut, copy, paste, undo, find, run, ...) are shown as
// the desktop shows them: the toolkit's art provider gives their picture from the icon
// theme (or its own), and their file is only what is shown where it has none. One table
// names them by their file (imagenes_editor.cpp), so every menu and toolbar that shows one
// of those files shows the theme's picture instead, without a word of its own.
//
//   wxImageList lista(32, 32, true, 1);
//   lista.Add(cargarImagenEditor(carpeta, "recursos/eventos/enlazar", 32, 32));
#pragma once

#include <string>

#include <wx/bitmap.h>

// `carpetaAplicacion` ends with "/"; `relativa` is in CP1252.
wxBitmap cargarImagenEditor(const std::string &carpetaAplicacion, const char *relativa, int ancho, int alto);

// The art provider's picture of the standard action whose file is `relativa`, at that size;
// an invalid bitmap when `relativa` is no standard action or no provider has a picture for it.
wxBitmap imagenDelTema(const char *relativa, int ancho, int alto);
