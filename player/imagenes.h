// Pictures read from image files. Every picture a book or a script names is read through
// leerImagen or decodificarImagen: only regular files are read, and a picture whose header
// declares more pixels than the programs build (player/limites.h) is refused before it is
// decoded, with one warning line, the way a missing picture is.
//
// The page view's pictures: each file read and decoded once: a page of many buttons
// showing the same picture, or a page shown again, takes it from here. An entry stays valid
// while its path names the same file with the same size and modification time; a changed
// file, or another file under the same relative path, is read again.
// The display bitmaps built from them are remembered too: many objects of one picture and
// one size, or one object redrawn without a change of look, build it once.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include <sys/types.h>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "player/bitmaps.h"

// The picture in the bytes of an image file (`ruta` names it in the warning), decoded as the
// toolkit decodes that type (any: the first handler that reads the bytes); false when it is
// refused or does not decode.
bool decodificarImagen(const std::string &bytes, const std::string &ruta, wxImage &imagen,
                       wxBitmapType tipo = wxBITMAP_TYPE_ANY);
// The same for the file a CP1252 path names, read only when it is a regular file.
bool leerImagen(const std::string &ruta, wxImage &imagen, wxBitmapType tipo = wxBITMAP_TYPE_ANY);
// Whether decoding the bytes stays within the pixels the programs build; a warning line when
// it does not. Bytes no handler reads pass: the toolkit refuses them itself.
bool imagenAdmisible(const std::string &bytes, const std::string &ruta, wxBitmapType tipo = wxBITMAP_TYPE_ANY);

class CacheImagenes {
public:
    // The picture of a CP1252 path; invalid when the path names no regular file that reads
    // as an image (nothing is reported: callers choose their stand-in).
    wxBitmap cargar(const std::string &ruta);
    // crearBitmapTransformado of the source with those parameters.
    wxBitmap transformar(const wxBitmap &fuente, const ParametrosBitmap &p);

private:
    struct Entrada {
        dev_t dispositivo;
        ino_t nodo;
        off_t tamano;
        long long modificado;
        wxBitmap bitmap;
    };
    std::unordered_map<std::string, Entrada> entradas_;
    struct Transformado {
        wxBitmap fuente;  // held, so that its identity is not reused while the entry lives
        ParametrosBitmap p;
        wxBitmap resultado;
        long long pixeles;
    };
    std::list<Transformado> transformados_;  // the most recently used first
    long long pixelesTransformados_ = 0;
    // The sources' images, so that a source redrawn many ways is converted once.
    struct Origen {
        wxBitmap fuente;
        wxImage imagen;
        long long pixeles;
    };
    std::list<Origen> origenes_;  // the most recently used first
    long long pixelesOrigenes_ = 0;
    wxImage imagenActual_;  // the image imagenDe last gave (shared with its entry, if kept)
    const wxImage &imagenDe(const wxBitmap &fuente);
};
