// Typing in the code control as the author would (keys through XTest): indentation aids,
// completion, call tips, and the menu accelerators while the code has the focus.
#include <wx/filedlg.h>

#include "engine/text.h"
#include "tests/editor/script/wx/entorno.h"
#include "tests/editor/script/wx/espera.h"

TEST_F(EditorScriptPrueba, EscribirUnaRutinaSangraYAlineaElCierre) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    escribir("sub qz(a)");
    teclas(WXK_RETURN);
    escribir("y = 1");
    teclas(WXK_RETURN);
    escribir("end sub");
    EXPECT_EQ(control().deWx(), "sub qz(a)\n    y = 1\nend sub");
    EXPECT_TRUE(control().IsModified());

    // Enter after a closing line keeps its indentation; "if ... then" opens a level.
    control().SetText(wxString::FromAscii("    end sub"));
    control().DocumentEnd();
    teclas(WXK_RETURN);
    escribir("if a > b then ");  // the blank closes the completion list "then" opened
    teclas(WXK_RETURN);
    escribir("x");
    EXPECT_EQ(control().deWx(), "    end sub\n    if a > b then \n        x");
}

TEST_F(EditorScriptPrueba, CuatroLetrasAbrenLaListaYElParentesisLaAyuda) {
    anfitrion.libro.estScript("sub mover(x, y)\nend sub\n");
    crearVentana();
    mostrar(AMBITO_LIBRO);
    control().DocumentEnd();
    escribir("mov");
    EXPECT_FALSE(control().AutoCompActive());
    escribir("e");
    EXPECT_TRUE(control().AutoCompActive());
    teclas(WXK_ESCAPE);
    escribir("r(");
    EXPECT_TRUE(control().CallTipActive());
    // Backspace with a tip open only closes the tip.
    teclas(WXK_BACK);
    EXPECT_FALSE(control().CallTipActive());
    EXPECT_EQ(control().lineaCp(control().GetCurrentLine()), "mover(");
}

TEST_F(EditorScriptPrueba, AtajosDelMenuConElFocoEnElCodigo) {
    anfitrion.libro.estScript("a = 1\n");
    crearVentana();
    mostrar(AMBITO_LIBRO);
    control().DocumentEnd();
    escribir("b = 2");

    // Ctrl-P applies.
    teclas('P', wxMOD_CONTROL);
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "a = 1\nb = 2");

    // Ctrl-Shift-C comments and Ctrl-Shift-X uncomments the caret's line.
    teclas('C', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(control().deWx(), "a = 1\n//b = 2");
    teclas('X', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(control().deWx(), "a = 1\nb = 2");

    // Ctrl-G saves to a file; Ctrl-A opens one (Ctrl-E selects all, not Ctrl-A).
    const std::string salida = temporal.folder() + "guardado.zs";
    wxTEST_DIALOG(teclas('G', wxMOD_CONTROL), wxExpectModal<wxFileDialog>(aWx(salida)));
    EXPECT_EQ(temporal.read("guardado.zs"), "a = 1\nb = 2");
    temporal.write("otro.zs", "c = 3\n");
    wxTEST_DIALOG(teclas('A', wxMOD_CONTROL), wxExpectModal<wxFileDialog>(aWx(temporal.folder() + "otro.zs")));
    EXPECT_EQ(control().deWx(), "c = 3\n");
    teclas('E', wxMOD_CONTROL);
    EXPECT_EQ(control().GetSelectionEnd() - control().GetSelectionStart(), control().GetLength());

    // The keypad's Enter applies a modified text, and hides the window when not modified.
    control().AppendText(wxString::FromAscii("d = 4\n"));
    teclas(WXK_NUMPAD_ENTER);
    EXPECT_STREQ(anfitrion.libro.script.c_str(), "c = 3\nd = 4\n");
    EXPECT_TRUE(ventana->IsShown());
    teclas(WXK_NUMPAD_ENTER);
    EXPECT_FALSE(ventana->IsShown());
}
