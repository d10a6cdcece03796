#include "objects/etiqueta.h"

#include "book/tipo_objeto.h"
#include "objects/tipos.h"
#include "player/forma.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"

namespace {

// The page's standard cursor (the arrow).
constexpr int32_t kCursorPagina = 1;

PEtiqueta &etiqueta(Objeto &o) { return static_cast<PEtiqueta &>(o); }

}  // namespace

PEtiqueta::PEtiqueta(Proyector &v, const char *n, const char *t, int px, int py) : Objeto(v, n, px, py, 0) {
    texto = t ? t : "";
    formaTexto = v.crearFormaTexto(texto, this, px, py);
    formaTexto->estColorTexto(colorWx(color1));
    formaTexto->x = px;
    formaTexto->y = py;
    ancho = formaTexto->ancho;
    alto = formaTexto->alto;
    agregarAGrupo({formaTexto, PARTE_FORMA});
    tipo = TIPO_ETIQUETA;
    const int f = formaTexto->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { etiqueta(o).alPasarRaton(); });
    v.registrarManejadorForma(f, 0, [](Objeto &o) { etiqueta(o).alPulsarRaton(); });
    v.registrarManejadorForma(f, 1, [](Objeto &o) { etiqueta(o).alSoltarRaton(); });
    for (int raton : {0, 1, 2, 5, 3, 4}) v.registrarEstadoForma(f, raton, raton);
    v.redibujarObjeto(this);
}

void PEtiqueta::mostrarColor(RegistroColor c) {
    formaTexto->estColorTexto(colorWx(c));
    vista->actualizarObjeto(this);
}

void PEtiqueta::estTexto(const char *t) {
    texto = t ? t : "";
    formaTexto->estTexto(texto);
    vista->actualizarObjeto(this);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estFuente(const RegistroFuente &f) {
    if (!vista->medidor().fuente(f).IsOk()) return;
    fuente = f;
    formaTexto->estFuente(f);
    vista->actualizarObjeto(this);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estColor1(RegistroColor c) {
    color1 = c;
    mostrarColor(c);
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
        arrastrable = 1;
        vista->estPunteroPagina();
        pulsado = 0;
        mostrarColor(color1);
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

void PEtiqueta::rotar(float grados) {
    formaTexto->angulo = grados;
    angulo = gradosARadianes(grados);
    dispararEvento(EV_ROTATE);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estOpacidad(int porcentaje) {
    opacidad = porcentaje;
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::estVisible(bool v) {
    formaTexto->visible = v;
    vista->redibujarForma(formaTexto);
    visible = v ? 1 : 0;
    dispararEvento(v ? EV_SHOW : EV_HIDE);
    dispararEvento(EV_CHANGE);
}

void PEtiqueta::redibujar() { vista->actualizarObjeto(this); }

bool PEtiqueta::Destroy() {
    formaTexto->Destroy();
    return true;
}

void PEtiqueta::alPasarRaton() {
    if (!activo) return;
    aplicarPuntero();
    if (pulsado != 1 && !(color2 == color1)) mostrarColor(color2);
}

// A press and a release show the label's own cursor when it is not the page's (an image
// cursor, number -1, shows its file).
void PEtiqueta::punteroAlPulsar() {
    if (cursor != kCursorPagina) vista->estPuntero(cursor, ficheroCursor);
}

void PEtiqueta::alPulsarRaton() {
    if (!activo) return;
    punteroAlPulsar();
    if (pulsado == 1) return;
    pulsado = 1;
    mostrarColor(color3);
}

void PEtiqueta::alSoltarRaton() {
    if (!activo) return;
    punteroAlPulsar();
    if (pulsado != 1) return;
    pulsado = 0;
    mostrarColor(color2);
}

void PEtiqueta::restaurarEstadoNormal() {
    if (!activo) return;
    restaurarPunteroAplicacion();
    pulsado = 0;
    mostrarColor(color1);
}

PEtiqueta *crearEtiqueta(Proyector &vista, const char *texto, const char *nombre, int x, int y, int modo, int ancho,
                         int alto) {
    auto *e = new PEtiqueta(vista, nombre, texto, x, y);
    vista.estActivoObjeto(e, modo != 0);
    if (ancho != -1 || alto != -1) vista.estDimensionesObjeto(e, ancho, alto);
    return e;
}

Objeto *etiquetaDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesEtiqueta *p = &propiedadesODefecto<PropiedadesEtiqueta>(r);
    PEtiqueta *e = crearEtiqueta(vista, p->caption, r.nombre, X_CREACION, Y_CREACION, modo, r.ancho, r.alto);
    e->estColor1(p->colorFuente1);
    e->estColor2(p->colorFuente2);
    e->estColor3(p->colorFuente3);
    e->estFuente(p->fuente);
    return e;
}
