/*
 * Keeps a label's text, font, colours and angle, and passes what must be seen to `lado`, which the
 * constructor leaves empty and which must be set before a setter or mouse reaction draws. The
 * mouse reactions share `pulsado`: a press shows color3, a release color2, and
 * restaurarEstadoNormal goes back to color1.
 */
#include "objects/etiqueta.h"

#include "book/tipo_objeto.h"

namespace {

// The page's standard cursor (the arrow).
constexpr int32_t kCursorPagina = 1;

}  // namespace

PEtiqueta::PEtiqueta(Escena &e, const char *n, const char *t, int px, int py) : Objeto(e, n, px, py, 0) {
    texto = t ? t : "";
    tipo = TIPO_ETIQUETA;
}

void PEtiqueta::estTexto(const char *t) {
    texto = t ? t : "";
    lado->mostrarTexto(texto);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estFuente(const RegistroFuente &f) {
    if (!escena->fuenteValida(f)) return;
    fuente = f;
    lado->mostrarFuente(f);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estColor1(RegistroColor c) {
    color1 = c;
    lado->mostrarColor(c);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estColor2(RegistroColor c) {
    color2 = c;
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estColor3(RegistroColor c) {
    color3 = c;
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estActivo(bool a) {
    if (!a) {
        // An inactive label can be dragged. The press and the colour are reset here because
        // restaurarEstadoNormal returns early once `activo` is 0, and a leftover press would block
        // the hover colour after reactivation.
        arrastrable = 1;
        escena->estPunteroPagina();
        pulsado = 0;
        lado->mostrarColor(color1);
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

void PEtiqueta::rotar(float grados) {
    lado->mostrarAngulo(grados);
    // The window side takes degrees, while `angulo` is kept in radians: 180 is stored as about
    // 3.14.
    angulo = gradosARadianes(grados);
    dispararEvento(EV_ROTATE);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estOpacidad(int porcentaje) {
    opacidad = porcentaje;
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estVisible(bool v) {
    lado->mostrarVisible(v);
    visible = v ? 1 : 0;
    dispararEvento(v ? EV_SHOW : EV_HIDE);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::redibujar() { lado->actualizar(); }

bool PEtiqueta::Destroy() {
    lado->destruir();
    return true;
}

void PEtiqueta::alPasarRaton() {
    if (!activo) return;
    aplicarPuntero();
    // A held press keeps color3 on show, and equal colours need no redraw.
    if (pulsado != 1 && !(color2 == color1)) lado->mostrarColor(color2);
}

// A press and a release show the label's own cursor when it is not the page's (an image
// cursor, number -1, shows its file).
void PEtiqueta::punteroAlPulsar() {
    if (cursor != kCursorPagina) escena->estPuntero(cursor, ficheroCursor);
}

void PEtiqueta::alPulsarRaton() {
    if (!activo) return;
    punteroAlPulsar();
    if (pulsado == 1) return;
    pulsado = 1;
    lado->mostrarColor(color3);
}

void PEtiqueta::alSoltarRaton() {
    if (!activo) return;
    punteroAlPulsar();
    // A release with no press before it changes at most the pointer.
    if (pulsado != 1) return;
    pulsado = 0;
    lado->mostrarColor(color2);
}

void PEtiqueta::restaurarEstadoNormal() {
    if (!activo) return;
    restaurarPunteroAplicacion();
    pulsado = 0;
    lado->mostrarColor(color1);
}
