#include "editor/editing/insercion.h"

#include <filesystem>

#include "book/descripcion_propiedad.h"
#include "book/descripcion_tipo.h"
#include "editor/editing/reglas_propiedad.h"
#include "engine/text.h"

namespace {

constexpr int kLadoMinimo = 50;

bool existeFichero(const std::string &ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ruta, ec);
}

// Stores a value in the property of the object's kind under the tag, through its descriptor.
void fijar(RegistroLibro &l, RegistroObjeto *o, int clave, const ValorClave &v) {
    if (const DescripcionPropiedad *p = buscarPropiedad(o->tipo, clave)) p->fijar(l, o, v);
}
void fijarTexto(RegistroLibro &l, RegistroObjeto *o, int clave, const char *texto) {
    ValorClave v;
    v.textos[0] = texto;
    fijar(l, o, clave, v);
}

// The image dialog: a chosen file is the picture and, when the author says so, gives its size
// (a file that does not read as an image keeps the dragged size); Cancel leaves no picture.
void elegirImagen(RegistroLibro &l, RegistroObjeto *o, int clave, const OpcionesInsercion &op) {
    const std::optional<std::string> ruta = op.elegirImagen ? op.elegirImagen() : std::nullopt;
    if (!ruta) {
        fijarTexto(l, o, clave, "");
        return;
    }
    fijarTexto(l, o, clave, ruta->c_str());
    if (!op.preguntarDimensiones || !op.preguntarDimensiones()) return;
    if (const std::optional<PuntoLienzo> t = op.medirImagen ? op.medirImagen(*ruta) : std::nullopt)
        l.estDimensionesObjeto(o, t->x, t->y);
}

// The picture of a kind that takes one: its default pictures when the first is there,
// else the one the author chooses.
void ponerImagen(RegistroLibro &l, RegistroObjeto *o, const InsercionTipo &in, const OpcionesInsercion &op) {
    const auto defecto = [&](int n) {
        return in.imagenesDefecto[n] ? op.carpetaAplicacion + "recursos/" + in.imagenesDefecto[n] : std::string();
    };
    const std::string uno = defecto(0), dos = defecto(1);
    if (uno.empty() || !existeFichero(uno)) {
        elegirImagen(l, o, in.claveImagen, op);
        return;
    }
    fijarTexto(l, o, in.clavesDefecto[0], uno.c_str());
    if (!dos.empty() && existeFichero(dos)) fijarTexto(l, o, in.clavesDefecto[1], dos.c_str());
}

// What an inserted object of a kind gets beyond the model's defaults, as its row says.
void ajustar(RegistroLibro &l, RegistroObjeto *o, const InsercionTipo &in, RectLienzo r,
             const OpcionesInsercion &op) {
    if (in.claveImagen) ponerImagen(l, o, in, op);
    if (in.claveNombre) fijarTexto(l, o, in.claveNombre, o->nombre.c_str());
    if (in.claveAncho) {
        ValorClave v;
        v.enteros[0] = r.ancho;
        fijar(l, o, in.claveAncho, v);
    }
    if (in.lugar == LugarInsercion::Origen) {
        // The rectangle's corners, clockwise from its top left one.
        const int32_t esquinas[4][2] = {
            {r.x, r.y}, {r.x + r.ancho, r.y}, {r.x + r.ancho, r.y + r.alto}, {r.x, r.y + r.alto}};
        for (const auto &e : esquinas) {
            ValorClave v;
            v.enteros[0] = e[0];
            v.enteros[1] = e[1];
            fijar(l, o, K_PUNTO, v);
        }
    }
}

}  // namespace

RectLienzo rectMinimoInsercion(RectLienzo r) {
    if (r.ancho < kLadoMinimo) r.ancho = kLadoMinimo;
    if (r.alto < kLadoMinimo) r.alto = kLadoMinimo;
    return r;
}

ResultadoInsercion insertarObjetoEnPagina(RegistroLibro &libro, RegistroPagina *pagina, int32_t tipo, RectLienzo r,
                                          const OpcionesInsercion &opciones) {
    ResultadoInsercion resultado;
    if (!pagina) return resultado;
    const CadenaC nombre = libro.obtNombreObjetoNuevo(pagina, tipo);
    if ((resultado.mensaje = comprobarPropiedad("nombre", nombre.c_str(), 0))) return resultado;
    if (libro.existeObjeto(pagina, nombre.c_str())) {
        resultado.mensaje = "Ya existe un objeto con este nombre en la página actual"_cp;
        return resultado;
    }
    RegistroObjeto *o = libro.crearObjeto(pagina);
    libro.estNombreObjeto(pagina, o, nombre.c_str());
    libro.estTipoObjeto(o, tipo);
    resultado.objeto = o;
    const DescripcionTipo *d = buscarDescripcionTipo(tipo);
    if (!d || d->insercion.lugar == LugarInsercion::Ninguno) return resultado;
    int x = r.x, y = r.y;
    if (d->insercion.lugar == LugarInsercion::Centro) {
        x = r.x + r.ancho / 2;
        y = r.y + r.alto / 2;
    } else if (d->insercion.lugar == LugarInsercion::Origen) {
        x = y = 0;
    }
    // The model keeps a timer at 32 x 32 whatever size it is given.
    libro.iniciarObjeto(o, x, y, r.ancho, r.alto);
    ajustar(libro, o, d->insercion, r, opciones);
    return resultado;
}

std::optional<int> posicionApilado(int comando, int posicion, int cantidad) {
    switch (comando) {
    case 39: return cantidad;
    case 40: return posicion > 1 ? std::optional<int>(posicion - 1) : std::nullopt;
    case 41: return posicion < cantidad ? std::optional<int>(posicion + 1) : std::nullopt;
    case 42: return 1;
    default: return std::nullopt;
    }
}
