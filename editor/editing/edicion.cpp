/*
 * Connects the editing to its host: the constructor hooks the canvas, the grid and the window's
 * events, and command ids reach the member functions through one table. The current object is held
 * twice, as a record in the shared state and as the live object built from it on the canvas.
 * Showing a page rebuilds the live objects, so the live pointer is looked up again from the record
 * afterwards. Commands that drop records have to release both, together with any drag in progress.
 */
#include "editor/editing/edicion.h"

#include <unistd.h>

#include <wx/grid.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>

#include "book/formato.h"
#include "book/mensajes.h"
#include "editor/common/ids_comandos.h"
#include "engine/text.h"
#include "player/objeto.h"

namespace {

struct ComandoEdicion {
    int id;
    void (*ejecutar)(Edicion &e);
};

// Both esComando and ejecutar read this table, so an entry added here is recognised and run at
// once. Two ids share insertarPagina, while the four stacking entries pass their own id to one
// method.
const ComandoEdicion kComandos[] = {
    {ID_AGREGAR_PAGINA, [](Edicion &e) { e.agregarPagina(); }},
    {ID_INSERTAR_PAGINA, [](Edicion &e) { e.insertarPagina(); }},
    {ID_INSERTAR_PAGINA_MENU, [](Edicion &e) { e.insertarPagina(); }},
    {ID_DUPLICAR_PAGINA, [](Edicion &e) { e.duplicarPagina(); }},
    {ID_ELIMINAR_PAGINA, [](Edicion &e) { e.eliminarPagina(); }},
    {ID_RENOMBRAR, [](Edicion &e) { e.renombrar(); }},
    {ID_ELIMINAR_OBJETO, [](Edicion &e) { e.eliminarObjeto(); }},
    {ID_ELIMINAR, [](Edicion &e) { e.eliminarSeleccion(); }},
    {ID_CORTAR, [](Edicion &e) { e.cortarObjeto(); }},
    {ID_COPIAR, [](Edicion &e) { e.copiarObjeto(); }},
    {ID_PEGAR, [](Edicion &e) { e.pegarObjeto(); }},
    {ID_TRAER_AL_FRENTE, [](Edicion &e) { e.apilar(ID_TRAER_AL_FRENTE); }},
    {ID_ENVIAR_ATRAS, [](Edicion &e) { e.apilar(ID_ENVIAR_ATRAS); }},
    {ID_ENVIAR_ADELANTE, [](Edicion &e) { e.apilar(ID_ENVIAR_ADELANTE); }},
    {ID_ENVIAR_AL_FONDO, [](Edicion &e) { e.apilar(ID_ENVIAR_AL_FONDO); }},
    {ID_AGREGAR_PUNTO, [](Edicion &e) { e.agregarPunto(); }},
    {ID_ELIMINAR_PUNTO, [](Edicion &e) { e.eliminarPunto(); }},
    {ID_EXPORTAR_OBJETO, [](Edicion &e) { e.exportarObjetoActual(); }},
    {ID_IMPORTAR_OBJETO, [](Edicion &e) { e.importarObjetoDeFichero(); }},
    {ID_ENVIAR_A_GALERIA, [](Edicion &e) { e.enviarObjetoAGaleria(); }},
    {ID_PAGINA_A_GALERIA, [](Edicion &e) { e.enviarPaginaAGaleria(); }},
    {ID_GALERIA, [](Edicion &e) { e.mostrarGaleria(); }},
};

const ComandoEdicion *buscar(int id) {
    for (const ComandoEdicion &c : kComandos)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

// The host's canvas and grid must exist by now, and the canvas must outlive this object, whose
// destructor still calls it.
Edicion::Edicion(AnfitrionEdicion &anfitrion)
    : preguntas(crearPreguntasToolkit(&anfitrion.ventana())), anfitrion_(anfitrion), estado_(anfitrion.estadoEditor()),
      sesion_(anfitrion.sesionLibro()), lienzo_(anfitrion.proyector()), rejilla_(anfitrion.rejilla()) {
    lienzo_.estEdicion(this);
    rejilla_.Bind(wxEVT_PG_CHANGED, &Edicion::alCambiarPropiedad, this);
    // On this toolkit key-downs reach the grid's in-place editors, not the grid: each
    // editor's key-down is bound when the grid makes it, and the grid's own as well.
    rejilla_.Bind(wxEVT_PG_SELECTED, &Edicion::alCrearEditorPropiedad, this);
    rejilla_.Bind(wxEVT_KEY_DOWN, &Edicion::alPulsarTeclaPropiedades, this);
    if (wxWindow *dentro = rejilla_.GetPanel()) dentro->Bind(wxEVT_KEY_DOWN, &Edicion::alPulsarTeclaPropiedades, this);
    // What the table and text controls on the canvas send up.
    wxWindow &ventana = anfitrion_.ventana();
    // These events climb from the controls to their parents, so one binding on the window also
    // serves tables created later, when a page is rebuilt.
    ventana.Bind(wxEVT_GRID_SELECT_CELL, &Edicion::alSeleccionarCelda, this);
    ventana.Bind(wxEVT_GRID_COL_SIZE, &Edicion::alCambiarTamanoFilaColumna, this);
    ventana.Bind(wxEVT_GRID_ROW_SIZE, &Edicion::alCambiarTamanoFilaColumna, this);
    ventana.Bind(wxEVT_GRID_CELL_LEFT_CLICK, &Edicion::alPulsarCelda, this);
    ventana.Bind(wxEVT_GRID_CELL_CHANGED, &Edicion::alCambiarCelda, this);
    // Text events of other controls below the window can arrive here too; the binding is not
    // limited to the canvas.
    ventana.Bind(wxEVT_TEXT, &Edicion::alCambiarTextoObjeto, this);
}

Edicion::~Edicion() {
    // The canvas lets go first, so it keeps no pointer to an object being destroyed.
    lienzo_.estEdicion(nullptr);
    // The copied object is owned through the shared state, which belongs to the host; the pointer
    // is cleared because that state can be used after this.
    delete estado_.objetoCopiado;
    estado_.objetoCopiado = nullptr;
}

RegistroLibro &Edicion::libro() { return sesion_.libro(); }

bool Edicion::esComando(int id) { return buscar(id) != nullptr; }

void Edicion::ejecutar(int id) {
    // Without an open book there is nothing to edit, send or insert into.
    if (!estado_.libroAbierto) return;
    if (const ComandoEdicion *c = buscar(id)) c->ejecutar(*this);
}

// ---- Refreshes ----

Objeto *Edicion::objetoDeRegistro(const RegistroObjeto *registro) const {
    // A null record could otherwise match a live object that has no record.
    if (!registro) return nullptr;
    for (int n = 1; n <= lienzo_.obtNumObjetos(); ++n) {
        Objeto *o = lienzo_.obtObjeto(n);
        // Records are compared by address, not by name, so a replaced record finds nothing until
        // the page is built again from it.
        if (o && o->vivo && o->registro == registro) return o;
    }
    return nullptr;
}

void Edicion::seguirSeleccion() { objetoSeleccionado = objetoDeRegistro(estado_.objetoActual); }

void Edicion::mostrarPagina() {
    RegistroPagina *p = estado_.paginaActual;
    const int n = p ? libro().buscarPagina(p->nombre.c_str()) : -1;
    // Having no current page and not finding its name in the book both end here, with the canvas
    // hidden and no live selection.
    if (n < 1) {
        lienzo_.Hide();
        objetoSeleccionado = nullptr;
        return;
    }
    lienzo_.Show();
    // Page numbers start at 1. The navigator replaces the live objects, so the selection is looked
    // up after this call; a pointer taken earlier would be stale.
    sesion_.navegador().irAPagina(n, 0, 0, 0);
    seguirSeleccion();
    pintarConSeleccion();
}

void Edicion::pintarConSeleccion() { lienzo_.Refresh(); }

void Edicion::estadoPagina() { anfitrion_.actualizarMenusYHerramientas(ESTADO_PAGINA, HERRAMIENTAS_PAGINA); }

// Call this once the model has dropped or replaced the current record. The state is emptied before
// the host's editors are told, because they follow the selection they find there.
void Edicion::soltarSeleccion() {
    estado_.objetoActual = nullptr;
    objetoSeleccionado = nullptr;
    formaPulsada = nullptr;
    arrastre.reiniciar();
    // The script and behaviour editors let go of a record the model may have dropped.
    anfitrion_.actualizarEditorScript();
    anfitrion_.actualizarEditorIconico();
}

void Edicion::recargarExplorador() {
    // The tree has to be rebuilt first, since the node to select may not exist before that.
    anfitrion_.cargarExplorador();
    anfitrion_.seleccionarEnExplorador();
}

bool Edicion::guardarLibro() {
    anfitrion_.guardar();
    // The save command returns nothing, so success is read from the state. The folder is tested as
    // well because a book never saved can be unmodified: if its Save as is cancelled, modificado
    // may be 0 with nothing written.
    return estado_.modificado == 0 && !estado_.carpetaLibroAbierto.empty();
}
