#include "runtime/shell/familias.h"

#include "objects/tipos.h"
#include "player/reproductor.h"

const FamiliaBuiltins familiasRuntime[] = {
    vincularBuiltinsReproductor,  // navigation, the page view, leaving the application
    vincularBuiltinsObjetos,      // objects of any kind by name, the pointer, zsllamada
    vincularBuiltinsAplicacion,   // pages, the application window, boxes, sound, waiting
    vincularBuiltinsSistema,      // other programs, files and folders
    vincularBuiltinsTipos,        // the zs routines of every object kind
    nullptr,
};
