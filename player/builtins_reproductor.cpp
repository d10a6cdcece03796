// The builtin family of the player core, one row per builtin.
#include <cstdio>
#include <string>

#include <wx/app.h>

#include "engine/files.h"
#include "engine/library.h"
#include "engine/memory.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "book/rutas.h"
#include "player/objeto.h"
#include "player/proyector.h"
#include "player/reproductor.h"

namespace {

// The transition and its speed, when the call passed them: the speed is popped first.
struct Efecto {
    int efecto = 0;     // no transition
    int velocidad = 1;  // medium
};

Efecto popEfecto(int pasados, int antes) {
    Efecto e;
    if (pasados >= antes + 2) e.velocidad = wStackPopInt();
    if (pasados >= antes + 1) e.efecto = wStackPopInt();
    return e;
}

void empujarResultado(int r) {
    wStackDropArgs();
    wStackPushNumber(static_cast<float>(r & 0xFF));
}

void bNavegar() {
    wArgs a;
    const Efecto e = popEfecto(a.count, 1);
    const int pagina = wStackPopInt();
    wStackDropArgs();
    paginaCambiada = 1;
    const int r = proyectorActual ? proyectorActual->navegador().irAPagina(pagina, 1, e.efecto, e.velocidad) : 0;
    empujarResultado(r);
}

void bNavegarAPagina() {
    wArgs a;
    const Efecto e = popEfecto(a.count, 1);
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    paginaCambiada = 1;
    int r = 0;
    if (proyectorActual) {
        const int n = proyectorActual->libro().buscarPagina(nombre.c_str());
        if (n > 0) r = proyectorActual->navegador().irAPagina(n, 1, e.efecto, e.velocidad);
    }
    empujarResultado(r);
}

// The page after or before the current one.
template <int (Navegador::*ir)(int, int, int)>
void bNavegarVecina() {
    wArgs a;
    const Efecto e = popEfecto(a.count, 0);
    wStackDropArgs();
    paginaCambiada = 1;
    empujarResultado(proyectorActual ? (proyectorActual->navegador().*ir)(1, e.efecto, e.velocidad) : 0);
}

void bLimpiaProyector() {
    if (proyectorActual) proyectorActual->limpiar(true);
}

void bPaginaEstFondo() {
    char *ruta = normalizarRuta(wStackPopString());
    wStackDropArgs();
    int r = 0;
    if (proyectorActual && wFileExists(ruta)) {
        // A file that is no image leaves the background as it was, and still answers 1.
        proyectorActual->cargarFondo(ruta);
        proyectorActual->refrescar();
        r = 1;
    }
    wMemFree(ruta);
    wStackPushNumber(static_cast<float>(r));
}

// The page as it shows becomes its background: the view's size, whatever the page's.
void bEstFondoObjeto() {
    if (!proyectorActual) return;
    proyectorActual->estBitmapFondo(proyectorActual->componerPagina());
    proyectorActual->refrescar();
}

void bObjetoEstArrastrado() {
    const int arrastrable = wStackPopInt();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    if (!proyectorActual) return;
    for (int i = 1; Objeto *o = proyectorActual->obtObjeto(i); ++i)
        if (o->vivo && o->nombre == nombre && o->instanciaScript == wCurrentObject) o->arrastrable = arrastrable;
}

// Leaves the main loop once the running handler returns; asked before the loop runs (by
// top-level code, the first page or "appready"), it is honoured as the loop starts.
void bAplicacionSalir() {
    std::fflush(stdout);
    if (!wxTheApp) return;
    if (wxTheApp->IsMainLoopRunning()) wxTheApp->ExitMainLoop();
    else wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
}

const wBuiltinBinding kBuiltinsReproductor[] = {
    {"zsnavegar", bNavegar},
    {"zsnavegarapagina", bNavegarAPagina},
    {"zsnavegarsiguiente", bNavegarVecina<&Navegador::irAPaginaSiguiente>},
    {"zsnavegaranterior", bNavegarVecina<&Navegador::irAPaginaAnterior>},
    {"reglimpiaproyector", bLimpiaProyector},
    {"zspaginaestfondo", bPaginaEstFondo},
    {"estfondoobjeto", bEstFondoObjeto},
    {"zsobjetoestarrastrado", bObjetoEstArrastrado},
    {"zsaplicacionsalir", bAplicacionSalir},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsReproductor() { wBindBuiltins(kBuiltinsReproductor); }
