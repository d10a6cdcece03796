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
#include "player/dibujo_pagina.h"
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
    const int r = proyectorActual ? proyectorActual->sesion().navegador().irAPagina(pagina, 1, e.efecto, e.velocidad) : 0;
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
        const int n = proyectorActual->sesion().libro().buscarPagina(nombre.c_str());
        if (n > 0) r = proyectorActual->sesion().navegador().irAPagina(n, 1, e.efecto, e.velocidad);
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
    empujarResultado(proyectorActual ? (proyectorActual->sesion().navegador().*ir)(1, e.efecto, e.velocidad) : 0);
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

// The look of another page of the book (exact name) drawn over the background.
void bEstFondoPag() {
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    if (proyectorActual) prestarFondoDePagina(*proyectorActual, nombre.c_str());
}

// A transition of its own from the picture of page 1 to that of page 2, shown and gone:
// it shows no page at its end.
void bSetBackPage() {
    Proyector *v = proyectorActual;
    if (!v) return;
    v->transicionSuelta(dibujarPaginaEnBitmap(*v, v->sesion().libro().obtPagina(1)),
                        dibujarPaginaEnBitmap(*v, v->sesion().libro().obtPagina(2)));
}

void bAplicacionSalir() { pedirSalida(); }

const wBuiltinBinding kBuiltinsReproductor[] = {
    {"zsnavegar", bNavegar},
    {"zsnavegarapagina", bNavegarAPagina},
    {"zsnavegarsiguiente", bNavegarVecina<&Navegador::irAPaginaSiguiente>},
    {"zsnavegaranterior", bNavegarVecina<&Navegador::irAPaginaAnterior>},
    {"reglimpiaproyector", bLimpiaProyector},
    {"zspaginaestfondo", bPaginaEstFondo},
    {"estfondoobjeto", bEstFondoObjeto},
    {"estfondopag", bEstFondoPag},
    {"setbackpage", bSetBackPage},
    {"zsaplicacionsalir", bAplicacionSalir},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsReproductor() { wBindBuiltins(kBuiltinsReproductor); }
