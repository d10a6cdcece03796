// A small native library for the tests of zsbiblioteca: functions of the calling form the
// class offers (pointer-sized arguments, a pointer-sized result).
#include <cstdint>
#include <cstring>

extern "C" {

// An int pointer in, that int plus one out in place of a pointer.
void *mas_uno(const int32_t *n) { return reinterpret_cast<void *>(static_cast<intptr_t>(*n + 1)); }

// A static text.
const char *saludo() { return "Hola desde la biblioteca"; }

// Half of a double, returned through a pointer to a double of the library.
const double *mitad(const double *x) {
    static double r;
    r = *x / 2;
    return &r;
}

// The argument itself: a pointer into the box the caller made.
const char *eco(const char *texto) { return texto; }

// Ten int pointers: their sum, a null place counting 0, times 100 plus how many were null.
void *suma_diez(const int32_t *a, const int32_t *b, const int32_t *c, const int32_t *d, const int32_t *e,
                const int32_t *f, const int32_t *g, const int32_t *h, const int32_t *i, const int32_t *j) {
    const int32_t *todos[] = {a, b, c, d, e, f, g, h, i, j};
    intptr_t suma = 0, nulos = 0;
    for (const int32_t *p : todos) {
        if (p)
            suma += *p;
        else
            ++nulos;
    }
    return reinterpret_cast<void *>(suma * 100 + nulos);
}
}
