// The video object (kind 5): a medium (video or sound) played inside the page by the media
// panel PanelBaseVideo, whose top-left corner is the object's point. In design state a
// placeholder picture of its size shows instead, and no media control.
//
// A page's video starts with nothing loaded: the record's file is only named, and is loaded
// when the video is first played. Playing goes through the panel's retry timer (once a
// second, at most six ticks, until the medium plays). Times are milliseconds.
//
// In the runtime, naming a file, showing the controls, showing or hiding and resizing raise
// their events; the medium's own events come from the panel.
#pragma once

#include <cstdint>
#include <string>

#include "objects/panel_medios.h"
#include "objects/panel_base.h"

class DragShape;

class PVideo : public ObjetoDePanel {
public:
    PVideo(Proyector &vista, const char *nombre, const std::string &fichero, int x, int y, int ancho, int alto);
    ~PVideo() override;

    void estActivo(bool activo) override;
    void estVisible(bool v) override;
    // Grows the video only beyond its first size, and only while it plays.
    void estDimensiones(int ancho, int alto) override;
    void redibujar() override;
    bool Destroy() override;

    bool cargar(const std::string &fichero);
    void estVideo(const std::string &fichero);
    void reproducir() { panel->reproducir(); }
    bool pausar() { return panel->pausar(); }
    bool detener() { return panel->detener(); }
    int64_t posicionar(int64_t ms) { return panel->medio.posicionar(ms); }
    int64_t obtPosicion() const { return panel->medio.posicion(); }
    int64_t obtDuracion() const { return panel->medio.duracion(); }
    int obtEstado() const { return panel->medio.estado(); }
    bool estVolumen(double volumen) { return panel->medio.estVolumen(volumen); }
    double obtVolumen() const { return panel->medio.volumen(); }
    bool estTasaReproduccion(double tasa) { return panel->medio.estTasa(tasa); }
    double obtTasaReproduccion() const { return panel->medio.tasa(); }
    bool mostrarControles(int opciones);
    wxSize obtDimensionesOptimas() const { return panel->medio.dimensionesOptimas(); }

    DragShape *forma = nullptr;
    PanelBaseVideo *panel = nullptr;
    int32_t anchoInicial = 0;
    int32_t altoInicial = 0;
};

// Creates a video in live (modo 1) or design state.
PVideo *crearVideo(Proyector &vista, const char *nombre, const std::string &fichero, int x, int y, int ancho,
                   int alto, int modo);
// The page builder's road for a video record.
Objeto *videoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// The family: the 14 zsvideo rows.
void vincularBuiltinsVideo();
// zscrearvideo's creator (objects/creacion.h): pops name, file, x, y, width, height (a file that is not there: none).
Objeto *videoDesdeScript(Proyector &vista);
