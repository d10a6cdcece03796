// The editor's one main window and the keeper of its whole state: the open book (the
// session, player/sesion.h, whose view is the page canvas), the selection, the clipboard,
// the modified flag, every pane and every tool window. A frame whose client area
// the docking manager runs: the main toolbar on top, the object toolbar at the right, the
// book explorer and the property grid at the left, the page canvas in the centre and the
// messages pane at the bottom.
//
// Every command arrives as a command event with an id of the editor's vocabulary
// (ids_comandos.h) and runs the one handler the command table gives it
// (tabla_comandos.cpp); an id the table lacks goes to the object toolbar's handler.
//
// Files: ventana_principal.cpp (construction, tool windows, panes, the canvas's place, the
// status bar, pane commands, the behaviour editor's host, destruction), ventana_menus.cpp
// (menus, the context menu, enabling by state, the modified flag, command dispatch, insert
// and object tool commands), tabla_comandos.cpp (the command table), ventana_edicion.cpp
// (the editing it owns and the host it is to it), ventana_publicacion.cpp (the same for the
// publishing: the script editor, previews, assistant scripts, binding).
//
// Opening, saving and closing books, and undo, are in ficheros_libro.cpp.
//
//     auto *v = new VentanaPrincipal(wxASCII_STR("Tarvo"), wxPoint(100, 100), wxSize(800, 600));
//     v->Show();
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/treebase.h>

#include "book/mensajes.h"
#include "editor/behaviour/modelo_comportamiento.h"
#include "editor/common/estado_editor.h"
#include "editor/editing/anfitrion_edicion.h"
#include "editor/editing/anfitrion_publicacion.h"
#include "editor/script/anfitrion_script.h"
#include "editor/shell/dialogos.h"
#include "editor/shell/instantaneas.h"
#include "editor/shell/menu_recientes.h"
#include "editor/shell/ventana_errores.h"
#include "player/sesion.h"

class BarraHerramientas;
class BarraObjetos;
class DialogoEditorVar;
class Edicion;
class EditorIconico;
class ExploradorLibro;
class PublicacionLibro;
class Ventana_Recursos;
class Ventana_Recursos_Datos;
class Proyector;
class VentanaPrincipal;
class wxAuiManagerEvent;
class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxPanel;
class wxPropertyGrid;
class wxScrolledWindow;
class wxStatusBar;
class wxTextCtrl;
class wxTreeEvent;

// One row of the command table: the id, its handler, and what carries the command out. A
// command whose handler has not been built yet runs `pendiente`, which does nothing.
struct FilaComando {
    int id;
    void (VentanaPrincipal::*manejador)(wxCommandEvent &evento);
    const char *tarea;
};
std::span<const FilaComando> tablaComandos();
// The row of an id; null when the table has none (the object toolbar's handler takes it).
const FilaComando *buscarComando(int id);
// Whether the id's command changes the book (an undo snapshot is taken before it runs).
bool comandoCambiaLibro(int id);
// Whether the id's command does something already (its row has a handler of its own).
bool comandoConstruido(int id);

// One tool window or pane of the main window, created by the constructor in the table's
// order (ventana_principal.cpp, kVentanas).
struct FabricaVentana {
    const char *nombre;
    void (VentanaPrincipal::*crear)();
};

class VentanaPrincipal : public wxFrame,
                         public AnfitrionScript,
                         public AnfitrionEdicion,
                         public AnfitrionPublicacion {
public:
    VentanaPrincipal(const wxString &titulo, const wxPoint &posicion, const wxSize &tamano,
                     long estilo = wxDEFAULT_FRAME_STYLE);
    ~VentanaPrincipal() override;

    // ---- State (editor/common/estado_editor.h) ----
    EstadoEditor estado;
    // The open book: its model, navigator (which moves the canvas) and change sink. It
    // outlives the canvas, which the destructor takes down first.
    Sesion sesion;

    // ---- Windows (owned by the toolkit as children of this window) ----
    Proyector *lienzo = nullptr;                   // the page canvas
    wxScrolledWindow *contenedorLienzo = nullptr;  // scrolls the canvas
    wxPanel *panelCentral = nullptr;               // the centre pane's window
    VentanaErrores *ventanaErrores = nullptr;      // the messages pane
    wxPropertyGrid *rejillaPropiedades = nullptr;
    ExploradorLibro *explorador = nullptr;         // the book explorer
    BarraHerramientas *barraHerramientas = nullptr;
    wxStatusBar *barraEstado = nullptr;            // null while the status bar is off
    BarraObjetos *barraObjetos = nullptr;
    EditorIconico *editorIconico = nullptr;        // the behaviour editor, hidden until asked for
    wxAuiManager gestorPaneles;

    // ---- Menus (ventana_menus.cpp) ----
    wxMenuBar *barraMenus = nullptr;
    wxMenu *menuContextual = nullptr;  // the object context menu; owned by this window
    wxMenuItem *elementoAgregarPunto = nullptr;
    wxMenuItem *elementoEliminarPunto = nullptr;
    MenuRecientes recientes;

    // ---- Layout ----
    // Sizes the canvas to the page and centres it in its container.
    void centrarProyector() override;
    // Writes textoEstado into the status bar's first field when it shows something else.
    void mostrarEstado();
    void crearBarraEstado();
    void quitarBarraEstado();
    void crearBarraHerramientas();
    void habilitarBarraObjetos(bool habilitar);

    // ---- Menus, tools and the modified flag (ventana_menus.cpp) ----
    void crearMenus();
    void crearMenuContextual();
    // Applies an editor state (ESTADO_*) to the menu bar.
    void actualizarMenus(int estado);
    // Applies a tool state (HERRAMIENTAS_*) to the main toolbar.
    void actualizarHerramientas(int estado);
    // Records the modified flag; the Save tool and item follow it.
    void estModificado(bool modificado) override;
    // The context menu's polygon items (36, 37) follow the current object's kind.
    void habilitarPuntosPoligono();
    // Enables the polygon items, then pops the context menu up over `sobre` at the mouse.
    void mostrarMenuContextual(wxWindow *sobre);
    // Runs the command of an id as a click would.
    void ejecutarComando(int id);
    // A command of an item whose menu of the menu bar is off (its key, which this toolkit
    // still delivers): out of reach, the command table does not run it.
    bool fueraDeAlcance(const wxCommandEvent &evento) const;

    // ---- Books: opening, saving, closing, undo (ficheros_libro.cpp) ----
    void nuevoLibro(wxCommandEvent &evento);        // 1
    void abrirLibro(wxCommandEvent &evento);        // 2
    void abrirReciente(wxCommandEvent &evento);     // 4 to 8
    void borrarRecientes(wxCommandEvent &evento);   // 9
    void guardarLibro(wxCommandEvent &evento);      // 11
    void guardarLibroComo(wxCommandEvent &evento);  // 12
    void cerrarLibro(wxCommandEvent &evento);       // 13
    void deshacer(wxCommandEvent &evento);          // 67
    void rehacer(wxCommandEvent &evento);           // 68
    // Opens a book file by its path: 1 when it was loaded, 0 on a format error (the editor
    // is then without a book). The caller has closed any open book.
    int cargarLibro(const std::string &ruta);
    void abrirLibroReciente(const std::string &ruta);
    // The current page, shown on the canvas already, as what is edited: the explorer
    // rebuilt with its node selected, the menus and tools of a page, the canvas shown.
    void editarPaginaActual();
    // Returns the editor to the state without a book.
    void limpiarEditor();
    // Closes an open book (which may ask); false when the author kept it.
    bool cerrarSiAbierto();
    // Writes the book as a snapshot before a change; a change made in a row from one control
    // passes the same nonzero `grupo` and shares the first one's snapshot.
    void tomarInstantanea(int grupo = 0) override;
    // The name check of names typed by the author; shows its message and answers false.
    bool validarNombre(const std::string &nombre);
    // A modal box titled "Error" with the error icon.
    void mostrarError(const std::string &texto);
    // The questions of the commands (the toolkit's dialogs unless a test put others in).
    Dialogos &dialogos() { return *dialogos_; }
    void estDialogos(std::unique_ptr<Dialogos> d) { dialogos_ = std::move(d); }
    AlmacenInstantaneas instantaneas;

    // ---- The variables editor (variables_ventana.cpp) ----
    DialogoEditorVar *editorVariables = nullptr;
    void crearEditorVariables();
    // Shows the variables of the current page, else of the book.
    void actualizarEditorVariables() override;
    void mostrarVariablesLibro(wxCommandEvent &evento);   // 14
    void mostrarVariablesPagina(wxCommandEvent &evento);  // 30
    // The book becomes the selection: no current page or object; the canvas hidden, the
    // book node selected, the grid and the other editors following.
    void seleccionarLibro() override;

    // ---- Resources (recursos_ventana.cpp) ----
    Ventana_Recursos *ventanaRecursos = nullptr;            // "Recursos de código"
    Ventana_Recursos_Datos *ventanaRecursosDatos = nullptr; // "Recursos de datos"
    void crearVentanasRecursos();
    void mostrarRecursosCodigo(wxCommandEvent &evento);  // 19
    void mostrarRecursosDatos(wxCommandEvent &evento);   // 22
    // Gathers every file of the book into its folder's "datos" (saving a never-saved book
    // first) and reports in the messages pane.
    void gestionarRecursos(wxCommandEvent &evento);      // 17
    // Refills the resource panes that are shown from the book.
    void refrescarVentanasRecursos();

    // ---- Importing pages (importar_ventana.cpp) ----
    void importarPaginas(wxCommandEvent &evento);  // 10
    // Imports one page file as the book's last page: 1 unless it failed (0).
    int importarPagina(const std::string &ruta);
    // importarPagina with its failure box ("Error importando página"); the book is modified
    // after a success. False on failure.
    bool importarPaginaDeFichero(const std::string &ruta);
    // Saves the book in its folder and reads it again; the last page becomes the selection.
    bool guardarYRecargar();

    // ---- The book explorer (explorador.cpp) ----
    // Rebuilds the tree from the book; selects nothing.
    void cargarExplorador() override;
    // Selects the node of the current object, else page, else the book, without the
    // selection's reaction.
    void seleccionarEnExplorador() override;
    // Shows the current page on the canvas (centred), rebuilds the tree and selects the
    // current node.
    void mostrarPaginaActual() override;
    void alSeleccionarNodo(wxTreeEvent &evento);
    void alPulsarTeclaExplorador(wxTreeEvent &evento);
    void alIniciarArrastre(wxTreeEvent &evento);
    void alSoltarNodo(wxTreeEvent &evento);

    // ---- "A&yuda" (ayuda_ventana.cpp) ----
    void mostrarManual(wxCommandEvent &evento);    // 83
    void mostrarAcercaDe(wxCommandEvent &evento);  // 85

    // ---- Command handlers ----
    // The handler of a command whose work is not built yet: nothing happens.
    void pendiente(wxCommandEvent &evento);
    void alternarBarraEstado(wxCommandEvent &evento);  // 75
    void alternarPanel(wxCommandEvent &evento);        // 76, 77, 78, 79, 81
    void insertarObjeto(wxCommandEvent &evento);       // 53 to 63
    void salir(wxCommandEvent &evento);                // 24
    void alElegirHerramientaObjeto(wxCommandEvent &evento);

    // ---- The behaviour editor's host ----
    RegistroLibro *libroAbierto() override;
    RegistroPagina *paginaActual() override { return estado.paginaActual; }
    RegistroObjeto *objetoActual() override { return estado.objetoActual; }
    std::string carpetaAplicacion() override { return ::carpetaAplicacion; }
    // Reloads the behaviour editor when it is shown.
    void actualizarEditorIconico() override;
    void mostrarComportamientoPagina(wxCommandEvent &evento);  // 32
    void mostrarComportamientoObjeto(wxCommandEvent &evento);  // 47

    // ---- The script editor's host ----
    wxWindow *ventanaPrincipal() override;
    void mostrarAcercaDeEditor(wxWindow *) override {}

    // ---- Publishing (editor/editing/publicacion_libro.h; ventana_publicacion.cpp) ----
    // The script editor window, previews, the assistant scripts and binding. Made first,
    // before the menus it fills; its windows are made in the factory table's order.
    std::unique_ptr<PublicacionLibro> publicacion;
    void crearEditorScript();
    void crearVentanaExportar();
    // The handler of every publishing command: the publishing's own table runs the id.
    void publicar(wxCommandEvent &evento);
    // The script editor follows the selection (and lets go of records the model dropped).
    void actualizarEditorScript() override;

    // ---- Tool windows and panes, made by the constructor in the factory table's order ----
    void crearVentanaErrores();
    void crearRejillaPropiedades();
    void crearBarraObjetos();
    void crearExplorador();
    void crearLienzo();
    void colocarPaneles();
    void crearEditorIconico();

    // ---- Editing (editor/editing/edicion.h; ventana_edicion.cpp) ----
    // The grid, the canvas's mouse and keys, page and object commands, export, the gallery.
    std::unique_ptr<Edicion> edicion;
    void crearEdicion();
    // The handler of every editing command: the editing's own table runs the id.
    void editar(wxCommandEvent &evento);
    // Rebuilds the property grid from the book model for the selection.
    void cargarPropiedades();
    // The check of names ("nombre") and numbers of every naming command and of the grid: 1
    // when the value passes, else 0 after the rule's box.
    int validarPropiedad(const char *clase, const char *texto, long long valor);
    // Creates the pending kind's object in the rectangle; 0 when no kind is pending.
    int crearObjetoEnRectangulo(int x, int y, int ancho, int alto);

    // ---- The editing's host (editor/editing/anfitrion_edicion.h), beside the overrides above ----
    EstadoEditor &estadoEditor() override { return estado; }
    Proyector &proyector() override;
    wxPropertyGrid &rejilla() override;
    wxWindow &ventana() override { return *this; }
    Sesion &sesionLibro() override { return sesion; }
    // Every change marks the book modified.
    void libroCambiado(const Cambio &cambio) override;
    void guardar() override;         // the Save command
    void reunirRecursos() override;  // the resource management command
    void importarPaginaGaleria(const std::string &fichero) override;
    void actualizarMenusYHerramientas(int menus, int herramientas) override;
    void soltarHerramientasObjeto() override;
    void mostrarMenuObjeto() override;
    void mostrarMenuPagina() override;

    // ---- The publishing's host (editor/editing/anfitrion_publicacion.h), beside the overrides above ----
    RegistroLibro &libroEditado() override;
    AnfitrionScript &anfitrionScript() override { return *this; }
    void releerLibro(const std::string &ruta) override;
    void aplicarSeleccion() override;
    void agregarMensaje(const std::string &texto) override;
    void agregarError(const std::string &texto) override;
    void limpiarMensajes() override;

private:
    void alComando(wxCommandEvent &evento);
    // The clipboard and select-all keys act on a focused text entry of this window.
    bool atenderEntradaTexto(int id);
    void alCambiarTamano(wxSizeEvent &evento);
    void alCambiarTamanoPanelCentral(wxSizeEvent &evento);
    void alCerrarPanel(wxAuiManagerEvent &evento);
    void alCerrarVentana(wxCloseEvent &evento);
    // The book model's reports: boxes for write and resource failures, the messages pane
    // for read failures.
    void alMensajeLibro(ClaseMensaje clase, const char *texto);
    // What the views do when the session's sink says the book changed: for the book, the
    // explorer rebuilt and the current page shown again, once the event that changed it has
    // returned (it may be the explorer's own); for a page or an object of the page on the
    // canvas, the canvas builds that page again from its records.
    void alCambioLibro(const Cambio &cambio);
    ReceptorMensajes receptorAnterior_;
    AvisoLibroGuardado avisoAnterior_;
    std::unique_ptr<Dialogos> dialogos_;
    wxTreeItemId nodoArrastrado_;  // where the last drag in the explorer began
    int grupoInstantanea_ = 0;  // the change group of the last snapshot
    bool cargando_ = false;     // a book is being read: its reader's reports wait for the load's
    std::string erroresLectura_;
    void pasoInstantanea(bool atras);
    // Shows the book after a load, an undo or a reload: page `n` (0: the book node).
    void mostrarLibroCargado(int n);
};

// The one main window (null before it is made and after it is gone).
extern VentanaPrincipal *ventanaPrincipal;
