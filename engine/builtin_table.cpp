// The builtin table. The row order is part of the book format's contract (recorded actions
// keep their row number) and of the metadata file, so no row is ever inserted, removed or
// moved. The order:
//   the classic library alphabetically, each "$" variant beside its base name;
//   loading resources, calls, redrawing, navigation, page, application and system;
//   generic objects, then the builtins of each object kind (its creator first);
//   the editor's two pseudo-actions; the book-model builtins; three late additions.
// Routines are bound later by each family's library (wBindBuiltin).
#include "engine/builtin_table.h"

#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "engine/text.h"

namespace {

// Object kind codes, as the filter column stores them (6 is not used).
enum Kind : int32_t {
    // These numbers are written into a row's filter as plain integers, so renumbering one changes
    // which objects its rows belong to. Zero is a real kind here, which is why rows without a
    // filter need W_FILTER_NONE rather than a cleared field.
    kImagen = 0, kBoton = 1, kEtiqueta = 2, kCajaTexto = 3, kHtml = 4, kVideo = 5,
    // The explicit values keep the gap before 7. kGrupo has no partner among the categories below,
    // since both group rows are hidden from authors.
    kPoligono = 7, kTabla = 8, kReloj = 9, kLista = 10, kGrupo = 11, kTexto = 12,
};

// Action categories of the behaviour editor.
enum Category : int32_t {
    // Counted from zero without gaps, so cProgramacion is 6. A name put in the middle would shift
    // the numbers after it.
    cObjetos = 0, cPagina, cSistema, cFicheros, cAplicacion, cNavegacion, cProgramacion,
    // The object categories start at 7 and do not follow the Kind numbers: a table is kTabla 8 as
    // a filter but cTabla 14 as a category. Rows for one object kind therefore pass both values.
    cImagen, cBoton, cEtiqueta, cCajaTexto, cHtml, cVideo, cPoligono, cTabla, cReloj,
    // cTexto closes the list as 17. A new category added after it leaves the existing numbers
    // alone.
    cLista, cTexto,
};

// Parameter-form kinds: which dialog the behaviour editor opens for an action.
enum Form : int32_t {
    // Rows with this form take one required argument, such as zsobjetomostrar. The value is 0, so
    // a row without a dialog must store W_FORM_NONE explicitly, or it would look like this form.
    fObjeto = 0,          // the object alone
    // Two arguments. Used for adding and setting the content of the multi-line text object; the
    // one-line texts of buttons, labels and text boxes use fObjetoValor instead.
    fObjetoTexto = 1,     // the object and a (multi-line) text
    // Two arguments, the second a switch, as in zstablaestedicion and zstextoeditable.
    fObjetoSiNo = 2,      // the object and a yes/no value
    // Two arguments, where the value may be a number or a text: an angle for zsobjetorotar, a
    // label for zsbotonesttexto. The form does not say which; the second caption tells the author.
    fObjetoValor = 3,     // the object and one value
    // Three arguments, as in zsobjetoestposicion with object, X and Y. The two values need not be
    // of the same type: zslistainsertarelemento takes a text and then a position.
    fObjetoDos = 4,       // the object and two values
    // Four arguments, as in zstablaestvalorcelda with table, column, row and value.
    fObjetoTres = 5,      // the object and three values
    // Two arguments, used by zsobjetoestpuntero. The pointer of the whole application has no
    // object to choose and uses fPuntero.
    fObjetoPuntero = 6,   // the object and a mouse pointer
    // Four arguments, the same number as fObjetoTres, so the form and not the argument count has
    // to tell a colour from three separate values.
    fObjetoColor = 7,     // the object and a red, green, blue colour
    // The value 8 is not assigned. One file is asked for, even where the builtin takes more:
    // zsreproducirwav and zsejecutar accept an optional second argument that has no caption.
    fFichero = 9,         // a file
    // One argument with no object. It also serves builtins that need a number: zsespera takes an
    // integer, and its caption names the unit.
    fTexto = 10,          // one text value
    // Two arguments. It covers saving as well as loading: zstextoguardar and zstextocargar both
    // use it.
    fObjetoFichero = 11,  // the object and a file
    // One argument, used by zsaplicacionestpuntero, so its only caption names the pointer and not
    // an object.
    fPuntero = 12,        // a mouse pointer
    // One required and two optional arguments, matched by three captions in the same order: page
    // number, effect, speed.
    fNavegar = 13,        // page number, effect, speed
    // The same argument counts as fNavegar, but the first argument is a page's name as text, and
    // its row carries W_FILTER_PAGE.
    fNavegarAPagina = 14, // page chosen from the book, effect, speed
    // No required argument and two optional ones. Next and previous need no page, so the captions
    // start at the effect.
    fNavegarRelativo = 15,// effect, speed
    // Used by rows with zero arguments and an empty caption list, such as zsaplicacionsalir. It
    // differs from W_FORM_NONE, which marks rows that authors are not offered.
    fNinguno = 16,        // no parameters: stored without a dialog
};

// Goes in the optional column of rows that take any number of further arguments. For format that
// means one required text and then as many values as the call gives.
constexpr int32_t kOpen = W_OPTIONAL_OPEN;

// A row hidden from authors.
constexpr wBuiltinEntry fn(const char *name, int32_t required, int32_t optional,
                           const char *params, int32_t filter = W_FILTER_NONE) {
    // Value initialisation leaves the captions and the routine null, so a row has no routine until
    // wBindBuiltin stores one.
    wBuiltinEntry e{};
    // Only the pointer is stored. The name must outlive the table, which string literals do.
    e.name = name;
    // The least number of arguments. Together with optional it gives the range: mid, with 2 and 1,
    // takes two or three.
    e.required = required;
    // Counts the arguments that may be left out but not where they stand. By their parameter texts
    // the optional one is last in mid, first in instr and in the middle in disconnect.
    e.optional = optional;
    // Has to be set: the zero left by value initialisation is cObjetos, which would put a hidden
    // row among the object actions.
    e.category = W_CATEGORY_NONE;
    // Needed for the same reason, since zero is fObjeto. The helper act() replaces this value and
    // the category for rows offered to authors.
    e.form = W_FORM_NONE;
    // Stored as given, so a Kind, W_FILTER_PAGE, W_FILTER_ANY_OBJECT and W_FILTER_NONE share one
    // column and must stay distinct numbers.
    e.filter = filter;
    // The counts are not derived from this text, so the two must be changed together. In zsmensaje
    // the one bare parameter and three bracketed ones match 1 and 3; a value after "=" shows the
    // default.
    e.paramText = params;
    return e;
}

// A hidden row of a generic object builtin (its first parameter names any page object).
constexpr wBuiltinEntry obj(const char *name, int32_t required, int32_t optional,
                            const char *params) {
    // Passes the any-object filter where of() would pass a kind. Visible object rows do not come
    // through here; they give the same filter to act() themselves.
    return fn(name, required, optional, params, W_FILTER_ANY_OBJECT);
}

// A hidden row of an object kind's family; these carry no parameter text.
constexpr wBuiltinEntry of(const char *name, Kind kind, int32_t required, int32_t optional = 0) {
    // The kind comes before the counts, unlike in the other helpers. zslistaobttextosseleccionados
    // with kLista, 1, 1 is a row with filter 10, one required argument and one optional; leaving
    // out the last number makes the count exact.
    return fn(name, required, optional, "", kind);
}

// A book-model builtin: fixed argument count, no parameter text.
constexpr wBuiltinEntry reg(const char *name, int32_t required) {
    // The single number must count each separate value. A font setter has 7: page, object and five
    // font values. A colour setter has 5: page, object and three components.
    // regtablaadicionainformacion reaches 16 as 1 + 1 + 5 + 3 + 3 + 1 + 1 + 1.
    return fn(name, required, 0, "");
}

// A row offered to authors in the behaviour editor.
constexpr wBuiltinEntry act(const char *name, int32_t required, int32_t optional,
                            Category category, Form form, int32_t filter,
                            std::initializer_list<const char *> captions,
                            const char *params = "") {
    // Starts as a hidden row and then replaces what hides it. Category and Form are separate enum
    // types, so swapping those two arguments does not compile; the filter is a plain integer and
    // would accept a value of any of the enums.
    wBuiltinEntry e = fn(name, required, optional, params, filter);
    // For zsnavegar this stores 5, replacing the W_CATEGORY_NONE set by fn().
    e.category = category;
    // The form should agree with the argument counts and captions of the same row. Nothing here
    // compares them, so changing one means checking the others.
    e.form = form;
    // Captions fill the slots from 0 in the order given, one for each box of the dialog. For
    // zsobjetoestposicion slot 0 is the object, slot 1 is X and slot 2 is Y.
    int i = 0;
    // Slots past the last caption stay null, and an empty list leaves them all null. There is no
    // bounds test, but the table is built at compile time, so a list too long for the array stops
    // the build.
    for (const char *c : captions) e.captions[i++] = c;
    return e;
}

}  // namespace

// Built at compile time, so the rows are ready before any static initialiser runs and routines can
// be bound as early as that. It is not const, because wBindBuiltin writes to it. The row number is
// the index, starting with abs at 0. The extra element holds the empty row whose null name ends
// the scan in wBuiltinFind.
constinit wBuiltinEntry wBuiltinTable[wBuiltinCount + 1] = {
    // Classic library (0 to 130).
    fn("abs", 1, 0, "x as number"),
    fn("acos", 1, 0, "x as number"),
    fn("andbits", 2, 0, "a as number, b as number"),
    fn("append", 2, 0, "v as variant, x as variant"),
    fn("append$", 2, 0, "v as variant, x as variant"),
    fn("argc", 0, 0, ""),
    fn("argv", 1, 0, "n as number"),
    fn("asc", 1, 0, "s as string"),
    fn("asin", 1, 0, "x as number"),
    fn("atan", 1, 0, "x as number"),
    fn("chdir", 1, 0, "ruta as string"),
    fn("chr", 1, 0, "n as number"),
    fn("chr$", 1, 0, "n as number"),
    fn("clone", 1, 0, "v as variant"),
    fn("command", 0, 1, "[n as number]"),
    fn("connect", 4, 1, "w as object, id as number, evento as number, rutina as string[ , objeto as object]"),
    fn("count", 1, 0, "v as variant"),
    fn("cos", 1, 0, "x as number"),
    fn("date", 0, 0, ""),
    fn("date$", 0, 0, ""),
    fn("datevalue", 1, 0, "v as variant"),
    fn("day", 1, 0, "fecha as variant"),
    fn("hasdir", 0, 0, ""),
    fn("direxists", 1, 0, "ruta as string"),
    fn("disconnect", 2, 1, "w as object[ , id as number], evento as number"),
    fn("eof", 1, 0, "n as number"),
    fn("exp", 1, 0, "x as number"),
    fn("fclose", 1, 0, "n as number"),
    fn("fgets", 1, 0, "n as number"),
    fn("fileexists", 1, 0, "fichero as string"),
    fn("fix", 1, 0, "x as number"),
    fn("floor", 1, 0, "x as number"),
    fn("fopen", 2, 0, "fichero as string, modo as string"),
    fn("format", 1, kOpen, "formato as string[ , v0 as variant ...]"),
    fn("format$", 1, kOpen, "formato as string[ , v0 as variant ...]"),
    fn("fputs", 2, 0, "n as number, texto as string"),
    fn("frac", 1, 0, "x as number"),
    fn("freefile", 0, 0, ""),
    fn("gettype", 1, 0, "v as variant"),
    fn("getwxapp", 0, 0, ""),
    fn("getwxhandle", 1, 0, "v as variant"),
    fn("haskey", 2, 0, "t as table, clave as variant"),
    fn("hex", 1, 0, "n as number"),
    fn("hour", 1, 0, "fecha as variant"),
    fn("indexes", 1, 0, "a as array"),
    fn("insert", 3, 0, "v as variant, clave as variant, x as variant"),
    fn("isnothing", 1, 0, "v as variant"),
    fn("isnumeric", 1, 0, "v as variant"),
    // Runs the routine of insert, which takes three arguments: registering it with two would
    // let that routine take a value from below its own arguments on the data stack.
    fn("insertat", 3, 0, "v as variant, clave as variant, x as variant"),
    fn("instr", 2, 1, "[inicio as number, ]s as string, buscado as string"),
    fn("instr$", 2, 1, "[inicio as number, ]s as string, buscado as string"),
    fn("intconv", 1, 0, "x as number"),
    fn("kill", 1, 0, "fichero as string"),
    fn("lcase", 1, 0, "s as string"),
    fn("lcase$", 1, 0, "s as string"),
    fn("left", 2, 0, "s as string, n as number"),
    fn("left$", 2, 0, "s as string, n as number"),
    fn("len", 1, 0, "v as variant"),
    fn("length", 1, 0, "v as variant"),
    fn("loc", 1, 0, "n as number"),
    fn("lof", 1, 0, "n as number"),
    fn("log", 1, 0, "x as number"),
    fn("lbound", 2, 0, "a as array, d as number"),
    fn("ltrim", 1, 0, "s as string"),
    fn("ltrim$", 1, 0, "s as string"),
    fn("mid", 2, 1, "s as string, inicio as number[ , n as number]"),
    fn("mid$", 2, 1, "s as string, inicio as number[ , n as number]"),
    fn("minute", 1, 0, "fecha as variant"),
    fn("mkdir", 1, 0, "ruta as string"),
    fn("month", 1, 0, "fecha as variant"),
    fn("monthname", 1, 0, "fecha as variant"),
    fn("monthname$", 1, 0, "fecha as variant"),
    fn("notbits", 1, 0, "a as number"),
    fn("now", 0, 0, ""),
    fn("orbits", 2, 0, "a as number, b as number"),
    fn("prepend", 2, 0, "v as variant, x as variant"),
    fn("quicksort", 3, 0, "a as variant, b as variant, c as variant"),
    fn("randomize", 0, 1, "[semilla as number]"),
    fn("readbyte", 1, 0, "n as number"),
    fn("rename", 2, 0, "antiguo as string, nuevo as string"),
    fn("repeat", 2, 0, "n as number, v as variant"),
    fn("repeat$", 2, 0, "n as number, v as variant"),
    fn("replace", 3, 1, "s as string, buscado as string, reemplazo as string[ , inicio as number=1]"),
    fn("replace$", 3, 1, "s as string, buscado as string, reemplazo as string[ , inicio as number=1]"),
    fn("reverse", 1, 0, "s as string"),
    fn("reverse$", 1, 0, "s as string"),
    fn("rinstrev", 2, 1, "[inicio as number, ]s as string, buscado as string"),
    fn("right", 2, 0, "s as string, n as number"),
    fn("right$", 2, 0, "s as string, n as number"),
    fn("rinstr", 2, 1, "[inicio as number, ]s as string, buscado as string"),
    fn("rmdir", 1, 0, "ruta as string"),
    fn("rnd", 0, 1, "[n as number]"),
    fn("round", 1, 0, "x as number"),
    fn("rtrim", 1, 0, "s as string"),
    fn("rtrim$", 1, 0, "s as string"),
    fn("run", 1, 0, "fichero as string"),
    fn("second", 1, 0, "fecha as variant"),
    fn("seek", 1, 1, "n as number[ , posicion as number]"),
    fn("sgn", 1, 0, "x as number"),
    fn("shell", 1, 0, "comando as string"),
    fn("sin", 1, 0, "x as number"),
    fn("slice", 3, 0, "v as variant, primero as number, ultimo as number"),
    fn("space", 1, 0, "n as number"),
    fn("space$", 1, 0, "n as number"),
    fn("sqr", 1, 0, "x as number"),
    fn("sqrt", 1, 0, "x as number"),
    fn("strconv", 1, 0, "v as variant"),
    fn("str$", 1, 0, "v as variant"),
    fn("strf", 4, 0, "a as variant, b as variant, c as variant, d as variant"),
    fn("substr", 3, 0, "s as string, primero as number, ultimo as number"),
    fn("tally", 2, 0, "s as string, buscado as string"),
    fn("tan", 1, 0, "x as number"),
    fn("ticks", 0, 0, ""),
    fn("time", 0, 0, ""),
    fn("tostring", 1, 0, "v as variant"),
    fn("tostring$", 1, 0, "v as variant"),
    fn("timevalue", 1, 0, "v as variant"),
    fn("trace", 1, 0, "n as number"),
    fn("trim", 1, 0, "s as string"),
    fn("trim$", 1, 0, "s as string"),
    fn("typeof", 1, 0, "v as variant"),
    fn("ubound", 2, 0, "a as array, d as number"),
    fn("ucase", 1, 0, "s as string"),
    fn("ucase$", 1, 0, "s as string"),
    fn("val", 1, 0, "s as string"),
    fn("weekday", 1, 0, "fecha as variant"),
    fn("weekdayname", 1, 0, "fecha as variant"),
    fn("weekdayname$", 1, 0, "fecha as variant"),
    fn("writebyte", 2, 0, "n as number, byte as number"),
    fn("xorbits", 2, 0, "a as number, b as number"),
    fn("year", 1, 0, "fecha as variant"),

    // Resources, calls and redrawing (131 to 134).
    fn("zscargarrecurso", 1, 0, "fichero as string"),
    fn("zsllamada", 2, kOpen, "padre as variant, rutina as string[ , argumentos ...]"),
    fn("zsredibujar", 0, 0, ""),
    fn("zsredibujarrectangulo", 4, 0, "x as integer, y as integer, ancho as integer, alto as integer"),

    // Navigation and pages (135 to 141).
    act("zsnavegar", 1, 2, cNavegacion, fNavegar, W_FILTER_NONE,
        {"Número de página"_cp, "Efectos", "Velocidad de la transición"_cp},
        "npag as integer[ , transicion as integer=ZS_T_SINTRANSICION[ , velocidad as integer=ZS_VT_MEDIO]]"),
    act("zsnavegarapagina", 1, 2, cNavegacion, fNavegarAPagina, W_FILTER_PAGE,
        {"Páginas"_cp, "Efectos", "Velocidad de la transición"_cp},
        "pag as string[ , transicion as integer=ZS_T_SINTRANSICION[ , velocidad as integer=ZS_VT_MEDIO]]"),
    act("zsnavegarsiguiente", 0, 2, cNavegacion, fNavegarRelativo, W_FILTER_NONE,
        {"Efectos", "Velocidad de la transición"_cp}, "[transicion as integer=ZS_T_SINTRANSICION[ , velocidad as integer=ZS_VT_MEDIO]]"),
    act("zsnavegaranterior", 0, 2, cNavegacion, fNavegarRelativo, W_FILTER_NONE,
        {"Efectos", "Velocidad de la transición"_cp}, "[transicion as integer=ZS_T_SINTRANSICION[ , velocidad as integer=ZS_VT_MEDIO]]"),
    fn("zsexistepagina", 1, 0, "npag as integer"),
    fn("zsobtposicionpagina", 1, 0, "pag as string"),
    fn("zsnavegaambitopagina", 1, 0, "pag as string"),

    // Application window and system (142 to 177).
    act("zsaplicacionesttitulo", 1, 0, cAplicacion, fTexto, W_FILTER_NONE, {"Título"_cp}, "titulo as string"),
    act("zsaplicacionestpuntero", 1, 0, cAplicacion, fPuntero, W_FILTER_NONE, {"Puntero"}, "puntero as variant"),
    fn("zspantallacompleta", 0, 1, "[activar as integer=TRUE]"),
    fn("zsmostrarmarco", 0, 1, "[activar as integer=TRUE]"),
    fn("zsmarcoestcolor", 1, 0, "color as zscolor"),
    fn("zsaplicacionestmascara", 5, 0, "fichero as string, rojo as integer, verde as integer, azul as integer, tolerancia as integer"),
    act("zsaplicacionmostrar", 0, 0, cAplicacion, fNinguno, W_FILTER_NONE, {}),
    act("zsaplicacionocultar", 0, 0, cAplicacion, fNinguno, W_FILTER_NONE, {}),
    fn("zsaplicacionestilomascara", 2, 0, "ancho as integer, alto as integer"),
    act("zsaplicacioncentrar", 0, 0, cAplicacion, fNinguno, W_FILTER_NONE, {}),
    fn("zsaplicacionestposicion", 2, 0, "x as integer, y as integer"),
    fn("zsaplicacionestdimensiones", 2, 0, "ancho as integer, alto as integer"),
    fn("zsaplicacionobtposicion", 0, 0, ""),
    act("zsaplicacionsalir", 0, 0, cAplicacion, fNinguno, W_FILTER_NONE, {}),
    fn("actualizar", 0, 0, ""),
    fn("zsversionso", 0, 0, ""),
    // The routine's default mode is ZS_SINCRONICO (1), so that is the default shown.
    act("zsreproducirwav", 1, 1, cAplicacion, fFichero, W_FILTER_NONE, {"Fichero de sonido"},
        "fichero as string[ , sinc as integer=ZS_SINCRONICO]"),
    fn("zspunteroestposicion", 2, 0, "x as integer, y as integer"),
    // The wait is given in milliseconds; the caption says so.
    act("zsespera", 1, 0, cAplicacion, fTexto, W_FILTER_NONE, {"Milisegundos"}, "milisegundos as integer"),
    fn("zsmensaje", 1, 3, "contenido as string[ , titulo as string=\"Mensaje\"[ , icono as integer=ZS_IINFORMACION[ , botones as integer=ZS_BACEPTAR]]]"),
    fn("zsestmodovideo", 4, 0, "ancho as integer, alto as integer, profundidad as integer, frecuencia as integer"),
    act("zsejecutar", 1, 1, cSistema, fFichero, W_FILTER_NONE, {"Fichero"}, "comando as string[ , modo as integer=0]"),
    fn("zsresultadoejecucion", 1, 0, "comando as string"),
    act("zsconsola", 1, 0, cSistema, fTexto, W_FILTER_NONE, {"Línea de Comandos"_cp}, "comando as string"),
    act("zslanzarnavegador", 1, 0, cSistema, fTexto, W_FILTER_NONE, {"Dirección"_cp}, "direccion as string"),
    fn("zsobtmodovideo", 0, 0, ""),
    fn("zsaplicacionestcolor", 3, 0, "rojo as integer, verde as integer, azul as integer"),
    fn("zsconcatenarficheros", 3, 0, "fichero1 as string, fichero2 as string, resultado as string"),
    fn("zscopiarfichero", 2, 1, "origen as string, destino as string[ , sobrescribir as integer=TRUE]"),
    fn("zsexistedirectorio", 1, 0, "directorio as string"),
    fn("zssolodirectorio", 1, 0, "ruta as string"),
    fn("zsdirectorioabsoluto", 1, 0, "ruta as string"),
    fn("zsdirectorioso", 0, 0, ""),
    fn("zsobthome", 0, 0, ""),
    act("zsestdirectoriotrabajo", 1, 0, cFicheros, fTexto, W_FILTER_NONE, {"Directorio"}, "directorio as string"),
    fn("zsobtdirectoriotrabajo", 0, 0, ""),

    // Generic objects (178 to 201).
    act("zsobjetoestposicion", 3, 0, cObjetos, fObjetoDos, W_FILTER_ANY_OBJECT,
        {"Seleccione el objeto", "X", "Y"}, "nombre as string, x as integer, y as integer"),
    obj("zsobjetoobtposicion", 1, 0, "nombre as string"),
    obj("zsobjetoobtposicionx", 1, 0, "nombre as string"),
    obj("zsobjetoobtposiciony", 1, 0, "nombre as string"),
    act("zsobjetorotar", 2, 0, cObjetos, fObjetoValor, W_FILTER_ANY_OBJECT,
        {"Seleccione el objeto", "Ángulo"_cp}, "nombre as string, grados as integer"),
    obj("zsobjetoobtangulo", 1, 0, "nombre as string"),
    act("zsobjetomostrar", 1, 0, cObjetos, fObjeto, W_FILTER_ANY_OBJECT, {"Seleccione el objeto"}, "nombre as string"),
    act("zsobjetoocultar", 1, 0, cObjetos, fObjeto, W_FILTER_ANY_OBJECT, {"Seleccione el objeto"}, "nombre as string"),
    obj("zsobjetoestvisible", 1, 1, "nombre as string[ , visible as integer=TRUE]"),
    obj("zsobjetoobtvisible", 1, 0, "nombre as string"),
    act("zsobjetoestdimensiones", 3, 0, cObjetos, fObjetoDos, W_FILTER_ANY_OBJECT,
        {"Seleccione el objeto", "Ancho", "Alto"}, "nombre as string, ancho as integer, alto as integer"),
    act("zsobjetoestpuntero", 2, 0, cObjetos, fObjetoPuntero, W_FILTER_ANY_OBJECT,
        {"Seleccione el objeto", "Puntero"}, "nombre as string, puntero as integer"),
    act("zsobjetoestimgenpuntero", 2, 0, cObjetos, fObjetoFichero, W_FILTER_ANY_OBJECT,
        {"Seleccione el objeto", "Fichero"}, "nombre as string, fichero as string"),
    obj("zsobjetoobtpuntero", 1, 0, "nombre as string"),
    obj("zsobjetodestruir", 1, 0, "nombre as string"),
    obj("zsobjetoexiste", 1, 0, "nombre as string"),
    obj("zsobjetoestnombre", 2, 0, "nombre as string, nuevo as string"),
    obj("zsobjetoobtdimensiones", 1, 0, "nombre as string"),
    obj("zsobjetoobtancho", 1, 0, "nombre as string"),
    obj("zsobjetoobtaltura", 1, 0, "nombre as string"),
    obj("zsobjetoestopacidad", 2, 0, "nombre as string, opacidad as integer"),
    obj("zsobjetoestarrastrado", 2, 0, "nombre as string, arrastrable as integer"),
    act("zspaginaestfondo", 1, 0, cPagina, fFichero, W_FILTER_PAGE, {"Fichero"}, "fichero as string"),
    fn("zspunteroobtposicion", 0, 0, "", W_FILTER_PAGE),

    // Table (202 to 226).
    of("zscreartabla", kTabla, 7),
    of("zstablaadicionarcolumna", kTabla, 2),
    of("zstablaadicionarfila", kTabla, 2),
    of("zstablaeliminarcolumna", kTabla, 2),
    of("zstablaeliminarfila", kTabla, 2),
    act("zstablaestedicion", 2, 0, cTabla, fObjetoSiNo, kTabla, {"Seleccione la Tabla", "Edición"_cp}),
    act("zstablavaciar", 1, 0, cTabla, fObjeto, kTabla, {"Seleccione la Tabla"}),
    act("zstablaestvalorcelda", 4, 0, cTabla, fObjetoTres, kTabla, {"Seleccione la Tabla", "Columna", "Fila", "Valor"}),
    of("zstablaestcolorlinea", kTabla, 4),
    of("zstablaestfuentecelda", kTabla, 8),
    of("zstablaestfuente", kTabla, 6),
    of("zstablaestcolorfuente", kTabla, 4),
    of("zstablaestcolorfuentecelda", kTabla, 6),
    of("zstablaestcolorfondocelda", kTabla, 6),
    of("zstablaestcolorfondo", kTabla, 4),
    of("zstablaestdimensioncolumna", kTabla, 3),
    of("zstablaestdimensionfila", kTabla, 3),
    of("zstablaobtfuentecelda", kTabla, 3),
    of("zstablaobtcolorfuentecelda", kTabla, 3),
    of("zstablaobtnumerocolumnas", kTabla, 1),
    of("zstablaobtnumerofilas", kTabla, 1),
    of("zstablaobtdimensioncolumna", kTabla, 2),
    of("zstablaobtdimensionfila", kTabla, 2),
    of("zstablaobtcolorlinea", kTabla, 1),
    of("zstablaobtvalorcelda", kTabla, 3),

    // Button (227 to 248).
    of("zscrearboton", kBoton, 6),
    of("zsbotonestimagen1", kBoton, 2),
    of("zsbotonestimagen2", kBoton, 2),
    of("zsbotonestimagen3", kBoton, 2),
    of("zsbotonestimage1", kBoton, 2),
    of("zsbotonestimage2", kBoton, 2),
    of("zsbotonestimage3", kBoton, 2),
    act("zsbotonesttexto", 2, 0, cBoton, fObjetoValor, kBoton, {"Seleccione el Botón"_cp, "Texto"}),
    of("zsbotonestfuente", kBoton, 6),
    of("zsbotonestnombrefuente", kBoton, 2),
    of("zsbotonestsubrayadofuente", kBoton, 2),
    of("zsbotonestgrosorfuente", kBoton, 2),
    of("zsbotonestestilofuente", kBoton, 2),
    of("zsbotonestdimensionfuente", kBoton, 2),
    of("zsbotonobttexto", kBoton, 1),
    of("zsbotonobtfuente", kBoton, 1),
    of("zsbotonobtcolor1", kBoton, 1),
    of("zsbotonobtcolor2", kBoton, 1),
    of("zsbotonobtcolor3", kBoton, 1),
    of("zsbotonestcolor1", kBoton, 4),
    of("zsbotonestcolor2", kBoton, 4),
    of("zsbotonestcolor3", kBoton, 4),

    // Label (249 to 259).
    of("zscrearetiqueta", kEtiqueta, 4),
    of("zsetiquetaestcolor1", kEtiqueta, 4),
    of("zsetiquetaestcolor2", kEtiqueta, 4),
    of("zsetiquetaestcolor3", kEtiqueta, 4),
    act("zsetiquetaesttexto", 2, 0, cEtiqueta, fObjetoValor, kEtiqueta, {"Seleccione la Etiqueta", "Texto"}),
    of("zsetiquetaestfuente", kEtiqueta, 6),
    of("zsetiquetaestnombrefuente", kEtiqueta, 2),
    of("zsetiquetaestsubrayadofuente", kEtiqueta, 2),
    of("zsetiquetaestgrosorfuente", kEtiqueta, 2),
    of("zsetiquetaestestilofuente", kEtiqueta, 2),
    of("zsetiquetaestdimensionfuente", kEtiqueta, 2),

    // Polygon (260 to 271).
    of("zscrearpoligono", kPoligono, 1),
    of("zspoligonoadicionarpunto", kPoligono, 3),
    of("zspoligonoinsertarpunto", kPoligono, 4),
    of("zspoligonoeliminarpunto", kPoligono, 2),
    of("zspoligonoestestilo", kPoligono, 2),
    of("zspoligonoestestilolinea", kPoligono, 2),
    of("zspoligonoestentramado", kPoligono, 2),
    act("zspoligonoestcolorfondo", 4, 0, cPoligono, fObjetoColor, kPoligono,
        {"Seleccione el Polígono"_cp, "Rojo", "Verde", "Azul"}),
    act("zspoligonoestcolorlinea", 4, 0, cPoligono, fObjetoColor, kPoligono,
        {"Seleccione el Polígono"_cp, "Rojo", "Verde", "Azul"}),
    of("zspoligonoestgrosorlinea", kPoligono, 2),
    act("zspoligonoestpunto", 4, 0, cPoligono, fObjetoTres, kPoligono,
        {"Seleccione el Polígono"_cp, "Punto", "X", "Y"}),
    of("zspoligonoobtpunto", kPoligono, 2),

    // Text box (272 to 293).
    of("zscrearctexto", kCajaTexto, 4),
    act("zsctextoesttexto", 2, 0, cCajaTexto, fObjetoValor, kCajaTexto, {"Seleccione la Caja de texto", "Texto"}),
    of("zsctextoobttexto", kCajaTexto, 1),
    of("zsctextoestfuente", kCajaTexto, 6),
    of("zsctextoobtfuente", kCajaTexto, 1),
    of("zsctextoestcolorfuente", kCajaTexto, 4),
    of("zsctextoobtcolorfuente", kCajaTexto, 1),
    of("zsctextoestestilofuente", kCajaTexto, 2),
    of("zsctextoobtestilofuente", kCajaTexto, 1),
    of("zsctextoestsubrayadofuente", kCajaTexto, 2),
    of("zsctextoobtsubrayadofuente", kCajaTexto, 1),
    of("zsctextoestnombrefuente", kCajaTexto, 2),
    of("zsctextoobtnombrefuente", kCajaTexto, 1),
    of("zsctextoestgrosorfuente", kCajaTexto, 2),
    of("zsctextoobtgrosorfuente", kCajaTexto, 1),
    of("zsctextoestdimensionfuente", kCajaTexto, 2),
    of("zsctextoobtdimensionfuente", kCajaTexto, 1),
    act("zsctextovaciar", 1, 0, cCajaTexto, fObjeto, kCajaTexto, {"Caja de texto"}),
    of("zsctextovacia", kCajaTexto, 1),
    of("zsctextoestcolormarco", kCajaTexto, 4),
    of("zsctextoobtcolormarco", kCajaTexto, 1),
    of("zsctextoestmarcovisible", kCajaTexto, 2),

    // Image (294 to 302).
    of("zscrearimagen", kImagen, 6),
    act("zsimagenestimagen", 2, 0, cImagen, fObjetoFichero, kImagen, {"Seleccione la Imagen", "Fichero"}),
    of("zsimagenestimagen2", kImagen, 2),
    of("zsimagenesttipoimagen", kImagen, 2),
    of("zsimagenobttipoimagen", kImagen, 1),
    of("zsimagenobtestado", kImagen, 1),
    of("zsimagenestestado", kImagen, 2),
    of("zsimagenestimage", kImagen, 2),
    of("zsimagenestimage2", kImagen, 2),

    // Html (303 to 317).
    of("zscrearhtml", kHtml, 6),
    act("zshtmlestfichero", 2, 0, cHtml, fObjetoFichero, kHtml, {"Seleccione el contenedor Html", "Fichero"}),
    of("zshtmlestpagina", kHtml, 2),
    of("zshtmladicionarcodigo", kHtml, 2),
    of("zshtmlobtpagina", kHtml, 1),
    of("zshtmlobttitulopagina", kHtml, 1),
    act("zshtmlatras", 1, 0, cHtml, fObjeto, kHtml, {"Contenedor Html"}),
    of("zshtmlborrarhistorial", kHtml, 1),
    act("zshtmladelante", 1, 0, cHtml, fObjeto, kHtml, {"Contenedor Html"}),
    of("zshtmlpuedeadelante", kHtml, 1),
    of("zshtmlpuedeatras", kHtml, 1),
    of("zshtmlselecionartodo", kHtml, 1),
    of("zshtmlobttextoselecionado", kHtml, 1),
    of("zshtmlestcodigo", kHtml, 2),
    of("zshtmldesconectarvinculos", kHtml, 2),

    // List (318 to 351). The routines of insertarelemento and esttexto take the text before
    // the position, and the dialog stores its boxes in caption order, so the captions follow
    // the routines' argument order.
    of("zscrearlista", kLista, 5, 1),
    act("zslistaadicionarelemento", 2, 0, cLista, fObjetoValor, kLista, {"Seleccione la Lista", "Texto"}),
    act("zslistainsertarelemento", 3, 0, cLista, fObjetoDos, kLista, {"Seleccione la Lista", "Texto", "Posición"_cp}),
    act("zslistaeliminarelemento", 2, 0, cLista, fObjetoValor, kLista, {"Seleccione la Lista", "Posición"_cp}),
    act("zslistaesttexto", 3, 0, cLista, fObjetoDos, kLista, {"Seleccione la Lista", "Texto", "Posición"_cp}),
    of("zslistaobttexto", kLista, 2),
    of("zslistaobtseleccion", kLista, 1),
    of("zslistacontar", kLista, 1),
    of("zslistavacia", kLista, 1),
    act("zslistavaciar", 1, 0, cLista, fObjeto, kLista, {"Seleccione la Lista"}),
    of("zslistaobttextoseleccionado", kLista, 1),
    of("zslistaestcolorfuente", kLista, 4),
    of("zslistaestfuente", kLista, 6),
    of("zslistaestnombrefuente", kLista, 2),
    of("zslistaestsubrayadofuente", kLista, 2),
    of("zslistaestgrosorfuente", kLista, 2),
    of("zslistaestestilofuente", kLista, 2),
    of("zslistaestdimensionfuente", kLista, 2),
    of("zslistaestcolorfondo", kLista, 4),
    of("zslistaesttooltip", kLista, 2),
    of("zslistaobtindicesseleccionados", kLista, 1),
    of("zslistaobttextosseleccionados", kLista, 1, 1),
    of("zslistaobttooltip", kLista, 1),
    of("zslistaobtcolorfondo", kLista, 1),
    of("zslistaobtfuente", kLista, 1),
    of("zslistaobtnombrefuente", kLista, 1),
    of("zslistaobtsubrayadofuente", kLista, 1),
    of("zslistaobtgrosorfuente", kLista, 1),
    of("zslistaobtestilofuente", kLista, 1),
    of("zslistaobtdimensionfuente", kLista, 1),
    of("zslistaobtcolorfuente", kLista, 1),
    of("zslistaestvalor", kLista, 3),
    of("zslistabuscar", kLista, 2),
    of("zslistaestseleccion", kLista, 2),

    // Group (352, 353): members are any objects, so adding one has no filter.
    of("zscreargrupo", kGrupo, 3),
    fn("zsgrupoadicionarobjeto", 2, 0, "grupo as string, objeto as string"),

    // Timer (354 to 359).
    of("zscrearreloj", kReloj, 3),
    act("zsrelojiniciar", 1, 0, cReloj, fObjeto, kReloj, {"Seleccione el Reloj"}),
    act("zsrelojdetener", 1, 0, cReloj, fObjeto, kReloj, {"Seleccione el Reloj"}),
    of("zsrelojobtintervalo", kReloj, 1),
    of("zsrelojactivo", kReloj, 1),
    act("zsrelojestintervalo", 2, 0, cReloj, fObjetoValor, kReloj, {"Seleccione el Reloj", "Intervalo"}),

    // Video (360 to 374).
    of("zscrearvideo", kVideo, 6),
    act("zsvideoreproducir", 1, 0, cVideo, fObjeto, kVideo, {"Seleccione el Video"}),
    of("zsvideoobtdimensionesoptimas", kVideo, 1),
    of("zsvideoobttasareproduccion", kVideo, 1),
    of("zsvideoobtvolumen", kVideo, 1),
    of("zsvideoobtestado", kVideo, 1),
    act("zsvideocargar", 2, 0, cVideo, fObjetoFichero, kVideo, {"Seleccione el Video", "Fichero"}),
    act("zsvideopausar", 1, 0, cVideo, fObjeto, kVideo, {"Seleccione el Video"}),
    act("zsvideoposicionar", 2, 0, cVideo, fObjetoValor, kVideo, {"Seleccione el Video", "Posición"_cp}),
    of("zsvideoesttasareproduccion", kVideo, 2),
    act("zsvideoestvolumen", 2, 0, cVideo, fObjetoValor, kVideo, {"Seleccione el Video", "Volumen"}),
    of("zsvideomostrarcontroles", kVideo, 2),
    act("zsvideodetener", 1, 0, cVideo, fObjeto, kVideo, {"Seleccione el Video"}),
    of("zsvideoobtposicion", kVideo, 1),
    of("zsvideoobtduracion", kVideo, 1),

    // Multi-line text (375 to 413).
    of("zscreartexto", kTexto, 5),
    act("zstextoadicionartexto", 2, 0, cTexto, fObjetoTexto, kTexto, {"Seleccione el Texto", "Texto"}),
    act("zstextovaciar", 1, 0, cTexto, fObjeto, kTexto, {"Seleccione el Texto"}),
    of("zstextodescartaredicion", kTexto, 1),
    act("zstextoeditable", 2, 0, cTexto, fObjetoSiNo, kTexto, {"Seleccione el Texto", "Editable"}),
    of("zstextoestpuntoinsercion", kTexto, 2),
    act("zstextoestpuntoinsercionfinal", 1, 0, cTexto, fObjeto, kTexto, {}),
    of("zstextoestmaximalongitudtexto", kTexto, 2),
    of("zstextoseleccionar", kTexto, 3),
    act("zstextoesttexto", 2, 0, cTexto, fObjetoTexto, kTexto, {"Seleccione el Texto", "Texto"}),
    of("zstextocambiartexto", kTexto, 2),
    of("zstextomostrarposicion", kTexto, 2),
    of("zstextoescribir", kTexto, 2),
    of("zstextodeshacer", kTexto, 1),
    act("zstextoguardar", 2, 0, cTexto, fObjetoFichero, kTexto, {"Seleccione el Texto", "Fichero"}),
    of("zstextoreemplazar", kTexto, 4),
    of("zstextorehacer", kTexto, 1),
    of("zstextopegar", kTexto, 1),
    act("zstextocargar", 2, 0, cTexto, fObjetoFichero, kTexto, {"Seleccione el Texto", "Fichero"}),
    of("zstextocopiar", kTexto, 1),
    of("zstextocortar", kTexto, 1),
    of("zstextopuedecopiar", kTexto, 1),
    of("zstextopuedecortar", kTexto, 1),
    of("zstextopuedepegar", kTexto, 1),
    of("zstextopuederehacer", kTexto, 1),
    of("zstextopuededeshacer", kTexto, 1),
    of("zstextoobtpuntoinsercion", kTexto, 1),
    of("zstextoobtlongitudlinea", kTexto, 2),
    of("zstextoobttextolinea", kTexto, 2),
    of("zstextocontarlineas", kTexto, 1),
    of("zstextoobtseleccion", kTexto, 1),
    of("zstextoobtvalor", kTexto, 1),
    of("zstextoestcolortextoseleccionado", kTexto, 6),
    of("zstextoestcolorfondoseleccionado", kTexto, 6),
    of("zstextoestestiloseleccion", kTexto, 15),
    of("zstextoestestilo", kTexto, 13),
    of("zstextoobtestiloseleccion", kTexto, 2),
    of("zstextoestfuente", kTexto, 6),
    of("zstextoobtfuente", kTexto, 1),

    // The editor's pseudo-actions (414, 415): written into the program as they are typed.
    act("zscodigo", 1, 0, cProgramacion, fTexto, W_FILTER_NONE, {"Línea de código"_cp}),
    act("zsestvalorvariable", 1, 0, cProgramacion, fTexto, W_FILTER_NONE, {"Variable = valor"}),

    // Book model: book and pages (416 to 442).
    reg("regcrearlibronuevo", 3),
    reg("regfuente", 0),
    reg("regagregarpag", 1),
    reg("reggestionarrecursos", 0),
    reg("regestdimensioneslibro", 2),
    reg("regguardar", 1),
    reg("regabrirlibro", 1),
    reg("regcerrarlibro", 0),
    reg("regimportarobj", 3),
    reg("regagregarvarlibro", 3),
    reg("regestscriptlibro", 1),
    reg("regagregarscriptlibro", 1),
    reg("regestscriptpag", 2),
    reg("regagregarscriptpag", 2),
    reg("regagregarreccodigo", 1),
    reg("regagregarrecdato", 1),
    reg("reginsertarpag", 2),
    reg("regimportarpag", 2),
    reg("regduplicarpag", 2),
    reg("regeliminarpag", 1),
    reg("regagregarvarpag", 4),
    reg("reglimpiaproyector", 0),
    reg("setbackpage", 0),
    reg("regestnombrepag", 2),
    reg("regestfondopag", 2),
    reg("regestfondosostenidopag", 2),
    reg("regcambiarpospag", 2),

    // Book model: objects (443 to 465).
    reg("regeliminarobj", 2),
    reg("regestnombreobj", 3),
    reg("regestscriptobj", 3),
    reg("regagregarscriptobj", 3),
    reg("regestposicionobj", 4),
    reg("regestdimensionobj", 4),
    reg("regestvisibleobj", 3),
    reg("regestpunteroobj", 3),
    reg("regestopacidadobj", 3),
    reg("regestrotacionobj", 3),
    reg("regcambiarposobj", 4),
    reg("regcrearobjreloj", 4),
    reg("regcrearobjboton", 7),
    reg("regcrearobjlista", 6),
    reg("regcrearobjctexto", 5),
    reg("regcrearobjhtml", 6),
    reg("regcrearobjvideo", 6),
    reg("regcrearobjtexto", 6),
    reg("regcrearobjetiqueta", 4),
    reg("regcrearobjpoligono", 6),
    reg("regcrearobjtabla", 6),
    reg("regcrearobjimagen", 7),
    reg("regobtcantidadobj", 1),

    // Book model: kind properties (466 to 521). Colours take red, green, blue; fonts take
    // size, style, weight, underline and face.
    reg("reglistaestelementos", 3),
    reg("reglistaestcolorfondo", 5),
    reg("reglistaesttooltip", 3),
    reg("reglistaestfuente", 7),
    reg("regbotonestimagen1", 3),
    reg("regbotonestimagen2", 3),
    reg("regbotonestimagen3", 3),
    reg("regbotonesttexto", 3),
    reg("regbotonestfuente", 7),
    reg("regbotonestcolorfuente1", 5),
    reg("regbotonestcolorfuente2", 5),
    reg("regbotonestcolorfuente3", 5),
    reg("regetiquetaesttexto", 3),
    reg("regetiquetaestcolorfuente1", 5),
    reg("regetiquetaestcolorfuente2", 5),
    reg("regetiquetaestcolorfuente3", 5),
    reg("regetiquetaestfuente", 7),
    reg("regpoligonoestestilo", 3),
    reg("regpoligonoaddpunto", 4),
    reg("regpoligonoestentramado", 3),
    reg("regpoligonoestpunto", 5),
    reg("regpoligonoeliminarpunto", 3),
    reg("regpoligonoestestilolinea", 3),
    reg("regpoligonoestcolorfondo", 5),
    reg("regpoligonoestcolorlinea", 5),
    reg("regpoligonoestgrosor", 3),
    reg("regtablaestfilcol", 4),
    reg("regtablaestcolorlinea", 5),
    reg("regtablaestfuente", 7),
    reg("regtablaestcolorfuente", 5),
    reg("regtablaestcolorfondo", 5),
    reg("regtablaesteditable", 3),
    reg("regtablaestdimfila", 4),
    reg("regtablaestdimcolumna", 4),
    reg("regtablaagregarinfofilas", 3),
    reg("regtablaagregarinfocolumnas", 3),
    // page, object, font (5), text colour (3), background colour (3), text, column, row
    reg("regtablaadicionainformacion", 16),
    reg("regctextoesttexto", 3),
    reg("regctextoestfuente", 7),
    reg("regctextoestcolorfuente", 5),
    reg("regctextoestcolorlinea", 5),
    reg("regctextoestlargo", 3),
    reg("regctextoestmarcovisible", 3),
    reg("regimagenesrimagen1", 3),
    reg("regimagenestimagen2", 3),
    reg("regimagenesttipo", 3),
    reg("reghtmlestpagina", 3),
    reg("regtimerestintervalo", 3),
    reg("regvideoestvideo", 3),
    reg("regvideoestestilo", 3),
    reg("regvideoestvolumen", 3),
    reg("regtextoesttexto", 3),
    reg("regtextoestfuente", 7),
    reg("regtextoesteditable", 3),
    reg("regtextoestcolorfuente", 5),
    reg("regtextoestcolorfondo", 5),

    // Late additions (522 to 524).
    fn("estfondoobjeto", 0, 0, ""),
    fn("estfondopag", 1, 0, "pag as string"),
    fn("zsconcat", 1, 0, "x as variant"),

    {},  // end of the table
};

// Gives the row number of a builtin, or -1 for null or an unknown name. The match is exact and the
// table's names are in lower case, so "Left" is not found while "left" is. A "$" variant has its
// own row and its own number.
int wBuiltinFind(const char *name) {
    // Must come before the lookup: making a string_view from a null pointer is undefined.
    if (!name) return -1;
    // Row names are literals, so the index can refer to them without copies.
    static const std::unordered_map<std::string_view, int> index = [] {
        // Built once, on the first call with a name, and kept for the rest of the run. It maps
        // names to row numbers and not to routines, so routines bound later need no update here,
        // whereas a name changed afterwards would not be noticed.
        std::unordered_map<std::string_view, int> m;
        // Makes room for the whole table at once, which avoids rehashing while it fills.
        m.reserve(wBuiltinCount);
        // Stops at the row with a null name, so an empty row placed earlier would hide the rows
        // after it. emplace keeps the first entry for a key, so a repeated name would lead to the
        // lower row.
        for (int i = 0; wBuiltinTable[i].name; ++i) m.emplace(wBuiltinTable[i].name, i);
        return m;
    }();
    // The name is viewed in place for the search, so a lookup makes no copy of it.
    auto it = index.find(name);
    // Zero cannot mean failure, because it is the row of abs. Callers have to test for a negative
    // result.
    return it == index.end() ? -1 : it->second;
}

// Attaches a routine to the row of that name. False means there is no such row and nothing was
// written, so a misspelt name shows up only if the caller looks at the result. Names that share a
// routine are bound one by one: binding "left" leaves "left$" without one, and the same holds for
// "insert" and "insertat".
bool wBindBuiltin(const char *name, wBuiltinRoutine routine) {
    int row = wBuiltinFind(name);
    // Without this test an unknown name would write to element -1, before the start of the table.
    if (row < 0) return false;
    // Replaces whatever was bound before, so the last binding wins. It is a plain write without a
    // lock, so binding has to finish before another thread reads the table.
    wBuiltinTable[row].routine = routine;
    return true;
}
