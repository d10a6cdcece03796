// zsobjeto, the table of kind classes, obtobjeto, and the common steps of a kind's `new`.
#include "runtime/classes/objetos_libro.h"

#include <cstdint>
#include <string>

#include "book/tipo_objeto.h"
#include "engine/literal.h"
#include "player/objeto_ventana.h"
#include "player/proyector.h"
#include "runtime/classes/valores.h"

Proyector &vistaScript() {
    if (!proyectorActual) objetoInexistente("proyector");
    return *proyectorActual;
}

// The handle is the serial widened to pointer size, not an address: serial 7 becomes the pointer
// value 7. Nothing may dereference it; objetoDeHandle turns it back into the number.
void *handleObjeto(const Objeto &o) { return reinterpret_cast<void *>(static_cast<uintptr_t>(o.serie)); }

Objeto *objetoDeHandle(void *handle) {
    if (!handle || !proyectorActual) return nullptr;
    Objeto *o = proyectorActual->buscarObjetoPorSerie(reinterpret_cast<uintptr_t>(handle));
    return o && o->vivo ? o : nullptr;
}

Objeto &objetoDe(const Metodo &m) {
    Objeto *o = objetoDeHandle(m.nativoYo());
    if (!o) [[unlikely]]
        objetoInexistente(m.instancia() ? m.instancia()->cls->name : "zsobjeto");
    return *o;
}

void enlazarObjetoCreado(const Metodo &m, Objeto &o) {
    o.eventosActivos = 1;
    // While "load" runs, the object current before `new` is current again: the new
    // instance comes off the current-object stack and goes back on afterwards.
    wObject *yo = m.instancia();
    wObjectStackPop();
    // Read after the pop on purpose: before it, wCurrentObject would be the new instance itself
    // rather than the object that was current when `new` began.
    o.instanciaScript = wCurrentObject;
    try {
        o.dispararEvento(EV_LOAD);
    } catch (...) {
        // The stack is put back before the error travels on, so whoever catches it finds it as
        // deep as when `new` began.
        wObjectStackPush(yo);
        throw;
    }
    wObjectStackPush(yo);
    m.sinResultado();
    // Binding comes last, so when "load" fails this line is not reached and the instance is left
    // without a handle.
    m.enlazar(handleObjeto(o));
}

namespace {

// ---- zsobjeto ----

// finalize and destruir: the object goes and the whole page is painted again; an object
// already gone is left alone.
void destruir() {
    Metodo m;
    if (Objeto *o = objetoDeHandle(m.nativoYo())) {
        // The view is taken while the object still exists, because proyectorDe needs it and the
        // repaint comes after the destruction.
        Proyector &v = proyectorDe(*o);
        v.destruirObjeto(o);
        v.Refresh(true);
    }
    m.sinResultado();
}

void estPosicion() {
    Metodo m;
    Objeto &o = objetoDe(m);
    // p refers into the zspunto argument, which may go with sinResultado, so the coordinates are
    // used before that call. estDimensiones keeps the same order.
    const Punto &p = m.valor<Punto>(1, clase::zspunto);
    o.estPosicion(p.x, p.y);
    m.sinResultado();
}
void obtPosicion() {
    Metodo m;
    Objeto &o = objetoDe(m);
    const wxPoint p = proyectorDe(o).obtPosicionObjeto(&o);
    m.devolverNuevo(clase::zspunto, new Punto{p.x, p.y});
}
void obtPosicionX() {
    Metodo m;
    Objeto &o = objetoDe(m);
    m.devolverNumero(static_cast<float>(proyectorDe(o).obtPosicionObjeto(&o).x));
}
void obtPosicionY() {
    Metodo m;
    Objeto &o = objetoDe(m);
    m.devolverNumero(static_cast<float>(proyectorDe(o).obtPosicionObjeto(&o).y));
}
void rotar() {
    Metodo m;
    Objeto &o = objetoDe(m);
    // The argument is cut to a whole number before it becomes a float, so 45.9 passes 45;
    // obtAngulo gives back the field without cutting.
    o.rotar(static_cast<float>(m.entero(1)));
    proyectorDe(o).redibujarObjeto(&o);
    m.sinResultado();
}
void obtAngulo() {
    Metodo m;
    m.devolverNumero(objetoDe(m).angulo);
}
template <bool visible>
void mostrarOcultar() {
    Metodo m;
    objetoDe(m).estVisible(visible);
    m.sinResultado();
}
void estVisible() {
    Metodo m;
    Objeto &o = objetoDe(m);
    o.estVisible(m.bandera(1));
    m.sinResultado();
}
void obtVisible() {
    Metodo m;
    m.devolverBandera(objetoDe(m).visible != 0);
}
void estDimensiones() {
    Metodo m;
    Objeto &o = objetoDe(m);
    const Dim &d = m.valor<Dim>(1, clase::zsdim);
    proyectorDe(o).estDimensionesObjeto(&o, d.ancho, d.alto);
    proyectorDe(o).redibujarObjeto(&o);
    m.sinResultado();
}
// A cursor number and a cursor file exclude each other. Setting a number clears the file, and
// estImagenPuntero sets cursor to -1 before storing its file, so obtPuntero answers -1 after it.
void estPuntero() {
    Metodo m;
    Objeto &o = objetoDe(m);
    o.cursor = m.entero(1);
    o.ficheroCursor.clear();
    m.sinResultado();
}
void estImagenPuntero() {
    Metodo m;
    Objeto &o = objetoDe(m);
    o.cursor = -1;
    o.ficheroCursor = m.texto(1);
    m.sinResultado();
}
void obtPuntero() {
    Metodo m;
    m.devolverNumero(static_cast<float>(objetoDe(m).cursor));
}
void estNombre() {
    Metodo m;
    // obtObjeto compares names at each call, so the new name counts from the next lookup.
    // Instances already bound still find the object, as they go by its serial.
    objetoDe(m).nombre = m.texto(1);
    m.sinResultado();
}
void obtDimensiones() {
    Metodo m;
    Objeto &o = objetoDe(m);
    m.devolverNuevo(clase::zsdim, new Dim{o.ancho, o.alto});
}
void obtAncho() {
    Metodo m;
    m.devolverNumero(static_cast<float>(objetoDe(m).ancho));
}
void obtAlto() {
    Metodo m;
    m.devolverNumero(static_cast<float>(objetoDe(m).alto));
}
void estOpacidad() {
    Metodo m;
    Objeto &o = objetoDe(m);
    o.opacidad = m.entero(1);
    o.redibujar();
    m.sinResultado();
}
void estArrastrado() {
    Metodo m;
    Objeto &o = objetoDe(m);
    o.arrastrable = m.entero(1);
    m.sinResultado();
}

// `finalize` and `destruir` run one routine, so the finalizer of an instance takes its object off
// the page.
const MiembroClase kMiembrosObjeto[] = {
    {"finalize", destruir, 0, 0, ""},
    {"estposicion", estPosicion, 1, 1, "pos as zsPunto"},
    {"obtposicion", obtPosicion, 0, 0, ""},
    {"obtposicionx", obtPosicionX, 0, 0, ""},
    {"obtposiciony", obtPosicionY, 0, 0, ""},
    {"rotar", rotar, 1, 1, "angulo as integer"},
    {"obtangulo", obtAngulo, 0, 0, ""},
    {"mostrar", mostrarOcultar<true>, 0, 0, ""},
    {"ocultar", mostrarOcultar<false>, 0, 0, ""},
    {"estvisible", estVisible, 1, 1, "[ visible=1 as integer]"},
    {"obtvisible", obtVisible, 0, 0, ""},
    {"estdimensiones", estDimensiones, 1, 1, "dimension as zsDim"},
    {"estpuntero", estPuntero, 1, 1, "puntero as integer"},
    {"estimagenpuntero", estImagenPuntero, 1, 1, "imagen as string"},
    {"obtpuntero", obtPuntero, 0, 0, ""},
    {"destruir", destruir, 0, 0, ""},
    {"estnombre", estNombre, 1, 1, "nuevonombre as string"},
    {"obtdimensiones", obtDimensiones, 0, 0, ""},
    {"obtancho", obtAncho, 0, 0, ""},
    {"obtalto", obtAlto, 0, 0, ""},
    {"estopacidad", estOpacidad, 1, 1, "opc as integer"},
    {"estarrastrado", estArrastrado, 1, 1, "arrastrado as integer"},
    {},
};

// ---- the kinds ----

struct ClaseDeTipo {
    clase::Id clase;
    // Compared with Objeto::tipo; claseDeTipo stops at the first match, so a value should stand in
    // one row only.
    int32_t tipo;
    const MiembroClase *miembros;  // null while the kind's class has no members of its own
};

// In the order the classes are defined. A kind's class is added by filling its row.
const ClaseDeTipo kClasesDeTipos[] = {
    {clase::zsboton, TIPO_BOTON, kMiembrosBoton},
    {clase::zsetiqueta, TIPO_ETIQUETA, kMiembrosEtiqueta},
    {clase::zspoligono, TIPO_POLIGONO, kMiembrosPoligono},
    {clase::zsctexto, TIPO_CTEXTO, kMiembrosCajaTexto},
    {clase::zsimagen, TIPO_IMAGEN, kMiembrosImagen},
    {clase::zshtml, TIPO_HTML, kMiembrosHtml},
    {clase::zslista, TIPO_LISTA, kMiembrosLista},
    {clase::zsreloj, TIPO_RELOJ, kMiembrosReloj},
    {clase::zsvideo, TIPO_VIDEO, kMiembrosVideo},
    {clase::zstexto, TIPO_TEXTO, kMiembrosTexto},
    {clase::zstabla, TIPO_TABLA, kMiembrosTabla},
};

const ClaseDeTipo *claseDeTipo(int32_t tipo) {
    for (const ClaseDeTipo &c : kClasesDeTipos)
        if (c.tipo == tipo) return &c;
    return nullptr;
}

// (nombreobj): an unmanaged instance of the kind's class for the first alive object of
// the page with exactly that name; Nothing when none (or a group).
void obtObjeto() {
    Metodo m;
    const std::string_view nombre = m.texto(1);
    Objeto *hallado = nullptr;
    // A missing view is no error here, unlike in vistaScript: the answer is Nothing. Positions
    // start at 1 and a null from the view ends the loop.
    if (Proyector *v = proyectorActual)
        for (int i = 1; Objeto *o = v->obtObjeto(i); ++i)
            if (o->vivo && o->nombre == nombre) {
                // The lowest position wins: with alive objects of the same name at 2 and 5, the
                // one at 2 is kept.
                hallado = o;
                break;
            }
    // The kind is tested after the search, so a group that matches first gives Nothing even if a
    // later object has the name.
    const ClaseDeTipo *c = hallado ? claseDeTipo(hallado->tipo) : nullptr;
    if (!c) return m.sinResultado();
    m.devolverRef(c->clase, handleObjeto(*hallado));
}

const MiembroClase kRutinasObjeto[] = {
    {"obtobjeto", obtObjeto, 1, 0, "nombreobj as string"},
    {"zsobtobjeto", obtObjeto, 1, 0, "nombreobj as string"},
    {},
};

// Registered with zstexto alone. The count is passed with std::size, as this table has no empty
// row to end it.
const ConstanteClase kAlineacionTexto[] = {
    {"ZSTEXTO_ALINEACION_PORDEFECTO", 0}, {"ZSTEXTO_ALINEACION_IZQUIERDA", 1}, {"ZSTEXTO_ALINEACION_CENTRADA", 2},
    {"ZSTEXTO_ALINEACION_DERECHA", 3},    {"ZSTEXTO_ALINEACION_JUSTIFICADA", 4},
};

const MiembroClase kFinalizeObjeto[] = {
    {"finalize", destruir, 0, 0, ""},
    {},
};

}  // namespace

void registrarObjetosLibro() {
    registrarMiembros(clase::zsobjeto, kMiembrosObjeto);
    registrarRutinas(kRutinasObjeto);
    for (const ClaseDeTipo &c : kClasesDeTipos) {
        // The shared finalizer is registered for each kind ahead of its own rows; a kind whose
        // miembros is null gets this one alone.
        registrarMiembros(c.clase, kFinalizeObjeto);
        if (c.miembros) registrarMiembros(c.clase, c.miembros);
        if (c.clase == clase::zstexto)
            registrarConstantes(kAlineacionTexto, static_cast<int>(std::size(kAlineacionTexto)));
    }
}
