/*
 * Draws a page of the book directly from its records onto a white bitmap as large as the view's
 * client area. Two entry points share the helpers: one returns the bitmap, the other makes it the
 * view's background. Both paint the page's background picture first and then its objects in list
 * order, so later objects cover earlier ones. A Modo travels down with each object and settles
 * what is left out, while the drawing kind in the type's description picks the helper.
 */
#include "player/dibujo_pagina.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/dcmemory.h>

#include "engine/memory.h"
#include "book/descripcion_propiedad.h"
#include "book/descripcion_tipo.h"
#include "book/registro_libro.h"
#include "book/rutas.h"
#include "player/drag_shape.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/tablas_wx.h"

namespace {

// How a page is drawn: the picture of the transitions, or the lent background.
struct Modo {
    bool soloVisibles;       // hidden objects are left out
    bool sustitutoNegro;     // a missing picture draws a black one of the object's size
    bool conTextoBoton;      // a button's caption is drawn
    bool videosYPoligonos;   // videos and polygons are drawn
};
constexpr Modo kPaginaEnBitmap{true, true, true, true};
// With every flag off, hidden objects are drawn too, missing pictures leave a gap and buttons lose
// their caption; plain text objects still show theirs.
constexpr Modo kFondoPrestado{false, false, false, false};

// The buffer from normalizarRuta belongs to the caller, so it is copied into the string before
// wMemFree releases it.
std::string rutaNormalizada(const CadenaC &ruta) {
    char *n = normalizarRuta(ruta);
    std::string s = n;
    wMemFree(n);
    return s;
}

ParametrosBitmap parametrosDe(const RegistroObjeto &r, bool conRotacion) {
    return {conRotacion ? gradosARadianes(r.rotacion) : 0.0f, r.ancho, r.alto, r.opacidad, r.anguloHue};
}

// A picture transformed as the live object shows it, centred on the record's point.
void dibujarImagen(wxDC &dc, Proyector &vista, const RegistroObjeto &r, const CadenaC &fichero, const Modo &m) {
    // An empty path skips the load and yields an invalid bitmap, so it meets the same fallback as
    // a picture that fails to load.
    wxBitmap fuente = fichero.vacia() ? wxBitmap() : vista.cargarImagen(rutaNormalizada(fichero));
    if (!fuente.IsOk()) {
        if (!m.sustitutoNegro) return;
        fuente = vista.crearBitmapVacio(r.ancho, r.alto);
        if (!fuente.IsOk()) return;
    }
    const wxBitmap b = vista.transformarImagen(fuente, parametrosDe(r, true));
    // The offsets use the transformed bitmap's size, which rotation can make differ from the
    // record's. With x 100 and a result 51 wide, the left edge is 100 - 25 = 75.
    if (b.IsOk()) dc.DrawBitmap(b, r.x - b.GetWidth() / 2, r.y - b.GetHeight() / 2, true);
}

// A caption where a text shape centred on the record's point draws it, turned with it.
void dibujarTexto(wxDC &dc, Proyector &vista, const RegistroObjeto &r, const CadenaC &texto,
                  const RegistroFuente &fuente, RegistroColor color) {
    std::unique_ptr<DragShape> f(DragShape::deTexto(vista.medidor(), texto.c_str(), fuente, r.x, r.y, nullptr));
    f->estColorTexto(colorWx(color));
    // The shape takes the record's angle as it stands, whereas the bitmaps get theirs through
    // gradosARadianes.
    f->angulo = r.rotacion;
    f->dibujar(dc);
}

void dibujarPoligono(wxDC &dc, Proyector &vista, const RegistroObjeto &r, const PropiedadesPoligono &p) {
    if (p.puntos.cantidad() < 2) return;
    std::vector<wxPoint> puntos;
    // The shape is given the address of this vector; declared before the shape, it also outlives
    // it.
    for (const RegistroPunto *q : p.puntos) puntos.emplace_back(q->x, q->y);
    std::unique_ptr<DragShape> f(DragShape::dePoligono(vista.medidor(), &puntos, r.x, r.y, nullptr));
    f->estAspectoPoligono(p.estilo, p.entramado, p.estiloLinea, p.colorFondo, p.colorLinea, p.grosor);
    f->dibujar(dc);
}

void dibujarObjeto(wxDC &dc, Proyector &vista, const RegistroObjeto &r, const Modo &m) {
    const DescripcionTipo *d = buscarDescripcionTipo(r.tipo);
    if (!d) return;
    // Pictures and captions come from the kind's block; a record without one draws none.
    const bool bloque = r.tieneBloque();
    // Nothing is read from the block until a lambda is called, so each case tests bloque first.
    auto imagen = [&] { dibujarImagen(dc, vista, r, leerPropiedad(r, K_IMAGEN1).textos[0], m); };
    auto texto = [&] {
        dibujarTexto(dc, vista, r, leerPropiedad(r, K_CAPTION).textos[0], leerPropiedad(r, K_FUENTE).fuente,
                     leerPropiedad(r, K_COLORFUENTE1).colores[0]);
    };
    switch (d->dibujo) {
    case DibujoRegistro::Imagen:
        if (bloque) imagen();
        break;
    case DibujoRegistro::ImagenYTexto:
        if (bloque) imagen();
        // Drawn after the picture, so that the caption lies on top.
        if (bloque && m.conTextoBoton) texto();
        break;
    case DibujoRegistro::Texto:
        if (bloque) texto();
        break;
    case DibujoRegistro::Rectangulo:
        if (m.videosYPoligonos) {
            // Here x and y are the top left corner, not the centre, and rotation is left at 0: at
            // x 100, a bitmap 40 wide starts at 100, where dibujarImagen would start it at 80.
            const wxBitmap b = vista.transformarImagen(vista.crearBitmapVacio(r.ancho, r.alto), parametrosDe(r, false));
            if (b.IsOk()) dc.DrawBitmap(b, r.x, r.y, true);
        }
        break;
    case DibujoRegistro::Poligono:
        if (auto *p = r.propiedadesDe<PropiedadesPoligono>(); p && m.videosYPoligonos) dibujarPoligono(dc, vista, r, *p);
        break;
    case DibujoRegistro::Nada: break;
    }
}

void dibujarObjetos(wxDC &dc, Proyector &vista, const RegistroPagina &pagina, const Modo &m) {
    for (const RegistroObjeto *r : pagina.objetos)
        if (!m.soloVisibles || r->visible == 1) dibujarObjeto(dc, vista, *r, m);
}

// The page's background picture at (0, 0); false when it has none that reads.
bool dibujarFondo(wxDC &dc, Proyector &vista, const RegistroPagina &pagina) {
    // The paths are tried in order and the first that loads wins, drawn at its own size.
    for (const std::string &ruta : rutasFondoPagina(&pagina)) {
        const wxBitmap b = vista.cargarImagen(ruta);
        if (b.IsOk()) {
            dc.DrawBitmap(b, 0, 0, true);
            return true;
        }
    }
    return false;
}

void blanco(wxDC &dc, wxSize s) {
    // The pen is white as well, since DrawRectangle outlines with it.
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, s.x, s.y);
}

}  // namespace

wxBitmap dibujarPaginaEnBitmap(Proyector &vista, const RegistroPagina *pagina) {
    // A side of 0 would give no valid bitmap: a 0 by 300 view draws on 1 by 300.
    const wxSize s(std::max(vista.GetClientSize().x, 1), std::max(vista.GetClientSize().y, 1));
    wxBitmap b(s.x, s.y);
    if (!b.IsOk()) return wxBitmap();
    wxMemoryDC dc(b);
    blanco(dc, s);
    // A null page still gives a valid, plain white bitmap.
    if (pagina) {
        dibujarFondo(dc, vista, *pagina);
        dibujarObjetos(dc, vista, *pagina, kPaginaEnBitmap);
    }
    // The bitmap is released from the DC before it is handed out.
    dc.SelectObject(wxNullBitmap);
    return b;
}

void prestarFondoDePagina(Proyector &vista, const char *nombre) {
    const wxSize s(std::max(vista.GetClientSize().x, 1), std::max(vista.GetClientSize().y, 1));
    wxBitmap b(s.x, s.y);
    if (!b.IsOk()) return;
    {
        // The inner block ends the DC, and so its hold on the bitmap, before the view receives it.
        wxMemoryDC dc(b);
        blanco(dc, s);
        vista.pintarRectangulo(0, 0, s.x, s.y, dc);
        // Only a number above 0 is a page; for an unknown name the bitmap, with just the view's
        // own painting, still becomes the background.
        const int n = vista.sesion().libro().buscarPagina(nombre ? nombre : "");
        if (const RegistroPagina *p = n > 0 ? vista.sesion().libro().obtPagina(n) : nullptr) {
            dibujarFondo(dc, vista, *p);
            dibujarObjetos(dc, vista, *p, kFondoPrestado);
        }
    }
    vista.estBitmapFondo(b);
    vista.Refresh();
}
