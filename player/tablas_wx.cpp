/*
 * Translates between stored numbers and toolkit values through constant tables of pairs. Two
 * templates search a table from the top, `buscar` by number and `numeroDe` by value, and each
 * caller supplies the result for a missing row, so these lookups cannot fail. `fuenteWx` builds a
 * whole font out of such lookups; `fuenteDeWx` takes a font apart again, but sorts its weight by
 * numeric range instead of by table.
 */
#include "player/tablas_wx.h"

#include "player/texto_wx.h"

namespace {

template <class T>
struct Par {
    int32_t numero;
    T valor;
};

// N comes from the array itself, so a table needs neither a length nor an end row. Table and
// fallback must agree on T: a fallback from another enum does not compile. With `kPesos`, 92 gives
// `wxFONTWEIGHT_BOLD`, while 95 has no row and gives the caller's `otro`.
template <class T, size_t N>
T buscar(const Par<T> (&tabla)[N], int32_t numero, T otro) {
    for (const auto &p : tabla)
        if (p.numero == numero) return p.valor;
    return otro;
}

// The stored number of a toolkit value: the first row that gives it.
template <class T, size_t N>
int32_t numeroDe(const Par<T> (&tabla)[N], T valor, int32_t otro) {
    for (const auto &p : tabla)
        if (p.valor == valor) return p.numero;
    return otro;
}

// Stored cursor numbers, in the order of the toolkit the books were made with.
const Par<wxStockCursor> kCursores[] = {
    {1, wxCURSOR_ARROW},         {2, wxCURSOR_RIGHT_ARROW},   {3, wxCURSOR_BULLSEYE},
    {4, wxCURSOR_CHAR},          {5, wxCURSOR_CROSS},         {6, wxCURSOR_HAND},
    {7, wxCURSOR_IBEAM},         {8, wxCURSOR_LEFT_BUTTON},   {9, wxCURSOR_MAGNIFIER},
    {10, wxCURSOR_MIDDLE_BUTTON}, {11, wxCURSOR_NO_ENTRY},    {12, wxCURSOR_PAINT_BRUSH},
    {13, wxCURSOR_PENCIL},       {14, wxCURSOR_POINT_LEFT},   {15, wxCURSOR_POINT_RIGHT},
    {16, wxCURSOR_QUESTION_ARROW}, {17, wxCURSOR_RIGHT_BUTTON}, {18, wxCURSOR_SIZENESW},
    {19, wxCURSOR_SIZENS},       {20, wxCURSOR_SIZENWSE},     {21, wxCURSOR_SIZEWE},
    {22, wxCURSOR_SIZING},       {23, wxCURSOR_SPRAYCAN},     {24, wxCURSOR_WAIT},
    {25, wxCURSOR_WATCH},        {26, wxCURSOR_BLANK},        {27, wxCURSOR_ARROWWAIT},
};

// The toolkit here composes with copy, exclusive or and invert only.
const Par<wxRasterOperationMode> kFuncionesLogicas[] = {
    {1, wxXOR},
    {2, wxINVERT},
    {5, wxCOPY},
};

const Par<wxFontWeight> kPesos[] = {
    {FUENTE_PESO_NORMAL, wxFONTWEIGHT_NORMAL},
    {FUENTE_PESO_FINO, wxFONTWEIGHT_LIGHT},
    {FUENTE_PESO_NEGRITA, wxFONTWEIGHT_BOLD},
};

const Par<wxFontStyle> kEstilos[] = {
    {FUENTE_ESTILO_NORMAL, wxFONTSTYLE_NORMAL},
    {FUENTE_ESTILO_CURSIVA, wxFONTSTYLE_ITALIC},
    {FUENTE_ESTILO_INCLINADA, wxFONTSTYLE_SLANT},
};

const Par<wxFontFamily> kFamilias[] = {
    {70, wxFONTFAMILY_DEFAULT}, {71, wxFONTFAMILY_DECORATIVE}, {72, wxFONTFAMILY_ROMAN},
    {73, wxFONTFAMILY_SCRIPT},  {74, wxFONTFAMILY_SWISS},      {75, wxFONTFAMILY_MODERN},
    {76, wxFONTFAMILY_TELETYPE},
};

const Par<wxPolygonFillMode> kReglasRelleno[] = {
    {1, wxODDEVEN_RULE},
    {2, wxWINDING_RULE},
};

// The numbers have gaps: 101 to 105 and 107 to 110 have no row, so `estiloPincelWx` turns them
// into solid.
const Par<wxBrushStyle> kEstilosPincel[] = {
    {100, wxBRUSHSTYLE_SOLID},           {106, wxBRUSHSTYLE_TRANSPARENT},
    {111, wxBRUSHSTYLE_BDIAGONAL_HATCH}, {112, wxBRUSHSTYLE_CROSSDIAG_HATCH},
    {113, wxBRUSHSTYLE_FDIAGONAL_HATCH}, {114, wxBRUSHSTYLE_CROSS_HATCH},
    {115, wxBRUSHSTYLE_HORIZONTAL_HATCH}, {116, wxBRUSHSTYLE_VERTICAL_HATCH},
};

// 105 has no row here, so `estiloLapizWx(105)` is solid, and a toolkit style outside these six
// reads back as 100.
const Par<wxPenStyle> kEstilosLapiz[] = {
    {100, wxPENSTYLE_SOLID},      {101, wxPENSTYLE_DOT},         {102, wxPENSTYLE_LONG_DASH},
    {103, wxPENSTYLE_SHORT_DASH}, {104, wxPENSTYLE_DOT_DASH},
    {106, wxPENSTYLE_TRANSPARENT},
};

// Pen ends and joins: the same numbers in both toolkits, through a table all the same.
const Par<wxPenCap> kCapsLapiz[] = {{130, wxCAP_ROUND}, {131, wxCAP_PROJECTING}, {132, wxCAP_BUTT}};
const Par<wxPenJoin> kUnionesLapiz[] = {{120, wxJOIN_BEVEL}, {121, wxJOIN_MITER}, {122, wxJOIN_ROUND}};

}  // namespace

wxPenCap capLapizWx(int32_t cap) { return buscar(kCapsLapiz, cap, wxCAP_ROUND); }

wxPenJoin unionLapizWx(int32_t union_) { return buscar(kUnionesLapiz, union_, wxJOIN_ROUND); }

int32_t numeroCapLapiz(wxPenCap cap) { return numeroDe(kCapsLapiz, cap, 130); }

int32_t numeroUnionLapiz(wxPenJoin union_) { return numeroDe(kUnionesLapiz, union_, 122); }

wxPolygonFillMode reglaRellenoWx(int32_t regla) { return buscar(kReglasRelleno, regla, wxODDEVEN_RULE); }

wxBrushStyle estiloPincelWx(int32_t estilo) { return buscar(kEstilosPincel, estilo, wxBRUSHSTYLE_SOLID); }

wxPenStyle estiloLapizWx(int32_t estilo) { return buscar(kEstilosLapiz, estilo, wxPENSTYLE_SOLID); }

int32_t numeroEstiloPincel(wxBrushStyle estilo) { return numeroDe(kEstilosPincel, estilo, 100); }

int32_t numeroEstiloLapiz(wxPenStyle estilo) { return numeroDe(kEstilosLapiz, estilo, 100); }

int32_t numeroFuncionLogica(wxRasterOperationMode funcion) { return numeroDe(kFuncionesLogicas, funcion, 5); }

wxCursor cursorWx(int32_t numero) {
    // `wxCURSOR_NONE` can mark "not found" because no row of `kCursores` holds it; adding such a
    // row would make that cursor come out as `wxNullCursor`.
    const wxStockCursor c = buscar(kCursores, numero, wxCURSOR_NONE);
    return c == wxCURSOR_NONE ? wxNullCursor : wxCursor(c);
}

// The way back does not recover a function without a row: 3 becomes `wxCOPY` here, and
// `numeroFuncionLogica(wxCOPY)` is 5. Whoever needs the 3 again has to keep the stored number.
wxRasterOperationMode funcionLogicaWx(int32_t numero) { return buscar(kFuncionesLogicas, numero, wxCOPY); }

wxFontWeight pesoFuenteWx(int32_t peso) { return buscar(kPesos, peso, wxFONTWEIGHT_NORMAL); }

wxFontStyle estiloFuenteWx(int32_t estilo) { return buscar(kEstilos, estilo, wxFONTSTYLE_NORMAL); }

wxFontFamily familiaFuenteWx(int32_t familia) { return buscar(kFamilias, familia, wxFONTFAMILY_DEFAULT); }

int32_t pesoFuenteScript(wxFontWeight peso) { return numeroDe(kPesos, peso, FUENTE_PESO_NORMAL); }

int32_t estiloFuenteScript(wxFontStyle estilo) { return numeroDe(kEstilos, estilo, FUENTE_ESTILO_NORMAL); }

int32_t familiaFuenteScript(wxFontFamily familia) { return numeroDe(kFamilias, familia, 70); }

wxFont fuenteWx(const RegistroFuente &f) {
    if (f.puntos < 1) return wxNullFont;
    wxFontInfo info(f.puntos);
    info.Family(familiaFuenteWx(f.familia)).Style(estiloFuenteWx(f.estilo)).Weight(pesoFuenteWx(f.peso));
    info.Underlined(f.subrayado != 0);
    // Without a stored face none is set, which leaves the choice to the toolkit, guided by the
    // family set above.
    if (!f.cara.vacia()) info.FaceName(aWx(f.cara.c_str()));
    return wxFont(info);
}

// Both limits are inclusive: 350 is still light and 600 already bold, so 300 gives 91, 400 gives
// 90 and 700 gives 92. The ranges catch weights between the named ones, which `pesoFuenteScript`
// would report as normal because it matches exact table values only.
int32_t pesoFuenteDeWx(int pesoNumerico) {
    if (pesoNumerico <= 350) return FUENTE_PESO_FINO;
    if (pesoNumerico >= 600) return FUENTE_PESO_NEGRITA;
    return FUENTE_PESO_NORMAL;
}

int32_t estiloFuenteDeWx(wxFontStyle estilo) {
    for (const auto &p : kEstilos)
        if (p.valor == estilo) return p.numero;
    return FUENTE_ESTILO_NORMAL;
}

// An invalid font gives the record as `RegistroFuente` constructs it. The family is not read from
// the font either, so it also keeps its constructed value.
RegistroFuente fuenteDeWx(const wxFont &fuente) {
    RegistroFuente r;
    if (!fuente.IsOk()) return r;
    r.puntos = fuente.GetPointSize();
    r.estilo = estiloFuenteDeWx(fuente.GetStyle());
    r.peso = pesoFuenteDeWx(fuente.GetNumericWeight());
    r.subrayado = fuente.GetUnderlined() ? 1 : 0;
    // The toolkit names a font made without a face after the face it stands for.
    static const wxString kCaraSinNombre = wxFont(wxFontInfo(10)).GetFaceName();
    const wxString cara = fuente.GetFaceName();
    // Keeps a font with an empty stored face empty after a trip through `fuenteWx` and back,
    // instead of storing the face this system happened to pick. A font that names that very face
    // also reads as "".
    if (cara != kCaraSinNombre) r.cara = deWx(cara).c_str();
    return r;
}
