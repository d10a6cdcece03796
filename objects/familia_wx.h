// The forms of argument of the kinds' builtins kit (objects/familia.h) that need the
// toolkit: a picture held by a script.
#pragma once

#include <wx/image.h>

#include "objects/familia.h"
#include "player/imagen_dada.h"

// A script's picture as the window side takes it.
struct ImagenWx : ImagenDada {
    explicit ImagenWx(wxImage i = wxImage()) : imagen(std::move(i)) {}
    wxImage imagen;
};

inline const wxImage &imagenWx(const ImagenDada &d) { return static_cast<const ImagenWx &>(d).imagen; }

// The image argument of the zs builtins that take a picture held by a script (an instance
// of the image class, whose native is a toolkit image), as a copy: the toolkit shares the
// data, and a temporary instance goes with the arguments. Nothing, pixel data or an empty
// image give an empty image; an object of another class raises "Se esperaba zsimagenbase,
// no <class>", any other value "Se esperaba un Object, no <type>".
inline ImagenWx leerImagen(const LectorPila &) {
    const auto *imagen = static_cast<const wxImage *>(popObjetoDeClase("zsimagenbase"));
    return ImagenWx(imagen && imagen->IsOk() ? *imagen : wxImage());
}

namespace forma {

// A script's picture, copied; Nothing or an empty picture changes nothing.
struct Imagen {
    using Valor = ImagenWx;
    template <class L>
    static Valor leer(const L &l) {
        return leerImagen(l);
    }
    static bool vale(const Valor &v) { return v.imagen.IsOk(); }
    template <auto Op, class T>
    static void aplicar(T &o, const Valor &v) {
        std::invoke(Op, o, static_cast<const ImagenDada &>(v));
    }
};

}  // namespace forma

template <class T, int32_t Tipo, auto Op>
inline constexpr wBuiltinRoutine bImagen = bEst<T, Tipo, Op, forma::Imagen>;
