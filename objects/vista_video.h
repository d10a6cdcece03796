// The video's window side: the media panel (objects/panel_medios.h) with its media engine,
// and the picture that stands for the video in design state, which answer and do what the
// video's state (objects/video.h) asks through LadoVideo, and the roads that make a video on
// the page view (a record, a script, the script class).
#pragma once

#include <string>

#include "objects/video.h"
#include "objects/vista_control.h"

class PanelBaseVideo;

class VistaVideo : public VistaControl<LadoVideo, PVideo, PanelBaseVideo> {
public:
    // Makes the picture and the panel at the video's corner and size; the panel loads the
    // file when it is not empty.
    VistaVideo(Proyector &vista, PVideo &video, const std::string &fichero);
    // The page view frees the object only once none of its events runs: the panel is in
    // none of its handlers.
    ~VistaVideo() override;

    bool cargar(const std::string &fichero) override;
    void nombrarFichero(const std::string &fichero) override;
    void reproducir() override;
    bool pausar() override;
    bool detener() override;
    int64_t posicionar(int64_t ms) override;
    int64_t posicion() const override;
    int64_t duracion() const override;
    int estado() const override;
    bool estVolumen(double volumen) override;
    double volumen() const override;
    bool estTasa(double tasa) override;
    double tasa() const override;
    Tamano dimensionesOptimas() const override;
    bool mostrarControles(int opciones) override;
    void mostrarActivo(bool activo) override;
    void mostrarVisible(bool visible) override;
    void dimensionar() override;
    void redibujar() override;
    void destruir() override;
};

// The window side of a video made on the page view.
inline VistaVideo &vistaVideo(const PVideo &v) { return static_cast<VistaVideo &>(*v.lado); }

// Creates a video in live (modo 1) or design state.
PVideo *crearVideo(Proyector &vista, const char *nombre, const std::string &fichero, int x, int y, int ancho,
                   int alto, int modo);
// The page builder's road for a video record.
Objeto *videoDesdeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);
// zscrearvideo's creator (objects/creacion.h): pops name, file, x, y, width, height (a file
// that is not there: none).
Objeto *videoDesdeScript(Proyector &vista);
