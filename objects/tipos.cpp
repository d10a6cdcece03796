#include "objects/tipos.h"

#include "book/registros.h"
#include "objects/boton.h"
#include "objects/caja_texto.h"
#include "objects/creacion.h"
#include "objects/etiqueta.h"
#include "objects/grupo.h"
#include "objects/html.h"
#include "objects/imagen.h"
#include "objects/lista.h"
#include "objects/poligono.h"
#include "objects/reloj.h"
#include "objects/tabla.h"
#include "objects/texto.h"
#include "objects/video.h"

namespace {

const TipoObjetoVivo kTipos[] = {
    {TIPO_IMAGEN, imagenDesdeRegistro, vincularBuiltinsImagen},
    {TIPO_BOTON, botonDesdeRegistro, vincularBuiltinsBoton},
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
    return t && t->desdeRegistro ? t->desdeRegistro(vista, registro, modo) : nullptr;
}

void vincularBuiltinsTipos() {
    for (const TipoObjetoVivo &t : kTipos)
        if (t.builtins) t.builtins();
    vincularBuiltinsCreacion();
}
