// Find and replace, the quick search of the toolbar, and the auto-format command.
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "editor/script/dial_buscar.h"
#include "engine/text.h"
#include "tests/editor/script/wx/entorno.h"
#include "tests/editor/script/wx/espera.h"

namespace {

class Busqueda : public EditorScriptPrueba {
protected:
    // The selection is set before the command is sent, because opening the dialog copies it into
    // the find box. The wait tests the dialog pointer first, since there may be no dialog yet, and
    // ends when the find box has the focus. The result can still be null, so a test should check
    // it.
    DialBuscarReemplazar *abrir(const char *texto, int selDesde = 0, int selHasta = 0) {
        crearVentana();
        mostrar(AMBITO_LIBRO);
        control().SetText(aWx(texto));
        control().SetSelection(selDesde, selHasta);
        ventana->ProcessCommand(ID_BUSCAR_REEMPLAZAR);
        esperarQue([&] { return ventana->dialBuscar() && ventana->dialBuscar()->cajaBuscar()->HasFocus(); });
        return ventana->dialBuscar();
    }
    // Start and end are ordered offsets, so the text is the same whichever end the caret is on.
    std::string seleccion() { return control().rangoCp(control().GetSelectionStart(), control().GetSelectionEnd()); }
};

}  // namespace

TEST_F(Busqueda, AbrirConSeleccionYBuscarUnaYOtraVez) {
    DialBuscarReemplazar *d = abrir("dos\nuno dos\nuno", 0, 3);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(deWx(d->cajaBuscar()->GetValue()), "dos");
    EXPECT_TRUE(d->cajaBuscar()->HasFocus());

    // Drops the selection left by opening. With the caret still at 3, the first search would find
    // the "dos" at 8 and not the one at 0.
    control().GotoPos(0);
    ASSERT_TRUE(d->buscar());
    EXPECT_EQ(control().GetSelectionStart(), 0);
    ASSERT_TRUE(d->buscar());
    EXPECT_EQ(control().GetSelectionStart(), 8);
    ASSERT_TRUE(d->buscar());  // from the start again
    EXPECT_EQ(control().GetSelectionStart(), 0);
    d->cajaBuscar()->SetValue(wxString::FromAscii("tres"));
    EXPECT_FALSE(d->buscar());
    // A failed search leaves the last match selected.
    EXPECT_EQ(control().GetSelectionStart(), 0);

    // A selection with a line break is taken whole.
    control().SetSelection(0, 6);
    // The dialog is already open; sending the command again replaces the "tres" in its find box
    // with the new selection.
    ventana->ProcessCommand(ID_BUSCAR_REEMPLAZAR);
    EXPECT_EQ(deWx(ventana->dialBuscar()->cajaBuscar()->GetValue()), "dos\nun");
    // "&Cerrar" hides.
    ventana->dialBuscar()->cerrar();
    // Closing only hides the dialog: the window still returns it, so it can be asked whether it is
    // shown.
    EXPECT_FALSE(ventana->dialBuscar()->IsShown());
}

TEST_F(Busqueda, ReemplazarYReemplazarTodo) {
    DialBuscarReemplazar *d = abrir("x x\n");
    d->cajaBuscar()->SetValue(wxString::FromAscii("x"));
    d->cajaReemplazar()->SetValue(wxString::FromAscii("xy"));
    control().GotoPos(2);
    // wxTEST_DIALOG answers the modal box, which would otherwise block the test waiting for a
    // user.
    wxTEST_DIALOG(d->reemplazarTodo(), EsperaMensaje("2 reemplazos realizados.", wxOK, "Reemplazar todo"));
    EXPECT_EQ(control().deWx(), "xy xy\n");
    // The caret keeps its number, not its place in the text. Offset 2 was the second "x" of "x x"
    // and is now the blank of "xy xy".
    EXPECT_EQ(control().GetCurrentPos(), 2);
    EXPECT_EQ(control().GetSelectionEnd(), control().GetSelectionStart());

    // An empty find box ends at once with no change.
    d->cajaBuscar()->Clear();
    // The count is reported even when it is zero.
    wxTEST_DIALOG(d->reemplazarTodo(), EsperaMensaje("0 reemplazos realizados.", wxOK, "Reemplazar todo"));
    EXPECT_EQ(control().deWx(), "xy xy\n");

    // "&Reemplazar" replaces whatever is selected, then selects the next match.
    d->cajaBuscar()->SetValue(wxString::FromAscii("xy"));
    d->cajaReemplazar()->SetValue(wxString::FromAscii("z"));
    control().SetSelection(5, 6);  // the line break
    d->reemplazar();
    EXPECT_EQ(control().deWx(), "xy xyz");
    EXPECT_EQ(seleccion(), "xy");
    // The "z" took the place of the line break at 5, so nothing follows it and the search went
    // round to the first "xy".
    EXPECT_EQ(control().GetSelectionStart(), 0);

    // The refusals.
    control().GotoPos(0);
    // The checks run in a fixed order: find box, replace box, selection. Here both boxes hold
    // text, so the missing selection is reported. Below, emptying the replace box changes the
    // message though there is still no selection, and emptying the find box as well changes it
    // again.
    wxTEST_DIALOG(d->reemplazar(), EsperaMensaje("No hay texto seleccionado en el editor", wxOK, "Message"));
    d->cajaReemplazar()->Clear();
    wxTEST_DIALOG(d->reemplazar(), EsperaMensaje("Entre texto en Reemplazar con:", wxOK, "Message"));
    wxTEST_DIALOG(d->reemplazarTodo(), EsperaMensaje("Debe especificar con qué reemplazar"_cp, wxOK, "Message"));
    d->cajaBuscar()->Clear();
    wxTEST_DIALOG(d->reemplazar(), EsperaMensaje("Entre texto en Buscar qué:"_cp, wxOK, "Message"));
}

TEST_F(Busqueda, OpcionesPalabraCompletaYMayusculas) {
    DialBuscarReemplazar *d = abrir("abc ab ABC\n");
    control().GotoPos(0);
    d->cajaBuscar()->SetValue(wxString::FromAscii("ab"));
    d->palabraCompleta()->SetValue(true);
    ASSERT_TRUE(d->buscar());
    // The "ab" at 0 only begins "abc", so the whole-word search passes it and stops at 4.
    EXPECT_EQ(control().GetSelectionStart(), 4);
    d->palabraCompleta()->SetValue(false);
    d->mayusculas()->SetValue(true);
    d->cajaBuscar()->SetValue(wxString::FromAscii("ABC"));
    ASSERT_TRUE(d->buscar());
    EXPECT_EQ(control().GetSelectionStart(), 7);
}

TEST_F(Busqueda, BusquedaRapidaDesdeElCursor) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    control().SetText(aWx("uno format\nfor"));
    // The box taking the focus (as a click gives it) takes the selection when it is empty;
    // a box that holds text keeps it.
    control().SetSelection(4, 7);
    ventana->cajaBuscar()->SetFocus();
    // Waits for the text as well as the focus, as the box may be filled after it reports the
    // focus.
    esperarQue([&] { return ventana->cajaBuscar()->HasFocus() && deWx(ventana->cajaBuscar()->GetValue()) == "for"; });
    EXPECT_EQ(deWx(ventana->cajaBuscar()->GetValue()), "for");
    control().SetSelection(0, 3);
    // The focus has to leave the box first, or setting it again would not count as entering it.
    control().SetFocus();
    esperarQue([&] { return control().HasFocus(); });
    ventana->cajaBuscar()->SetFocus();
    esperarQue([&] { return ventana->cajaBuscar()->HasFocus(); });
    EXPECT_EQ(deWx(ventana->cajaBuscar()->GetValue()), "for");

    control().GotoPos(1);
    // Sends the button's event straight to the window, with no mouse. The event is a temporary
    // that lives until the end of the statement, long enough for the handler to run.
    ventana->ProcessWindowEvent(*std::make_unique<wxCommandEvent>(wxEVT_BUTTON, ID_BOTON_BUSCAR));
    // The match "for" at 4 is extended to the end of its word, leaving the caret at 10. The next
    // search therefore starts after "format" and finds the "for" at 11.
    EXPECT_EQ(seleccion(), "format");
    ventana->ProcessWindowEvent(*std::make_unique<wxCommandEvent>(wxEVT_BUTTON, ID_BOTON_BUSCAR));
    EXPECT_EQ(control().GetSelectionStart(), 11);
    // Nothing below the caret: the question; "No" leaves everything as it was.
    wxTEST_DIALOG(ventana->ProcessWindowEvent(*std::make_unique<wxCommandEvent>(wxEVT_BUTTON, ID_BOTON_BUSCAR)),
                  EsperaMensaje("Se llegó al final de la búsqueda. ¿Desea buscar desde el inicio?"_cp, wxNO, "Buscar"));
    EXPECT_EQ(control().GetSelectionStart(), 11);
    // Answering the question returns the focus to the text, not to the search box.
    EXPECT_TRUE(control().HasFocus());
    // "Sí" goes on from the start.
    wxTEST_DIALOG(ventana->ProcessWindowEvent(*std::make_unique<wxCommandEvent>(wxEVT_BUTTON, ID_BOTON_BUSCAR)),
                  EsperaMensaje("Se llegó al final de la búsqueda. ¿Desea buscar desde el inicio?"_cp, wxYES, "Buscar"));
    EXPECT_EQ(control().GetSelectionStart(), 4);
    // Found nowhere: a second box.
    ventana->cajaBuscar()->SetValue(wxString::FromAscii("zzz"));
    // The two expected boxes are answered in the order given: first the question, then the notice
    // that nothing was found.
    wxTEST_DIALOG(ventana->ProcessWindowEvent(*std::make_unique<wxCommandEvent>(wxEVT_BUTTON, ID_BOTON_BUSCAR)),
                  EsperaMensaje("Se llegó al final de la búsqueda. ¿Desea buscar desde el inicio?"_cp, wxYES, "Buscar"),
                  EsperaMensaje("No se encontraron coincidencias", wxOK, "Message"));
}

TEST_F(Busqueda, AutoformatoLineaALineaDeshacible) {
    crearVentana();
    mostrar(AMBITO_LIBRO);
    control().SetText(wxString::FromAscii("sub a()\nif x then\ny = 1\nelse\n      y = 2\nend if\nend sub"));
    // Forgets the SetText above, so that the undo history holds only what the formatting does.
    control().EmptyUndoBuffer();
    control().SetFocus();
    // The simulated keys go to whatever has the focus, hence the SetFocus before them.
    teclas('F', wxMOD_CONTROL | wxMOD_SHIFT);
    // Each open block adds four blanks. "else" steps back one level for its own line only, and the
    // six blanks before "y = 2" become eight.
    EXPECT_EQ(control().deWx(), "sub a()\n    if x then\n        y = 1\n    else\n        y = 2\n    end if\nend sub");
    // Each changed line is one undoable change.
    control().Undo();
    // One undo takes back only "end if", the last line that changed. "end sub" was already at the
    // margin, so it left no step of its own.
    EXPECT_EQ(control().deWx(), "sub a()\n    if x then\n        y = 1\n    else\n        y = 2\nend if\nend sub");
}
