/*
 * Edits one script at a time as plain text and moves it between the book, text files and the
 * control. cargarScript notes the scope and record and fills the control; aplicar uses those same
 * notes to find where the text goes back. Menu items, buttons and keys lead to the same few
 * methods, and closing only hides the frame. Whether there is something to save depends on two
 * things together, the control's save point and exportado_, which sinCambios resets as a pair.
 * Searching works on the control's UTF-8 bytes and starts from the caret that the previous match
 * left behind.
 */
#include "editor/script/editor_de_codigo.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stc/stc.h>
#include <wx/textdlg.h>

#include "book/registro_libro.h"
#include "editor/behaviour/carpeta_dialogos.h"
#include "editor/script/fichero_texto.h"
#include "editor/script/texto_control.h"
#include "player/texto_wx.h"
#include "engine/text.h"

namespace {

wxString wx(const char *cp1252) { return aWx(cp1252); }

struct FilaMenu {
    int menu;  // 0 "&Archivo", 1 "&Edición"
    const char *etiqueta;  // null: a separator
    int id;
};

// Rows are appended in this order, so their order here is the order on screen. The text after a
// tab is the shortcut, which wxWidgets both shows and binds. A separator carries no identifier,
// hence its 0.
const FilaMenu kMenus[] = {
    {0, "&Abrir\tCtrl-A", ID_EDC_ABRIR},
    {0, "&Exportar\tCtrl-G", ID_EDC_EXPORTAR},
    {0, "&Aplicar", ID_EDC_APLICAR},
    {0, nullptr, 0},
    {0, "&Cerrar", ID_EDC_CERRAR},
    {1, "&Deshacer\tCtrl-Z", ID_EDC_DESHACER},
    {1, "&Rehacer\tCtrl-Y", ID_EDC_REHACER},
    {1, nullptr, 0},
    {1, "&Copiar\tCtrl-C", ID_EDC_COPIAR},
    {1, "&Cortar\tCtrl-X", ID_EDC_CORTAR},
    {1, "Pegar\tCtrl-V", ID_EDC_PEGAR},
    {1, nullptr, 0},
    {1, "&Seleccionar todo\tCtrl-E", ID_EDC_SELECCIONAR_TODO},
    {1, "&Limpiar", ID_EDC_LIMPIAR},
    {1, "Buscar\tCtrl-F", ID_EDC_BUSCAR},
    {1, "Buscar Siguiente\tF3", ID_EDC_BUSCAR_SIGUIENTE},
};

}  // namespace

EditorDeCodigo::EditorDeCodigo(wxWindow *padre, AnfitrionScript &anfitrion, wxWindowID id, const wxPoint &posicion,
                               const wxSize &tamano, long estilo)
    : wxFrame(padre, id, wx("Editor de Script"), posicion, tamano, estilo, wx("frame")), anfitrion_(anfitrion) {
    // The controls come first because the next line binds to texto_, which is null until then.
    crearControles();
    // Bound on the text control itself, since that is where key presses arrive while the author
    // types.
    texto_->Bind(wxEVT_KEY_DOWN, &EditorDeCodigo::alPulsarTecla, this);
    // The close box takes the same path as "Cerrar". The veto tells the caller that the window
    // still exists, so the frame can be shown again later.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &e) {
        cerrar();
        if (e.CanVeto()) e.Veto();
    });
    // The inner handler keeps its own copy of accion, because the argument is gone by the time a
    // menu event arrives.
    auto menu = [this](int id, auto accion) { Bind(wxEVT_MENU, [accion](wxCommandEvent &) { accion(); }, id); };
    menu(ID_EDC_ABRIR, [this] { abrirFichero(); });
    menu(ID_EDC_EXPORTAR, [this] { exportar(); });
    menu(ID_EDC_APLICAR, [this] { aplicar(); });
    menu(ID_EDC_CERRAR, [this] { cerrar(); });
    menu(ID_EDC_DESHACER, [this] { texto_->Undo(); });
    menu(ID_EDC_REHACER, [this] { texto_->Redo(); });
    menu(ID_EDC_COPIAR, [this] { texto_->Copy(); });
    menu(ID_EDC_CORTAR, [this] { texto_->Cut(); });
    menu(ID_EDC_PEGAR, [this] { texto_->Paste(); });
    menu(ID_EDC_SELECCIONAR_TODO, [this] { texto_->SelectAll(); });
    menu(ID_EDC_LIMPIAR, [this] { texto_->ClearAll(); });
    menu(ID_EDC_BUSCAR, [this] { buscar(); });
    menu(ID_EDC_BUSCAR_SIGUIENTE, [this] { buscarSiguiente(); });
    // The buttons use stock identifiers, but in a frame these have no built-in closing behaviour:
    // "Aplicar" leaves the window open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aplicar(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { cerrar(); }, wxID_CANCEL);
}

// Builds the window from the inside out: panel, box, text and buttons, then the sizers that hold
// them, then the menus. It ends with sinCambios so that a new frame does not count as modified.
void EditorDeCodigo::crearControles() {
    SetTitle(wx("Editor de Script"));
    // Replaces the position and size given to the constructor; when there is a parent, the
    // centring at the end replaces the position again.
    SetSize(77, 18, 512, 340);
    auto *panel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxSize(512, 310), wxHSCROLL | wxVSCROLL,
                                       wx("ID_SCROLLEDWINDOW1"));
    // The box is a sibling of the controls it surrounds, so it is created before them to lie
    // behind them.
    auto *grupo = new wxStaticBox(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wx("groupBox"));
    // The text box: the styled text control as plain text (no lexer, no margins), for its undo.
    texto_ = new wxStyledTextCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, wx("text"));
    texto_->SetLexer(wxSTC_LEX_NULL);
    // Line breaks typed by the author go in as a single LF, the ending that abrirFichero also
    // produces. The mode does not convert text that is set from code.
    texto_->SetEOLMode(wxSTC_EOL_LF);
    for (int m = 0; m < 5; ++m) texto_->SetMarginWidth(m, 0);
    // The control's built-in Ctrl-A selects everything; it is removed because here that key opens
    // a file.
    texto_->CmdKeyClear('A', wxSTC_KEYMOD_CTRL);
    auto *botones = new wxStdDialogButtonSizer();
    auto *aplicarBoton = new wxButton(panel, wxID_OK);
    auto *cerrarBoton = new wxButton(panel, wxID_CANCEL);
    aplicarBoton->SetLabel(wx("Aplicar"));
    cerrarBoton->SetLabel(wx("Cerrar"));
    botones->AddButton(aplicarBoton);
    botones->AddButton(cerrarBoton);
    // Realize puts the buttons in the platform's order, so it has to follow both AddButton calls,
    // which recognise them by their stock identifiers.
    botones->Realize();
    auto *interior = new wxBoxSizer(wxVERTICAL);
    interior->Add(texto_, 1, wxEXPAND | wxALL, 5);
    auto *marco = new wxStaticBoxSizer(grupo, wxVERTICAL);
    marco->Add(interior, 1, wxEXPAND | wxALL, 5);
    marco->Add(botones, 0, wxALIGN_RIGHT | wxALL, 5);
    panel->SetSizer(marco);
    // Without a scroll rate the panel would never show its scrollbars.
    panel->SetScrollRate(5, 5);
    auto *todo = new wxBoxSizer(wxVERTICAL);
    todo->Add(panel, 1, wxEXPAND);
    SetSizer(todo);
    crearMenus();
    sinCambios();
    Layout();
    if (GetParent()) CentreOnParent();
}

// The first column of kMenus indexes this array of two menus. The menu bar takes ownership of both
// menus, and the frame of the bar.
void EditorDeCodigo::crearMenus() {
    wxMenu *menus[2] = {new wxMenu(), new wxMenu()};
    for (const FilaMenu &f : kMenus) {
        if (!f.etiqueta) menus[f.menu]->AppendSeparator();
        else menus[f.menu]->Append(f.id, wx(f.etiqueta));
    }
    auto *barra = new wxMenuBar();
    barra->Append(menus[0], wx("&Archivo"));
    barra->Append(menus[1], wx("&Edición"_cp));
    SetMenuBar(barra);
}

void EditorDeCodigo::estTitulo(const std::string &nombre) { SetTitle(aWx("Editor de script: " + nombre)); }

// Undoing back to the save point makes the control unmodified again, but a pending export still
// counts.
bool EditorDeCodigo::modificado() const { return exportado_ || texto_->IsModified(); }

void EditorDeCodigo::sinCambios() {
    exportado_ = false;
    texto_->SetSavePoint();
}

// There is no cancel button, so callers get just two outcomes: true to store the text, false to
// drop the changes. The question belongs to the main window, not to this frame.
bool EditorDeCodigo::preguntarSiGuardar() {
    return wxMessageBox(aWx("El script ha sido modificado, ¿Desea guardar?"_cp), wx("Aviso"),
                        wxYES_NO | wxICON_INFORMATION, anfitrion_.ventanaPrincipal()) == wxYES;
}

// Puts the stored script of the given scope in the control. With no open book, an unknown scope or
// a record that the book does not list, script stays null and the control is left empty.
void EditorDeCodigo::cargarScript(int ambito, RegistroPagina *pagina, RegistroObjeto *objeto) {
    // Must come before the three assignments below: aplicar writes to the old scope and record,
    // and would otherwise put the old text into the new one.
    if (modificado() && preguntarSiGuardar()) aplicar();
    ambito_ = ambito;
    pagina_ = pagina;
    objeto_ = objeto;
    texto_->ClearAll();
    const RegistroLibro *libro = anfitrion_.libroAbierto();
    const char *script = nullptr;
    if (libro && ambito == 0) script = libro->script.c_str();
    else if (libro && ambito == 1 && pagina && libro->paginas.posicion(pagina) > 0) script = pagina->script.c_str();
    else if (libro && ambito == 2 && objeto) {
        // An object does not say which page holds it, so each page's list is searched. Its script
        // is read only after a list has returned a position above 0, which means found.
        for (const RegistroPagina *p : libro->paginas)
            if (p->objetos.posicion(objeto) > 0) script = objeto->script.c_str();
    }
    if (script) texto_->SetText(aWx(script));
    // Otherwise Undo could bring back the previous script, and applying it would store it in the
    // wrong record.
    texto_->EmptyUndoBuffer();
    texto_->SetFocus();
    sinCambios();
}

// Writes the control's text to the noted scope, after the same membership checks as cargarScript,
// so a page or object that has left the book is not written to.
void EditorDeCodigo::aplicar() {
    RegistroLibro *libro = anfitrion_.libroAbierto();
    const std::string texto = deWx(texto_->GetText());
    bool guardado = false;
    if (libro && ambito_ == 0) {
        guardado = libro->estScript(texto.c_str());
    } else if (libro && ambito_ == 1 && pagina_ && libro->paginas.posicion(pagina_) > 0) {
        guardado = libro->estScriptPagina(pagina_, texto.c_str());
    } else if (libro && ambito_ == 2 && objeto_) {
        for (const RegistroPagina *p : libro->paginas)
            if (p->objetos.posicion(objeto_) > 0) guardado = libro->estScriptObjeto(objeto_, texto.c_str());
    }
    // The book is marked as changed only when a setter reports success.
    if (guardado) anfitrion_.estModificado(true);
    sinCambios();
}

// Answering yes stores the text; answering no restores the stored script, so the hidden frame does
// not keep rejected edits for the next time it is shown.
void EditorDeCodigo::cerrar() {
    if (modificado()) {
        if (preguntarSiGuardar()) {
            aplicar();
        } else {
            // Clears the modified state first, or cargarScript would ask the same question a
            // second time.
            sinCambios();
            cargarScript(ambito_, pagina_, objeto_);
        }
    }
    Hide();
}

// Handles two keys and passes the others on. Those it handles are not skipped, so the control does
// not act on them too. Keypad Enter applies pending changes and leaves the frame open; with
// nothing pending it reloads and hides, so pressing it twice applies and then closes.
void EditorDeCodigo::alPulsarTecla(wxKeyEvent &evento) {
    // The modifiers must be exactly Ctrl: Ctrl-Shift-A goes on to the control.
    if (evento.GetKeyCode() == 'A' && evento.GetModifiers() == wxMOD_CONTROL) {
        ProcessCommand(ID_EDC_ABRIR);
        return;
    }
    if (evento.GetKeyCode() != WXK_NUMPAD_ENTER) {
        evento.Skip();
        return;
    }
    if (modificado()) {
        aplicar();
    } else {
        sinCambios();
        cargarScript(ambito_, pagina_, objeto_);
        Hide();
    }
}

// A cancelled dialog, or a file that is missing or cannot be read, leaves the current text as it
// was.
void EditorDeCodigo::abrirFichero() {
    wxFileDialog dialogo(this, wx("Abrir"), carpetaInicialDialogos(), wxString(), wx("Todos (*)|*"), wxFD_OPEN, wxDefaultPosition,
                         wxDefaultSize, wx("filedlg"));
    if (dialogo.ShowModal() != wxID_OK) return;
    const std::string ruta = rutaElegida(dialogo);
    std::string contenido, error;
    if (!wxFileExists(aWx(ruta)) || !leerFicheroTexto(ruta, contenido, error)) return;
    // Every line of the file, each followed by a line break.
    std::string texto;
    // Turns CR LF into LF and ends the last line too: "a\r\nb" becomes "a\nb\n", while "a\n" stays
    // as it is because i then equals the size. An empty file gives an empty text.
    for (size_t i = 0; i < contenido.size();) {
        size_t fin = contenido.find('\n', i);
        std::string linea = contenido.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        (texto += linea) += '\n';
        if (fin == std::string::npos) break;
        i = fin + 1;
    }
    texto_->ClearAll();
    texto_->SetText(aWx(texto));
    sinCambios();
}

// Writes what the control shows, edits not yet applied included. The flag set at the end makes
// cerrar and cargarScript still offer to store the text in the book.
void EditorDeCodigo::exportar() {
    wxFileDialog dialogo(this, wx("Exportar"), carpetaInicialDialogos(), wxString(), wx("Todos (*)|*"), wxFD_SAVE, wxDefaultPosition,
                         wxDefaultSize, wx("filedlg"));
    if (dialogo.ShowModal() != wxID_OK) return;
    std::string error;
    if (!escribirFicheroTexto(rutaElegida(dialogo), deWx(texto_->GetText()), error))
        wxMessageBox(aWx("No se puede exportar el fichero: " + error), wx("Error"), wxOK | wxICON_ERROR, this);
    // The script is not stored in the book yet.
    exportado_ = true;
}

// The raw UTF-8 text is searched because the control's positions are byte offsets, so the result
// can be used directly as a position. The search does not wrap round to the start.
int EditorDeCodigo::buscarEnTexto() const {
    if (palabra_.empty()) return -1;
    const wxCharBuffer crudo = texto_->GetTextRaw();
    const std::string texto(crudo.data(), static_cast<size_t>(texto_->GetLength()));
    const std::string palabra = wCp1252ToUtf8(palabra_);
    // Starting one further on steps off the match where the caret stands: with "aa" in "aaa" and
    // the caret at 0, the next match is at 1.
    const size_t p = texto.find(palabra, static_cast<size_t>(texto_->GetInsertionPoint()) + 1);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

// The length is measured in UTF-8: "año" is three characters but four bytes, so a match at 10 puts
// the anchor at 14 and the caret at 10, and the next search starts at 11.
void EditorDeCodigo::seleccionarEncontrado(int posicion) {
    // The insertion point goes to the start of the match.
    texto_->SetAnchor(posicion + static_cast<int>(wCp1252ToUtf8(palabra_).size()));
    texto_->SetCurrentPos(posicion);
    // Moving the anchor and the caret does not scroll the view by itself.
    texto_->EnsureCaretVisible();
}

// Offers the last word again. Cancelling keeps that word, and accepting an empty one makes
// buscarEnTexto answer -1, so the selection stays put.
void EditorDeCodigo::buscar() {
    wxTextEntryDialog dialogo(this, wx("Buscar: "), wx("Texto a buscar"), aWx(palabra_), wxOK | wxCANCEL);
    if (dialogo.ShowModal() != wxID_OK) return;
    palabra_ = deWx(dialogo.GetValue());
    const int p = buscarEnTexto();
    if (p >= 0) seleccionarEncontrado(p);
}

// palabra_ survives between calls, so F3 repeats the last search without asking once there is a
// word.
void EditorDeCodigo::buscarSiguiente() {
    if (palabra_.empty()) buscar();
    const int p = buscarEnTexto();
    if (p >= 0) seleccionarEncontrado(p);
}
