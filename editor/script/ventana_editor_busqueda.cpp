// The script editor window: find and replace, the quick search of the toolbar, the
// preferences dialog and the auto-format command.
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "editor/script/bloques.h"
#include "editor/script/dial_buscar.h"
#include "editor/script/dial_pref.h"
#include "editor/script/editor_qx.h"
#include "player/texto_wx.h"
#include "editor/script/ventana_editor.h"
#include "engine/text.h"

// Finds text through a dialog or the toolbar's box, opens the preferences and re-indents the whole
// script. The current selection is copied into a search box only while that box is empty, so a
// text the author already typed there stays.
void VentanaParaEditor::abrirBuscarReemplazar() {
    // A new dialog each time; one already open stays open.
    dialBuscar_ = new DialBuscarReemplazar(this);
    if (haySeleccion() && dialBuscar_->cajaBuscar()->IsEmpty())
        dialBuscar_->cajaBuscar()->SetValue(
            aWx(control_->rangoCp(control_->GetSelectionStart(), control_->GetSelectionEnd())));
    dialBuscar_->cajaBuscar()->SetFocus();
    dialBuscar_->Show();
}

void VentanaParaEditor::buscarSiguiente() {
    if (!cajaBuscar_ || cajaBuscar_->IsEmpty()) {
        control_->SetFocus();
        return;
    }
    const std::string texto = deWx(cajaBuscar_->GetValue());
    TextoControl t(*control_);
    const int cursor = control_->GetCurrentPos();
    // A hit ends the command at once, with neither the question nor the return of the focus below.
    if (buscarRapido(t, texto, cursor, control_->GetLength())) return;
    const int r = wxMessageBox(aWx("Se llegó al final de la búsqueda. ¿Desea buscar desde el inicio?"_cp),
                               aWx("Buscar"), wxYES_NO | wxICON_QUESTION, anfitrion_.ventanaPrincipal());
    if (r == wxYES) {
        // The second pass stops at the caret position noted before the first one: with the caret
        // at 40 in a script of length 100, the passes cover 40 to 100 and then 0 to 40.
        if (buscarRapido(t, texto, 0, cursor)) return;
        wxMessageBox(aWx("No se encontraron coincidencias"), aWx("Message"), wxOK | wxICON_INFORMATION | wxCENTRE,
                     this);
    }
    control_->SetFocus();
}

void VentanaParaEditor::alSoltarEnCajaBuscar() {
    if (cajaBuscar_ && haySeleccion() && cajaBuscar_->IsEmpty())
        cajaBuscar_->SetValue(aWx(control_->rangoCp(control_->GetSelectionStart(), control_->GetSelectionEnd())));
}

void VentanaParaEditor::abrirPreferencias() {
    DialPref *dialogo = new DialPref(this);
    dialogo->ShowModal();
    // A dialog made with new outlives ShowModal, so it has to be destroyed here.
    dialogo->Destroy();
}

void VentanaParaEditor::autoformatear() {
    std::vector<std::string> lineas;
    for (int l = 0; l < control_->GetLineCount(); ++l) lineas.push_back(control_->lineaCp(l));
    // The levels are worked out from a copy of the lines taken before the first change; a line
    // given no level keeps its indentation.
    const std::vector<std::optional<int>> niveles = nivelesAutoformato(lineas);
    // One undoable change per line whose indentation differs.
    for (size_t l = 0; l < niveles.size(); ++l)
        if (niveles[l] && control_->GetLineIndentation(static_cast<int>(l)) != *niveles[l])
            control_->SetLineIndentation(static_cast<int>(l), *niveles[l]);
}
