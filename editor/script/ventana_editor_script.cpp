// The script editor window: loading a scope's script, applying it to the book, closing,
// the temporary copy "tempScript", files, comments and the window's own toggles.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "book/registro_libro.h"
#include "editor/behaviour/carpeta_dialogos.h"
#include "editor/script/editor_qx.h"
#include "editor/script/fichero_texto.h"
#include "editor/script/panel_eventos.h"
#include "editor/script/texto_control.h"
#include "player/texto_wx.h"
#include "editor/script/ventana_editor.h"
#include "engine/text.h"

namespace {

wxString wx(const char *cp1252) { return aWx(cp1252); }

// The "¿" is one byte (BF) in CP1252 but two in UTF-8, so the literal goes through _cp before aWx
// reads it as CP1252; plain ASCII literals are the same in both and need no suffix.
const char *const kPreguntaGuardar = "El script ha sido modificado, ¿Desea guardar?"_cp;

}  // namespace

void VentanaParaEditor::estTitulo(const std::string &nombre) { SetTitle(aWx("Editor de script: " + nombre)); }

// ---- The loaded scope ----

RegistroPagina *VentanaParaEditor::paginaVigente() const {
    // The kept pointer can outlast its page, so it counts only while the open book still lists it;
    // a position above 0 means found.
    const RegistroLibro *libro = anfitrion_.libroAbierto();
    if (!libro || !registroPagina_) return nullptr;
    return libro->paginas.posicion(registroPagina_) > 0 ? registroPagina_ : nullptr;
}

RegistroObjeto *VentanaParaEditor::objetoVigente() const {
    const RegistroLibro *libro = anfitrion_.libroAbierto();
    if (!libro || !registroObjeto_) return nullptr;
    // All pages are searched, not just the current one, because the loaded object may sit on
    // another page.
    for (const RegistroPagina *p : libro->paginas)
        if (p->objetos.posicion(registroObjeto_) > 0) return registroObjeto_;
    return nullptr;
}

void VentanaParaEditor::actualizar() {
    RegistroPagina *pagina = anfitrion_.paginaActual();
    // Recorded even while the window is hidden; cargarScript compares this name with paginaListas_
    // to decide whether the word lists are stale.
    nombrePaginaActual_ = pagina ? pagina->nombre.c_str() : "";
    if (!IsShown()) return;
    if (RegistroObjeto *objeto = anfitrion_.objetoActual()) {
        estTitulo(objeto->nombre.c_str());
        cargarScript(AMBITO_OBJETO, nullptr, objeto);
    } else {
        estTitulo(pagina ? pagina->nombre.c_str() : "");
        cargarScript(AMBITO_PAGINA, pagina);
    }
}

bool VentanaParaEditor::preguntarSiGuardar(bool conCancelar, bool *cancelado) {
    const long botones = conCancelar ? (wxYES_NO | wxCANCEL) : wxYES_NO;
    const int r = wxMessageBox(wx(kPreguntaGuardar), wx("Guardar"), botones | wxICON_INFORMATION,
                               anfitrion_.ventanaPrincipal());
    // Both "No" and "Cancel" make the function return false; this flag is what tells them apart,
    // for callers that pass a pointer.
    if (cancelado) *cancelado = r != wxYES && r != wxNO;
    return r == wxYES;
}

void VentanaParaEditor::cargarScript(int ambito, RegistroPagina *pagina, RegistroObjeto *objeto) {
    // Must come before the scope fields change: aplicar stores the text under the scope they name,
    // which here is still the previous one.
    if (control_->IsModified() && preguntarSiGuardar(false, nullptr)) aplicar();
    ambito_ = ambito;
    // Only the pointer that belongs to the new scope is kept, so a page or object from an earlier
    // load cannot be written to later.
    registroPagina_ = ambito == AMBITO_PAGINA ? pagina : nullptr;
    registroObjeto_ = ambito == AMBITO_OBJETO ? objeto : nullptr;

    const RegistroLibro *libro = anfitrion_.libroAbierto();
    // Stays null when the page or object is no longer in the book, and the control then keeps its
    // text. The book scope with no open book gives an empty text instead.
    const char *texto = nullptr;
    auto mostrarEventos = [this] {
        if (barraHerramientas_) barraHerramientas_->EnableTool(ID_PANEL_EVENTOS, true);
        // A zero option keeps the pane closed. The book scope hides the pane without touching the
        // option, so the next page or object load can show it again.
        if (!panelVisible(PANEL_EVENTOS) && opciones_.verPanelEventos != 0) {
            opciones_.verPanelEventos = 1;
            mostrarPanel(PANEL_EVENTOS, true);
        }
    };
    if (ambito == AMBITO_LIBRO) {
        texto = libro ? libro->script.c_str() : "";
        asistente_.objetosPagina.clear();
        if (barraHerramientas_) barraHerramientas_->EnableTool(ID_PANEL_EVENTOS, false);
        mostrarPanel(PANEL_EVENTOS, false);
    } else if (ambito == AMBITO_PAGINA && paginaVigente()) {
        texto = registroPagina_->script.c_str();
        panelEventos_->cargarEventos(FILA_EVENTOS_PAGINA);
        mostrarEventos();
    } else if (ambito == AMBITO_OBJETO && objetoVigente()) {
        texto = registroObjeto_->script.c_str();
        mostrarEventos();
        panelEventos_->cargarEventos(registroObjeto_->tipo);
    }
    if (texto) {
        control_->estTextoCp(texto);
        control_->Refresh();
    }
    // Sets the save point too, so the loaded text counts as unmodified. Emptying the undo buffer
    // afterwards keeps undo from bringing back the previous scope's script.
    escribirTempScript();
    control_->EmptyUndoBuffer();

    asistente_.pagina = anfitrion_.paginaActual();
    // The lists are kept while the page stays the same: loading "p1" and then one of its objects
    // builds them once. A book load stores "" as the name, so going back to "p1" differs and
    // builds them again.
    if (paginaListas_ != nombrePaginaActual_ || ambito == AMBITO_LIBRO || reconstruirListas_) {
        reconstruirListas_ = false;
        reconstruirListas();
        paginaListas_ = ambito == AMBITO_LIBRO ? "" : nombrePaginaActual_;
    }
    asistente_.cargarObjetosPagina(true);

    if (botonAplicar_) botonAplicar_->Disable();
    control_->SetFocus();
    // Removes the red line that marcarLineaError may have left.
    control_->SetCaretLineVisible(false);
    estEstado("Listo");
}

void VentanaParaEditor::reconstruirListas() {
    asistente_.pagina = anfitrion_.paginaActual();
    asistente_.reconstruir(anfitrion_.libroAbierto(), opciones_.autocompletar);
    // With completion off, the temporary copy, the save point and the undo history are left alone.
    if (!opciones_.autocompletar) return;
    // The scan leaves the text as it was, saved, with no undo history.
    escribirTempScript();
    if (botonAplicar_) botonAplicar_->Disable();
    control_->EmptyUndoBuffer();
}

void VentanaParaEditor::aplicar() {
    // Kept so that the caret can return to the same place after the lists are rebuilt.
    const int pos = control_->GetCurrentPos();
    RegistroLibro *libro = anfitrion_.libroAbierto();
    const wxString original = control_->GetText();
    const std::string texto = deWx(original);
    // Characters CP1252 cannot hold came back as "?".
    const bool perdido = aWx(texto) != original;
    if (libro) {
        // The scope decides which record gets the text, and page and object pointers are checked
        // against the book first, since a record may have gone while its script was being edited.
        if (ambito_ == AMBITO_LIBRO) libro->estScript(texto.c_str());
        else if (ambito_ == AMBITO_PAGINA && paginaVigente()) libro->estScriptPagina(registroPagina_, texto.c_str());
        else if (ambito_ == AMBITO_OBJETO && objetoVigente()) libro->estScriptObjeto(registroObjeto_, texto.c_str());
    }
    anfitrion_.estModificado(true);
    escribirTempScript();
    // With completion on, this empties the undo buffer as well, so edits made before applying can
    // no longer be undone.
    reconstruirListas();
    control_->SetFocus();
    control_->GotoPos(pos);
    if (botonAplicar_) botonAplicar_->Disable();
    estEstado("Guardado");
    // The flag keeps later applies from repeating the warning.
    if (perdido && !avisadoPerdida_) {
        avisadoPerdida_ = true;
        wxMessageBox(wx("El script tiene caracteres que el libro no puede guardar; se han guardado como \"?\"."),
                     wx("Aviso"), wxOK | wxICON_WARNING, this);
    }
}

void VentanaParaEditor::escribirTempScript() {
    // The same text is held in memory so that alCerrar can still restore it when the file cannot
    // be opened.
    textoTemporal_ = control_->deWx();
    std::ofstream(wCp1252ToUtf8(carpeta_ + "tempScript"), std::ios::binary | std::ios::trunc) << textoTemporal_;
    // From here IsModified is false until the next edit; the prompts on loading, closing and
    // starting a new script depend on it.
    control_->SetSavePoint();
}

void VentanaParaEditor::marcarLineaError(int linea) {
    // Lines count from 0, as in Scintilla. The mark is the caret line's background, so it follows
    // the caret if that moves.
    control_->GotoLine(linea);
    control_->SetCaretLineVisible(true);
    control_->SetCaretLineBackground(wxColour(255, 109, 109));
}

// ---- Closing ----

void VentanaParaEditor::alCerrar(wxCloseEvent &evento) {
    // Saved before the question is asked, so the geometry is stored even if the user then cancels
    // the close.
    const wxRect r = GetRect();
    guardarGeometriaEditor(abrirAlmacen_, {r.x, r.y, r.width, r.height});
    if (control_->IsModified()) {
        bool cancelado = false;
        if (preguntarSiGuardar(true, &cancelado)) {
            aplicar();
        } else if (cancelado) {
            // A forced close cannot be vetoed, and wxWidgets requires CanVeto to be checked before
            // Veto is called.
            if (evento.CanVeto()) evento.Veto();
            return;
        } else {
            Hide();
            // The text as last loaded, opened or applied, then the scope reloaded from the book.
            std::ifstream in(wCp1252ToUtf8(carpeta_ + "tempScript"), std::ios::binary);
            std::ostringstream s;
            if (in) s << in.rdbuf();
            control_->estTextoCp(in ? s.str() : textoTemporal_);
            // Without this save point the restored text would count as modified and cargarScript
            // would ask about saving a second time.
            control_->SetSavePoint();
            cargarScript(ambito_, registroPagina_, registroObjeto_);
        }
    }
    if (panelVisible(PANEL_MENSAJES)) mostrarPanel(PANEL_MENSAJES, false);
    Hide();
    // The window is hidden, not destroyed, and is used again at the next showing; the veto tells
    // whoever called Close that it still exists.
    if (evento.CanVeto()) evento.Veto();
}

void VentanaParaEditor::alPulsarTecla(wxKeyEvent &evento) {
    // Returning without Skip uses up the key: this Backspace only closes the call tip and deletes
    // no character.
    if (evento.GetKeyCode() == WXK_BACK && control_->CallTipActive()) {
        control_->CallTipCancel();
        asistente_.olvidarAyuda();
        return;
    }
    // Ctrl+A belongs to the window's "Abrir" (the control does not hand it on by itself).
    if (evento.GetKeyCode() == 'A' && evento.GetModifiers() == wxMOD_CONTROL) {
        ProcessCommand(wxID_OPEN);
        return;
    }
    // Works in two steps: the first press applies a modified script, which sets the save point, so
    // a second press finds nothing modified and closes. The main Enter key has another code and
    // passes on to the control.
    if (evento.GetKeyCode() == WXK_NUMPAD_ENTER) {
        if (control_->IsModified()) aplicar();
        else Close();
        return;
    }
    evento.Skip();
}

// ---- Files ----

void VentanaParaEditor::abrirFichero() {
    wxFileDialog dialogo(this, wx("Abrir Script"), carpetaInicialDialogos(), wxString(), wx("Todos (*)|*"), wxFD_OPEN,
                         wxDefaultPosition, wxDefaultSize, wx("filedlg"));
    if (dialogo.ShowModal() != wxID_OK) return;
    const std::string ruta = rutaElegida(dialogo);
    // The dialog is opened without wxFD_FILE_MUST_EXIST, so a typed name may have no file behind
    // it.
    if (!wxFileExists(aWx(ruta))) {
        wxMessageBox(wx("El fichero no existe"), wx("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    std::string texto, error;
    if (!leerFicheroTexto(ruta, texto, error)) {
        wxMessageBox(aWx("No se puede leer el fichero: " + error), wx("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    control_->estTextoCp(texto);
    escribirTempScript();
    estEstado("Listo");
}

void VentanaParaEditor::guardarComo() {
    wxFileDialog dialogo(this, wx("Guardar script"), carpetaInicialDialogos(), wxString(), wx("Cualquier archivo (*)|*"),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, wx("filedlg"));
    if (dialogo.ShowModal() != wxID_OK) return;
    std::string error;
    if (!escribirFicheroTexto(rutaElegida(dialogo), control_->deWx(), error)) {
        wxMessageBox(aWx("No se puede guardar el fichero: " + error), wx("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    control_->SetSavePoint();
    estEstado("Guardado");
    if (botonAplicar_) botonAplicar_->Disable();
}

// ---- Comments ----

void VentanaParaEditor::comentar() {
    // With no selection both ends are the caret, so just its line is taken. A selection that ends
    // at the start of a line includes that line.
    const int primera = control_->LineFromPosition(control_->GetSelectionStart());
    const int ultima = control_->LineFromPosition(control_->GetSelectionEnd());
    control_->BeginUndoAction();
    // The line start is looked up on each pass because every insertion moves the following lines
    // by two positions.
    for (int l = primera; l <= ultima; ++l) control_->InsertText(control_->PositionFromLine(l), wx("//"));
    control_->EndUndoAction();
}

void VentanaParaEditor::quitarComentario() {
    const int primera = control_->LineFromPosition(control_->GetSelectionStart());
    const int ultima = control_->LineFromPosition(control_->GetSelectionEnd());
    LineasControl lineas(*control_);
    control_->BeginUndoAction();
    for (int l = primera; l <= ultima; ++l) {
        // Moving the caret drops the selection, which is why both line numbers are read before the
        // loop.
        control_->GotoLine(l);
        const size_t columna = columnaComentarioQuitable(lineas, l);
        if (columna == std::string::npos) continue;
        const int p = control_->posicionDeColumna(l, columna);
        control_->SetTargetStart(p);
        // Two positions are removed, the length of the "//" that comentar inserts.
        control_->SetTargetEnd(p + 2);
        control_->ReplaceTarget(wxString());
    }
    control_->EndUndoAction();
}

// ---- Other commands ----

void VentanaParaEditor::nuevoScript() {
    // Answering "No" goes on and discards the edits. The scope fields are not changed, so the next
    // aplicar stores the new text in the same book, page or object.
    if (control_->IsModified()) {
        bool cancelado = false;
        if (preguntarSiGuardar(true, &cancelado)) aplicar();
        else if (cancelado) return;
    }
    control_->ClearAll();
    // Comes after ClearAll, which is itself an undoable edit, so the old script cannot be brought
    // back into the new one.
    control_->EmptyUndoBuffer();
    control_->SetSavePoint();
    // Drops the words gathered from the old script by starting again from the base list.
    asistente_.listaCompletar = ordenarPalabras(asistente_.listaBase);
    asistente_.listaScript = asistente_.listaCompletar;
    asistente_.variablesObjetoScript.clear();
}

// The name is joined directly to the folder, so carpeta_ has to end in a slash, as it does for
// "tempScript".
void VentanaParaEditor::mostrarManual() { wxLaunchDefaultBrowser(aWx("file://" + carpeta_ + "ayuda")); }

void VentanaParaEditor::alternarBarraHerramientas() {
    if (!barraHerramientas_) {
        crearBarraHerramientas();
        actualizarComandosEdicion(true);
    } else {
        quitarBarraHerramientas();
    }
}

void VentanaParaEditor::alternarEspacios(wxCommandEvent &evento) {
    // Keeps the menu item in step when the command comes from elsewhere; checking it from code
    // sends no new event, so there is no loop.
    GetMenuBar()->Check(ID_ESPACIOS, evento.IsChecked());
    control_->SetViewWhiteSpace(evento.IsChecked() ? wxSTC_WS_VISIBLEALWAYS : wxSTC_WS_INVISIBLE);
}

void VentanaParaEditor::alternarFinesLinea(wxCommandEvent &evento) {
    GetMenuBar()->Check(ID_FINES_LINEA, evento.IsChecked());
    control_->SetViewEOL(evento.IsChecked());
}

// ---- Panes ----

bool VentanaParaEditor::panelVisible(const char *nombre) { return gestorPaneles_.GetPane(wx(nombre)).IsShown(); }

void VentanaParaEditor::mostrarPanel(const char *nombre, bool mostrar) {
    gestorPaneles_.GetPane(wx(nombre)).Show(mostrar);
    // Show only changes the pane's stored state; the layout on screen follows when the manager
    // updates.
    gestorPaneles_.Update();
}
