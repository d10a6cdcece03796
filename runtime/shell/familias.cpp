#include "runtime/shell/familias.h"

#include "objects/tipos.h"
#include "player/reproductor.h"

const FamiliaBuiltins familiasRuntime[] = {
    vincularBuiltinsReproductor,  // navigation, the page view, leaving the application
    vincularBuiltinsTipos,        // the zs routines of every object kind
    nullptr,
};
