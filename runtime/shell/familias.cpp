#include "runtime/shell/familias.h"

#include "objects/tipos.h"
#include "player/reproductor.h"

const FamiliaBuiltins familiasRuntime[] = {
    vincularBuiltinsReproductor,  // navigation, the page view, leaving the application
    vincularBuiltinsObjetos,      // objects of any kind by name, the pointer, zsllamada
    vincularBuiltinsTipos,        // the zs routines of every object kind
    nullptr,
};
