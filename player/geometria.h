// Page geometry in the player's own small types, for the code that holds no toolkit (the
// live objects' state, the kinds' operations and their tests). The window side turns them
// into the toolkit's types at its edge (player/geometria_wx.h).
#pragma once

#include <cstdint>

// A point of the page, in pixels.
struct Coordenada {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const Coordenada &, const Coordenada &) = default;
};

// A size in pixels.
struct Tamano {
    int32_t ancho = 0;
    int32_t alto = 0;

    friend bool operator==(const Tamano &, const Tamano &) = default;
};

// A rectangle of the page: its top left corner and its size.
struct Rectangulo {
    int32_t x = 0;
    int32_t y = 0;
    int32_t ancho = 0;
    int32_t alto = 0;

    friend bool operator==(const Rectangulo &, const Rectangulo &) = default;
};

// What the kinds drawn from pictures (button, image) build their display bitmap with:
// every look change turns, scales, shifts in hue and fades the source by these
// (player/bitmaps.h).
struct ParametrosBitmap {
    float angulo = 0;   // radians (degrees x 3.14 / 180)
    int ancho = 0;      // target size in pixels
    int alto = 0;
    int opacidad = 0;   // percent, 0..100
    int anguloHue = 0;  // 0..100, 50 leaves the colours
};
