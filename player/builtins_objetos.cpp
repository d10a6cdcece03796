// The builtin family of the objects of any kind (zsobjeto...), reached by name from the
// running code (player/alcance.h), and of the page view as a whole: repaints, the mouse
// position, the application's cursor, and zsllamada, which calls a routine by name.
#include <cctype>
#include <string>

#include "engine/library.h"
#include "engine/object.h"
#include "engine/stack.h"
#include "engine/symbol.h"
#include "engine/wstring.h"
#include "player/alcance.h"
#include "player/llamadas.h"
#include "player/objeto_ventana.h"
#include "player/proyector.h"
#include "player/reproductor.h"

namespace {

std::string popTexto() { return wStackPopString(); }

// ---- Setters: every object reached ----

void bEstPosicion() {
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    const std::string nombre = popTexto();
    wStackDropArgs();
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) { proyectorDe(o).moverObjeto(&o, x, y); });
}

void bRotar() {
    const int grados = wStackPopInt();
    const std::string nombre = popTexto();
    wStackDropArgs();
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) {
        proyectorDe(o).rotarObjeto(&o, grados);
        proyectorDe(o).redibujarObjeto(&o);
    });
}

void visibles(const std::string &nombre, bool visible) {
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) { proyectorDe(o).estVisibleObjeto(&o, visible); });
}

void bMostrar() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    visibles(nombre, true);
}

void bOcultar() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    visibles(nombre, false);
}

void bEstVisible() {
    wArgs a;
    const bool visible = a.count < 2 || wStackPopInt() != 0;
    const std::string nombre = popTexto();
    wStackDropArgs();
    visibles(nombre, visible);
}

void bEstDimensiones() {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const std::string nombre = popTexto();
    wStackDropArgs();
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) {
        proyectorDe(o).estDimensionesObjeto(&o, ancho, alto);
        proyectorDe(o).redibujarObjeto(&o);
    });
}

// The opacity is stored as given and the object redrawn with it.
void bEstOpacidad() {
    const int opacidad = wStackPopInt();
    const std::string nombre = popTexto();
    wStackDropArgs();
    const int n = paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) {
        o.opacidad = opacidad;
        proyectorDe(o).redibujarObjeto(&o);
    });
    wStackPushNumber(n > 0 ? 1 : 0);
}

void bEstPuntero() {
    const int cursor = wStackPopInt();
    const std::string nombre = popTexto();
    wStackDropArgs();
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) {
        o.cursor = cursor;
        o.ficheroCursor.clear();
    });
}

void bEstImagenPuntero() {
    const std::string fichero = popTexto();
    const std::string nombre = popTexto();
    wStackDropArgs();
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) {
        o.cursor = -1;
        o.ficheroCursor = fichero;
    });
}

void bEstArrastrado() {
    const int arrastrable = wStackPopInt();
    const std::string nombre = popTexto();
    wStackDropArgs();
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) { o.arrastrable = arrastrable; });
}

// Every object reached is destroyed, the page repainted after each.
void bDestruir() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    paraCadaObjeto(nombre.c_str(), TIPO_CUALQUIERA, [&](Objeto &o) {
        proyectorDe(o).destruirObjeto(&o);
        proyectorDe(o).Refresh();
    });
}

// ---- Getters: the first object reached ----

// A getter of one number of the first object reached.
template <float (*valor)(const Objeto &)>
void bObtener() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    if (const Objeto *o = primerObjeto(nombre.c_str(), TIPO_CUALQUIERA)) wStackPushNumber(valor(*o));
}

float posicionX(const Objeto &o) { return static_cast<float>(proyectorDe(o).obtPosicionObjeto(&o).x); }
float posicionY(const Objeto &o) { return static_cast<float>(proyectorDe(o).obtPosicionObjeto(&o).y); }
float angulo(const Objeto &o) { return o.angulo; }
float visible(const Objeto &o) { return static_cast<float>(o.visible); }
float ancho(const Objeto &o) { return static_cast<float>(o.ancho); }
float alto(const Objeto &o) { return static_cast<float>(o.alto); }
float puntero(const Objeto &o) { return static_cast<float>(o.cursor); }

// A getter of two numbers of the first object reached.
template <float (*primero)(const Objeto &), float (*segundo)(const Objeto &)>
void bObtenerPar() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    if (const Objeto *o = primerObjeto(nombre.c_str(), TIPO_CUALQUIERA)) {
        wStackPushNumber(primero(*o));
        wStackPushNumber(segundo(*o));
    }
}

// The place of the first object reached in the page's list, 0 when none.
void bExiste() {
    const std::string nombre = popTexto();
    wStackDropArgs();
    const Objeto *o = primerObjeto(nombre.c_str(), TIPO_CUALQUIERA);
    wStackPushNumber(o ? static_cast<float>(o->indice) : 0);
}

// Renames the first object reached (the new name as given, not lower-cased): 1, or 0.
void bEstNombre() {
    const std::string nuevo = popTexto();
    const std::string nombre = popTexto();
    wStackDropArgs();
    Objeto *o = primerObjeto(nombre.c_str(), TIPO_CUALQUIERA);
    if (o) o->nombre = nuevo;
    wStackPushNumber(o ? 1 : 0);
}

// ---- The page view ----

void bRedibujar() {
    if (proyectorActual) proyectorActual->Refresh();
}

void bRedibujarRectangulo() {
    const int alto = wStackPopInt();
    const int ancho = wStackPopInt();
    const int y = wStackPopInt();
    const int x = wStackPopInt();
    wStackDropArgs();
    if (proyectorActual) proyectorActual->RefreshRect(wxRect(x, y, ancho, alto), true);
}

void bPunteroObtPosicion() {
    const wxPoint p = proyectorActual ? proyectorActual->obtPosicionRaton() : wxPoint();
    wStackPushNumber(static_cast<float>(p.x));
    wStackPushNumber(static_cast<float>(p.y));
}

// An optional sign and decimal digits only (the empty text too).
bool esNumero(const std::string &t) {
    size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    for (; i < t.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    return true;
}

// The application's cursor: a stock cursor by number, or an image file (number -1). It
// shows the next time an object gives the cursor back.
void bAplicacionEstPuntero() {
    const std::string cursor = popTexto();
    wStackDropArgs();
    Proyector *v = proyectorActual;
    if (!v) return;
    v->ficheroPunteroAplicacion.clear();
    v->punteroAplicacion = -1;
    if (esNumero(cursor)) v->punteroAplicacion = static_cast<int32_t>(std::atoi(cursor.c_str()));
    else v->ficheroPunteroAplicacion = cursor;
}

// Releases a cell taken out of the stack on every way out.
struct CeldaTomada {
    wCell celda;
    explicit CeldaTomada(wCell *origen) : celda(*origen) { origen->type = W_NOTHING; }
    ~CeldaTomada() { wCellClear(&celda); }
    CeldaTomada(const CeldaTomada &) = delete;
    CeldaTomada &operator=(const CeldaTomada &) = delete;
};

// zsllamada(parent, routine, arguments ...): with Nothing as the parent the global routine
// of that name, with an object its method of that name, is called with the further
// arguments: 1; 0 when there is no such routine. Any other parent calls nothing and gives
// nothing. The current object is the one before once the call returns.
void bLlamada() {
    wArgs a;
    const int argumentos = a.count - 2;
    // The parent and the name leave their cells, which stay under the further arguments
    // until the call has taken those.
    CeldaTomada padre(a[1]);
    std::string nombre = wStringChars(a.string(2));
    wCellClear(a[2]);
    wCStrLower(nombre.data());
    const bool sinPadre = padre.celda.type == W_NOTHING || (padre.celda.type == W_OBJECT && !padre.celda.object);
    if (!sinPadre && padre.celda.type != W_OBJECT) {
        wStackDropCells(a.count);
        return;
    }
    wObject *instancia = sinPadre ? nullptr : padre.celda.object;
    wSymbol *rutina = buscarRutinaEvento(nombre.c_str(), instancia);
    if (!rutina) {
        wStackDropCells(a.count);
        wStackPushNumber(0);
        return;
    }
    ejecutarRutinaEvento(rutina, instancia, argumentos);
    wStackDropCells(2);
    wStackPushNumber(1);
}

const wBuiltinBinding kBuiltinsObjetos[] = {
    {"zsobjetoestposicion", bEstPosicion},
    {"zsobjetoobtposicion", bObtenerPar<posicionX, posicionY>},
    {"zsobjetoobtposicionx", bObtener<posicionX>},
    {"zsobjetoobtposiciony", bObtener<posicionY>},
    {"zsobjetorotar", bRotar},
    {"zsobjetoobtangulo", bObtener<angulo>},
    {"zsobjetomostrar", bMostrar},
    {"zsobjetoocultar", bOcultar},
    {"zsobjetoestvisible", bEstVisible},
    {"zsobjetoobtvisible", bObtener<visible>},
    {"zsobjetoestdimensiones", bEstDimensiones},
    {"zsobjetoobtdimensiones", bObtenerPar<ancho, alto>},
    {"zsobjetoobtancho", bObtener<ancho>},
    {"zsobjetoobtaltura", bObtener<alto>},
    {"zsobjetoestopacidad", bEstOpacidad},
    {"zsobjetoestpuntero", bEstPuntero},
    {"zsobjetoestimgenpuntero", bEstImagenPuntero},
    {"zsobjetoobtpuntero", bObtener<puntero>},
    {"zsobjetoexiste", bExiste},
    {"zsobjetoestnombre", bEstNombre},
    {"zsobjetodestruir", bDestruir},
    {"zsobjetoestarrastrado", bEstArrastrado},
    {"zsredibujar", bRedibujar},
    {"zsredibujarrectangulo", bRedibujarRectangulo},
    {"zspunteroobtposicion", bPunteroObtPosicion},
    {"zsaplicacionestpuntero", bAplicacionEstPuntero},
    {"zsllamada", bLlamada},
    {nullptr, nullptr},
};

}  // namespace

void vincularBuiltinsObjetos() { wBindBuiltins(kBuiltinsObjetos); }
