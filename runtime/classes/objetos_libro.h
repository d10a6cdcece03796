// The book-object classes: `zsobjeto` (what every live object of the page has) and one
// class per kind (`zsboton`, `zsetiqueta` ...), with `obtobjeto`, which wraps an object of
// the page by its name.
//
// An instance never holds the object's address. Its native pointer is a weak handle: the
// object's serial number (Objeto::serie), looked up in the page view at every call, so an
// object destroyed meanwhile (the page changed, another instance's `destruir`) is simply
// not found: its methods raise category 6 "El objeto %s no existe" (the class's name), its
// finalize and `destruir` do nothing, and a number is never given to another object.
//
// A kind's `new` makes its object, then hands it to the common steps:
//
//     void botonNuevo() {
//         Metodo m;
//         const Dim &d = m.valor<Dim>(4, clase::zsdim);
//         const Punto &p = m.valor<Punto>(3, clase::zspunto);
//         PBoton *b = crearBoton(vistaScript(), ruta, nombre, p.x, p.y, 1, d.ancho, d.alto);
//         enlazarObjetoCreado(m, *b);          // events on, owner, "load", Me bound
//     }
//
// A kind's methods find their object with objetoDe(m):
//
//     void botonEstTexto() {
//         Metodo m;
//         auto &b = static_cast<PBoton &>(objetoDe(m));
//         b.estTexto(std::string(m.texto(1)).c_str());
//         m.sinResultado();
//     }
//
// A kind's class joins by giving its rows in the table of kinds (objetos_libro.cpp); its
// `finalize` is zsobjeto's, registered for it there.
#pragma once

#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"

class Objeto;
class Proyector;

// The page view scripts act on (category 6 when there is none).
Proyector &vistaScript();

// The weak handle of an object, and back: the object while it is alive in the page, else null.
void *handleObjeto(const Objeto &o);
Objeto *objetoDeHandle(void *handle);
// Me's object; category 6 with Me's class name when Me has none or it is gone.
Objeto &objetoDe(const Metodo &m);

// The steps of a kind's `new` once its constructor made the object `o` on the page: its
// named events are allowed; its owner becomes the object that was current when `new`
// began (none at the global level), so its events run as that object's methods; "load" is
// raised with that owner current; the arguments go and Me is bound to the object.
void enlazarObjetoCreado(const Metodo &m, Objeto &o);

// Registration step: zsobjeto's members, obtobjeto and zsobtobjeto, each kind's members,
// and the text-alignment constants among those of zstexto.
void registrarObjetosLibro();
