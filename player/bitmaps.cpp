#include "player/bitmaps.h"

#include <algorithm>

#include <wx/image.h>

wxBitmap escalarBitmap(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    if (fuente.GetWidth() == p.ancho && fuente.GetHeight() == p.alto) return fuente;
    // The toolkit asserts on a size below 1: such a picture is simply empty.
    if (p.ancho < 1 || p.alto < 1) return wxBitmap();
    return wxBitmap(fuente.ConvertToImage().Scale(p.ancho, p.alto, wxIMAGE_QUALITY_NORMAL));
}

wxBitmap rotarBitmap(const wxBitmap &fuente, const ParametrosBitmap &p) {
    return rotarBitmapEnPunto(fuente, p.angulo, wxPoint(p.ancho / 2, p.alto / 2));
}

wxBitmap rotarBitmapEnPunto(const wxBitmap &fuente, float angulo, wxPoint punto) {
    if (!fuente.IsOk()) return wxBitmap();
    if (angulo == 0.0f) return fuente;
    wxImage imagen = fuente.ConvertToImage();
    // The corners the turned picture leaves are transparent (the toolkit fills them, and
    // blends the edges, with black when the picture has neither alpha nor a mask).
    if (!imagen.HasAlpha() && !imagen.HasMask()) imagen.InitAlpha();
    return wxBitmap(imagen.Rotate(angulo, punto, true));
}

wxBitmap aplicarAnguloHue(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    if (p.anguloHue == 0 || p.anguloHue == 50 || p.anguloHue == 100) return fuente;
    const int hue = std::clamp(p.anguloHue, 0, 100);
    const float giro = 2.0f * static_cast<float>(hue) / 100.0f - 1.0f;
    wxImage imagen = fuente.ConvertToImage();
    imagen.RotateHue(giro);
    return wxBitmap(imagen);
}

wxBitmap aplicarOpacidad(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    const int opacidad = std::clamp(p.opacidad, 0, 100);
    if (opacidad == 100) return fuente;
    const wxImage src = fuente.ConvertToImage();
    const int w = src.GetWidth();
    const int h = src.GetHeight();
    wxImage dst(w, h, false);
    dst.InitAlpha();
    const unsigned char *rgb = src.GetData();
    const unsigned char *alfaSrc = src.HasAlpha() ? src.GetAlpha() : nullptr;
    unsigned char *rgbDst = dst.GetData();
    unsigned char *alfaDst = dst.GetAlpha();
    const int opaco = opacidad * 255 / 100;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            rgbDst[3 * i] = rgb[3 * i];
            rgbDst[3 * i + 1] = rgb[3 * i + 1];
            rgbDst[3 * i + 2] = rgb[3 * i + 2];
            const int alfa = alfaSrc ? alfaSrc[i] : 0;
            alfaDst[i] = static_cast<unsigned char>(src.IsTransparent(x, y, 128) ? opacidad * alfa / 100 : opaco);
        }
    }
    return wxBitmap(dst, 32);
}

wxBitmap crearBitmapTransformado(const wxBitmap &fuente, const ParametrosBitmap &p) {
    return aplicarOpacidad(aplicarAnguloHue(rotarBitmap(escalarBitmap(fuente, p), p), p), p);
}

wxBitmap bitmapConMascara(const wxBitmap &fuente, const wxColour &color) {
    if (!fuente.IsOk()) return wxBitmap();
    wxImage imagen = fuente.ConvertToImage();
    imagen.SetMaskColour(color.Red(), color.Green(), color.Blue());
    return wxBitmap(imagen);
}

wxBitmap crearBitmapVacio(int ancho, int alto) {
    if (ancho < 1 || alto < 1) return wxBitmap();
    wxImage negra(ancho, alto, true);
    return wxBitmap(negra);
}
