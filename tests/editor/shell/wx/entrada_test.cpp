// Input on the real main window (Xvfb, real key presses and clicks through XTest): the
// accelerators its menus make from their labels, by editor state; the clipboard keys in a
// focused text field; the object toolbar's tools.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "book/registros.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/barras.h"
#include "editor/shell/editor_variables.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/editor/shell/wx/respuestas.h"
#include "tests/support/ventanas.h"

namespace {

// Sees every command that reaches the main window, before its command table, and keeps
// those the table runs (a key of a menu that is off is out of reach).
class Grabador : public wxEvtHandler {
public:
    std::vector<int> ids;
    explicit Grabador(VentanaPrincipal *v) {
        Bind(wxEVT_MENU, [this, v](wxCommandEvent &e) {
            if (!v->fueraDeAlcance(e)) ids.push_back(e.GetId());
            e.Skip();
        });
    }
};

struct Tecla {
    int codigo;
    int modificadores;
    int id;  // the command it gives; 0: none
    const char *nombre;
};

constexpr int C = wxMOD_CONTROL, A = wxMOD_ALT, S = wxMOD_SHIFT;

class Entrada : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        if (HasFatalFailure()) return;
        // The keys' commands run; those that ask are answered Cancel.
        v->estDialogos(std::make_unique<Cancelador>());
        v->PushEventHandler(grabador = new Grabador(v));
        v->Raise();
        v->explorador->SetFocus();
        esperarQue([&] { return wxWindow::FindFocus() == v->explorador; });
    }
    void TearDown() override {
        if (grabador) v->PopEventHandler(true);
        VentanaPrueba::TearDown();
    }
    // A real key press; the commands it gave. The wait ends once `hecho` holds; a key that
    // should do nothing is given a fixed moment instead.
    std::vector<int> pulsar(int codigo, int modificadores, const std::function<bool()> &hecho = {}) {
        grabador->ids.clear();
        sim.Char(codigo, modificadores);
        if (hecho)
            esperarQue(hecho);
        else
            procesar(80);
        return grabador->ids;
    }
    void comprobar(const char *estado, std::initializer_list<Tecla> teclas) {
        for (const Tecla &t : teclas) {
            const std::vector<int> esperado = t.id ? std::vector<int>{t.id} : std::vector<int>{};
            std::function<bool()> hecho;
            if (t.id) hecho = [this] { return !grabador->ids.empty(); };
            EXPECT_EQ(pulsar(t.codigo, t.modificadores, hecho), esperado) << estado << ": " << t.nombre;
            // A command that shows a tool window or selects the book changes the state the
            // next key meets: the state and the focus are put back.
            if (v->editorVariables->IsShown()) {
                v->editorVariables->Hide();
                v->actualizarMenus(std::atoi(estado));
                v->Raise();
                v->explorador->SetFocus();
                esperarQue([&] { return wxWindow::FindFocus() == v->explorador; });
            }
        }
    }
    // A real click on a tool of the object toolbar, found on the screen by its picture (the
    // places are read once, before any tool is pressed), until what it does holds.
    void clicHerramienta(int id, const std::function<bool()> &hecho) {
        if (lugares.empty()) {
            sim.MouseMove(v->GetScreenPosition() + wxPoint(40, 200));
            esperarQue([&] { return (lugares = herramientasEnPantalla(*v->barraObjetos)).size() == herramientasObjetos().size(); });
            ASSERT_EQ(lugares.size(), herramientasObjetos().size());
        }
        size_t i = 0;
        while (i < herramientasObjetos().size() && herramientasObjetos()[i].id != id) ++i;
        ASSERT_LT(i, lugares.size()) << "tool " << id;
        sim.MouseMove(lugares[i].GetPosition() + wxPoint(lugares[i].width / 2, lugares[i].height / 2));
        procesar(60);
        sim.MouseClick();
        esperarQue(hecho);
    }

    std::vector<wxRect> lugares;
    Grabador *grabador = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(Entrada, AcceleratorsOfEveryMenu) {
    v->actualizarMenus(ESTADO_OBJETO);
    comprobar("264", {
                         {'n', C, 1, "Ctrl-N"},          {'a', C, 2, "Ctrl-A"},
                         {'i', C, 10, "Ctrl-I"},         {'g', C, 11, "Ctrl-G"},
                         {WXK_F12, C, 12, "Ctrl-F12"},   {'l', C | A, 14, "Ctrl-Alt-L"},
                         {'l', C | S, 15, "Ctrl-Shift-L"}, {'r', C, 25, "Ctrl-R"},
                         {'d', C, 27, "Ctrl-D"},         {'o', C, 28, "Ctrl-O"},
                         {'p', C | A, 30, "Ctrl-Alt-P"}, {'p', C | S, 31, "Ctrl-Shift-P"},
                         {'g', C | S, 32, "Ctrl-Shift-G"}, {'o', C | S, 46, "Ctrl-Shift-O"},
                         {'b', C | S, 47, "Ctrl-Shift-B"}, {'x', C, 69, "Ctrl-X"},
                         {'c', C, 70, "Ctrl-C"},         {'v', C, 0, "Ctrl-V (\"&Pegar\" off)"},
                         {WXK_F11, 0, 66, "F11"},        {WXK_F5, 0, 48, "F5"},
                         {WXK_F5, C, 49, "Ctrl-F5"},     {WXK_F1, 0, 83, "F1"},
                         {WXK_F2, 0, 85, "F2"},          {'l', C, 0, "Ctrl-L (context menu only)"},
                     });
    RegistroObjeto copiado;
    v->estado.objetoCopiado = &copiado;
    v->actualizarMenus(ESTADO_PAGINA);
    comprobar("263 after a copy", {{'v', C, 71, "Ctrl-V"}, {'x', C, 0, "Ctrl-X"}, {'o', C | S, 0, "Ctrl-Shift-O"}});
    v->estado.objetoCopiado = nullptr;
}

TEST_F(Entrada, DisabledMenusTakeTheirAcceleratorsAlong) {
    // No book: "&Página", "&Editar" and "&Aplicación" are off, and so are their keys.
    comprobar("260", {{'r', C, 0, "Ctrl-R"},
                      {'x', C, 0, "Ctrl-X"},
                      {WXK_F5, 0, 0, "F5"},
                      {'g', C, 0, "Ctrl-G (item off)"},
                      {'n', C, 1, "Ctrl-N"},
                      {WXK_F2, 0, 85, "F2"}});
    v->actualizarMenus(ESTADO_PAGINA);
    comprobar("263", {{'r', C, 25, "Ctrl-R"}, {WXK_F5, 0, 48, "F5"}});
}

TEST_F(Entrada, ClipboardKeysActOnAFocusedTextField) {
    auto *campo = new wxTextCtrl(v->panelCentral, wxID_ANY, wxASCII_STR("hola"), wxPoint(5, 5), wxSize(150, -1));
    campo->SetFocus();
    campo->SetInsertionPointEnd();
    esperarQue([&] { return wxWindow::FindFocus() == campo; });
    v->actualizarMenus(ESTADO_OBJETO);  // "C&opiar" and "&Cortar" on
    long desde = -1, hasta = -1;
    pulsar('a', C, [&] {
        campo->GetSelection(&desde, &hasta);
        return desde == 0 && hasta == 4;
    });
    campo->GetSelection(&desde, &hasta);
    EXPECT_EQ(desde, 0);
    EXPECT_EQ(hasta, 4) << "Ctrl-A selects the text instead of opening a book";
    std::string copiado;
    pulsar('c', C, [&] {
        if (wxTheClipboard->Open()) {
            wxTextDataObject datos;
            if (wxTheClipboard->GetData(datos)) copiado = deWx(datos.GetText());
            wxTheClipboard->Close();
        }
        return copiado == "hola";
    });
    EXPECT_EQ(copiado, "hola");
    pulsar('x', C, [&] { return campo->GetValue().empty(); });
    EXPECT_EQ(deWx(campo->GetValue()), "");
    RegistroObjeto objeto;
    v->estado.objetoCopiado = &objeto;
    v->actualizarMenus(ESTADO_PAGINA);  // "&Pegar" on
    pulsar('v', C, [&] { return deWx(campo->GetValue()) == "hola"; });
    EXPECT_EQ(deWx(campo->GetValue()), "hola");
    v->estado.objetoCopiado = nullptr;
    EXPECT_EQ(v->estado.tipoAInsertar, -1);
}

TEST_F(Entrada, ObjectToolbarTools) {
    v->habilitarBarraObjetos(true);
    auto pulsadas = [&](std::vector<int> ids, int tipo) {
        return [this, ids, tipo] { return v->barraObjetos->pulsadas() == ids && v->estado.tipoAInsertar == tipo; };
    };
    clicHerramienta(87, pulsadas({87}, 0));  // Imagen
    EXPECT_EQ(v->barraObjetos->pulsadas(), std::vector<int>{87});
    EXPECT_EQ(v->estado.tipoAInsertar, 0);
    clicHerramienta(94, pulsadas({94}, 8));  // then Tabla: Imagen released
    EXPECT_EQ(v->barraObjetos->pulsadas(), std::vector<int>{94});
    EXPECT_EQ(v->estado.tipoAInsertar, 8);
    clicHerramienta(94, pulsadas({}, 8));  // Tabla again: released, still pending
    EXPECT_TRUE(v->barraObjetos->pulsadas().empty());
    EXPECT_EQ(v->estado.tipoAInsertar, 8);
    clicHerramienta(93, pulsadas({93}, 7));  // Polígono
    clicHerramienta(86, pulsadas({}, -1));   // Puntero: everything released, nothing pending
    EXPECT_TRUE(v->barraObjetos->pulsadas().empty());
    EXPECT_EQ(v->estado.tipoAInsertar, -1);
    // A command without a handler of its own releases every kind tool and keeps the kind.
    clicHerramienta(96, pulsadas({96}, 10));  // Lista
    v->ejecutarComando(1549);
    EXPECT_TRUE(v->barraObjetos->pulsadas().empty());
    EXPECT_EQ(v->estado.tipoAInsertar, 10);
    // The main toolbar's pane tool hides the object toolbar and unticks its item.
    grabador->ids.clear();
    v->ejecutarComando(ID_PANEL_OBJETOS);
    esperarQue([&] { return !v->gestorPaneles.GetPane(wxASCII_STR("barraDeObjetos")).IsShown(); });
    EXPECT_FALSE(v->gestorPaneles.GetPane(wxASCII_STR("barraDeObjetos")).IsShown());
    EXPECT_FALSE(v->barraMenus->IsChecked(ID_PANEL_OBJETOS));
}

}  // namespace
