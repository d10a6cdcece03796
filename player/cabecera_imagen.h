// Picture sizes read from the headers of image files, before anything is decoded. A file of
// a few bytes may declare a picture of billions of pixels, and the toolkit's decoders
// allocate the whole picture as soon as they have read its header: every picture a book
// names is measured here first and refused above a budget of pixels, the way a missing
// picture is (player/imagenes.h).
//
// Each format the toolkit decodes has its reader. What a file costs is what its decoder
// holds at once: the largest frame for formats that decode one picture; for those that
// decode every frame of an animation together (GIF, ANI), the frames together.
//
//     const auto m = medirImagen(FormatoImagen::Png, bytes);
//     if (!m || m->pixeles > kPixelesMaximos) ... refused (player/limites.h)
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class FormatoImagen { Bmp, Png, Jpeg, Gif, Pcx, Pnm, Tiff, Tga, Xpm, Ico, Ani, Iff };

struct MedidaImagen {
    int64_t ancho = 0;    // of the largest frame
    int64_t alto = 0;
    int64_t pixeles = 0;  // what decoding costs, in pixels
};

// The measure of the bytes of a file of that format; nothing when its header does not read
// (no decoder makes a picture of such a file).
std::optional<MedidaImagen> medirImagen(FormatoImagen formato, std::string_view bytes);
// True when the bytes begin as a PNG, JPEG, GIF or TIFF file does: a picture whatever the
// name of its file says.
bool firmaDeImagen(std::string_view bytes);
