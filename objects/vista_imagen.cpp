/*
 * Shows an image object as one shape on the page view that displays either of two pictures. A
 * record or a script leads to crearImagen, which attaches the VistaImagen, draws the image and
 * activates it. `origen` keeps each picture as loaded, and redibujar makes the `mostrado` copy
 * from it, so every transformation starts from the untouched picture. A press on the shape
 * switches pictures through the image's alternarImagen.
 */
#include "objects/vista_imagen.h"

#include "book/tipo_objeto.h"
#include "engine/library.h"
#include "engine/stack.h"
#include "objects/creacion.h"
#include "objects/familia_wx.h"
#include "objects/tipos.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/limites.h"
#include "player/objeto_ventana.h"
#include "player/proyector.h"

namespace {

// Unchecked cast, valid because the handlers below sit on a shape created for a PImagen.
PImagen &imagen(Objeto &o) { return static_cast<PImagen &>(o); }

using I = PImagen;
constexpr int32_t K = TIPO_IMAGEN;

// Nothing or an empty picture changes nothing.
const wBuiltinBinding kBuiltinsImagenScript[] = {
    {"zsimagenestimage", bImagen<I, K, &I::estImagenDesdeImagen1>},
    {"zsimagenestimage2", bImagen<I, K, &I::estImagenDesdeImagen2>},
    {nullptr, nullptr},
};

}  // namespace

VistaImagen::VistaImagen(Proyector &v, PImagen &i, const char *fichero) : vista_(v), imagen_(i) {
    mostrado[0] = leer(fichero);
    origen[0] = mostrado[0];
    forma = v.crearFormaImagen(mostrado[0], &i, i.x, i.y);
    i.grupo->agregar({forma, PARTE_FORMA});
    const int f = forma->indice;
    v.registrarManejadorForma(f, 5, [](Objeto &o) { imagen(o).alPasarRaton(); });
    v.registrarManejadorForma(f, 0, [](Objeto &o) { imagen(o).alternarImagen(); });
    // A release does nothing of its own.
    v.registrarManejadorForma(f, 1, [](Objeto &) {});
    for (int raton = 0; raton < 6; ++raton) v.registrarEstadoForma(f, raton, raton);
}

// Falls back to a blank picture of the image's size when the name is null or empty or the file
// gives no valid bitmap.
wxBitmap VistaImagen::leer(const char *fichero) const {
    wxBitmap b = fichero && *fichero ? vista_.cargarImagen(fichero) : wxBitmap();
    return b.IsOk() ? b : vista_.crearBitmapVacio(imagen_.ancho, imagen_.alto);
}

// Pictures are numbered 1 and 2, so `n` is reduced by one for the arrays. Both entries share the
// same bitmap until redibujar replaces the drawn one.
void VistaImagen::cargarImagen(int n, const char *fichero) { origen[n - 1] = mostrado[n - 1] = leer(fichero); }

void VistaImagen::ponerImagen(int n, const ImagenDada &i) { origen[n - 1] = mostrado[n - 1] = wxBitmap(imagenWx(i)); }

void VistaImagen::redibujar() {
    PImagen &i = imagen_;
    mostrado[0] = vista_.transformarImagen(origen[0], i.parametrosBitmap);
    // The second picture is transformed only once it has been set; until then its entry is left
    // alone.
    if (i.imagen2Puesta == 1) mostrado[1] = vista_.transformarImagen(origen[1], i.parametrosBitmap);
    for (int n = 0; n < 2; ++n) vigilarImagen(i, origen[n], mostrado[n]);
    // `estado` must be 1 or 2, as nothing here checks it: 2 picks mostrado[1].
    forma->estBitmap(mostrado[i.estado - 1]);
    // Centred on the point, whatever size the turned picture came to.
    const wxSize s = forma->obtDimensiones();
    // With i.x = 100 and a picture 51 wide, 51 / 2 is 25 and the left edge falls on 75.
    forma->x = i.x - s.x / 2;
    forma->y = i.y - s.y / 2;
    actualizar();
}

// Swaps the bitmap only, leaving the position from the last redibujar and asking for no refresh.
void VistaImagen::mostrar(int n) { forma->estBitmap(mostrado[n - 1]); }

void VistaImagen::mostrarVisible(bool v) {
    forma->visible = v;
    vista_.redibujarForma(forma);
}

void VistaImagen::actualizar() { vista_.actualizarObjeto(&imagen_); }

void VistaImagen::destruir() {
    for (wxBitmap &b : origen) b = wxNullBitmap;
    for (wxBitmap &b : mostrado) b = wxNullBitmap;
    forma->Destroy();
}

PImagen *crearImagen(Proyector &vista, const char *fichero, const char *nombre, int x, int y, int modo, int ancho,
                     int alto) {
    acotarObjeto(nombre, ancho, alto);
    auto *i = new PImagen(vista, nombre, x, y, ancho, alto);
    // Must precede redibujar, as the drawing is done by the window side.
    i->lado = std::make_unique<VistaImagen>(vista, *i, fichero);
    i->redibujar();
    vista.estActivoObjeto(i, modo != 0);
    return i;
}

Objeto *imagenDesdeRegistro(Proyector &vista, RegistroObjeto &r, int modo) {
    const PropiedadesImagen *p = &propiedadesODefecto<PropiedadesImagen>(r);
    PImagen *i = crearImagen(vista, rutaNormalizada(p->imagen1).c_str(), r.nombre, X_CREACION, Y_CREACION, modo,
                             r.ancho, r.alto);
    // An empty second path is skipped, because loading it would put a blank picture in its place.
    if (!p->imagen2.vacia()) i->estImagen2(rutaNormalizada(p->imagen2).c_str());
    i->estTipoImagen(p->tipo);
    i->estAnguloHue(r.anguloHue);
    return i;
}

// zscrearimagen (name, file, x, y, width, height).
Objeto *imagenDesdeScript(Proyector &vista) {
    const Rectangulo r = popRectangulo();
    // The file's existence is not tested here; a missing one ends in the blank picture that `leer`
    // makes.
    const std::string fichero = rutaNormalizada(wStackPopString());
    const std::string nombre = wStackPopString();
    return crearImagen(vista, fichero.c_str(), nombre.c_str(), r.x, r.y, 1, r.ancho, r.alto);
}

void vincularBuiltinsImagenVentana() {
    // The state's own rows are bound first, then those that take a picture from a script.
    vincularBuiltinsImagen();
    wBindBuiltins(kBuiltinsImagenScript);
}
