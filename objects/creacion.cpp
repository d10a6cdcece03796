/*
 * Makes objects for scripts: each bound row runs bCrear with one kind's creator, which pops the
 * arguments and builds on proyectorActual, and bCrear then sets the owner and raises the load
 * event.
 */
#include "objects/creacion.h"

#include "engine/library.h"
#include "engine/object.h"
#include "engine/stack.h"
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
#include "player/objeto.h"
#include "player/proyector.h"

namespace {

// The group has no window side: it is made on the page as the page it lives on.
Objeto *grupoDesdeScript(Proyector &vista) { return grupoDesdeEscena(vista); }

template <CreadorDesdeScript crear>
void bCrear() {
    Objeto *o = proyectorActual ? crear(*proyectorActual) : nullptr;
    // With no page shown the creator never runs, so its arguments are dropped here, before the
    // answer is pushed.
    wStackDropArgs();
    if (o) {
        o->instanciaScript = wCurrentObject;
        // Set, like the owner, before EV_LOAD is raised, so the load event finds both in place.
        o->eventosActivos = 1;
        o->dispararEvento(EV_LOAD);
    }
    // Answers 1 even when no object was made.
    wStackPushNumber(1);
}

const wBuiltinBinding kBuiltinsCreacion[] = {
    {"zscrearboton", bCrear<botonDesdeScript>},
    {"zscreargrupo", bCrear<grupoDesdeScript>},
    {"zscrearetiqueta", bCrear<etiquetaDesdeScript>},
    {"zscrearctexto", bCrear<cajaTextoDesdeScript>},
    {"zscrearimagen", bCrear<imagenDesdeScript>},
    {"zscrearpoligono", bCrear<poligonoDesdeScript>},
    {"zscrearreloj", bCrear<relojDesdeScript>},
    {"zscrearlista", bCrear<listaDesdeScript>},
    {"zscrearhtml", bCrear<htmlDesdeScript>},
    {"zscrearvideo", bCrear<videoDesdeScript>},
    {"zscreartabla", bCrear<tablaDesdeScript>},
    {"zscreartexto", bCrear<textoDesdeScript>},
    {nullptr, nullptr},
};

}  // namespace

// Pops in reverse of the pushes: after 10, 20, 100, 50, alto takes 50 first and x takes 10 last.
Rectangulo popRectangulo() {
    Rectangulo r;
    r.alto = wStackPopInt();
    r.ancho = wStackPopInt();
    r.y = wStackPopInt();
    r.x = wStackPopInt();
    return r;
}

void vincularBuiltinsCreacion() { wBindBuiltins(kBuiltinsCreacion); }
