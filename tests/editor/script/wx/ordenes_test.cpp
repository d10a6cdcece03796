// The window's view and help commands: quick help, go to line, the toggles and what they
// write to the configuration store, the toolbar taken off and put back.
#include <fstream>

#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "editor/shell/ventana_errores.h"
#include "engine/text.h"
#include "tests/editor/script/wx/entorno.h"
#include "tests/editor/script/wx/espera.h"

namespace {

// The go-to-line box answered with a text.
class EsperaLinea : public wxExpectModalBase<wxTextEntryDialog, EsperaLinea> {
public:
    explicit EsperaLinea(const char *texto) : texto_(texto) {}

protected:
    int OnInvoked(wxTextEntryDialog *d) const override {
        EXPECT_EQ(deWx(d->GetTitle()), "Ir a línea"_cp);
        d->SetValue(wxString::FromAscii(texto_));
        return wxID_OK;
    }

private:
    const char *texto_;
};

}  // namespace

TEST_F(EditorScriptPrueba, AyudaRapidaDeLaPalabraSeleccionada) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    control().SetText(wxString::FromAscii("x = ABS(1)\n"));
    control().SetSelection(4, 7);
    ventana->ProcessCommand(ID_AYUDA_RAPIDA);
    const std::string texto = deWx(ventana->mensajes()->GetValue());
    EXPECT_EQ(texto.rfind("---------Ayuda rápida---------\nAbs\nn2 = Abs(n1)\n"_cp, 0), 0u) << texto;
    EXPECT_TRUE(ventana->mensajes()->IsShownOnScreen());
    // Typing hides the pane again; a word without help says so.
    control().SetSelection(0, 1);
    ventana->ProcessCommand(ID_AYUDA_RAPIDA);
    EXPECT_EQ(deWx(ventana->mensajes()->GetValue()), "No se ha encontrado ayuda para: x");
    control().DocumentEnd();
    escribir("y");
    EXPECT_FALSE(ventana->mensajes()->IsShownOnScreen());
}

TEST_F(EditorScriptPrueba, IrALineaTomaLosDigitosDelPrincipio) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    std::string texto;
    for (int i = 1; i <= 20; ++i) texto += "linea\n";
    control().SetText(wxString::FromAscii(texto.c_str()));
    wxTEST_DIALOG(ventana->ProcessCommand(ID_IR_A_LINEA), EsperaLinea("12abc"));
    EXPECT_EQ(control().GetCurrentLine(), 11);
    wxTEST_DIALOG(ventana->ProcessCommand(ID_IR_A_LINEA), EsperaLinea("abc"));
    EXPECT_EQ(control().GetCurrentLine(), 0);
    wxTEST_DIALOG(ventana->ProcessCommand(ID_IR_A_LINEA), EsperaLinea("999"));
    EXPECT_EQ(control().GetCurrentLine(), 20);
}

TEST_F(EditorScriptPrueba, LosConmutadoresEscribenSuClaveYNadaMas) {
    crearVentana();
    mostrar(AMBITO_PAGINA);
    const std::string config = temporal.folder() + "home/.EditorQx";
    auto leer = [&] {
        std::ifstream in(config);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_FALSE(std::filesystem::exists(config));  // building writes nothing

    ventana->ProcessCommand(ID_NUMEROS_LINEA);
    EXPECT_EQ(leer(), "[Editorqxoptions]\nOpcNumDeLinea=0\n");
    EXPECT_EQ(control().GetMarginType(0), wxSTC_MARGIN_SYMBOL);
    EXPECT_FALSE(ventana->GetToolBar()->GetToolState(ID_HERRAMIENTA_NUMEROS));

    ventana->ProcessCommand(ID_AUTOCOMPLETAR);
    EXPECT_EQ(leer(), "[Editorqxoptions]\nOpcNumDeLinea=0\nOpcAutocompletar=0\n");
    EXPECT_FALSE(ventana->opciones().autocompletar);

    wxCommandEvent herramienta(wxEVT_TOOL, ID_PANEL_EVENTOS);  // a tool with no menu item
    ventana->ProcessWindowEvent(herramienta);
    EXPECT_EQ(leer(), "[Editorqxoptions]\nOpcNumDeLinea=0\nOpcAutocompletar=0\nRegverpanelevent=0\n");
}

TEST_F(EditorScriptPrueba, BarraDeHerramientasFueraYDentro) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    ventana->cajaBuscar()->SetValue(wxString::FromAscii("hola"));
    // Typing empties the search box.
    escribir("x");
    EXPECT_TRUE(ventana->cajaBuscar()->IsEmpty());
    ventana->cajaBuscar()->SetValue(wxString::FromAscii("hola"));

    ventana->ProcessCommand(ID_BARRA_HERRAMIENTAS);
    EXPECT_EQ(ventana->GetToolBar(), nullptr);
    EXPECT_EQ(ventana->cajaBuscar(), nullptr);
    // Line numbers off while there is no toolbar: the margin and the check mark follow.
    ventana->ProcessCommand(ID_NUMEROS_LINEA);
    EXPECT_EQ(control().GetMarginType(0), wxSTC_MARGIN_SYMBOL);
    EXPECT_FALSE(ventana->GetMenuBar()->IsChecked(ID_NUMEROS_LINEA));
    // Typing and applying work without it.
    escribir("y");
    ventana->aplicar();
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "xy");

    ventana->ProcessCommand(ID_BARRA_HERRAMIENTAS);
    ASSERT_NE(ventana->GetToolBar(), nullptr);
    EXPECT_TRUE(ventana->cajaBuscar()->IsEmpty());
    EXPECT_FALSE(ventana->GetToolBar()->GetToolState(ID_HERRAMIENTA_NUMEROS));

    // The status bar goes and comes back.
    ventana->ProcessCommand(ID_BARRA_ESTADO);
    EXPECT_EQ(ventana->GetStatusBar(), nullptr);
    escribir("z");
    ventana->ProcessCommand(ID_BARRA_ESTADO);
    EXPECT_NE(ventana->GetStatusBar(), nullptr);
}
