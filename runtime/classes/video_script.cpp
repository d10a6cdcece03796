// `zsvideo`: the video's class. Its volume is 0 to 1, as the sound class's (the builtins
// take percent).
#include <cmath>
#include <string>

#include "engine/files.h"
#include "objects/vista_video.h"
#include "runtime/classes/metodos_tipo.h"

namespace {

using V = PVideo;

// (nombre, fichero, pos, dimension): the media when the file is there, else none.
void nuevo() {
    nuevoEnCaja(3, [](Metodo &m, const Punto &p, const Dim &d) {
        std::string fichero(m.texto(2));
        if (!wFileExists(fichero.c_str())) fichero.clear();
        return crearVideo(vistaScript(), std::string(m.texto(1)).c_str(), fichero, p.x, p.y, d.ancho, d.alto, 1);
    });
}
// The operation's success; a file that is not there is not handed over.
void cargar() {
    Metodo m;
    V &v = objetoTipo<V>(m);
    const std::string fichero(m.texto(1));
    m.devolverBandera(wFileExists(fichero.c_str()) && v.cargar(fichero));
}
void posicionar() {
    Metodo m;
    objetoTipo<V>(m).posicionar(m.entero(1));
    m.sinResultado();
}
// 0 to 1, not truncated; outside that range clamped.
void estVolumen() {
    Metodo m;
    V &v = objetoTipo<V>(m);
    const float x = m.real(1);
    v.estVolumen(x > 1 ? 1.0 : x > 0 ? static_cast<double>(x) : 0.0);
    m.sinResultado();
}
void estTasa() {
    Metodo m;
    V &v = objetoTipo<V>(m);
    v.estTasaReproduccion(m.entero(1));
    m.sinResultado();
}
void obtDimensionesOptimas() {
    Metodo m;
    const Tamano s = objetoTipo<V>(m).obtDimensionesOptimas();
    m.devolverNuevo(clase::zsdim, new Dim{s.ancho, s.alto});
}

}  // namespace

const MiembroClase kMiembrosVideo[] = {
    {"new", nuevo, 4, 4, "nombre as string, fichero as string, pos as zsPunto, dimension as zsDim"},
    {"reproducir", mOperacion<V, &V::reproducir>, 0, 0, ""},
    {"obtdimensionesoptimas", obtDimensionesOptimas, 0, 0, ""},
    {"obttasareproduccion", mObtNumero<V, &V::obtTasaReproduccion>, 0, 0, ""},
    {"obtvolumen", mObtNumero<V, &V::obtVolumen>, 0, 0, ""},
    {"obtestado", mObtNumero<V, &V::obtEstado>, 0, 0, ""},
    {"cargar", cargar, 1, 1, "fichero as string"},
    {"pausar", mOperacion<V, &V::pausar>, 0, 0, ""},
    {"posicionar", posicionar, 1, 1, "pos as integer"},
    {"esttasareproduccion", estTasa, 1, 1, "tasa as integer"},
    {"estvolumen", estVolumen, 1, 1, "vol as integer"},
    {"mostrarcontroles", mEntero<V, &V::mostrarControles>, 1, 1, "estilo as integer"},
    {"detener", mOperacion<V, &V::detener>, 0, 0, ""},
    {"obtposicion", mObtNumero<V, &V::obtPosicion>, 0, 0, ""},
    {"obtduracion", mObtNumero<V, &V::obtDuracion>, 0, 0, ""},
    {},
};
