// The script editor window: building, menus, toolbar, status bar, panes, and the code
// control's set-up with the metadata run.
#include "editor/script/ventana_editor.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "editor/script/almacen_wx.h"
#include "editor/behaviour/imagenes_editor.h"
#include "editor/script/editor_qx.h"
#include "editor/script/ejecucion_metadatos.h"
#include "editor/script/fuentes_wx.h"
#include "editor/script/panel_eventos.h"
#include "player/texto_wx.h"
#include "editor/shell/ventana_errores.h"
#include "engine/text.h"

namespace {

// How long the metadata run may take before it is ended.
constexpr int kLimiteMetadatosMs = 10000;

// The values index both the titles below and the array of menus in crearMenus, so their order is
// the order on the menu bar. NUM_MENUS must stay last.
enum Menu { ARCHIVO, EDITAR, VER, HERRAMIENTAS, AYUDA, NUM_MENUS };

const char *const kTitulosMenus[NUM_MENUS] = {"&Archivo", "&Editar", "&Ver", "&Herramientas", "Ayu&da"};

// Check items of "&Ver": built checked, unchecked, or from a preference.
enum Marca { SIN_MARCA, MARCADO, DESMARCADO, MARCA_NUMEROS, MARCA_AUTOCOMPLETAR };

// One row of a menu. Rows are appended in table order, so their order within a menu is what the
// user sees.
struct FilaMenu {
    Menu menu;
    const char *etiqueta;  // null: a separator
    const char *ayuda;
    int id;
    const char *imagen;  // null: none
    Marca marca;
};

// The row with this id is built as a submenu from its own table instead of as a command.
constexpr int kSubmenuConvertir = ID_CONVERTIR;

// The text after "\t" in a label is the shortcut the toolkit binds to the item. Labels and help
// are CP1252 and pass through wx() before use; the ids are the ones conectarEventos binds.
const FilaMenu kMenus[] = {
    {ARCHIVO, "&Abrir...\tCtrl-A", "Carga un fichero", wxID_OPEN, "recursos/abrir", SIN_MARCA},
    {ARCHIVO, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {ARCHIVO, "&Aplicar...\tCtrl-P", "Aplica los cambios", ID_APLICAR, "recursos/aplicar", SIN_MARCA},
    {ARCHIVO, "&Guardar como...\tCtrl-G", "Guardar a un fichero", ID_GUARDAR_COMO, "recursos/guardarcomo", SIN_MARCA},
    {ARCHIVO, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {ARCHIVO, "&Salir...\tAlt-F4", "Salida del editor", ID_SALIR, "recursos/salir", SIN_MARCA},

    {EDITAR, "&Deshacer...\tCtrl-Z", "Deshacer la última operación realiza"_cp, ID_DESHACER, "recursos/undo", SIN_MARCA},
    {EDITAR, "&Rehacer...\tCtrl-Y", "Rehacer la última operación deshecha"_cp, ID_REHACER, "recursos/redo", SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "Cor&tar...\tCtrl-X", "Despalza el texto selccionado al portapapeles", ID_CORTAR, "recursos/cortar", SIN_MARCA},
    {EDITAR, "&Copiar...\tCtrl-C", "Copia el texto selccionado al portapapeles", ID_COPIAR, "recursos/copiar", SIN_MARCA},
    {EDITAR, "&Pegar...\tCtrl-V", "Pega el texto del portapapeles", ID_PEGAR, "recursos/pegar", SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "&Buscar y reemplazar...\tCtrl-B", "Busca y reemplza texto en el editor", ID_BUSCAR_REEMPLAZAR,
     "recursos/exploradorlib", SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "C&onvertir a", "", kSubmenuConvertir, nullptr, SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "&Ir a línea...\tCtrl-I"_cp, "Busca la línea indicada"_cp, ID_IR_A_LINEA, "recursos/ir_lin", SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "&Aumentar identación...\tTab"_cp, "Aumenta la identación del texto"_cp, ID_AUMENTAR_SANGRIA,
     "recursos/a_iden", SIN_MARCA},
    {EDITAR, "Di&sminuir identación...\tShift-Tab"_cp, "Disminuye la identación del texto"_cp, ID_DISMINUIR_SANGRIA,
     "recursos/d_iden", SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "Se&leccionar todo...\tCtrl-E", "Selecciona todo el texto", ID_SELECCIONAR_TODO, nullptr, SIN_MARCA},
    {EDITAR, "Seleccio&nar línea"_cp, "Slecciona la línea actual"_cp, ID_SELECCIONAR_LINEA, nullptr, SIN_MARCA},
    {EDITAR, "Borrar to&do", "Borra todo el contenido de la ventana", ID_BORRAR_TODO, nullptr, SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "Completar Código...\tCtrl-space"_cp, "Muestra la lista de autocompletamiento", ID_COMPLETAR,
     "recursos/autocom", SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "Comentar...\tCtrl-Shift-C", "Comenta en el código seleccionado"_cp, ID_COMENTAR, nullptr, SIN_MARCA},
    {EDITAR, "Quitar comentario...\tCtrl-Shift-X", "Comenta en el código seleccionado"_cp, ID_QUITAR_COMENTARIO, nullptr,
     SIN_MARCA},
    {EDITAR, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {EDITAR, "Autoformato de código...\tCtrl-Shift-F"_cp, "Establece formato al código"_cp, ID_AUTOFORMATO, nullptr,
     SIN_MARCA},

    {VER, "Barra de herramientas", "Activa o desactiva la barra de herramientas", ID_BARRA_HERRAMIENTAS, nullptr, MARCADO},
    {VER, "Barra de estado", "Activa o desactiva la barra de estado", ID_BARRA_ESTADO, nullptr, MARCADO},
    {VER, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {VER, "Números de línea"_cp, "Activa o desactiva los números de línea"_cp, ID_NUMEROS_LINEA, nullptr, MARCA_NUMEROS},
    {VER, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {VER, "Autocompletar palabras clave", "Activa o desactiva la lista de autocompletar palabras clave", ID_AUTOCOMPLETAR,
     nullptr, MARCA_AUTOCOMPLETAR},
    {VER, nullptr, nullptr, 0, nullptr, SIN_MARCA},
    {VER, "Espacios", "Activa o desactiva las marcas de espacio", ID_ESPACIOS, nullptr, DESMARCADO},
    {VER, "Marcas de fin de línea"_cp, "Activa o desactiva las marcas de fin de línea"_cp, ID_FINES_LINEA, nullptr,
     DESMARCADO},

    {HERRAMIENTAS, "&Opciones del editor", "Muestra el diálogo de opciones"_cp, ID_PREFERENCIAS, "recursos/prop",
     SIN_MARCA},

    {AYUDA, "&Acerca de...\tF11", "Muestra la ventana de acerca de", ID_ACERCA_DE, "recursos/acercade", SIN_MARCA},
    {AYUDA, "&Manual de referencia...\tF1", "Muestra el manual de referencia del lenguaje", ID_MANUAL, "recursos/ayuda",
     SIN_MARCA},
    {AYUDA, "Ayuda ráp&ida...\tCtrl-F1"_cp, "Muestra ayuda sobre la palabra seleccionada", ID_AYUDA_RAPIDA,
     "recursos/palab_ayuda", SIN_MARCA},
};

// Each row here must name an image: unlike the main rows, these are not tested for a null one
// before the file name is built.
const FilaMenu kSubmenuConvertirFilas[] = {
    {EDITAR, "Ma&yúscula"_cp, "Convierte el texto seleccionado a mayúscula"_cp, ID_MAYUSCULAS, "recursos/conv_a_may",
     SIN_MARCA},
    {EDITAR, "Minú&scula"_cp, "Convierte el texto seleccionado a minúscula"_cp, ID_MINUSCULAS, "recursos/conv_a_min",
     SIN_MARCA},
};

// Toolbar tools (separators have id 0).
struct FilaHerramienta {
    int id;
    const char *imagen;
    const char *ayuda;
    wxItemKind tipo;
};

// A row whose kind is wxITEM_SEPARATOR is recognised by that kind and not by its id. The three
// check tools take their first state from the preferences once all tools are added.
const FilaHerramienta kHerramientas[] = {
    {wxID_OPEN, "recursos/abrir", "Abrir fichero", wxITEM_NORMAL},
    {ID_GUARDAR_COMO, "recursos/guardarcomo", "Guarda a un fichero", wxITEM_NORMAL},
    {0, nullptr, nullptr, wxITEM_SEPARATOR},
    {ID_DESHACER, "recursos/undo", "Deshacer", wxITEM_NORMAL},
    {ID_REHACER, "recursos/redo", "Rehacer", wxITEM_NORMAL},
    {0, nullptr, nullptr, wxITEM_SEPARATOR},
    {ID_COPIAR, "recursos/copiar", "Copiar", wxITEM_NORMAL},
    {ID_CORTAR, "recursos/cortar", "Cortar", wxITEM_NORMAL},
    {ID_PEGAR, "recursos/pegar", "Pegar", wxITEM_NORMAL},
    {0, nullptr, nullptr, wxITEM_SEPARATOR},
    {ID_BUSCAR_REEMPLAZAR, "recursos/buscar2", "Activa el diálogo de búsqueda y reemplazo"_cp, wxITEM_NORMAL},
    {ID_AYUDA_RAPIDA, "recursos/palab_ayuda", "Muestra ayuda sobre la palabra seleccionada", wxITEM_NORMAL},
    {0, nullptr, nullptr, wxITEM_SEPARATOR},
    {ID_HERRAMIENTA_NUMEROS, "recursos/ver_num_lin", "Muestra u oculta los números de líneas"_cp, wxITEM_CHECK},
    {ID_HERRAMIENTA_AUTOCOMPLETAR, "recursos/mostrar_autoc", "Activa o desactiva el autocompletamiento", wxITEM_CHECK},
    {ID_PANEL_EVENTOS, "recursos/event", "Muestra y oculta  el panel de eventos", wxITEM_CHECK},
    {0, nullptr, nullptr, wxITEM_SEPARATOR},
};

// Null is turned into "", so a row without text can be passed as it is.
wxString wx(const char *cp1252) { return aWx(cp1252 ? cp1252 : ""); }

// A picture of the application folder at the given side, or none when its file is missing
// (a menu item or a completion image then has no picture).
wxBitmap imagenOpcional(const std::string &carpeta, const char *nombre, int lado) {
    // The file is tested first, so a missing picture gives an empty bitmap, which callers
    // recognise with IsOk().
    return wxFileExists(aWx(carpeta + nombre)) ? cargarImagenEditor(carpeta, nombre, lado, lado) : wxBitmap();
}

}  // namespace

const char *const PANEL_EVENTOS = "Lista de eventos";
const char *const PANEL_MENSAJES = "Salida Errores";

// The order of the steps matters. The preferences are read before the menus and the toolbar, whose
// check marks come from them. aplicarNumerosLinea needs the menu bar, the toolbar and the control;
// crearPaneles needs the control and the row of the quick search; the events are connected once
// all of these exist. The stored geometry is only read here and is applied when the window is
// shown. An empty `abrirAlmacen` selects the toolkit's configuration file.
VentanaParaEditor::VentanaParaEditor(wxWindow *padre, AnfitrionScript &anfitrion, AbrirAlmacen abrirAlmacen)
    : wxFrame(padre, 1, wx("ZSEditor"), wxDefaultPosition, wxSize(600, 400),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT,
              wx("frame")),
      anfitrion_(anfitrion),
      carpeta_(anfitrion.carpetaAplicacion()),
      abrirAlmacen_(abrirAlmacen ? std::move(abrirAlmacen) : AbrirAlmacen(abrirAlmacenWx)) {
    gestorPaneles_.SetFlags(wxAUI_MGR_DEFAULT);
    geometria_ = leerGeometriaEditor(abrirAlmacen_);
    leerOpcionesEditor(abrirAlmacen_, opciones_);
    crearMenus();
    crearBarraHerramientas();
    control_ = new EditorQx(this, ID_CONTROL_CODIGO, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxSUNKEN_BORDER);
    control_->SetFocus();
    aplicarNumerosLinea();
    crearPaneles();
    configurarControl();
    reconstruirListas_ = true;
    crearBarraEstado();
    conectarEventos();
    estEstado("Listo");
}

// The pane manager hooks itself into the frame it manages and must be detached before the frame is
// destroyed.
VentanaParaEditor::~VentanaParaEditor() { gestorPaneles_.UnInit(); }

// Builds the five menus from the tables, then hands them to the menu bar, which owns them from
// then on.
void VentanaParaEditor::crearMenus() {
    wxMenu *menus[NUM_MENUS];
    for (wxMenu *&m : menus) m = new wxMenu();
    auto agregar = [this](wxMenu *menu, const FilaMenu &f) {
        if (!f.etiqueta) {
            menu->AppendSeparator();
            return;
        }
        // Each row of the submenu is a plain command; the parent row's help text is not used.
        if (f.id == kSubmenuConvertir) {
            wxMenu *sub = new wxMenu();
            for (const FilaMenu &s : kSubmenuConvertirFilas) {
                wxMenuItem *item = new wxMenuItem(sub, s.id, wx(s.etiqueta), wx(s.ayuda));
                if (wxBitmap b = imagenOpcional(carpeta_, s.imagen, 16); b.IsOk()) item->SetBitmap(b);
                sub->Append(item);
            }
            menu->Append(f.id, wx(f.etiqueta), sub);
            return;
        }
        // A row with any mark becomes a check item, even one that starts unchecked, since its kind
        // cannot be left to be decided later.
        wxItemKind tipo = f.marca == SIN_MARCA ? wxITEM_NORMAL : wxITEM_CHECK;
        wxMenuItem *item = new wxMenuItem(menu, f.id, wx(f.etiqueta), wx(f.ayuda), tipo);
        if (f.imagen)
            if (wxBitmap b = imagenOpcional(carpeta_, f.imagen, 16); b.IsOk()) item->SetBitmap(b);
        menu->Append(item);
        // With numerosLinea false, a MARCA_NUMEROS row starts unchecked; a DESMARCADO row matches
        // none of the cases and gives false too.
        bool marcado = f.marca == MARCADO || (f.marca == MARCA_NUMEROS && opciones_.numerosLinea) ||
                       (f.marca == MARCA_AUTOCOMPLETAR && opciones_.autocompletar);
        if (tipo == wxITEM_CHECK) item->Check(marcado);
    };
    for (const FilaMenu &f : kMenus) agregar(menus[f.menu], f);
    // These two menus are kept as plain pointers; the menu bar remains their owner.
    menuEditar_ = menus[EDITAR];
    menuVer_ = menus[VER];
    wxMenuBar *barra = new wxMenuBar();
    for (int m = 0; m < NUM_MENUS; ++m) barra->Append(menus[m], wx(kTitulosMenus[m]));
    SetMenuBar(barra);
}

// Builds the tools and the row of the quick search together. It runs in the constructor and can
// run again after quitarBarraHerramientas, so it must cope both with a window still under
// construction and with one already in use. A toolbar that exists is left alone.
void VentanaParaEditor::crearBarraHerramientas() {
    if (barraHerramientas_) return;
    barraHerramientas_ = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, wxID_ANY, wx("toolbar"));
    barraHerramientas_->SetMargins(2, 2);
    barraHerramientas_->SetToolBitmapSize(wxSize(20, 20));
    for (const FilaHerramienta &h : kHerramientas) {
        if (h.tipo == wxITEM_SEPARATOR) {
            barraHerramientas_->AddSeparator();
            continue;
        }
        // Unlike the menus, the tools load their picture without testing for the file first. The
        // label is empty; only the short help carries text.
        barraHerramientas_->AddTool(h.id, wxString(), cargarImagenEditor(carpeta_, h.imagen, 20, 20), wx(h.ayuda),
                                    h.tipo);
    }
    // The tools start from the preferences and not from the menu marks. aplicarNumerosLinea later
    // reads the numbers tool back, so this state decides what it applies.
    barraHerramientas_->ToggleTool(ID_HERRAMIENTA_NUMEROS, opciones_.numerosLinea);
    barraHerramientas_->ToggleTool(ID_HERRAMIENTA_AUTOCOMPLETAR, opciones_.autocompletar);
    barraHerramientas_->ToggleTool(ID_PANEL_EVENTOS, opciones_.verPanelEventos != 0);
    // While the script of the book is being edited the events tool is disabled. During
    // construction the control is still null and this step is skipped.
    if (ambito_ == AMBITO_LIBRO && control_) barraHerramientas_->EnableTool(ID_PANEL_EVENTOS, false);
    barraHerramientas_->Realize();

    // The quick search and "Ap&licar" go on a row of their own under the tools: with this
    // toolkit's metrics the tools alone take most of the window's default width, and
    // whatever passed its edge was cut off.
    filaControles_ = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER, wx("toolbar"));
    filaControles_->SetMargins(2, 2);
    cajaBuscar_ = new wxTextCtrl(filaControles_, ID_CAJA_BUSCAR, wxString(), wxDefaultPosition, wxSize(60, 20), 0,
                                 wxDefaultValidator, wx("text"));
    cajaBuscar_->SetToolTip(wx("Especifique texto a buscar"));
    filaControles_->AddControl(cajaBuscar_);
    botonBuscar_ = new wxBitmapButton(filaControles_, ID_BOTON_BUSCAR, cargarImagenEditor(carpeta_, "recursos/bhbuscar", 16, 16),
                                      wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator, wx("button"));
    botonBuscar_->SetToolTip(wx("Busqueda de texto desde el cursor hacia abajo"));
    filaControles_->AddControl(botonBuscar_);
    filaControles_->AddSeparator();
    botonAplicar_ = new wxButton(filaControles_, ID_APLICAR, wx("Ap&licar"), wxDefaultPosition, wxSize(50, 20), 0,
                                 wxDefaultValidator, wx("button"));
    botonAplicar_->SetToolTip(wx("Aplica los cambios"));
    filaControles_->AddControl(botonAplicar_);
    filaControles_->Realize();
    // Built with the window, the row is docked with the other panes (crearPaneles).
    if (gestorPaneles_.GetManagedWindow()) {
        // During construction the manager has no window yet, so this branch is skipped and
        // crearPaneles docks the row. On a rebuild it is docked here, and Update() makes the
        // change visible.
        anclarFilaControles();
        gestorPaneles_.Update();
    }
    estadosComandos_.fill(-1);  // the new tools take their states at the next update
    // A new toolbar's controls take their handler and the state of the loaded text.
    cajaBuscar_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent &e) {
        alSoltarEnCajaBuscar();
        e.Skip();
    });
    // GTK keeps the mouse events of a text box on a toolbar from the toolkit's handlers; the
    // box taking the focus (which a click gives it) stands in for the button's release.
    cajaBuscar_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent &e) {
        alSoltarEnCajaBuscar();
        e.Skip();
    });
    // On the first build the control does not exist yet, so the button starts disabled. On a
    // rebuild it follows whether the text has unapplied changes.
    botonAplicar_->Enable(control_ && control_->IsModified());
}

// Docks the row at the top as a fixed strip that cannot be moved, floated or closed. AddPane only
// registers it: the caller has to call Update() afterwards.
void VentanaParaEditor::anclarFilaControles() {
    gestorPaneles_.AddPane(filaControles_, wxAuiPaneInfo().Name(wx("controles")).Top().Gripper(false)
                                               .CaptionVisible(false).CloseButton(false).Floatable(false)
                                               .Movable(false).PaneBorder(false).DockFixed());
}

// Undoes crearBarraHerramientas. The frame is told to forget the toolbar before it is destroyed,
// and the manager to forget the row, because both would otherwise keep a pointer to a dead window.
// The search box and the two buttons are children of the row and go with it, so their pointers are
// cleared as well; code that uses them must allow for null.
void VentanaParaEditor::quitarBarraHerramientas() {
    if (!barraHerramientas_) return;
    SetToolBar(nullptr);
    barraHerramientas_->Destroy();
    barraHerramientas_ = nullptr;
    gestorPaneles_.DetachPane(filaControles_);
    filaControles_->Destroy();
    filaControles_ = nullptr;
    gestorPaneles_.Update();
    cajaBuscar_ = nullptr;
    botonBuscar_ = nullptr;
    botonAplicar_ = nullptr;
}

// Does nothing when a bar is present, so it can be called again to bring back one that was
// removed.
void VentanaParaEditor::crearBarraEstado() {
    if (GetStatusBar()) return;
    wxStatusBar *barra = CreateStatusBar(3, wxSTB_SIZEGRIP, ID_BARRA_ESTADO, wx("status_line"));
    // Shares of the width, so that the state text of the last field shows at any width.
    const int anchos[] = {-3, -3, -2};
    // Negative widths are proportions: of 8 shares the fields take 3, 3 and 2, about 225, 225 and
    // 150 pixels of a 600-pixel bar.
    barra->SetStatusWidths(3, anchos);
    // Makes the frame lay itself out again around the new bar.
    SendSizeEvent();
}

// Hands the code control, the events list, the messages and the quick-search row to the pane
// manager. The managed window is set before any pane is added, and the single Update() at the end
// lays them all out together. The pane names are the constants above, so that a pane can be looked
// up by them.
void VentanaParaEditor::crearPaneles() {
    mensajes_ = new VentanaErrores(this, wxID_ANY, wxDefaultPosition, wxSize(300, 60));
    gestorPaneles_.SetManagedWindow(this);
    gestorPaneles_.AddPane(control_, wxAuiPaneInfo().Name(wx("codigo")).CenterPane().CaptionVisible(false)
                                         .CloseButton(false).Floatable().Movable().PaneBorder(true));
    panelEventos_ = new PanelEventosEditor(this, wxID_ANY, wxDefaultPosition, wxSize(150, 100));
    // Dockable on the right only. It is registered even when the preference hides it, so showing
    // it later needs no new pane.
    gestorPaneles_.AddPane(panelEventos_, wxAuiPaneInfo().Name(wx(PANEL_EVENTOS)).Caption(wx(PANEL_EVENTOS)).Right()
                                              .RightDockable(true).LeftDockable(false).TopDockable(false)
                                              .BottomDockable(false).CaptionVisible(false).CloseButton(false)
                                              .Floatable().Movable().Resizable().PaneBorder(true)
                                              .Show(opciones_.verPanelEventos != 0));
    // Registered hidden; its caption has a close button, unlike that of the events list.
    gestorPaneles_.AddPane(mensajes_, wxAuiPaneInfo().Name(wx(PANEL_MENSAJES)).Caption(wx("Ayuda")).Bottom()
                                          .BottomDockable(true).TopDockable(false).LeftDockable(false)
                                          .RightDockable(false).CaptionVisible(true).CloseButton(true).Floatable()
                                          .Movable().Resizable().PaneBorder(true).Hide());
    if (filaControles_) anclarFilaControles();
    gestorPaneles_.Update();
}

void VentanaParaEditor::configurarControl() {
    EditorQx &c = *control_;
    c.SetTabWidth(4);
    c.SetUseTabs(false);
    c.SetIndent(4);
    c.SetTabIndents(true);
    c.SetBackSpaceUnIndents(true);
    // Copies the default style over every other one, so it must come before any colour, font or
    // bold setting: called later, it would wipe them.
    c.StyleClearAll();

    // The metadata are loaded, then their types completed and the assistant prepared, before the
    // control is given the address of the assistant's sets.
    cargarMetadatos();
    asistente_.meta.completarTipos();
    asistente_.prepararMetadatos();
    c.estConjuntos(&asistente_.conjuntos);

    // The separators are those of the word lists: in "dim?1 if?1" the blank parts the words and
    // "?" introduces the image number. Changing either here without changing the lists would break
    // the completion.
    c.AutoCompSetSeparator(' ');
    c.AutoCompSetTypeSeparator('?');
    c.AutoCompSetAutoHide(true);
    c.AutoCompSetCancelAtStart(true);
    // A list with a single match is not shown: the word is inserted at once.
    c.AutoCompSetChooseSingle(true);
    c.AutoCompSetIgnoreCase(true);
    // Tab accepts the selected word, as a fill-up character does.
    c.AutoCompSetFillUps(wx("\t"));
    // Accepting a word also removes the rest of the word to the right of the caret.
    c.AutoCompSetDropRestOfWord(true);
    // The control sorts each list itself, so that its case-insensitive search finds every
    // word whatever characters lie between the two cases of the letters.
    c.AutoCompSetOrder(wxSTC_ORDER_PERFORMSORT);
    // Image numbers start at 1 and the array at 0, so "?1" shows the first file. A missing file
    // leaves its number unregistered and the words that use it without a picture.
    for (int n = 1; n <= NUM_IMAGENES_COMPLETAR; ++n)
        if (wxBitmap b = imagenOpcional(carpeta_, ficherosImagenesCompletar[n - 1], 16); b.IsOk()) c.RegisterImage(n, b);

    c.StyleSetBackground(wxSTC_STYLE_BRACELIGHT, wxColour(83, 255, 244));
    c.StyleSetBold(wxSTC_STYLE_BRACELIGHT, true);
    c.StyleSetBackground(wxSTC_STYLE_BRACEBAD, wxColour(255, 51, 51));
    c.StyleSetBold(wxSTC_STYLE_BRACEBAD, true);
    // Colours and fonts come after StyleClearAll, for the reason given there.
    aplicarColores();
    aplicarFuenteEditor();
    // aplicarNumerosLinea has already run and left margin 0 at 30 pixels in either case. When the
    // editor starts with the numbers off, the margin is closed here.
    if (!opciones_.numerosLinea) {
        c.SetMarginWidth(0, 0);
        c.SetMarginType(0, wxSTC_MARGIN_SYMBOL);
    }
    // Ctrl-A is the control's own key for selecting everything, but the menu gives it to "Abrir"
    // and uses Ctrl-E for selecting all. The control's keys are changed to agree.
    c.CmdKeyClear('A', wxSTC_KEYMOD_CTRL);
    c.CmdKeyAssign('E', wxSTC_KEYMOD_CTRL, wxSTC_CMD_SELECTALL);
}

// Runs the metadata program for at most 10 seconds, then takes its output, which is erased as it
// is read. The parameters table is emptied first because storing a key replaces only that key:
// names left from an earlier load would remain. On failure an empty text is still read and the
// user is told, and the window goes on opening without the rest of the metadata.
void VentanaParaEditor::cargarMetadatos() {
    ejecutarMetadatos(carpeta_, kLimiteMetadatosMs);
    asistente_.meta.parametros.vaciar();
    std::optional<std::string> texto = leerYBorrarMetadatos(carpeta_);
    if (!texto) {
        leerMetadatos("", asistente_.meta);  // the application's events all the same
        wxMessageBox(wx("Error cargando autocompletamiento y resaltado de sintaxis"), wx("Error"), wxOK | wxICON_ERROR,
                     this);
        return;
    }
    leerMetadatos(*texto, asistente_.meta);
}

// Passes the stored colours to the control. Line and block comments share one colour, so nine
// preferences feed the caret line and nine styles. Only foregrounds change, so it can be repeated
// at any time without touching fonts.
void VentanaParaEditor::aplicarColores() {
    auto color = [](const ColorOpcion &c) { return wxColour(canalColor(c.rojo), canalColor(c.verde), canalColor(c.azul)); };
    EditorQx &c = *control_;
    c.SetCaretLineBackground(color(opciones_.colorLineaCursor));
    const std::pair<int, const ColorOpcion *> estilos[] = {
        {ESTILO_CADENA, &opciones_.colorCadena},         {ESTILO_COMENTARIO, &opciones_.colorComentario},
        {ESTILO_COMENTARIO_BLOQUE, &opciones_.colorComentario}, {ESTILO_NUMERO, &opciones_.colorNumero},
        {ESTILO_OPERADOR, &opciones_.colorOperador},     {ESTILO_PALABRA_CLAVE, &opciones_.colorPalabraReservada},
        {ESTILO_METODO, &opciones_.colorMetodo},         {ESTILO_CONSTANTE, &opciones_.colorConstante},
        {ESTILO_CLASE, &opciones_.colorClase},
    };
    for (const auto &[estilo, c2] : estilos) c.StyleSetForeground(estilo, color(*c2));
}

// Gives one font to the default style and to the styles of the code. Braces and line numbers are
// not in the list.
void VentanaParaEditor::aplicarFuenteEditor() {
    EditorQx &c = *control_;
    const wxFont fuente = fuenteDeCara(opciones_.fuenteTipo, puntosFuenteCodigo(opciones_.fuenteTamano));
    for (int estilo : {wxSTC_STYLE_DEFAULT, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 12}) c.StyleSetFont(estilo, fuente);
    // The line numbers take the size only when the text is wholly a whole number.
    if (tamanoEntero(opciones_.fuenteTamano))
        c.StyleSetSpec(wxSTC_STYLE_LINENUMBER, wx(("size:" + opciones_.fuenteTamano).c_str()));
    // Setting a font also sets its weight, so bold has to come after the loop or it would be lost.
    for (int estilo : {ESTILO_PALABRA_CLAVE, ESTILO_METODO, ESTILO_CONSTANTE, ESTILO_CLASE}) c.StyleSetBold(estilo, true);
}

// Reads the store again after a change and shows the new colours and font. The "::" calls the free
// function, which this method's name hides. Without the group nothing is read and the styles stay
// as they are.
void VentanaParaEditor::recargarOpcionesEditor() {
    if (!::recargarOpcionesEditor(abrirAlmacen_, opciones_)) return;
    aplicarColores();
    aplicarFuenteEditor();
}

// Brings the margin, the menu mark and the preference into line with a single source: the
// toolbar's tool when there is a toolbar, the preference otherwise. A caller that changes the
// setting must therefore update the tool first while the toolbar exists. The preference changes in
// memory only; nothing is stored here.
void VentanaParaEditor::aplicarNumerosLinea() {
    const bool numeros = barraHerramientas_ ? barraHerramientas_->GetToolState(ID_HERRAMIENTA_NUMEROS) : opciones_.numerosLinea;
    control_->SetMarginWidth(0, 30);
    control_->SetMarginType(0, numeros ? wxSTC_MARGIN_NUMBER : wxSTC_MARGIN_SYMBOL);
    // With numbers shown, margin 1, which holds symbols by default, is closed so that the text
    // starts right beside them.
    if (numeros) control_->SetMarginWidth(1, 0);
    GetMenuBar()->Check(ID_NUMEROS_LINEA, numeros);
    opciones_.numerosLinea = numeros;
}

// Connects the window's, the control's and the commands' events. Key, mouse and character events
// are bound on the control itself, since key and mouse events do not travel up to the frame.
void VentanaParaEditor::conectarEventos() {
    Bind(wxEVT_CLOSE_WINDOW, &VentanaParaEditor::alCerrar, this);
    Bind(wxEVT_ACTIVATE, &VentanaParaEditor::alActivar, this);
    control_->Bind(wxEVT_KEY_DOWN, &VentanaParaEditor::alPulsarTecla, this);
    control_->Bind(wxEVT_LEFT_DOWN, &VentanaParaEditor::alPulsarRaton, this);
    control_->Bind(wxEVT_STC_CHARADDED, &VentanaParaEditor::alAgregarCaracter, this);
    // The control reports its updates while it paints; the status bar and the toolbar redraw
    // at once when changed, so the update is handled right after, once per burst.
    control_->Bind(wxEVT_STC_UPDATEUI, [this](wxStyledTextEvent &e) {
        e.Skip();
        // Five updates in a row queue one call. The flag is cleared before the work starts, so an
        // update caused by that work is queued anew and not lost.
        if (actualizacionPendiente_) return;
        actualizacionPendiente_ = true;
        CallAfter([this] {
            actualizacionPendiente_ = false;
            if (alActualizarControl()) mostrarPosicion();
        });
    });
    // The menu mark follows whether the toolbar exists, so hiding or rebuilding it needs no code
    // to set the mark.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent &e) {
        e.Check(barraHerramientas_ != nullptr);
        e.Enable(true);
    }, ID_BARRA_HERRAMIENTAS);

    // Commands: each a few lines that hand over to the logic.
    auto menu = [this](int id, auto accion) { Bind(wxEVT_MENU, [accion](wxCommandEvent &) { accion(); }, id); };
    // Turns a method without arguments into an action for `menu`. A tool's click arrives as the
    // same event type as a menu command, so one binding serves a menu item and a tool that share
    // an id.
    auto con = [this](void (VentanaParaEditor::*metodo)()) { return [this, metodo] { (this->*metodo)(); }; };
    // Close() raises the close event, so leaving by the menu passes through alCerrar like the
    // title bar's button.
    menu(ID_SALIR, [this] { Close(); });
    menu(ID_APLICAR, con(&VentanaParaEditor::aplicar));
    // The button shares its id with the menu command but sends another event type, so it needs a
    // binding of its own.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aplicar(); }, ID_APLICAR);
    menu(ID_DESHACER, [this] { control_->Undo(); });
    menu(ID_REHACER, [this] { control_->Redo(); });
    menu(wxID_REDO, [this] { control_->Redo(); });
    menu(ID_CORTAR, [this] {
        if (!haySeleccion()) return;
        control_->Cut();
        // Cutting and copying change what can be pasted, so the edit commands are refreshed at
        // once.
        actualizarComandosEdicion(true);
    });
    menu(ID_COPIAR, [this] {
        if (!haySeleccion()) return;
        control_->Copy();
        actualizarComandosEdicion(true);
    });
    menu(ID_PEGAR, [this] {
        // CanPaste is false when the control is read-only or the clipboard holds no text.
        if (control_->CanPaste()) control_->Paste();
    });
    menu(ID_BORRAR_TODO, [this] { control_->ClearAll(); });
    menu(ID_COMPLETAR, con(&VentanaParaEditor::completarCodigo));
    menu(ID_BUSCAR_REEMPLAZAR, con(&VentanaParaEditor::abrirBuscarReemplazar));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { buscarSiguiente(); }, ID_BOTON_BUSCAR);
    menu(ID_PREFERENCIAS, con(&VentanaParaEditor::abrirPreferencias));
    menu(ID_AUTOFORMATO, con(&VentanaParaEditor::autoformatear));
    menu(ID_AYUDA_RAPIDA, con(&VentanaParaEditor::ayudaRapida));
    menu(ID_PANEL_EVENTOS, con(&VentanaParaEditor::alternarPanelEventos));
    menu(ID_BARRA_ESTADO, con(&VentanaParaEditor::alternarBarraEstado));
    menu(ID_BARRA_HERRAMIENTAS, con(&VentanaParaEditor::alternarBarraHerramientas));
    // These two receive the command event itself, so they are bound directly and not through
    // `con`.
    Bind(wxEVT_MENU, &VentanaParaEditor::alternarEspacios, this, ID_ESPACIOS);
    Bind(wxEVT_MENU, &VentanaParaEditor::alternarFinesLinea, this, ID_FINES_LINEA);
    menu(ID_AUTOCOMPLETAR, con(&VentanaParaEditor::alternarAutocompletarMenu));
    menu(ID_HERRAMIENTA_AUTOCOMPLETAR, con(&VentanaParaEditor::alternarAutocompletarHerramienta));
    menu(ID_NUMEROS_LINEA, con(&VentanaParaEditor::alternarNumerosLineaMenu));
    menu(ID_HERRAMIENTA_NUMEROS, con(&VentanaParaEditor::alternarNumerosLineaHerramienta));
    menu(ID_GUARDAR_COMO, con(&VentanaParaEditor::guardarComo));
    menu(wxID_OPEN, con(&VentanaParaEditor::abrirFichero));
    menu(ID_MANUAL, con(&VentanaParaEditor::mostrarManual));
    menu(ID_ACERCA_DE, [this] { anfitrion_.mostrarAcercaDeEditor(this); });
    menu(ID_AUMENTAR_SANGRIA, con(&VentanaParaEditor::aumentarSangria));
    menu(ID_DISMINUIR_SANGRIA, con(&VentanaParaEditor::disminuirSangria));
    menu(ID_SELECCIONAR_TODO, [this] { control_->SetSelection(0, control_->GetLength()); });
    menu(ID_SELECCIONAR_LINEA, [this] {
        const int linea = control_->LineFromPosition(control_->GetCurrentPos());
        // Ends at the start of the next line, so the line's own end is selected with it. On the
        // last line that position is the end of the text.
        control_->SetSelection(control_->PositionFromLine(linea), control_->PositionFromLine(linea + 1));
    });
    menu(ID_IR_A_LINEA, con(&VentanaParaEditor::irALinea));
    menu(ID_MAYUSCULAS, [this] { control_->UpperCase(); });
    menu(ID_MINUSCULAS, [this] { control_->LowerCase(); });
    menu(ID_COMENTAR, con(&VentanaParaEditor::comentar));
    menu(ID_QUITAR_COMENTARIO, con(&VentanaParaEditor::quitarComentario));
    menu(wxID_NEW, con(&VentanaParaEditor::nuevoScript));
}

// Applies the stored geometry on the first showing only, since ponerGeometria clears the flag;
// later showings keep the place the user gave the window.
bool VentanaParaEditor::Show(bool mostrar) {
    const bool cambio = wxFrame::Show(mostrar);
    // Sizes are set while the window is shown: the toolkit drops those of a hidden window.
    if (mostrar && geometriaPendiente_) ponerGeometria();
    return cambio;
}

void VentanaParaEditor::ponerGeometria() {
    geometriaPendiente_ = false;
    wxRect r(geometria_.xpos, geometria_.ypos, geometria_.ancho, geometria_.altura);
    // A place on no display (the screens changed since it was stored) moves onto the main
    // window's display, keeping its size.
    bool visible = false;
    // Touching any display is enough, even with one corner. A window stored at x 2500 on a single
    // screen 1920 wide touches none and is moved.
    for (unsigned d = 0; d < wxDisplay::GetCount(); ++d) visible = visible || wxDisplay(d).GetGeometry().Intersects(r);
    if (!visible) {
        // Without a parent, or with one that is on no display, the first display is used. The
        // client area leaves out task bars and panels, so the title bar stays reachable.
        int d = GetParent() ? wxDisplay::GetFromWindow(GetParent()) : wxNOT_FOUND;
        const wxRect zona = wxDisplay(d == wxNOT_FOUND ? 0u : static_cast<unsigned>(d)).GetClientArea();
        r.SetPosition(zona.GetPosition());
    }
    SetSize(r);
}

// The control gives the start and end in text order whichever way the selection was made, so this
// also holds for one dragged backwards.
bool VentanaParaEditor::haySeleccion() const { return control_->GetSelectionEnd() > control_->GetSelectionStart(); }

void VentanaParaEditor::estEstado(const char *texto) {
    wxStatusBar *b = GetStatusBar();
    const wxString t = wx(texto);
    // Writes the third field only when its text differs, which spares a redraw. Without a status
    // bar the text is dropped.
    if (b && b->GetStatusText(2) != t) b->SetStatusText(t, 2);
}
