#include "editor/shell/ventana_principal.h"

#include <wx/icon.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "editor/behaviour/editor_iconico.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/copia_runtime.h"
#include "editor/editing/edicion.h"
#include "editor/editing/publicacion_libro.h"
#include "editor/shell/barras.h"
#include "editor/shell/disposicion.h"
#include "editor/shell/explorador.h"
#include "engine/host.h"
#include "objects/tipos.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "player/texto_wx.h"

VentanaPrincipal *ventanaPrincipal = nullptr;

namespace {

// The tool windows and panes in the order the window makes them.
const FabricaVentana kVentanas[] = {
    {"encuadernar", &VentanaPrincipal::crearVentanaExportar},
    {"mensajes", &VentanaPrincipal::crearVentanaErrores},
    {"propiedades", &VentanaPrincipal::crearRejillaPropiedades},
    {"barra de objetos", &VentanaPrincipal::crearBarraObjetos},
    {"explorador", &VentanaPrincipal::crearExplorador},
    {"lienzo", &VentanaPrincipal::crearLienzo},
    {"paneles", &VentanaPrincipal::colocarPaneles},
    {"recursos", &VentanaPrincipal::crearVentanasRecursos},
    {"variables", &VentanaPrincipal::crearEditorVariables},
    {"comportamiento", &VentanaPrincipal::crearEditorIconico},
    {"editor de script", &VentanaPrincipal::crearEditorScript},
    {"edicion", &VentanaPrincipal::crearEdicion},
};

constexpr long kEstiloDialogo = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT;
const wxColour kFondoContenedor(112, 112, 112);
const wxColour kTextoRejilla(30, 34, 100);

// The six panes, in the order they are added. Every pane but the toolbar's is an ordinary
// one (caption bar with a close button, resizable, can float and move); all start shown.
struct PanelPrincipal {
    const char *nombre;
    const char *titulo;
    wxWindow *(*ventana)(VentanaPrincipal &v);
    int lado;                // wxAUI_DOCK_*
    bool barra;              // the toolbar pane: gripper, no caption, not resizable, row 1, layer 10
    bool soloLados;          // cannot dock top or bottom
};

const PanelPrincipal kPaneles[] = {
    {"PanelBarraDeHerramientas", "Barra de herramientas", [](VentanaPrincipal &v) -> wxWindow * { return v.barraHerramientas; },
     wxAUI_DOCK_TOP, true, false},
    {"barraDeObjetos", "", [](VentanaPrincipal &v) -> wxWindow * { return v.barraObjetos; }, wxAUI_DOCK_RIGHT, false,
     true},
    {"exploradorDeLibro", "Explorador de libro", [](VentanaPrincipal &v) -> wxWindow * { return v.explorador; },
     wxAUI_DOCK_LEFT, false, true},
    {"editorDePropiedades", "Propiedades", [](VentanaPrincipal &v) -> wxWindow * { return v.rejillaPropiedades; },
     wxAUI_DOCK_LEFT, false, true},
    {"Proyector", "", [](VentanaPrincipal &v) -> wxWindow * { return v.panelCentral; }, wxAUI_DOCK_CENTRE, false,
     true},
    {"Salida Errores", "Mensajes", [](VentanaPrincipal &v) -> wxWindow * { return v.ventanaErrores; },
     wxAUI_DOCK_BOTTOM, false, false},
};

wxAuiPaneInfo infoPanel(const PanelPrincipal &p) {
    wxAuiPaneInfo info;
    info.Name(aWx(p.nombre)).Caption(aWx(p.titulo)).Direction(p.lado);
    if (p.barra) info.ToolbarPane().Row(1).Layer(10).Gripper().LeftDockable(false).RightDockable(false);
    if (p.soloLados) info.TopDockable(false).BottomDockable(false);
    return info;
}

}  // namespace

VentanaPrincipal::VentanaPrincipal(const wxString &titulo, const wxPoint &posicion, const wxSize &tamano, long estilo)
    : wxFrame(nullptr, wxID_ANY, titulo, posicion, tamano, estilo, wxASCII_STR("frame")) {
    ::ventanaPrincipal = this;
    publicacion = std::make_unique<PublicacionLibro>(*this);
    crearMenus();
    crearBarraHerramientas();
    actualizarHerramientas(HERRAMIENTAS_SIN_LIBRO);
    crearBarraEstado();
    textoEstado = textoVersion;
    mostrarEstado();
    for (const FabricaVentana &f : kVentanas) (this->*f.crear)();
    const wxBitmap imagen = iconoMenu("recursos/tarvo");
    if (imagen.IsOk()) {
        wxIcon icono;
        icono.CopyFromBitmap(imagen);
        SetIcon(icono);
    }
    estModificado(false);

    dialogos_ = std::make_unique<Dialogos>();
    receptorAnterior_ = conectarReceptorMensajes(
        [this](ClaseMensaje clase, const char *texto) { alMensajeLibro(clase, texto); });
    sesion.cambios().conectar([this](const Cambio &cambio) { alCambioLibro(cambio); });
    // Every book saved in its folder goes first in the recent list.
    avisoAnterior_ = conectarAvisoLibroGuardado([this](const char *ruta) {
        agregarLibroReciente(recientes.fichero, ruta);
        refrescarMenuRecientes(recientes);
    });
    // Every command, from the menus, both toolbars and the popup menus, goes through the
    // command table.
    Bind(wxEVT_MENU, &VentanaPrincipal::alComando, this);
    Bind(wxEVT_SIZE, &VentanaPrincipal::alCambiarTamano, this);
    Bind(wxEVT_AUI_PANE_CLOSE, &VentanaPrincipal::alCerrarPanel, this);
    Bind(wxEVT_CLOSE_WINDOW, &VentanaPrincipal::alCerrarVentana, this);
}

VentanaPrincipal::~VentanaPrincipal() {
    sesion.cambios().conectar(nullptr);
    // A preview still running keeps running; the editor no longer reads it.
    publicacion.reset();
    eliminarCopiaRuntime(estado.carpetaLibroAbierto);
    edicion.reset();
    conectarReceptorMensajes(receptorAnterior_);
    conectarAvisoLibroGuardado(avisoAnterior_);
    gestorPaneles.UnInit();
    delete menuContextual;
    // The canvas is the session's view and leaves it as it goes: it goes here, while the
    // session lives, not with the other children after this window's members.
    if (lienzo) lienzo->Destroy();
    lienzo = nullptr;
    if (::ventanaPrincipal == this) ::ventanaPrincipal = nullptr;
}

// ---- Tool windows and panes ----

void VentanaPrincipal::crearVentanaErrores() {
    ventanaErrores = new VentanaErrores(this, wxID_ANY, wxDefaultPosition, wxSize(300, 90));
}

void VentanaPrincipal::crearRejillaPropiedades() {
    rejillaPropiedades = new wxPropertyGrid(this, ID_REJILLA_PROPIEDADES, wxPoint(0, 400), wxSize(200, 100),
                                            wxPG_TOOLTIPS, wxASCII_STR("wxPropertyGrid"));
    rejillaPropiedades->SetCellTextColour(kTextoRejilla);
}

void VentanaPrincipal::crearBarraObjetos() {
    barraObjetos = new BarraObjetos(this, ID_BARRA_OBJETOS, wxPoint(500, 100), wxSize(600, 20));
    habilitarBarraObjetos(false);
}

void VentanaPrincipal::crearExplorador() {
    explorador = new ExploradorLibro(this, ID_EXPLORADOR_LIBRO, wxPoint(0, 50), wxSize(160, 300));
    explorador->Bind(wxEVT_TREE_SEL_CHANGED, &VentanaPrincipal::alSeleccionarNodo, this);
    explorador->Bind(wxEVT_TREE_KEY_DOWN, &VentanaPrincipal::alPulsarTeclaExplorador, this);
    explorador->Bind(wxEVT_TREE_BEGIN_DRAG, &VentanaPrincipal::alIniciarArrastre, this);
    explorador->Bind(wxEVT_TREE_END_DRAG, &VentanaPrincipal::alSoltarNodo, this);
}

void VentanaPrincipal::crearLienzo() {
    panelCentral = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                               wxASCII_STR("panel"));
    contenedorLienzo = new wxScrolledWindow(panelCentral, wxID_ANY, wxPoint(0, 0), wxSize(800, 600),
                                            wxHSCROLL | wxVSCROLL | wxALWAYS_SHOW_SB, wxASCII_STR("panel"));
    contenedorLienzo->SetBackgroundColour(kFondoContenedor);
    {
        // The application registered the image handlers already; the toolkit's notes about
        // registering them again are not for the author.
        wxLogNull sinAvisos;
        iniciarReproductor();
    }
    lienzo = new Proyector(contenedorLienzo, sesion, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
    lienzo->estFabricaObjetos(crearObjetoDeRegistro);
    // No book is open: nothing to show until one is.
    lienzo->Hide();
    // The container fills the centre pane whenever the pane changes size.
    panelCentral->Bind(wxEVT_SIZE, &VentanaPrincipal::alCambiarTamanoPanelCentral, this);
}

void VentanaPrincipal::colocarPaneles() {
    gestorPaneles.SetManagedWindow(this);
    for (const PanelPrincipal &p : kPaneles) gestorPaneles.AddPane(p.ventana(*this), infoPanel(p));
    gestorPaneles.Update();
}

void VentanaPrincipal::crearEditorIconico() {
    editorIconico = new EditorIconico(this, *this, 1, wxDefaultPosition, wxDefaultSize, kEstiloDialogo);
    editorIconico->Hide();
}

// ---- Layout ----

void VentanaPrincipal::centrarProyector() {
    if (!lienzo || !contenedorLienzo) return;
    lienzo->SetSize(wxSize(estado.anchoPagina, estado.altoPagina));
    contenedorLienzo->SetScrollbars(PIXELES_POR_UNIDAD, PIXELES_POR_UNIDAD, estado.anchoPagina / PIXELES_POR_UNIDAD,
                                    estado.altoPagina / PIXELES_POR_UNIDAD, 0, 0);
    const wxSize contenedor = contenedorLienzo->GetSize(), tamanoLienzo = lienzo->GetSize();
    const ColocacionLienzo c = colocarLienzo(contenedor.x, contenedor.y, tamanoLienzo.x, tamanoLienzo.y,
                                             estado.anchoPagina, estado.altoPagina);
    lienzo->Move(c.x, c.y);
    lienzo->SetBackgroundColour(*wxWHITE);
}

void VentanaPrincipal::mostrarEstado() {
    if (!barraEstado) return;
    const wxString texto = aWx(textoEstado);
    if (barraEstado->GetStatusText(0) != texto) barraEstado->SetStatusText(texto, 0);
}

void VentanaPrincipal::crearBarraEstado() {
    barraEstado = CreateStatusBar(1, wxSTB_SIZEGRIP, ID_BARRA_ESTADO, wxASCII_STR("status_line"));
    SendSizeEvent();
}

void VentanaPrincipal::quitarBarraEstado() {
    wxStatusBar *barra = barraEstado;
    barraEstado = nullptr;
    SetStatusBar(nullptr);
    barra->Destroy();
    SendSizeEvent();
}

void VentanaPrincipal::crearBarraHerramientas() {
    if (!barraHerramientas) barraHerramientas = new BarraHerramientas(this, ID_BARRA_HERRAMIENTAS);
}

void VentanaPrincipal::habilitarBarraObjetos(bool habilitar) { barraObjetos->Enable(habilitar); }

void VentanaPrincipal::alCambiarTamano(wxSizeEvent &evento) {
    // The docking manager has laid the panes out for the new size already.
    centrarProyector();
    evento.Skip();
}

void VentanaPrincipal::alCambiarTamanoPanelCentral(wxSizeEvent &evento) {
    if (contenedorLienzo) contenedorLienzo->SetSize(panelCentral->GetSize());
    evento.Skip();
}

// ---- "&Ver" ----

void VentanaPrincipal::alternarBarraEstado(wxCommandEvent &) {
    if (barraEstado)
        quitarBarraEstado();
    else
        crearBarraEstado();
    barraMenus->Check(ID_BARRA_ESTADO, barraEstado != nullptr);
}

void VentanaPrincipal::alternarPanel(wxCommandEvent &evento) {
    const PanelConmutable *p = panelDeComando(evento.GetId());
    if (!p) return;
    wxAuiPaneInfo &panel = gestorPaneles.GetPane(aWx(p->nombre));
    if (!panel.IsOk()) return;
    const bool mostrar = !panel.IsShown();
    panel.Show(mostrar);
    barraMenus->Check(p->idComando, mostrar);
    textoEstado = mostrar ? p->textoVisible : p->textoOculto;
    mostrarEstado();
    gestorPaneles.Update();
    centrarProyector();
}

void VentanaPrincipal::alCerrarPanel(wxAuiManagerEvent &evento) {
    const wxAuiPaneInfo *panel = evento.GetPane();
    if (panel)
        if (const PanelConmutable *p = panelDeNombre(deWx(panel->name).c_str())) barraMenus->Check(p->idComando, false);
    // The manager hides the pane once this handler returns; the canvas is centred in the
    // layout that follows.
    CallAfter([this] { centrarProyector(); });
    evento.Skip();
}

// ---- Leaving ----

void VentanaPrincipal::salir(wxCommandEvent &) {
    // An open book is closed first, which may ask; when the author keeps it, nothing more.
    if (estado.libroAbierto) {
        ejecutarComando(ID_CERRAR);
        if (estado.libroAbierto) return;
    }
    Destroy();
}

void VentanaPrincipal::alCerrarVentana(wxCloseEvent &evento) {
    wxCommandEvent salida(wxEVT_MENU, ID_SALIR);
    salir(salida);
    if (IsBeingDeleted()) return;
    // The author kept the book: the window stays, unless the close cannot be refused.
    if (evento.CanVeto())
        evento.Veto();
    else
        Destroy();
}

// ---- The behaviour editor's host and the book model's reports ----

RegistroLibro *VentanaPrincipal::libroAbierto() {
    return estado.libroAbierto ? &sesion.libro() : nullptr;
}

void VentanaPrincipal::actualizarEditorIconico() {
    if (editorIconico && editorIconico->IsShown()) editorIconico->actualizar();
}

// Without a book there is no behaviour to show: the commands do nothing (their menus are
// off then; a key that still arrives finds nothing to open).

void VentanaPrincipal::mostrarComportamientoPagina(wxCommandEvent &) {
    if (!estado.libroAbierto) return;
    estado.objetoActual = nullptr;
    if (lienzo) lienzo->Refresh();
    actualizarMenus(ESTADO_PAGINA);
    actualizarHerramientas(HERRAMIENTAS_PAGINA);
    editorIconico->Show();
    editorIconico->actualizar();
    editorIconico->CentreOnScreen();
}

void VentanaPrincipal::mostrarComportamientoObjeto(wxCommandEvent &) {
    if (!estado.libroAbierto) return;
    editorIconico->Show();
    editorIconico->actualizar();
    editorIconico->CentreOnScreen();
}

// ---- The script editor's host ----

wxWindow *VentanaPrincipal::ventanaPrincipal() { return this; }

void VentanaPrincipal::alMensajeLibro(ClaseMensaje clase, const char *texto) {
    if (clase == ClaseMensaje::ErrorLectura) {
        // A load writes its reader's lines once it has ended; these follow them.
        if (cargando_)
            erroresLectura_ += std::string(texto) + "\n";
        else if (ventanaErrores)
            ventanaErrores->agregarMensaje(texto, colorMensajeError(), true, false);
        return;
    }
    mostrarError(texto);
}

void VentanaPrincipal::alCambioLibro(const Cambio &cambio) {
    if (cambio.clase == ClaseCambio::Libro) {
        CallAfter([this] { mostrarPaginaActual(); });
        return;
    }
    if (!estado.paginaActual || cambio.pagina != estado.paginaActual) return;
    const int n = sesion.libro().buscarPagina(estado.paginaActual->nombre.c_str());
    if (n > 0) sesion.navegador().irAPagina(n, 0, 0, 0);
}
