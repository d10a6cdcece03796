// The image class `zsimagenbase` (a toolkit image in memory: loaded, read and changed pixel
// by pixel, transformed, saved, turned into a bitmap) and its construction classes.
//
// Every instance's native is a `wxImage *` that the instance owns. The toolkit asserts on
// almost any operation of an empty image and on a pixel outside it, so every method checks
// first: an empty image answers 0 (or an empty image) and changes nothing. The pixel data
// that `getdata` gives is a `DatosImagen`, an empty image that carries a copy of the bytes,
// so that nothing is shared, read beyond a buffer or freed twice.
#include "runtime/classes/imagen.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/palette.h>

#include "engine/error.h"
#include "player/imagenes.h"
#include "player/texto_wx.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/tipos_bitmap.h"
#include "runtime/classes/valores.h"
#include "runtime/classes/xpm.h"

namespace {

// Pixel bytes taken out of an image: 3 per pixel, with the size they had.
struct DatosImagen : wxImage {
    // Filled only by obtDatos: a 4 x 2 image gives 4 * 2 * 3 = 24 bytes, an empty one gives none.
    // The wxImage base stays empty, so the image methods treat the object as an empty image.
    // wxImage has a virtual destructor, so deleting through a wxImage pointer frees this vector
    // too.
    std::vector<unsigned char> bytes;
};

// The reference is to the receiver's own image, so whatever a method changes through it is what
// the script's instance holds afterwards.
wxImage &imagen(const Metodo &m) { return m.yo<wxImage>(); }

// IsOk goes first because the size of an empty image may not be asked. In a 10 x 5 image (9, 4) is
// inside and (10, 4) is not.
bool dentro(const wxImage &i, int x, int y) {
    return i.IsOk() && x >= 0 && y >= 0 && x < i.GetWidth() && y < i.GetHeight();
}

// wxImage is reference counted, so the new heap object takes the result without copying pixels.
// Passing an empty wxImage still gives the script an instance, one whose `ok` is false.
void devolverImagen(const Metodo &m, wxImage &&i) { m.devolverNuevo(clase::zsimagenbase, new wxImage(std::move(i))); }

// The bytes of a pixel-data argument, which must have the size of a width x height image.
const std::vector<unsigned char> &datosDe(const Metodo &m, int i, int ancho, int alto) {
    // An ordinary image fails this cast even when its size is right; only what obtDatos made
    // passes.
    const auto *d = dynamic_cast<const DatosImagen *>(&m.valor<wxImage>(i, clase::zsimagenbase));
    // The product is taken in size_t because the int product of two large sides could overflow.
    // For 4 x 2 it is 24; with a side of 0 it is 0, which matches the data of an empty image.
    const size_t esperado = static_cast<size_t>(ancho) * static_cast<size_t>(alto) * 3;
    if (!d || d->bytes.size() != esperado)
        wErrorRaise(W_ERR_CONVERSION, "Datos de imagen no v\xE1lidos: se esperaban %d x %d p\xEDxeles", ancho, alto);
    // The reference points into the argument's object, so callers copy the bytes before keeping
    // them.
    return d->bytes;
}

// A buffer the toolkit takes over (it frees it with free()).
unsigned char *copiaParaImagen(const std::vector<unsigned char> &bytes) {
    // Both callers skip empty data before coming here: malloc(0) may return null, which the next
    // line would report as lack of memory.
    auto *p = static_cast<unsigned char *>(std::malloc(bytes.size()));
    if (!p) wErrorRaise(W_ERR_MEMORY, "Memoria insuficiente");
    std::memcpy(p, bytes.data(), bytes.size());
    return p;
}

// ---- constructors ----

void nuevaCopia() {
    Metodo m;
    // The copy shares the pixels by reference count, unlike copiar, which duplicates them. Given
    // pixel data from obtDatos, it copies only the empty wxImage part, and the bytes stay behind.
    auto *i = new wxImage(m.valor<wxImage>(1, clase::zsimagenbase));
    m.enlazar(i);
    m.sinResultado();
}

void nuevaVacia() {
    Metodo m;
    m.enlazar(new wxImage());
    m.sinResultado();
}

void nuevaDeFichero() {
    Metodo m;
    auto i = std::make_unique<wxImage>();
    // The result is not looked at, so a read that answers false still leaves a bound instance; the
    // script finds out by asking `ok`. A missing type goes in as 50, the same default as in
    // cargarFichero.
    leerImagen(std::string(m.texto(1)), *i, tipoBitmapWx(m.dado(2) ? m.entero(2) : 50));
    m.enlazar(i.release());
    m.sinResultado();
}

void nuevaDeTamano() {
    Metodo m;
    const int ancho = m.entero(1), alto = m.entero(2);
    auto i = std::make_unique<wxImage>();
    // Black pixels; a side below 1 gives an empty image.
    if (ancho > 0 && alto > 0) i->Create(ancho, alto, true);
    m.enlazar(i.release());
    m.sinResultado();
}

void nuevaDeBitmap() {
    Metodo m;
    const wxBitmap &b = m.valor<wxBitmap>(1, clase::wxbitmap);
    // ConvertToImage asserts on a bitmap without data, so such a bitmap becomes an empty image
    // instead.
    m.enlazar(new wxImage(b.IsOk() ? b.ConvertToImage() : wxImage()));
    m.sinResultado();
}

void nuevaDeDatos() {
    Metodo m;
    const int ancho = m.entero(1), alto = m.entero(2);
    // The size check comes before the image is made, so data of another size raises an error
    // instead of letting the toolkit read past the buffer.
    const std::vector<unsigned char> &bytes = datosDe(m, 3, ancho, alto);
    auto i = std::make_unique<wxImage>();
    // The last false means the image owns the buffer and frees it, hence the private copy. Empty
    // data leaves the image empty.
    if (!bytes.empty()) i->Create(ancho, alto, copiaParaImagen(bytes), false);
    m.enlazar(i.release());
    m.sinResultado();
}

// ---- files ----

void cargarFichero() {
    Metodo m;
    wxImage &i = imagen(m);
    // The file is read into the receiver itself, so an instance can be loaded again and again; the
    // flag is the read's own result.
    m.devolverBandera(leerImagen(std::string(m.texto(1)), i, tipoBitmapWx(m.dado(2) ? m.entero(2) : 50)));
}

void cargarMime() {
    Metodo m;
    wxImage &i = imagen(m);
    const wxImageHandler *h = wxImage::FindHandlerMime(aWx(m.texto(2)));
    // An unknown MIME type finds no handler: the answer is then 0 and the receiver is not touched.
    // The handler's type is already a toolkit number, so it skips tipoBitmapWx.
    m.devolverBandera(h && leerImagen(std::string(m.texto(1)), i, h->GetType()));
}

void guardarFichero() {
    Metodo m;
    wxImage &i = imagen(m);
    // Silences the toolkit's log until the method returns, so that a failed save shows only in the
    // returned flag.
    wxLogNull sinRegistro;
    m.devolverBandera(i.IsOk() && i.SaveFile(aWx(m.texto(1)), tipoBitmapWx(m.entero(2))));
}

void guardarMime() {
    Metodo m;
    wxImage &i = imagen(m);
    wxLogNull sinRegistro;
    // This overload of SaveFile picks the handler by MIME text, so no type number is translated
    // here.
    m.devolverBandera(i.IsOk() && i.SaveFile(aWx(m.texto(1)), aWx(m.texto(2))));
}

// ---- state and pixels ----

void ok() {
    Metodo m;
    m.devolverBandera(imagen(m).IsOk());
}

void tieneMascara() {
    Metodo m;
    const wxImage &i = imagen(m);
    m.devolverBandera(i.IsOk() && i.HasMask());
}

template <int (wxImage::*lado)() const>
void medida() {
    Metodo m;
    const wxImage &i = imagen(m);
    // One body serves both sides; the template argument picks the getter. The guard keeps that
    // getter from being called on an empty image.
    m.devolverNumero(i.IsOk() ? static_cast<float>((i.*lado)()) : 0.0f);
}

// getred, getgreen, getblue: the hot path of pixel loops (no allocation).
template <unsigned char (wxImage::*componente)(int, int) const>
void pixel() {
    Metodo m;
    const wxImage &i = imagen(m);
    const int x = m.entero(1), y = m.entero(2);
    // A pixel outside answers 0, which a script cannot tell from a black component; it has to
    // compare with getwidth and getheight itself.
    m.devolverNumero(dentro(i, x, y) ? static_cast<float>((i.*componente)(x, y)) : 0.0f);
}

void estRgb() {
    Metodo m;
    wxImage &i = imagen(m);
    const int x = m.entero(1), y = m.entero(2);
    // A write outside the image is dropped without an error, and the colour arguments are not even
    // read.
    if (dentro(i, x, y))
        i.SetRGB(x, y, static_cast<unsigned char>(m.entero(3)), static_cast<unsigned char>(m.entero(4)),
                 static_cast<unsigned char>(m.entero(5)));
    m.sinResultado();
}

// Only the low 8 bits stay: 256 becomes 0, 300 becomes 44 and -1 becomes 255. Values are not
// clamped.
unsigned char byteDe(const Metodo &m, int i) { return static_cast<unsigned char>(m.entero(i)); }

void reemplazar() {
    Metodo m;
    wxImage &i = imagen(m);
    // The first three arguments are the colour to look for, the last three the one put in its
    // place.
    if (i.IsOk()) i.Replace(byteDe(m, 1), byteDe(m, 2), byteDe(m, 3), byteDe(m, 4), byteDe(m, 5), byteDe(m, 6));
    m.sinResultado();
}

template <unsigned char (wxImage::*componente)() const>
void mascara() {
    Metodo m;
    const wxImage &i = imagen(m);
    // These are the components of the stored mask colour, given even while the mask is off;
    // hasmask tells whether it counts.
    m.devolverNumero(i.IsOk() ? static_cast<float>((i.*componente)()) : 0.0f);
}

void estMascara() {
    Metodo m;
    wxImage &i = imagen(m);
    // Switches the mask on or off and leaves its colour alone; without an argument it switches it
    // on.
    if (i.IsOk()) i.SetMask(m.dado(1) ? m.bandera(1) : true);
    m.sinResultado();
}

void estColorMascara() {
    Metodo m;
    wxImage &i = imagen(m);
    // In the toolkit, setting the colour also turns the mask on, so no setmask call is needed
    // after it.
    if (i.IsOk()) i.SetMaskColour(byteDe(m, 1), byteDe(m, 2), byteDe(m, 3));
    m.sinResultado();
}

// ---- new images from the receiver (which stays unchanged) ----

void copiar() {
    Metodo m;
    const wxImage &i = imagen(m);
    // Copy duplicates the pixels at once, so the result shares nothing with the receiver.
    devolverImagen(m, i.IsOk() ? i.Copy() : wxImage());
}

void subimagen() {
    Metodo m;
    const wxImage &i = imagen(m);
    const Rect &r = m.valor<Rect>(1, clase::zsrect);
    // The rectangle must lie wholly inside; it is refused, not clipped. With a width of 10, x = 6
    // and ancho = 4 reach 10 and fit, while ancho = 5 reaches 11 and gives an empty image. The
    // sums are done in 64 bits because x near the int maximum plus ancho would overflow and could
    // pass the test.
    const bool cabe = i.IsOk() && r.ancho > 0 && r.alto > 0 && r.x >= 0 && r.y >= 0 &&
                      int64_t{r.x} + r.ancho <= i.GetWidth() && int64_t{r.y} + r.alto <= i.GetHeight();
    devolverImagen(m, cabe ? i.GetSubImage(wxRect(r.x, r.y, r.ancho, r.alto)) : wxImage());
}

void escalar() {
    Metodo m;
    const wxImage &i = imagen(m);
    const int ancho = m.entero(1), alto = m.entero(2);
    // The toolkit asserts on a side below 1, so such a size gives an empty image.
    devolverImagen(m, i.IsOk() && ancho > 0 && alto > 0 ? i.Scale(ancho, alto, wxIMAGE_QUALITY_NORMAL) : wxImage());
}

void espejo() {
    Metodo m;
    const wxImage &i = imagen(m);
    // Without an argument the mirroring is horizontal.
    devolverImagen(m, i.IsOk() ? i.Mirror(m.dado(1) ? m.bandera(1) : true) : wxImage());
}

void rotar90() {
    Metodo m;
    const wxImage &i = imagen(m);
    // Without an argument the turn is clockwise.
    devolverImagen(m, i.IsOk() ? i.Rotate90(m.dado(1) ? m.bandera(1) : true) : wxImage());
}

void rotar() {
    Metodo m;
    const wxImage &i = imagen(m);
    // Goes to the toolkit unchanged, so the script gives radians.
    const double angulo = m.real(1);
    const Punto &centro = m.valor<Punto>(2, clase::zspunto);
    const bool interpolar = m.dado(3) ? m.bandera(3) : true;
    // An output argument: the script's own point receives the offset the toolkit reports for the
    // rotated image. It stays as it was when the receiver is empty.
    Punto *desplazamiento = m.dado(4) ? m.objeto<Punto>(4, clase::zspunto) : nullptr;
    wxImage r;
    if (i.IsOk()) {
        wxPoint d;
        r = i.Rotate(angulo, wxPoint(centro.x, centro.y), interpolar, &d);
        // Written only after Rotate has used the centre, so a script may pass the same point for
        // both arguments.
        if (desplazamiento) *desplazamiento = Punto{d.x, d.y};
    }
    devolverImagen(m, std::move(r));
}

void aBitmap() {
    Metodo m;
    const wxImage &i = imagen(m);
    // An empty image gives a bitmap without data, never a conversion the toolkit would assert on.
    m.devolverNuevo(clase::wxbitmap, new wxBitmap(i.IsOk() ? wxBitmap(i) : wxBitmap()));
}

// The palette as a new copy (the toolkit shares the data): it never points into an image
// that may change or go.
void obtPaleta() {
    Metodo m;
    const wxImage &i = imagen(m);
    m.devolverNuevo(clase::wxpalette, new wxPalette(i.IsOk() ? i.GetPalette() : wxPalette()));
}

void estPaleta() {
    Metodo m;
    wxImage &i = imagen(m);
    const wxPalette &p = m.valor<wxPalette>(1, clase::wxpalette);
    if (i.IsOk()) i.SetPalette(p);
    m.sinResultado();
}

// ---- pixel data ----

void obtDatos() {
    Metodo m;
    const wxImage &i = imagen(m);
    auto d = std::make_unique<DatosImagen>();
    if (i.IsOk()) {
        const unsigned char *p = i.GetData();
        // The copy is taken now, so later changes to the image do not reach it, and the data
        // outlives the image.
        d->bytes.assign(p, p + static_cast<size_t>(i.GetWidth()) * static_cast<size_t>(i.GetHeight()) * 3);
    }
    // The other methods read the native as a wxImage pointer, so it is handed over as exactly that
    // type.
    m.devolverNuevo(clase::zsimagenbase, static_cast<wxImage *>(d.release()));
}

void estDatos() {
    Metodo m;
    wxImage &i = imagen(m);
    // An empty receiver counts as 0 x 0: only data without bytes is accepted, and that changes
    // nothing. So setdata replaces pixels but cannot give an image a size.
    const int ancho = i.IsOk() ? i.GetWidth() : 0, alto = i.IsOk() ? i.GetHeight() : 0;
    const std::vector<unsigned char> &bytes = datosDe(m, 1, ancho, alto);
    if (!bytes.empty()) i.SetData(copiaParaImagen(bytes), ancho, alto, false);
    m.sinResultado();
}

void xpmAImagen() {
    Metodo m;
    wxImage &i = imagen(m);
    const std::vector<std::string> lineas = lineasXpm(m.celda(1));
    // These pointers lead into the strings of lineas, which must stay alive and unchanged until
    // the image has been decoded.
    const std::vector<const char *> p = punterosXpm(lineas);
    // Decoding goes into a separate image, so lines that are not valid raise the error with the
    // receiver still intact.
    wxImage nueva;
    {
        // The inner block ends the silence before the error below is raised, so only the toolkit's
        // decoding messages are lost.
        wxLogNull sinRegistro;
        nueva = wxImage(p.data());
    }
    if (!nueva.IsOk()) xpmNoValido();
    i = nueva;
    m.sinResultado();
}

// ---- the runtime's one list of image handlers ----

void obtManejadores() {
    Metodo m;
    // The list belongs to the toolkit, so it is given as a reference and not as a new object the
    // instance would own.
    m.devolverRef(clase::wxlist, &wxImage::GetHandlers());
}

// A handler is a toolkit object that no script class makes; Nothing changes nothing.
template <void (*agregar)(wxImageHandler *)>
void agregarManejador() {
    Metodo m;
    // The template argument decides the place: AddHandler puts it at the end of the list,
    // InsertHandler at the front, where it is tried first. The toolkit owns the handler from then
    // on.
    if (auto *h = m.objeto<wxImageHandler>(1, clase::wximagehandler)) agregar(h);
    m.sinResultado();
}

void quitarManejador() {
    Metodo m;
    // The toolkit also deletes the handler it removes; the answer is 0 when none has that name.
    m.devolverBandera(wxImage::RemoveHandler(aWx(m.texto(1))));
}

void manejadoresEstandar() {
    Metodo m;
    wxImage::InitStandardHandlers();
    m.sinResultado();
}

void limpiarManejadores() {
    Metodo m;
    // Deletes the handlers for the whole program, not just for this instance: until some are added
    // again, SaveFile finds none and savefile answers 0.
    wxImage::CleanUpHandlers();
    m.sinResultado();
}

}  // namespace

// Holds finalize and the copying `new`; the other ways to construct are in the small tables below.
// setmaskcolour and setmaskcolor are two spellings of one function.
const MiembroClase kMiembrosImagenBase[] = {
    {"finalize", liberarNativo<wxImage>, 0, 0, ""},
    {"new", nuevaCopia, 1, 1, "imagen as zsimagenbase"},
    {"cargarfichero", cargarFichero, 1, 2, "fichero as string, tipo as integer"},
    {"loadmimefile", cargarMime, 2, 2, "fichero as string, mimetype as string"},
    {"savefile", guardarFichero, 2, 2, "fichero as string, tipo as integer"},
    {"savemimefile", guardarMime, 2, 2, "fichero as string, mimetype as string"},
    {"ok", ok, 0, 0, ""},
    {"hasmask", tieneMascara, 0, 0, ""},
    {"getwidth", medida<&wxImage::GetWidth>, 0, 0, ""},
    {"getheight", medida<&wxImage::GetHeight>, 0, 0, ""},
    {"getred", pixel<&wxImage::GetRed>, 2, 2, "x as integer, y as integer"},
    {"getgreen", pixel<&wxImage::GetGreen>, 2, 2, "x as integer, y as integer"},
    {"getblue", pixel<&wxImage::GetBlue>, 2, 2, "x as integer, y as integer"},
    {"setrgb", estRgb, 5, 5, "x as integer, y as integer, r as integer, g as integer, b as integer"},
    {"replace", reemplazar, 6, 6,
     "r1 as integer, g1 as integer, b1 as integer, r2 as integer, g2 as integer, b2 as integer"},
    {"getmaskred", mascara<&wxImage::GetMaskRed>, 0, 0, ""},
    {"getmaskgreen", mascara<&wxImage::GetMaskGreen>, 0, 0, ""},
    {"getmaskblue", mascara<&wxImage::GetMaskBlue>, 0, 0, ""},
    {"setmask", estMascara, 0, 1, "mascara as integer"},
    {"setmaskcolour", estColorMascara, 3, 3, "r as integer, g as integer, b as integer"},
    {"setmaskcolor", estColorMascara, 3, 3, "r as integer, g as integer, b as integer"},
    {"copy", copiar, 0, 0, ""},
    {"getsubimage", subimagen, 1, 1, "rect as zsrect"},
    {"scale", escalar, 2, 2, "ancho as integer, alto as integer"},
    {"mirror", espejo, 0, 1, "horizontal as integer"},
    {"rotate90", rotar90, 0, 1, "horario as integer"},
    {"rotate", rotar, 2, 4, "angulo as number, centro as zspunto, interpolar as integer, desplazamiento as zspunto"},
    {"converttobitmap", aBitmap, 0, 0, ""},
    {"getpalette", obtPaleta, 0, 0, ""},
    {"setpalette", estPaleta, 1, 1, "paleta as wxpalette"},
    {"getdata", obtDatos, 0, 0, ""},
    {"setdata", estDatos, 1, 1, "datos as zsimagenbase"},
    {"xpmaimagen", xpmAImagen, 1, 0, "lineas as table"},
    {"gethandlers", obtManejadores, 0, 0, ""},
    {"addhandler", agregarManejador<&wxImage::AddHandler>, 1, 1, "manejador as wximagehandler"},
    {"inserthandler", agregarManejador<&wxImage::InsertHandler>, 1, 1, "manejador as wximagehandler"},
    {"removehandler", quitarManejador, 1, 1, "nombre as string"},
    {"initstandardhandlers", manejadoresEstandar, 0, 0, ""},
    {"cleanuphandlers", limpiarManejadores, 0, 0, ""},
    {},
};

// Each construction table has a single `new` with its own argument list, and all of them bind a
// plain wxImage, so the methods above work on any of these instances.
const MiembroClase kImagenVacia[] = {{"new", nuevaVacia, 0, 0, ""}, {}};

const MiembroClase kImagenDeFichero[] = {{"new", nuevaDeFichero, 1, 2, "fichero as string, tipo as integer"}, {}};

const MiembroClase kImagenDeTamano[] = {{"new", nuevaDeTamano, 2, 2, "ancho as integer, alto as integer"}, {}};

const MiembroClase kImagenDeBitmap[] = {{"new", nuevaDeBitmap, 1, 1, "bitmap as wxbitmap"}, {}};

// The fourth argument, estatico, is accepted but not read: the bytes are copied whatever it says.
const MiembroClase kImagenDeDatos[] = {
    {"new", nuevaDeDatos, 3, 4, "ancho as integer, alto as integer, datos as zsimagenbase, estatico as integer"},
    {},
};
