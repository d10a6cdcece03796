#include "editor/editing/edicion.h"

#include <unistd.h>

#include <wx/grid.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>

#include "book/formato.h"
#include "book/mensajes.h"
#include "editor/shell/explorador.h"
#include "editor/shell/ids_comandos.h"
#include "editor/shell/ventana_principal.h"
#include "engine/text.h"
#include "player/objeto.h"

namespace {

struct ComandoEdicion {
    int id;
    void (*ejecutar)(Edicion &e);
};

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

Edicion::Edicion(VentanaPrincipal &v) : preguntas(crearPreguntasToolkit(&v)), v_(v) {
    v_.lienzo->estEdicion(this);
    wxPropertyGrid *rejilla = v_.rejillaPropiedades;
    rejilla->Bind(wxEVT_PG_CHANGED, &Edicion::alCambiarPropiedad, this);
    // On this toolkit key-downs reach the grid's in-place editors, not the grid: each
    // editor's key-down is bound when the grid makes it, and the grid's own as well.
    rejilla->Bind(wxEVT_PG_SELECTED, &Edicion::alCrearEditorPropiedad, this);
    rejilla->Bind(wxEVT_KEY_DOWN, &Edicion::alPulsarTeclaPropiedades, this);
    if (wxWindow *dentro = rejilla->GetPanel()) dentro->Bind(wxEVT_KEY_DOWN, &Edicion::alPulsarTeclaPropiedades, this);
    // What the table and text controls on the canvas send up.
    v_.Bind(wxEVT_GRID_SELECT_CELL, &Edicion::alSeleccionarCelda, this);
    v_.Bind(wxEVT_GRID_COL_SIZE, &Edicion::alCambiarTamanoFilaColumna, this);
    v_.Bind(wxEVT_GRID_ROW_SIZE, &Edicion::alCambiarTamanoFilaColumna, this);
    v_.Bind(wxEVT_GRID_CELL_LEFT_CLICK, &Edicion::alPulsarCelda, this);
    v_.Bind(wxEVT_GRID_CELL_CHANGED, &Edicion::alCambiarCelda, this);
    v_.Bind(wxEVT_TEXT, &Edicion::alCambiarTextoObjeto, this);
}

Edicion::~Edicion() {
    if (v_.lienzo) v_.lienzo->estEdicion(nullptr);
    delete v_.estado.objetoCopiado;
    v_.estado.objetoCopiado = nullptr;
}

RegistroLibro &Edicion::libro() { return v_.sesion.libro(); }

bool Edicion::esComando(int id) { return buscar(id) != nullptr; }

void Edicion::ejecutar(int id) {
    // Without an open book there is nothing to edit, send or insert into.
    if (!v_.estado.libroAbierto) return;
    if (const ComandoEdicion *c = buscar(id)) c->ejecutar(*this);
}

// ---- Refreshes ----

Objeto *Edicion::objetoDeRegistro(const RegistroObjeto *registro) const {
    if (!registro) return nullptr;
    for (int n = 1; n <= v_.lienzo->obtNumObjetos(); ++n) {
        Objeto *o = v_.lienzo->obtObjeto(n);
        if (o && o->vivo && o->registro == registro) return o;
    }
    return nullptr;
}

void Edicion::seguirSeleccion() { objetoSeleccionado = objetoDeRegistro(v_.estado.objetoActual); }

void Edicion::mostrarPagina() {
    RegistroPagina *p = v_.estado.paginaActual;
    const int n = p ? libro().buscarPagina(p->nombre.c_str()) : -1;
    if (n < 1) {
        v_.lienzo->Hide();
        objetoSeleccionado = nullptr;
        return;
    }
    v_.lienzo->Show();
    v_.sesion.navegador().irAPagina(n, 0, 0, 0);
    seguirSeleccion();
    pintarConSeleccion();
}

void Edicion::pintarConSeleccion() { v_.lienzo->Refresh(); }

void Edicion::estadoPagina() {
    v_.actualizarMenus(ESTADO_PAGINA);
    v_.actualizarHerramientas(HERRAMIENTAS_PAGINA);
}

void Edicion::soltarSeleccion() {
    v_.estado.objetoActual = nullptr;
    objetoSeleccionado = nullptr;
    formaPulsada = nullptr;
    arrastre.reiniciar();
    // The script and behaviour editors let go of a record the model may have dropped.
    v_.actualizarEditorScript();
    v_.actualizarEditorIconico();
}

bool Edicion::guardarLibro() {
    v_.ejecutarComando(ID_GUARDAR);
    return v_.estado.modificado == 0 && !v_.estado.carpetaLibroAbierto.empty();
}

// ---- The main window's editing members ----

void VentanaPrincipal::crearEdicion() {
    edicion = std::make_unique<Edicion>(*this);
    EnganchesEdicion &e = edicion->enganches;
    e.mostrarMenuPagina = [this] { explorador->mostrarMenuPagina(lienzo); };
    // A gallery page comes in as an imported page, into a book that has a folder.
    e.importarPagina = [this](const std::string &fichero) {
        if (estado.carpetaLibroAbierto.empty()) ejecutarComando(ID_GUARDAR_COMO);
        if (estado.carpetaLibroAbierto.empty()) return;
        tomarInstantanea();
        importarPaginaDeFichero(fichero);
    };
}

void VentanaPrincipal::editar(wxCommandEvent &evento) {
    if (edicion) edicion->ejecutar(evento.GetId());
}

void VentanaPrincipal::cargarPropiedades() {
    if (edicion) edicion->cargarPropiedades();
}

int VentanaPrincipal::validarPropiedad(const char *clase, const char *texto, long long valor) {
    return edicion ? edicion->validarPropiedad(clase, texto ? texto : "", valor) : 1;
}

int VentanaPrincipal::crearObjetoEnRectangulo(int x, int y, int ancho, int alto) {
    return edicion ? edicion->crearObjetoEnRectangulo({x, y, ancho, alto}) : 0;
}
