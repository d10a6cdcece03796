#include "objects/boton.h"

#include "engine/files.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "book/rutas.h"
#include "book/tipo_objeto.h"
#include "objects/familia.h"
#include "objects/tipos.h"
#include "player/construccion.h"
#include "player/drag_shape.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"
#include "player/limites.h"

namespace {

// Mouse kinds of the shape events: over, press, release (then click), double click, drag.
constexpr int kRatones = 6;

PBoton &boton(Objeto &o) { return static_cast<PBoton &>(o); }

}  // namespace

PBoton::PBoton(Proyector &v, const char *n, const char *fichero, int px, int py, int w, int h)
    : ObjetoVentana(v, n, px, py, 0) {
    mostrado[0] = leerImagen(fichero, w, h);
    origen[0] = mostrado[0];
    ancho = w;
    alto = h;
    formaBitmap = v.crearFormaImagen(mostrado[0], this, px, py);
    formaBitmap->visible = false;
    formaTexto = v.crearFormaTexto("Texto", this, px, py);
    texto = "Texto";
    formaTexto->estColorTexto(colorWx(color1));
    colocarFormaTexto();
    // The caption lets the mouse through to the picture.
    formaTexto->sensible = false;
    agregarAGrupo({formaBitmap, PARTE_FORMA});
    agregarAGrupo({formaTexto, PARTE_FORMA});
    tipo = TIPO_BOTON;
    v.registrarManejadorForma(formaBitmap->indice, 5, [](Objeto &o) { boton(o).alPasarRaton(); });
    v.registrarManejadorForma(formaBitmap->indice, 0, [](Objeto &o) { boton(o).alPulsarRaton(); });
    v.registrarManejadorForma(formaBitmap->indice, 1, [](Objeto &o) { boton(o).alSoltarRaton(); });
    for (int raton = 0; raton < kRatones; ++raton) v.registrarEstadoForma(formaBitmap->indice, raton, raton);
    v.redibujarObjeto(this);
}

wxBitmap PBoton::leerImagen(const char *fichero, int w, int h) {
    wxBitmap b = fichero && *fichero ? vista->cargarImagen(fichero) : wxBitmap();
    return b.IsOk() ? b : vista->crearBitmapVacio(w, h);
}

void PBoton::redibujar() {
    parametrosBitmap = {angulo, ancho, alto, opacidad, anguloHue};
    mostrado[0] = vista->transformarImagen(origen[0], parametrosBitmap);
    if (conHover == 1) mostrado[1] = vista->transformarImagen(origen[1], parametrosBitmap);
    if (conPulsado == 1) mostrado[2] = vista->transformarImagen(origen[2], parametrosBitmap);
    for (int n = 0; n < 3; ++n) vigilarImagen(origen[n], mostrado[n]);
    formaBitmap->estBitmap(look == 1 ? mostrado[0] : look == 2 ? mostrado[1] : mostrado[2]);
    const wxSize s = formaBitmap->obtDimensiones();
    formaBitmap->x = x - s.x / 2;
    formaBitmap->y = y - s.y / 2;
    colocarFormaTexto();
    formaBitmap->visible = visible != 0;
    formaTexto->visible = visible != 0;
    vista->redibujarForma(formaBitmap);
    vista->redibujarForma(formaTexto);
    vista->actualizarObjeto(this);
}

void PBoton::colocarFormaTexto() {
    formaTexto->x = x;
    formaTexto->y = y;
}

void PBoton::estActivo(bool a) {
    if (!a) {
        arrastrable = 1;
        vista->estPunteroPagina();
        pulsado = 0;
        mostrarLook(1, color1);
        vista->actualizarObjeto(this);
    } else {
        arrastrable = 0;
    }
    activo = a ? 1 : 0;
}

void PBoton::rotar(float grados) {
    formaTexto->angulo = grados;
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
    vista->redibujarObjeto(this);
    dispararEvento(EV_RESIZE);
    dispararEvento(EV_CHANGE);
}

void PBoton::estVisible(bool v) {
    visible = v ? 1 : 0;
    formaBitmap->visible = v;
    vista->redibujarForma(formaBitmap);
    formaTexto->visible = v;
    vista->redibujarForma(formaTexto);
    if constexpr (!kConstruccionEditor) {
        dispararEvento(v ? EV_SHOW : EV_HIDE);
        dispararEvento(EV_CHANGE);
    }
}

void PBoton::mostrarLook(int nuevo, RegistroColor color) {
    look = nuevo;
    formaBitmap->estBitmap(mostrado[nuevo - 1]);
    formaTexto->estColorTexto(colorWx(color));
}

void PBoton::restaurarEstadoNormal() {
    if (!activo) return;
    restaurarPunteroAplicacion();
    if (look == 1) return;
    pulsado = 0;
    mostrarLook(1, color1);
    vista->actualizarObjeto(this);
}

void PBoton::alPasarRaton() {
    if (!activo) return;
    aplicarPuntero();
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
    if (conHover == 1 && look != 2 && pulsado != 0) {
        pulsado = 0;
        mostrarLook(2, color2);
        redibujar();
    }
}

void PBoton::estImagen1(const char *fichero) {
    mostrado[0] = leerImagen(fichero, ancho, alto);
    imagen1Puesta = 1;
    origen[0] = mostrado[0];
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen2(const char *fichero) {
    mostrado[1] = leerImagen(fichero, ancho, alto);
    conHover = 1;
    origen[1] = mostrado[1];
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen3(const char *fichero) {
    mostrado[2] = leerImagen(fichero, ancho, alto);
    conPulsado = 1;
    origen[2] = mostrado[2];
    // A pressed picture alone: the hover look is the normal picture, taken as loaded (the
    // picture shown is already turned and faded, and would be turned and faded again).
    if (conHover != 1) {
        conHover = 1;
        origen[1] = origen[0];
    }
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen1Base(const wxImage &imagen) {
    origen[0] = mostrado[0] = wxBitmap(imagen);
    imagen1Puesta = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen2Base(const wxImage &imagen) {
    origen[1] = mostrado[1] = wxBitmap(imagen);
    conHover = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estImagen3Base(const wxImage &imagen) {
    origen[2] = mostrado[2] = wxBitmap(imagen);
    conPulsado = 1;
    redibujar();
    dispararEvento(EV_CHANGE);
}

void PBoton::estTexto(const char *t) {
    texto = t ? t : "";
    formaTexto->estTexto(texto);
    vista->actualizarObjeto(this);
    dispararEvento(EV_CHANGE);
}

void PBoton::estColor1(RegistroColor c) {
    color1 = c;
    formaTexto->estColorTexto(colorWx(c));
    vista->actualizarObjeto(this);
    dispararEvento(EV_CHANGE);
}

void PBoton::estColor2(RegistroColor c) {
    color2 = c;
    vista->actualizarObjeto(this);
    dispararEvento(EV_CHANGE);
}

void PBoton::estColor3(RegistroColor c) {
    color3 = c;
    vista->actualizarObjeto(this);
    dispararEvento(EV_CHANGE);
}

void PBoton::estFuente(const RegistroFuente &f) {
    if (!vista->medidor().fuente(f).IsOk()) return;
    fuente = f;
    formaTexto->estFuente(f);
    redibujar();
}

bool PBoton::Destroy() {
    for (wxBitmap &b : origen) b = wxNullBitmap;
    for (wxBitmap &b : mostrado) b = wxNullBitmap;
    formaBitmap->Destroy();
    formaTexto->Destroy();
    return true;
}

PBoton *crearBoton(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                   int alto) {
    acotarObjeto(nombre, ancho, alto);
    auto *b = new PBoton(vista, nombre, fichero, x, y, ancho, alto);
    vista.estActivoObjeto(b, modo != 0);
    vista.estDimensionesObjeto(b, ancho, alto);
    return b;
}

Objeto *botonDesdeScript(Proyector &vista) {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string fichero = wStackPopString();
    const std::string nombre = wStackPopString();
    // A picture that is not there makes the button's black stand-in.
    std::string ruta;
    if (!fichero.empty()) {
        char *n = normalizarRuta(fichero.c_str());
        if (wFileExists(n)) ruta = n;
        wMemFree(n);
    }
    return crearBoton(vista, ruta.c_str(), nombre.c_str(), x, y, 1, ancho, alto);
}

Objeto *botonDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesBoton *p = &propiedadesODefecto<PropiedadesBoton>(r);
    // A first picture that is missing (or no picture) starts the button with its black
    // stand-in, the button's own way with a file it cannot read.
    const std::string imagen1 = p->imagen1.vacia() ? std::string() : rutaNormalizada(p->imagen1);
    PBoton *b = crearBoton(vista, imagen1.c_str(), r.nombre, X_CREACION, Y_CREACION, modo, r.ancho, r.alto);
    if (!p->imagen2.vacia()) b->estImagen2(rutaNormalizada(p->imagen2).c_str());
    if (!p->imagen3.vacia()) b->estImagen3(rutaNormalizada(p->imagen3).c_str());
    b->estTexto(p->caption);
    b->estFuente(p->fuente);
    b->estColor1(p->colorFuente1);
    b->estColor2(p->colorFuente2);
    b->estColor3(p->colorFuente3);
    b->estAnguloHue(r.anguloHue);
    return b;
}
