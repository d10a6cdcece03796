// The window side of the object kinds: for each kind code, how the page builder makes a
// live object of it from its record, and the builtin family of its `zs` routines: its
// state's rows (its block of objects/builtins_tipos.cpp) and then its window-side rows,
// where it has some. What the kind is apart from the toolkit (its word, its events, its
// block) is its row in book/descripcion_tipo.h, under the same code. The page view builds
// objects through crearObjetoDeRegistro (set as its factory at start-up) and the programs
// bind every kind's family through vincularBuiltinsTipos, before the engine starts.
//
// A kind joins by filling its row: `desdeRegistro` once its unit can build it from a
// record, its block in objects/builtins_tipos.cpp once its family exists. Until then its
// records make no object (the navigator says so on standard error) and its builtins stay
// "not available".
#pragma once

#include <cstdint>

#include "book/registros.h"
#include "engine/library.h"
#include "player/driver.h"

class Objeto;
class Proyector;

struct TipoObjetoVivo {
    int32_t tipo;  // kind code: the key of its row in book/descripcion_tipo.h
    // Creates the kind's object at the creation point, in build mode `modo`, with the
    // kind's stored properties applied; null when the record cannot be built.
    Objeto *(*desdeRegistro)(Proyector &vista, RegistroObjeto &registro, int modo);
    // The kind's `zs` rows that need the toolkit, bound after its state's; null when none.
    const wBuiltinBinding *builtinsVentana;
};

// Where every object is made before it is placed: no half-built object shows on the page.
constexpr int X_CREACION = 10000;
constexpr int Y_CREACION = 10000;

// A record's kind block, or the block's defaults when the record holds none.
template <class Bloque>
const Bloque &propiedadesODefecto(const RegistroObjeto &registro) {
    static const Bloque kPorDefecto;
    const Bloque *b = registro.template propiedadesDe<Bloque>();
    return b ? *b : kPorDefecto;
}

// The row of a kind code; null for a code with no kind (6, codes outside 0..12).
const TipoObjetoVivo *buscarTipoObjeto(int32_t tipo);

// The page view's factory: the live object of a record of a kind that has a builder.
Objeto *crearObjetoDeRegistro(Proyector &vista, RegistroObjeto &registro, int modo);

// Binds the builtin family of every kind that has one, and the family that makes objects
// of the kinds by script (objects/creacion.h).
void vincularBuiltinsTipos();
