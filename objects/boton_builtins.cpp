// The button's builtin family (zsboton...): the pictures of its looks from files, its
// caption, its caption's font and colours, and their getters, one row each on the kit of
// objects/familia.h. (The rows that take a picture held by a script are its window side's,
// objects/vista_boton.cpp.)
#include "engine/library.h"
#include "objects/boton.h"
#include "objects/familia.h"

namespace {

using B = PBoton;
constexpr int32_t K = TIPO_BOTON;

// Size, style, weight, underline, face, then the normal caption colour: the numbers the
// button keeps, not the toolkit's.
void bObtFuenteYColor() {
    const std::string nombre = popNombre();
    if (const B *b = primero<B>(K, nombre)) {
        pushFuente(b->fuente);
        pushColor(b->color1);
    }
}

const wBuiltinBinding kBuiltinsBoton[] = {
    {"zsbotonesttexto", bTexto<B, K, &B::estTexto>},
    // A file that is not there changes nothing.
    {"zsbotonestimagen1", bFichero<B, K, &B::estImagen1>},
    {"zsbotonestimagen2", bFichero<B, K, &B::estImagen2>},
    {"zsbotonestimagen3", bFichero<B, K, &B::estImagen3>},
    {"zsbotonestfuente", bFuente<B, K>},
    // One part of each button's own font: the others stay as each button has them.
    {"zsbotonestnombrefuente", bParteFuente<B, K, ParteFuente::Cara>},
    {"zsbotonestsubrayadofuente", bParteFuente<B, K, ParteFuente::Subrayado>},
    {"zsbotonestgrosorfuente", bParteFuente<B, K, ParteFuente::PesoDesde90>},
    {"zsbotonestestilofuente", bParteFuente<B, K, ParteFuente::Estilo>},
    {"zsbotonestdimensionfuente", bParteFuente<B, K, ParteFuente::Puntos>},
    {"zsbotonobttexto", bObtTexto<B, K, &B::texto>},
    {"zsbotonobtfuente", bObtFuenteYColor},
    {"zsbotonobtcolor1", bObtColor<B, K, &B::color1>},
    {"zsbotonobtcolor2", bObtColor<B, K, &B::color2>},
    {"zsbotonobtcolor3", bObtColor<B, K, &B::color3>},
    {"zsbotonestcolor1", bColor<B, K, &B::estColor1>},
    {"zsbotonestcolor2", bColor<B, K, &B::estColor2>},
    {"zsbotonestcolor3", bColor<B, K, &B::estColor3>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsBoton() { wBindBuiltins(kBuiltinsBoton); }
