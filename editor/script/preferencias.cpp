/*
 * Moves the editor's window geometry and preferences between plain structs and a key store, and
 * answers the small questions about font size and colour cells that go with them. Each public call
 * opens the store through the function it is given and drops it on return, so no opening is shared
 * between calls. The three option readers pass through one common routine and differ in whether
 * they reset to defaults first, in the order of the colours and in whether the events pane is
 * read. The colour tables hold pointers to members, so one loop serves every colour of whichever
 * options struct is passed.
 */
#include "editor/script/preferencias.h"

#include <algorithm>
#include <iterator>

#include "editor/script/palabras.h"
#include "engine/text.h"

const char *const GRUPO_OPCIONES = "Editorqxoptions";
const char *const CLAVE_AUTOCOMPLETAR = "OpcAutocompletar";
const char *const CLAVE_NUMEROS_LINEA = "OpcNumDeLinea";
const char *const CLAVE_PANEL_EVENTOS = "Regverpanelevent";
const char *const CLAVE_DIR_RUNTIME = "Regdirruntime";

namespace {

const char *const kXpos = "xpos", *const kYpos = "ypos", *const kAncho = "ancho", *const kAltura = "altura";
const char *const kFuenteTipo = "Regfonttype", *const kFuenteTamano = "Regfontsize";

// Ties one colour of the options to its three keys: the suffix "cad" gives "Rojocad", "Verdecad"
// and "Azulcad".
struct ClaveColor {
    const char *sufijo;  // completes "Rojo", "Verde" and "Azul"
    ColorOpcion OpcionesEditor::*campo;
};

constexpr ClaveColor kLineaCursor{"lineacursor", &OpcionesEditor::colorLineaCursor};
constexpr ClaveColor kComentario{"coment", &OpcionesEditor::colorComentario};
constexpr ClaveColor kCadena{"cad", &OpcionesEditor::colorCadena};
constexpr ClaveColor kNumero{"num", &OpcionesEditor::colorNumero};
constexpr ClaveColor kReservada{"palres", &OpcionesEditor::colorPalabraReservada};
constexpr ClaveColor kMetodo{"met", &OpcionesEditor::colorMetodo};
constexpr ClaveColor kConstante{"const", &OpcionesEditor::colorConstante};
constexpr ClaveColor kClase{"class", &OpcionesEditor::colorClase};
constexpr ClaveColor kOperador{"ope", &OpcionesEditor::colorOperador};

// The window's readers and the writer walk the colours in this order; the dialog in its own.
constexpr ClaveColor kOrdenVentana[] = {kLineaCursor, kCadena, kConstante, kClase, kComentario,
                                        kNumero,      kMetodo, kOperador,  kReservada};
constexpr ClaveColor kOrdenDialogo[] = {kLineaCursor, kComentario, kCadena,  kNumero,  kReservada,
                                        kMetodo,      kConstante,  kClase,   kOperador};

// Full path of a key: "xpos" becomes "Editorqxoptions/xpos".
std::string clave(const char *nombre) { return std::string(GRUPO_OPCIONES) + "/" + nombre; }

// The current value goes in as the default, which is how a missing key leaves a field as it was.
// The store deals in long, so the result is cut to 32 bits.
int32_t leerEntero32(AlmacenOpciones &a, const char *nombre, int32_t actual) {
    return static_cast<int32_t>(a.leerEntero(clave(nombre), actual));
}

bool leerBooleano(AlmacenOpciones &a, const char *nombre, bool actual) {
    return a.leerEntero(clave(nombre), actual ? 1 : 0) != 0;
}

// Common body of the option readers. The array is taken by reference so that its length N is
// deduced and the loop covers each colour of the order given. With `conPanel` false the events
// pane keeps the state it has in `o`, whatever the store says.
template <size_t N>
void leerLectura(AlmacenOpciones &a, OpcionesEditor &o, const ClaveColor (&colores)[N], bool conPanel) {
    o.autocompletar = leerBooleano(a, CLAVE_AUTOCOMPLETAR, o.autocompletar);
    o.numerosLinea = leerBooleano(a, CLAVE_NUMEROS_LINEA, o.numerosLinea);
    for (const ClaveColor &c : colores) {
        ColorOpcion &color = o.*(c.campo);
        color.rojo = leerEntero32(a, ("Rojo" + std::string(c.sufijo)).c_str(), color.rojo);
        color.verde = leerEntero32(a, ("Verde" + std::string(c.sufijo)).c_str(), color.verde);
        color.azul = leerEntero32(a, ("Azul" + std::string(c.sufijo)).c_str(), color.azul);
    }
    o.fuenteTipo = a.leerTexto(clave(kFuenteTipo), o.fuenteTipo);
    o.fuenteTamano = a.leerTexto(clave(kFuenteTamano), o.fuenteTamano);
    if (conPanel) o.verPanelEventos = leerEntero32(a, CLAVE_PANEL_EVENTOS, o.verPanelEventos);
}

}  // namespace

// Without the group the struct's defaults come back: position 20, 40 and size 600 by 400.
GeometriaEditor leerGeometriaEditor(const AbrirAlmacen &abrir) {
    GeometriaEditor g;
    std::unique_ptr<AlmacenOpciones> a = abrir();
    if (!a->tieneGrupo()) return g;
    g.xpos = leerEntero32(*a, kXpos, g.xpos);
    g.ypos = leerEntero32(*a, kYpos, g.ypos);
    g.ancho = leerEntero32(*a, kAncho, g.ancho);
    g.altura = leerEntero32(*a, kAltura, g.altura);
    return g;
}

void guardarGeometriaEditor(const AbrirAlmacen &abrir, const GeometriaEditor &g) {
    std::unique_ptr<AlmacenOpciones> a = abrir();
    a->escribirEntero(clave(kXpos), g.xpos);
    a->escribirEntero(clave(kYpos), g.ypos);
    a->escribirEntero(clave(kAncho), g.ancho);
    a->escribirEntero(clave(kAltura), g.altura);
}

void leerOpcionesEditor(const AbrirAlmacen &abrir, OpcionesEditor &o) {
    // The reset comes before the group test, so a store without the group still leaves a full set
    // of defaults. The two readers below skip it and keep the current values instead.
    o = OpcionesEditor();
    std::unique_ptr<AlmacenOpciones> a = abrir();
    if (a->tieneGrupo()) leerLectura(*a, o, kOrdenVentana, true);
}

bool recargarOpcionesEditor(const AbrirAlmacen &abrir, OpcionesEditor &o) {
    std::unique_ptr<AlmacenOpciones> a = abrir();
    if (!a->tieneGrupo()) return false;
    leerLectura(*a, o, kOrdenVentana, false);
    return true;
}

bool leerOpcionesDialogo(const AbrirAlmacen &abrir, OpcionesEditor &o) {
    std::unique_ptr<AlmacenOpciones> a = abrir();
    if (!a->tieneGrupo()) return false;
    leerLectura(*a, o, kOrdenDialogo, false);
    return true;
}

void guardarOpcionesEditor(const AbrirAlmacen &abrir, const OpcionesEditor &o) {
    std::unique_ptr<AlmacenOpciones> a = abrir();
    a->escribirEntero(clave(CLAVE_AUTOCOMPLETAR), o.autocompletar ? 1 : 0);
    a->escribirEntero(clave(CLAVE_NUMEROS_LINEA), o.numerosLinea ? 1 : 0);
    // Nine colours of three channels each. Channels are written as the full integers held, not cut
    // to 8 bits; that happens only when a colour is shown.
    for (const ClaveColor &c : kOrdenVentana) {
        const ColorOpcion &color = o.*(c.campo);
        a->escribirEntero(clave(("Rojo" + std::string(c.sufijo)).c_str()), color.rojo);
        a->escribirEntero(clave(("Verde" + std::string(c.sufijo)).c_str()), color.verde);
        a->escribirEntero(clave(("Azul" + std::string(c.sufijo)).c_str()), color.azul);
    }
    a->escribirTexto(clave(kFuenteTipo), o.fuenteTipo);
    a->escribirTexto(clave(kFuenteTamano), o.fuenteTamano);
}

// The store returned by the call is a temporary: it is released at the end of this statement,
// after the write.
void guardarOpcion(const AbrirAlmacen &abrir, const char *nombre, long valor) {
    abrir()->escribirEntero(clave(nombre), valor);
}

// "12abc" gives 12; "abc", "0" and "" give 10.
int puntosFuenteCodigo(const std::string &tamano) {
    int n = leerEnteroInicial(tamano);
    return n > 0 ? n : 10;
}

// The test for an empty text is needed because all_of is true over no characters. "12" passes;
// "12abc" and "12.5" do not, although puntosFuenteCodigo reads 12 from both.
bool tamanoEntero(const std::string &tamano) {
    return !tamano.empty() && std::all_of(tamano.begin(), tamano.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Cells left out of a row are zero-filled and so look like row 0, column 0, which is the cell of
// "Comentarios". The last number must therefore match the cells written.
const CategoriaColor categoriasColor[NUM_CATEGORIAS_COLOR] = {
    {"Cadenas", &OpcionesEditor::colorCadena, {{6, 3}}, 1},
    {"Constantes", &OpcionesEditor::colorConstante, {{2, 3}}, 1},
    {"Comentarios", &OpcionesEditor::colorComentario, {{0, 0}}, 1},
    {"Números"_cp, &OpcionesEditor::colorNumero, {{4, 3}}, 1},
    {"Métodos"_cp, &OpcionesEditor::colorMetodo, {{6, 0}}, 1},
    {"Operadores", &OpcionesEditor::colorOperador, {{2, 2}, {4, 2}, {6, 2}, {6, 7}}, 4},
    {"Palabras reservadas", &OpcionesEditor::colorPalabraReservada, {{2, 0}, {4, 0}}, 2},
    {"Clases", &OpcionesEditor::colorClase, {}, 0},
};

// Scans in list order and stops at the first match: cell (4, 2) is the second one of "Operadores",
// so the answer is 5. Bounding by numCeldas keeps the zero-filled spare cells of "Cadenas" from
// claiming cell (0, 0).
int categoriaDeCelda(int fila, int columna) {
    for (int k = 0; k < NUM_CATEGORIAS_COLOR; ++k)
        for (int c = 0; c < categoriasColor[k].numCeldas; ++c)
            if (categoriasColor[k].celdas[c].fila == fila && categoriasColor[k].celdas[c].columna == columna) return k;
    return -1;
}
