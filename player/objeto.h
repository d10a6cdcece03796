// The live object base. Every object of a shown page is an instance of a kind class (the
// button PBoton, the group PGrupo, ... in objects/) derived from Objeto. It is built from
// its record when the page is shown, or by a script; it lives in the page view's list
// until the page is cleared; the stored book is never touched by it. It draws itself
// through its shapes, tied together by its Grupo, which moves them as one.
//
// An Objeto is a plain object, never a window: its position and size are its own fields.
// Its state is these fields; operations change them and ask for one repaint; the page
// view's paint handler reads them.
//
// A kind constructor (the button is the fullest case):
//     PBoton::PBoton(Proyector &v, ...) : Objeto(v, nombre, x, y, 0) {
//         tipo = TIPO_BOTON;
//         formaBitmap = v.crearFormaImagen(bitmap, this, x, y);
//         agregarAGrupo({formaBitmap, PARTE_FORMA});
//         redibujar();
//     }
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <wx/gdicmn.h>

#include "player/bitmaps.h"
#include "player/eventos.h"
#include "player/grupo.h"

class Proyector;
struct RegistroObjeto;
struct wObject;

class DragShape;

class Objeto {
public:
    // Builds the object's group at (x, y) and appends the object to the page view's list,
    // which owns it from then on; `indice` is its place there.
    Objeto(Proyector &vista, const char *nombre, int x, int y, int activo);
    virtual ~Objeto();
    Objeto(const Objeto &) = delete;
    Objeto &operator=(const Objeto &) = delete;

    // The nine operations every kind gives a body (empty where it has nothing to do).
    // Live state (true: the runtime, real controls, reactions to the mouse) or design
    // state (false: the editor's canvas, the object can be dragged).
    virtual void estActivo(bool activo) = 0;
    // Rotation in degrees; objects keep radians computed with pi taken as 3.14.
    virtual void rotar(float grados) = 0;
    virtual void estOpacidad(int porcentaje) = 0;
    virtual void estVisible(bool visible) = 0;
    virtual void operacionVacia() = 0;
    // The mouse left the object: its normal look and the application cursor come back.
    virtual void restaurarEstadoNormal() = 0;
    virtual void estDimensiones(int ancho, int alto) = 0;
    // Rebuilds and shows the object's look.
    virtual void redibujar() = 0;
    // Locked objects cannot be dragged.
    virtual void estBloqueado(bool bloqueado) = 0;
    // Ends the in-place editing the object has open (the text box: its text is taken back);
    // the page view calls it on a left press anywhere while one is open.
    virtual void finalizarEdicion() {}
    // Releases the kind's pictures, shapes and panel; the object itself stays (freed with
    // the page's other retired objects, once the event that cleared the page returned).
    virtual bool Destroy() { return true; }

    // Moves the object's group to (x, y) and keeps (x, y) as the position. A table keeps a
    // coordinate of 0 as given while its group goes to 1.
    void estPosicion(int x, int y);
    // Where Proyector::moverObjeto moves this object: a group object moves its members.
    virtual void moverA(int x, int y) { estPosicion(x, y); }
    // The position the page view reports: the group's origin (a group object: its own).
    virtual wxPoint posicion() const { return grupo->obtPosicion(); }
    void agregarAGrupo(ParteGrupo parte) { grupo->agregar(parte); }

    // Raises a named event of this object, while it is still alive in its page.
    void dispararEvento(int codigo, const DatosEvento *datos = nullptr);
    // Hover cursor: the object's cursor on the page view when it differs from the
    // application's; restaurarPunteroAplicacion puts the application's back.
    void aplicarPuntero();
    void restaurarPunteroAplicacion();
    // True when the object's cursor (number or image file) is not the application's.
    bool punteroPropio() const;
    // After a display bitmap was built from its source: one that could not be (it would
    // pass the pixels the programs build, player/limites.h) leaves the object without its
    // picture, which is said once per object on standard error.
    void vigilarImagen(const wxBitmap &fuente, const wxBitmap &mostrada);

    wObject *instanciaScript = nullptr;  // the script object that owns it; null for the book's
    int32_t vivo = 1;                    // 0 once it is being destroyed
    int32_t enEvento = 0;                // events of this object being raised (kept alive)
    int32_t indice = 0;                  // 1-based place in the page view's list
    // The page view's number for the object, never given twice in a process: what a script
    // instance of the object holds instead of its address (Proyector::buscarObjetoPorSerie).
    uint64_t serie = 0;
    ParametrosBitmap parametrosBitmap;   // as the kind last built its display bitmap
    std::string nombre;                  // CP1252, compared exactly
    int32_t tipo = -1;                   // kind code (book/tipo_objeto.h)
    int32_t x = 0;                       // page position: the kind's reference point
    int32_t y = 0;
    int32_t ancho = 0;
    int32_t alto = 0;
    int32_t visible = 1;
    int32_t cursor = 1;                  // stored cursor number (1 the arrow)
    std::string ficheroCursor;           // image of a custom cursor, "" for none
    int32_t opacidad = 100;              // percent
    float angulo = 0;                    // radians
    int32_t anguloHue = 50;              // 0..100, 50 unchanged
    // 1 once the object is complete (built from its record, or made by a script): its
    // named events run only while it is set; "load" and "destroy" run whatever it says.
    int32_t eventosActivos = 0;
    Proyector *vista;
    std::unique_ptr<Grupo> grupo;
    int32_t activo = 0;
    int32_t arrastrable = 1;
    wxRect rectanguloForma;
    // The record the object was built from: the editor's canvas goes from a live object to
    // its record through it. The runtime leaves it null.
    RegistroObjeto *registro = nullptr;

private:
    bool sinImagenAvisado_ = false;
};

// An object that does nothing in the nine operations (the group object, which only moves
// its members); a kind that has something to do in a few overrides those.
class ObjetoInerte : public Objeto {
public:
    using Objeto::Objeto;
    void estActivo(bool) override {}
    void rotar(float) override {}
    void estOpacidad(int) override {}
    void estVisible(bool) override {}
    void operacionVacia() override {}
    void restaurarEstadoNormal() override {}
    void estDimensiones(int, int) override {}
    void redibujar() override {}
    void estBloqueado(bool) override {}
};

// The kinds shown by a child window of the page (list, html view, video, multi-line text,
// table): a window can be neither rotated nor made translucent, so those do nothing, and a
// locked one is simply not draggable.
class ObjetoDePanel : public Objeto {
public:
    using Objeto::Objeto;
    void rotar(float) override {}
    void estOpacidad(int) override {}
    void operacionVacia() override {}
    void restaurarEstadoNormal() override {}
    void estBloqueado(bool bloqueado) override { arrastrable = !bloqueado; }

protected:
    // Active (a playing book): the control alone, its placeholder picture hidden and let go,
    // the object not draggable. Design (the editor's canvas): the placeholder picture of
    // that size shown in the control's place, the object draggable.
    void estActivoConForma(DragShape *forma, bool activo, int ancho, int alto);
    // The picture drawn again where it lies; the control stays where it is.
    void redibujarEnSuSitio(DragShape *forma);
    // "show" or "hide", then "change"; "resize", then "change". Never on the editor's canvas.
    void avisarVisibilidad(bool visible);
    void avisarDimensiones();
};

// What an object's instanciaScript becomes when its owner is freed while the object is
// still on its page: an address no instance has, never dereferenced. The object is then
// out of reach of every script, and its named events run nothing.
wObject *duenoPerdido();

// Converts a stored angle in degrees to the radians objects keep (pi taken as 3.14).
inline float gradosARadianes(float grados) { return grados * 3.14f / 180.0f; }
