// The button's builtin family (zsboton...): the pictures of its three looks, its caption,
// its caption's font and colours, and their getters. Each reaches buttons by name from the
// running code (player/alcance.h): setters change every button reached, getters answer
// for the first.
#include <string>

#include <wx/image.h>

#include "engine/files.h"
#include "engine/library.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "book/rutas.h"
#include "book/tipo_objeto.h"
#include "objects/boton.h"
#include "objects/familia_wx.h"
#include "player/alcance.h"

namespace {

// Every button reached by the name.
template <class F>
void cadaBoton(const std::string &nombre, F &&f) {
    paraCadaObjeto(nombre.c_str(), TIPO_BOTON, [&](Objeto &o) { f(static_cast<PBoton &>(o)); });
}

PBoton *primerBoton(const std::string &nombre) {
    return static_cast<PBoton *>(primerObjeto(nombre.c_str(), TIPO_BOTON));
}

void bEstTexto() {
    const std::string texto = wStackPopString();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    cadaBoton(nombre, [&](PBoton &b) { b.estTexto(texto.c_str()); });
}

// The picture of a look from a file: only when the file is there.
template <void (PBoton::*estImagen)(const char *)>
void bEstImagen() {
    char *ruta = normalizarRuta(wStackPopString());
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    if (wFileExists(ruta)) cadaBoton(nombre, [&](PBoton &b) { (b.*estImagen)(ruta); });
    wMemFree(ruta);
}

// The picture of a look from a script image (an object of the image class, whose native
// object is a toolkit image); Nothing leaves the buttons as they are.
template <void (PBoton::*estImagen)(const wxImage &)>
void bEstImage() {
    const wxImage imagen = popImagenScript();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    if (imagen.IsOk()) cadaBoton(nombre, [&](PBoton &b) { (b.*estImagen)(imagen); });
}

// One font for every button reached (the default family).
void bEstFuente() {
    const RegistroFuente f = popFuente();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    cadaBoton(nombre, [&](PBoton &b) { b.estFuente(f); });
}

// One property of each button's own font: the others stay as each button has them.
template <void (*cambiar)(RegistroFuente &, int32_t)>
void bEstPropiedadFuente() {
    const int32_t valor = wStackPopInt();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    cadaBoton(nombre, [&](PBoton &b) {
        RegistroFuente f = b.fuente;
        cambiar(f, valor);
        b.estFuente(f);
    });
}

void subrayado(RegistroFuente &f, int32_t v) { f.subrayado = v != 0 ? 1 : 0; }
// The weight as an offset from normal: 0 normal, 1 light, 2 bold.
void grosor(RegistroFuente &f, int32_t v) { f.peso = v + FUENTE_PESO_NORMAL; }
void estilo(RegistroFuente &f, int32_t v) { f.estilo = v; }
void dimension(RegistroFuente &f, int32_t v) { f.puntos = v; }

void bEstNombreFuente() {
    const std::string cara = wStackPopString();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    cadaBoton(nombre, [&](PBoton &b) {
        RegistroFuente f = b.fuente;
        f.cara = cara.c_str();
        b.estFuente(f);
    });
}

template <void (PBoton::*estColor)(RegistroColor)>
void bEstColor() {
    const RegistroColor c = popColor();
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    cadaBoton(nombre, [&](PBoton &b) { (b.*estColor)(c); });
}

void bObtTexto() {
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    if (const PBoton *b = primerBoton(nombre)) wStackPushString(b->texto.c_str());
}

// Size, style, weight, underline, face, then the normal caption colour: the numbers the
// button keeps, not the toolkit's.
void bObtFuente() {
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    const PBoton *b = primerBoton(nombre);
    if (!b) return;
    wStackPushNumber(static_cast<float>(b->fuente.puntos));
    wStackPushNumber(static_cast<float>(b->fuente.estilo));
    wStackPushNumber(static_cast<float>(b->fuente.peso));
    wStackPushNumber(b->fuente.subrayado != 0 ? 1 : 0);
    wStackPushString(b->fuente.cara.c_str());
    pushColor(b->color1);
}

template <RegistroColor PBoton::*color>
void bObtColor() {
    const std::string nombre = wStackPopString();
    wStackDropArgs();
    if (const PBoton *b = primerBoton(nombre)) pushColor(b->*color);
}

const wBuiltinBinding kBuiltinsBoton[] = {
    {"zsbotonesttexto", bEstTexto},
    {"zsbotonestimagen1", bEstImagen<&PBoton::estImagen1>},
    {"zsbotonestimagen2", bEstImagen<&PBoton::estImagen2>},
    {"zsbotonestimagen3", bEstImagen<&PBoton::estImagen3>},
    {"zsbotonestimage1", bEstImage<&PBoton::estImagen1Base>},
    {"zsbotonestimage2", bEstImage<&PBoton::estImagen2Base>},
    {"zsbotonestimage3", bEstImage<&PBoton::estImagen3Base>},
    {"zsbotonestfuente", bEstFuente},
    {"zsbotonestnombrefuente", bEstNombreFuente},
    {"zsbotonestsubrayadofuente", bEstPropiedadFuente<subrayado>},
    {"zsbotonestgrosorfuente", bEstPropiedadFuente<grosor>},
    {"zsbotonestestilofuente", bEstPropiedadFuente<estilo>},
    {"zsbotonestdimensionfuente", bEstPropiedadFuente<dimension>},
    {"zsbotonobttexto", bObtTexto},
    {"zsbotonobtfuente", bObtFuente},
    {"zsbotonobtcolor1", bObtColor<&PBoton::color1>},
    {"zsbotonobtcolor2", bObtColor<&PBoton::color2>},
    {"zsbotonobtcolor3", bObtColor<&PBoton::color3>},
    {"zsbotonestcolor1", bEstColor<&PBoton::estColor1>},
    {"zsbotonestcolor2", bEstColor<&PBoton::estColor2>},
    {"zsbotonestcolor3", bEstColor<&PBoton::estColor3>},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsBoton() { wBindBuiltins(kBuiltinsBoton); }
