// The device contexts of the toolkit wrapper classes: `wxdc` and its memory, window,
// client, paint and screen forms. A script draws into a `wxbitmap` through a `wxmemorydc`,
// or on a window through a client DC or, inside a connected paint handler, a paint DC.
//
// What a client or window DC draws outside a paint handler is the toolkit's to keep or lose:
// the window's next repaint paints over it (GTK keeps no picture of what was drawn). Scripts
// that want a lasting picture draw into a bitmap, or draw in a paint handler.
//
// The native of every DC class is a Lienzo: the toolkit DC and the font the script last set
// (the toolkit reports fonts in its own numbers; scripts get theirs back). The toolkit
// asserts on drawing with a DC that is not ok (a memory DC with no bitmap selected), so
// every method checks first and then does nothing or answers 0.
#include "runtime/classes/lienzo.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/icon.h>
#include <wx/region.h>
#include <wx/window.h>

#include "player/tablas_wx.h"
#include "player/texto_wx.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/envoltura.h"
#include "runtime/classes/miembros.h"
#include "runtime/classes/valores.h"

namespace {

struct Lienzo {
    std::unique_ptr<wxDC> dc;
    FuenteScript fuente{RegistroFuente{}, 0, true};
    // A DC the toolkit owns (an event's) is borrowed, never deleted here.
    bool prestado = false;
    Lienzo() = default;
    Lienzo(const Lienzo &) = delete;
    Lienzo &operator=(const Lienzo &) = delete;
    ~Lienzo() {
        if (prestado) (void)dc.release();
    }
};

// The DC of Me when it can draw; null otherwise.
wxDC *dcDe(const Metodo &m) {
    Lienzo &l = m.yo<Lienzo>();
    return l.dc && l.dc->IsOk() ? l.dc.get() : nullptr;
}

void crear(const Metodo &m, wxDC *dc) {
    auto *l = new Lienzo;
    l->dc.reset(dc);
    m.enlazar(l);
    m.sinResultado();
}

using Accion = void (*)(wxDC &, const Metodo &);
using Lectura = float (*)(wxDC &, const Metodo &);

// A method that draws or sets: nothing when the DC cannot draw.
template <Accion f>
void accion() {
    Metodo m;
    if (wxDC *d = dcDe(m)) f(*d, m);
    m.sinResultado();
}
// A method that answers a number: 0 when the DC cannot draw.
template <Lectura f>
void lectura() {
    Metodo m;
    wxDC *d = dcDe(m);
    m.devolverNumero(d ? f(*d, m) : 0.0f);
}

float num(wxCoord c) { return static_cast<float>(c); }
int en(const Metodo &m, int i) { return m.entero(i); }

// ---- no argument ----
void nada(wxDC &, const Metodo &) {}
void limpiar(wxDC &d, const Metodo &) { d.Clear(); }
void quitarRecorte(wxDC &d, const Metodo &) { d.DestroyClippingRegion(); }
void finDoc(wxDC &d, const Metodo &) { d.EndDoc(); }
void finPagina(wxDC &d, const Metodo &) { d.EndPage(); }
void inicioPagina(wxDC &d, const Metodo &) { d.StartPage(); }
void reiniciarCaja(wxDC &d, const Metodo &) { d.ResetBoundingBox(); }

void ok() {
    Metodo m;
    m.devolverBandera(dcDe(m) != nullptr);
}
float modoFondo(wxDC &d, const Metodo &) { return static_cast<float>(d.GetBackgroundMode()); }
float altoCaracter(wxDC &d, const Metodo &) { return num(d.GetCharHeight()); }
float anchoCaracter(wxDC &d, const Metodo &) { return num(d.GetCharWidth()); }
float funcionLogica(wxDC &d, const Metodo &) { return static_cast<float>(numeroFuncionLogica(d.GetLogicalFunction())); }
float modoMapa(wxDC &d, const Metodo &) { return static_cast<float>(d.GetMapMode()); }
float minX(wxDC &d, const Metodo &) { return num(d.MinX()); }
float minY(wxDC &d, const Metodo &) { return num(d.MinY()); }
float maxX(wxDC &d, const Metodo &) { return num(d.MaxX()); }
float maxY(wxDC &d, const Metodo &) { return num(d.MaxY()); }

// ---- coordinates ----
void cajaPunto(wxDC &d, const Metodo &m) { d.CalcBoundingBox(en(m, 1), en(m, 2)); }
void cruz(wxDC &d, const Metodo &m) { d.CrossHair(en(m, 1), en(m, 2)); }
void punto(wxDC &d, const Metodo &m) { d.DrawPoint(en(m, 1), en(m, 2)); }
void origen(wxDC &d, const Metodo &m) { d.SetDeviceOrigin(en(m, 1), en(m, 2)); }
void escala(wxDC &d, const Metodo &m) { d.SetUserScale(m.real(1), m.real(2)); }
void marca(wxDC &d, const Metodo &m) { d.DrawCheckMark(en(m, 1), en(m, 2), en(m, 3), en(m, 4)); }
void elipse(wxDC &d, const Metodo &m) { d.DrawEllipse(en(m, 1), en(m, 2), en(m, 3), en(m, 4)); }
void linea(wxDC &d, const Metodo &m) { d.DrawLine(en(m, 1), en(m, 2), en(m, 3), en(m, 4)); }
void rectangulo(wxDC &d, const Metodo &m) { d.DrawRectangle(en(m, 1), en(m, 2), en(m, 3), en(m, 4)); }
void recorteXy(wxDC &d, const Metodo &m) { d.SetClippingRegion(en(m, 1), en(m, 2), en(m, 3), en(m, 4)); }
float dispALogX(wxDC &d, const Metodo &m) { return num(d.DeviceToLogicalX(en(m, 1))); }
float dispALogY(wxDC &d, const Metodo &m) { return num(d.DeviceToLogicalY(en(m, 1))); }
float dispALogXRel(wxDC &d, const Metodo &m) { return num(d.DeviceToLogicalXRel(en(m, 1))); }
float dispALogYRel(wxDC &d, const Metodo &m) { return num(d.DeviceToLogicalYRel(en(m, 1))); }
float logADispX(wxDC &d, const Metodo &m) { return num(d.LogicalToDeviceX(en(m, 1))); }
float logADispY(wxDC &d, const Metodo &m) { return num(d.LogicalToDeviceY(en(m, 1))); }
float logADispXRel(wxDC &d, const Metodo &m) { return num(d.LogicalToDeviceXRel(en(m, 1))); }
float logADispYRel(wxDC &d, const Metodo &m) { return num(d.LogicalToDeviceYRel(en(m, 1))); }
void estModoFondo(wxDC &d, const Metodo &m) { d.SetBackgroundMode(en(m, 1)); }

// ---- tools ----
void estFondo(wxDC &d, const Metodo &m) { d.SetBackground(m.valor<wxBrush>(1, clase::wxbrush)); }
void estPincel(wxDC &d, const Metodo &m) { d.SetBrush(m.valor<wxBrush>(1, clase::wxbrush)); }
void estLapiz(wxDC &d, const Metodo &m) { d.SetPen(m.valor<wxPen>(1, clase::wxpen)); }
void estPaleta(wxDC &d, const Metodo &m) {
    const wxPalette &p = m.valor<wxPalette>(1, clase::wxpalette);
    if (p.IsOk()) d.SetPalette(p);
}
void estFondoTexto(wxDC &d, const Metodo &m) { d.SetTextBackground(m.valor<wxColour>(1, clase::zscolor)); }
void estFrenteTexto(wxDC &d, const Metodo &m) { d.SetTextForeground(m.valor<wxColour>(1, clase::zscolor)); }
void estRecorte(wxDC &d, const Metodo &m) {
    if (const wxRegion *r = m.objeto<wxRegion>(1, clase::wxregion)) d.SetDeviceClippingRegion(*r);
}
void marcaRect(wxDC &d, const Metodo &m) {
    const Rect &r = m.valor<Rect>(1, clase::zsrect);
    d.DrawCheckMark(wxRect(r.x, r.y, r.ancho, r.alto));
}

void estFuente() {
    Metodo m;
    Lienzo &l = m.yo<Lienzo>();
    const FuenteScript &f = m.valor<FuenteScript>(1, clase::zsfuente);
    l.fuente = f;
    if (wxDC *d = dcDe(m)) d->SetFont(fuenteWx(f));
    m.sinResultado();
}
void obtFuente() {
    Metodo m;
    m.devolverNuevo(clase::zsfuente, new FuenteScript(m.yo<Lienzo>().fuente));
}

// The DC's own tools, given as copies (the toolkit shares their data); an empty one when
// the DC cannot draw.
template <class T, const T &(wxDC::*leer)() const, clase::Id c>
void herramienta() {
    Metodo m;
    wxDC *d = dcDe(m);
    m.devolverNuevo(c, new T(d ? (d->*leer)() : T()));
}

// ---- several numbers ----
struct Cuatro {
    float a = 0, b = 0, c = 0, d = 0;
};
Cuatro tamano(wxDC &d) {
    wxCoord w = 0, h = 0;
    d.GetSize(&w, &h);
    return {num(w), num(h)};
}
Cuatro escalaUsuario(wxDC &d) {
    double x = 0, y = 0;
    d.GetUserScale(&x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}
Cuatro cajaRecorte(wxDC &d) {
    wxCoord x = 0, y = 0, w = 0, h = 0;
    d.GetClippingBox(&x, &y, &w, &h);
    return {num(x), num(y), num(w), num(h)};
}
// All values, or the one at `cual` (1 the first); n the number of values.
template <Cuatro (*f)(wxDC &), int n, int cual>
void varios() {
    Metodo m;
    wxDC *d = dcDe(m);
    const Cuatro v = d ? f(*d) : Cuatro{};
    const float todos[] = {v.a, v.b, v.c, v.d};
    if (cual > 0) return m.devolverNumero(todos[cual - 1]);
    if (n == 2) return m.devolverNumeros({v.a, v.b});
    m.devolverNumeros({v.a, v.b, v.c, v.d});
}

// ---- rows of their own ----
void copiarDe() {
    Metodo m;
    wxDC *d = dcDe(m);
    Lienzo *fuente = m.objeto<Lienzo>(5, clase::wxdc);
    wxDC *origen = fuente && fuente->dc && fuente->dc->IsOk() ? fuente->dc.get() : nullptr;
    const bool hecho = d && origen &&
                       d->Blit(en(m, 1), en(m, 2), en(m, 3), en(m, 4), origen, en(m, 6), en(m, 7),
                               funcionLogicaWx(m.dado(8) ? en(m, 8) : 5), m.dado(9) && m.bandera(9));
    m.devolverBandera(hecho);
}
void arco(wxDC &d, const Metodo &m) { d.DrawArc(en(m, 1), en(m, 2), en(m, 3), en(m, 4), en(m, 5), en(m, 6)); }
void dibujarBitmap(wxDC &d, const Metodo &m) {
    const wxBitmap &b = m.valor<wxBitmap>(1, clase::wxbitmap);
    if (b.IsOk()) d.DrawBitmap(b, en(m, 2), en(m, 3), m.bandera(4));
}
void arcoEliptico(wxDC &d, const Metodo &m) {
    d.DrawEllipticArc(en(m, 1), en(m, 2), en(m, 3), en(m, 4), m.real(5), m.real(6));
}
void icono(wxDC &d, const Metodo &m) {
    const wxIcon *i = m.objeto<wxIcon>(1, clase::wxicon);
    if (i && i->IsOk()) d.DrawIcon(*i, en(m, 2), en(m, 3));
}
// The points argument is taken and ignored: the toolkit gets only the one point (0, 0)
// moved by the offsets, when the count asks for any. This toolkit asserts on a line or a
// polygon of fewer than two points, so that point is drawn as a point with the pen.
void unPunto(wxDC &d, const Metodo &m) {
    if (en(m, 1) >= 1) d.DrawPoint(m.dado(3) ? en(m, 3) : 0, m.dado(4) ? en(m, 4) : 0);
}
void textoRotado(wxDC &d, const Metodo &m) { d.DrawRotatedText(aWx(m.texto(1)), en(m, 2), en(m, 3), m.real(4)); }
void rectanguloRedondo(wxDC &d, const Metodo &m) {
    d.DrawRoundedRectangle(en(m, 1), en(m, 2), en(m, 3), en(m, 4), m.dado(5) ? m.real(5) : 20.0);
}
void texto(wxDC &d, const Metodo &m) { d.DrawText(aWx(m.texto(1)), en(m, 2), en(m, 3)); }
void rellenar(wxDC &d, const Metodo &m) {
    const wxColour &c = m.valor<wxColour>(3, clase::zscolor);
    const bool borde = m.dado(4) && en(m, 4) == 2;
    d.FloodFill(en(m, 1), en(m, 2), c, borde ? wxFLOOD_BORDER : wxFLOOD_SURFACE);
}

// A new colour; one whose ok is 0 when this DC cannot read its pixels.
void obtPixel() {
    Metodo m;
    wxDC *d = dcDe(m);
    wxColour c;
    if (!d || !d->GetPixel(en(m, 1), en(m, 2), &c)) c = wxColour();
    m.devolverNuevo(clase::zscolor, new wxColour(c));
}

// gettextextent*: width, height, descent or external leading of the text.
template <int cual>
void medidaTexto() {
    Metodo m;
    wxDC *d = dcDe(m);
    wxCoord v[4] = {};
    if (d) {
        const wxString t = aWx(m.texto(1));
        if (m.dado(2)) {
            const wxFont f = fuenteWx(m.valor<FuenteScript>(2, clase::zsfuente));
            d->GetTextExtent(t, &v[0], &v[1], &v[2], &v[3], f.IsOk() ? &f : nullptr);
        } else {
            d->GetTextExtent(t, &v[0], &v[1], &v[2], &v[3]);
        }
    }
    m.devolverNumero(num(v[cual]));
}

void inicioDoc() {
    Metodo m;
    wxDC *d = dcDe(m);
    m.devolverBandera(d && d->StartDoc(aWx(m.texto(1))));
}

const char *const kXy = "x as integer, y as integer";
const char *const kRect = "x as integer, y as integer, ancho as integer, alto as integer";

}  // namespace

const MiembroClase kMiembrosDc[] = {
    {"finalize", liberarNativo<Lienzo>, 0, 0, ""},
    // This toolkit draws without these brackets.
    {"begindrawing", accion<nada>, 0, 0, ""},
    {"enddrawing", accion<nada>, 0, 0, ""},
    {"clear", accion<limpiar>, 0, 0, ""},
    {"destroyclippingregion", accion<quitarRecorte>, 0, 0, ""},
    {"enddoc", accion<finDoc>, 0, 0, ""},
    {"endpage", accion<finPagina>, 0, 0, ""},
    {"resetboundingbox", accion<reiniciarCaja>, 0, 0, ""},
    {"startpage", accion<inicioPagina>, 0, 0, ""},
    {"ok", ok, 0, 0, ""},
    {"getbackgroundmode", lectura<modoFondo>, 0, 0, ""},
    {"getcharheight", lectura<altoCaracter>, 0, 0, ""},
    {"getcharwidth", lectura<anchoCaracter>, 0, 0, ""},
    {"getlogicalfunction", lectura<funcionLogica>, 0, 0, ""},
    {"getmapmode", lectura<modoMapa>, 0, 0, ""},
    {"minx", lectura<minX>, 0, 0, ""},
    {"miny", lectura<minY>, 0, 0, ""},
    {"maxx", lectura<maxX>, 0, 0, ""},
    {"maxy", lectura<maxY>, 0, 0, ""},
    {"calcboundingbox", accion<cajaPunto>, 2, 2, kXy},
    {"crosshair", accion<cruz>, 2, 2, kXy},
    {"drawpoint", accion<punto>, 2, 2, kXy},
    {"setdeviceorigin", accion<origen>, 2, 2, kXy},
    {"setuserscale", accion<escala>, 2, 2, "x as number, y as number"},
    {"drawcheckmark", accion<marca>, 4, 4, kRect},
    {"drawellipse", accion<elipse>, 4, 4, kRect},
    {"drawline", accion<linea>, 4, 4, "x1 as integer, y1 as integer, x2 as integer, y2 as integer"},
    {"drawrectangle", accion<rectangulo>, 4, 4, kRect},
    {"setclippingregionxy", accion<recorteXy>, 4, 4, kRect},
    {"devicetologicalx", lectura<dispALogX>, 1, 1, "x as integer"},
    {"devicetologicaly", lectura<dispALogY>, 1, 1, "y as integer"},
    {"devicetologicalxrel", lectura<dispALogXRel>, 1, 1, "x as integer"},
    {"devicetologicalyrel", lectura<dispALogYRel>, 1, 1, "y as integer"},
    {"logicaltodevicex", lectura<logADispX>, 1, 1, "x as integer"},
    {"logicaltodevicey", lectura<logADispY>, 1, 1, "y as integer"},
    {"logicaltodevicexrel", lectura<logADispXRel>, 1, 1, "x as integer"},
    {"logicaltodeviceyrel", lectura<logADispYRel>, 1, 1, "y as integer"},
    {"setbackgroundmode", accion<estModoFondo>, 1, 1, "modo as integer"},
    {"setbackground", accion<estFondo>, 1, 1, "pincel as wxbrush"},
    {"setbrush", accion<estPincel>, 1, 1, "pincel as wxbrush"},
    {"setfont", estFuente, 1, 1, "fuente as zsfuente"},
    {"setpalette", accion<estPaleta>, 1, 1, "paleta as wxpalette"},
    {"setpen", accion<estLapiz>, 1, 1, "lapiz as wxpen"},
    {"settextbackground", accion<estFondoTexto>, 1, 1, "color as zscolor"},
    {"settextforeground", accion<estFrenteTexto>, 1, 1, "color as zscolor"},
    {"setclippingregion", accion<estRecorte>, 1, 1, "region as wxregion"},
    {"drawcheckmarkrect", accion<marcaRect>, 1, 1, "rect as zsrect"},
    // No script class builds a list of points: these take the list and draw nothing.
    {"drawsplinefromlist", accion<nada>, 1, 1, "puntos as wxlist"},
    {"getbackground", herramienta<wxBrush, &wxDC::GetBackground, clase::wxbrush>, 0, 0, ""},
    {"getbrush", herramienta<wxBrush, &wxDC::GetBrush, clase::wxbrush>, 0, 0, ""},
    {"getfont", obtFuente, 0, 0, ""},
    {"getpen", herramienta<wxPen, &wxDC::GetPen, clase::wxpen>, 0, 0, ""},
    {"gettextbackground", herramienta<wxColour, &wxDC::GetTextBackground, clase::zscolor>, 0, 0, ""},
    {"gettextforeground", herramienta<wxColour, &wxDC::GetTextForeground, clase::zscolor>, 0, 0, ""},
    {"getsize", varios<tamano, 2, 0>, 0, 0, ""},
    {"getsizex", varios<tamano, 2, 1>, 0, 0, ""},
    {"getsizey", varios<tamano, 2, 2>, 0, 0, ""},
    {"getuserscale", varios<escalaUsuario, 2, 0>, 0, 0, ""},
    {"getuserscalex", varios<escalaUsuario, 2, 1>, 0, 0, ""},
    {"getuserscaley", varios<escalaUsuario, 2, 2>, 0, 0, ""},
    {"getpixelbox", varios<cajaRecorte, 4, 0>, 0, 0, ""},
    {"getpixelboxx", varios<cajaRecorte, 4, 1>, 0, 0, ""},
    {"getpixelboxy", varios<cajaRecorte, 4, 2>, 0, 0, ""},
    {"getpixelboxwidth", varios<cajaRecorte, 4, 3>, 0, 0, ""},
    {"getpixelboxheight", varios<cajaRecorte, 4, 4>, 0, 0, ""},
    {"blit", copiarDe, 7, 9,
     "x as integer, y as integer, ancho as integer, alto as integer, origen as wxdc, xorigen as integer, "
     "yorigen as integer, funcion as integer, mascara as integer"},
    {"drawarc", accion<arco>, 6, 6,
     "x1 as integer, y1 as integer, x2 as integer, y2 as integer, xc as integer, yc as integer"},
    {"drawbitmap", accion<dibujarBitmap>, 4, 4, "bitmap as wxbitmap, x as integer, y as integer, mascara as integer"},
    {"drawellipticarc", accion<arcoEliptico>, 6, 6,
     "x as integer, y as integer, ancho as integer, alto as integer, inicio as number, fin as number"},
    {"drawicon", accion<icono>, 3, 3, "icono as wxicon, x as integer, y as integer"},
    {"drawlines", accion<unPunto>, 2, 4, "n as integer, puntos as variant, xoffset as integer, yoffset as integer"},
    {"drawlinesfromlist", accion<nada>, 1, 3, "puntos as wxlist, xoffset as integer, yoffset as integer"},
    {"drawpolygon", accion<unPunto>, 2, 5,
     "n as integer, puntos as variant, xoffset as integer, yoffset as integer, relleno as integer"},
    {"drawpolygonfromlist", accion<nada>, 1, 4,
     "puntos as wxlist, xoffset as integer, yoffset as integer, relleno as integer"},
    {"drawrotatedtext", accion<textoRotado>, 4, 4, "texto as string, x as integer, y as integer, angulo as number"},
    {"drawroundedrectangle", accion<rectanguloRedondo>, 4, 5,
     "x as integer, y as integer, ancho as integer, alto as integer, radio as number"},
    {"drawtext", accion<texto>, 3, 3, "texto as string, x as integer, y as integer"},
    {"floodfill", accion<rellenar>, 3, 4, "x as integer, y as integer, color as zscolor, estilo as integer"},
    {"getpixel", obtPixel, 2, 0, kXy},
    {"gettextextentwidth", medidaTexto<0>, 1, 1, "texto as string, fuente as zsfuente"},
    {"gettextextentheight", medidaTexto<1>, 1, 1, "texto as string, fuente as zsfuente"},
    {"gettextextentdescent", medidaTexto<2>, 1, 1, "texto as string, fuente as zsfuente"},
    {"gettextextentexternalleading", medidaTexto<3>, 1, 1, "texto as string, fuente as zsfuente"},
    {"startdoc", inicioDoc, 1, 1, "mensaje as string"},
    {},
};

namespace {

// ---- the DC classes ----

void memoriaNueva() {
    Metodo m;
    crear(m, new wxMemoryDC());
}
// Drawing then goes into the bitmap (the instance's, whose data the DC shares).
void seleccionar() {
    Metodo m;
    Lienzo &l = m.yo<Lienzo>();
    auto &dc = static_cast<wxMemoryDC &>(*l.dc);
    wxBitmap *b = m.objeto<wxBitmap>(1, clase::wxbitmap);
    dc.SelectObject(b && b->IsOk() ? *b : wxNullBitmap);
    // A font set while no bitmap was selected applies now.
    if (dc.IsOk() && !l.fuente.nula) dc.SetFont(fuenteWx(l.fuente));
    m.sinResultado();
}

// The window of a window, client or paint DC: category 6 for Nothing or a window that is
// gone.
wxWindow &ventanaDelLienzo(const MetodoWx &m) {
    wxWindow *w = m.ventana(1);
    if (!w) [[unlikely]]
        objetoInexistente(nombreClase(clase::wxwindow));
    return *w;
}

void ventanaNueva() {
    MetodoWx m;
    crear(m, new wxWindowDC(&ventanaDelLienzo(m)));
}
void clienteNuevo() {
    MetodoWx m;
    crear(m, new wxClientDC(&ventanaDelLienzo(m)));
}
// GTK has a paint DC only inside a paint handler of its window (the toolkit asserts
// otherwise): outside one, a client DC of that window.
void pinturaNueva() {
    MetodoWx m;
    wxWindow &w = ventanaDelLienzo(m);
    crear(m, pintandoVentana(&w) ? static_cast<wxDC *>(new wxPaintDC(&w)) : new wxClientDC(&w));
}
void pantallaNueva() {
    Metodo m;
    crear(m, new wxScreenDC());
}
// This toolkit always answers true here and draws on top anyway.
void siempre() {
    Metodo m;
    m.devolverBandera(true);
}

}  // namespace

const MiembroClase kDcMemoria[] = {
    {"new", memoriaNueva, 0, 0, ""},
    {"selectobject", seleccionar, 1, 1, "bitmap as wxbitmap"},
    {},
};

const MiembroClase kDcVentana[] = {{"new", ventanaNueva, 1, 1, "ventana as wxwindow"}, {}};

const MiembroClase kDcCliente[] = {{"new", clienteNuevo, 1, 1, "ventana as wxwindow"}, {}};

const MiembroClase kDcPintura[] = {{"new", pinturaNueva, 1, 1, "ventana as wxwindow"}, {}};

const MiembroClase kDcPantalla[] = {
    {"new", pantallaNueva, 0, 0, ""},
    {"startdrawingontop", siempre, 1, 1, "ventana as wxwindow"},
    {"startdrawingontoprect", siempre, 0, 1, "rect as zsrect"},
    {"enddrawingontop", siempre, 0, 0, ""},
    {},
};

wxObject *dcDeLienzo(void *nativo) { return static_cast<Lienzo *>(nativo)->dc.get(); }

void devolverLienzoPrestado(const Metodo &m, wxDC *dc) {
    if (!dc) return m.devolverRef(clase::wxdc, nullptr);
    auto *l = new Lienzo;
    l->dc.reset(dc);
    l->prestado = true;
    m.devolverNuevo(clase::wxdc, l);
}
