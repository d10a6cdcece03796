// The drawing tools of the toolkit wrapper classes: pens, brushes, the brush list, palettes
// and bitmaps with their construction classes, and the records of the colour and font
// dialogs. The device contexts that use them are in lienzo.cpp.
//
// Natives: wxPen *, wxBrush *, wxBrushList *, wxPalette *, wxBitmap *, wxColourData *, and a
// DatosFuente for wxfontdata; each owned by its instance. The toolkit shares the data of
// pens, brushes, palettes and bitmaps, so a getter that gives one of them (or a colour) gives
// a new copy: releasing it never touches the owner, and it never outlives what it came from.
// Numbers that mean styles pass through the tables of player/tablas_wx.h.

#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colourdata.h>
#include <wx/colour.h>
#include <wx/fontdata.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/palette.h>
#include <wx/pen.h>

#include "engine/stack.h"
#include "player/imagenes.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/nativo.h"
#include "runtime/classes/tipos_bitmap.h"
#include "runtime/classes/valores.h"
#include "runtime/classes/xpm.h"

namespace {

// A toolkit colour of a name; an unknown name gives black.
wxColour colorDeNombre(std::string_view nombre) {
    // The toolkit also reads forms such as "#FF0000" here. Since a text it cannot read becomes
    // black, the constructors and setters that use this function get a valid colour and report no
    // error for a misspelt name.
    wxColour c(aWx(nombre));
    return c.IsOk() ? c : *wxBLACK;
}

const wxColour &colorArg(const Metodo &m, int i) { return m.valor<wxColour>(i, clase::zscolor); }

// The heap copy goes to the new script instance. Callers may therefore pass a temporary, as
// colorDe does, or a reference into a native that changes later.
void devolverColor(const Metodo &m, const wxColour &c) { m.devolverNuevo(clase::zscolor, new wxColour(c)); }

// ---- wxgdiobject ----

// The toolkit's drawing object with no data of any kind.
struct GdiVacio : wxGDIObject {
    // The base class leaves both functions pure, so they must exist before an object can be made.
    // Null is enough because this object has no data to create or copy.
    wxGDIRefData *CreateGDIRefData() const override { return nullptr; }
    wxGDIRefData *CloneGDIRefData(const wxGDIRefData *) const override { return nullptr; }
};

void gdiNuevo() {
    Metodo m;
    // Bound as a wxGDIObject *, the type that the finalize row of kMiembrosGdi releases. The base
    // destructor is virtual, so deleting through it destroys the derived object.
    m.enlazar(static_cast<wxGDIObject *>(new GdiVacio));
    m.sinResultado();
}

}  // namespace

// The empty row at the end closes the table, here and in the tables below; new rows go before it.
const MiembroClase kMiembrosGdi[] = {
    {"finalize", liberarNativo<wxGDIObject>, 0, 0, ""},
    {"new", gdiNuevo, 0, 0, ""},
    {},
};

namespace {

// ---- wxpen ----

template <class T, class... A>
void construir(const Metodo &m, A &&...a) {
    // Shared by most `new` methods here: T is built from the arguments already converted and bound
    // to the instance, which owns it from then on. T must be the type named in the finalize row of
    // the class, or the release would use the wrong type.
    m.enlazar(new T(std::forward<A>(a)...));
    m.sinResultado();
}

void lapizNuevo() {
    Metodo m;
    // A default wxPen has no data: `ok` gives false and the number getters give 0 until a setter
    // changes it.
    construir<wxPen>(m);
}
void lapizDeColor() {
    Metodo m;
    // The style number goes through estiloLapizWx on the way in, and lapizEstilo turns it back on
    // the way out. Both directions must use matching tables, or a script would not read back the
    // style it set.
    construir<wxPen>(m, colorArg(m, 1), m.entero(2), estiloLapizWx(m.entero(3)));
}
void lapizDeNombre() {
    Metodo m;
    // An unknown name still makes a valid pen, in black, because colorDeNombre falls back to that
    // colour.
    construir<wxPen>(m, colorDeNombre(m.texto(1)), m.entero(2), estiloLapizWx(m.entero(3)));
}
void lapizCopia() {
    Metodo m;
    // The copy shares its data with the source until one of them is changed; the toolkit then
    // separates them, so a setter on one leaves the other as it was.
    construir<wxPen>(m, m.valor<wxPen>(1, clase::wxpen));
}

// A getter of a number of a pen or brush: 0 for one without data (the toolkit asserts).
template <class T, int32_t (*leer)(const T &)>
void numeroDe() {
    // `leer` is a template argument, so each table row gets its own plain function without
    // arguments, the form the tables hold. The IsOk test comes before `leer` because the functions
    // below ask the toolkit directly. A width of 0 and a pen without data look alike to the
    // script; `ok` tells them apart.
    Metodo m;
    const T &o = m.yo<T>();
    m.devolverNumero(o.IsOk() ? static_cast<float>(leer(o)) : 0.0f);
}
// These readers are called through numeroDe, which has already tested the object. Toolkit enums
// become script numbers here; the width is a plain number and needs no table.
int32_t lapizCap(const wxPen &p) { return numeroCapLapiz(p.GetCap()); }
int32_t lapizJoin(const wxPen &p) { return numeroUnionLapiz(p.GetJoin()); }
int32_t lapizEstilo(const wxPen &p) { return numeroEstiloLapiz(p.GetStyle()); }
int32_t lapizAncho(const wxPen &p) { return p.GetWidth(); }
int32_t pincelEstilo(const wxBrush &b) { return numeroEstiloPincel(b.GetStyle()); }

template <class T>
void okDe() {
    // The one question that every native without data can answer; after a failed creation it is
    // how a script learns that the object is empty.
    Metodo m;
    m.devolverBandera(m.yo<T>().IsOk());
}

template <class T>
void colorDe() {
    Metodo m;
    const T &o = m.yo<T>();
    // Without data the script gets a new colour that is itself not valid, not a null object.
    devolverColor(m, o.IsOk() ? o.GetColour() : wxColour());
}

// A setter of one integer.
template <class T, void (*poner)(T &, int32_t)>
void enteroA() {
    // The counterpart of numeroDe, with one difference: IsOk is not tested, so a pen made by
    // lapizNuevo can be given its first values through these setters.
    Metodo m;
    poner(m.yo<T>(), m.entero(1));
    m.sinResultado();
}
// These adapters exist because the toolkit's setters take enums while enteroA passes an int32_t;
// each converts through its table and then sets.
void lapizEstCap(wxPen &p, int32_t n) { p.SetCap(capLapizWx(n)); }
void lapizEstJoin(wxPen &p, int32_t n) { p.SetJoin(unionLapizWx(n)); }
void lapizEstEstilo(wxPen &p, int32_t n) { p.SetStyle(estiloLapizWx(n)); }
void lapizEstAncho(wxPen &p, int32_t n) { p.SetWidth(n); }
void pincelEstEstilo(wxBrush &b, int32_t n) { b.SetStyle(estiloPincelWx(n)); }

template <class T>
void estColor() {
    Metodo m;
    // The toolkit takes the colour by value into the pen or brush, so a later change to the
    // script's colour object does not reach it.
    m.yo<T>().SetColour(colorArg(m, 1));
    m.sinResultado();
}
template <class T>
void estColorNombre() {
    Metodo m;
    // An unknown name sets black; it does not leave the earlier colour in place.
    m.yo<T>().SetColour(colorDeNombre(m.texto(1)));
    m.sinResultado();
}
template <class T>
void estColorRgb() {
    Metodo m;
    m.yo<T>().SetColour(colorScript(m.entero(1), m.entero(2), m.entero(3)));
    m.sinResultado();
}

}  // namespace

// Both spellings, colour and color, lead to the same function for the setters. A change to one row
// of such a pair must be made to the other as well.
const MiembroClase kMiembrosLapiz[] = {
    {"finalize", liberarNativo<wxPen>, 0, 0, ""},
    {"new", lapizNuevo, 0, 0, ""},
    {"getcap", numeroDe<wxPen, lapizCap>, 0, 0, ""},
    {"getjoin", numeroDe<wxPen, lapizJoin>, 0, 0, ""},
    {"getstyle", numeroDe<wxPen, lapizEstilo>, 0, 0, ""},
    {"getwidth", numeroDe<wxPen, lapizAncho>, 0, 0, ""},
    {"getcolour", colorDe<wxPen>, 0, 0, ""},
    {"ok", okDe<wxPen>, 0, 0, ""},
    {"setcap", enteroA<wxPen, lapizEstCap>, 1, 1, "cap as integer"},
    {"setjoin", enteroA<wxPen, lapizEstJoin>, 1, 1, "join as integer"},
    {"setstyle", enteroA<wxPen, lapizEstEstilo>, 1, 1, "estilo as integer"},
    {"setwidth", enteroA<wxPen, lapizEstAncho>, 1, 1, "ancho as integer"},
    {"setcolour", estColor<wxPen>, 1, 1, "color as zscolor"},
    {"setcolor", estColor<wxPen>, 1, 1, "color as zscolor"},
    {"setcolourstring", estColorNombre<wxPen>, 1, 1, "nombre as string"},
    {"setcolorstring", estColorNombre<wxPen>, 1, 1, "nombre as string"},
    {"setcolourrgb", estColorRgb<wxPen>, 3, 3, "r as integer, g as integer, b as integer"},
    {"setcolorrgb", estColorRgb<wxPen>, 3, 3, "r as integer, g as integer, b as integer"},
    {},
};

// Holds the constructor alone. What it builds is a wxPen, the same native that the methods and the
// finalize row of kMiembrosLapiz work on.
const MiembroClase kLapizDeColor[] = {
    {"new", lapizDeColor, 3, 3, "color as zscolor, ancho as integer, estilo as integer"}, {}};

const MiembroClase kLapizDeNombre[] = {
    {"new", lapizDeNombre, 3, 3, "nombre as string, ancho as integer, estilo as integer"}, {}};

const MiembroClase kLapizCopia[] = {{"new", lapizCopia, 1, 1, "lapiz as wxpen"}, {}};

namespace {

// ---- wxbrush ----

void pincelNuevo() {
    Metodo m;
    construir<wxBrush>(m, colorArg(m, 1), estiloPincelWx(m.entero(2)));
}
void pincelDeNombre() {
    Metodo m;
    construir<wxBrush>(m, colorDeNombre(m.texto(1)), estiloPincelWx(m.entero(2)));
}
void pincelDeBitmap() {
    Metodo m;
    const wxBitmap &b = m.valor<wxBitmap>(1, clase::wxbitmap);
    // A bitmap without data cannot serve as a pattern, so the result is a brush without data, for
    // which `ok` gives false.
    construir<wxBrush>(m, b.IsOk() ? wxBrush(b) : wxBrush());
}
void pincelCopia() {
    Metodo m;
    construir<wxBrush>(m, m.valor<wxBrush>(1, clase::wxbrush));
}

void pincelTrama() {
    Metodo m;
    const wxBrush &b = m.yo<wxBrush>();
    // GetStipple points into the brush's own data and is null when the brush has no pattern. The
    // script gets a separate bitmap in either case, an empty one when there was nothing to copy.
    const wxBitmap *t = b.IsOk() ? b.GetStipple() : nullptr;
    m.devolverNuevo(clase::wxbitmap, new wxBitmap(t ? *t : wxBitmap()));
}
void pincelEstTrama() {
    Metodo m;
    const wxBitmap &t = m.valor<wxBitmap>(1, clase::wxbitmap);
    // An empty bitmap changes nothing: the brush keeps the style and pattern it had.
    if (t.IsOk()) m.yo<wxBrush>().SetStipple(t);
    m.sinResultado();
}

}  // namespace

// The templates shared with wxpen are used here with wxBrush, so a change to colorDe, estColor or
// enteroA acts on both classes.
const MiembroClase kMiembrosPincel[] = {
    {"finalize", liberarNativo<wxBrush>, 0, 0, ""},
    {"new", pincelNuevo, 2, 2, "color as zscolor, estilo as integer"},
    {"getcolour", colorDe<wxBrush>, 0, 0, ""},
    {"getcolor", colorDe<wxBrush>, 0, 0, ""},
    {"getstipple", pincelTrama, 0, 0, ""},
    {"getstyle", numeroDe<wxBrush, pincelEstilo>, 0, 0, ""},
    {"ok", okDe<wxBrush>, 0, 0, ""},
    {"setcolour", estColor<wxBrush>, 1, 1, "color as zscolor"},
    {"setcolor", estColor<wxBrush>, 1, 1, "color as zscolor"},
    {"setcolourstring", estColorNombre<wxBrush>, 1, 1, "nombre as string"},
    {"setcolorstring", estColorNombre<wxBrush>, 1, 1, "nombre as string"},
    {"setcolourrgb", estColorRgb<wxBrush>, 3, 3, "r as integer, g as integer, b as integer"},
    {"setcolorrgb", estColorRgb<wxBrush>, 3, 3, "r as integer, g as integer, b as integer"},
    {"setstipple", pincelEstTrama, 1, 1, "trama as wxbitmap"},
    {"setstyle", enteroA<wxBrush, pincelEstEstilo>, 1, 1, "estilo as integer"},
    {},
};

const MiembroClase kPincelDeNombre[] = {{"new", pincelDeNombre, 2, 2, "nombre as string, estilo as integer"}, {}};

const MiembroClase kPincelDeBitmap[] = {{"new", pincelDeBitmap, 1, 1, "trama as wxbitmap"}, {}};

const MiembroClase kPincelCopia[] = {{"new", pincelCopia, 1, 1, "pincel as wxbrush"}, {}};

namespace {

// ---- wxbrushlist: its brushes are given as copies ----

void listaPincelesNueva() {
    Metodo m;
    construir<wxBrushList>(m);
}
void buscarOCrearPincel() {
    Metodo m;
    // The list keeps ownership of the brush it finds or creates and gives null when it can make
    // none. Copying it means that the script's finalize deletes its own object and not the list's
    // entry, and that a setter on the copy leaves the cached brush alone.
    const wxBrush *b = m.yo<wxBrushList>().FindOrCreateBrush(colorArg(m, 1), estiloPincelWx(m.entero(2)));
    m.devolverNuevo(clase::wxbrush, new wxBrush(b ? *b : wxBrush()));
}

}  // namespace

const MiembroClase kMiembrosListaPinceles[] = {
    {"finalize", liberarNativo<wxBrushList>, 0, 0, ""},
    {"new", listaPincelesNueva, 0, 0, ""},
    {"findorcreatebrush", buscarOCrearPincel, 2, 2, "color as zscolor, estilo as integer"},
    {},
};

namespace {

// ---- wxpalette: entries from three native values of n bytes each ----

wxPalette paletaDe(const Metodo &m) {
    const int n = m.entero(1);
    const auto *r = static_cast<const unsigned char *>(direccionNativa(m.celda(2)));
    const auto *g = static_cast<const unsigned char *>(direccionNativa(m.celda(3)));
    const auto *b = static_cast<const unsigned char *>(direccionNativa(m.celda(4)));
    // The range is tested before the arrays are used: a palette entry is numbered by one byte, so
    // 256 is the most there can be. The arrays' lengths cannot be checked here; the caller must
    // supply at least n bytes in each, so n = 16 reads bytes 0 to 15 of all three.
    if (n < 1 || n > 256 || !r || !g || !b) return wxPalette();
    return wxPalette(n, r, g, b);
}
void paletaNueva() {
    Metodo m;
    construir<wxPalette>(m, paletaDe(m));
}
void paletaCrear() {
    Metodo m;
    wxPalette &p = m.yo<wxPalette>();
    // The old palette is replaced even when the arguments are refused: with n = 0 paletaDe gives
    // an empty palette, the instance loses its entries and the script gets false.
    p = paletaDe(m);
    m.devolverBandera(p.IsOk());
}
void paletaPixel() {
    Metodo m;
    const wxPalette &p = m.yo<wxPalette>();
    // Each component is cut to one byte, so 256 asks for 0 and -1 asks for 255. The result -1 for
    // a palette without data cannot be mistaken for an entry, as those count from 0.
    m.devolverNumero(p.IsOk() ? static_cast<float>(p.GetPixel(static_cast<unsigned char>(m.entero(1)),
                                                               static_cast<unsigned char>(m.entero(2)),
                                                               static_cast<unsigned char>(m.entero(3))))
                              : -1.0f);
}

}  // namespace

const MiembroClase kMiembrosPaleta[] = {
    {"finalize", liberarNativo<wxPalette>, 0, 0, ""},
    {"new", paletaNueva, 4, 4, "n as integer, rojo as object, verde as object, azul as object"},
    {"create", paletaCrear, 4, 4, "n as integer, rojo as object, verde as object, azul as object"},
    {"getpixel", paletaPixel, 3, 3, "r as integer, g as integer, b as integer"},
    {"ok", okDe<wxPalette>, 0, 0, ""},
    {},
};

namespace {

// ---- wxbitmap ----

// A new bitmap of that size (the screen's depth for -1); a side below 1 gives none.
wxBitmap *bitmapDeTamano(const Metodo &m) {
    const int ancho = m.entero(1), alto = m.entero(2);
    const int prof = m.dado(3) ? m.entero(3) : -1;
    // Tested before the toolkit sees the size. The caller still receives an object, so bitmapNuevo
    // has something to bind and bitmapCrear something to assign; 0 x 10 gives a bitmap for which
    // `ok` is false.
    if (ancho < 1 || alto < 1) return new wxBitmap();
    return new wxBitmap(ancho, alto, prof);
}
void bitmapNuevo() {
    Metodo m;
    // Bound directly and not through construir, because bitmapDeTamano already returns an object
    // on the heap and the instance takes that one.
    m.enlazar(bitmapDeTamano(m));
    m.sinResultado();
}
void bitmapCopia() {
    Metodo m;
    construir<wxBitmap>(m, m.valor<wxBitmap>(1, clase::wxbitmap));
}
void bitmapCrear() {
    Metodo m;
    wxBitmap &b = m.yo<wxBitmap>();
    std::unique_ptr<wxBitmap> nuevo(bitmapDeTamano(m));
    // Assignment shares the new data with the instance's bitmap, so the temporary can be deleted
    // at the end of the function without taking the pixels along. A refused size empties the
    // instance: the earlier picture is gone and the result is false.
    b = *nuevo;
    m.devolverBandera(b.IsOk());
}

template <int (wxBitmap::*leer)() const>
void bitmapMedida() {
    Metodo m;
    const wxBitmap &b = m.yo<wxBitmap>();
    // `leer` is a pointer to a member function, hence the (b.*leer)() form. An empty bitmap has no
    // measures to ask for and gives 0.
    m.devolverNumero(b.IsOk() ? static_cast<float>((b.*leer)()) : 0.0f);
}

// Set through the toolkit's base class (this toolkit marks its own forms as old).
template <void (wxBitmapBase::*poner)(int)>
void bitmapEstMedida() {
    Metodo m;
    wxBitmap &b = m.yo<wxBitmap>();
    // The cast makes the call match the base class pointer in the template argument. On an empty
    // bitmap the call is skipped without an error.
    if (b.IsOk()) (static_cast<wxBitmapBase &>(b).*poner)(m.entero(1));
    m.sinResultado();
}

// The mask belongs to the bitmap: the instance refers to it and never frees it.
void bitmapMascara() {
    Metodo m;
    const wxBitmap &b = m.yo<wxBitmap>();
    // Unlike the getters that copy, this one uses devolverRef. A bitmap without data or without a
    // mask passes null on.
    m.devolverRef(clase::wxmask, b.IsOk() ? b.GetMask() : nullptr);
}
// The bitmap takes a copy of the mask given (the given one stays its owner's).
void bitmapEstMascara() {
    Metodo m;
    wxBitmap &b = m.yo<wxBitmap>();
    const wxMask *mascara = m.objeto<wxMask>(1, clase::wxmask);
    // SetMask takes ownership of the pointer, so it must get an object of its own: passing the
    // script's mask would have two owners delete it. No mask given removes the present one.
    if (b.IsOk()) b.SetMask(mascara ? new wxMask(*mascara) : nullptr);
    m.sinResultado();
}

void bitmapPaleta() {
    Metodo m;
    const wxBitmap &b = m.yo<wxBitmap>();
    // A bitmap may be valid and still have no palette, so null is tested apart from IsOk. The
    // script then receives an empty palette, for which `ok` gives false.
    const wxPalette *p = b.IsOk() ? b.GetPalette() : nullptr;
    m.devolverNuevo(clase::wxpalette, new wxPalette(p ? *p : wxPalette()));
}

void bitmapParte() {
    Metodo m;
    const wxBitmap &b = m.yo<wxBitmap>();
    const Rect &r = m.valor<Rect>(1, clase::zsrect);
    // The whole rectangle must lie inside; it is not clipped. In a bitmap 100 wide, x = 90 with
    // width 10 fits (100 <= 100), while width 11 gives 101 and so an empty bitmap. The sums are
    // made in 64 bits because x = 2147483647 plus 1 would overflow an int and could pass the test.
    // IsOk comes first, since the measures need a bitmap with data.
    const bool cabe = b.IsOk() && r.ancho > 0 && r.alto > 0 && r.x >= 0 && r.y >= 0 &&
                      int64_t{r.x} + r.ancho <= b.GetWidth() && int64_t{r.y} + r.alto <= b.GetHeight();
    m.devolverNuevo(clase::wxbitmap,
                    new wxBitmap(cabe ? b.GetSubBitmap(wxRect(r.x, r.y, r.ancho, r.alto)) : wxBitmap()));
}

void bitmapCargar() {
    Metodo m;
    wxBitmap &b = m.yo<wxBitmap>();
    wxImage imagen;
    const bool leida = leerImagen(std::string(m.texto(1)), imagen, tipoBitmapWx(m.entero(2)));
    // Assigned after a successful read, so a file that cannot be read leaves the instance's
    // picture as it was; bitmapCrear, in contrast, replaces it even on failure.
    if (leida) b = wxBitmap(imagen);
    m.devolverBandera(leida && b.IsOk());
}

void bitmapGuardar() {
    Metodo m;
    const wxBitmap &b = m.yo<wxBitmap>();
    const wxPalette *p = m.dado(3) ? m.objeto<wxPalette>(3, clase::wxpalette) : nullptr;
    // Silences the toolkit's log until the function returns: a failed save reaches the script as
    // false, without a message from the toolkit as well.
    wxLogNull sinRegistro;
    m.devolverBandera(b.IsOk() && b.SaveFile(aWx(m.texto(1)), tipoBitmapWx(m.entero(2)), p));
}

void xpmABitmap() {
    Metodo m;
    wxBitmap &b = m.yo<wxBitmap>();
    const std::vector<std::string> lineas = lineasXpm(m.celda(1));
    // These pointers lead into the strings of `lineas`, which must stay alive and unchanged until
    // the bitmap has been built from them.
    const std::vector<const char *> p = punterosXpm(lineas);
    wxBitmap nuevo;
    {
        // The inner block ends the silence before xpmNoValido is called, so it covers the
        // toolkit's parsing alone.
        wxLogNull sinRegistro;
        nuevo = wxBitmap(p.data());
    }
    if (!nuevo.IsOk()) xpmNoValido();
    // The instance's bitmap is replaced last, from a picture already found valid, so the parsing
    // works on a separate object.
    b = nuevo;
    m.sinResultado();
}

}  // namespace

// `new` and `create` share bitmapDeTamano: the first binds a new native to the instance, the
// second changes the contents of the one already bound.
const MiembroClase kMiembrosBitmap[] = {
    {"finalize", liberarNativo<wxBitmap>, 0, 0, ""},
    {"new", bitmapNuevo, 2, 1, "ancho as integer, alto as integer, profundidad as integer"},
    {"create", bitmapCrear, 2, 3, "ancho as integer, alto as integer, profundidad as integer"},
    {"getdepth", bitmapMedida<&wxBitmap::GetDepth>, 0, 0, ""},
    {"getheight", bitmapMedida<&wxBitmap::GetHeight>, 0, 0, ""},
    {"getwidth", bitmapMedida<&wxBitmap::GetWidth>, 0, 0, ""},
    {"getmask", bitmapMascara, 0, 0, ""},
    {"getpalette", bitmapPaleta, 0, 0, ""},
    {"getsubbitmap", bitmapParte, 1, 1, "rect as zsrect"},
    {"loadfile", bitmapCargar, 2, 2, "fichero as string, tipo as integer"},
    {"ok", okDe<wxBitmap>, 0, 0, ""},
    {"savefile", bitmapGuardar, 2, 3, "fichero as string, tipo as integer, paleta as wxpalette"},
    {"setdepth", bitmapEstMedida<&wxBitmapBase::SetDepth>, 1, 1, "profundidad as integer"},
    {"setheight", bitmapEstMedida<&wxBitmapBase::SetHeight>, 1, 1, "alto as integer"},
    {"setwidth", bitmapEstMedida<&wxBitmapBase::SetWidth>, 1, 1, "ancho as integer"},
    {"setmask", bitmapEstMascara, 1, 1, "mascara as wxmask"},
    {"xpmabitmap", xpmABitmap, 1, 0, "lineas as table"},
    {},
};

const MiembroClase kBitmapCopia[] = {{"new", bitmapCopia, 1, 1, "bitmap as wxbitmap"}, {}};

const MiembroClase kBitmapVacio[] = {
    {"new", bitmapNuevo, 2, 3, "ancho as integer, alto as integer, profundidad as integer"}, {}};

namespace {

// ---- wxcolourdata ----

void datosColorNuevos() {
    Metodo m;
    construir<wxColourData>(m);
}
// `wxcolordata` on an instance: the constructor again.
void datosColorDeNuevo() {
    Metodo m;
    // Assigns over the bound object, so the instance keeps the same native. The colour, the custom
    // colours and the full-dialog flag all return to their defaults.
    m.yo<wxColourData>() = wxColourData();
    m.sinResultado();
}
void datosColorCompleto() {
    Metodo m;
    m.devolverBandera(m.yo<wxColourData>().GetChooseFull());
}
void datosColorEstCompleto() {
    Metodo m;
    m.yo<wxColourData>().SetChooseFull(m.bandera(1));
    m.sinResultado();
}
void datosColorColor() {
    Metodo m;
    devolverColor(m, m.yo<wxColourData>().GetColour());
}
void datosColorEstColor() {
    Metodo m;
    m.yo<wxColourData>().SetColour(colorArg(m, 1));
    m.sinResultado();
}
// The limit comes from the toolkit's own constant, so the test follows the size of its array. Both
// custom colour methods must ask it first, as they pass the index on to that array.
bool indicePersonal(int i) { return i >= 0 && i < static_cast<int>(wxColourData::NUM_CUSTOM); }
// An index outside 0-15 gives nothing.
void datosColorPersonal() {
    Metodo m;
    const int i = m.entero(1);
    // No colour object is made in this case: the script gets no result, where a valid index whose
    // colour was not set still gives an object.
    if (!indicePersonal(i)) return m.sinResultado();
    devolverColor(m, m.yo<wxColourData>().GetCustomColour(i));
}
void datosColorEstPersonal() {
    Metodo m;
    const int i = m.entero(1);
    const wxColour &c = colorArg(m, 2);
    // An index outside the range is ignored and the stored colours stay as they were. The colour
    // argument is read before this test, so it is converted even when the index is refused.
    if (indicePersonal(i)) m.yo<wxColourData>().SetCustomColour(i, c);
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosDatosColor[] = {
    {"finalize", liberarNativo<wxColourData>, 0, 0, ""},
    {"new", datosColorNuevos, 0, 0, ""},
    {"wxcolordata", datosColorDeNuevo, 0, 0, ""},
    {"getchoosefull", datosColorCompleto, 0, 0, ""},
    {"getcolour", datosColorColor, 0, 0, ""},
    {"getcolor", datosColorColor, 0, 0, ""},
    {"getcustomcolour", datosColorPersonal, 1, 1, "indice as integer"},
    {"getcustomcolor", datosColorPersonal, 1, 1, "indice as integer"},
    {"setchoosefull", datosColorEstCompleto, 1, 1, "completo as integer"},
    {"setcolour", datosColorEstColor, 1, 1, "color as zscolor"},
    {"setcolor", datosColorEstColor, 1, 1, "color as zscolor"},
    {"setcustomcolour", datosColorEstPersonal, 2, 2, "indice as integer, color as zscolor"},
    {"setcustomcolor", datosColorEstPersonal, 2, 2, "indice as integer, color as zscolor"},
    {},
};

namespace {

// ---- wxfontdata: the fonts kept as scripts gave them ----

struct DatosFuente {
    // Each font is kept twice: in `datos` as the toolkit's font and beside it in the script's
    // form. The getters read the script's form, so a font does not have to be rebuilt from a
    // wxFont. Until a setter runs, they give a copy of the default values below.
    wxFontData datos;
    FuenteScript inicial{RegistroFuente{}, 0, true};
    FuenteScript elegida{RegistroFuente{}, 0, true};
};

void datosFuenteNuevos() {
    Metodo m;
    construir<DatosFuente>(m);
}
template <bool (wxFontData::*leer)() const>
void datosFuenteBandera() {
    Metodo m;
    // The flags live in the wxFontData alone, so the toolkit's defaults are what a script reads
    // before it sets them.
    m.devolverBandera((m.yo<DatosFuente>().datos.*leer)());
}
template <void (wxFontData::*poner)(bool)>
void datosFuenteEstBandera() {
    Metodo m;
    (m.yo<DatosFuente>().datos.*poner)(m.bandera(1));
    m.sinResultado();
}
void datosFuenteColor() {
    Metodo m;
    devolverColor(m, m.yo<DatosFuente>().datos.GetColour());
}
void datosFuenteEstColor() {
    Metodo m;
    m.yo<DatosFuente>().datos.SetColour(colorArg(m, 1));
    m.sinResultado();
}
template <FuenteScript DatosFuente::*cual>
void datosFuenteFuente() {
    Metodo m;
    // `cual` selects the initial or the chosen font at compile time. The script gets a copy, so
    // changing that font object does not change the record; it has to be set again.
    m.devolverNuevo(clase::zsfuente, new FuenteScript(m.yo<DatosFuente>().*cual));
}
template <FuenteScript DatosFuente::*cual, void (wxFontData::*poner)(const wxFont &)>
void datosFuenteEstFuente() {
    Metodo m;
    DatosFuente &d = m.yo<DatosFuente>();
    // Both forms must change together, or the getters would report a font that the toolkit's
    // record does not hold. The conversion reads the copy just stored, so the two come from the
    // same value. In a table row, `cual` and `poner` must name the same font: `elegida` goes with
    // SetChosenFont, `inicial` with SetInitialFont.
    d.*cual = m.valor<FuenteScript>(1, clase::zsfuente);
    (d.datos.*poner)(fuenteWx(d.*cual));
    m.sinResultado();
}
void datosFuenteRango() {
    Metodo m;
    // The smallest size comes first, then the largest. They are kept in the wxFontData, and no row
    // of the table reads them back.
    m.yo<DatosFuente>().datos.SetRange(m.entero(1), m.entero(2));
    m.sinResultado();
}

}  // namespace

const MiembroClase kMiembrosDatosFuente[] = {
    {"finalize", liberarNativo<DatosFuente>, 0, 0, ""},
    {"new", datosFuenteNuevos, 0, 0, ""},
    {"enableeffects", datosFuenteEstBandera<&wxFontData::EnableEffects>, 1, 1, "efectos as integer"},
    {"getallowsymbols", datosFuenteBandera<&wxFontData::GetAllowSymbols>, 0, 0, ""},
    {"getenableeffects", datosFuenteBandera<&wxFontData::GetEnableEffects>, 0, 0, ""},
    {"getshowhelp", datosFuenteBandera<&wxFontData::GetShowHelp>, 0, 0, ""},
    {"getcolour", datosFuenteColor, 0, 0, ""},
    {"getcolor", datosFuenteColor, 0, 0, ""},
    {"getchosenfont", datosFuenteFuente<&DatosFuente::elegida>, 0, 0, ""},
    {"getinitialfont", datosFuenteFuente<&DatosFuente::inicial>, 0, 0, ""},
    {"setallowsymbols", datosFuenteEstBandera<&wxFontData::SetAllowSymbols>, 1, 1, "simbolos as integer"},
    {"setshowhelp", datosFuenteEstBandera<&wxFontData::SetShowHelp>, 1, 1, "ayuda as integer"},
    {"setchosenfont", datosFuenteEstFuente<&DatosFuente::elegida, &wxFontData::SetChosenFont>, 1, 1,
     "fuente as zsfuente"},
    {"setinitialfont", datosFuenteEstFuente<&DatosFuente::inicial, &wxFontData::SetInitialFont>, 1, 1,
     "fuente as zsfuente"},
    {"setcolour", datosFuenteEstColor, 1, 1, "color as zscolor"},
    {"setrange", datosFuenteRango, 2, 2, "minimo as integer, maximo as integer"},
    {},
};
