// The canvas's mouse editing as plain data: the drag state machine (0 idle, 1 left button
// pressed on an object, 2 dragging it), the polygon point drag, and the frame dragged on
// empty canvas with which a pending kind is placed. The canvas handler (lienzo_editor.cpp)
// hit-tests, finds the polygon point under the mouse, hands each mouse event here and
// carries out the effects it gets back; the frames are then drawn by the paint handler from
// this state. Window-free.
//
//     MaquinaArrastre m;
//     EfectosRaton e = m.procesar({ClaseRaton::PulsarIzquierdo, 300, 200});
#pragma once

struct PuntoLienzo {
    int x = 0;
    int y = 0;
    bool operator==(const PuntoLienzo &) const = default;
};

struct RectLienzo {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
    bool operator==(const RectLienzo &) const = default;
    bool vacio() const { return ancho == 0 && alto == 0; }
};

// The kinds of mouse event that matter here; the others (double clicks, middle button,
// wheel, entering and leaving) are Otro, and only a drag of theirs counts.
enum class ClaseRaton { PulsarIzquierdo, SoltarIzquierdo, PulsarDerecho, SoltarDerecho, Mover, Otro };

struct EntradaRaton {
    ClaseRaton clase = ClaseRaton::Otro;
    int x = 0;
    int y = 0;
    bool arrastrando = false;       // a motion with a mouse button down
    bool hayForma = false;          // the hit test found a shape of an unlocked object
    PuntoLienzo origenForma;        // that object's origin
    bool hayObjetoActual = false;   // the main window has a current object
    int puntoAgarrado = 0;          // 1-based polygon point of the selection under the mouse
    bool tipoPendiente = false;     // an insert command chose a kind
};

// What the canvas must do after an event, in the order of the fields.
struct EfectosRaton {
    bool refrescarTodo = false;      // a point came under the mouse
    bool seleccionar = false;        // the hit object becomes the selection
    bool deseleccionar = false;      // the selection is cleared
    bool menuObjeto = false;         // the object context menu pops up
    bool menuPagina = false;         // the page menu pops up
    bool cargarPropiedades = false;  // the property grid is filled again
    bool moverPunto = false;         // the grabbed point goes to the mouse
    bool tomarForma = false;         // the hit shape becomes the pressed shape
    bool moverObjeto = false;        // the pressed shape's object goes to nuevaPosicion
    PuntoLienzo nuevaPosicion;
    bool dibujarSeleccion = false;   // the canvas is repainted with the selection frame
    bool recargarTrasArrastre = false;  // the grid once more when the last grid key was Enter
    bool borrarMarco = false;        // the rectangle marcoBorrado is repainted
    RectLienzo marcoBorrado;
    bool dibujarMarco = false;       // the insertion frame (ultimoMarco) is shown
    bool insertar = false;           // the pending kind is created in rectInsercion
    RectLienzo rectInsercion;
};

struct MaquinaArrastre {
    int estado = 0;
    PuntoLienzo desplazamiento;   // press point minus the pressed object's origin
    PuntoLienzo inicioMarco;
    PuntoLienzo tamanoMarco;
    RectLienzo ultimoMarco;       // the frame drawn last
    RectLienzo marcoNormalizado;  // the current frame, top-left first
    bool marcoDibujado = false;   // a frame is on screen
    int puntoAgarrado = 0;
    bool arrastrePuntoActivo = false;

    EfectosRaton procesar(const EntradaRaton &e);
    // The page was shown again: idle, no frame.
    void reiniciar();
};

// The frame between two corners, top-left first.
RectLienzo marcoEntre(PuntoLienzo a, PuntoLienzo b);
