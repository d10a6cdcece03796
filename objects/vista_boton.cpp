/*
 * Puts a button on the page view as two shapes, a picture and a caption, and keeps them in step
 * with the button's state. A record or a script leads to crearBoton, which builds the PBoton,
 * hands it a VistaBoton as its `lado`, then draws, activates and sizes it. Mouse events on the
 * picture shape go to the button's own methods. Pictures are held twice: `origen` keeps them as
 * loaded and `mostrado` holds what is drawn. redibujar derives the second from the first, so
 * repeated transformations do not pile up on each other.
 */
#include "objects/vista_boton.h"

#include "book/rutas.h"
#include "book/tipo_objeto.h"
#include "engine/files.h"
#include "engine/library.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "objects/creacion.h"
#include "objects/familia_wx.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/objeto_ventana.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"

namespace {

// Mouse kinds of the shape events: over, press, release (then click), double click, drag.
constexpr int kRatones = 6;

// The cast is unchecked: it holds because these handlers are registered on a shape that was
// created for a PBoton.
PBoton &boton(Objeto &o) { return static_cast<PBoton &>(o); }

using B = PBoton;
constexpr int32_t K = TIPO_BOTON;

// Nothing or an empty picture leaves the buttons as they are.
const wBuiltinBinding kBuiltinsImagenBoton[] = {
    {"zsbotonestimage1", bImagen<B, K, &B::estImagen1Base>},
    {"zsbotonestimage2", bImagen<B, K, &B::estImagen2Base>},
    {"zsbotonestimage3", bImagen<B, K, &B::estImagen3Base>},
    {nullptr, nullptr},
};

}  // namespace

VistaBoton::VistaBoton(Proyector &v, PBoton &b, const char *fichero) : vista_(v), boton_(b) {
    // Only look 1 gets a picture here. The arrays' other two entries stay invalid bitmaps until a
    // picture is loaded, given or copied into them.
    mostrado[0] = leerImagen(fichero);
    origen[0] = mostrado[0];
    formaBitmap = v.crearFormaImagen(mostrado[0], &b, b.x, b.y);
    formaBitmap->visible = false;
    formaTexto = v.crearFormaTexto(b.texto, &b, b.x, b.y);
    formaTexto->estColorTexto(colorWx(b.color1));
    formaTexto->x = b.x;
    formaTexto->y = b.y;
    // The caption lets the mouse through to the picture.
    formaTexto->sensible = false;
    b.grupo->agregar({formaBitmap, PARTE_FORMA});
    b.grupo->agregar({formaTexto, PARTE_FORMA});
    // Kinds 5, 0 and 1 get a handler each, while 2, 3 and 4 get only the state entry made by the
    // loop below.
    v.registrarManejadorForma(formaBitmap->indice, 5, [](Objeto &o) { boton(o).alPasarRaton(); });
    v.registrarManejadorForma(formaBitmap->indice, 0, [](Objeto &o) { boton(o).alPulsarRaton(); });
    v.registrarManejadorForma(formaBitmap->indice, 1, [](Objeto &o) { boton(o).alSoltarRaton(); });
    for (int raton = 0; raton < kRatones; ++raton) v.registrarEstadoForma(formaBitmap->indice, raton, raton);
}

// A null or empty name and a file that yields no valid bitmap end the same way, in a blank picture
// of the button's size, so callers need no error check.
wxBitmap VistaBoton::leerImagen(const char *fichero) const {
    wxBitmap b = fichero && *fichero ? vista_.cargarImagen(fichero) : wxBitmap();
    return b.IsOk() ? b : vista_.crearBitmapVacio(boton_.ancho, boton_.alto);
}

// Here `look` is the array index itself, 0..2, whereas mostrarLook counts from 1. The new picture
// reaches the shape only with a later redibujar or mostrarLook.
void VistaBoton::cargarImagen(int look, const char *fichero) {
    mostrado[look] = leerImagen(fichero);
    origen[look] = mostrado[look];
}

void VistaBoton::ponerImagen(int look, const ImagenDada &imagen) {
    origen[look] = mostrado[look] = wxBitmap(imagenWx(imagen));
}

// Copies the loaded picture only; the drawn one for `hasta` stays as it was until redibujar
// transforms it again.
void VistaBoton::copiarImagen(int desde, int hasta) { origen[hasta] = origen[desde]; }

void VistaBoton::redibujar() {
    PBoton &b = boton_;
    mostrado[0] = vista_.transformarImagen(origen[0], b.parametrosBitmap);
    // The second and third pictures are transformed again only while their flags are 1; otherwise
    // `mostrado` keeps its former content.
    if (b.conHover == 1) mostrado[1] = vista_.transformarImagen(origen[1], b.parametrosBitmap);
    if (b.conPulsado == 1) mostrado[2] = vista_.transformarImagen(origen[2], b.parametrosBitmap);
    for (int n = 0; n < 3; ++n) vigilarImagen(b, origen[n], mostrado[n]);
    formaBitmap->estBitmap(b.look == 1 ? mostrado[0] : b.look == 2 ? mostrado[1] : mostrado[2]);
    const wxSize s = formaBitmap->obtDimensiones();
    // Taken after estBitmap, since a transformed picture may differ in size. With b.x = 200 and a
    // picture 81 wide, 81 / 2 is 40 and the left edge falls on 160.
    formaBitmap->x = b.x - s.x / 2;
    formaBitmap->y = b.y - s.y / 2;
    formaTexto->x = b.x;
    formaTexto->y = b.y;
    formaBitmap->visible = b.visible != 0;
    formaTexto->visible = b.visible != 0;
    vista_.redibujarForma(formaBitmap);
    vista_.redibujarForma(formaTexto);
    actualizar();
}

// Accepts 1..3 without a check. It swaps picture and caption colour but neither recomputes the
// position nor asks for a refresh.
void VistaBoton::mostrarLook(int look, RegistroColor color) {
    formaBitmap->estBitmap(mostrado[look - 1]);
    formaTexto->estColorTexto(colorWx(color));
}

void VistaBoton::mostrarTexto(const std::string &texto) {
    formaTexto->estTexto(texto);
    actualizar();
}

void VistaBoton::mostrarFuente(const RegistroFuente &f) { formaTexto->estFuente(f); }

void VistaBoton::mostrarColorTexto(RegistroColor c) { formaTexto->estColorTexto(colorWx(c)); }

void VistaBoton::mostrarAngulo(float grados) { formaTexto->angulo = grados; }

void VistaBoton::mostrarVisible(bool v) {
    formaBitmap->visible = v;
    vista_.redibujarForma(formaBitmap);
    formaTexto->visible = v;
    vista_.redibujarForma(formaTexto);
}

void VistaBoton::actualizar() { vista_.actualizarObjeto(&boton_); }

void VistaBoton::destruir() {
    for (wxBitmap &b : origen) b = wxNullBitmap;
    for (wxBitmap &b : mostrado) b = wxNullBitmap;
    formaBitmap->Destroy();
    formaTexto->Destroy();
}

PBoton *crearBoton(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                   int alto) {
    acotarObjeto(nombre, ancho, alto);
    auto *b = new PBoton(vista, nombre, x, y, ancho, alto);
    // The window side must be in place before the calls below, which work on a complete button.
    b->lado = std::make_unique<VistaBoton>(vista, *b, fichero);
    vista.redibujarObjeto(b);
    vista.estActivoObjeto(b, modo != 0);
    vista.estDimensionesObjeto(b, ancho, alto);
    return b;
}

Objeto *botonDesdeScript(Proyector &vista) {
    const Rectangulo r = popRectangulo();
    const std::string fichero = wStackPopString();
    const std::string nombre = wStackPopString();
    // A picture that is not there makes the button's black stand-in.
    std::string ruta;
    if (!fichero.empty()) {
        char *n = normalizarRuta(fichero.c_str());
        // `ruta` takes its own copy of the text, so the buffer from normalizarRuta can be freed on
        // either outcome.
        if (wFileExists(n)) ruta = n;
        wMemFree(n);
    }
    return crearBoton(vista, ruta.c_str(), nombre.c_str(), r.x, r.y, 1, r.ancho, r.alto);
}

Objeto *botonDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesBoton *p = &propiedadesODefecto<PropiedadesBoton>(r);
    // A first picture that is missing (or no picture) starts the button with its black
    // stand-in, the button's own way with a file it cannot read.
    const std::string imagen1 = p->imagen1.vacia() ? std::string() : rutaNormalizada(p->imagen1);
    PBoton *b = crearBoton(vista, imagen1.c_str(), r.nombre, X_CREACION, Y_CREACION, modo, r.ancho, r.alto);
    // These setters come after crearBoton because the button needs its window side to show what
    // they change.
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

void vincularBuiltinsBotonVentana() {
    vincularBuiltinsBoton();
    wBindBuiltins(kBuiltinsImagenBoton);
}
