// The bounds of what a book may make the programs build. A book is outside input: its
// numbers may ask for a page or an object of billions of pixels, and its pictures may
// declare sizes that no screen shows. The records keep what the author wrote (the editor
// saves them as they were read); what the programs build from them is bounded here, and
// each bound met says so in one warning line on standard error.
//
//     acotarPagina(ancho, alto);               // the page view's size
//     acotarObjeto(nombre, ancho, alto);       // a live object's size
//     if (pixeles > kPixelesMaximos) ...       // a picture is not built
//     if (!ficheroLegible(ruta)) ...            // a FIFO is not opened
#pragma once

#include <cstdint>
#include <string>

// The longest side of a page or an object: above any screen's (8K screens are 7680 wide),
// and the most the editor lets an author give. A page or a panel of this size takes some
// 400 MB in the toolkit's buffers; 16384 would take four times that.
inline constexpr int32_t kLadoMaximo = 10000;
// The most pixels of one picture the programs decode or build (a decoded file, a display
// bitmap scaled or turned, a stand-in): some 200 MB at four bytes a pixel.
inline constexpr int64_t kPixelesMaximos = 50'000'000;

// Each side of a page bounded to 1..kLadoMaximo; a warning when it changed.
void acotarPagina(int32_t &ancho, int32_t &alto);
// Each side of an object bounded to kLadoMaximo (smaller sides are the kinds' affair); a
// warning that names the object when it changed.
void acotarObjeto(const char *nombre, int &ancho, int &alto);
// Whether a CP1252 path names a regular file, the only kind of file a book may make the
// programs read (a picture, a page, a sound, a video): a FIFO would make them wait for
// ever, a device never end. Anything else that is there (not a missing file) is told in a
// warning line.
bool ficheroLegible(const std::string &ruta);
// "Aviso: " and the CP1252 text as one line on standard error, standard output flushed
// first so that the two streams keep their order.
void avisarLimite(const std::string &texto);
