#include "objects/input.h"

#include <algorithm>

#include "book/tipo_objeto.h"

PInput::PInput(Escena &e, const char *n, int px, int py, int w) : Objeto(e, n, px, py, 0) {
    ancho = w;
    tipo = TIPO_CTEXTO;
}

void PInput::redibujar() {
    parametrosBitmap.angulo = angulo;
    parametrosBitmap.ancho = ancho;
    parametrosBitmap.alto = alto;
    parametrosBitmap.opacidad = opacidad;
    lado->actualizar();
}

// ---- Text ----

// The box takes the text, its shape shows what fits, and the control holds it for the
// next edit.
void PInput::mostrarTexto(std::string t) {
    texto = std::move(t);
    lado->mostrarTexto(texto);
}

void PInput::vaciarSinAviso() {
    mostrarTexto(std::string());
    redibujar();
}

void PInput::vaciar() {
    vaciarSinAviso();
    dispararEvento(EV_CHANGE);
}

void PInput::estTexto(const char *t) {
    vaciarSinAviso();
    std::string limpio = t ? t : "";
    std::erase(limpio, '\n');
    mostrarTexto(std::move(limpio));
    redibujar();
    dispararEvento(EV_CHANGE);
}

// ---- Look ----

void PInput::estFuente(const RegistroFuente &f) {
    if (!escena->fuenteValida(f)) return;
    fuente = f;
    const Tamano s = lado->mostrarFuente(f);
    ancho = s.ancho;
    alto = s.alto;
    lado->refrescarPagina();
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PInput::estColorFuente(RegistroColor c) {
    lado->mostrarColorTexto(c);
    colorFuente = c;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PInput::estColorMarco(RegistroColor c) {
    lado->mostrarColorMarco(c);
    colorMarco = c;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PInput::estMarcoVisible(bool v) {
    marcoVisible = v ? 1 : 0;
    lado->mostrarMarco(v);
    dispararEvento(EV_CHANGE);
}

void PInput::estDimensiones(int w, int) {
    const Tamano s = lado->dimensionar(w);
    ancho = s.ancho;
    alto = s.alto;
    lado->actualizar();
    dispararEvento(EV_RESIZE);
    dispararEvento(EV_CHANGE);
}

void PInput::estOpacidad(int porcentaje) {
    opacidad = porcentaje;
    dispararEvento(EV_CHANGE);
}

void PInput::estVisible(bool v) {
    // A box hidden while it is edited takes its text back first.
    if (!v && editando()) finalizarEdicion();
    if (!editando()) lado->mostrarVisible(v);
    visible = v ? 1 : 0;
    dispararEvento(v ? EV_SHOW : EV_HIDE);
    dispararEvento(EV_CHANGE);
}

// ---- Mouse and editing ----

void PInput::alPulsarRaton() {
    if (activo) lado->iniciarEdicion();
}

void PInput::alDobleClic() {
    if (activo) return;
    lado->actualizar();
    lado->iniciarEdicion();
}

void PInput::finalizarEdicion() {
    // Ending an edit that is not open changes nothing (a release over a box that was not
    // pressed, while another box may be the one edited).
    if (!editando()) return;
    texto = lado->terminarEdicion();
    if (activo) redibujar();
    lado->olvidarEdicion();
}

void PInput::alPasarRaton() {
    if (activo) aplicarPuntero();
}

void PInput::restaurarEstadoNormal() {
    if (!activo) return;
    restaurarPunteroAplicacion();
    lado->mostrarColorTexto(colorFuente);
    lado->actualizar();
}

void PInput::estActivo(bool a) {
    if (!a) {
        arrastrable = 1;
        escena->estPunteroPagina();
        lado->mostrarColorTexto(colorFuente);
        lado->actualizar();
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

bool PInput::Destroy() {
    lado->destruir();
    return true;
}
