/*
 * Remembers the video's first size and leaves the medium to the window side, raising the change
 * event here outside the editor build.
 */
#include "objects/video.h"

#include "book/tipo_objeto.h"
#include "player/construccion.h"

PVideo::PVideo(Escena &e, const char *n, int px, int py, int w, int h)
    : ObjetoConLado(e, n, px, py, w, h, TIPO_VIDEO), anchoInicial(w), altoInicial(h) {}

void PVideo::estDimensiones(int w, int h) {
    // Both sides must exceed the first size: from 320 x 240, asking 400 x 240 changes nothing, 400
    // x 300 resizes.
    if (w > anchoInicial && h > altoInicial && obtEstado() == MEDIO_REPRODUCIENDO) {
        redimensionar(w, h);
        redibujar();
    }
    // Runs even when the size was refused.
    avisarDimensiones();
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
