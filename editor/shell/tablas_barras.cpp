/*
 * Holds the two toolbars as constant arrays and hands them out as spans whose length follows the
 * arrays. The main bar's rows go through a helper that fills the fields they have in common, while
 * the object bar's rows are written in full because they carry a label and a kind. The spans view
 * static storage, so callers may keep them.
 */
#include "editor/shell/tablas_barras.h"

#include "book/tipo_objeto.h"
#include "editor/common/ids_comandos.h"
#include "engine/text.h"

namespace {

// Main tools arm no object and are not toggles, so those fields are fixed here, even for pane
// tools such as ID_EXPLORADOR.
constexpr HerramientaBarra herramienta(int id, const char *icono, const char *consejo) {
    return {id, icono, "", consejo, false, TIPO_SIN_DEFINIR};
}
// The texts of a separator are null, not empty, so code that walks a table must test for id 0
// before it reads them.
constexpr HerramientaBarra kSeparador{0, nullptr, nullptr, nullptr, false, TIPO_SIN_DEFINIR};

const HerramientaBarra kPrincipales[] = {
    herramienta(ID_NUEVO, "recursos/nuevo", "Nuevo"),
    herramienta(ID_ABRIR, "recursos/abrir", "Abrir"),
    herramienta(ID_GUARDAR, "recursos/guardar", "Guardar"),
    herramienta(ID_GUARDAR_COMO, "recursos/guardarcomo", "Guardar Como "),
    kSeparador,
    herramienta(ID_COPIAR, "recursos/copiar", "Copiar"),
    herramienta(ID_CORTAR, "recursos/cortar", "Cortar"),
    herramienta(ID_PEGAR, "recursos/pegar", "Pegar"),
    herramienta(ID_ELIMINAR, "recursos/borrar", "Eliminar"),
    kSeparador,
    herramienta(ID_EJECUTAR, "recursos/ejecutar", "Ejecutar proyecto"),
    herramienta(ID_EJECUTAR_PAGINA, "recursos/ejecpag", "Ejecutar página actual"_cp),
    kSeparador,
    herramienta(ID_EXPLORADOR, "recursos/exploradorlib", "Explorador de libro"),
    herramienta(ID_PROPIEDADES, "recursos/propiedades", "Propiedades"),
    herramienta(ID_PANEL_OBJETOS, "recursos/barraob", "Barra de objetos"),
    herramienta(ID_MENSAJES, "recursos/mensajes", "Mensajes"),
};

// These ids do not run parallel to the insert commands 53 to 63: the button is 88 against 53, but
// the image is 87 against 55. The field tipo, not a fixed offset, ties a tool to its kind.
const HerramientaBarra kObjetos[] = {
    {ID_PUNTERO, "recursos/puntero", "Puntero", "Puntero", false, TIPO_SIN_DEFINIR},
    {87, "recursos/imagen", "Imagen", "Imagen", true, TIPO_IMAGEN},
    {88, "recursos/boton", "Boton", "Botón"_cp, true, TIPO_BOTON},
    {89, "recursos/etiqueta", "Etiqueta", "Etiqueta", true, TIPO_ETIQUETA},
    {90, "recursos/cajat", "Caja de texto", "Caja de texto", true, TIPO_CTEXTO},
    {91, "recursos/html", "Contenedor Html", "Contenedor Html", true, TIPO_HTML},
    {92, "recursos/video", "Video", "Video", true, TIPO_VIDEO},
    {93, "recursos/poligono", "Poligono", "Polígono"_cp, true, TIPO_POLIGONO},
    {94, "recursos/tabla", "Tabla", "Tabla", true, TIPO_TABLA},
    {95, "recursos/timer", "Reloj", "Reloj", true, TIPO_RELOJ},
    {96, "recursos/lista", "Lista", "Lista", true, TIPO_LISTA},
    {97, "recursos/texto", "Texto", "Texto", true, TIPO_TEXTO},
};

}  // namespace

std::span<const HerramientaBarra> herramientasPrincipales() { return kPrincipales; }
std::span<const HerramientaBarra> herramientasObjetos() { return kObjetos; }
