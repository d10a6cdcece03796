#include "objects/video.h"

#include "book/tipo_objeto.h"
#include "player/construccion.h"

PVideo::PVideo(Escena &e, const char *n, int px, int py, int w, int h) : ObjetoDeControl(e, n, px, py, 0) {
    anchoInicial = w;
    altoInicial = h;
    ancho = w;
    alto = h;
    tipo = TIPO_VIDEO;
}

void PVideo::estActivo(bool a) { lado->mostrarActivo(a); }

void PVideo::estVisible(bool v) {
    visible = v ? 1 : 0;
    lado->mostrarVisible(v);
    avisarVisibilidad(v);
}

void PVideo::estDimensiones(int w, int h) {
    if (w > anchoInicial && h > altoInicial && obtEstado() == MEDIO_REPRODUCIENDO) {
        ancho = w;
        alto = h;
        lado->dimensionar();
        redibujar();
    }
    avisarDimensiones();
}

void PVideo::redibujar() { lado->redibujar(); }

bool PVideo::Destroy() {
    lado->destruir();
    return true;
}

void PVideo::estVideo(const std::string &fichero) {
    lado->nombrarFichero(fichero);
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
}

bool PVideo::mostrarControles(int opciones) {
    const bool r = lado->mostrarControles(opciones);
    if constexpr (!kConstruccionEditor) dispararEvento(EV_CHANGE);
    return r;
}
