// The messages pane in process: lines in their colours and weights, clearing, no typing;
// the About box.
#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "editor/common/ids_comandos.h"
#include "engine/text.h"
#include "player/texto_wx.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/editor/shell/wx/respuestas.h"

namespace {

using Mensajes = VentanaPrueba;

// The third argument ends the line after the message and the fourth makes it bold. The empty first
// message is thus a lone newline, and "uno" and "dos" share a line.
TEST_F(Mensajes, LinesKeepTheirColourAndWeight) {
    VentanaErrores &m = *v->ventanaErrores;
    m.limpiar();
    EXPECT_EQ(deWx(m.GetValue()), "");
    m.agregarMensaje("", colorMensajeBase(), true, false);
    m.agregarMensaje("título"_cp, colorMensajeError(), true, true);
    m.agregarMensaje("uno", colorMensajeLector(), false, false);
    m.agregarMensaje("dos", colorMensajeError(), false, false);
    EXPECT_EQ(deWx(m.GetValue()), "\ntítulo\nunodos"_cp);
    // Positions count characters from 0, newlines included: "título" fills 1 to 6, "uno" 8 to 10
    // and "dos" 11 to 13, so 2, 9 and 12 each fall inside a word.
    auto estilo = [&m](long pos) {
        wxTextAttr a;
        EXPECT_TRUE(m.GetStyle(pos, a)) << pos;
        return a;
    };
    EXPECT_EQ(estilo(2).GetTextColour(), colorMensajeError());
    EXPECT_EQ(estilo(2).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(estilo(9).GetTextColour(), colorMensajeLector()) << "\"uno\"";
    EXPECT_EQ(estilo(9).GetFontWeight(), wxFONTWEIGHT_NORMAL) << "bold for its own message only";
    EXPECT_EQ(estilo(12).GetTextColour(), colorMensajeError()) << "\"dos\", on the same line";
    // After a message the default is the base colour again.
    EXPECT_EQ(m.GetDefaultStyle().GetTextColour(), colorMensajeBase());
    // The pane ends in "dos" without a newline here, so the exact match below also shows that
    // nothing of the old line survives.
    m.limpiar();
    m.agregarMensaje("otra", colorMensajeBase(), true, false);
    EXPECT_EQ(deWx(m.GetValue()), "otra\n");
    EXPECT_FALSE(m.IsEditable());
}

TEST_F(Mensajes, TheAuthorCannotType) {
    VentanaErrores &m = *v->ventanaErrores;
    m.limpiar();
    m.SetFocus();
    esperarQue([&] { return wxWindow::FindFocus() == &m; });
    wxUIActionSimulator sim;
    sim.Text("abc");
    // The simulated keys arrive as events; without running the loop the pane would be empty
    // whether or not it accepts typing.
    procesar(120);
    EXPECT_EQ(deWx(m.GetValue()), "");
}

}  // namespace

namespace {

// Each command 85 makes a new About box with its two pages; the command destroys it.
TEST_F(Mensajes, AboutBoxIsNewEachTime) {
    auto respuestas = std::make_unique<Respuestas>();
    // The window takes ownership in the next line, so the raw pointer is taken before the move.
    Respuestas *r = respuestas.get();
    v->estDialogos(std::move(respuestas));
    std::vector<wxDialog *> vistos;
    r->responder = [&vistos](wxDialog &d) {
        // The addresses are only counted afterwards, not followed, because the boxes are
        // destroyed.
        vistos.push_back(&d);
        EXPECT_EQ(d.GetSize(), wxSize(437, 337));
        auto *libro = dynamic_cast<wxNotebook *>(d.FindWindow(wxASCII_STR("notebook")));
        EXPECT_NE(libro, nullptr);
        // EXPECT_NE does not stop the lambda, so a missing notebook must not be dereferenced.
        if (libro) {
            EXPECT_EQ(libro->GetPageCount(), 2u);
            EXPECT_EQ(deWx(libro->GetPageText(1)), "Créditos"_cp);
        }
        return wxID_CANCEL;
    };
    v->ejecutarComando(ID_ACERCA_DE);
    v->ejecutarComando(ID_ACERCA_DE);
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(r->vistas.at(0).titulo, "Acerca de Tarvo...");
    // wxWidgets defers the deletion of a top-level window to idle time, so the box may outlive its
    // command briefly.
    esperarQue([] { return !wxWindow::FindWindowByLabel(wxASCII_STR("Acerca de Tarvo...")); });
    EXPECT_EQ(wxWindow::FindWindowByLabel(wxASCII_STR("Acerca de Tarvo...")), nullptr) << "destroyed";
}

}  // namespace
