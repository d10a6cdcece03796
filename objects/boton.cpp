/*
 * Keeps a button's state and passes what must be seen to lado. The look is 1 for normal, 2 for
 * hover and 3 for pressed: the mouse handlers move between them, do nothing while the button is
 * inactive, and use conHover and conPulsado to know which looks are available. Where a setter
 * fires events, it does so after the new value is stored and handed on, so a handler finds the
 * button already changed.
 */
#include "objects/boton.h"

#include "book/tipo_objeto.h"
#include "player/construccion.h"

// The size goes straight into the fields and not through estDimensiones, so this body draws
// nothing and fires no resize event.
PBoton::PBoton(Escena &e, const char *n, int px, int py, int w, int h) : Objeto(e, n, px, py, 0) {
    ancho = w;
    alto = h;
    texto = "Texto";
    tipo = TIPO_BOTON;
}

void PBoton::redibujar() {
    // The drawing parameters are gathered afresh from the fields, so a caller must store its new
    // value before calling this.
    parametrosBitmap = {angulo, ancho, alto, opacidad, anguloHue};
    lado->redibujar();
}

void PBoton::estActivo(bool a) {
    if (!a) {
        arrastrable = 1;
        // Turning the button off also ends a hover or press in progress, because the mouse
        // handlers return early once activo is 0 and could not bring back the normal look.
        escena->estPunteroPagina();
        pulsado = 0;
        mostrarLook(1, color1);
        lado->actualizar();
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

void PBoton::rotar(float grados) {
    lado->mostrarAngulo(grados);
    // lado receives degrees while the field holds radians: 90 is kept as about 1.57.
    angulo = gradosARadianes(grados);
    redibujar();
    dispararEvento(EV_ROTATE);
    dispararEvento(EV_CHANGE);
}

void PBoton::estOpacidad(int porcentaje) {
    opacidad = porcentaje;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estAnguloHue(int hue) {
    anguloHue = hue;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estDimensiones(int w, int h) {
    ancho = w;
    alto = h;
    redibujar();
    dispararEvento(EV_RESIZE);
    dispararEvento(EV_CHANGE);
}

void PBoton::estVisible(bool v) {
    visible = v ? 1 : 0;
    lado->mostrarVisible(v);
    // With kConstruccionEditor set, showing or hiding the button fires no events.
    if constexpr (!kConstruccionEditor) {
        dispararEvento(v ? EV_SHOW : EV_HIDE);
        dispararEvento(EV_CHANGE);
    }
}

void PBoton::mostrarLook(int nuevo, RegistroColor color) {
    look = nuevo;
    lado->mostrarLook(nuevo, color);
}

void PBoton::restaurarEstadoNormal() {
    if (!activo) return;
    // The pointer is restored before the look is tested, since alPasarRaton applies it even when
    // it leaves the look at 1.
    restaurarPunteroAplicacion();
    if (look == 1) return;
    pulsado = 0;
    mostrarLook(1, color1);
    lado->actualizar();
}

void PBoton::alPasarRaton() {
    if (!activo) return;
    aplicarPuntero();
    // A pressed button keeps look 3 while the mouse moves over it, and the test on look avoids a
    // redraw for each further move in look 2.
    if (conHover == 1 && look != 2 && pulsado != 1) {
        mostrarLook(2, color2);
        redibujar();
    }
}

void PBoton::alPulsarRaton() {
    if (!activo) return;
    if (conPulsado == 1 && look != 3 && pulsado != 1) {
        pulsado = 1;
        mostrarLook(3, color3);
        redibujar();
    }
}

void PBoton::alSoltarRaton() {
    if (!activo) return;
    // After a press (look 3, pulsado 1) the release goes to look 2, not 1, as the mouse is taken
    // to be still over the button; restaurarEstadoNormal leads back to 1.
    if (conHover == 1 && look != 2 && pulsado != 0) {
        pulsado = 0;
        mostrarLook(2, color2);
        redibujar();
    }
}

void PBoton::estImagen1(const char *fichero) {
    // Picture slots count from 0 and looks from 1, so slot 0 serves look 1.
    lado->cargarImagen(0, fichero);
    imagen1Puesta = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen2(const char *fichero) {
    lado->cargarImagen(1, fichero);
    conHover = 1;
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen3(const char *fichero) {
    lado->cargarImagen(2, fichero);
    conPulsado = 1;
    // A pressed picture alone: the hover look is the normal picture, taken as loaded (the
    // picture shown is already turned and faded, and would be turned and faded again).
    if (conHover != 1) {
        // alSoltarRaton leaves the pressed look only when conHover is 1, so a pressed picture
        // needs this flag too.
        conHover = 1;
        lado->copiarImagen(0, 1);
    }
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen1Base(const ImagenDada &imagen) {
    lado->ponerImagen(0, imagen);
    imagen1Puesta = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen2Base(const ImagenDada &imagen) {
    lado->ponerImagen(1, imagen);
    conHover = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen3Base(const ImagenDada &imagen) {
    lado->ponerImagen(2, imagen);
    conPulsado = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estTexto(const char *t) {
    // A null pointer is stored as empty text.
    texto = t ? t : "";
    lado->mostrarTexto(texto);
    dispararEvento(EV_CHANGE);
}

void PBoton::estColor1(RegistroColor c) {
    color1 = c;
    lado->mostrarColorTexto(c);
    lado->actualizar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estColor2(RegistroColor c) {
    // This colour is only stored here; lado receives it through mostrarLook at the next change to
    // look 2, whereas estColor1 hands its colour over at once.
    color2 = c;
    lado->actualizar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estColor3(RegistroColor c) {
    color3 = c;
    lado->actualizar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estFuente(const RegistroFuente &f) {
    // A font the scene rejects leaves the button wholly unchanged, and the caller is not told.
    if (!escena->fuenteValida(f)) return;
    fuente = f;
    lado->mostrarFuente(f);
    redibujar();
}

bool PBoton::Destroy() {
    lado->destruir();
    return true;
}
