// Edicion: the object commands: insertion of the pending kind, delete, the editor's
// clipboard, stacking order, polygon points, and the canvas's keys.
#include <wx/image.h>

#include "editor/common/ids_comandos.h"
#include "editor/editing/aplicar_propiedad.h"
#include "editor/editing/edicion.h"
#include "editor/editing/insercion.h"
#include "editor/shell/barras.h"
#include "editor/shell/ventana_principal.h"
#include "engine/text.h"
#include "player/imagenes.h"
#include "player/objeto.h"
#include "player/texto_wx.h"

namespace {

const char *const kObjetoExiste = "Ya existe un objeto con este nombre en la página actual"_cp;

}  // namespace

int Edicion::crearObjetoEnRectangulo(RectLienzo r) {
    EstadoEditor &estado = v_.estado;
    if (estado.tipoAInsertar == TIPO_SIN_DEFINIR) return 0;
    const int32_t tipo = estado.tipoAInsertar;
    estado.tipoAInsertar = TIPO_SIN_DEFINIR;
    v_.actualizarMenus(ESTADO_OBJETO);
    v_.actualizarHerramientas(HERRAMIENTAS_PAGINA);
    OpcionesInsercion op;
    op.carpetaAplicacion = ::carpetaAplicacion;
    op.elegirImagen = [this] { return preguntas->ficheroAbrir("Seleccione el fichero de imagen"); };
    op.preguntarDimensiones = [this] {
        return preguntas->si("Desea emplear las dimensiones del fichero de imagen", "Dimensiones");
    };
    op.medirImagen = [](const std::string &ruta) -> std::optional<PuntoLienzo> {
        // A picture refused (past the pixels the programs decode) keeps the object's size.
        wxImage imagen;
        if (!leerImagen(ruta, imagen)) return std::nullopt;
        return PuntoLienzo{imagen.GetWidth(), imagen.GetHeight()};
    };
    const ResultadoInsercion hecho = insertarObjetoEnPagina(libro(), estado.paginaActual, tipo, rectMinimoInsercion(r), op);
    if (hecho.mensaje) mostrarError(hecho.mensaje);
    if (hecho.objeto) {
        v_.estModificado(true);
        estado.objetoActual = hecho.objeto;
        mostrarPagina();
    }
    cargarPropiedades();
    v_.actualizarEditorIconico();
    v_.cargarExplorador();
    v_.seleccionarEnExplorador();
    pintarConSeleccion();
    // The toggled tools of the object toolbar are released.
    if (v_.barraObjetos) v_.barraObjetos->soltar(v_.barraObjetos->pulsadas());
    return 1;
}

void Edicion::eliminarObjeto() {
    RegistroPagina *p = v_.estado.paginaActual;
    RegistroObjeto *o = v_.estado.objetoActual;
    if (!p || !o) return;
    if (!preguntas->aceptar("¿Desea eliminar el objeto?"_cp, "Eliminar objeto")) return;
    libro().eliminarObjeto(p, o->nombre.c_str());
    soltarSeleccion();
    mostrarPagina();
    v_.estModificado(true);
    v_.cargarExplorador();
    v_.seleccionarEnExplorador();
    cargarPropiedades();
    v_.actualizarEditorVariables();
    pintarConSeleccion();
    estadoPagina();
}

void Edicion::eliminarSeleccion() {
    if (v_.estado.objetoActual) {
        eliminarObjeto();
        estadoPagina();
    } else if (v_.estado.paginaActual) {
        eliminarPagina();
        v_.actualizarMenus(ESTADO_LIBRO);
        v_.actualizarHerramientas(HERRAMIENTAS_LIBRO);
    }
}

void Edicion::copiarObjeto() {
    RegistroPagina *p = v_.estado.paginaActual;
    RegistroObjeto *o = v_.estado.objetoActual;
    if (!p || !o) return;
    std::unique_ptr<RegistroObjeto> copia = libro().copiarObjeto(p, p->objetos.posicion(o));
    if (!copia) return;
    delete v_.estado.objetoCopiado;
    v_.estado.objetoCopiado = copia.release();
    v_.estado.objetoActual = nullptr;
    objetoSeleccionado = nullptr;
    v_.cargarExplorador();
    v_.seleccionarEnExplorador();
    pintarConSeleccion();
    estadoPagina();
}

void Edicion::cortarObjeto() {
    RegistroPagina *p = v_.estado.paginaActual;
    RegistroObjeto *o = v_.estado.objetoActual;
    if (!p || !o) return;
    const std::string nombre = o->nombre.c_str();
    copiarObjeto();
    libro().eliminarObjeto(p, nombre.c_str());
    v_.estModificado(true);
    soltarSeleccion();
    mostrarPagina();
    v_.cargarExplorador();
    v_.seleccionarEnExplorador();
    estadoPagina();
}

void Edicion::pegarObjeto() {
    RegistroPagina *p = v_.estado.paginaActual;
    RegistroObjeto *copia = v_.estado.objetoCopiado;
    if (!p || !copia) return;
    if (libro().existeObjeto(p, copia->nombre.c_str())) {
        const std::optional<std::string> nombre = preguntas->texto("Nombre: ", "Nombre del nuevo objeto", copia->nombre.c_str());
        if (!nombre) return;
        const std::string minusculas = nombreMinusculas(*nombre);
        if (libro().existeObjeto(p, minusculas.c_str())) {
            mostrarError(kObjetoExiste);
            return;
        }
        copia->nombre = minusculas.c_str();
    }
    // The clipboard's record itself goes to the page, which owns it from now on.
    v_.estado.objetoCopiado = nullptr;
    libro().agregarCopiaObjeto(p, std::unique_ptr<RegistroObjeto>(copia));
    soltarSeleccion();
    v_.cargarExplorador();
    cargarPropiedades();
    mostrarPagina();
    v_.estModificado(true);
    estadoPagina();
}

void Edicion::apilar(int comando) {
    RegistroPagina *p = v_.estado.paginaActual;
    RegistroObjeto *o = v_.estado.objetoActual;
    if (!p || !o) return;
    const int a = p->objetos.posicion(o), n = p->objetos.cantidad();
    const std::optional<int> b = posicionApilado(comando, a, n);
    if (!b) return;
    // The record is replaced by a deep copy at its new place: every holder lets go of it.
    libro().cambiarPosicionObjeto(p, p, a, *b);
    trasReemplazarObjeto();
}

void Edicion::agregarPunto() {
    RegistroObjeto *o = v_.estado.objetoActual;
    if (!o || !o->propiedadesDe<PropiedadesPoligono>()) return;
    // Cancel at either prompt ends the command with nothing changed.
    const std::optional<long> x = preguntas->numero("Introduzca el valor de la componente x del punto", "X",
                                                    "Componente x del punto", 0, -5000, 5000);
    if (!x) return;
    const std::optional<long> y = preguntas->numero("Introduzca el valor de la componente y del punto", "Y",
                                                    "Componente y del punto", 0, -5000, 5000);
    if (!y) return;
    libro().agregarPuntoPoligono(o, static_cast<int32_t>(*x), static_cast<int32_t>(*y));
    trasReemplazarObjeto();
}

void Edicion::eliminarPunto() {
    RegistroObjeto *o = v_.estado.objetoActual;
    if (!o || !o->propiedadesDe<PropiedadesPoligono>()) return;
    const std::optional<long> n = preguntas->numero("Introduzca el punto a eliminar", "Punto", "Eliminar un punto", 1, 1, 100);
    if (!n) return;
    libro().eliminarPuntoPoligono(o, static_cast<int>(*n));
    trasReemplazarObjeto();
}

void Edicion::trasReemplazarObjeto() {
    v_.estModificado(true);
    soltarSeleccion();
    mostrarPagina();
    v_.cargarExplorador();
    v_.seleccionarEnExplorador();
    cargarPropiedades();
    v_.actualizarEditorVariables();
    estadoPagina();
}

// ---- Keys on the canvas ----

void Edicion::moverSeleccion(int dx, int dy) {
    RegistroObjeto *o = v_.estado.objetoActual;
    if (!o) return;
    libro().estPosicionObjeto(o, o->x + dx, o->y + dy);
    if (objetoSeleccionado) v_.lienzo->moverObjeto(objetoSeleccionado, o->x, o->y);
    pintarConSeleccion();
    v_.estModificado(true);
}

void Edicion::alTecla(wxKeyEvent &evento) {
    struct Empuje {
        int tecla, dx, dy;
    };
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
