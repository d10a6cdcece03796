// The live object base. Every object of a shown page is an instance of a kind class (the
// button PBoton, the group PGrupo, ... in objects/) derived from Objeto. It is built from
// its record when the page is shown, or by a script; it lives in its page's list until the
// page is cleared; the stored book is never touched by it.
//
// An Objeto is plain state, never a window, and this header holds no toolkit: its position,
// size, flags and the kind's fields are its own; the page it lives on is an Escena
// (player/escena.h). A kind's operations change that state, then ask its window side (the
// shapes, pictures and panels the page view draws, objects/vista_<kind>.*) through a small
// interface of the kind's own for the repaint or the picture they need. So the kinds'
// builtins run on their state without a display (tests/objects/).
//
// A kind's state and its window side (the label is the model):
//     PEtiqueta::PEtiqueta(Escena &e, ...) : Objeto(e, nombre, x, y, 0) { tipo = TIPO_ETIQUETA; }
//     void PEtiqueta::estColor1(RegistroColor c) {
//         color1 = c;
//         lado->mostrarColor(c);        // objects/vista_etiqueta.cpp: the text shape's colour
//         dispararEvento(EV_CHANGE);
//     }
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "player/escena.h"
#include "player/eventos.h"
#include "player/geometria.h"

struct RegistroObjeto;
struct wObject;

class Objeto {
public:
    // Builds the object's group at (x, y) and appends the object to the page's list, which
    // owns it from then on; `indice` is its place there.
    Objeto(Escena &escena, const char *nombre, int x, int y, int activo);
    virtual ~Objeto();
    Objeto(const Objeto &) = delete;
    Objeto &operator=(const Objeto &) = delete;

    // The nine operations of every kind. Four each kind gives a body; the other five do
    // what most kinds want unless a kind overrides them: turning, fading, the empty
    // operation and the mouse leaving do nothing, and a locked object is not draggable.
    // Live state (true: the runtime, real controls, reactions to the mouse) or design
    // state (false: the editor's canvas, the object can be dragged).
    virtual void estActivo(bool activo) = 0;
    // Rotation in degrees; objects keep radians computed with pi taken as 3.14.
    virtual void rotar(float) {}
    virtual void estOpacidad(int) {}
    virtual void estVisible(bool visible) = 0;
    virtual void operacionVacia() {}
    // The mouse left the object: its normal look and the application cursor come back.
    virtual void restaurarEstadoNormal() {}
    virtual void estDimensiones(int ancho, int alto) = 0;
    // Rebuilds and shows the object's look.
    virtual void redibujar() = 0;
    // Locked objects cannot be dragged.
    virtual void estBloqueado(bool bloqueado) { arrastrable = !bloqueado; }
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
    virtual Coordenada posicion() const { return escena->origenGrupo(*this); }

    // Raises a named event of this object, while it is still alive in its page.
    void dispararEvento(int codigo, const DatosEvento *datos = nullptr);
    // Hover cursor: the object's cursor on the page view when it differs from the
    // application's; restaurarPunteroAplicacion puts the application's back.
    void aplicarPuntero();
    void restaurarPunteroAplicacion();
    // True when the object's cursor (number or image file) is not the application's.
    bool punteroPropio() const;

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
    Escena *escena;
    GrupoPropio grupo;  // its shapes and panel window, on the window side (player/grupo.h)
    int32_t activo = 0;
    int32_t arrastrable = 1;
    // The record the object was built from: the editor's canvas goes from a live object to
    // its record through it. The runtime leaves it null.
    RegistroObjeto *registro = nullptr;
    // Its picture could not be shown (too large): said once (vigilarImagen).
    bool sinImagenAvisado = false;
};

// An object that does nothing in the nine operations, not even being locked (the group
// object, which only moves its members); a kind that has something to do in a few
// overrides those.
class ObjetoInerte : public Objeto {
public:
    using Objeto::Objeto;
    void estActivo(bool) override {}
    void estVisible(bool) override {}
    void estDimensiones(int, int) override {}
    void redibujar() override {}
    void estBloqueado(bool) override {}
};

// What an object's instanciaScript becomes when its owner is freed while the object is
// still on its page: an address no instance has, never dereferenced. The object is then
// out of reach of every script, and its named events run nothing.
wObject *duenoPerdido();

// Converts a stored angle in degrees to the radians objects keep (pi taken as 3.14).
inline float gradosARadianes(float grados) { return grados * 3.14f / 180.0f; }
