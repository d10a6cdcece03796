// The real main window in process (Xvfb): its state after construction, enabling of menus
// and tools by state, the pane and status bar commands, the canvas's place, the object
// toolbar, the insert commands and the context menu's polygon items; which rows of the
// command table the editing and the publishing run.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "book/mensajes.h"
#include "book/registros.h"
#include "editor/behaviour/editor_iconico.h"
#include "editor/common/ids_comandos.h"
#include "editor/editing/ayudantes.h"
#include "editor/editing/edicion.h"
#include "editor/editing/publicacion_libro.h"
#include "editor/shell/barras.h"
#include "editor/shell/disposicion.h"
#include "engine/host.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"

#include <wx/aui/dockart.h>

namespace {

const char *const kPaneles[] = {"PanelBarraDeHerramientas", "barraDeObjetos", "exploradorDeLibro",
                                "editorDePropiedades",      "Proyector",      "Salida Errores"};

class Ventana : public VentanaPrueba {
protected:
    bool itemActivo(int id) const { return v->barraMenus->IsEnabled(id); }
    bool herramientaActiva(int id) const { return v->barraHerramientas->GetToolEnabled(id); }
    std::string estadoTexto() const { return v->barraEstado ? deWx(v->barraEstado->GetStatusText(0)) : "(sin barra)"; }
    wxAuiPaneInfo &panel(const char *nombre) { return v->gestorPaneles.GetPane(aWx(nombre)); }
    // Where centrarProyector places the canvas in its container as it is now.
    wxPoint lugarCentrado() const {
        const wxSize c = v->contenedorLienzo->GetSize();
        const ColocacionLienzo e = colocarLienzo(c.x, c.y, v->estado.anchoPagina, v->estado.altoPagina,
                                                 v->estado.anchoPagina, v->estado.altoPagina);
        return wxPoint(e.x, e.y);
    }
    // The layout settled: the container fills the central panel, the canvas centred in it.
    bool lienzoCentrado() const {
        return v->contenedorLienzo->GetSize() == v->panelCentral->GetSize() && v->lienzo->GetPosition() == lugarCentrado() &&
               v->lienzo->GetSize() == wxSize(v->estado.anchoPagina, v->estado.altoPagina);
    }
    // The canvas at the place centrarProyector gives it in its container as it is now.
    void esperarLienzoCentrado() {
        const wxSize c = v->contenedorLienzo->GetSize();
        EXPECT_EQ(v->lienzo->GetPosition(), lugarCentrado()) << "container " << c.x << "x" << c.y;
        EXPECT_EQ(v->lienzo->GetSize(), wxSize(v->estado.anchoPagina, v->estado.altoPagina));
    }
    // Every item of the menu bar (submenus included, the recent books left out) by id.
    std::vector<int> todosLosItems() const {
        std::vector<int> r;
        auto recorrer = [&](wxMenu *m, auto &&self) -> void {
            for (wxMenuItem *i : m->GetMenuItems()) {
                if (i->IsSeparator()) continue;
                if (i->GetId() < ID_PRIMER_LIBRO_RECIENTE || i->GetId() > ID_ULTIMO_LIBRO_RECIENTE) r.push_back(i->GetId());
                if (i->GetSubMenu()) self(i->GetSubMenu(), self);
            }
        };
        for (size_t n = 0; n < v->barraMenus->GetMenuCount(); ++n) recorrer(v->barraMenus->GetMenu(n), recorrer);
        return r;
    }
    // Menus and items as the state should leave them: the menus and items listed are off,
    // every other one on.
    void comprobarMenus(const char *caso, const std::set<size_t> &menusApagados, const std::set<int> &itemsApagados) {
        for (size_t n = 0; n < 8; ++n)
            EXPECT_EQ(v->barraMenus->IsEnabledTop(n), !menusApagados.count(n)) << caso << ": menu " << n;
        for (int id : todosLosItems()) EXPECT_EQ(itemActivo(id), !itemsApagados.count(id)) << caso << ": item " << id;
    }
};

// The command table hands an id to the editing or the publishing, whose own tables run it:
// a row handed over for an id its table lacks would do nothing, and an id of those tables
// without its row would never arrive.
TEST(TablaComandos, EditingAndPublishingRowsMatchTheirOwnTables) {
    for (int id = 1; id < ID_PRIMER_AYUDANTE; ++id) {
        const FilaComando *fila = buscarComando(id);
        EXPECT_EQ(fila && fila->manejador == &VentanaPrincipal::editar, Edicion::esComando(id)) << id;
        EXPECT_EQ(fila && fila->manejador == &VentanaPrincipal::publicar, PublicacionLibro::esComando(id)) << id;
    }
}

TEST_F(Ventana, AfterConstruction) {
    for (const char *nombre : kPaneles) {
        EXPECT_TRUE(panel(nombre).IsOk()) << nombre;
        EXPECT_TRUE(panel(nombre).IsShown()) << nombre;
    }
    for (int id : {ID_PROPIEDADES, ID_EXPLORADOR, ID_PANEL_OBJETOS, ID_BARRA_HERRAMIENTAS, ID_BARRA_ESTADO, ID_MENSAJES})
        EXPECT_TRUE(v->barraMenus->IsChecked(id)) << id;
    EXPECT_EQ(estadoTexto(), std::string(textoVersion));
    EXPECT_EQ(deWx(v->barraMenus->GetMenuLabel(5)), "&Ver");
    EXPECT_EQ(v->barraMenus->GetMenuCount(), 8u);
    EXPECT_FALSE(v->lienzo->IsShown());
    EXPECT_FALSE(v->barraObjetos->IsEnabled());
    EXPECT_TRUE(v->barraObjetos->pulsadas().empty());
    EXPECT_EQ(v->estado.tipoAInsertar, -1);
    EXPECT_EQ(v->estado.modificado, 0);
    EXPECT_FALSE(herramientaActiva(ID_GUARDAR));
    EXPECT_FALSE(v->libroAbierto());
    ASSERT_NE(v->editorIconico, nullptr);
    EXPECT_FALSE(v->editorIconico->IsShown());
    EXPECT_EQ(v->contenedorLienzo->GetBackgroundColour(), wxColour(112, 112, 112));
    EXPECT_EQ(ventanaPrincipal, v);
}

TEST_F(Ventana, MenusByEditorState) {
    RegistroObjeto copiado;
    // "Borrar recientes" (9) stays off: the recent list is empty.
    const std::set<int> sinLibro = {10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 66, 9};
    comprobarMenus("260 at start", {1, 2, 3, 4, 6}, sinLibro);

    v->actualizarMenus(ESTADO_LIBRO);
    comprobarMenus("262", {2, 3, 4}, {27, 29, 30, 31, 49, 9});
    v->actualizarMenus(ESTADO_PAGINA);
    comprobarMenus("263, clipboard empty", {2}, {69, 70, 71, 9});
    v->estado.objetoCopiado = &copiado;
    v->actualizarMenus(ESTADO_PAGINA);
    comprobarMenus("263 after a copy", {2}, {69, 70, 9});
    v->actualizarMenus(ESTADO_OBJETO);
    comprobarMenus("264", {}, {71, 9});
    v->estado.objetoCopiado = nullptr;

    v->actualizarMenus(ESTADO_SIN_LIBRO);
    comprobarMenus("260 again", {1, 2, 3, 4, 6}, sinLibro);
    // A code of no state: every menu and governed item on; "&Galería de recursos" keeps
    // what the last state gave it.
    v->actualizarMenus(999);
    comprobarMenus("unknown code after 260", {}, {66, 9});
}

TEST_F(Ventana, ToolsByToolState) {
    RegistroObjeto copiado;
    const int herramientas[] = {1, 2, 11, 12, 70, 69, 71, 73, 48, 49, 79, 78, 77, 81};
    auto comprobar = [&](const char *caso, const std::set<int> &activas) {
        for (int id : herramientas) EXPECT_EQ(herramientaActiva(id), activas.count(id) > 0) << caso << ": tool " << id;
    };
    const std::set<int> siempre = {1, 2, 77, 78, 79, 81};
    comprobar("3 at start", siempre);
    auto con = [&](std::set<int> s) {
        s.insert(siempre.begin(), siempre.end());
        return s;
    };
    v->actualizarHerramientas(HERRAMIENTAS_PAGINA);
    comprobar("1, clipboard empty", con({12, 73, 48, 49}));
    v->estado.objetoCopiado = &copiado;
    v->actualizarHerramientas(HERRAMIENTAS_PAGINA);
    comprobar("1 after a copy", con({12, 71, 73, 48, 49}));
    v->actualizarHerramientas(HERRAMIENTAS_LIBRO);
    comprobar("2", con({12, 48, 49}));
    v->actualizarHerramientas(HERRAMIENTAS_OBJETO);
    comprobar("4", con({12, 69, 70, 73, 48, 49}));
    v->actualizarHerramientas(7);
    comprobar("a code outside 1 to 4 changes nothing", con({12, 69, 70, 73, 48, 49}));
    v->actualizarHerramientas(HERRAMIENTAS_SIN_LIBRO);
    comprobar("3", siempre);
    v->estado.objetoCopiado = nullptr;
}

TEST_F(Ventana, EdgeCasesOfEnabling) {
    // The book selected: "E&jecutar página actual" is off in the menu, on as a tool.
    v->actualizarMenus(ESTADO_LIBRO);
    v->actualizarHerramientas(HERRAMIENTAS_LIBRO);
    EXPECT_FALSE(itemActivo(ID_EJECUTAR_PAGINA));
    EXPECT_TRUE(herramientaActiva(ID_EJECUTAR_PAGINA));
    EXPECT_FALSE(v->barraMenus->IsEnabledTop(3)) << "\"&Insertar\" and so its \"&Página\" (51)";
    EXPECT_TRUE(itemActivo(ID_AGREGAR_PAGINA));
    EXPECT_TRUE(itemActivo(ID_INSERTAR_PAGINA));

    // After a save, a selection enables the Save item again; the tool waits for a change.
    v->estModificado(false);
    v->actualizarMenus(ESTADO_PAGINA);
    v->actualizarHerramientas(HERRAMIENTAS_PAGINA);
    EXPECT_TRUE(itemActivo(ID_GUARDAR));
    EXPECT_FALSE(herramientaActiva(ID_GUARDAR));
    v->estModificado(true);
    EXPECT_TRUE(herramientaActiva(ID_GUARDAR));
    EXPECT_EQ(v->estado.modificado, 1);
    v->estModificado(false);
    EXPECT_FALSE(itemActivo(ID_GUARDAR));
    EXPECT_FALSE(herramientaActiva(ID_GUARDAR));

    // "&Pegar" follows the clipboard with a page selected, in the menu and on the toolbar.
    RegistroObjeto copiado;
    EXPECT_FALSE(itemActivo(ID_PEGAR));
    EXPECT_FALSE(herramientaActiva(ID_PEGAR));
    v->estado.objetoCopiado = &copiado;
    v->actualizarMenus(ESTADO_PAGINA);
    v->actualizarHerramientas(HERRAMIENTAS_PAGINA);
    EXPECT_TRUE(itemActivo(ID_PEGAR));
    EXPECT_TRUE(herramientaActiva(ID_PEGAR));
    // An object selected: off in the menu whatever the clipboard holds.
    v->actualizarMenus(ESTADO_OBJETO);
    v->actualizarHerramientas(HERRAMIENTAS_OBJETO);
    EXPECT_FALSE(itemActivo(ID_PEGAR));
    EXPECT_FALSE(herramientaActiva(ID_PEGAR));
    v->estado.objetoCopiado = nullptr;
}

TEST_F(Ventana, PaneCommandsTwice) {
    v->estado.anchoPagina = 640;
    v->estado.altoPagina = 480;
    v->centrarProyector();
    for (const PanelConmutable &p : panelesConmutables()) {
        v->ejecutarComando(p.idComando);
        esperarQue([&] { return !panel(p.nombre).IsShown() && lienzoCentrado(); });
        EXPECT_FALSE(panel(p.nombre).IsShown()) << p.nombre;
        EXPECT_FALSE(v->barraMenus->IsChecked(p.idComando)) << p.nombre;
        EXPECT_EQ(estadoTexto(), p.textoOculto);
        esperarLienzoCentrado();

        v->ejecutarComando(p.idComando);
        esperarQue([&] { return panel(p.nombre).IsShown() && lienzoCentrado(); });
        EXPECT_TRUE(panel(p.nombre).IsShown()) << p.nombre;
        EXPECT_TRUE(v->barraMenus->IsChecked(p.idComando)) << p.nombre;
        EXPECT_EQ(estadoTexto(), p.textoVisible);
        esperarLienzoCentrado();
    }
}

TEST_F(Ventana, StatusBarOffAndOn) {
    v->ejecutarComando(ID_BARRA_ESTADO);
    esperarQue([&] { return !v->GetStatusBar(); });
    EXPECT_EQ(v->barraEstado, nullptr);
    EXPECT_EQ(v->GetStatusBar(), nullptr);
    EXPECT_FALSE(v->barraMenus->IsChecked(ID_BARRA_ESTADO));
    // A pane command meanwhile changes the text and shows it nowhere.
    v->ejecutarComando(ID_PROPIEDADES);
    EXPECT_EQ(textoEstado, "Editor de propiedades oculto");

    v->ejecutarComando(ID_BARRA_ESTADO);
    esperarQue([&] { return v->barraEstado && v->GetStatusBar() == v->barraEstado; });
    ASSERT_NE(v->barraEstado, nullptr);
    EXPECT_EQ(v->GetStatusBar(), v->barraEstado);
    EXPECT_EQ(v->barraEstado->GetId(), ID_BARRA_ESTADO);
    EXPECT_TRUE(v->barraMenus->IsChecked(ID_BARRA_ESTADO));
    EXPECT_EQ(estadoTexto(), "") << "re-created empty";
    v->mostrarEstado();
    EXPECT_EQ(estadoTexto(), "Editor de propiedades oculto");
}

TEST_F(Ventana, ClosingTheExplorerPaneWithItsButton) {
    v->mostrarEstado();
    const std::string antes = estadoTexto();
    wxAuiPaneInfo &explorador = panel("exploradorDeLibro");
    const wxRect r = explorador.rect;
    wxAuiDockArt *arte = v->gestorPaneles.GetArtProvider();
    const int borde = arte->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    const int titulo = arte->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int boton = arte->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    // The pane's rectangle is its window's; the caption bar lies above it, its close
    // button at the right end.
    const wxPoint cierre(r.GetRight() - borde - boton / 2 - 1, r.y - titulo / 2 - 1);
    v->Raise();
    procesar(100);
    wxUIActionSimulator sim;
    sim.MouseMove(v->ClientToScreen(cierre));
    procesar(100);
    sim.MouseClick();
    esperarQue([&] { return !panel("exploradorDeLibro").IsShown() && lienzoCentrado(); });
    EXPECT_FALSE(panel("exploradorDeLibro").IsShown());
    EXPECT_FALSE(v->barraMenus->IsChecked(ID_EXPLORADOR));
    EXPECT_TRUE(v->barraMenus->IsChecked(ID_PROPIEDADES));
    EXPECT_EQ(estadoTexto(), antes) << "no status text";
    esperarLienzoCentrado();

    v->ejecutarComando(ID_EXPLORADOR);
    esperarQue([&] { return panel("exploradorDeLibro").IsShown(); });
    EXPECT_TRUE(panel("exploradorDeLibro").IsShown());
    EXPECT_TRUE(v->barraMenus->IsChecked(ID_EXPLORADOR));
}

TEST_F(Ventana, CanvasPlaceInItsContainer) {
    v->contenedorLienzo->SetSize(1000, 700);
    v->estado.anchoPagina = 640;
    v->estado.altoPagina = 480;
    v->centrarProyector();
    EXPECT_EQ(v->lienzo->GetPosition(), wxPoint(180, 110));
    EXPECT_EQ(v->lienzo->GetSize(), wxSize(640, 480));
    EXPECT_EQ(v->lienzo->GetBackgroundColour(), *wxWHITE);

    v->estado.anchoPagina = 1210;
    v->estado.altoPagina = 915;
    v->centrarProyector();
    EXPECT_EQ(v->lienzo->GetPosition(), wxPoint(10, 10));
    int ux = 0, uy = 0;
    v->contenedorLienzo->GetScrollPixelsPerUnit(&ux, &uy);
    EXPECT_EQ(ux, 20);
    EXPECT_EQ(uy, 20);
    EXPECT_EQ(v->contenedorLienzo->GetScrollRange(wxHORIZONTAL), 60) << "1210 rounded down to whole units";
    EXPECT_EQ(v->contenedorLienzo->GetScrollRange(wxVERTICAL), 45);
}

TEST_F(Ventana, InsertCommandsOnlyArmAKind) {
    const std::map<int, int> tipos = {{53, 1}, {54, 2}, {55, 0}, {56, 5}, {57, 12}, {58, 8},
                                      {59, 7}, {60, 10}, {61, 4}, {62, 3}, {63, 9}};
    v->habilitarBarraObjetos(true);
    v->barraObjetos->ToggleTool(94, true);
    for (const auto &[id, tipo] : tipos) {
        v->ejecutarComando(id);
        EXPECT_EQ(v->estado.tipoAInsertar, tipo) << id;
    }
    EXPECT_EQ(v->barraObjetos->pulsadas(), std::vector<int>{94}) << "no tool toggled";
    // "&Botón" then "R&eloj" before drawing: the clock is pending.
    v->ejecutarComando(53);
    v->ejecutarComando(63);
    EXPECT_EQ(v->estado.tipoAInsertar, 9);
}

TEST_F(Ventana, ContextMenuPolygonItemsFollowTheKind) {
    RegistroObjeto poligono, boton;
    poligono.tipo = TIPO_POLIGONO;
    boton.tipo = TIPO_BOTON;
    const std::pair<RegistroObjeto *, bool> casos[] = {{&poligono, true}, {&boton, false}, {nullptr, false}, {&poligono, true}};
    for (const auto &[objeto, activos] : casos) {
        v->estado.objetoActual = objeto;
        v->habilitarPuntosPoligono();
        EXPECT_EQ(v->menuContextual->IsEnabled(ID_AGREGAR_PUNTO), activos);
        EXPECT_EQ(v->menuContextual->IsEnabled(ID_ELIMINAR_PUNTO), activos);
        // Every other entry stays on, whatever the state.
        for (int id : {33, 34, 39, 40, 41, 42, 64, 69, 70, 46, 47}) EXPECT_TRUE(v->menuContextual->IsEnabled(id)) << id;
    }
    v->estado.objetoActual = nullptr;
    EXPECT_EQ(deWx(v->menuContextual->FindItem(ID_COMPORTAMIENTO_OBJETO)->GetHelp()), "Comportamiento del objeto");
    EXPECT_EQ(deWx(v->barraMenus->FindItem(ID_COMPORTAMIENTO_OBJETO)->GetHelp()), "Comportamiento de objeto");
}

// The book model's reports: a read failure is a line of the messages pane, a write
// failure a box titled "Error".
class CajasVistas : public wxModalDialogHook {
public:
    std::vector<std::string> titulos;

protected:
    int Enter(wxDialog *dialogo) override {
        titulos.push_back(deWx(dialogo->GetTitle()) + "|" + deWx(static_cast<wxMessageDialog *>(dialogo)->GetMessage()));
        return wxID_OK;
    }
    void Exit(wxDialog *) override {}
};

TEST_F(Ventana, BookReportsReachTheWindow) {
    CajasVistas cajas;
    cajas.Register();
    comunicarMensaje(ClaseMensaje::ErrorLectura, "Error en la carga de la página: \"uno\""_cp);
    comunicarMensaje(ClaseMensaje::ErrorEscritura, "Error de escritura del libro");
    cajas.Unregister();
    EXPECT_EQ(deWx(v->ventanaErrores->GetValue()), "Error en la carga de la página: \"uno\"\n"_cp);
    EXPECT_EQ(cajas.titulos, std::vector<std::string>{"Error|Error de escritura del libro"});
}

}  // namespace
