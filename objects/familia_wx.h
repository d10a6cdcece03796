// The argument of the kinds' builtins that needs the toolkit: a picture held by a script.
#pragma once

#include <wx/image.h>

#include "objects/familia.h"

// The image argument of the builtins that take a picture held by a script (an instance of
// the image class, whose native is a toolkit image), as a copy: the toolkit shares the
// data, and a temporary instance goes with the arguments. Nothing, pixel data or an empty
// image give an empty image; an object of another class raises "Se esperaba zsimagenbase,
// no <class>", any other value "Se esperaba un Object, no <type>".
inline wxImage popImagenScript() {
    const auto *imagen = static_cast<const wxImage *>(popObjetoDeClase("zsimagenbase"));
    return imagen && imagen->IsOk() ? *imagen : wxImage();
}
