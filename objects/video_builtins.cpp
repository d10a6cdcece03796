// The video's own builtin routines; its rows are in objects/builtins_tipos.cpp. Every
// routine takes the object's name first. Positions and lengths reach scripts as the low 32
// bits of the medium's 64-bit milliseconds.
#include <algorithm>
#include <string>

#include "engine/files.h"
#include "engine/library.h"
#include "engine/stack.h"
#include "objects/builtins_tipos.h"
#include "objects/familia.h"
#include "objects/video.h"

namespace {

using V = PVideo;
constexpr int32_t K = TIPO_VIDEO;

float bajos32(int64_t v) { return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(v))); }

}  // namespace

// The path as given: a file that is not there is not handed over, and the name kept stays.
void bVideoCargar() {
    const std::string fichero = wStackPopString();
    const std::string nombre = popNombre();
    if (wFileExists(fichero.c_str())) paraCada<V>(K, nombre, [&](V &v) { v.cargar(fichero); });
}

// The result of every match is pushed.
void bVideoPosicionar() {
    const int32_t ms = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<V>(K, nombre, [&](V &v) { wStackPushNumber(bajos32(v.posicionar(ms))); });
}

// Percent, kept to 1..100: 0 is not silence.
void bVideoEstVolumen() {
    const int32_t volumen = std::max(std::clamp(wStackPopInt(), 0, 100), 1);
    const std::string nombre = popNombre();
    paraCada<V>(K, nombre, [&](V &v) { v.estVolumen(volumen / 100.0); });
}

// What the getters answer, as scripts read it.
float videoPosicion(const V &v) { return bajos32(v.obtPosicion()); }
// Percent.
float videoVolumen(const V &v) { return static_cast<float>(v.obtVolumen() * 100); }
// A whole rate.
float videoTasa(const V &v) { return static_cast<float>(static_cast<int32_t>(v.obtTasaReproduccion())); }

// The first live video of that name, whoever made it.
void bVideoObtDuracion() {
    const std::string nombre = popNombre();
    Escena *escena = escenaActual;
    if (!escena) return;
    for (int i = 1; Objeto *o = escena->obtObjeto(i); ++i) {
        if (o->vivo && o->tipo == K && o->nombre == nombre) {
            wStackPushNumber(bajos32(static_cast<V *>(o)->obtDuracion()));
            return;
        }
    }
}

// Width, then height.
void bVideoObtDimensionesOptimas() {
    const std::string nombre = popNombre();
    if (const V *v = primero<V>(K, nombre)) {
        const Tamano s = v->obtDimensionesOptimas();
        wStackPushNumber(static_cast<float>(s.ancho));
        wStackPushNumber(static_cast<float>(s.alto));
    }
}
