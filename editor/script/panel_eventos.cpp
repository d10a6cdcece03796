/*
 * Fills a one-column list with the events of the current object or page and, when one is
 * activated, leads the caret to its routine in the code control. The activated row becomes a
 * catalogue event, then a routine name; the script is searched for that name and, failing that, a
 * skeleton is appended at its end. The window supplies the control and the current object or page,
 * so neither is stored here.
 */
#include "editor/script/panel_eventos.h"

#include "book/catalogo_eventos.h"
#include "book/registro_libro.h"
#include "editor/behaviour/editor_iconico.h"
#include "editor/script/editor_qx.h"
#include "editor/script/esqueleto.h"
#include "player/texto_wx.h"
#include "editor/script/ventana_editor.h"

PanelEventosEditor::PanelEventosEditor(VentanaParaEditor *padre, wxWindowID id, const wxPoint &posicion,
                                       const wxSize &tamano)
    : wxListCtrl(padre, id, posicion, tamano, wxLC_REPORT | wxLC_SINGLE_SEL | wxSUNKEN_BORDER, wxDefaultValidator,
                 wxString::FromAscii("listCtrl")),
      ventana_(padre),
      imagenes_(32, 32, true, 1) {
    InsertColumn(0, wxString::FromAscii("Eventos"), wxLIST_FORMAT_LEFT);
    EditorIconico::cargarIconosEventos(&imagenes_, padre->carpetaAplicacion());
    // Report view draws from the small image list, even with 32-pixel icons. SetImageList leaves
    // ownership with the caller, hence the member.
    SetImageList(&imagenes_, wxIMAGE_LIST_SMALL);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent &e) { insertarRutina(e.GetIndex()); });
}

void PanelEventosEditor::cargarEventos(int fila) {
    EditorIconico::cargarEventos(this, fila);
    SetColumnWidth(0, wxLIST_AUTOSIZE);
    if (GetItemCount() > 0) SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

int PanelEventosEditor::buscarRutina(const std::string &nombre) {
    LineasControl lineas(*ventana_->control());
    // The "::" is needed because this method's own name hides the free function.
    return ::buscarRutina(lineas, nombre);
}

void PanelEventosEditor::insertarRutina(long item) {
    EditorQx &control = *ventana_->control();
    AnfitrionScript &anfitrion = ventana_->anfitrion();
    const RegistroObjeto *objeto = anfitrion.objetoActual();
    const RegistroPagina *pagina = anfitrion.paginaActual();
    if (!objeto && !pagina) return;
    const int fila = objeto ? objeto->tipo : FILA_EVENTOS_PAGINA;
    // Rows count from 0 and catalogue events from 1: row 2 asks for event 3. A negative answer
    // leaves the script untouched.
    const int e = CatalogoEventos::evento(fila, static_cast<int>(item) + 1);
    if (e < 0) return;

    control.DocumentEnd();
    const int pos = control.GetCurrentPos();
    const int linea = control.LineFromPosition(pos);
    const std::string nombre =
        nombreRutinaEvento(nombresEventos[static_cast<size_t>(e)], objeto ? objeto->nombre.c_str() : pagina->nombre.c_str());
    const int existente = buscarRutina(nombre);
    int destino;
    if (existente == -1) {
        control.InsertText(pos, aWx(esqueletoRutina(nombre, numParametrosEventos[static_cast<size_t>(e)])));
        destino = linea + 2;
    } else {
        destino = existente + 1;
    }
    control.GotoLine(destino);
    control.SetLineIndentation(destino, 4);
    control.SetCaretLineVisible(true);
    // With tabs off, the indentation of 4 is four blanks, so the caret lands just after them.
    control.GotoPos(control.PositionFromLine(destino) + 4);
    control.EnsureCaretVisible();
    control.SetFocus();
}
