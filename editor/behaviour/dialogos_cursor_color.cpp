/*
 * Builds the dialogs that pick a mouse cursor, with or without an object to apply it to, and the
 * one that picks a colour for an object. A constructor creates the controls, fills them from the
 * request's stored texts and binds the buttons. The current choice is kept as text, in
 * posicionCursor_ or in the three colour components, and selection events or the colour chooser
 * update it. Accepting hands that text to an accept function, whose result goes to aplicar, so a
 * rejected choice leaves the window open.
 */
#include "editor/behaviour/dialogos_cursor_color.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/windowid.h>

#include "editor/behaviour/editor_iconico.h"
#include "editor/behaviour/imagenes_editor.h"
#include "editor/behaviour/tablas_comportamiento.h"
#include "player/texto_wx.h"
#include "editor/behaviour/textos_parametros.h"

namespace {

// Handlers are bound on the dialog itself and told apart by these values, so two dialogs may share
// one, but the buttons of one dialog must differ.
enum : int {
    ID_COLOR_CANCELAR = 158,
    ID_COLOR_ACEPTAR = 159,
    ID_MUESTRA = 160,
    ID_SELECTOR = 162,
    ID_LISTA_CURSORES = 165,
    ID_TITULO = 167,
    ID_CURSORES_ACEPTAR = 168,
};

// Identifiers of the cursor-only dialog, reserved once for the program's life.
struct IdsCursoresSimple {
    // wxWindowIDRef keeps its id reserved while it lives, so the toolkit does not give the number
    // to another control once a dialog closes.
    wxWindowIDRef titulo = wxWindow::NewControlId();
    wxWindowIDRef aceptar = wxWindow::NewControlId();
    wxWindowIDRef cancelar = wxWindow::NewControlId();
};
const IdsCursoresSimple &idsCursoresSimple() {
    static const IdsCursoresSimple ids;
    return ids;
}

}  // namespace

// The list control uses iconos_ without owning it. Members are destroyed before the window base
// class removes its children, so the children must go here, while the image list still exists.
DialogoCursorBase::~DialogoCursorBase() { DestroyChildren(); }

void DialogoCursorBase::cargarCursores(wxListCtrl *lista, const std::string &cursor, bool mostrarFila) {
    iconos_ = std::make_unique<wxImageList>(32, 32, true, 1);
    const std::string carpeta = editor_.anfitrion().carpetaAplicacion();
    // Pictures are added in table order because item i below shows image i; leaving one out would
    // shift all the later ones.
    for (const FilaCursor &c : tablaCursores) iconos_->Add(cargarImagenEditor(carpeta, c.fichero, 32, 32));
    lista->SetImageList(iconos_.get(), wxIMAGE_LIST_NORMAL);
    for (int i = 0; i < NUM_CURSORES; ++i) lista->InsertItem(i, wxString::Format(aWx("Cursor %d"), i + 1), i);
    // Rows count from 1 and list items from 0: row 3 selects item 2, labelled "Cursor 3", and is
    // kept as the text "3".
    const int fila = filaCursorDeTexto(cursor);
    lista->SetItemState(fila - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    if (mostrarFila) lista->EnsureVisible(fila - 1);
    posicionCursor_ = std::to_string(fila);
    // Bound after the first selection, which is why posicionCursor_ is set by hand above.
    // Deselecting is not handled, so a click on empty space keeps the last cursor chosen.
    lista->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent &e) { posicionCursor_ = std::to_string(e.GetIndex() + 1); });
}

Dialogo_Cursores::Dialogo_Cursores(EditorIconico &editor, const PeticionDialogo &peticion)
    : DialogoCursorBase(editor, peticion, wxSize(430, 235), kEstiloValores, aWx("dialog")) {
    SetIcon(wxNullIcon);
    CentreOnParent(wxBOTH);
    const wxFont fuente = fuenteDialogo(9);
    auto *aceptar = new wxButton(this, ID_CURSORES_ACEPTAR, aWx("&Aceptar"), wxPoint(350, 170), wxSize(65, 23));
    auto *titulo = new wxStaticText(this, ID_TITULO, aWx(peticion_.titulos[0]), wxPoint(11, 9));
    titulo->SetFont(fuente);
    lista_ = new wxListBox(this, ID_SELECTOR, wxPoint(10, 26), wxSize(107, 130), 0, nullptr, wxLB_SINGLE);
    lista_->SetFont(fuente);
    auto *cursores = new wxListCtrl(this, ID_LISTA_CURSORES, wxPoint(120, 26), wxSize(290, 130), wxLC_ICON | wxLC_SINGLE_SEL);
    cursores->SetFont(fuente);
    // When the stored object matches no entry, the first one is selected so that accepting has an
    // object to work with. The count check avoids selecting in an empty list.
    if (llenarSelector(lista_) < 0 && lista_->GetCount() > 0) lista_->SetSelection(0);
    // The first stored value is the object here, so the cursor is the second.
    cargarCursores(cursores, recortarFinal(peticion_.valores[1]), true);
    // Without objects there is nothing to give a cursor to, so the dialog can then just be closed.
    if (lista_->GetCount() == 0) {
        lista_->Disable();
        cursores->Disable();
        aceptar->Disable();
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aplicar(aceptarCursor(elegido(lista_), posicionCursor_)); }, ID_CURSORES_ACEPTAR);
}

Dialogo_CursoresSimple::Dialogo_CursoresSimple(EditorIconico &editor, const PeticionDialogo &peticion)
    : DialogoCursorBase(editor, peticion, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, aWx("dialog")) {
    const IdsCursoresSimple &ids = idsCursoresSimple();
    const wxFont fuente = fuenteDialogo(9, "Sans");
    auto *columna = new wxBoxSizer(wxVERTICAL);
    auto *titulo = new wxStaticText(this, ids.titulo, aWx(peticion_.titulos[0]));
    titulo->SetFont(fuente);
    columna->Add(titulo, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto *filaLista = new wxBoxSizer(wxHORIZONTAL);
    auto *cursores = new wxListCtrl(this, ID_LISTA_CURSORES, wxDefaultPosition, wxSize(304, 120), wxLC_ICON | wxLC_SINGLE_SEL);
    cursores->SetFont(fuente);
    filaLista->Add(cursores, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    columna->Add(filaLista, 0, wxALIGN_CENTER_HORIZONTAL);
    auto *filaBotones = new wxBoxSizer(wxHORIZONTAL);
    auto *aceptar = new wxButton(this, ids.aceptar, aWx("Aceptar"));
    auto *cancelar = new wxButton(this, ids.cancelar, aWx("Cancelar"));
    aceptar->SetFont(fuente);
    cancelar->SetFont(fuente);
    filaBotones->Add(aceptar, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    filaBotones->Add(cancelar, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    columna->Add(filaBotones, 0, wxALIGN_CENTER_HORIZONTAL);
    SetSizerAndFit(columna);
    SetMinSize(GetSize());
    // This form has no object chooser, so the cursor is the first stored value. The selected row
    // is not scrolled into view.
    cargarCursores(cursores, recortarFinal(peticion_.valores[0]), false);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aplicar(aceptarCursorSimple(posicionCursor_)); }, ids.aceptar);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { terminar(); }, ids.cancelar);
}

Dialogo_color::Dialogo_color(EditorIconico &editor, const PeticionDialogo &peticion)
    : DialogoParametros(editor, peticion, wxSize(305, 215), kEstiloValores, aWx("dialog")) {
    const std::vector<std::string> textos = prepararTextos(7, {peticion_.valores[0], peticion_.valores[1],
                                                               peticion_.valores[2], peticion_.valores[3]});
    // Slot 0 holds the object's text, so the components sit at 1 to 3. They go to aceptarColor as
    // they are unless elegirColor replaces them.
    rojo_ = textos[1];
    verde_ = textos[2];
    azul_ = textos[3];
    SetIcon(wxNullIcon);
    CentreOnParent(wxBOTH);
    new wxStaticText(this, wxID_ANY, aWx("Color:"), wxPoint(170, 75));
    new wxButton(this, ID_COLOR_CANCELAR, aWx("Cancelar"), wxPoint(220, 150), wxSize(68, 28));
    new wxButton(this, ID_COLOR_ACEPTAR, aWx("Aceptar"), wxPoint(149, 150), wxSize(62, 28));
    muestra_ = new wxButton(this, ID_MUESTRA, wxEmptyString, wxPoint(220, 70), wxSize(40, 20));
    new wxStaticText(this, ID_TITULO, aWx(recortarFinal(peticion_.titulos[0])), wxPoint(11, 10));
    lista_ = new wxListBox(this, ID_SELECTOR, wxPoint(9, 26), wxSize(107, 141), 0, nullptr, wxLB_SINGLE);
    // Must follow the creation of the controls, as it reaches just the children that exist by now.
    // The colour chooser, made later with this window as parent, is left out.
    for (wxWindow *w : GetChildren()) w->SetFont(fuenteDialogo(9));
    // Unlike in the cursor dialog, the answer is not used: with no matching object nothing is
    // selected, and aceptarColor receives an empty choice.
    llenarSelector(lista_);

    const wxColour color(componenteColor(rojo_), componenteColor(verde_), componenteColor(azul_), wxALPHA_OPAQUE);
    // Set before the chooser is built from datos_, so that it opens on the stored colour, the same
    // one the sample button shows.
    datos_.SetColour(color);
    // Made once and reused by each call of elegirColor. As a child of this window it is destroyed
    // with it.
    selector_ = new wxColourDialog(this, &datos_);
    muestra_->SetBackgroundColour(color);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { elegirColor(); }, ID_MUESTRA);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aplicar(aceptarColor(elegido(lista_), rojo_, verde_, azul_)); }, ID_COLOR_ACEPTAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { terminar(); }, ID_COLOR_CANCELAR);
}

void Dialogo_color::elegirColor() {
    // Cancelling the chooser leaves the sample, datos_ and the component texts as they were.
    if (selector_->ShowModal() != wxID_OK) return;
    datos_ = selector_->GetColourData();
    const wxColour c = datos_.GetColour();
    muestra_->SetBackgroundColour(c);
    muestra_->Refresh();
    // The components return to decimal text, the form they are stored in: a colour of 255, 128, 0
    // gives "255", "128" and "0". Nothing reaches the editor until the dialog is accepted.
    rojo_ = std::to_string(c.Red());
    verde_ = std::to_string(c.Green());
    azul_ = std::to_string(c.Blue());
}
