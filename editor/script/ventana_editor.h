// The script editor window: one script at a time (the book's, the current page's or the
// current object's) in the code control, with the events list at the right and a messages
// pane for quick help at the bottom, menus, a toolbar with a row under it for the
// quick-search box and "Ap&licar", and a status bar. The main window builds it once,
// hidden, and keeps it; its commands show it; closing only hides it. The script reaches
// the book only through the model's setters, when applied.
//
//     auto *w = new VentanaParaEditor(principal, anfitrion);
//     w->estTitulo("Libro");
//     w->cargarScript(AMBITO_LIBRO);
//     w->Show();
//     ...
//     w->actualizar();   // from VentanaPrincipal::actualizarEditorScript
//
// The file is one of several holding this class:
//   ventana_editor.cpp            building, menus, toolbar, panes, the control's set-up
//   ventana_editor_script.cpp     loading, applying, closing, files, comments, toggles
//   ventana_editor_escritura.cpp  typing aids, control updates, completion, edit commands
//   ventana_editor_busqueda.cpp   find and replace, quick search, preferences, auto-format
#pragma once

#include <array>
#include <string>

#include <wx/aui/aui.h>
#include <wx/frame.h>

#include "editor/script/anfitrion_script.h"
#include "editor/script/asistente_codigo.h"
#include "editor/script/preferencias.h"

class DialBuscarReemplazar;
class EditorQx;
class PanelEventosEditor;
class VentanaErrores;
class wxBitmapButton;
class wxButton;
class wxMenu;
class wxStyledTextEvent;
class wxTextCtrl;
class wxToolBar;

// Scopes of a loaded script.
constexpr int AMBITO_LIBRO = 0;
constexpr int AMBITO_PAGINA = 1;
constexpr int AMBITO_OBJETO = 2;

// Names of the docked panes: the events list and the messages pane.
extern const char *const PANEL_EVENTOS;   // "Lista de eventos"
extern const char *const PANEL_MENSAJES;  // "Salida Errores"

// Identifiers of the window's commands and controls.
enum IdEditorScript : int {
    ID_CONTROL_CODIGO = 10000,
    ID_SALIR = 10001,
    ID_DESHACER = 10002,
    ID_REHACER = 10003,
    ID_CORTAR = 10004,
    ID_COPIAR = 10005,
    ID_PEGAR = 10006,
    ID_BORRAR_TODO = 10007,
    ID_BUSCAR_REEMPLAZAR = 10008,
    ID_AYUDA_RAPIDA = 10009,
    ID_ESPACIOS = 10012,
    ID_FINES_LINEA = 10013,
    ID_BARRA_ESTADO = 10014,
    ID_NUMEROS_LINEA = 10015,
    ID_AUTOCOMPLETAR = 10016,
    ID_GUARDAR_COMO = 10020,
    ID_BARRA_HERRAMIENTAS = 10021,
    ID_HERRAMIENTA_NUMEROS = 10022,
    ID_HERRAMIENTA_AUTOCOMPLETAR = 10023,
    ID_CAJA_BUSCAR = 10026,
    ID_BOTON_BUSCAR = 10027,
    ID_MANUAL = 10028,
    ID_ACERCA_DE = 10029,
    ID_PREFERENCIAS = 10030,
    ID_APLICAR = 10031,
    ID_AUMENTAR_SANGRIA = 10032,
    ID_DISMINUIR_SANGRIA = 10033,
    ID_SELECCIONAR_TODO = 10034,
    ID_SELECCIONAR_LINEA = 10035,
    ID_IR_A_LINEA = 10036,
    ID_MINUSCULAS = 10037,
    ID_MAYUSCULAS = 10038,
    ID_CONVERTIR = 10039,
    ID_COMPLETAR = 10040,
    ID_COMENTAR = 10041,
    ID_AUTOFORMATO = 10042,
    ID_QUITAR_COMENTARIO = 10043,
    ID_PANEL_EVENTOS = 10045,
};

class VentanaParaEditor : public wxFrame {
public:
    // The host's application folder holds the pictures under "recursos", the runtime "run"
    // started for "datamet", and "tempScript".
    VentanaParaEditor(wxWindow *padre, AnfitrionScript &anfitrion, AbrirAlmacen abrirAlmacen = nullptr);
    ~VentanaParaEditor() override;

    // ---- Called by the main window ----
    void estTitulo(const std::string &nombre);
    // Loads the script of a scope: the book's (no record), a page's or an object's.
    void cargarScript(int ambito, RegistroPagina *pagina = nullptr, RegistroObjeto *objeto = nullptr);
    // Stores the control's text as the loaded scope's script and marks the book modified.
    void aplicar();
    // Moves the caret to the line (0-based) and shows it in red until a click or a load.
    void marcarLineaError(int linea);
    // What VentanaPrincipal::actualizarEditorScript does: notes the current page and, while
    // the window is shown, loads the current object's script, else the current page's.
    void actualizar();
    bool Show(bool mostrar = true) override;

    // ---- State, for the panes and the dialogs ----
    EditorQx *control() const { return control_; }
    AnfitrionScript &anfitrion() const { return anfitrion_; }
    AsistenteCodigo &asistente() { return asistente_; }
    OpcionesEditor &opciones() { return opciones_; }
    const std::string &carpetaAplicacion() const { return carpeta_; }
    const AbrirAlmacen &abrirAlmacen() const { return abrirAlmacen_; }
    PanelEventosEditor *panelEventos() const { return panelEventos_; }
    VentanaErrores *mensajes() const { return mensajes_; }
    wxTextCtrl *cajaBuscar() const { return cajaBuscar_; }
    wxButton *botonAplicar() const { return botonAplicar_; }
    int ambito() const { return ambito_; }
    DialBuscarReemplazar *dialBuscar() const { return dialBuscar_; }
    bool haySeleccion() const;

    // ---- Preferences applied to the control ----
    void aplicarColores();
    void aplicarFuenteEditor();
    // Re-reads the store over the current preferences and applies colours and font.
    void recargarOpcionesEditor();

    // ---- Building blocks the toggles use ----
    void aplicarNumerosLinea();
    void crearBarraEstado();
    void crearBarraHerramientas();
    void quitarBarraHerramientas();
    void actualizarComandosEdicion(bool desdeControl);

private:
    AnfitrionScript &anfitrion_;
    const std::string carpeta_;
    AbrirAlmacen abrirAlmacen_;
    wxAuiManager gestorPaneles_;
    EditorQx *control_ = nullptr;
    PanelEventosEditor *panelEventos_ = nullptr;
    VentanaErrores *mensajes_ = nullptr;
    wxToolBar *barraHerramientas_ = nullptr;
    wxToolBar *filaControles_ = nullptr;  // the quick search and "Ap&licar", docked under the tools
    wxTextCtrl *cajaBuscar_ = nullptr;
    wxBitmapButton *botonBuscar_ = nullptr;
    wxButton *botonAplicar_ = nullptr;
    wxMenu *menuEditar_ = nullptr;
    wxMenu *menuVer_ = nullptr;
    OpcionesEditor opciones_;
    AsistenteCodigo asistente_;

    // The loaded scope. The records are checked against the book before each use, so a
    // page or object removed meanwhile counts as no record.
    int ambito_ = AMBITO_LIBRO;
    RegistroPagina *registroPagina_ = nullptr;
    RegistroObjeto *registroObjeto_ = nullptr;
    std::string paginaListas_;        // page the completion lists were last rebuilt for
    std::string nombrePaginaActual_;  // current page as the main window last said
    bool reconstruirListas_ = true;
    std::string textoTemporal_;       // what "tempScript" was last given
    bool avisadoPerdida_ = false;     // the author was told of characters CP1252 cannot hold
    bool actualizacionPendiente_ = false;
    std::array<int, 7> estadosComandos_{-1, -1, -1, -1, -1, -1, -1};  // last states given to the edit commands
    int lineaActual_ = 0;
    int lineaAnterior_ = -1;
    GeometriaEditor geometria_;
    bool geometriaPendiente_ = true;

    // ventana_editor.cpp
    void crearMenus();
    void crearPaneles();
    void anclarFilaControles();
    void configurarControl();
    void cargarMetadatos();
    void conectarEventos();
    void ponerGeometria();

    // ventana_editor_script.cpp
    RegistroPagina *paginaVigente() const;
    RegistroObjeto *objetoVigente() const;
    void reconstruirListas();
    void escribirTempScript();
    void alCerrar(wxCloseEvent &evento);
    void alPulsarTecla(wxKeyEvent &evento);
    void abrirFichero();
    void guardarComo();
    void comentar();
    void quitarComentario();
    void nuevoScript();
    void mostrarManual();
    void alternarBarraHerramientas();
    void alternarEspacios(wxCommandEvent &evento);
    void alternarFinesLinea(wxCommandEvent &evento);
    bool preguntarSiGuardar(bool conCancelar, bool *cancelado);
    void mostrarPanel(const char *nombre, bool mostrar);
    bool panelVisible(const char *nombre);
    void estEstado(const char *texto);

    // ventana_editor_busqueda.cpp
    DialBuscarReemplazar *dialBuscar_ = nullptr;  // the newest find and replace dialog
    void abrirBuscarReemplazar();
    void buscarSiguiente();
    void alSoltarEnCajaBuscar();
    void abrirPreferencias();
    void autoformatear();

    // ventana_editor_escritura.cpp
    CursorCodigo cursorActual(std::string &antes, std::string &despues);
    void alAgregarCaracter(wxStyledTextEvent &evento);
    bool alActualizarControl();
    void mostrarPosicion();
    void alActivar(wxActivateEvent &evento);
    void alPulsarRaton(wxMouseEvent &evento);
    void sangrarNuevaLinea(int tecla);
    void sangrarTrasApertura(int tecla);
    void ajustarCierreBloque();
    void ejecutarTriggers();
    void mostrarLista(const ListaCompletar &lista);
    void reaccionarAyuda(const ReaccionAyuda &r);
    void completarCodigo();
    void aumentarSangria();
    void disminuirSangria();
    void irALinea();
    void ayudaRapida();
    void alternarPanelEventos();
    void alternarNumerosLineaMenu();
    void alternarNumerosLineaHerramienta();
    void alternarAutocompletarMenu();
    void alternarAutocompletarHerramienta();
    void alternarBarraEstado();
};
