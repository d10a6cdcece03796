// Edicion: the object commands: insertion of the pending kind, delete, the editor's
// clipboard, stacking order, polygon points, and the canvas's keys.
#include <wx/image.h>

#include "editor/common/ids_comandos.h"
#include "editor/editing/aplicar_propiedad.h"
#include "editor/editing/edicion.h"
#include "editor/editing/insercion.h"
#include "engine/text.h"
#include "player/imagenes.h"
#include "player/objeto.h"
#include "player/texto_wx.h"

namespace {

const char *const kObjetoExiste = "Ya existe un objeto con este nombre en la página actual"_cp;

}  // namespace

// Returns 0 only when no kind is pending. Otherwise it returns 1, even if the insertion was
// cancelled or refused, because the pending kind has been used up either way.
int Edicion::crearObjetoEnRectangulo(RectLienzo r) {
    if (estado_.tipoAInsertar == TIPO_SIN_DEFINIR) return 0;
    const int32_t tipo = estado_.tipoAInsertar;
    // The kind is kept in a local and cleared before any prompt opens, so one choice of tool gives
    // at most one insertion.
    estado_.tipoAInsertar = TIPO_SIN_DEFINIR;
    anfitrion_.actualizarMenusYHerramientas(ESTADO_OBJETO, HERRAMIENTAS_PAGINA);
    OpcionesInsercion op;
    op.carpetaAplicacion = ::carpetaAplicacion;
    op.elegirImagen = [this] { return preguntas->ficheroAbrir("Seleccione el fichero de imagen"); };
    op.preguntarDimensiones = [this] {
        return preguntas->si("Desea emplear las dimensiones del fichero de imagen", "Dimensiones");
    };
    op.medirImagen = [](const std::string &ruta) -> std::optional<PuntoLienzo> {
        // A picture refused (past the pixels the programs decode) keeps the object's size.
        wxImage imagen;
        // An empty result stands for a picture without usable dimensions, which differs from a
        // size of 0 by 0.
        if (!leerImagen(ruta, imagen)) return std::nullopt;
        return PuntoLienzo{imagen.GetWidth(), imagen.GetHeight()};
    };
    // The drawn rectangle passes through rectMinimoInsercion first, so the insertion works with
    // the adjusted rectangle and not with the raw drag.
    const ResultadoInsercion hecho = insertarObjetoEnPagina(libro(), estado_.paginaActual, tipo, rectMinimoInsercion(r), op);
    if (hecho.mensaje) mostrarError(hecho.mensaje);
    // The message and the object are tested separately: a result may carry either one, both or
    // neither. The book is marked as changed only when an object was really made.
    if (hecho.objeto) {
        anfitrion_.libroCambiado(Cambio::dePagina(estado_.paginaActual));
        estado_.objetoActual = hecho.objeto;
        mostrarPagina();
    }
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
    recargarExplorador();
    pintarConSeleccion();
    // The toggled tools of the object toolbar are released.
    anfitrion_.soltarHerramientasObjeto();
    return 1;
}

void Edicion::eliminarObjeto() {
    RegistroPagina *p = estado_.paginaActual;
    RegistroObjeto *o = estado_.objetoActual;
    if (!p || !o) return;
    if (!preguntas->aceptar("¿Desea eliminar el objeto?"_cp, "Eliminar objeto")) return;
    libro().eliminarObjeto(p, o->nombre.c_str());
    // From here on o refers to a record that has left the page, so the remaining steps use only p
    // and the state.
    soltarSeleccion();
    mostrarPagina();
    anfitrion_.libroCambiado(Cambio::dePagina(p));
    recargarExplorador();
    cargarPropiedades();
    anfitrion_.actualizarEditorVariables();
    pintarConSeleccion();
    estadoPagina();
}

// The object takes precedence: the page is deleted only when no object is selected.
void Edicion::eliminarSeleccion() {
    if (estado_.objetoActual) {
        eliminarObjeto();
        estadoPagina();
    } else if (estado_.paginaActual) {
        eliminarPagina();
        anfitrion_.actualizarMenusYHerramientas(ESTADO_LIBRO, HERRAMIENTAS_LIBRO);
    }
}

// The clipboard holds a separate record owned through the raw pointer estado_.objetoCopiado, so
// the previous one is deleted before the new one is stored. If copying fails, both the old
// clipboard and the selection stay as they were. After a successful copy nothing is selected.
void Edicion::copiarObjeto() {
    RegistroPagina *p = estado_.paginaActual;
    RegistroObjeto *o = estado_.objetoActual;
    if (!p || !o) return;
    std::unique_ptr<RegistroObjeto> copia = libro().copiarObjeto(p, p->objetos.posicion(o));
    if (!copia) return;
    delete estado_.objetoCopiado;
    estado_.objetoCopiado = copia.release();
    estado_.objetoActual = nullptr;
    objetoSeleccionado = nullptr;
    recargarExplorador();
    pintarConSeleccion();
    estadoPagina();
}

void Edicion::cortarObjeto() {
    RegistroPagina *p = estado_.paginaActual;
    RegistroObjeto *o = estado_.objetoActual;
    if (!p || !o) return;
    // The name is kept as a string of its own, because copiarObjeto clears the current object and
    // the deletion goes by name.
    const std::string nombre = o->nombre.c_str();
    copiarObjeto();
    libro().eliminarObjeto(p, nombre.c_str());
    anfitrion_.libroCambiado(Cambio::dePagina(p));
    soltarSeleccion();
    mostrarPagina();
    recargarExplorador();
    estadoPagina();
}

// Pasting hands over the clipboard record instead of copying it, so a second paste does nothing
// until something is copied or cut again. The state's pointer is cleared before the hand-over;
// otherwise the next copiarObjeto would delete a record that the page owns.
void Edicion::pegarObjeto() {
    RegistroPagina *p = estado_.paginaActual;
    RegistroObjeto *copia = estado_.objetoCopiado;
    if (!p || !copia) return;
    if (libro().existeObjeto(p, copia->nombre.c_str())) {
        // The copied name is offered as the starting text. One new name is accepted; cancelling or
        // giving another taken name returns with the clipboard still full, so the paste can be
        // tried again.
        const std::optional<std::string> nombre = preguntas->texto("Nombre: ", "Nombre del nuevo objeto", copia->nombre.c_str());
        if (!nombre) return;
        const std::string minusculas = nombreMinusculas(*nombre);
        if (libro().existeObjeto(p, minusculas.c_str())) {
            mostrarError(kObjetoExiste);
            return;
        }
        // The rename is done while the record is still in the clipboard, so it enters the page
        // with a name that is free there.
        copia->nombre = minusculas.c_str();
    }
    // The clipboard's record itself goes to the page, which owns it from now on.
    estado_.objetoCopiado = nullptr;
    libro().agregarCopiaObjeto(p, std::unique_ptr<RegistroObjeto>(copia));
    soltarSeleccion();
    anfitrion_.cargarExplorador();
    cargarPropiedades();
    mostrarPagina();
    anfitrion_.libroCambiado(Cambio::dePagina(p));
    estadoPagina();
}

void Edicion::apilar(int comando) {
    RegistroPagina *p = estado_.paginaActual;
    RegistroObjeto *o = estado_.objetoActual;
    if (!p || !o) return;
    const int a = p->objetos.posicion(o), n = p->objetos.cantidad();
    // No value means that there is no move to make, and the command ends without marking the book
    // as changed.
    const std::optional<int> b = posicionApilado(comando, a, n);
    if (!b) return;
    // The record is replaced by a deep copy at its new place: every holder lets go of it.
    libro().cambiarPosicionObjeto(p, p, a, *b);
    trasReemplazarObjeto();
}

// The record's points are offsets from the object's position, which is how puntoBajoRaton reads
// them: with the object at x = 100, a point with x = 30 lies at 130 on the canvas. Negative values
// are therefore allowed.
void Edicion::agregarPunto() {
    RegistroObjeto *o = estado_.objetoActual;
    if (!o || !o->propiedadesDe<PropiedadesPoligono>()) return;
    // Cancel at either prompt ends the command with nothing changed.
    const std::optional<long> x = preguntas->numero("Introduzca el valor de la componente x del punto", "X",
                                                    "Componente x del punto", 0, -5000, 5000);
    if (!x) return;
    const std::optional<long> y = preguntas->numero("Introduzca el valor de la componente y del punto", "Y",
                                                    "Componente y del punto", 0, -5000, 5000);
    if (!y) return;
    // The prompts limit both values to -5000 to 5000, so narrowing them to 32 bits loses nothing.
    libro().agregarPuntoPoligono(o, static_cast<int32_t>(*x), static_cast<int32_t>(*y));
    trasReemplazarObjeto();
}

void Edicion::eliminarPunto() {
    RegistroObjeto *o = estado_.objetoActual;
    if (!o || !o->propiedadesDe<PropiedadesPoligono>()) return;
    // Points are counted from 1, as in puntoBajoRaton.
    const std::optional<long> n = preguntas->numero("Introduzca el punto a eliminar", "Punto", "Eliminar un punto", 1, 1, 100);
    if (!n) return;
    libro().eliminarPuntoPoligono(o, static_cast<int>(*n));
    trasReemplazarObjeto();
}

// Common ending of apilar, agregarPunto and eliminarPunto. The selection is dropped before the
// page is rebuilt, so that no pointer to a replaced record or an old canvas object is used while
// drawing. The object has to be selected again before the next command on it.
void Edicion::trasReemplazarObjeto() {
    anfitrion_.libroCambiado(Cambio::dePagina(estado_.paginaActual));
    soltarSeleccion();
    mostrarPagina();
    recargarExplorador();
    cargarPropiedades();
    anfitrion_.actualizarEditorVariables();
    estadoPagina();
}

// ---- Keys on the canvas ----

void Edicion::moverSeleccion(int dx, int dy) {
    RegistroObjeto *o = estado_.objetoActual;
    if (!o) return;
    // The record moves first and the canvas object then follows the position read back from it, so
    // the two agree. An object at (40, 30) pushed by (0, -1) ends at (40, 29). Without a live
    // canvas object only the record moves.
    libro().estPosicionObjeto(o, o->x + dx, o->y + dy);
    if (objetoSeleccionado) lienzo_.moverObjeto(objetoSeleccionado, o->x, o->y);
    pintarConSeleccion();
    anfitrion_.libroCambiado(Cambio::deObjeto(estado_.paginaActual, o));
}

// Handled keys return without Skip(), so they go no further, even when nothing is selected; other
// keys are passed on.
void Edicion::alTecla(wxKeyEvent &evento) {
    struct Empuje {
        int tecla, dx, dy;
    };
    // Each press moves the object one unit, with y growing downwards. These are the codes wx gives
    // with Num Lock on; with it off the keypad arrows have other codes and fall through to Skip().
    static constexpr Empuje kEmpujes[] = {
        {WXK_NUMPAD8, 0, -1}, {WXK_NUMPAD2, 0, 1}, {WXK_NUMPAD4, -1, 0}, {WXK_NUMPAD6, 1, 0}};
    const int tecla = evento.GetKeyCode();
    for (const Empuje &e : kEmpujes) {
        if (e.tecla == tecla) {
            moverSeleccion(e.dx, e.dy);
            return;
        }
    }
    if (tecla == WXK_DELETE || tecla == WXK_NUMPAD_DELETE) {
        eliminarObjeto();
        return;
    }
    evento.Skip();
}
