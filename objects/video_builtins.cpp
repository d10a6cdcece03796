// The builtin family of the video object: the 14 zsvideo rows. Every row takes the object's
// name first. Positions and lengths reach scripts as the low 32 bits of the medium's
// 64-bit milliseconds.
#include <algorithm>
#include <string>

#include "engine/files.h"
#include "engine/library.h"
#include "engine/stack.h"
#include "objects/familia.h"
#include "objects/video.h"

namespace {

using V = PVideo;
constexpr int32_t K = TIPO_VIDEO;

float bajos32(int64_t v) { return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(v))); }

// The path as given: a file that is not there is not handed over, and the name kept stays.
void bCargar() {
    const std::string fichero = wStackPopString();
    const std::string nombre = popNombre();
    if (wFileExists(fichero.c_str())) paraCada<V>(K, nombre, [&](V &v) { v.cargar(fichero); });
}

// The result of every match is pushed.
void bPosicionar() {
    const int32_t ms = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada<V>(K, nombre, [&](V &v) { wStackPushNumber(bajos32(v.posicionar(ms))); });
}

// Percent, kept to 1..100: 0 is not silence.
void bEstVolumen() {
    const int32_t volumen = std::max(std::clamp(wStackPopInt(), 0, 100), 1);
    const std::string nombre = popNombre();
    paraCada<V>(K, nombre, [&](V &v) { v.estVolumen(volumen / 100.0); });
}

// What the getters answer, as scripts read it.
float posicion(const V &v) { return bajos32(v.obtPosicion()); }
// Percent.
float volumen(const V &v) { return static_cast<float>(v.obtVolumen() * 100); }
// A whole rate.
float tasa(const V &v) { return static_cast<float>(static_cast<int32_t>(v.obtTasaReproduccion())); }

// The first live video of that name, whoever made it.
void bObtDuracion() {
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
void bObtDimensionesOptimas() {
    const std::string nombre = popNombre();
    if (const V *v = primero<V>(K, nombre)) {
        const Tamano s = v->obtDimensionesOptimas();
        wStackPushNumber(static_cast<float>(s.ancho));
        wStackPushNumber(static_cast<float>(s.alto));
    }
}

const wBuiltinBinding kBuiltinsVideo[] = {
    {"zsvideoreproducir", bOperacion<V, K, &V::reproducir>},
    {"zsvideopausar", bOperacion<V, K, &V::pausar>},
    {"zsvideodetener", bOperacion<V, K, &V::detener>},
    {"zsvideocargar", bCargar},
    {"zsvideoposicionar", bPosicionar},
    {"zsvideoestvolumen", bEstVolumen},
    // A whole rate, cut toward zero.
    {"zsvideoesttasareproduccion", bEntero<V, K, &V::estTasaReproduccion>},
    {"zsvideomostrarcontroles", bEntero<V, K, &V::mostrarControles>},
    {"zsvideoobtestado", bObt<V, K, &V::obtEstado>},
    {"zsvideoobtposicion", bObt<V, K, &posicion>},
    {"zsvideoobtduracion", bObtDuracion},
    {"zsvideoobtvolumen", bObt<V, K, &volumen>},
    {"zsvideoobttasareproduccion", bObt<V, K, &tasa>},
    {"zsvideoobtdimensionesoptimas", bObtDimensionesOptimas},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsVideo() { wBindBuiltins(kBuiltinsVideo); }
