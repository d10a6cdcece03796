/*
 * Puts a test in the user's place before the real behaviour editor: prepared answers meet each
 * modal dialog, simulated mouse input reaches windows and list rows, and the fixture builds and
 * destroys the editor around each test. Setting up fills the book and registers the dialog hook
 * before the editor exists. A test must show the window before it clicks, because clicks go to
 * screen coordinates. The helpers that choose an action or an event click its row and then compare
 * the editor's model, so a click without effect fails there.
 */
#include "tests/editor/behaviour/wx/ventanas.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>

#include "book/formato.h"
#include "player/texto_wx.h"
#include "tests/support/toolkit.h"

#ifndef TARVO_EDITOR_DIR
#error "TARVO_EDITOR_DIR names the editor's folder of the build"
#endif

namespace {

// The toolkit lives as long as the test binary.
class Entorno : public ::testing::Environment {
public:
    // A fatal failure here makes GoogleTest skip the tests, which could not open a window anyway.
    void SetUp() override { ASSERT_TRUE(iniciarToolkit("test_comportamiento_wx")) << "no display"; }
};

// GoogleTest takes ownership of the environment and deletes it; the variable is there so that the
// registration runs before main.
const auto *entorno = ::testing::AddGlobalTestEnvironment(new Entorno);

}  // namespace

int Contestador::Enter(wxDialog *dialogo) {
    if (respuestas_.empty()) {
        // With no answer waiting, the dialog is cancelled instead of shown: nobody would close it
        // and the test would hang.
        ADD_FAILURE() << "unexpected dialog: " << dialogo->GetTitle().utf8_str();
        return wxID_CANCEL;
    }
    // The answer leaves the queue before it runs, so a dialog opened from inside it meets the next
    // answer and not this one again.
    Respuesta r = std::move(respuestas_.front());
    respuestas_.pop_front();
    return r(dialogo);
}

void Contestador::esperarMensaje() {
    esperar([this](wxDialog *d) {
        auto *m = dynamic_cast<wxMessageDialogBase *>(d);
        // EXPECT and not ASSERT, since ASSERT returns without a value and the lambda must return a
        // code. A dialog of another kind is kept as its title and an empty text.
        EXPECT_NE(m, nullptr) << "a message box was expected: " << d->GetTitle().utf8_str();
        mensajes.push_back(std::string(d->GetTitle().utf8_str()) + "|" + (m ? m->GetMessage().utf8_str().data() : ""));
        return wxID_OK;
    });
}

void clic(wxWindow *ventana) {
    wxUIActionSimulator sim;
    const wxRect r = ventana->GetScreenRect();
    sim.MouseMove(r.GetX() + r.GetWidth() / 2, r.GetY() + r.GetHeight() / 2);
    procesar(30);
    EXPECT_TRUE(enviarEntrada(1, [&] { sim.MouseClick(); })) << "the click did not arrive";
}

void clicFila(wxListCtrl *lista, long fila) {
    lista->EnsureVisible(fila);
    // GetItemRect is relative to the list's client area, below the header.
    wxRect r;
    // Scrolling may not be done at once; the click waits until the whole row lies inside the
    // client area.
    esperarQue([&] {
        return lista->GetItemRect(fila, r) && r.GetTop() >= 0 && r.GetBottom() < lista->GetClientSize().y;
    });
    // A row at (0, 20) of height 18 is clicked at (40, 29) of the client area, turned into screen
    // coordinates.
    const wxPoint p = lista->ClientToScreen(wxPoint(r.GetX() + 40, r.GetY() + r.GetHeight() / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(p);
    procesar(30);
    EXPECT_TRUE(enviarEntrada(1, [&] { sim.MouseClick(); })) << "the click did not arrive";
}

void pulsar(wxWindow *dialogo, int id) {
    wxWindow *b = dialogo->FindWindow(id);
    // This ASSERT leaves the helper alone; the calling test goes on.
    ASSERT_NE(b, nullptr) << "no control " << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(b);
    b->ProcessWindowEvent(e);
}

wxWindow *hijo(wxWindow *padre, int id) { return padre->FindWindow(id); }

wxWindow *hijoPorNombre(wxWindow *padre, const char *nombre) { return padre->FindWindow(aWx(nombre)); }

std::vector<std::string> filas(wxListCtrl *lista) {
    std::vector<std::string> t;
    for (long i = 0; i < lista->GetItemCount(); ++i) t.push_back(lista->GetItemText(i).utf8_str().data());
    return t;
}

void EditorPrueba::SetUp() {
    llenarLibroPrueba(libro);
    anfitrion.libro = &libro;
    anfitrion.pagina = libro.obtPagina(1);
    anfitrion.carpeta = std::string(TARVO_EDITOR_DIR) + "/";
    contestador.Register();
    editor = new EditorIconico(nullptr, anfitrion);
    procesar(50);
}

void EditorPrueba::TearDown() {
    EXPECT_TRUE(contestador.vacio()) << "a dialog that was expected did not open";
    contestador.Unregister();
    // Destroying a top-level window queues its deletion, so the list does not change under the
    // loop. The wait then lets the editor go before the book and host it refers to, which are
    // members of the fixture.
    for (wxWindow *w : wxTopLevelWindows) w->Destroy();
    esperarQue([] { return wxTopLevelWindows.IsEmpty(); });
}

void EditorPrueba::mostrarPagina() {
    anfitrion.objeto = nullptr;
    editor->Show();
    editor->actualizar();
    editor->Centre(wxBOTH);
    esperarQue([&] { return editor->IsShownOnScreen(); });
}

void EditorPrueba::elegirAccion(int categoria, const char *accion) {
    auto *combo = static_cast<wxComboBox *>(hijo(editor, 102));
    combo->SetSelection(categoria);
    // Selecting from code sends no event, so the one that a user's choice would cause is built by
    // hand.
    wxCommandEvent e(wxEVT_COMBOBOX, 102);
    e.SetEventObject(combo);
    e.SetInt(categoria);
    combo->ProcessWindowEvent(e);
    auto *acciones = static_cast<wxListCtrl *>(hijo(editor, 110));
    const long fila = acciones->FindItem(-1, aWx(accion));
    ASSERT_GE(fila, 0) << accion;
    clicFila(acciones, fila);
    ASSERT_EQ(editor->modelo().nombreAccion, accion);
}

void EditorPrueba::elegirEvento(const char *evento) {
    auto *eventos = static_cast<wxListCtrl *>(hijo(editor, 112));
    const long fila = eventos->FindItem(-1, aWx(evento));
    ASSERT_GE(fila, 0) << evento;
    clicFila(eventos, fila);
    ASSERT_EQ(editor->modelo().nombreEvento, evento);
}

void EditorPrueba::pulsarEditor(int id) { clic(hijo(editor, id)); }

void EditorPrueba::guardarYLeer(RegistroLibro &leido) {
    const std::string ruta = (carpeta / "prueba.qbk").string();
    ASSERT_TRUE(libro.guardar(ruta.c_str(), FORMA_CARPETA, false));
    ASSERT_TRUE(leido.abrir(ruta.c_str(), false));
}
