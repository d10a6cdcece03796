// A kind of object for the tests: one picture shape and nothing else, so that the page
// view's own work (hit test, groups, clearing) shows without a real kind's behaviour.
#pragma once

#include <wx/bitmap.h>

#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/objeto.h"
#include "player/proyector.h"

struct Figura : ObjetoInerte {
    DragShape *forma;
    bool *destruida = nullptr;  // set when the object is freed
    Proyector *vista;

    Figura(Proyector &v, const char *nombre, const wxBitmap &b, int x, int y)
        : ObjetoInerte(v, nombre, x, y, 1), vista(&v) {
        tipo = 0;
        forma = v.crearFormaImagen(b, this, x, y);
        grupo->agregar({forma, PARTE_FORMA});
    }
    ~Figura() override {
        if (destruida) *destruida = true;
    }
    void estBloqueado(bool b) override { arrastrable = !b; }
};

// A w x h picture of one colour; with `alfa` below 255 every pixel has that alpha.
inline wxBitmap bitmapDe(int w, int h, unsigned char r, unsigned char g, unsigned char b, int alfa = 255) {
    wxImage i(w, h, false);
    i.SetRGB(wxRect(0, 0, w, h), r, g, b);
    if (alfa < 255) {
        i.InitAlpha();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) i.SetAlpha(x, y, static_cast<unsigned char>(alfa));
    }
    return wxBitmap(i);
}
