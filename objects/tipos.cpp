#include "objects/tipos.h"

#include "book/registros.h"
#include "objects/builtins_tipos.h"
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

const TipoObjetoVivo kTipos[] = {
    {TIPO_IMAGEN, imagenDesdeRegistro, kBuiltinsImagenVentana},
    {TIPO_BOTON, botonDesdeRegistro, kBuiltinsBotonVentana},
    {TIPO_ETIQUETA, etiquetaDesdeRegistro, nullptr},
    {TIPO_CTEXTO, cajaTextoDesdeRegistro, nullptr},
    {TIPO_HTML, htmlDesdeRegistro, nullptr},
    {TIPO_VIDEO, videoDesdeRegistro, nullptr},
    {TIPO_POLIGONO, poligonoDesdeRegistro, nullptr},
    {TIPO_TABLA, tablaDesdeRegistro, nullptr},
    {TIPO_RELOJ, relojDesdeRegistro, nullptr},
    {TIPO_LISTA, listaDesdeRegistro, nullptr},
    // A group is made by scripts only; a record of one makes nothing.
    {TIPO_GRUPO, nullptr, nullptr},
    {TIPO_TEXTO, textoDesdeRegistro, nullptr},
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
    for (const TipoObjetoVivo &t : kTipos) {
        vincularBuiltinsEstado(t.tipo);
        if (t.builtinsVentana) wBindBuiltins(t.builtinsVentana);
    }
    vincularBuiltinsCreacion();
}
