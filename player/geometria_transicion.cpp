#include "player/geometria_transicion.h"

namespace {

// Cuts a value computed in floating point toward zero.
int truncar(double v) { return static_cast<int>(v); }

struct Constructor {
    CuadroTransicion c;

    // The whole old or new picture at (x, y).
    void entera(bool nueva, int x, int y, int w, int h) { parte(nueva, 0, 0, w, h, x, y); }
    // A rectangle of a picture, at (x, y).
    void parte(bool nueva, int ox, int oy, int w, int h, int x, int y) {
        if (w <= 0 || h <= 0) return;
        PiezaCuadro &p = c.piezas[c.numPiezas++];
        p.nueva = nueva;
        p.origenX = ox;
        p.origenY = oy;
        p.ancho = w;
        p.alto = h;
        p.x = x;
        p.y = y;
    }
    // The whole picture scaled to w x h, at (x, y).
    void escalada(bool nueva, int w, int h, int x, int y) {
        if (w <= 0 || h <= 0) return;
        parte(nueva, 0, 0, w, h, x, y);
        c.piezas[c.numPiezas - 1].anchoEscalado = w;
        c.piezas[c.numPiezas - 1].altoEscalado = h;
    }
    CuadroTransicion terminar() {
        c.fin = true;
        c.numPiezas = 0;
        return c;
    }
};

constexpr bool kVieja = false;
constexpr bool kNueva = true;

}  // namespace

int pasoVelocidad(int velocidad) {
    switch (velocidad) {
    case VELOCIDAD_LENTA: return 10;
    case VELOCIDAD_RAPIDA: return 34;
    default: return 17;
    }
}

CuadroTransicion cuadroTransicion(int efecto, int velocidad, int paso, int w, int h) {
    Constructor k;
    // A view of no size has nothing to show.
    if (w <= 0 || h <= 0) return k.terminar();
    const int s = pasoVelocidad(velocidad);
    const int d = s * paso;
    // Effects 5 to 8 mix the width and the height.
    const int dx = truncar(static_cast<double>(d) * w / h);

    switch (efecto) {
    case EFECTO_ENTRADA_DERECHA:
    case EFECTO_ENTRADA_IZQUIERDA:
    case EFECTO_ENTRADA_ARRIBA:
    case EFECTO_ENTRADA_ABAJO:
    case EFECTO_ENTRADA_ARRIBA_DERECHA:
    case EFECTO_ENTRADA_ARRIBA_IZQUIERDA:
    case EFECTO_ENTRADA_ABAJO_DERECHA:
    case EFECTO_ENTRADA_ABAJO_IZQUIERDA: {
        // The new page comes in over the old one, which stays where it is.
        int x = 0, y = 0;
        bool fin = false;
        switch (efecto) {
        case EFECTO_ENTRADA_DERECHA: x = w - d; fin = x < 0; break;
        case EFECTO_ENTRADA_IZQUIERDA: x = d - w; fin = x > 0; break;
        case EFECTO_ENTRADA_ARRIBA: y = d - h; fin = y > 0; break;
        case EFECTO_ENTRADA_ABAJO: y = h - d; fin = y < 0; break;
        case EFECTO_ENTRADA_ARRIBA_DERECHA: x = w - dx; y = d - h; fin = y > 0 || x < 0; break;
        case EFECTO_ENTRADA_ARRIBA_IZQUIERDA: x = dx - w; y = d - h; fin = y > 0 || x > 0; break;
        case EFECTO_ENTRADA_ABAJO_DERECHA: x = w - dx; y = h - d; fin = y < 0 || x < 0; break;
        default: x = dx - w; y = h - d; fin = y < 0 || x > 0; break;
        }
        if (fin) return k.terminar();
        k.entera(kVieja, 0, 0, w, h);
        k.entera(kNueva, x, y, w, h);
        return k.c;
    }
    case EFECTO_EMPUJAR_DERECHA:
        if (d - w > 0) return k.terminar();
        k.entera(kVieja, d, 0, w, h);
        k.entera(kNueva, d - w, 0, w, h);
        return k.c;
    case EFECTO_EMPUJAR_IZQUIERDA:
        if (w - d < 0) return k.terminar();
        k.entera(kVieja, -d, 0, w, h);
        k.entera(kNueva, w - d, 0, w, h);
        return k.c;
    case EFECTO_EMPUJAR_ARRIBA:
        if (h - d < 0) return k.terminar();
        k.entera(kVieja, 0, -d, w, h);
        k.entera(kNueva, 0, h - d, w, h);
        return k.c;
    case EFECTO_EMPUJAR_ABAJO:
        if (d - h > 0) return k.terminar();
        k.entera(kVieja, 0, d, w, h);
        k.entera(kNueva, 0, d - h, w, h);
        return k.c;
    // Uncovering: one page lies still and a part of the other, in place, over it.
    case EFECTO_DESCUBRIR_DERECHA:
        if (d > w) return k.terminar();
        k.entera(kNueva, 0, 0, w, h);
        k.parte(kVieja, d, 0, w - d, h, d, 0);
        return k.c;
    case EFECTO_DESCUBRIR_IZQUIERDA:
        if (w - d < 0) return k.terminar();
        k.entera(kVieja, 0, 0, w, h);
        k.parte(kNueva, w - d, 0, d, h, w - d, 0);
        return k.c;
    case EFECTO_DESCUBRIR_ARRIBA:
        if (h - d < 0) return k.terminar();
        k.entera(kVieja, 0, 0, w, h);
        k.parte(kNueva, 0, h - d, w, d, 0, h - d);
        return k.c;
    case EFECTO_DESCUBRIR_ABAJO:
        if (d > h) return k.terminar();
        k.entera(kNueva, 0, 0, w, h);
        k.parte(kVieja, 0, d, w, h - d, 0, d);
        return k.c;
    // Blinds: the strips of the new page come in from both sides in turn; what lies beyond
    // the last whole strip keeps the old page until the end.
    case EFECTO_PERSIANAS_H: {
        if (d > w) return k.terminar();
        k.entera(kVieja, 0, 0, w, h);
        const int franja = h / NUM_PERSIANAS;
        for (int i = 0; i < NUM_PERSIANAS; ++i)
            k.parte(kNueva, 0, i * franja, w, franja, i % 2 == 0 ? d - w : w - d, i * franja);
        return k.c;
    }
    case EFECTO_PERSIANAS_V: {
        if (d > h) return k.terminar();
        k.entera(kVieja, 0, 0, w, h);
        const int franja = w / NUM_PERSIANAS;
        for (int i = 0; i < NUM_PERSIANAS; ++i)
            k.parte(kNueva, i * franja, 0, franja, h, i * franja, i % 2 == 0 ? d - h : h - d);
        return k.c;
    }
    // The old page shrinks toward its right edge and leaves at half size; the new one comes
    // in at half size from the left and grows to the whole page. The step is doubled.
    case EFECTO_DESPLAZAR_DERECHA: {
        const int u = 2 * d;
        if (u > w) return k.terminar();
        k.c.fondoNegro = true;
        const int cuarto = truncar(h / 4.0);
        if (u <= w / 2) {
            const int b = truncar(static_cast<double>(paso) * h * s / w);
            k.escalada(kVieja, w - u, h - 2 * b, u, b);
            k.escalada(kNueva, w / 2, h / 2, u - w / 2, cuarto);
        } else {
            const int e = h / 2 - paso * truncar(static_cast<double>(h) * s / w);
            k.escalada(kVieja, w / 2, h - 2 * cuarto, u, cuarto);
            k.escalada(kNueva, u, h - 2 * e, 0, e);
        }
        return k.c;
    }
    default:
        return k.terminar();
    }
}
