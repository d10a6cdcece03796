/*
 * Keeps an image object's state and passes each visible effect to its window side, lado. The
 * angle, hue, opacity and size setters store the value, call redibujar so the pictures are rebuilt
 * from it, and then raise their events. Swapping goes through mostrar, which sets imagenMostrada
 * and estado together; the mouse handlers decide by tipoImagen when to call it.
 */
#include "objects/imagen.h"

#include "book/tipo_objeto.h"

// lado is still empty here, so nothing that draws may run until the creator has assigned it.
PImagen::PImagen(Escena &e, const char *n, int px, int py, int w, int h) : Objeto(e, n, px, py, 0) {
    ancho = w;
    alto = h;
    tipo = TIPO_IMAGEN;
}

void PImagen::redibujar() {
    parametrosBitmap = {angulo, ancho, alto, opacidad, anguloHue};
    estado = imagenMostrada == 2 ? 2 : 1;
    lado->redibujar();
}

// The shape shows picture n, which the swapping state follows.
void PImagen::mostrar(int n) {
    imagenMostrada = n;
    estado = n;
    lado->mostrar(n);
}

void PImagen::imagenPuesta(int n) {
    (n == 1 ? imagen1Puesta : imagen2Puesta) = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PImagen::estImagen1(const char *fichero) {
    lado->cargarImagen(1, fichero);
    imagenPuesta(1);
}

void PImagen::estImagen2(const char *fichero) {
    lado->cargarImagen(2, fichero);
    imagenPuesta(2);
}

void PImagen::estImagenDesdeImagen1(const ImagenDada &i) {
    lado->ponerImagen(1, i);
    imagenPuesta(1);
}

void PImagen::estImagenDesdeImagen2(const ImagenDada &i) {
    lado->ponerImagen(2, i);
    imagenPuesta(2);
}

void PImagen::estEstado(int n) {
    // With state 1 in mode 2, n = 2 asks for a swap while n = 1 or 3 does nothing; alternarImagen
    // can still refuse.
    if ((n == 1 || n == 2) && tipoImagen == IMAGEN_INTERCAMBIO_PULSAR && n != estado) alternarImagen();
}

void PImagen::estAnguloHue(int hue) {
    anguloHue = hue;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PImagen::rotar(float grados) {
    // The angle is replaced, not added to: rotar(30) twice leaves the image at 30 degrees.
    angulo = gradosARadianes(grados);
    redibujar();
    dispararEvento(EV_ROTATE);
    dispararEvento(EV_CHANGE);
}

void PImagen::estOpacidad(int porcentaje) {
    opacidad = porcentaje;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PImagen::estDimensiones(int w, int h) {
    ancho = w;
    alto = h;
    redibujar();
    dispararEvento(EV_RESIZE);
    dispararEvento(EV_CHANGE);
}

void PImagen::estVisible(bool v) {
    lado->mostrarVisible(v);
    visible = v ? 1 : 0;
    dispararEvento(v ? EV_SHOW : EV_HIDE);
    dispararEvento(EV_CHANGE);
}

void PImagen::alPasarRaton() {
    if (!activo) return;
    aplicarPuntero();
    if (tipoImagen == IMAGEN_INTERCAMBIO_SOBRE && imagen2Puesta == 1 && imagenMostrada != 2) {
        mostrar(2);
        redibujar();
    }
}

void PImagen::alternarImagen() {
    // Picture 1 counts as set from the start but picture 2 does not, so a press swaps nothing
    // until picture 2 is given.
    if (!activo || tipoImagen != IMAGEN_INTERCAMBIO_PULSAR || imagen1Puesta != 1 || imagen2Puesta != 1) return;
    mostrar(imagenMostrada == 2 ? 1 : 2);
    redibujar();
}

void PImagen::restaurarEstadoNormal() {
    if (!activo) return;
    restaurarPunteroAplicacion();
    if (tipoImagen == IMAGEN_INTERCAMBIO_SOBRE && imagenMostrada != 1) {
        mostrar(1);
        lado->actualizar();
    }
}

void PImagen::estActivo(bool a) {
    if (!a) {
        arrastrable = 1;
        escena->estPunteroPagina();
        mostrar(1);
        lado->actualizar();
    } else {
        estado = 1;
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

bool PImagen::Destroy() {
    lado->destruir();
    return true;
}
