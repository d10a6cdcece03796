// The value classes: points, sizes, rectangles, colours and fonts.
#include "runtime/classes/valores.h"

#include <wx/app.h>
#include <wx/settings.h>

#include "engine/literal.h"
#include "player/tablas_wx.h"
#include "player/texto_wx.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"

// The inner call picks the overload that takes the stored record, so this does not recurse. The
// null test comes first because a null font's record holds only unset values.
wxFont fuenteWx(const FuenteScript &f) {
    // GTK draws every text through Unicode: the encoding stays in the record only.
    return f.nula ? wxNullFont : fuenteWx(f.datos);
}

// The stored record carries no encoding, so it starts at 0, and the result is not null whatever
// the record holds.
FuenteScript fuenteScript(const RegistroFuente &f) { return FuenteScript{f, 0, false}; }

// Reads the toolkit font back into script numbers; codificacion keeps its default 0, since nothing
// here reads an encoding from the font.
FuenteScript fuenteScriptDeWx(const wxFont &f) {
    FuenteScript r;
    // This must come before the getters below, which the toolkit does not allow on an invalid
    // font. The record keeps its defaults and only the null mark is set.
    if (!f.IsOk()) {
        r.nula = true;
        return r;
    }
    r.datos.puntos = f.GetPointSize();
    r.datos.familia = familiaFuenteScript(f.GetFamily());
    r.datos.estilo = estiloFuenteScript(f.GetStyle());
    r.datos.peso = pesoFuenteScript(f.GetWeight());
    r.datos.subrayado = f.GetUnderlined() ? 1 : 0;
    r.datos.cara = CadenaC(deWx(f.GetFaceName()).c_str());
    return r;
}

// The casts wrap instead of clamping: 300 becomes 44 and -1 becomes 255.
wxColour colorScript(int32_t r, int32_t g, int32_t b) {
    return wxColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b), 255);
}

namespace {

// The integer records: a constructor from their fields in order, the getters and setters
// of one field, and the pair of a point or size at once.
template <class T, int32_t T::*... campos>
void nuevoRegistro() {
    Metodo m;
    auto *r = new T{};
    // The fold over the comma operator runs left to right, so the counter gives argument 1 to the
    // first listed field, argument 2 to the second, and so on. The order of the template arguments
    // in the tables is therefore the order of the script's arguments.
    int i = 0;
    ((r->*campos = m.entero(++i)), ...);
    // From here the instance owns the record, and the class's finalize row releases it with the
    // same type.
    m.enlazar(r);
    m.sinResultado();
}
template <class T, int32_t T::*campo>
void obtCampo() {
    Metodo m;
    // Results travel as float, which is exact for integers only up to 16777216; 16777217 comes
    // back as 16777216.
    m.devolverNumero(static_cast<float>(m.yo<T>().*campo));
}
template <class T, int32_t T::*campo>
void estCampo() {
    Metodo m;
    // Writes into the instance's own record, so the new value shows in the next getter call; no
    // range is checked, and negatives are kept.
    m.yo<T>().*campo = m.entero(1);
    m.sinResultado();
}
template <class T, int32_t T::*a, int32_t T::*b>
void obtPar() {
    // Both fields go back in one result, in template order: a Punto of 3, 7 gives 3 and then 7.
    Metodo m;
    const T &r = m.yo<T>();
    m.devolverNumeros({static_cast<float>(r.*a), static_cast<float>(r.*b)});
}
template <class T, int32_t T::*a, int32_t T::*b>
void estPar() {
    Metodo m;
    T &r = m.yo<T>();
    r.*a = m.entero(1);
    r.*b = m.entero(2);
    m.sinResultado();
}

}  // namespace

// A point has no setter for a single coordinate: changing x alone means calling est with the
// current y as well.
const MiembroClase kMiembrosPunto[] = {
    {"new", nuevoRegistro<Punto, &Punto::x, &Punto::y>, 2, 2, "x as integer, y as integer"},
    {"obt", obtPar<Punto, &Punto::x, &Punto::y>, 0, 0, ""},
    {"obtx", obtCampo<Punto, &Punto::x>, 0, 0, ""},
    {"obty", obtCampo<Punto, &Punto::y>, 0, 0, ""},
    {"est", estPar<Punto, &Punto::x, &Punto::y>, 2, 2, "x as integer, y as integer"},
    {"finalize", liberarNativo<Punto>, 0, 0, ""},
    {},
};

// Unlike a point, a size can be changed one side at a time or both at once.
const MiembroClase kMiembrosDim[] = {
    {"new", nuevoRegistro<Dim, &Dim::ancho, &Dim::alto>, 2, 2, "ancho as integer, alto as integer"},
    {"obt", obtPar<Dim, &Dim::ancho, &Dim::alto>, 0, 0, ""},
    {"obtancho", obtCampo<Dim, &Dim::ancho>, 0, 0, ""},
    {"obtalto", obtCampo<Dim, &Dim::alto>, 0, 0, ""},
    {"est", estPar<Dim, &Dim::ancho, &Dim::alto>, 2, 2, "ancho as integer, alto as integer"},
    {"estancho", estCampo<Dim, &Dim::ancho>, 1, 1, "w as integer"},
    {"estalto", estCampo<Dim, &Dim::alto>, 1, 1, "h as integer"},
    {"finalize", liberarNativo<Dim>, 0, 0, ""},
    {},
};

// The third argument is the width, the fourth the height, whatever the argument text
// calls them.
const MiembroClase kMiembrosRect[] = {
    {"finalize", liberarNativo<Rect>, 0, 0, ""},
    {"new", nuevoRegistro<Rect, &Rect::x, &Rect::y, &Rect::ancho, &Rect::alto>, 4, 4,
     "x as integer, y as integer, alto as integer, ancho as integer"},
    {"obtancho", obtCampo<Rect, &Rect::ancho>, 0, 0, ""},
    {"obtalto", obtCampo<Rect, &Rect::alto>, 0, 0, ""},
    {"estancho", estCampo<Rect, &Rect::ancho>, 1, 1, "w as integer"},
    {"estalto", estCampo<Rect, &Rect::alto>, 1, 1, "h as integer"},
    {},
};

namespace {

// ---- zscolor ----

void colorNuevo() {
    Metodo m;
    auto *c = new wxColour(colorScript(m.entero(1), m.entero(2), m.entero(3)));
    m.enlazar(c);
    m.sinResultado();
}
void colorEst() {
    Metodo m;
    // Assigns over the colour the instance already holds, so the binding made by new stays and
    // nothing is allocated here.
    m.yo<wxColour>() = colorScript(m.entero(1), m.entero(2), m.entero(3));
    m.sinResultado();
}
// Channels of a colour that was never set read 0 (the toolkit would assert).
void colorObt() {
    Metodo m;
    const wxColour &c = m.yo<wxColour>();
    if (!c.IsOk()) return m.devolverNumeros({0, 0, 0});
    m.devolverNumeros({static_cast<float>(c.Red()), static_cast<float>(c.Green()), static_cast<float>(c.Blue())});
}
// One body serves red, green and blue through a pointer to the channel's getter, with the same 0
// for an unset colour as colorObt.
template <unsigned char (wxColour::*canal)() const>
void colorCanal() {
    Metodo m;
    const wxColour &c = m.yo<wxColour>();
    m.devolverNumero(c.IsOk() ? static_cast<float>((c.*canal)()) : 0.0f);
}
// This is how a script tells an unset colour from real black, as both read 0, 0, 0.
void colorOk() {
    Metodo m;
    m.devolverBandera(m.yo<wxColour>().IsOk());
}

}  // namespace

const MiembroClase kMiembrosColor[] = {
    {"finalize", liberarNativo<wxColour>, 0, 0, ""},
    {"new", colorNuevo, 3, 3, "r as integer, v as integer, a as integer"},
    {"est", colorEst, 3, 3, "r as integer, v as integer, a as integer"},
    {"obt", colorObt, 0, 0, ""},
    {"rojo", colorCanal<&wxColour::Red>, 0, 0, ""},
    {"verde", colorCanal<&wxColour::Green>, 0, 0, ""},
    {"azul", colorCanal<&wxColour::Blue>, 0, 0, ""},
    {"ok", colorOk, 0, 0, ""},
    {},
};

namespace {

// ---- zsfuente ----

// (size, family, style, weight [, underline [, face [, encoding]]]).
void fuenteNueva() {
    Metodo m;
    auto *f = new FuenteScript;
    f->datos.puntos = m.entero(1);
    f->datos.familia = m.entero(2);
    f->datos.estilo = m.entero(3);
    f->datos.peso = m.entero(4);
    // The test groups as (given and true) ? 1 : 0, and the short circuit keeps an omitted argument
    // from being read.
    f->datos.subrayado = m.dado(5) && m.bandera(5) ? 1 : 0;
    // An omitted face leaves the record's default. The std::string copy supplies the terminator
    // that c_str() relies on.
    if (m.dado(6)) f->datos.cara = CadenaC(std::string(m.texto(6)).c_str());
    if (m.dado(7)) f->codificacion = m.entero(7);
    m.enlazar(f);
    m.sinResultado();
}

// Serves the size, family, style and weight rows; underline has its own getter because it answers
// as a flag, not a number.
template <int32_t RegistroFuente::*campo>
void fuenteObtNumero() {
    Metodo m;
    const FuenteScript &f = m.yo<FuenteScript>();
    m.devolverNumero(f.nula ? 0.0f : static_cast<float>(f.datos.*campo));
}
void fuenteObtSubrayado() {
    Metodo m;
    const FuenteScript &f = m.yo<FuenteScript>();
    m.devolverBandera(!f.nula && f.datos.subrayado != 0);
}
void fuenteObtNombre() {
    Metodo m;
    const FuenteScript &f = m.yo<FuenteScript>();
    // Both branches are made string_view so the conditional has one type; the view points into the
    // instance's record, without a copy here.
    m.devolverTexto(f.nula ? std::string_view() : std::string_view(f.datos.cara.c_str()));
}
template <int32_t RegistroFuente::*campo>
void fuenteEstNumero() {
    Metodo m;
    FuenteScript &f = m.yo<FuenteScript>();
    // On a null font the argument is not even read, but the call still ends with its empty result.
    if (!f.nula) f.datos.*campo = m.entero(1);
    m.sinResultado();
}
void fuenteEstSubrayado() {
    Metodo m;
    FuenteScript &f = m.yo<FuenteScript>();
    // Any true value is stored as 1, the same form the constructor and fuenteScriptDeWx use.
    if (!f.nula) f.datos.subrayado = m.bandera(1) ? 1 : 0;
    m.sinResultado();
}
void fuenteEstNombre() {
    Metodo m;
    FuenteScript &f = m.yo<FuenteScript>();
    if (!f.nula) f.datos.cara = CadenaC(std::string(m.texto(1)).c_str());
    m.sinResultado();
}

}  // namespace

// Rows for one property must name the same record field in getter and setter, as the compiler
// accepts any int32_t field of RegistroFuente.
const MiembroClase kMiembrosFuente[] = {
    {"new", fuenteNueva, 4, 7,
     "dimension as integer, familia as integer, estilo as integer, grosor as integer, subrayado as integer=false, "
     "nombrefuente as string=\"\""},
    {"obtdimension", fuenteObtNumero<&RegistroFuente::puntos>, 0, 0, ""},
    {"obtfamilia", fuenteObtNumero<&RegistroFuente::familia>, 0, 0, ""},
    {"obtestilo", fuenteObtNumero<&RegistroFuente::estilo>, 0, 0, ""},
    {"obtgrosor", fuenteObtNumero<&RegistroFuente::peso>, 0, 0, ""},
    {"obtsubrayado", fuenteObtSubrayado, 0, 0, ""},
    {"obtnombrefuente", fuenteObtNombre, 0, 0, ""},
    {"estdimension", fuenteEstNumero<&RegistroFuente::puntos>, 1, 1, "dimension as integer"},
    {"estfamilia", fuenteEstNumero<&RegistroFuente::familia>, 1, 1, "familia as integer"},
    {"estestilo", fuenteEstNumero<&RegistroFuente::estilo>, 1, 1, "estilo as integer"},
    {"estgrosor", fuenteEstNumero<&RegistroFuente::peso>, 1, 1, "grosor as integer"},
    {"estsubrayado", fuenteEstSubrayado, 1, 1, "subrayado as integer"},
    {"estnombrefuente", fuenteEstNombre, 1, 1, "nombrefuente as string"},
    {"finalize", liberarNativo<FuenteScript>, 0, 0, ""},
    {},
};

namespace {

// ---- global objects and constants ----

// The toolkit's stock fonts as script fonts: the normal one is the system's interface
// font (its size from the toolkit when it runs; metadata mode has none), the others are
// made from its size as the toolkit makes them.
FuenteScript fuenteStock(int deltaPuntos, int32_t familia, int32_t estilo) {
    // Used only when there is no application object to ask; with it the small font, two points
    // less, gets 8.
    int puntos = 10;
    if (wxTheApp) puntos = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    FuenteScript f;
    f.datos.puntos = puntos + deltaPuntos;
    f.datos.familia = familia;
    f.datos.estilo = estilo;
    f.datos.peso = FUENTE_PESO_NORMAL;
    return f;
}

// The same number can serve two roles: 90 is the normal style and the normal weight, and the
// argument position decides which. The short names and the zsFONT ones share values, so zsBOLD and
// zsFONTWEIGHT_BOLD are both 92.
const ConstanteClase kConstantesFuente[] = {
    {"zsDEFAULT", 70},
    {"zsDECORATIVE", 71},
    {"zsROMAN", 72},
    {"zsSCRIPT", 73},
    {"zsSWISS", 74},
    {"zsMODERN", 75},
    {"zsTELETYPE", 76},
    {"zsVARIABLE", 80},
    {"zsFIXED", 81},
    {"zsNORMAL", 90},
    {"zsLIGHT", 91},
    {"zsBOLD", 92},
    {"zsITALIC", 93},
    {"zsSLANT", 94},
    {"zsFONTFAMILY_DEFAULT", 70},
    {"zsFONTFAMILY_DECORATIVE", 71},
    {"zsFONTFAMILY_ROMAN", 72},
    {"zsFONTFAMILY_SCRIPT", 73},
    {"zsFONTFAMILY_SWISS", 74},
    {"zsFONTFAMILY_MODERN", 75},
    {"zsFONTFAMILY_TELETYPE", 76},
    {"zsFONTSTYLE_NORMAL", 90},
    {"zsFONTSTYLE_SLANT", 94},
    {"zsFONTSTYLE_ITALIC", 93},
    {"zsFONTWEIGHT_NORMAL", 90},
    {"zsFONTWEIGHT_LIGHT", 91},
    {"zsFONTWEIGHT_BOLD", 92},
};

}  // namespace

// The sizes are read once, at registration, so the application object must already exist for the
// system's size to be used; a later change of the system font does not reach these constants.
void registrarFuentesGlobales() {
    wSymbol *fuente = simboloClase(clase::zsfuente);
    // Never released: the constants live as long as the process.
    wDefineObjectConstant("zsNORMAL_FONT", fuente, new FuenteScript(fuenteStock(0, 70, 90)));
    // Family 74 is zsSWISS; with a system size of 11 this font gets 9.
    wDefineObjectConstant("zsSMALL_FONT", fuente, new FuenteScript(fuenteStock(-2, 74, 90)));
    // Family 72 is zsROMAN and style 93 zsITALIC, at the normal font's size.
    wDefineObjectConstant("zsITALIC_FONT", fuente, new FuenteScript(fuenteStock(0, 72, 93)));
    wDefineObjectConstant("zsSWISS_FONT", fuente, new FuenteScript(fuenteStock(0, 74, 90)));
    // The last field, true, marks it null; the empty record only fills the place.
    wDefineObjectConstant("zsNullFont", fuente, new FuenteScript{RegistroFuente{}, 0, true});
    // The count is passed explicitly, so this table has no empty closing row like the member
    // tables; one added there would be counted as a constant.
    registrarConstantes(kConstantesFuente, static_cast<int>(std::size(kConstantesFuente)));
}

// The point -1, -1 equals the toolkit's wxDefaultPosition, which leaves the placing to the
// toolkit.
void registrarPosicionPorDefecto() {
    wDefineObjectConstant("zsPosicionPorDefecto", simboloClase(clase::zspunto), new Punto{-1, -1});
}
