// The builtins by which scripts make objects on the shown page (zscrearboton,
// zscreargrupo ...): one row per kind. Each row's creator takes the builtin's arguments
// from the data stack and makes the object live; the family then gives it its owner (the
// running script object, none in global code), lets its events run, raises its "load"
// and answers 1. Such an object belongs to the page like any other and is never written
// into the book.
//
// A kind joins with its creator and one row in creacion.cpp:
//     Objeto *botonDesdeScript(Proyector &vista);   // pops name, image, x, y, width, height
//     {"zscrearboton", bCrear<botonDesdeScript>},
#pragma once

#include "player/geometria.h"

class Objeto;
class Proyector;

// A kind's creator: pops the builtin's arguments (the last first) and returns the object
// made live on the view (null: none made).
using CreadorDesdeScript = Objeto *(*)(Proyector &vista);

// The place and size most creators take after the name and what the kind needs: x, y,
// width, height, popped (the height first).
Rectangulo popRectangulo();

// Binds the zscrear family.
void vincularBuiltinsCreacion();
