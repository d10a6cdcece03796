// The script editor window while the author types: the aids after each typed character
// (indentation, completion, call tips), the update of the control (apply button, braces,
// caret position, edit commands), activation, mouse, and the edit and view commands.
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "book/mensajes.h"
#include "editor/script/bloques.h"
#include "editor/script/editor_qx.h"
#include "editor/script/texto_control.h"
#include "player/texto_wx.h"
#include "editor/script/ventana_editor.h"
#include "editor/shell/ventana_errores.h"
#include "engine/text.h"

namespace {

// Reacts to typed characters with indentation, completion and call tips, and keeps the brace
// marks, status bar and edit commands in step with the control. alAgregarCaracter sets
// lineaActual_ first, because the later block steps and alActualizarControl read that field. The
// assistant chooses what to offer from the text around the caret; mostrarLista and reaccionarAyuda
// carry it out. Script text is held as CP1252, one byte per character, while the control counts
// UTF-8 bytes, so lengths pass through bytesUtf8.
wxString wx(const char *cp1252) { return aWx(cp1252); }

// Matches round parentheses; alActualizarControl tries these before the curly ones of esCorchete.
bool esLlave(int c) { return c == '(' || c == ')'; }
bool esCorchete(int c) { return c == '{' || c == '}'; }

}  // namespace

// Splits the caret's line into the caller's two strings: with the caret after "ab" in "abcd",
// antes becomes "ab" and despues "cd", without the line end. The open list and call tip are noted
// as they stand at this moment, so the result is stale after any change to the control.
CursorCodigo VentanaParaEditor::cursorActual(std::string &antes, std::string &despues) {
    const int pos = control_->GetCurrentPos();
    const int linea = control_->LineFromPosition(pos);
    antes = control_->rangoCp(control_->PositionFromLine(linea), pos);
    despues = control_->rangoCp(pos, control_->GetLineEndPosition(linea));
    return CursorCodigo{antes, despues, control_->AutoCompActive(), control_->CallTipActive()};
}

// ---- After each typed character ----

void VentanaParaEditor::alAgregarCaracter(wxStyledTextEvent &evento) {
    const int tecla = evento.GetKey();
    const int pos = control_->GetCurrentPos();
    lineaActual_ = control_->LineFromPosition(pos);
    if (panelVisible(PANEL_MENSAJES)) mostrarPanel(PANEL_MENSAJES, false);
    if (control_->IsModified()) estEstado("Modificado");
    actualizarComandosEdicion(true);
    // Runs before the style check, so a new line inside a block comment also takes over the
    // indentation of the line above.
    sangrarNuevaLinea(tecla);
    if (cajaBuscar_ && !cajaBuscar_->IsEmpty()) cajaBuscar_->Clear();
    // Characters typed in comments and strings run no further aid.
    const int antes = control_->estiloEn(pos - 1), aqui = control_->estiloEn(pos);
    if (antes != ESTILO_CADENA && aqui != ESTILO_COMENTARIO && aqui != ESTILO_COMENTARIO_BLOQUE) {
        // The local names are gathered again only when typing has moved to another line, which
        // spares a scan of the script for each character.
        if (lineaActual_ != lineaAnterior_ && opciones_.autocompletar) {
            LineasControl lineas(*control_);
            asistente_.actualizarAmbitoLocal(lineas, lineaActual_);
        }
        ejecutarTriggers();
        sangrarTrasApertura(tecla);
        ajustarCierreBloque();
        // Noted only when the aids ran: after a line change inside a comment, the first character
        // typed outside it still counts as being on a new line.
        lineaAnterior_ = lineaActual_;
    }
}

// The cursor is read afresh for each step because the one before may have opened a list, shown or
// closed a tip, or inserted text. Completion comes first, then the call tip is shown, moved to
// another parameter or closed.
void VentanaParaEditor::ejecutarTriggers() {
    std::string antes, despues;
    if (auto lista = asistente_.completarAlEscribir(cursorActual(antes, despues), opciones_.autocompletar))
        mostrarLista(*lista);
    reaccionarAyuda(asistente_.mostrarAyudaLlamada(cursorActual(antes, despues)));
    reaccionarAyuda(asistente_.avanzarParametro(cursorActual(antes, despues)));
    reaccionarAyuda(asistente_.cerrarAyudaLlamada(cursorActual(antes, despues)));
}

void VentanaParaEditor::mostrarLista(const ListaCompletar &lista) {
    if (lista.palabras.empty()) return;
    std::string antes, despues;
    cursorActual(antes, despues);
    // The count of typed characters is capped at the text before the caret, so the substr below
    // cannot start before the string. With "x = año" and 3 characters typed, the tail is "año" and
    // the control is told 4, as ñ takes two bytes in UTF-8.
    const size_t escritos = std::min(antes.size(), static_cast<size_t>(lista.escritos));
    control_->AutoCompShow(bytesUtf8(antes.substr(antes.size() - escritos), escritos), aWx(lista.palabras));
}

void VentanaParaEditor::reaccionarAyuda(const ReaccionAyuda &r) {
    switch (r.tipo) {
    case ReaccionAyuda::Nada: break;
    case ReaccionAyuda::Cerrar: control_->CallTipCancel(); break;
    case ReaccionAyuda::Mostrar:
        control_->CallTipShow(control_->GetCurrentPos(), aWx(r.texto));
        control_->CallTipSetHighlight(bytesUtf8(r.texto, r.desde), bytesUtf8(r.texto, r.hasta));
        break;
    case ReaccionAyuda::Resaltar: {
        // The tip is already on screen, so the range is measured in the text the assistant kept
        // for it, not in r.texto.
        const std::string &t = asistente_.ayudaTexto;
        control_->CallTipSetHighlight(bytesUtf8(t, r.desde), bytesUtf8(t, r.hasta));
        break;
    }
    case ReaccionAyuda::ListaObjetos: {
        // The call gets its quotes and its closing parenthesis around the chosen object.
        const int pos = control_->GetCurrentPos();
        control_->InsertText(pos, wx("\""));
        control_->GotoPos(pos + 1);
        // The list opens with 0 characters typed, right after the first quote. The closing text
        // then goes in at the caret, which stays in front of it: "f(" ends as f("") with the caret
        // between the quotes. With no objects on the page the quotes are still inserted, without a
        // list.
        if (!asistente_.objetosPagina.empty()) control_->AutoCompShow(0, aWx(asistente_.objetosPagina));
        control_->InsertText(control_->GetCurrentPos(), wx("\")"));
        break;
    }
    }
}

// Completion asked for by command. Unlike typing, it is not held back here in comments and
// strings; the style at the caret is handed to the assistant instead.
void VentanaParaEditor::completarCodigo() {
    const int pos = control_->GetCurrentPos();
    std::string antes, despues;
    if (auto lista = asistente_.completarCodigo(cursorActual(antes, despues), control_->estiloEn(pos),
                                                opciones_.autocompletar))
        mostrarLista(*lista);
}

// Copies the indentation of the line above after a line break, then puts the caret behind it so
// that typing goes on there. The first line has none above, and an indentation of 0 leaves nothing
// to copy.
void VentanaParaEditor::sangrarNuevaLinea(int tecla) {
    const int linea = control_->LineFromPosition(control_->GetCurrentPos());
    if (tecla != '\n' || linea <= 0) return;
    const int sangria = control_->GetLineIndentation(linea - 1);
    if (sangria == 0) return;
    control_->SetLineIndentation(linea, sangria);
    control_->GotoPos(control_->PositionFromLine(linea) + sangria);
}

// Adds one tab step when the line above opens a block. It must follow sangrarNuevaLinea, since the
// tab is added to the indentation copied there.
void VentanaParaEditor::sangrarTrasApertura(int tecla) {
    if (tecla != '\n') return;
    const int linea = control_->LineFromPosition(control_->GetCurrentPos());
    if (linea > 0 && sangraTrasLinea(control_->lineaCp(linea - 1))) control_->CmdKeyExecute(wxSTC_CMD_TAB);
}

// Lines up a line that closes a block with the line that opened it. Without a matching opening the
// line is left alone, so this can run after every typed character.
void VentanaParaEditor::ajustarCierreBloque() {
    LineasControl lineas(*control_);
    if (std::optional<int> apertura = lineaDeApertura(lineas, lineaActual_))
        control_->SetLineIndentation(lineaActual_, control_->GetLineIndentation(*apertura));
}

// ---- Updates of the control ----

bool VentanaParaEditor::alActualizarControl() {
    if (botonAplicar_) botonAplicar_->Enable(control_->IsModified());
    const int pos = control_->GetCurrentPos();
    if (esComentarioOCadena(control_->estiloEn(pos))) return true;
    const int c = control_->GetCharAt(pos);
    const int b = pos > 1 ? control_->GetCharAt(pos - 1) : 0;
    int p = -1;
    // The character before the caret wins over the one after it: in "f()" with the caret at 2, p
    // is 1, the opening parenthesis, and its match is found at 2.
    if (esLlave(c) || esLlave(b)) p = esLlave(b) ? pos - 1 : pos;
    else if (esCorchete(c) || esCorchete(b)) p = esCorchete(b) ? pos - 1 : pos;
    if (p < 0) {
        control_->BraceHighlight(wxSTC_INVALID_POSITION, wxSTC_INVALID_POSITION);
    } else {
        const int m = control_->BraceMatch(p);
        if (m == wxSTC_INVALID_POSITION) control_->BraceBadLight(p);
        else control_->BraceHighlight(p, m);
    }
    if (esFinFuncion(control_->lineaCp(lineaActual_))) {
        LineasControl lineas(*control_);
        if (std::optional<int> apertura = lineaDeApertura(lineas, lineaActual_)) {
            control_->SetLineIndentation(lineaActual_, control_->GetLineIndentation(*apertura));
            return false;
        }
    }
    return true;
}

void VentanaParaEditor::mostrarPosicion() {
    // The status bar can be switched off, so it may be null here; the edit commands are updated
    // either way. Lines and columns count from 0 in the control and from 1 on the bar.
    if (wxStatusBar *barra = GetStatusBar()) {
        const int pos = control_->GetCurrentPos();
        barra->SetStatusText(aWx(formatearTexto("Línea %d Columna %d"_cp, control_->LineFromPosition(pos) + 1,
                                                     control_->GetColumn(pos) + 1)), 0);
        barra->SetStatusText(aWx(std::to_string(control_->GetLineCount()) + " líneas en el script"_cp), 1);
    }
    actualizarComandosEdicion(true);
}

// With desdeControl false all seven commands are disabled and the control is not asked at all.
// Each entry of the table shares its index with estadosComandos_, so a command added here needs a
// place in that array too. The array starts at -1, which equals neither 0 nor 1, so the first call
// passes every state on.
void VentanaParaEditor::actualizarComandosEdicion(bool desdeControl) {
    const bool seleccion = desdeControl && haySeleccion();
    const std::pair<int, bool> estados[] = {
        {ID_DESHACER, desdeControl && control_->CanUndo()}, {ID_REHACER, desdeControl && control_->CanRedo()},
        {ID_PEGAR, desdeControl && control_->CanPaste()},   {ID_CORTAR, seleccion},
        {ID_COPIAR, seleccion},                              {ID_BORRAR_TODO, desdeControl},
        {ID_BUSCAR_REEMPLAZAR, desdeControl},
    };
    // The toolkit redraws an item whenever it is told its state, which costs more than a
    // typed character may: only changes are passed on.
    for (size_t i = 0; i < std::size(estados); ++i) {
        const auto &[id, activo] = estados[i];
        const int valor = activo ? 1 : 0;
        if (estadosComandos_[i] == valor) continue;
        estadosComandos_[i] = valor;
        GetMenuBar()->Enable(id, activo);
        // The clear command is kept to the menu; it is not looked up in the toolbar.
        if (barraHerramientas_ && id != ID_BORRAR_TODO) barraHerramientas_->EnableTool(id, activo);
    }
}

// A completion list left open is cancelled when the window loses activation. Skip lets the frame's
// own handling of the event go on.
void VentanaParaEditor::alActivar(wxActivateEvent &evento) {
    if (evento.GetActive()) actualizarComandosEdicion(true);
    else if (control_->AutoCompActive()) control_->AutoCompCancel();
    evento.Skip();
}

// A click takes away the coloured caret line. Without Skip the control would not get the click and
// the caret would not move.
void VentanaParaEditor::alPulsarRaton(wxMouseEvent &evento) {
    if (control_->GetCaretLineVisible()) control_->SetCaretLineVisible(false);
    evento.Skip();
}

// ---- Edit and view commands ----

void VentanaParaEditor::aumentarSangria() { control_->Tab(); }

void VentanaParaEditor::disminuirSangria() { control_->DeleteBack(); }

void VentanaParaEditor::irALinea() {
    wxTextEntryDialog dialogo(this, aWx("Entre número de línea: "_cp), aWx("Ir a línea"_cp), wxString(),
                              wxOK | wxCANCEL);
    if (dialogo.ShowModal() != wxID_OK) return;
    control_->GotoLine(leerEnteroInicial(deWx(dialogo.GetValue())) - 1);
}

void VentanaParaEditor::ayudaRapida() {
    const std::string palabra = deWx(control_->GetSelectedText());
    // Help is looked up in lower case, so the case of the selected word does not matter; an empty
    // result counts as not found.
    const std::string ayuda = asistente_.meta.ayuda.obt(minusculas(palabra));
    mensajes_->limpiar();
    if (ayuda.empty()) {
        mensajes_->agregarMensaje("No se ha encontrado ayuda para: " + palabra, *wxBLACK, false, false);
    } else {
        // The first word of the help text becomes its heading and the rest its body: "abc does
        // this" gives "abc" and "does this". A text without a blank is all heading, with an empty
        // body.
        const size_t blanco = ayuda.find(' ');
        mensajes_->agregarMensaje("---------Ayuda rápida---------"_cp, wxColour(20, 20, 20), true, true);
        mensajes_->agregarMensaje(ayuda.substr(0, blanco), wxColour(1, 5, 144), true, true);
        mensajes_->agregarMensaje(blanco == std::string::npos ? std::string() : ayuda.substr(blanco + 1),
                                  wxColour(1, 6, 39), false, false);
        mensajes_->ShowPosition(0);
    }
    mostrarPanel(PANEL_MENSAJES, true);
}

void VentanaParaEditor::alternarPanelEventos() {
    // The new state is the opposite of what the pane shows now, not of the stored option, so the
    // two agree again even if they had drifted apart.
    const bool mostrar = !panelVisible(PANEL_EVENTOS);
    opciones_.verPanelEventos = mostrar ? 1 : 0;
    mostrarPanel(PANEL_EVENTOS, mostrar);
    guardarOpcion(abrirAlmacen_, CLAVE_PANEL_EVENTOS, opciones_.verPanelEventos);
}

void VentanaParaEditor::alternarNumerosLineaMenu() {
    opciones_.numerosLinea = GetMenuBar()->IsChecked(ID_NUMEROS_LINEA);
    // ToggleTool sends no event, so bringing the tool into line does not run its own handler.
    if (barraHerramientas_) barraHerramientas_->ToggleTool(ID_HERRAMIENTA_NUMEROS, opciones_.numerosLinea);
    aplicarNumerosLinea();
    guardarOpcion(abrirAlmacen_, CLAVE_NUMEROS_LINEA, opciones_.numerosLinea ? 1 : 0);
}

void VentanaParaEditor::alternarNumerosLineaHerramienta() {
    aplicarNumerosLinea();
    guardarOpcion(abrirAlmacen_, CLAVE_NUMEROS_LINEA, opciones_.numerosLinea ? 1 : 0);
}

void VentanaParaEditor::alternarAutocompletarMenu() {
    opciones_.autocompletar = GetMenuBar()->IsChecked(ID_AUTOCOMPLETAR);
    if (barraHerramientas_) barraHerramientas_->ToggleTool(ID_HERRAMIENTA_AUTOCOMPLETAR, opciones_.autocompletar);
    guardarOpcion(abrirAlmacen_, CLAVE_AUTOCOMPLETAR, opciones_.autocompletar ? 1 : 0);
}

void VentanaParaEditor::alternarAutocompletarHerramienta() {
    // Here the tool leads and the menu follows, the reverse of alternarAutocompletarMenu. Without
    // a toolbar the option keeps its value.
    if (barraHerramientas_) opciones_.autocompletar = barraHerramientas_->GetToolState(ID_HERRAMIENTA_AUTOCOMPLETAR);
    GetMenuBar()->Check(ID_AUTOCOMPLETAR, opciones_.autocompletar);
    guardarOpcion(abrirAlmacen_, CLAVE_AUTOCOMPLETAR, opciones_.autocompletar ? 1 : 0);
}

void VentanaParaEditor::alternarBarraEstado() {
    if (wxStatusBar *barra = GetStatusBar()) {
        // The frame has to let go of the bar before it is destroyed, or it would keep a dangling
        // pointer. The size event then makes the frame lay out its contents over the freed space.
        SetStatusBar(nullptr);
        barra->Destroy();
        SendSizeEvent();
    } else {
        crearBarraEstado();
    }
}
