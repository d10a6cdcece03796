// Where the pictures of a page transition lie on each frame. A transition goes from a
// picture of the old page to a picture of the new page (both of the page view's size) with
// one of nineteen effects, at one of three speeds: every tick the new page has travelled
// d = step x tick pixels, and the frame of that tick is made of pieces of the two pictures
// put at places that depend on d. When the effect's end condition holds, the tick draws
// nothing and the transition ends (the page view then shows the real page).
//
// No toolkit here: the page view's transition (player/transicion.h) draws what this says,
// and the geometry is tested without a display.
//
//     CuadroTransicion c = cuadroTransicion(EFECTO_ENTRADA_DERECHA, VELOCIDAD_RAPIDA, 24, 800, 600);
//     if (c.fin) ...                       // on tick 24 the new page would stand at x = -16
#pragma once

// Effects (the script constants ZS_T_...): 0 is no transition at all.
enum EfectoTransicion : int {
    EFECTO_NINGUNO = 0,
    EFECTO_ENTRADA_DERECHA = 1,
    EFECTO_ENTRADA_IZQUIERDA = 2,
    EFECTO_ENTRADA_ARRIBA = 3,
    EFECTO_ENTRADA_ABAJO = 4,
    EFECTO_ENTRADA_ARRIBA_DERECHA = 5,
    EFECTO_ENTRADA_ARRIBA_IZQUIERDA = 6,
    EFECTO_ENTRADA_ABAJO_DERECHA = 7,
    EFECTO_ENTRADA_ABAJO_IZQUIERDA = 8,
    EFECTO_EMPUJAR_DERECHA = 9,
    EFECTO_EMPUJAR_IZQUIERDA = 10,
    EFECTO_EMPUJAR_ARRIBA = 11,
    EFECTO_EMPUJAR_ABAJO = 12,
    EFECTO_DESCUBRIR_DERECHA = 13,
    EFECTO_DESCUBRIR_IZQUIERDA = 14,
    EFECTO_DESCUBRIR_ARRIBA = 15,
    EFECTO_DESCUBRIR_ABAJO = 16,
    EFECTO_PERSIANAS_H = 17,
    EFECTO_PERSIANAS_V = 18,
    EFECTO_DESPLAZAR_DERECHA = 19,
};
constexpr int NUM_EFECTOS = 19;

// Speeds (the script constants ZS_VT_...).
enum VelocidadTransicion : int {
    VELOCIDAD_LENTA = 0,
    VELOCIDAD_MEDIA = 1,
    VELOCIDAD_RAPIDA = 2,
};

// The blinds cut the new page into this many strips.
constexpr int NUM_PERSIANAS = 7;

// A rectangle of one of the two pictures put on the frame with a plain copy (no mask).
struct PiezaCuadro {
    bool nueva = false;       // a piece of the new page's picture (else the old page's)
    int origenX = 0;          // the rectangle taken from the picture
    int origenY = 0;
    int ancho = 0;
    int alto = 0;
    int x = 0;                // where its top-left corner goes on the frame
    int y = 0;
    // Above 0: the whole picture is first scaled to this size (normal quality) and the
    // rectangle is taken from the scaled picture.
    int anchoEscalado = 0;
    int altoEscalado = 0;
};

// What one tick draws, in order.
struct CuadroTransicion {
    bool fin = false;         // the end condition holds: nothing is drawn, the transition ends
    bool fondoNegro = false;  // the frame is filled black before the pieces
    int numPiezas = 0;
    PiezaCuadro piezas[1 + NUM_PERSIANAS];
};

// Pixels travelled per tick: 10 slow, 17 medium, 34 fast; a speed outside 0..2 is medium.
int pasoVelocidad(int velocidad);

// The frame of tick `paso` (1 on the first tick) of an effect on a page of ancho x alto.
// An effect outside 1..19 ends on its first tick.
CuadroTransicion cuadroTransicion(int efecto, int velocidad, int paso, int ancho, int alto);
