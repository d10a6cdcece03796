#include "editor/editing/insercion.h"

#include <filesystem>

#include "editor/editing/reglas_propiedad.h"
#include "engine/text.h"

namespace {

constexpr int kLadoMinimo = 50;

enum class Lugar { Centro, Esquina, Origen };

// What an inserted object of a kind gets beyond the model's defaults.
struct AjusteTipo {
    int32_t tipo;
    Lugar lugar;
    void (*ajustar)(RegistroLibro &l, RegistroObjeto *o, RectLienzo r, const OpcionesInsercion &op);
};

bool existeFichero(const std::string &ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ruta, ec);
}

// The image dialog: a chosen file is image 1 and, when the author says so, gives its size
// (a file that does not read as an image keeps the dragged size); Cancel leaves no image.
template <int (RegistroLibro::*fijar)(RegistroObjeto *, const char *)>
void elegirImagen(RegistroLibro &l, RegistroObjeto *o, const OpcionesInsercion &op) {
    const std::optional<std::string> ruta = op.elegirImagen ? op.elegirImagen() : std::nullopt;
    if (!ruta) {
        (l.*fijar)(o, "");
        return;
    }
    (l.*fijar)(o, ruta->c_str());
    if (!op.preguntarDimensiones || !op.preguntarDimensiones()) return;
    if (const std::optional<PuntoLienzo> t = op.medirImagen ? op.medirImagen(*ruta) : std::nullopt)
        l.estDimensionesObjeto(o, t->x, t->y);
}

const AjusteTipo kAjustes[] = {
    {TIPO_IMAGEN, Lugar::Centro,
     [](RegistroLibro &l, RegistroObjeto *o, RectLienzo, const OpcionesInsercion &op) {
         elegirImagen<&RegistroLibro::estImagen1Imagen>(l, o, op);
     }},
    {TIPO_BOTON, Lugar::Centro,
     [](RegistroLibro &l, RegistroObjeto *o, RectLienzo, const OpcionesInsercion &op) {
         const std::string uno = op.carpetaAplicacion + "recursos/botondefecto1.png",
                           dos = op.carpetaAplicacion + "recursos/botondefecto2.png";
         if (existeFichero(uno)) {
             l.estImagen1Boton(o, uno.c_str());
             if (existeFichero(dos)) l.estImagen2Boton(o, dos.c_str());
         } else {
             elegirImagen<&RegistroLibro::estImagen1Boton>(l, o, op);
         }
         l.estTextoBoton(o, o->nombre.c_str());
     }},
    {TIPO_ETIQUETA, Lugar::Centro,
     [](RegistroLibro &l, RegistroObjeto *o, RectLienzo, const OpcionesInsercion &) {
         l.estTextoEtiqueta(o, o->nombre.c_str());
     }},
    {TIPO_CTEXTO, Lugar::Esquina,
     [](RegistroLibro &l, RegistroObjeto *o, RectLienzo r, const OpcionesInsercion &) {
         l.estTextoCajaTexto(o, o->nombre.c_str());
         l.estLargoCajaTexto(o, r.ancho);
     }},
    {TIPO_HTML, Lugar::Esquina, nullptr},
    {TIPO_VIDEO, Lugar::Esquina, nullptr},
    {TIPO_TABLA, Lugar::Esquina, nullptr},
    {TIPO_LISTA, Lugar::Esquina, nullptr},
    // The model keeps a timer at 32 x 32 whatever size it is given.
    {TIPO_RELOJ, Lugar::Esquina, nullptr},
    {TIPO_POLIGONO, Lugar::Origen,
     [](RegistroLibro &l, RegistroObjeto *o, RectLienzo r, const OpcionesInsercion &) {
         l.agregarPuntoPoligono(o, r.x, r.y);
         l.agregarPuntoPoligono(o, r.x + r.ancho, r.y);
         l.agregarPuntoPoligono(o, r.x + r.ancho, r.y + r.alto);
         l.agregarPuntoPoligono(o, r.x, r.y + r.alto);
     }},
    {TIPO_TEXTO, Lugar::Esquina,
     [](RegistroLibro &l, RegistroObjeto *o, RectLienzo, const OpcionesInsercion &) {
         l.estTextoTexto(o, o->nombre.c_str());
     }},
};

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
    for (const AjusteTipo &a : kAjustes) {
        if (a.tipo != tipo) continue;
        int x = r.x, y = r.y;
        if (a.lugar == Lugar::Centro) {
            x = r.x + r.ancho / 2;
            y = r.y + r.alto / 2;
        } else if (a.lugar == Lugar::Origen) {
            x = y = 0;
        }
        libro.iniciarObjeto(o, x, y, r.ancho, r.alto);
        if (a.ajustar) a.ajustar(libro, o, r, opciones);
    }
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
