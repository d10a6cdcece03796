// The builtin family of the multi-line text: the 38 zstexto rows. Every row
// takes the object's name first; setters act on every reachable text of that name, getters
// answer for the first (objects/familia.h).
#include <string>

#include "engine/files.h"
#include "engine/library.h"
#include "engine/memory.h"
#include "engine/stack.h"
#include "book/rutas.h"
#include "book/tipo_objeto.h"
#include "objects/familia.h"
#include "objects/texto.h"

namespace {

template <class F>
void paraCada(const std::string &nombre, F &&f) {
    paraCada<PTexto>(TIPO_TEXTO, nombre, f);
}

PTexto *primero(const std::string &nombre) { return primero<PTexto>(TIPO_TEXTO, nombre); }

// ---- Rows by their form ----

// name
template <void (PTexto::*Op)()>
void bAccion() {
    const std::string nombre = popNombre();
    paraCada(nombre, [](PTexto &t) { (t.*Op)(); });
}

// name, text
template <void (PTexto::*Op)(const std::string &)>
void bConTexto() {
    const std::string texto = wStackPopString();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { (t.*Op)(texto); });
}

// name, number
template <class T, void (PTexto::*Op)(T)>
void bConNumero() {
    const int32_t n = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { (t.*Op)(static_cast<T>(n)); });
}

// name, start, end
void bSeleccionar() {
    const long fin = wStackPopInt();
    const long inicio = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { t.seleccionar(inicio, fin); });
}

void bReemplazar() {
    const std::string texto = wStackPopString();
    const long fin = wStackPopInt();
    const long inicio = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { t.reemplazar(inicio, fin, texto); });
}

// A file is loaded only when it is there.
void bCargar() {
    char *ruta = normalizarRuta(wStackPopString());
    const std::string nombre = popNombre();
    if (wFileExists(ruta)) paraCada(nombre, [&](PTexto &t) { t.cargar(ruta); });
    wMemFree(ruta);
}

// The path as given; the empty path saves to the file last loaded or saved.
void bGuardar() {
    const std::string ruta = wStackPopString();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { t.guardar(ruta); });
}

// name -> a text of the first
template <std::string (PTexto::*Op)() const>
void bObtTexto() {
    const std::string nombre = popNombre();
    if (PTexto *t = primero(nombre)) pushTexto((t->*Op)());
}

// name -> a number of the first
template <class T, T (PTexto::*Op)() const>
void bObtNumero() {
    const std::string nombre = popNombre();
    if (PTexto *t = primero(nombre)) wStackPushNumber(static_cast<float>((t->*Op)()));
}

void bObtTextoLinea() {
    const long linea = wStackPopInt();
    const std::string nombre = popNombre();
    if (PTexto *t = primero(nombre)) pushTexto(t->obtTextoLinea(linea));
}

void bObtLongitudLinea() {
    const long linea = wStackPopInt();
    const std::string nombre = popNombre();
    if (PTexto *t = primero(nombre)) wStackPushNumber(static_cast<float>(t->obtLongitudLinea(linea)));
}

// ---- Styles ----

// The style of the character at `desde` with one colour replaced, over the range.
template <bool EstiloTexto::*Con, RegistroColor EstiloTexto::*Color, int Desde>
void bColorSeleccionado() {
    const RegistroColor c = popColor();
    const long fin = wStackPopInt();
    const long inicio = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) {
        EstiloTexto e = t.obtEstilo(inicio + Desde);
        e.*Con = true;
        e.*Color = c;
        t.estEstilo(inicio, fin, e);
    });
}

// Background colour, font, text colour and alignment code, popped last first: the whole
// style of the two style rows, every part set (the alignment only for a code of 0..3).
EstiloTexto popEstilo() {
    EstiloTexto e;
    e.alineacion = wStackPopInt();
    e.conAlineacion = e.alineacion >= 0 && e.alineacion <= 3;
    e.colorTexto = popColor();
    e.conColorTexto = true;
    e.fuente = popFuente();
    e.conFuente = true;
    e.colorFondo = popColor();
    e.conColorFondo = true;
    return e;
}

void bEstEstiloSeleccion() {
    const EstiloTexto e = popEstilo();
    const long fin = wStackPopInt();
    const long inicio = wStackPopInt();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { t.estEstilo(inicio, fin, e); });
}

void bEstEstilo() {
    const EstiloTexto e = popEstilo();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { t.estEstiloPorDefecto(e); });
}

// Twelve values: background colour, size, style, weight, underline, face, text colour,
// alignment code. What the control does not report reads 0 (and "" for the face).
void bObtEstiloSeleccion() {
    const long posicion = wStackPopInt();
    const std::string nombre = popNombre();
    PTexto *t = primero(nombre);
    if (!t) return;
    const EstiloTexto e = t->obtEstilo(posicion);
    pushColor(e.conColorFondo ? e.colorFondo : RegistroColor());
    RegistroFuente f = e.fuente;
    if (!e.conFuente) f.puntos = f.estilo = f.peso = f.subrayado = 0;
    wStackPushNumber(static_cast<float>(f.puntos));
    wStackPushNumber(static_cast<float>(f.estilo));
    wStackPushNumber(static_cast<float>(f.peso));
    wStackPushNumber(f.subrayado ? 1 : 0);
    pushTexto(f.cara.c_str());
    pushColor(e.conColorTexto ? e.colorTexto : RegistroColor());
    wStackPushNumber(static_cast<float>(e.alineacion));
}

void bEstFuente() {
    const RegistroFuente f = popFuente();
    const std::string nombre = popNombre();
    paraCada(nombre, [&](PTexto &t) { t.estFuente(f); });
}

// Size, style, weight, underline, face, then three zeros.
void bObtFuente() {
    const std::string nombre = popNombre();
    PTexto *t = primero(nombre);
    if (!t) return;
    const RegistroFuente &f = t->obtFuente();
    wStackPushNumber(static_cast<float>(f.puntos));
    wStackPushNumber(static_cast<float>(f.estilo));
    wStackPushNumber(static_cast<float>(f.peso));
    wStackPushNumber(f.subrayado ? 1 : 0);
    pushTexto(f.cara.c_str());
    for (int i = 0; i < 3; ++i) wStackPushNumber(0);
}

const wBuiltinBinding kBuiltinsTexto[] = {
    {"zstextoesttexto", bConTexto<&PTexto::estTexto>},
    {"zstextocambiartexto", bConTexto<&PTexto::cambiarTexto>},
    {"zstextoadicionartexto", bConTexto<&PTexto::adicionarTexto>},
    {"zstextoescribir", bConTexto<&PTexto::escribir>},
    {"zstextoreemplazar", bReemplazar},
    {"zstextovaciar", bAccion<&PTexto::vaciar>},
    {"zstextodescartaredicion", bAccion<&PTexto::descartarEdicion>},
    {"zstextoeditable", bConNumero<bool, &PTexto::estEditable>},
    {"zstextoestmaximalongitudtexto", bConNumero<long, &PTexto::estMaximaLongitudTexto>},
    {"zstextoestpuntoinsercion", bConNumero<long, &PTexto::estPuntoInsercion>},
    {"zstextoestpuntoinsercionfinal", bAccion<&PTexto::estPuntoInsercionFinal>},
    {"zstextoseleccionar", bSeleccionar},
    {"zstextomostrarposicion", bConNumero<long, &PTexto::mostrarPosicion>},
    {"zstextodeshacer", bAccion<&PTexto::deshacer>},
    {"zstextorehacer", bAccion<&PTexto::rehacer>},
    {"zstextocopiar", bAccion<&PTexto::copiar>},
    {"zstextocortar", bAccion<&PTexto::cortar>},
    {"zstextopegar", bAccion<&PTexto::pegar>},
    {"zstextocargar", bCargar},
    {"zstextoguardar", bGuardar},
    {"zstextoobtvalor", bObtTexto<&PTexto::obtValor>},
    {"zstextoobtseleccion", bObtTexto<&PTexto::obtSeleccion>},
    {"zstextoobttextolinea", bObtTextoLinea},
    {"zstextoobtlongitudlinea", bObtLongitudLinea},
    {"zstextocontarlineas", bObtNumero<int, &PTexto::contarLineas>},
    {"zstextoobtpuntoinsercion", bObtNumero<long, &PTexto::obtPuntoInsercion>},
    {"zstextopuedecopiar", bObtNumero<bool, &PTexto::puedeCopiar>},
    {"zstextopuedecortar", bObtNumero<bool, &PTexto::puedeCortar>},
    {"zstextopuedepegar", bObtNumero<bool, &PTexto::puedePegar>},
    {"zstextopuededeshacer", bObtNumero<bool, &PTexto::puedeDeshacer>},
    {"zstextopuederehacer", bObtNumero<bool, &PTexto::puedeRehacer>},
    {"zstextoestcolortextoseleccionado",
     bColorSeleccionado<&EstiloTexto::conColorTexto, &EstiloTexto::colorTexto, 0>},
    {"zstextoestcolorfondoseleccionado",
     bColorSeleccionado<&EstiloTexto::conColorFondo, &EstiloTexto::colorFondo, 1>},
    {"zstextoestestiloseleccion", bEstEstiloSeleccion},
    {"zstextoestestilo", bEstEstilo},
    {"zstextoobtestiloseleccion", bObtEstiloSeleccion},
    {"zstextoestfuente", bEstFuente},
    {"zstextoobtfuente", bObtFuente},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsTexto() { wBindBuiltins(kBuiltinsTexto); }

Objeto *textoDesdeScript(Proyector &vista) {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = wStackPopString();
    return crearTexto(vista, nombre.c_str(), x, y, ancho, alto, 1);
}
