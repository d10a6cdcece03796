/*
 * Shows a label on the page view as a single text shape and passes mouse events on that shape to
 * the label's own methods. Records and scripts both go through crearEtiqueta, which attaches the
 * VistaEtiqueta before it draws and activates the label. From then on the label changes its look
 * through the `mostrar` methods, which write to the shape.
 */
#include "objects/vista_etiqueta.h"

#include "engine/stack.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"

namespace {

// Valid only for handlers registered on a shape that was created for a PEtiqueta, as in the
// constructor below.
PEtiqueta &etiqueta(Objeto &o) { return static_cast<PEtiqueta &>(o); }

}  // namespace

VistaEtiqueta::VistaEtiqueta(Proyector &v, PEtiqueta &e) : vista_(v), etiqueta_(e) {
    formaTexto = v.crearFormaTexto(e.texto, &e, e.x, e.y);
    formaTexto->estColorTexto(colorWx(e.color1));
    formaTexto->x = e.x;
    formaTexto->y = e.y;
    // The size comes from the shape, which has measured the text by now, so it must be read after
    // the shape is made.
    e.ancho = formaTexto->ancho;
    e.alto = formaTexto->alto;
    e.grupo->agregar({formaTexto, PARTE_FORMA});
    const int f = formaTexto->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { etiqueta(o).alPasarRaton(); });
    v.registrarManejadorForma(f, 0, [](Objeto &o) { etiqueta(o).alPulsarRaton(); });
    v.registrarManejadorForma(f, 1, [](Objeto &o) { etiqueta(o).alSoltarRaton(); });
    for (int raton : {0, 1, 2, 5, 3, 4}) v.registrarEstadoForma(f, raton, raton);
}

void VistaEtiqueta::mostrarTexto(const std::string &texto) {
    formaTexto->estTexto(texto);
    actualizar();
}

void VistaEtiqueta::mostrarFuente(const RegistroFuente &f) {
    formaTexto->estFuente(f);
    actualizar();
}

void VistaEtiqueta::mostrarColor(RegistroColor c) {
    formaTexto->estColorTexto(colorWx(c));
    actualizar();
}

// Stores the angle only; unlike text, font and colour, it asks for no refresh.
void VistaEtiqueta::mostrarAngulo(float grados) { formaTexto->angulo = grados; }

void VistaEtiqueta::mostrarVisible(bool visible) {
    formaTexto->visible = visible;
    vista_.redibujarForma(formaTexto);
}

void VistaEtiqueta::actualizar() { vista_.actualizarObjeto(&etiqueta_); }

void VistaEtiqueta::destruir() { formaTexto->Destroy(); }

PEtiqueta *crearEtiqueta(Proyector &vista, const char *texto, const char *nombre, int x, int y, int modo, int ancho,
                         int alto) {
    auto *e = new PEtiqueta(vista, nombre, texto, x, y);
    e->lado = std::make_unique<VistaEtiqueta>(vista, *e);
    vista.redibujarObjeto(e);
    vista.estActivoObjeto(e, modo != 0);
    // Skipped only when both values are -1: a size of 120 by -1 is still passed on.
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

// zscrearetiqueta (name, text, x, y): the label keeps the size its text gives it.
Objeto *etiquetaDesdeScript(Proyector &vista) {
    // Arguments leave the stack in reverse, so the last one pushed, y, is popped first.
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string texto = wStackPopString();
    const std::string nombre = wStackPopString();
    return crearEtiqueta(vista, texto.c_str(), nombre.c_str(), x, y, 1, -1, -1);
}
