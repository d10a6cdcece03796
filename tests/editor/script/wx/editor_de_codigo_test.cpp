// The plain script editor frame and the run options dialog, in process.
#include <wx/filedlg.h>
#include <wx/stc/stc.h>
#include <wx/textdlg.h>

#include "editor/script/editor_de_codigo.h"
#include "editor/script/opc_ejecutar.h"
#include "engine/text.h"
#include "tests/editor/script/wx/entorno.h"
#include "tests/editor/script/wx/espera.h"

namespace {

const char *const kPregunta = "El script ha sido modificado, ¿Desea guardar?"_cp;

class Plano : public EditorScriptPrueba {
protected:
    EditorDeCodigo *editor = nullptr;
    void SetUp() override {
        EditorScriptPrueba::SetUp();
        crearLibro();
        anfitrion.libro.estScript("libro\n");
        anfitrion.libro.estScriptPagina(anfitrion.pagina, "pagina\n");
        editor = new EditorDeCodigo(anfitrion.principal, anfitrion);
    }
    std::string texto() { return deWx(editor->texto()->GetText()); }
    void escribir(const char *t) {
        editor->texto()->AppendText(wxString::FromAscii(t));
        esperarQue([&] { return editor->modificado(); });
    }
};

// The text-entry box of "Buscar" answered with a word.
class EsperaPalabra : public wxExpectModalBase<wxTextEntryDialog, EsperaPalabra> {
public:
    explicit EsperaPalabra(const char *palabra) : palabra_(palabra) {}

protected:
    int OnInvoked(wxTextEntryDialog *d) const override {
        EXPECT_EQ(deWx(d->GetTitle()), "Texto a buscar");
        d->SetValue(wxString::FromAscii(palabra_));
        return wxID_OK;
    }

private:
    const char *palabra_;
};

}  // namespace

TEST_F(Plano, CargarAplicarYCerrar) {
    EXPECT_FALSE(editor->IsShown());
    editor->estTitulo("Libro");
    editor->cargarScript(0);
    editor->Show();
    EXPECT_EQ(deWx(editor->GetTitle()), "Editor de script: Libro");
    EXPECT_EQ(texto(), "libro\n");
    EXPECT_FALSE(editor->modificado());

    // Loading with changes answered "No": the edits are lost, the new script is shown.
    escribir("x");
    wxTEST_DIALOG(editor->cargarScript(1, anfitrion.pagina), EsperaMensaje(kPregunta, wxNO, "Aviso"));
    EXPECT_EQ(texto(), "pagina\n");
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "libro\n");

    // "Aplicar" stores the page's script through the model and marks the book modified.
    escribir("y");
    editor->ProcessCommand(ID_EDC_APLICAR);
    EXPECT_STREQ(anfitrion.pagina->script.c_str(), "pagina\ny");
    EXPECT_TRUE(anfitrion.modificado);
    EXPECT_FALSE(editor->modificado());

    // "Cerrar" with changes answered "No": the stored script back, not modified, hidden.
    escribir("z");
    wxTEST_DIALOG(editor->cerrar(), EsperaMensaje(kPregunta, wxNO, "Aviso"));
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(texto(), "pagina\ny");
    EXPECT_FALSE(editor->modificado());

    // A page removed meanwhile counts as no record: nothing stored, nothing marked.
    RegistroPagina *otra = anfitrion.libro.agregarPagina();
    anfitrion.libro.estNombrePagina(otra, "otra");
    editor->cargarScript(1, otra);
    anfitrion.libro.eliminarPagina("otra");
    anfitrion.modificado = false;
    escribir("w");
    editor->aplicar();
    EXPECT_FALSE(anfitrion.modificado);
}

TEST_F(Plano, EnterDelTecladoNumericoYDeshacer) {
    editor->cargarScript(0);
    editor->Show();
    editor->texto()->SetFocus();
    esperarQue([&] { return editor->texto()->HasFocus(); });
    wxUIActionSimulator sim;
    sim.Text("abc");
    esperarQue([&] { return texto() == "abclibro\n"; });
    EXPECT_EQ(texto(), "abclibro\n");
    editor->ProcessCommand(ID_EDC_DESHACER);
    EXPECT_EQ(texto(), "libro\n");
    editor->ProcessCommand(ID_EDC_REHACER);
    EXPECT_EQ(texto(), "abclibro\n");
    // Modified: the keypad's Enter stores and keeps the frame; not modified: it hides it.
    sim.Char(WXK_NUMPAD_ENTER);
    esperarQue([&] { return std::string(anfitrion.libro.script.c_str()) == "abclibro\n"; });
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "abclibro\n");
    EXPECT_TRUE(editor->IsShown());
    sim.Char(WXK_NUMPAD_ENTER);
    esperarQue([&] { return !editor->IsShown(); });
    EXPECT_FALSE(editor->IsShown());
}

TEST_F(Plano, AbrirExportarYBuscar) {
    editor->cargarScript(0);
    editor->Show();
    temporal.write("tres.txt", "a\r\nb\nc");
    wxTEST_DIALOG(editor->ProcessCommand(ID_EDC_ABRIR),
                  wxExpectModal<wxFileDialog>(aWx(temporal.folder() + "tres.txt")));
    EXPECT_EQ(texto(), "a\nb\nc\n");
    EXPECT_FALSE(editor->modificado());

    // Export writes the file and marks the text modified: closing then asks.
    wxTEST_DIALOG(editor->ProcessCommand(ID_EDC_EXPORTAR),
                  wxExpectModal<wxFileDialog>(aWx(temporal.folder() + "exportado.txt")));
    EXPECT_EQ(temporal.read("exportado.txt"), "a\nb\nc\n");
    EXPECT_TRUE(editor->modificado());
    wxTEST_DIALOG(editor->cerrar(), EsperaMensaje(kPregunta, wxYES, "Aviso"));
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "a\nb\nc\n");

    // A match exactly at the insertion point is skipped; the next one is found and selected
    // with the insertion point at its start.
    editor->texto()->SetText(wxString::FromAscii("ab ab ab"));
    editor->texto()->GotoPos(0);
    wxTEST_DIALOG(editor->buscar(), EsperaPalabra("ab"));
    EXPECT_EQ(editor->texto()->GetCurrentPos(), 3);
    EXPECT_EQ(editor->texto()->GetAnchor(), 5);
    editor->buscarSiguiente();
    EXPECT_EQ(editor->texto()->GetCurrentPos(), 6);
    // No further match: nothing changes.
    editor->buscarSiguiente();
    EXPECT_EQ(editor->texto()->GetCurrentPos(), 6);
}

TEST_F(EditorScriptPrueba, OpcionesDeEjecutarEligeElRuntime) {
    opc_ejecutarDialog d(anfitrion.principal);
    EXPECT_EQ(deWx(d.GetTitle()), "Opciones de ejecutar");
    EXPECT_NE(opc_ejecutarDialog::idCajaRuntime(), opc_ejecutarDialog::idCajaOpciones());
    d.estRuntime("/usr/bin/uno");
    // Cancelling keeps the box; a second choice replaces the first.
    wxTEST_DIALOG(d.elegirRuntime(), wxExpectModal<wxFileDialog>(wxString::FromAscii("/tmp/x"), wxID_CANCEL));
    EXPECT_EQ(d.obtRuntime(), "/usr/bin/uno");
    wxTEST_DIALOG(d.elegirRuntime(), wxExpectModal<wxFileDialog>(wxString::FromAscii("/tmp/dos")));
    EXPECT_EQ(d.obtRuntime(), "/tmp/dos");
    wxTEST_DIALOG(d.elegirRuntime(), wxExpectModal<wxFileDialog>(wxString::FromAscii("/tmp/tres")));
    EXPECT_EQ(d.obtRuntime(), "/tmp/tres");
    EXPECT_EQ(d.obtOpciones(), "");
}
