/*
 * Ties each kind code to the function that builds a live object from a record and to the one that
 * binds its script builtins. Building looks the record's kind up in the table and calls that row's
 * builder; binding walks the whole table and then adds the creation family.
 */
#include "objects/tipos.h"

#include "book/registros.h"
#include "objects/creacion.h"
#include "objects/grupo.h"
#include "objects/vista_boton.h"
#include "objects/vista_etiqueta.h"
#include "objects/vista_html.h"
#include "objects/vista_imagen.h"
#include "objects/vista_input.h"
#include "objects/vista_lista.h"
#include "objects/vista_poligono.h"
#include "objects/vista_tabla.h"
#include "objects/vista_texto.h"
#include "objects/vista_timer.h"
#include "objects/vista_video.h"

namespace {

// Rows are found by their code, not their place, so their order decides only the order of binding.
// If a code were repeated, the first row would win every lookup.
const TipoObjetoVivo kTipos[] = {
    {TIPO_IMAGEN, imagenDesdeRegistro, vincularBuiltinsImagenVentana},
    {TIPO_BOTON, botonDesdeRegistro, vincularBuiltinsBotonVentana},
    {TIPO_ETIQUETA, etiquetaDesdeRegistro, vincularBuiltinsEtiqueta},
    {TIPO_CTEXTO, cajaTextoDesdeRegistro, vincularBuiltinsCajaTexto},
    {TIPO_HTML, htmlDesdeRegistro, vincularBuiltinsHtml},
    {TIPO_VIDEO, videoDesdeRegistro, vincularBuiltinsVideo},
    {TIPO_POLIGONO, poligonoDesdeRegistro, vincularBuiltinsPoligono},
    {TIPO_TABLA, tablaDesdeRegistro, vincularBuiltinsTabla},
    {TIPO_RELOJ, relojDesdeRegistro, vincularBuiltinsReloj},
    {TIPO_LISTA, listaDesdeRegistro, vincularBuiltinsLista},
    // A group is made by scripts only; a record of one makes nothing.
    {TIPO_GRUPO, nullptr, vincularBuiltinsGrupo},
    {TIPO_TEXTO, textoDesdeRegistro, vincularBuiltinsTexto},
};

}  // namespace

const TipoObjetoVivo *buscarTipoObjeto(int32_t tipo) {
    for (const TipoObjetoVivo &t : kTipos)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

Objeto *crearObjetoDeRegistro(Proyector &vista, RegistroObjeto &registro, int modo) {
    const TipoObjetoVivo *t = buscarTipoObjeto(registro.tipo);
    // Null comes back for an unknown kind as well as for a row with no builder, such as the group.
    return t && t->desdeRegistro ? t->desdeRegistro(vista, registro, modo) : nullptr;
}

void vincularBuiltinsTipos() {
    for (const TipoObjetoVivo &t : kTipos)
        if (t.builtins) t.builtins();
    vincularBuiltinsCreacion();
}
