// The video object (kind 5): a medium (video or sound) played inside the page by a media
// panel whose top-left corner is the object's point. In design state a placeholder picture
// of its size shows instead, and no media control.
//
// A page's video starts with nothing loaded: the record's file is only named, and is loaded
// when the video is first played. Playing goes through the panel's retry timer (once a
// second, at most six ticks, until the medium plays). Times are milliseconds.
//
// In the runtime, naming a file, showing the controls, showing or hiding and resizing raise
// their events; the medium's own events come from the panel.
//
// This is the video's state, with no toolkit: its medium lives in the media engine of its
// window side (objects/vista_video.h), which answers for it through LadoVideo.
#pragma once

#include <cstdint>
#include <string>

#include "objects/control.h"
#include "objects/estado_medio.h"
#include "player/geometria.h"

// What the video's state asks of its window side: the medium's live answers and changes.
// With nothing loaded, position and length are -1, the state stopped, volume and rate 0,
// and every setter fails (objects/medios.h).
class LadoVideo : public LadoControl {
public:
    // The file (a CP1252 path) named and loaded when it is there; true when the medium
    // took it.
    virtual bool cargar(const std::string &fichero) = 0;
    // The file named; nothing is loaded until the medium is played.
    virtual void nombrarFichero(const std::string &fichero) = 0;
    // Resumes a paused medium; otherwise loads the named file again and tries to play it
    // until it plays.
    virtual void reproducir() = 0;
    virtual bool pausar() = 0;
    virtual bool detener() = 0;
    // The new position, or -1.
    virtual int64_t posicionar(int64_t ms) = 0;
    virtual int64_t posicion() const = 0;
    virtual int64_t duracion() const = 0;
    virtual int estado() const = 0;
    virtual bool estVolumen(double volumen) = 0;  // 0.0 .. 1.0
    virtual double volumen() const = 0;
    virtual bool estTasa(double tasa) = 0;
    virtual double tasa() const = 0;
    virtual Tamano dimensionesOptimas() const = 0;
    // The player controls: 0 none, 1 play/pause and stop, 2 a volume slider, 3 both.
    virtual bool mostrarControles(int opciones) = 0;
};

class PVideo : public ObjetoConLado<LadoVideo> {
public:
    // At its size, its first size; the creator gives it its window side.
    PVideo(Escena &escena, const char *nombre, int x, int y, int ancho, int alto);

    // Grows the video only beyond its first size, and only while it plays.
    void estDimensiones(int ancho, int alto) override;

    bool cargar(const std::string &fichero) { return lado->cargar(fichero); }
    void estVideo(const std::string &fichero);
    void reproducir() { lado->reproducir(); }
    bool pausar() { return lado->pausar(); }
    bool detener() { return lado->detener(); }
    int64_t posicionar(int64_t ms) { return lado->posicionar(ms); }
    int64_t obtPosicion() const { return lado->posicion(); }
    int64_t obtDuracion() const { return lado->duracion(); }
    int obtEstado() const { return lado->estado(); }
    bool estVolumen(double volumen) { return lado->estVolumen(volumen); }
    double obtVolumen() const { return lado->volumen(); }
    bool estTasaReproduccion(double tasa) { return lado->estTasa(tasa); }
    double obtTasaReproduccion() const { return lado->tasa(); }
    bool mostrarControles(int opciones);
    Tamano obtDimensionesOptimas() const { return lado->dimensionesOptimas(); }

    int32_t anchoInicial = 0;
    int32_t altoInicial = 0;
};

// The family: the 14 zsvideo rows.
void vincularBuiltinsVideo();
