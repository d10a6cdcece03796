#include "player/bitmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "player/limites.h"

namespace {

bool sinHue(int hue) { return hue == 0 || hue == 50 || hue == 100; }

// ---- The steps on images (the bitmap forms below convert at their edges) ----

wxImage escalarImagen(const wxImage &fuente, int ancho, int alto) {
    return fuente.Scale(ancho, alto, wxIMAGE_QUALITY_NORMAL);
}

// Turned by `angulo` radians about `punto`, as the toolkit's own rotation lays it out (the
// result holds the turned picture; corners it leaves are transparent), sampled between the
// four nearest source pixels, each weighted by its alpha so that the edges fade into the
// transparent corners instead of into black. Fixed point: positions in 1/65536 of a pixel,
// weights in 1/128.
// Where a picture of size w x h turned by `angulo` radians about `punto` lies: the top-left
// corner and size of the picture that holds it.
wxRect cajaGirada(int w, int h, float angulo, wxPoint punto) {
    // A positive angle turns the picture counter-clockwise on the screen (y grows downward).
    const double c = std::cos(static_cast<double>(angulo));
    const double s = -std::sin(static_cast<double>(angulo));
    const double px = punto.x, py = punto.y;
    auto girar = [&](double x, double y) {
        return wxRealPoint(px + (x - px) * c - (y - py) * s, py + (y - py) * c + (x - px) * s);
    };
    const wxRealPoint esquinas[] = {girar(0, 0), girar(0, h), girar(w, 0), girar(w, h)};
    double minX = esquinas[0].x, maxX = minX, minY = esquinas[0].y, maxY = minY;
    for (const wxRealPoint &e : esquinas) {
        minX = std::min(minX, e.x);
        maxX = std::max(maxX, e.x);
        minY = std::min(minY, e.y);
        maxY = std::max(maxY, e.y);
    }
    const int x1 = static_cast<int>(std::floor(minX));
    const int y1 = static_cast<int>(std::floor(minY));
    return {x1, y1, static_cast<int>(std::ceil(maxX)) - x1 + 1, static_cast<int>(std::ceil(maxY)) - y1 + 1};
}

wxImage rotarImagen(const wxImage &fuente, float angulo, wxPoint punto) {
    const int w = fuente.GetWidth();
    const int h = fuente.GetHeight();
    const double c = std::cos(static_cast<double>(angulo));
    const double s = -std::sin(static_cast<double>(angulo));
    const double px = punto.x, py = punto.y;
    const wxRect caja = cajaGirada(w, h, angulo, punto);
    const int x1 = caja.x, y1 = caja.y, rw = caja.width, rh = caja.height;

    // The source's alpha per pixel: its alpha bytes, its mask (0 on the mask colour), or
    // none at all for an opaque picture.
    const unsigned char *rgb = fuente.GetData();
    std::vector<unsigned char> mascara;
    const unsigned char *alfa = fuente.HasAlpha() ? fuente.GetAlpha() : nullptr;
    if (!alfa && fuente.HasMask()) {
        mascara.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 255);
        const unsigned char mr = fuente.GetMaskRed(), mg = fuente.GetMaskGreen(), mb = fuente.GetMaskBlue();
        for (size_t i = 0; i < mascara.size(); ++i)
            if (rgb[3 * i] == mr && rgb[3 * i + 1] == mg && rgb[3 * i + 2] == mb) mascara[i] = 0;
        alfa = mascara.data();
    }

    wxImage r(rw, rh, false);
    if (!r.IsOk()) return r;
    r.SetAlpha();
    unsigned char *dst = r.GetData();
    unsigned char *dstAlfa = r.GetAlpha();
    constexpr double kUno = 65536.0;
    const auto dxPaso = static_cast<int64_t>(std::llround(c * kUno));
    const auto dyPaso = static_cast<int64_t>(std::llround(-s * kUno));
    for (int y = 0; y < rh; ++y) {
        // The source point of (x1, y + y1), turned back; each step right adds (c, -s).
        const double X = x1 - px, Y = y + y1 - py;
        int64_t sx = std::llround((px + X * c + Y * s) * kUno);
        int64_t sy = std::llround((py + Y * c - X * s) * kUno);
        unsigned char *d = dst + 3 * static_cast<size_t>(y) * static_cast<size_t>(rw);
        unsigned char *da = dstAlfa + static_cast<size_t>(y) * static_cast<size_t>(rw);
        for (int x = 0; x < rw; ++x, sx += dxPaso, sy += dyPaso, d += 3, ++da) {
            const auto x0 = static_cast<int>(sx >> 16);
            const auto y0 = static_cast<int>(sy >> 16);
            if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h) {
                d[0] = d[1] = d[2] = 0;
                *da = 0;
                continue;
            }
            const auto fx = static_cast<uint32_t>((sx & 0xFFFF) >> 9);  // 0..127
            const auto fy = static_cast<uint32_t>((sy & 0xFFFF) >> 9);
            const uint32_t pesos[4] = {(128 - fx) * (128 - fy), fx * (128 - fy), (128 - fx) * fy, fx * fy};
            const size_t i00 = static_cast<size_t>(y0) * static_cast<size_t>(w) + static_cast<size_t>(x0);
            if (!alfa && x0 >= 0 && y0 >= 0 && x0 + 1 < w && y0 + 1 < h) {
                // Inside an opaque picture: the plain weighted mean.
                const unsigned char *p[4] = {rgb + 3 * i00, rgb + 3 * (i00 + 1), rgb + 3 * (i00 + static_cast<size_t>(w)),
                                             rgb + 3 * (i00 + static_cast<size_t>(w) + 1)};
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<unsigned char>(
                        (pesos[0] * p[0][k] + pesos[1] * p[1][k] + pesos[2] * p[2][k] + pesos[3] * p[3][k] + 8192) >> 14);
                *da = 255;
                continue;
            }
            uint32_t suma = 0, cr = 0, cg = 0, cb = 0;
            for (int k = 0; k < 4; ++k) {
                const int vx = x0 + (k & 1), vy = y0 + (k >> 1);
                if (vx < 0 || vy < 0 || vx >= w || vy >= h) continue;
                const size_t i = static_cast<size_t>(vy) * static_cast<size_t>(w) + static_cast<size_t>(vx);
                const uint32_t pa = pesos[k] * (alfa ? alfa[i] : 255u);
                suma += pa;
                cr += pa * rgb[3 * i];
                cg += pa * rgb[3 * i + 1];
                cb += pa * rgb[3 * i + 2];
            }
            if (suma == 0) {
                d[0] = d[1] = d[2] = 0;
                *da = 0;
                continue;
            }
            d[0] = static_cast<unsigned char>((cr + suma / 2) / suma);
            d[1] = static_cast<unsigned char>((cg + suma / 2) / suma);
            d[2] = static_cast<unsigned char>((cb + suma / 2) / suma);
            *da = static_cast<unsigned char>((suma + 8192) >> 14);
        }
    }
    return r;
}

void rotarHue(wxImage &imagen, int anguloHue) {
    const int hue = std::clamp(anguloHue, 0, 100);
    imagen.RotateHue(2.0 * hue / 100.0 - 1.0);
}

// Every pixel's alpha becomes p percent of what it was: an opaque pixel (alpha 128 or more,
// or no alpha and not the mask colour) gets p x 255 / 100, a transparent one keeps p
// percent of its alpha (the mask colour counts as alpha 0). The mask goes: alpha holds it.
void aplicarOpacidadImagen(wxImage &imagen, int porcentaje) {
    const int opacidad = std::clamp(porcentaje, 0, 100);
    const size_t n = static_cast<size_t>(imagen.GetWidth()) * static_cast<size_t>(imagen.GetHeight());
    const bool conAlfa = imagen.HasAlpha();
    const bool conMascara = imagen.HasMask();
    const unsigned char mr = imagen.GetMaskRed(), mg = imagen.GetMaskGreen(), mb = imagen.GetMaskBlue();
    if (!conAlfa) imagen.SetAlpha();
    const unsigned char *rgb = imagen.GetData();
    unsigned char *alfa = imagen.GetAlpha();
    const auto opaco = static_cast<unsigned char>(opacidad * 255 / 100);
    for (size_t i = 0; i < n; ++i) {
        bool transparente;
        int a = 0;
        if (conAlfa) {
            a = alfa[i];
            transparente = a < 128;
        } else {
            transparente = conMascara && rgb[3 * i] == mr && rgb[3 * i + 1] == mg && rgb[3 * i + 2] == mb;
        }
        alfa[i] = transparente ? static_cast<unsigned char>(opacidad * a / 100) : opaco;
    }
    imagen.SetMask(false);
}

// A new image of the source's colours faded as aplicarOpacidadImagen fades them, the source
// left as it is.
wxImage desvanecida(const wxImage &fuente, int porcentaje) {
    const int w = fuente.GetWidth(), h = fuente.GetHeight();
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    wxImage r(w, h, false);
    std::copy_n(fuente.GetData(), 3 * n, r.GetData());
    if (fuente.HasAlpha()) {
        r.SetAlpha();
        std::copy_n(fuente.GetAlpha(), n, r.GetAlpha());
    } else if (fuente.HasMask()) {
        r.SetMaskColour(fuente.GetMaskRed(), fuente.GetMaskGreen(), fuente.GetMaskBlue());
    }
    aplicarOpacidadImagen(r, porcentaje);
    return r;
}

wxBitmap deImagen(const wxImage &imagen) {
    if (!imagen.IsOk()) return wxBitmap();
    wxBitmap b = imagen.HasAlpha() ? wxBitmap(imagen, 32) : wxBitmap(imagen);
    return b.IsOk() ? b : wxBitmap();
}

bool caben(int64_t ancho, int64_t alto) { return ancho * alto <= kPixelesMaximos; }

}  // namespace

bool transformacionNula(const wxSize &fuente, const ParametrosBitmap &p) {
    return fuente == wxSize(p.ancho, p.alto) && p.angulo == 0.0f && sinHue(p.anguloHue) &&
           std::clamp(p.opacidad, 0, 100) == 100;
}

wxBitmap escalarBitmap(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    if (fuente.GetWidth() == p.ancho && fuente.GetHeight() == p.alto) return fuente;
    // The toolkit asserts on a size below 1: such a picture is simply empty.
    if (p.ancho < 1 || p.alto < 1 || !caben(p.ancho, p.alto)) return wxBitmap();
    return deImagen(escalarImagen(fuente.ConvertToImage(), p.ancho, p.alto));
}

wxBitmap rotarBitmap(const wxBitmap &fuente, const ParametrosBitmap &p) {
    return rotarBitmapEnPunto(fuente, p.angulo, wxPoint(p.ancho / 2, p.alto / 2));
}

wxBitmap rotarBitmapEnPunto(const wxBitmap &fuente, float angulo, wxPoint punto) {
    if (!fuente.IsOk()) return wxBitmap();
    if (angulo == 0.0f) return fuente;
    const wxRect caja = cajaGirada(fuente.GetWidth(), fuente.GetHeight(), angulo, punto);
    if (!caben(caja.width, caja.height)) return wxBitmap();
    return deImagen(rotarImagen(fuente.ConvertToImage(), angulo, punto));
}

wxBitmap aplicarAnguloHue(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    if (sinHue(p.anguloHue)) return fuente;
    wxImage imagen = fuente.ConvertToImage();
    rotarHue(imagen, p.anguloHue);
    return deImagen(imagen);
}

wxBitmap aplicarOpacidad(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    if (std::clamp(p.opacidad, 0, 100) == 100) return fuente;
    wxImage imagen = fuente.ConvertToImage();
    aplicarOpacidadImagen(imagen, p.opacidad);
    return deImagen(imagen);
}

wxBitmap crearBitmapTransformado(const wxBitmap &fuente, const ParametrosBitmap &p) {
    if (!fuente.IsOk()) return wxBitmap();
    if (transformacionNula(fuente.GetSize(), p)) return fuente;
    return crearBitmapTransformado(fuente, fuente.ConvertToImage(), p);
}

wxBitmap crearBitmapTransformado(const wxBitmap &fuente, const wxImage &origen, const ParametrosBitmap &p) {
    if (!fuente.IsOk() || !origen.IsOk()) return wxBitmap();
    if (transformacionNula(fuente.GetSize(), p)) return fuente;
    const bool escalar = origen.GetSize() != wxSize(p.ancho, p.alto);
    if (escalar && (p.ancho < 1 || p.alto < 1)) return wxBitmap();
    // Nothing past the pixels the programs build: neither the scaled picture nor the turned.
    const wxSize escalada = escalar ? wxSize(p.ancho, p.alto) : origen.GetSize();
    if (!caben(escalada.x, escalada.y)) return wxBitmap();
    if (p.angulo != 0.0f) {
        const wxRect caja = cajaGirada(escalada.x, escalada.y, p.angulo, wxPoint(p.ancho / 2, p.alto / 2));
        if (!caben(caja.width, caja.height)) return wxBitmap();
    }
    wxImage imagen = escalar ? escalarImagen(origen, p.ancho, p.alto) : origen;
    if (imagen.IsOk() && p.angulo != 0.0f) imagen = rotarImagen(imagen, p.angulo, wxPoint(p.ancho / 2, p.alto / 2));
    // A picture the toolkit could not allocate.
    if (!imagen.IsOk()) return wxBitmap();
    if (!sinHue(p.anguloHue)) {
        // Turning the hue writes the pixels: the source's own image is left as it was.
        if (!escalar && p.angulo == 0.0f) imagen = imagen.Copy();
        rotarHue(imagen, p.anguloHue);
    }
    if (std::clamp(p.opacidad, 0, 100) != 100) {
        // Still the source's own image: the faded one is written beside it.
        if (!escalar && p.angulo == 0.0f && sinHue(p.anguloHue)) return deImagen(desvanecida(imagen, p.opacidad));
        aplicarOpacidadImagen(imagen, p.opacidad);
    }
    return deImagen(imagen);
}

wxBitmap bitmapConMascara(const wxBitmap &fuente, const wxColour &color) {
    if (!fuente.IsOk()) return wxBitmap();
    wxImage imagen = fuente.ConvertToImage();
    imagen.SetMaskColour(color.Red(), color.Green(), color.Blue());
    return wxBitmap(imagen);
}

wxBitmap crearBitmapVacio(int ancho, int alto) {
    if (ancho < 1 || alto < 1 || !caben(ancho, alto)) return wxBitmap();
    wxImage negra(ancho, alto, true);
    return deImagen(negra);
}
