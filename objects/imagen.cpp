#include "objects/imagen.h"

#include "book/tipo_objeto.h"
#include "objects/familia.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/proyector.h"
#include "player/limites.h"

namespace {

PImagen &imagen(Objeto &o) { return static_cast<PImagen &>(o); }

}  // namespace

PImagen::PImagen(Proyector &v, const char *n, const char *fichero, int px, int py, int w, int h)
    : ObjetoVentana(v, n, px, py, 0) {
    ancho = w;
    alto = h;
    mostrado[0] = leer(fichero);
    origen[0] = mostrado[0];
    forma = v.crearFormaImagen(mostrado[0], this, px, py);
    agregarAGrupo({forma, PARTE_FORMA});
    tipo = TIPO_IMAGEN;
    const int f = forma->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { imagen(o).alPasarRaton(); });
    v.registrarManejadorForma(f, 0, [](Objeto &o) { imagen(o).alternarImagen(); });
    // A release does nothing of its own.
    v.registrarManejadorForma(f, 1, [](Objeto &) {});
    for (int raton = 0; raton < 6; ++raton) v.registrarEstadoForma(f, raton, raton);
    redibujar();
}

wxBitmap PImagen::leer(const char *fichero) const {
    wxBitmap b = fichero && *fichero ? vista->cargarImagen(fichero) : wxBitmap();
    return b.IsOk() ? b : vista->crearBitmapVacio(ancho, alto);
}

void PImagen::redibujar() {
    parametrosBitmap = {angulo, ancho, alto, opacidad, anguloHue};
    mostrado[0] = vista->transformarImagen(origen[0], parametrosBitmap);
    if (imagen2Puesta == 1) mostrado[1] = vista->transformarImagen(origen[1], parametrosBitmap);
    for (int n = 0; n < 2; ++n) vigilarImagen(origen[n], mostrado[n]);
    estado = imagenMostrada == 2 ? 2 : 1;
    forma->estBitmap(mostrado[estado - 1]);
    // Centred on the point, whatever size the turned picture came to.
    const wxSize s = forma->obtDimensiones();
    forma->x = x - s.x / 2;
    forma->y = y - s.y / 2;
    vista->actualizarObjeto(this);
}

// The shape shows picture n, which the swapping state follows.
void PImagen::mostrar(int n) {
    imagenMostrada = n;
    estado = n;
    forma->estBitmap(mostrado[n - 1]);
}

void PImagen::ponerImagen(int n, const wxBitmap &b) {
    origen[n - 1] = mostrado[n - 1] = b;
    (n == 1 ? imagen1Puesta : imagen2Puesta) = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PImagen::estImagen1(const char *fichero) { ponerImagen(1, leer(fichero)); }

void PImagen::estImagen2(const char *fichero) { ponerImagen(2, leer(fichero)); }

void PImagen::estImagenDesdeImagen1(const wxImage &i) { ponerImagen(1, wxBitmap(i)); }

void PImagen::estImagenDesdeImagen2(const wxImage &i) { ponerImagen(2, wxBitmap(i)); }

void PImagen::estEstado(int n) {
    if ((n == 1 || n == 2) && tipoImagen == IMAGEN_INTERCAMBIO_PULSAR && n != estado) alternarImagen();
}

void PImagen::estAnguloHue(int hue) {
    anguloHue = hue;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PImagen::rotar(float grados) {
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
    forma->visible = v;
    vista->redibujarForma(forma);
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
    if (!activo || tipoImagen != IMAGEN_INTERCAMBIO_PULSAR || imagen1Puesta != 1 || imagen2Puesta != 1) return;
    mostrar(imagenMostrada == 2 ? 1 : 2);
    redibujar();
}

void PImagen::restaurarEstadoNormal() {
    if (!activo) return;
    restaurarPunteroAplicacion();
    if (tipoImagen == IMAGEN_INTERCAMBIO_SOBRE && imagenMostrada != 1) {
        mostrar(1);
        vista->actualizarObjeto(this);
    }
}

void PImagen::estActivo(bool a) {
    if (!a) {
        arrastrable = 1;
        vista->estPunteroPagina();
        mostrar(1);
        vista->actualizarObjeto(this);
    } else {
        estado = 1;
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

bool PImagen::Destroy() {
    for (wxBitmap &b : origen) b = wxNullBitmap;
    for (wxBitmap &b : mostrado) b = wxNullBitmap;
    forma->Destroy();
    return true;
}

PImagen *crearImagen(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                     int alto) {
    acotarObjeto(nombre, ancho, alto);
    auto *i = new PImagen(vista, nombre, fichero, x, y, ancho, alto);
    vista.estActivoObjeto(i, modo != 0);
    return i;
}

Objeto *imagenDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesImagen *p = &propiedadesODefecto<PropiedadesImagen>(r);
    PImagen *i = crearImagen(vista, rutaNormalizada(p->imagen1).c_str(), r.nombre, X_CREACION, Y_CREACION, modo,
                             r.ancho, r.alto);
    if (!p->imagen2.vacia()) i->estImagen2(rutaNormalizada(p->imagen2).c_str());
    i->estTipoImagen(p->tipo);
    i->estAnguloHue(r.anguloHue);
    return i;
}
