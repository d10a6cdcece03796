#include "book/descripcion_tipo.h"

#include "book/formato.h"
#include "engine/text.h"

namespace {

template <class Bloque>
std::unique_ptr<PropiedadesObjeto> bloque() {
    return std::make_unique<Bloque>();
}

using D = DibujoRegistro;
using I = InsercionTipo;
constexpr LugarInsercion kCentro = LugarInsercion::Centro, kEsquina = LugarInsercion::Esquina;

// The general rows a kind leaves out of the grid.
constexpr int kQuitaEtiqueta[] = {K_DIMENSIONES, K_OPACIDAD};
constexpr int kQuitaCajaYPoligono[] = {K_DIMENSIONES, K_OPACIDAD, K_ROTACION};
constexpr int kQuitaMedios[] = {K_OPACIDAD, K_ROTACION, K_CURSOR};
constexpr int kQuitaReloj[] = {K_ROTACION, K_OPACIDAD, K_CURSOR, K_DIMENSIONES, K_VISIBLE};
constexpr int kQuitaLista[] = {K_ROTACION, K_OPACIDAD};

constexpr I kEnEsquina{kEsquina, 0, {nullptr, nullptr}, {0, 0}, 0, 0};

// Every kind, in code order (6 has none).
constinit const DescripcionTipo kTipos[] = {
    {TIPO_IMAGEN, "imagen", "Imagen", 0, bloque<PropiedadesImagen>, 0, 1, D::Imagen, nullptr, {},
     {kCentro, K_IMAGEN1, {nullptr, nullptr}, {0, 0}, 0, 0}, "Imágenes"_cp, "recursos/imagen"},
    // The button's default pictures are used when the first is there; else the author chooses.
    {TIPO_BOTON, "boton", "Botón"_cp, 1, bloque<PropiedadesBoton>, 0, 1, D::ImagenYTexto, nullptr, {},
     {kCentro, K_IMAGEN1, {"botondefecto1.png", "botondefecto2.png"}, {K_IMAGEN1, K_IMAGEN2}, K_CAPTION, 0},
     "Botones", "recursos/boton"},
    {TIPO_ETIQUETA, "etiqueta", "Etiqueta", 2, bloque<PropiedadesEtiqueta>, 0, 1, D::Texto, nullptr, kQuitaEtiqueta,
     {kCentro, 0, {nullptr, nullptr}, {0, 0}, K_CAPTION, 0}, "Etiquetas", "recursos/etiqueta"},
    // The box's maximum length is its width.
    {TIPO_CTEXTO, "ctexto", "Caja de texto", 3, bloque<PropiedadesCajaTexto>, 0, 4, D::Nada, nullptr,
     kQuitaCajaYPoligono, {kEsquina, 0, {nullptr, nullptr}, {0, 0}, K_CAPTION, K_LARGO}, "Cajas de texto",
     "recursos/cajat"},
    {TIPO_HTML, "html", "Html", 4, bloque<PropiedadesHtml>, 0, 5, D::Nada, nullptr, kQuitaMedios, kEnEsquina, "HTML",
     "recursos/html"},
    {TIPO_VIDEO, "video", "Video", 5, bloque<PropiedadesVideo>, 0, 6, D::Rectangulo, nullptr, kQuitaMedios, kEnEsquina,
     "Videos", "recursos/video"},
    {TIPO_POLIGONO, "poligono", "Polígono"_cp, 7, bloque<PropiedadesPoligono>, 0, 7, D::Poligono, nullptr,
     kQuitaCajaYPoligono, {LugarInsercion::Origen, 0, {nullptr, nullptr}, {0, 0}, 0, 0}, "Polígonos"_cp,
     "recursos/poligono"},
    {TIPO_TABLA, "tabla", "Tabla", 8, bloque<PropiedadesTabla>, 0, 8, D::Nada, nullptr, kQuitaMedios, kEnEsquina,
     "Tablas", "recursos/tabla"},
    // A timer is always 32 x 32, whatever size it is given.
    {TIPO_RELOJ, "reloj", "Reloj", 9, bloque<PropiedadesReloj>, DIMENSION_RELOJ, 9, D::Nada, nullptr, kQuitaReloj,
     kEnEsquina, "Relojes", "recursos/timer"},
    {TIPO_LISTA, "lista", "Lista", 10, bloque<PropiedadesLista>, 0, 10, D::Nada, nullptr, kQuitaLista, kEnEsquina,
     "Listas", "recursos/lista"},
    // A group is made by scripts: no block, no events, no word, not inserted by the editor.
    {TIPO_GRUPO, "", "", 11, nullptr, 0, 0, D::Nada, nullptr, {},
     {LugarInsercion::Ninguno, 0, {nullptr, nullptr}, {0, 0}, 0, 0}, nullptr, nullptr},
    // The multi-line text's rows sit under a category of their own.
    {TIPO_TEXTO, "texto", "Texto", 12, bloque<PropiedadesTexto>, 0, 11, D::Nada, "Texto", kQuitaLista,
     {kEsquina, 0, {nullptr, nullptr}, {0, 0}, K_TEXTO, 0}, "Textos", "recursos/texto"},
};

}  // namespace

const DescripcionTipo *buscarDescripcionTipo(int32_t tipo) {
    for (const DescripcionTipo &d : kTipos)
        if (d.tipo == tipo) return &d;
    return nullptr;
}

std::span<const DescripcionTipo> descripcionesTipos() { return kTipos; }
