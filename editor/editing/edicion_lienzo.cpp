// Edicion: the canvas. Its mouse events go through the drag state machine (arrastre.h)
// and the effects it answers are carried out here; the selection frame and the insertion
// frame are drawn over the page by the paint handler from state (handlers only ask for a
// repaint of the rectangles that change). The table and text controls on the canvas send
// their grid and text events up to the main window, where their edits enter the model.
#include <cstdlib>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/grid.h>

#include "editor/common/ids_comandos.h"
#include "editor/editing/aplicar_propiedad.h"
#include "editor/editing/edicion.h"
#include "objects/tabla.h"
#include "objects/texto.h"
#include "player/drag_shape.h"
#include "player/grupo.h"
#include "player/objeto.h"
#include "player/texto_wx.h"

namespace {

// A polygon point is under the mouse when both coordinates are closer than this.
constexpr int kDistanciaPunto = 15;
// The selection frame lies this far outside the object.
constexpr int kMargenSeleccion = 10;
const wxColour kColorSeleccion(0, 100, 255);

ClaseRaton claseDe(const wxMouseEvent &e) {
    if (e.LeftDown()) return ClaseRaton::PulsarIzquierdo;
    if (e.LeftUp()) return ClaseRaton::SoltarIzquierdo;
    if (e.RightDown()) return ClaseRaton::PulsarDerecho;
    if (e.RightUp()) return ClaseRaton::SoltarDerecho;
    if (e.Moving() || e.Dragging()) return ClaseRaton::Mover;
    return ClaseRaton::Otro;
}

// Only alive, draggable objects whose record is not locked are hit on the canvas.
bool alAlcance(const Objeto *o) { return o && o->vivo && o->arrastrable && !(o->registro && o->registro->bloqueado); }

}  // namespace

DragShape *Edicion::formaEnPunto(wxPoint p) const {
    // The topmost visible shape of an unlocked object whose picture is not transparent there.
    for (int n = lienzo_.obtNumObjetos(); n >= 1; --n) {
        Objeto *o = lienzo_.obtObjeto(n);
        if (!alAlcance(o)) continue;
        const auto &partes = o->grupo->partes();
        for (auto parte = partes.rbegin(); parte != partes.rend(); ++parte) {
            DragShape *f = parte->forma();
            if (f && f->visible && f->contienePunto(p) && !f->transparenteEn(p)) return f;
        }
    }
    // Inside the selection frame, off every shape: the selected object all the same, so that
    // a press there keeps it (and may drag it) instead of clearing the selection.
    if (!estado_.objetoActual || !alAlcance(objetoSeleccionado) || !rectSeleccion().Contains(p)) return nullptr;
    for (const ParteGrupo &parte : objetoSeleccionado->grupo->partes())
        if (DragShape *f = parte.forma()) return f;
    return nullptr;
}

int Edicion::puntoBajoRaton(int x, int y) const {
    const RegistroObjeto *o = estado_.objetoActual;
    const auto *p = o ? o->propiedadesDe<PropiedadesPoligono>() : nullptr;
    if (!p) return 0;
    const wxPoint origen = objetoSeleccionado ? objetoSeleccionado->grupo->obtPosicion() : wxPoint(o->x, o->y);
    for (int i = 1; i <= p->puntos.cantidad(); ++i) {
        const RegistroPunto *q = p->puntos.obt(i);
        if (std::abs(x - (origen.x + q->x)) < kDistanciaPunto && std::abs(y - (origen.y + q->y)) < kDistanciaPunto)
            return i;
    }
    return 0;
}

void Edicion::seleccionar(Objeto *o) {
    objetoSeleccionado = o;
    estado_.objetoActual = o ? o->registro : nullptr;
    pintarConSeleccion();
    anfitrion_.seleccionarEnExplorador();
    anfitrion_.actualizarEditorScript();
    anfitrion_.actualizarEditorIconico();
    anfitrion_.actualizarMenusYHerramientas(o ? ESTADO_OBJETO : ESTADO_PAGINA, o ? HERRAMIENTAS_OBJETO : HERRAMIENTAS_PAGINA);
}

wxRect Edicion::rectMarco(const RectLienzo &r) const { return wxRect(r.x, r.y, r.ancho + 1, r.alto + 1).Inflate(2); }

wxRect Edicion::rectSeleccion() const {
    const RegistroObjeto *o = estado_.objetoActual;
    if (!o) return {};
    // The object as the canvas paints it: shapes and windows lie where each kind puts them
    // about the stored position (a picture centred on it, a table's corner at it).
    wxRect r = objetoSeleccionado ? objetoSeleccionado->grupo->rectanguloVisible() : wxRect();
    if (r.IsEmpty()) r = wxRect(o->x, o->y, o->ancho, o->alto);
    return r.Inflate(kMargenSeleccion);
}

void Edicion::alRaton(wxMouseEvent &evento) {
    evento.Skip();
    if (!estado_.libroAbierto || !estado_.paginaActual) return;
    const int x = evento.GetX(), y = evento.GetY();
    posicionRaton = {x, y};
    EntradaRaton e;
    e.clase = claseDe(evento);
    e.x = x;
    e.y = y;
    e.arrastrando = evento.Dragging();
    if (e.clase == ClaseRaton::PulsarIzquierdo || e.clase == ClaseRaton::PulsarDerecho) lienzo_.darFocoEditor();
    // A left press ends a text box's in-place editing.
    if (e.clase == ClaseRaton::PulsarIzquierdo && lienzo_.objetoEditando != -1)
        if (Objeto *t = lienzo_.obtObjeto(lienzo_.objetoEditando)) t->finalizarEdicion();
    DragShape *forma = formaEnPunto(wxPoint(x, y));
    Objeto *dueno = forma ? forma->propietario : nullptr;
    lienzo_.estObjetoBajoRaton(dueno ? dueno->indice : -1);
    e.hayForma = dueno != nullptr;
    if (dueno) e.origenForma = {dueno->grupo->obtPosicion().x, dueno->grupo->obtPosicion().y};
    e.hayObjetoActual = estado_.objetoActual != nullptr;
    e.puntoAgarrado = puntoBajoRaton(x, y);
    e.tipoPendiente = estado_.tipoAInsertar != TIPO_SIN_DEFINIR;

    const EfectosRaton r = arrastre.procesar(e);
    // A press on an object may start a drag: the book as it was is an undo step (kept only
    // if the drag changes something).
    if (r.tomarForma) anfitrion_.tomarInstantanea();
    if (r.refrescarTodo) lienzo_.Refresh();
    if (r.seleccionar) seleccionar(dueno);
    if (r.deseleccionar) seleccionar(nullptr);
    if (r.cargarPropiedades) cargarPropiedades();
    if (r.moverPunto && estado_.objetoActual) {
        const wxPoint origen = objetoSeleccionado ? objetoSeleccionado->grupo->obtPosicion()
                                                  : wxPoint(estado_.objetoActual->x, estado_.objetoActual->y);
        libro().estPuntoPoligono(estado_.objetoActual, x - origen.x, y - origen.y, arrastre.puntoAgarrado);
        anfitrion_.libroCambiado(Cambio::deObjeto(estado_.paginaActual, estado_.objetoActual));
        // The polygon is built again from its record with the point moved.
        mostrarPagina();
    }
    if (r.tomarForma) formaPulsada = forma;
    if (r.moverObjeto && formaPulsada && formaPulsada->propietario) {
        Objeto *o = formaPulsada->propietario;
        lienzo_.moverObjeto(o, r.nuevaPosicion.x, r.nuevaPosicion.y);
        if (RegistroObjeto *registro = o->registro) {
            libro().estPosicionObjeto(registro, r.nuevaPosicion.x, r.nuevaPosicion.y);
            if (auto *p = registro->propiedadesDe<PropiedadesPoligono>()) {
                const wxRect g = o->grupo->obtRectangulo();
                p->rectangulo = {g.x + r.nuevaPosicion.x, g.y + r.nuevaPosicion.y, g.width, g.height};
            }
        }
        anfitrion_.libroCambiado(Cambio::deObjeto(estado_.paginaActual, o->registro));
    }
    if (r.dibujarSeleccion) pintarConSeleccion();
    if (r.recargarTrasArrastre && estado_.enterPulsado == 1) cargarPropiedades();
    if (r.borrarMarco && !r.marcoBorrado.vacio()) lienzo_.RefreshRect(rectMarco(r.marcoBorrado));
    if (r.dibujarMarco) lienzo_.RefreshRect(rectMarco(arrastre.ultimoMarco));
    if (r.insertar) crearObjetoEnRectangulo(r.rectInsercion);
    // The menus pop up modally and may run a command that rebuilds the page: last.
    if (r.menuObjeto) anfitrion_.mostrarMenuObjeto();
    if (r.menuPagina) anfitrion_.mostrarMenuPagina();
}

void Edicion::pintarEncima(wxDC &dc) {
    // Frames of exact colour, one pixel wide: no smoothing of their lines.
    if (wxGraphicsContext *gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
    if (estado_.objetoActual && objetoSeleccionado) {
        dc.SetPen(wxPen(kColorSeleccion, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rectSeleccion());
    }
    if (arrastre.marcoDibujado && !arrastre.arrastrePuntoActivo && arrastre.estado != 2) {
        const RectLienzo &m = arrastre.ultimoMarco;
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_LONG_DASH));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(m.x, m.y, m.ancho, m.alto);
    }
}

void Edicion::alLimpiar() {
    objetoSeleccionado = nullptr;
    formaPulsada = nullptr;
    arrastre.estado = 0;
}

// ---- The table and multi-line text controls on the canvas ----
// Their panels tell the editing first (alPulsarPanel, alEditarPanel); the grid and text
// events then go on up to the main window, whose handlers follow.

void Edicion::alPulsarPanel(Objeto &objeto) {
    RegistroPagina *p = estado_.paginaActual;
    if (!estado_.libroAbierto || !p) return;
    const int n = libro().buscarObjeto(p, objeto.nombre.c_str());
    if (n < 1 || libro().obtObjeto(p, n) != objeto.registro) return;
    if (objeto.registro != estado_.objetoActual || &objeto != objetoSeleccionado) seleccionar(&objeto);
    cargarPropiedades();
}

void Edicion::alEditarPanel(Objeto &objeto) {
    if (!estado_.libroAbierto) return;
    if (objeto.tipo == TIPO_TABLA) nombreTablaEditada = objeto.nombre;
    // Text typed into a multi-line text goes to that object's own record, current or not:
    // the keyboard can reach its control without selecting the object, and that typing
    // would otherwise be lost on save while the book says it is modified.
    if (objeto.tipo == TIPO_TEXTO) guardarTextoEditado(objeto);
    anfitrion_.libroCambiado(Cambio::deObjeto(estado_.paginaActual, objeto.registro));
}

void Edicion::guardarTextoEditado(Objeto &objeto) {
    RegistroPagina *p = estado_.paginaActual;
    auto *texto = dynamic_cast<PTexto *>(&objeto);
    RegistroObjeto *o = objeto.registro;
    const auto *datos = o ? o->propiedadesDe<PropiedadesTexto>() : nullptr;
    if (!p || !texto || !datos || texto->cambiandoTexto()) return;
    const int n = libro().buscarObjeto(p, objeto.nombre.c_str());
    if (n < 1 || libro().obtObjeto(p, n) != o) return;
    const std::string valor = texto->obtValor();
    if (valor != datos->texto.c_str()) libro().estTextoTexto(o, valor.c_str());
}

Objeto *Edicion::seleccionarTablaEditada() {
    RegistroPagina *p = estado_.paginaActual;
    const int n = p ? libro().buscarObjeto(p, nombreTablaEditada.c_str()) : -1;
    RegistroObjeto *registro = n > 0 ? libro().obtObjeto(p, n) : nullptr;
    Objeto *vivo = objetoDeRegistro(registro);
    if (!vivo || registro != estado_.objetoActual || vivo != objetoSeleccionado) seleccionar(vivo);
    return vivo;
}

void Edicion::alSeleccionarCelda(wxGridEvent &evento) {
    evento.Skip();
    if (auto *t = estado_.objetoActual ? estado_.objetoActual->propiedadesDe<PropiedadesTabla>() : nullptr) {
        t->filaActual = evento.GetRow();
        t->columnaActual = evento.GetCol();
        cargarPropiedades();
    }
}

// Rows and columns alike: the table's size lists are taken again from its grid, one entry
// for each row and each column of the record, numbered from 0. The event stops here.
void Edicion::alCambiarTamanoFilaColumna(wxGridSizeEvent &) {
    if (!estado_.libroAbierto) return;
    auto *tabla = dynamic_cast<PTabla *>(seleccionarTablaEditada());
    RegistroObjeto *o = estado_.objetoActual;
    auto *t = o ? o->propiedadesDe<PropiedadesTabla>() : nullptr;
    if (!t || !tabla) return;
    t->dimensionesFilas.vaciar();
    t->dimensionesColumnas.vaciar();
    for (int i = 0; i < t->filas; ++i) libro().agregarDimensionFilaTabla(o, {i, tabla->obtDimensionFila(i)});
    for (int i = 0; i < t->columnas; ++i) libro().agregarDimensionColumnaTabla(o, {i, tabla->obtDimensionColumna(i)});
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
    anfitrion_.seleccionarEnExplorador();
}

void Edicion::alPulsarCelda(wxGridEvent &evento) {
    // The click does not go on to the grid's own handling, but for a press on a line between
    // two rows or columns: this toolkit starts dragging that line from the press the click
    // event stands for, so the press goes on (the table is selected all the same).
    if (auto *rejilla = dynamic_cast<wxGrid *>(evento.GetEventObject())) {
        const wxPoint p = rejilla->CalcUnscrolledPosition(evento.GetPosition());
        if ((rejilla->CanDragGridColEdges() && rejilla->XToEdgeOfCol(p.x) >= 0) ||
            (rejilla->CanDragGridRowEdges() && rejilla->YToEdgeOfRow(p.y) >= 0))
            evento.Skip();
    }
    if (!estado_.libroAbierto) return;
    seleccionarTablaEditada();
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
    anfitrion_.seleccionarEnExplorador();
}

void Edicion::alCambiarCelda(wxGridEvent &evento) {
    evento.Skip();
    RegistroObjeto *o = estado_.objetoActual;
    if (!o || !o->propiedadesDe<PropiedadesTabla>()) return;
    auto *tabla = dynamic_cast<PTabla *>(objetoDeRegistro(o));
    if (!tabla) return;
    const int fila = evento.GetRow(), columna = evento.GetCol();
    // A cell without a record gets one with the table's colours and font.
    RegistroCelda celda = celdaActualTabla(libro(), o, fila, columna);
    celda.texto = tabla->obtValorCelda(fila, columna).c_str();
    libro().estCeldaTabla(o, celda);
    anfitrion_.libroCambiado(Cambio::deObjeto(estado_.paginaActual, o));
    cargarPropiedades();
    anfitrion_.actualizarEditorIconico();
}

// Every text event that reaches the main window, whatever control sent it, copies the
// current multi-line text's whole text into its record; not while the page builder or a
// routine fills that control (the text is then its record's, or about to change).
void Edicion::alCambiarTextoObjeto(wxCommandEvent &evento) {
    evento.Skip();
    RegistroObjeto *o = estado_.objetoActual;
    const auto *p = o ? o->propiedadesDe<PropiedadesTexto>() : nullptr;
    auto *texto = p ? dynamic_cast<PTexto *>(objetoDeRegistro(o)) : nullptr;
    if (!texto || texto->cambiandoTexto()) return;
    const std::string valor = texto->obtValor();
    if (valor != p->texto.c_str()) libro().estTextoTexto(o, valor.c_str());
}
