/*
 * Holds the constant table that describes every object property once: where it is stored, how it
 * is read and set, how the grid shows it and which builtin reaches it. Small templates turn a
 * field pointer and a model setter into plain functions of one common shape, and chained calls
 * then add the grid and builtin details to each row. Values travel in a ValorClave in both
 * directions: a reader fills its slots from the object, and a setter takes the same slots and
 * hands them to RegistroLibro, whose int result is passed back. Lookups scan one group of rows,
 * the general fields or those of a single kind, because the same key occurs in several kinds. The
 * table is constant-initialised and nothing here changes it, so pointers and spans into it stay
 * valid for the whole run.
 */
#include "book/descripcion_propiedad.h"

#include <iterator>
#include <type_traits>

#include "book/registro_libro.h"
#include "engine/text.h"

namespace {

// ---- Enumerations of the grid ----

// The choices in the order the grid lists them (for the pointers, not the order of their
// values): the script constants' names and values.
constexpr Eleccion kPunteros[] = {
    {"ZS_PUNTERO_FLECHA", 1},         {"ZS_PUNTERO_MANO", 6},          {"ZS_PUNTERO_EDICION", 7},
    {"ZS_PUNTERO_PROHIBIDO", 11},     {"ZS_PUNTERO_INTERROGACION", 16}, {"ZS_PUNTERO_NSEO", 18},
    {"ZS_PUNTERO_NS", 19},            {"ZS_PUNTERO_NOSE", 20},         {"ZS_PUNTERO_EO", 21},
    {"ZS_PUNTERO_CRUZ", 5},           {"ZS_PUNTERO_ESPERA", 24},       {"ZS_PUNTERO_FLECHAESPERA", 27},
    {"ZS_PUNTERO_IZQUIERDO", 14},     {"ZS_PUNTERO_DERECHO", 15},
};
constexpr Eleccion kModosImagen[] = {
    {"ZS_IMAGEN_NORMAL", 0}, {"ZS_IMAGEN_INTERCAMBIO_OVER", 1}, {"ZS_IMAGEN_INTERCAMBIO_DOWN", 2}};
constexpr Eleccion kControlesMedios[] = {
    {"ZS_CONTROLES_NO", 0}, {"ZS_CONTROLES_AVANCE", 1}, {"ZS_CONTROLES_VOLUMEN", 2}, {"ZS_CONTROLES_PORDEFECTO", 3}};
// Numbering starts at 1 here and in the list styles, so a choice's position is not its value:
// position 0 of this list holds 1.
constexpr Eleccion kReglasRelleno[] = {{"ZS_POLIGONO_RELLENO_SUPERPUESTO", 1}, {"ZS_POLIGONO_RELLENO_SOLAPADO", 2}};
// The values are not in ascending order: 111 to 116 come first, then 100 and 106. Those last two
// also occur among the line styles under other names, so a number can be turned into a name only
// through the list of its own property.
constexpr Eleccion kEntramados[] = {
    {"ZS_PE_DIAGONAL", 111}, {"ZS_PE_CRDIAGONAL", 112}, {"ZS_PE_FDIAGONAL", 113}, {"ZS_PE_CR", 114},
    {"ZS_PE_HORIZONTAL", 115}, {"ZS_PE_VERTICAL", 116}, {"ZS_PE_SOLIDO", 100},    {"ZS_PE_TRANSPARENTE", 106},
};
constexpr Eleccion kEstilosLinea[] = {
    {"ZS_EL_SOLIDO", 100},       {"ZS_EL_PUNTEADO", 101}, {"ZS_EL_LLINEAS", 102},      {"ZS_EL_CLINEAS", 103},
    {"ZS_EL_LINEASPUNTOS", 104}, {"ZS_EL_USUARIO", 105},  {"ZS_EL_TRANSPARENTE", 106},
};
constexpr Eleccion kEstilosLista[] = {
    {"ZS_LISTA_NORMAL", 1}, {"ZS_LISTA_ORDENADA", 2}, {"ZS_LISTA_EXTENDIDA", 3}, {"ZS_LISTA_EXTENDIDA_ORDENADA", 4}};

// These wrappers sit at namespace scope because the rows keep their addresses, not copies; see
// con().
constexpr Enumeracion kEnumPunteros{"punteros", kPunteros};
constexpr Enumeracion kEnumModosImagen{"modos de imagen", kModosImagen};
constexpr Enumeracion kEnumControles{"controles", kControlesMedios};
constexpr Enumeracion kEnumReglasRelleno{"reglas de relleno", kReglasRelleno};
constexpr Enumeracion kEnumEntramados{"entramados", kEntramados};
// Texts with accented letters carry the _cp suffix, here and in the labels of the table; the plain
// ASCII ones do without it.
constexpr Enumeracion kEnumEstilosLinea{"estilos de línea"_cp, kEstilosLinea};
constexpr Enumeracion kEnumEstilosLista{"estilos de lista", kEstilosLista};

// ---- Reading and storing ----

template <class T>
struct Miembro;
// Takes the class out of a pointer to member, so that a row names only the field:
// &PropiedadesBoton::caption gives PropiedadesBoton. The general template has no body, so anything
// other than a member pointer stops the build.
template <class C, class T>
struct Miembro<T C::*> {
    using Clase = C;
};

// Finds the value type that a setter takes. Only members of RegistroLibro that return int and take
// the object plus one argument match; a setter with two numbers has to go through fijarPar
// instead.
template <class T>
struct Argumento;
// Reference and const are stripped because the type is used to request a value: a setter taking
// const std::string & leads to como<std::string>().
template <class Arg>
struct Argumento<int (RegistroLibro::*)(RegistroObjeto *, Arg)> {
    using Tipo = std::remove_cvref_t<Arg>;
};

// Reads a field of the object's kind block; nothing when the object holds no such block.
template <auto Campo>
void leerBloque(const RegistroObjeto &o, int, ValorClave &v) {
    using Bloque = typename Miembro<decltype(Campo)>::Clase;
    // When the block is missing v is left as the caller passed it, so a caller that needs a known
    // result must start from a fresh ValorClave.
    if (const Bloque *b = o.propiedadesDe<Bloque>()) v.poner(b->*Campo);
}

// Reads a field every object has.
template <auto Campo>
void leerObjeto(const RegistroObjeto &o, int, ValorClave &v) {
    // Needs no kind block, which is why the hue rows can use it too although they are listed under
    // a kind.
    v.poner(o.*Campo);
}

// Stores a value through the model's setter of the field.
template <auto Setter>
int fijarCon(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    using Tipo = typename Argumento<decltype(Setter)>::Tipo;
    // The setter's parameter type alone decides which form of the value is requested. The row's
    // TipoValor is not consulted here, so the TipoValor written in a row must agree with the
    // setter it is paired with.
    return (libro.*Setter)(o, v.como<Tipo>());
}

// A pair of fields of the object, read and stored together.
template <int32_t RegistroObjeto::*A, int32_t RegistroObjeto::*B>
void leerPar(const RegistroObjeto &o, int, ValorClave &v) {
    // Slot 0 is the first field and slot 1 the second. The grid's two rows follow the same order,
    // so for the position X belongs to slot 0 and Y to slot 1; an object at x 120, y 45 reads as
    // {120, 45}.
    v.enteros[0] = o.*A;
    v.enteros[1] = o.*B;
}
// Any setter that takes two numbers fits, including one that appends: the polygon's points use
// agregarPuntoPoligono through this same function, so repeated calls add entries instead of
// replacing a value.
template <int (RegistroLibro::*Setter)(RegistroObjeto *, int32_t, int32_t)>
int fijarPar(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    return (libro.*Setter)(o, v.enteros[0], v.enteros[1]);
}

// The common setter shape has no room for a page, so null goes in its place. The name is handed
// over as a C string and therefore ends at its first zero byte.
int fijarNombre(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    return libro.estNombreObjeto(nullptr, o, v.textos[0].c_str());
}

// ---- Repeated entries ----

int contarPuntos(const RegistroObjeto &o) {
    // A missing block counts as zero entries, so a loop bounded by this count never reaches
    // leerPunto for an object that is not a polygon.
    const auto *b = o.propiedadesDe<PropiedadesPoligono>();
    return b ? b->puntos.cantidad() : 0;
}
// Tests neither the block nor the entry before using them: the caller must pass an object and an
// index that contarPuntos has already vouched for.
void leerPunto(const RegistroObjeto &o, int i, ValorClave &v) {
    const RegistroPunto *p = o.propiedadesDe<PropiedadesPoligono>()->puntos.obt(i);
    v.enteros[0] = p->x;
    v.enteros[1] = p->y;
}

int contarCeldas(const RegistroObjeto &o) {
    const auto *b = o.propiedadesDe<PropiedadesTabla>();
    return b ? b->celdas.cantidad() : 0;
}
// Has the same precondition as leerPunto, with contarCeldas giving the count. The slots filled
// here are a contract with fijarCelda: row then column in the integers, background then font
// colour in the colours.
void leerCelda(const RegistroObjeto &o, int i, ValorClave &v) {
    const RegistroCelda *c = o.propiedadesDe<PropiedadesTabla>()->celdas.obt(i);
    v.enteros[0] = c->fila;
    v.enteros[1] = c->columna;
    v.colores[0] = c->colorFondo;
    v.colores[1] = c->colorFuente;
    v.fuente = c->fuente;
    v.textos[0] = c->texto;
}
// Rebuilds a cell from the slots in the order leerCelda filled them, so a cell read from one table
// can be stored in another unchanged. Swapping two slots in only one of the two functions would
// exchange, for example, background and font colour on every round trip.
int fijarCelda(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    RegistroCelda c;
    c.fila = v.enteros[0];
    c.columna = v.enteros[1];
    c.colorFondo = v.colores[0];
    c.colorFuente = v.colores[1];
    c.fuente = v.fuente;
    c.texto = v.textos[0];
    return libro.agregarCeldaTabla(o, c);
}

// One template serves both row heights and column widths; the member pointer picks the list. The
// count, the reader and the append function of a table row must all be given the same side, or
// entries counted in one list would be looked up in the other.
template <ListaRegistros<RegistroDimension> PropiedadesTabla::*Lista>
int contarDimensiones(const RegistroObjeto &o) {
    const auto *b = o.propiedadesDe<PropiedadesTabla>();
    return b ? (b->*Lista).cantidad() : 0;
}
// Slot 0 is the index of the row or column and slot 1 its size, the order in which fijarDimension
// builds the record. The entry number i is a place in the list and need not equal the index stored
// there.
template <ListaRegistros<RegistroDimension> PropiedadesTabla::*Lista>
void leerDimension(const RegistroObjeto &o, int i, ValorClave &v) {
    const RegistroDimension *d = (o.propiedadesDe<PropiedadesTabla>()->*Lista).obt(i);
    v.enteros[0] = d->indice;
    v.enteros[1] = d->dimension;
}
template <int (RegistroLibro::*Agregar)(RegistroObjeto *, RegistroDimension)>
int fijarDimension(RegistroLibro &libro, RegistroObjeto *o, const ValorClave &v) {
    return (libro.*Agregar)(o, RegistroDimension{v.enteros[0], v.enteros[1]});
}

// ---- Building the rows ----

using T = TipoValor;
using E = Escritura;

// A row under construction: the file side first, then what the grid and the builtins add.
struct Fila : DescripcionPropiedad {
    // Like the other chained calls, this changes a copy and returns it, which lets a whole row be
    // built inside a constant expression. A row that never calls it keeps position 0 and null key
    // and label.
    constexpr Fila rejilla(int pos, const char *clave, const char *etiqueta, const char *regla = "") const {
        Fila f = *this;
        f.posicion = pos;
        f.filas[0] = {clave, etiqueta};
        f.regla = regla;
        return f;
    }
    // A pair: one row per number, with one rule.
    constexpr Fila rejilla(int pos, FilaRejilla a, FilaRejilla b, const char *regla) const {
        // The first half goes through the single form, which sets position and rule, and only the
        // second entry is added here. Both numbers thus share one position and one rule, as X and
        // Y do with position 2 and "xy".
        Fila f = rejilla(pos, a.clave, a.etiqueta, regla);
        f.filas[1] = b;
        return f;
    }
    // Only the address is kept, so the enumeration must have static storage; a pointer to a
    // temporary could not be part of the constant-initialised table.
    constexpr Fila con(const Enumeracion &e) const {
        Fila f = *this;
        f.enumeracion = &e;
        return f;
    }
    // Chosen over the enumeration form by its argument type. Rows that do not call it keep
    // EfectoRejilla::Ninguno.
    constexpr Fila con(EfectoRejilla e) const {
        Fila f = *this;
        f.efecto = e;
        return f;
    }
    // Rows without this call keep a null builtin, for instance the locked flag and the hue, so a
    // reader of the table has to test the name before using it.
    constexpr Fila reg(const char *nombre) const {
        Fila f = *this;
        f.builtin = nombre;
        return f;
    }
};

// Starts each row with what the file side needs and neutral values for the rest: position 0, no
// keys or labels, an empty rule, no enumeration, no effect and no builtin. The list is positional,
// so it must follow the member order of DescripcionPropiedad; the outer braces are for Fila and
// the inner ones for that base.
constexpr Fila propiedad(int32_t tipo, int clave, TipoValor valor, Escritura escritura,
                         int (*contar)(const RegistroObjeto &), void (*leer)(const RegistroObjeto &, int, ValorClave &),
                         int (*fijar)(RegistroLibro &, RegistroObjeto *, const ValorClave &)) {
    return {{tipo, clave, valor, escritura, contar, leer, fijar, 0, {{nullptr, nullptr}, {nullptr, nullptr}}, "",
             nullptr, EfectoRejilla::Ninguno, nullptr}};
}

// A field of a kind's block, stored through the model's setter.
template <auto Campo, auto Setter>
constexpr Fila campo(int32_t tipo, int clave, TipoValor valor) {
    // The null count marks the property as holding a single value. Kind code and field are given
    // separately, so a row must name a field from the block of that same kind.
    return propiedad(tipo, clave, valor, E::Bloque, nullptr, &leerBloque<Campo>, &fijarCon<Setter>);
}

// A field every object has.
template <auto Campo, auto Setter>
constexpr Fila general(int clave, TipoValor valor, Escritura escritura = E::Cabecera) {
    // TIPO_SIN_DEFINIR serves as the group mark of the fields common to all objects. Visibility is
    // the one row that replaces the default writing place, with Cierre.
    return propiedad(TIPO_SIN_DEFINIR, clave, valor, escritura, nullptr, &leerObjeto<Campo>, &fijarCon<Setter>);
}

// An entry of a repeated property, appended by `fijar`.
constexpr Fila repetida(int32_t tipo, int clave, TipoValor valor, int (*contar)(const RegistroObjeto &),
                        void (*leer)(const RegistroObjeto &, int, ValorClave &),
                        int (*fijar)(RegistroLibro &, RegistroObjeto *, const ValorClave &)) {
    // A non-null count is what sets a repeated property apart: leerPropiedad tests it and leaves
    // such entries to callers that loop over them.
    return propiedad(tipo, clave, valor, E::Bloque, contar, leer, fijar);
}

// The hue of images and buttons: a field of the object that only those kinds store.
constexpr Fila hue(int32_t tipo, int pos) {
    // A mixed row: the value is read from the object itself, yet it is written with the kind's
    // block and found only through the kind. Objects of other kinds also have the field, but a
    // lookup of K_ANGULOHUE for them gives null.
    return propiedad(tipo, K_ANGULOHUE, T::Entero, E::Bloque, nullptr, &leerObjeto<&RegistroObjeto::anguloHue>,
                     &fijarCon<&RegistroLibro::estAnguloHueObjeto>)
        .rejilla(pos, "ANGULOHUE", "Rotación de colores"_cp, "vol_op");
}

using L = RegistroLibro;
using O = RegistroObjeto;
using PI = PropiedadesImagen;
using PB = PropiedadesBoton;
using PE = PropiedadesEtiqueta;
using PC = PropiedadesCajaTexto;
using PV = PropiedadesVideo;
using PP = PropiedadesPoligono;
using PT = PropiedadesTabla;
using PL = PropiedadesLista;
using PX = PropiedadesTexto;

// The general fields first, then every kind's, each group in the order the writer emits it.
// The grid's position orders the rows within the general ones and within a kind's.
constinit const DescripcionPropiedad kPropiedades[] = {
    general<&O::tipo, &L::estTipoObjeto>(K_TIPOOBJETO, T::Entero),
    // The name is applied by the grid's caller (it needs the page and the explorer).
    propiedad(TIPO_SIN_DEFINIR, K_NOMBRE, T::Texto, E::Cabecera, nullptr, &leerObjeto<&O::nombre>, &fijarNombre)
        .rejilla(1, "NOMBRE", "Nombre", "nombre").reg("regestnombreobj"),
    propiedad(TIPO_SIN_DEFINIR, K_POSICION, T::Par, E::Cabecera, nullptr, &leerPar<&O::x, &O::y>,
              &fijarPar<&L::estPosicionObjeto>)
        .rejilla(2, {"X", "x"}, {"Y", "y"}, "xy").reg("regestposicionobj"),
    propiedad(TIPO_SIN_DEFINIR, K_DIMENSIONES, T::Par, E::Cabecera, nullptr, &leerPar<&O::ancho, &O::alto>,
              &fijarPar<&L::estDimensionesObjeto>)
        .rejilla(3, {"W", "Ancho"}, {"H", "Alto"}, "hw").con(EfectoRejilla::SoltarDimensiones).reg("regestdimensionobj"),
    general<&O::cursor, &L::estCursorObjeto>(K_CURSOR, T::Eleccion)
        .rejilla(6, "CURSOR", "Cursor").con(kEnumPunteros).reg("regestpunteroobj"),
    general<&O::bloqueado, &L::estBloqueadoObjeto>(K_BLOQUEADO, T::Booleano).rejilla(4, "BLOQUEADO", "Bloqueado"),
    general<&O::opacidad, &L::estOpacidadObjeto>(K_OPACIDAD, T::Entero)
        .rejilla(7, "OPACIDAD", "Opacidad", "vol_op").reg("regestopacidadobj"),
    // Shown truncated towards zero: 45.9 is 45, -45.9 is -45.
    general<&O::rotacion, &L::estRotacionObjeto>(K_ROTACION, T::Real)
        .rejilla(8, "ROTACION", "Rotación"_cp, "xy").reg("regestrotacionobj"),
    general<&O::visible, &L::estVisibleObjeto>(K_VISIBLE, T::Booleano, E::Cierre)
        .rejilla(5, "VISIBLE", "Visible").reg("regestvisibleobj"),

    campo<&PI::imagen1, &L::estImagen1Imagen>(TIPO_IMAGEN, K_IMAGEN1, T::Fichero)
        .rejilla(1, "IMAGENIMAGEN1", "Imagen1").reg("regimagenesrimagen1"),
    campo<&PI::imagen2, &L::estImagen2Imagen>(TIPO_IMAGEN, K_IMAGEN2, T::Fichero)
        .rejilla(2, "IMAGENIMAGEN2", "Imagen2").reg("regimagenestimagen2"),
    campo<&PI::tipo, &L::estTipoImagen>(TIPO_IMAGEN, K_TIPO, T::Eleccion)
        .rejilla(3, "IMAGENTIPO", "Tipo de imagen", "hw").con(kEnumModosImagen).reg("regimagenesttipo"),
    hue(TIPO_IMAGEN, 4),

    campo<&PB::imagen1, &L::estImagen1Boton>(TIPO_BOTON, K_IMAGEN1, T::Fichero)
        .rejilla(1, "BOTONIMAGEN1", "Imagen1").reg("regbotonestimagen1"),
    campo<&PB::imagen2, &L::estImagen2Boton>(TIPO_BOTON, K_IMAGEN2, T::Fichero)
        .rejilla(2, "BOTONIMAGEN2", "Imagen2").reg("regbotonestimagen2"),
    campo<&PB::imagen3, &L::estImagen3Boton>(TIPO_BOTON, K_IMAGEN3, T::Fichero)
        .rejilla(3, "BOTONIMAGEN3", "Imagen3").reg("regbotonestimagen3"),
    campo<&PB::caption, &L::estTextoBoton>(TIPO_BOTON, K_CAPTION, T::Texto)
        .rejilla(4, "BOTONTEXTO", "Texto").reg("regbotonesttexto"),
    campo<&PB::fuente, &L::estFuenteBoton>(TIPO_BOTON, K_FUENTE, T::Fuente)
        .rejilla(8, "BOTONFUENTE", "Fuente").reg("regbotonestfuente"),
    campo<&PB::colorFuente1, &L::estColorFuente1Boton>(TIPO_BOTON, K_COLORFUENTE1, T::Color)
        .rejilla(5, "BOTONCOLOR1", "Color1").reg("regbotonestcolorfuente1"),
    campo<&PB::colorFuente2, &L::estColorFuente2Boton>(TIPO_BOTON, K_COLORFUENTE2, T::Color)
        .rejilla(6, "BOTONCOLOR2", "Color2").reg("regbotonestcolorfuente2"),
    campo<&PB::colorFuente3, &L::estColorFuente3Boton>(TIPO_BOTON, K_COLORFUENTE3, T::Color)
        .rejilla(7, "BOTONCOLOR3", "Color3").reg("regbotonestcolorfuente3"),
    hue(TIPO_BOTON, 9),

    campo<&PE::caption, &L::estTextoEtiqueta>(TIPO_ETIQUETA, K_CAPTION, T::Texto)
        .rejilla(1, "ETIQUETATEXTO", "Texto").reg("regetiquetaesttexto"),
    campo<&PE::colorFuente1, &L::estColorFuente1Etiqueta>(TIPO_ETIQUETA, K_COLORFUENTE1, T::Color)
        .rejilla(2, "ETIQUETACOLOR1", "Color1").reg("regetiquetaestcolorfuente1"),
    campo<&PE::colorFuente2, &L::estColorFuente2Etiqueta>(TIPO_ETIQUETA, K_COLORFUENTE2, T::Color)
        .rejilla(3, "ETIQUETACOLOR2", "Color2").reg("regetiquetaestcolorfuente2"),
    campo<&PE::colorFuente3, &L::estColorFuente3Etiqueta>(TIPO_ETIQUETA, K_COLORFUENTE3, T::Color)
        .rejilla(4, "ETIQUETACOLOR3", "Color3").reg("regetiquetaestcolorfuente3"),
    campo<&PE::fuente, &L::estFuenteEtiqueta>(TIPO_ETIQUETA, K_FUENTE, T::Fuente)
        .rejilla(5, "ETIQUETAFUENTE", "Fuente").reg("regetiquetaestfuente"),

    campo<&PC::caption, &L::estTextoCajaTexto>(TIPO_CTEXTO, K_CAPTION, T::Texto)
        .rejilla(1, "INPUTTEXTO", "Texto").reg("regctextoesttexto"),
    campo<&PC::largo, &L::estLargoCajaTexto>(TIPO_CTEXTO, K_LARGO, T::Entero)
        .rejilla(2, "INPUTW", "largo", "hw").reg("regctextoestlargo"),
    campo<&PC::fuente, &L::estFuenteCajaTexto>(TIPO_CTEXTO, K_FUENTE, T::Fuente)
        .rejilla(3, "INPUTFUENTE", "Fuente").reg("regctextoestfuente"),
    campo<&PC::colorFuente, &L::estColorFuenteCajaTexto>(TIPO_CTEXTO, K_COLORFUENTE, T::Color)
        .rejilla(4, "INPUTCOLORFUENTE", "Color de fuente").reg("regctextoestcolorfuente"),
    // The builtin keeps the border colour's older name.
    campo<&PC::colorMarco, &L::estColorMarcoCajaTexto>(TIPO_CTEXTO, K_COLORMARCO, T::Color)
        .rejilla(5, "INPUTCOLORMARCO", "Color de marco").reg("regctextoestcolorlinea"),
    campo<&PC::marcoVisible, &L::estMarcoVisibleCajaTexto>(TIPO_CTEXTO, K_MARCOVISIBLE, T::Booleano)
        .rejilla(6, "MARCOVISIBLE", "Marco visible").reg("regctextoestmarcovisible"),
    // Older books name a text box's border colour "#colorlinea".
    propiedad(TIPO_CTEXTO, K_COLORLINEA, T::Color, E::Nunca, nullptr, &leerBloque<&PC::colorMarco>,
              &fijarCon<&L::estColorLineaCajaTexto>),

    campo<&PropiedadesHtml::pagina, &L::estPaginaHtml>(TIPO_HTML, K_PAGINA, T::Fichero)
        .rejilla(1, "HTMLFICHERO", "Fichero").reg("reghtmlestpagina"),

    campo<&PV::volumen, &L::estVolumenVideo>(TIPO_VIDEO, K_VOLUMEN, T::Real)
        .rejilla(2, "VIDEOVOLUMEN", "Volumen (%)", "vol_op").reg("regvideoestvolumen"),
    campo<&PV::video, &L::estFicheroVideo>(TIPO_VIDEO, K_VIDEO, T::Fichero)
        .rejilla(1, "VIDEOVIDEO", "Fichero").reg("regvideoestvideo"),
    campo<&PV::estilo, &L::estEstiloVideo>(TIPO_VIDEO, K_ESTILO, T::Eleccion)
        .rejilla(3, "VIDEOESTILO", "Estilo", "estilo").con(kEnumControles).reg("regvideoestestilo"),

    campo<&PP::estilo, &L::estEstiloPoligono>(TIPO_POLIGONO, K_ESTILO, T::Eleccion)
        .rejilla(1, "POLIGONOESTILO", "Estilo", "hw").con(kEnumReglasRelleno).reg("regpoligonoestestilo"),
    campo<&PP::entramado, &L::estEntramadoPoligono>(TIPO_POLIGONO, K_ENTRAMADO, T::Eleccion)
        .rejilla(2, "POLIGONOENTRAMADO", "Entramado").con(kEnumEntramados).reg("regpoligonoestentramado"),
    // The grid shows the points in rows of their own (filas_propiedades.cpp).
    repetida(TIPO_POLIGONO, K_PUNTO, T::Par, &contarPuntos, &leerPunto, &fijarPar<&L::agregarPuntoPoligono>)
        .reg("regpoligonoaddpunto"),
    campo<&PP::estiloLinea, &L::estEstiloLineaPoligono>(TIPO_POLIGONO, K_ESTILOLINEA, T::Eleccion)
        .rejilla(3, "POLIGONOESTILOLINEA", "Estilo de línea"_cp).con(kEnumEstilosLinea).reg("regpoligonoestestilolinea"),
    campo<&PP::colorFondo, &L::estColorFondoPoligono>(TIPO_POLIGONO, K_COLORFONDO, T::Color)
        .rejilla(4, "POLIGONOCOLORFONDO", "Color de fondo").reg("regpoligonoestcolorfondo"),
    campo<&PP::colorLinea, &L::estColorLineaPoligono>(TIPO_POLIGONO, K_COLORLINEA, T::Color)
        .rejilla(5, "POLIGONOCOLORLINEA", "Color de línea"_cp).reg("regpoligonoestcolorlinea"),
    campo<&PP::grosor, &L::estGrosorPoligono>(TIPO_POLIGONO, K_GROSOR, T::Entero)
        .rejilla(6, "POLIGONOGROSORLINEA", "Grosor de línea"_cp, "gl").reg("regpoligonoestgrosor"),

    // Every valid change of the row or column count in the grid makes the table taller or wider.
    campo<&PT::filas, &L::estFilasTabla>(TIPO_TABLA, K_FILAS, T::Entero)
        .rejilla(1, "TABLAFILAS", "Filas", "filacol").con(EfectoRejilla::CrecerAlto).reg("regtablaagregarinfofilas"),
    campo<&PT::columnas, &L::estColumnasTabla>(TIPO_TABLA, K_COLUMNAS, T::Entero)
        .rejilla(2, "TABLACOLUMNAS", "Columnas", "filacol").con(EfectoRejilla::CrecerAncho).reg("regtablaagregarinfocolumnas"),
    campo<&PT::colorLinea, &L::estColorLineaTabla>(TIPO_TABLA, K_COLORLINEA, T::Color)
        .rejilla(3, "TABLACOLORLINEA", "Color de línea"_cp).reg("regtablaestcolorlinea"),
    campo<&PT::fuente, &L::estFuenteTabla>(TIPO_TABLA, K_FUENTE, T::Fuente)
        .rejilla(4, "TABLAFUENTE", "Fuente").reg("regtablaestfuente"),
    campo<&PT::colorFuente, &L::estColorFuenteTabla>(TIPO_TABLA, K_COLORFUENTE, T::Color)
        .rejilla(5, "TABLACOLORFUENTE", "Color de fuente").reg("regtablaestcolorfuente"),
    campo<&PT::colorFondo, &L::estColorFondoTabla>(TIPO_TABLA, K_COLORFONDO, T::Color)
        .rejilla(6, "TABLACOLORFONDO", "Color de fondo").reg("regtablaestcolorfondo"),
    campo<&PT::editable, &L::estEditableTabla>(TIPO_TABLA, K_EDITABLE, T::Booleano)
        .rejilla(7, "TABLAEDITABLE", "Editable").reg("regtablaesteditable"),
    // The grid shows the current cell in rows of its own (filas_propiedades.cpp).
    repetida(TIPO_TABLA, K_INFCELDA, T::Celda, &contarCeldas, &leerCelda, &fijarCelda)
        .reg("regtablaadicionainformacion"),
    repetida(TIPO_TABLA, K_DIMENSIONFILA, T::Par, &contarDimensiones<&PT::dimensionesFilas>,
             &leerDimension<&PT::dimensionesFilas>, &fijarDimension<&L::agregarDimensionFilaTabla>)
        .reg("regtablaestdimfila"),
    repetida(TIPO_TABLA, K_DIMENSIONCOLUMNA, T::Par, &contarDimensiones<&PT::dimensionesColumnas>,
             &leerDimension<&PT::dimensionesColumnas>, &fijarDimension<&L::agregarDimensionColumnaTabla>)
        .reg("regtablaestdimcolumna"),

    campo<&PropiedadesReloj::intervalo, &L::estIntervaloReloj>(TIPO_RELOJ, K_INTERVALO, T::Entero)
        .rejilla(1, "TIMERINTERVALO", "Intervalo", "hw").reg("regtimerestintervalo"),

    campo<&PL::fuente, &L::estFuenteLista>(TIPO_LISTA, K_FUENTE, T::Fuente)
        .rejilla(1, "LISTAFUENTE", "Fuente").reg("reglistaestfuente"),
    campo<&PL::colorFuente, &L::estColorFuenteLista>(TIPO_LISTA, K_COLORFUENTE, T::Color)
        .rejilla(2, "LISTACOLORFUENTE", "Color de fuente"),
    campo<&PL::colorFondo, &L::estColorFondoLista>(TIPO_LISTA, K_COLORFONDO, T::Color)
        .rejilla(3, "LISTACOLORFONDO", "Color de fondo").reg("reglistaestcolorfondo"),
    campo<&PL::estilo, &L::estEstiloLista>(TIPO_LISTA, K_ESTILO, T::Eleccion)
        .rejilla(6, "LISTAESTILO", "Estilo").con(kEnumEstilosLista),
    campo<&PL::tooltip, &L::estTooltipLista>(TIPO_LISTA, K_TOOLTIP, T::Texto)
        .rejilla(4, "LISTATOOLTIP", "Tooltip").reg("reglistaesttooltip"),
    campo<&PL::elementos, &L::estElementosLista>(TIPO_LISTA, K_ELEMENTOSLISTA, T::Texto)
        .rejilla(5, "LISTACONTENIDO", "Contenido").reg("reglistaestelementos"),

    // The text itself is edited on the canvas, not in the grid.
    campo<&PX::texto, &L::estTextoTexto>(TIPO_TEXTO, K_TEXTO, T::Texto).reg("regtextoesttexto"),
    campo<&PX::fuente, &L::estFuenteTexto>(TIPO_TEXTO, K_FUENTE, T::Fuente)
        .rejilla(1, "TEXTOFUENTE", "Fuente").reg("regtextoestfuente"),
    campo<&PX::editable, &L::estEditableTexto>(TIPO_TEXTO, K_EDITABLE, T::Booleano)
        .rejilla(2, "TEXTOEDITABLE", "Editable").reg("regtextoesteditable"),
    campo<&PX::colorFuente, &L::estColorFuenteTexto>(TIPO_TEXTO, K_COLORFUENTE, T::Color)
        .rejilla(3, "TEXTOCOLORFUENTE", "Color de fuente").reg("regtextoestcolorfuente"),
    campo<&PX::colorFondo, &L::estColorFondoTexto>(TIPO_TEXTO, K_COLORFONDO, T::Color)
        .rejilla(4, "TEXTOCOLORFONDO", "Color de fondo").reg("regtextoestcolorfondo"),
};
// Adding or removing a row requires changing NUM_PROPIEDADES as well, otherwise the build stops
// here.
static_assert(std::size(kPropiedades) == NUM_PROPIEDADES);

// The rows of one kind (or of the general fields), kept together in the table.
std::span<const DescripcionPropiedad> grupo(int32_t tipo) {
    // Two scans: to the first row of the kind, then to the first row of another. The general
    // fields start at index 0 and end before 9, so images get indexes 9 to 12. A row placed away
    // from its group would never be returned. For a kind without rows both pointers reach the end
    // and the span is empty.
    const DescripcionPropiedad *inicio = std::begin(kPropiedades);
    while (inicio != std::end(kPropiedades) && inicio->tipo != tipo) ++inicio;
    const DescripcionPropiedad *fin = inicio;
    while (fin != std::end(kPropiedades) && fin->tipo == tipo) ++fin;
    return {inicio, fin};
}

// Returns the first match, or null when the group lacks the key. The group must be chosen
// beforehand: K_COLORLINEA appears for text boxes, polygons and tables, each time with a different
// field behind it.
const DescripcionPropiedad *buscarEn(std::span<const DescripcionPropiedad> propiedades, int clave) {
    for (const DescripcionPropiedad &p : propiedades)
        if (p.clave == clave) return &p;
    return nullptr;
}

}  // namespace

std::span<const DescripcionPropiedad> propiedadesGenerales() { return grupo(TIPO_SIN_DEFINIR); }

std::span<const DescripcionPropiedad> propiedadesDeTipo(int32_t tipo) {
    // The general rows carry this very code as their kind, so without the test an object of
    // undefined kind would receive them as its own, and a caller walking both groups would handle
    // them twice.
    if (tipo == TIPO_SIN_DEFINIR) return {};
    return grupo(tipo);
}

// Does not fall back to the general fields: K_VISIBLE gives null here for every kind, and a caller
// that accepts both sorts of key must ask both functions, as leerPropiedad does.
const DescripcionPropiedad *buscarPropiedad(int32_t tipo, int clave) { return buscarEn(propiedadesDeTipo(tipo), clave); }

const DescripcionPropiedad *buscarPropiedadGeneral(int clave) { return buscarEn(propiedadesGenerales(), clave); }

// Rows come in table order, general fields first, and not in the order of their grid positions.
std::span<const DescripcionPropiedad> todasLasPropiedades() { return kPropiedades; }

// An unknown key, a key of another kind, a missing block and a repeated property all give an
// untouched ValorClave, which the caller cannot tell from a field that really holds the default
// values.
ValorClave leerPropiedad(const RegistroObjeto &objeto, int clave) {
    ValorClave v;
    // The general fields are tried first because they need no kind. With K_COLORLINEA this search
    // fails, and the object's kind then decides: a polygon gives its line colour, a text box its
    // border colour.
    const DescripcionPropiedad *p = buscarPropiedadGeneral(clave);
    if (!p) p = buscarPropiedad(objeto.tipo, clave);
    // Repeated properties are skipped since one value cannot stand for a list and their readers
    // need an existing entry: K_PUNTO on a polygon without points would otherwise ask for an entry
    // that is not there. The index 1 is only a filler, as the readers of single values ignore it.
    if (p && !p->contar) p->leer(objeto, 1, v);
    return v;
}
