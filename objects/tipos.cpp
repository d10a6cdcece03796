#include "objects/tipos.h"

#include "book/registros.h"
#include "objects/creacion.h"
#include "objects/grupo.h"
#include "objects/html.h"
#include "objects/vista_imagen.h"
#include "objects/vista_input.h"
#include "objects/lista.h"
#include "objects/vista_poligono.h"
#include "objects/tabla.h"
#include "objects/texto.h"
#include "objects/vista_timer.h"
#include "objects/video.h"
#include "objects/vista_boton.h"
#include "objects/vista_etiqueta.h"

namespace {

const TipoObjetoVivo kTipos[] = {
    {TIPO_IMAGEN, "imagen", 0, imagenDesdeRegistro, vincularBuiltinsImagenVentana},
    {TIPO_BOTON, "boton", 1, botonDesdeRegistro, vincularBuiltinsBotonVentana},
    {TIPO_ETIQUETA, "etiqueta", 2, etiquetaDesdeRegistro, vincularBuiltinsEtiqueta},
    {TIPO_CTEXTO, "ctexto", 3, cajaTextoDesdeRegistro, vincularBuiltinsCajaTexto},
    {TIPO_HTML, "html", 4, htmlDesdeRegistro, vincularBuiltinsHtml},
    {TIPO_VIDEO, "video", 5, videoDesdeRegistro, vincularBuiltinsVideo},
    {TIPO_POLIGONO, "poligono", 7, poligonoDesdeRegistro, vincularBuiltinsPoligono},
    {TIPO_TABLA, "tabla", 8, tablaDesdeRegistro, vincularBuiltinsTabla},
    {TIPO_RELOJ, "reloj", 9, relojDesdeRegistro, vincularBuiltinsReloj},
    {TIPO_LISTA, "lista", 10, listaDesdeRegistro, vincularBuiltinsLista},
    // A group is made by scripts only; a record of one makes nothing.
    {TIPO_GRUPO, "grupo", 11, nullptr, vincularBuiltinsGrupo},
    {TIPO_TEXTO, "texto", 12, textoDesdeRegistro, vincularBuiltinsTexto},
};

}  // namespace

const TipoObjetoVivo *buscarTipoObjeto(int32_t tipo) {
    for (const TipoObjetoVivo &t : kTipos)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

Objeto *crearObjetoDeRegistro(Proyector &vista, RegistroObjeto &registro, int modo) {
    const TipoObjetoVivo *t = buscarTipoObjeto(registro.tipo);
    return t && t->desdeRegistro ? t->desdeRegistro(vista, registro, modo) : nullptr;
}

void vincularBuiltinsTipos() {
    for (const TipoObjetoVivo &t : kTipos)
        if (t.builtins) t.builtins();
    vincularBuiltinsCreacion();
}
