// The builtin family of the video object: the 14 zsvideo rows. Every row
// takes the object's name first. Positions and lengths reach scripts as the low 32 bits of
// the medium's 64-bit milliseconds.
#include <algorithm>
#include <string>

#include "engine/files.h"
#include "engine/library.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "book/tipo_objeto.h"
#include "objects/familia.h"
#include "objects/video.h"
#include "player/proyector.h"

namespace {

template <class F>
void paraCada(const std::string &nombre, F &&f) {
    paraCada<PVideo>(TIPO_VIDEO, nombre, f);
}

PVideo *primero(const std::string &nombre) { return primero<PVideo>(TIPO_VIDEO, nombre); }

float bajos32(int64_t v) { return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(v))); }

// name
template <class R, R (PVideo::*Op)()>
void bAccion() {
    const std::string nombre = popNombre();
    paraCada(nombre, [](PVideo &v) { (v.*Op)(); });
}

// name -> a number of the first
template <class R, R (PVideo::*Op)() const>
void bObtNumero() {
    const std::string nombre = popNombre();
    if (PVideo *v = primero(nombre)) wStackPushNumber(static_cast<float>((v->*Op)()));
}

void bCargar() {
    const std::string fichero = wStackPopString();
    const std::string nombre = popNombre();
    // A file that is not there is not handed over; the stored name stays.
    if (wFileExists(fichero.c_str())) paraCada(nombre, [&](PVideo &v) { v.cargar(fichero); });
}

// The result of every match is pushed.
void bPosicionar() {
    const int32_t ms = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PVideo &v) { wStackPushNumber(bajos32(v.posicionar(ms))); });
}

// Percent, kept to 1..100: 0 is not silence.
void bEstVolumen() {
    const int32_t volumen = std::max(std::clamp(wStackPopInt(), 0, 100), 1);
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PVideo &v) { v.estVolumen(volumen / 100.0); });
}

void bEstTasa() {
    const int32_t tasa = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PVideo &v) { v.estTasaReproduccion(tasa); });
}

void bMostrarControles() {
    const int32_t opciones = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PVideo &v) { v.mostrarControles(opciones); });
}

void bObtPosicion() {
    const std::string nombre = popNombre();
    if (PVideo *v = primero(nombre)) wStackPushNumber(bajos32(v->obtPosicion()));
}

// The first live video of that name, whoever made it.
void bObtDuracion() {
    const std::string nombre = popNombre();
    if (!proyectorActual) return;
    for (int i = 1; Objeto *o = proyectorActual->obtObjeto(i); ++i) {
        if (o->vivo && o->tipo == TIPO_VIDEO && o->nombre == nombre) {
            wStackPushNumber(bajos32(static_cast<PVideo *>(o)->obtDuracion()));
            return;
        }
    }
}

void bObtVolumen() {
    const std::string nombre = popNombre();
    if (PVideo *v = primero(nombre)) wStackPushNumber(static_cast<float>(v->obtVolumen() * 100));
}

void bObtTasa() {
    const std::string nombre = popNombre();
    if (PVideo *v = primero(nombre)) wStackPushNumber(static_cast<float>(static_cast<int32_t>(v->obtTasaReproduccion())));
}

void bObtDimensionesOptimas() {
    const std::string nombre = popNombre();
    if (PVideo *v = primero(nombre)) {
        const wxSize s = v->obtDimensionesOptimas();
        wStackPushNumber(static_cast<float>(s.x));
        wStackPushNumber(static_cast<float>(s.y));
    }
}

// The file only when it is there, as given.
const wBuiltinBinding kBuiltinsVideo[] = {
    {"zsvideoreproducir", bAccion<void, &PVideo::reproducir>},
    {"zsvideopausar", bAccion<bool, &PVideo::pausar>},
    {"zsvideodetener", bAccion<bool, &PVideo::detener>},
    {"zsvideocargar", bCargar},
    {"zsvideoposicionar", bPosicionar},
    {"zsvideoestvolumen", bEstVolumen},
    {"zsvideoesttasareproduccion", bEstTasa},
    {"zsvideomostrarcontroles", bMostrarControles},
    {"zsvideoobtestado", bObtNumero<int, &PVideo::obtEstado>},
    {"zsvideoobtposicion", bObtPosicion},
    {"zsvideoobtduracion", bObtDuracion},
    {"zsvideoobtvolumen", bObtVolumen},
    {"zsvideoobttasareproduccion", bObtTasa},
    {"zsvideoobtdimensionesoptimas", bObtDimensionesOptimas},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsVideo() { wBindBuiltins(kBuiltinsVideo); }

Objeto *videoDesdeScript(Proyector &vista) {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    std::string fichero = wStackPopString();
    const std::string nombre = wStackPopString();
    if (!wFileExists(fichero.c_str())) fichero.clear();
    return crearVideo(vista, nombre.c_str(), fichero, x, y, ancho, alto, 1);
}
