// The behaviour editor window on a book, as an author uses it: the page's events, linking
// code lines and an action without parameters, moving and removing links, and what the
// saved book and the runtime make of them.
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "book/formato.h"
#include "player/texto_wx.h"
#include "engine/builtin_table.h"
#include "tests/editor/behaviour/wx/ventanas.h"
#include "tests/support/process.h"

namespace {

constexpr int kProgramacion = 6, kAplicacion = 4;
constexpr int kPageEnter = 24;

// Answers the one-text dialog (kind 10) with a text typed into its box, then Aceptar.
Contestador::Respuesta escribirTexto(const std::string &texto) {
    return [texto](wxDialog *d) {
        d->CallAfter([d, texto] {
            static_cast<wxTextCtrl *>(hijo(d, 1001))->SetValue(wxString::FromUTF8(texto));
            pulsar(d, 1003);
        });
        return wxID_NONE;
    };
}

}  // namespace

TEST_F(EditorPrueba, VentanaDeLaPagina) {
    mostrarPagina();
    EXPECT_EQ(std::string(editor->GetTitle().utf8_str()), "Comportamiento");
    EXPECT_EQ(std::string(editor->GetName().utf8_str()), "dialog");
    EXPECT_EQ(editor->GetSize(), wxSize(625, 460));
    auto *eventos = static_cast<wxListCtrl *>(hijo(editor, 112));
    EXPECT_EQ(filas(eventos), (std::vector<std::string>{"PageEnter", "PageLeave", "PageMouseDown", "PageMouseUp", "PageMouseDc",
                                                       "PageMouseClick", "PageMouseOver", "PageMouseDragging", "PageKeyDown",
                                                       "PageKeyUp"}));
    EXPECT_EQ(eventos->GetSelectedItemCount(), 0);
    auto *combo = static_cast<wxComboBox *>(hijo(editor, 103));
    EXPECT_EQ(combo->GetCount(), 8u);
    EXPECT_EQ(std::string(combo->GetStringSelection().utf8_str()), "Página actual: portada");
    EXPECT_EQ(static_cast<wxComboBox *>(hijo(editor, 102))->GetCount(), 18u);
    // Controls keep their places and names.
    EXPECT_EQ(hijo(editor, 109)->GetPosition(), wxPoint(539, 75));
    EXPECT_EQ(hijo(editor, 111)->GetSize(), wxSize(510, 151));
    EXPECT_EQ(std::string(hijo(editor, 105)->GetName().utf8_str()), "WxButton5");

    // Choosing an object by the combo lists its events and chooses the first one.
    combo->SetSelection(5);  // reloj1
    wxCommandEvent e(wxEVT_COMBOBOX, 103);
    e.SetEventObject(combo);
    combo->ProcessWindowEvent(e);
    EXPECT_EQ(filas(eventos), (std::vector<std::string>{"Timer"}));
    EXPECT_EQ(editor->modelo().nombreEvento, "Timer");
    EXPECT_EQ(editor->modelo().posicionEvento, 1);
    combo->SetSelection(7);  // grupo1: no events
    combo->ProcessWindowEvent(e);
    EXPECT_EQ(eventos->GetItemCount(), 0);

    // "Salir" only hides the window.
    pulsarEditor(104);
    EXPECT_FALSE(editor->IsShown());
}

TEST_F(EditorPrueba, EnlazarOrdenarYGuardar) {
    mostrarPagina();
    contestador.esperarMensaje();
    pulsarEditor(109);  // "Enlazar" before any choice
    ASSERT_EQ(contestador.mensajes.size(), 1u);
    EXPECT_EQ(contestador.mensajes[0], "Error|Debe seleccionar un evento y una acción para esta operación");
    EXPECT_EQ(anfitrion.marcas, 0);

    elegirEvento("PageEnter");
    elegirAccion(kProgramacion, "zscodigo");
    for (const char *linea : {"print \"uno\"", "print \"dos\"", "print \"tres\""}) {
        contestador.esperar(escribirTexto(linea));
        pulsarEditor(109);
    }
    auto *enlaces = static_cast<wxListCtrl *>(hijo(editor, 111));
    ASSERT_EQ(enlaces->GetItemCount(), 3);
    EXPECT_EQ(filas(enlaces)[0], "PageEnter ===> zscodigo: print \"uno\"");

    clicFila(enlaces, 2);
    pulsarEditor(108);  // "Subir": tres before dos
    EXPECT_EQ(editor->modelo().posicionEnlace, 1);
    EXPECT_EQ(enlaces->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
    clicFila(enlaces, 0);
    pulsarEditor(105);  // "Eliminar" uno; tres, now first, is selected
    EXPECT_EQ(enlaces->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);

    elegirAccion(kAplicacion, "zsaplicacionsalir");
    pulsarEditor(109);  // no parameters: stored at once, no dialog
    EXPECT_EQ(filas(enlaces), (std::vector<std::string>{"PageEnter ===> zscodigo: print \"tres\"",
                                                       "PageEnter ===> zscodigo: print \"dos\"",
                                                       "PageEnter ===> zsaplicacionsalir"}));
    EXPECT_TRUE(anfitrion.modificado);

    RegistroLibro leido;
    guardarYLeer(leido);
    const std::string pagina = temporal.read("portada");
    EXPECT_NE(pagina.find("#iconico\nPageEnter\nzscodigo\n"), std::string::npos);
    const ListaAcciones &l = leido.obtPagina(1)->acciones[kPageEnter];
    ASSERT_EQ(l.cantidad(), 3);
    EXPECT_STREQ(l.obt(1)->parametro(1), "print \"tres\"");
    EXPECT_STREQ(l.obt(2)->parametro(1), "print \"dos\"");
    EXPECT_EQ(l.obt(3)->fila, wBuiltinFind("zsaplicacionsalir"));

    // The runtime plays the saved book: the code lines in their new order, then it ends.
    ProcessResult r = runProcess({builtProgram("runtime"), "-i", "-p", (carpeta / "prueba.qbk").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "tres\ndos\n");
    EXPECT_EQ(r.err.find("wx assertion"), std::string::npos) << r.err;
}

TEST_F(EditorPrueba, MoverEnLosExtremosNoModifica) {
    mostrarPagina();
    elegirEvento("PageEnter");
    const int codigo = wBuiltinFind("zscodigo");
    editor->agregarAccion(codigo, {"print 1"});
    editor->agregarAccion(codigo, {"print 2"});
    anfitrion.modificado = false;
    anfitrion.marcas = 0;
    auto *enlaces = static_cast<wxListCtrl *>(hijo(editor, 111));
    clicFila(enlaces, 0);
    pulsarEditor(108);  // "Subir" on the first
    EXPECT_EQ(enlaces->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    clicFila(enlaces, 1);
    pulsarEditor(107);  // "Bajar" on the last
    EXPECT_EQ(enlaces->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
    EXPECT_EQ(anfitrion.marcas, 0);
    EXPECT_FALSE(anfitrion.modificado);
    EXPECT_STREQ(accionesPagina(kPageEnter).obt(1)->parametro(1), "print 1");
}
