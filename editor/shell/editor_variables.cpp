/*
 * Lays out the two dialogs at fixed positions and writes edits straight into the open book's
 * records. The list holds only names: handlers find the record again from the scope, the current
 * page and the selected row plus one, so no record pointer outlives an event. Edits take a
 * snapshot first, then change the record, then mark the book modified. Two flags keep the dialog's
 * own filling from being taken for the user's edits, and DialogoCaja reports a new variable by
 * refilling its owner's list.
 */
#include "editor/shell/editor_variables.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "book/registro_libro.h"
#include "editor/shell/variables.h"
#include "editor/shell/ventana_principal.h"
#include "engine/text.h"
#include "player/proyector.h"
#include "player/texto_wx.h"

namespace {

enum : int {
    ID_SALIR_VAR = 194,
    ID_ELIMINAR_VAR = 195,
    ID_NUEVA_VAR = 198,
    ID_VALOR_VAR = 199,
    ID_MARCO_VALOR = 200,
    ID_MARCO_TIPO = 205,
    ID_LISTA_VAR = 206,
    ID_CANCELAR_CAJA = 208,
    ID_ACEPTAR_CAJA = 209,
    ID_NOMBRE_CAJA = 210,
};
// The radio buttons' ids, in the order of tiposVariable(): Variant, Integer, Number, String.
const int kIdsTipo[4] = {204, 203, 202, 201};
// These three arrays run parallel to kIdsTipo: one index gives the id, top, height and width of
// the same radio button.
const int kYTipo[4] = {30, 50, 72, 95};
const int kAltoTipo[4] = {20, 25, 25, 25};
const int kAnchoTipo[4] = {79, 83, 83, 83};

// A change of the value box made by typing shares one undo snapshot.
constexpr int kGrupoValor = 1;

wxFont fuenteBotones() { return wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)); }

constexpr long kEstiloEditor = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT;

}  // namespace

DialogoEditorVar::DialogoEditorVar(VentanaPrincipal *ventana, wxWindowID id, const wxString &titulo)
    : wxDialog(ventana, id, titulo, wxDefaultPosition, wxSize(322, 207), kEstiloEditor), ventana_(ventana) {
    auto boton = [this](int bid, const char *etiqueta, int y) {
        auto *b = new wxButton(this, bid, aWx(etiqueta), wxPoint(10, y), wxSize(59, 28));
        b->SetFont(fuenteBotones());
        return b;
    };
    botonNueva = boton(ID_NUEVA_VAR, "&Nueva", 18);
    botonEliminar = boton(ID_ELIMINAR_VAR, "&Eliminar", 50);
    botonSalir = boton(ID_SALIR_VAR, "&Salir", 140);
    lista = new wxListBox(this, ID_LISTA_VAR, wxPoint(81, 18), wxSize(117, 103), 0, nullptr, wxLB_SINGLE);
    new wxStaticBox(this, ID_MARCO_TIPO, wxASCII_STR("Tipo"), wxPoint(209, 13), wxSize(102, 109));
    // The first button opens the group that makes the four exclusive. Index i also picks the row
    // of tiposVariable(), and the type handlers rely on that shared order.
    for (size_t i = 0; i < 4; ++i)
        radios[i] = new wxRadioButton(this, kIdsTipo[i], aWx(tiposVariable()[i].etiqueta), wxPoint(223, kYTipo[i]),
                                      wxSize(kAnchoTipo[i], kAltoTipo[i]), i == 0 ? wxRB_GROUP : 0);
    radios[0]->SetValue(true);
    new wxStaticBox(this, ID_MARCO_VALOR, wxASCII_STR("Valor inicial"), wxPoint(79, 125), wxSize(231, 44));
    valor = new wxTextCtrl(this, ID_VALOR_VAR, wxString(), wxPoint(90, 142), wxSize(207, 20));
    caja = new DialogoCaja(this, ventana);
    // With no variables loaded yet there is nothing to edit, so the controls start disabled.
    deshabilitarControles();

    botonNueva->Bind(wxEVT_BUTTON, &DialogoEditorVar::alPulsarNueva, this);
    botonEliminar->Bind(wxEVT_BUTTON, &DialogoEditorVar::alPulsarEliminar, this);
    botonSalir->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { Hide(); });
    lista->Bind(wxEVT_LISTBOX, &DialogoEditorVar::alSeleccionarVariable, this);
    valor->Bind(wxEVT_TEXT, &DialogoEditorVar::alCambiarValor, this);
    for (wxRadioButton *r : radios) r->Bind(wxEVT_RADIOBUTTON, &DialogoEditorVar::alCambiarTipo, this);
    // Handling the close event without destroying the dialog keeps it, its controls and its box
    // alive for the next showing.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { Hide(); });
}

void DialogoEditorVar::estTitulo(const std::string &texto) { SetTitle(aWx("Editor de variables: " + texto)); }

void DialogoEditorVar::cargarVariables(int a, int fila) {
    // The scope is kept because later handlers use it to find the record behind a row.
    ambito = a;
    // Clear() on the text box sends a text event; with this flag up, alCambiarValor ignores it
    // instead of treating it as typing.
    llenando_ = true;
    valor->Clear();
    lista->Clear();
    RegistroLibro *libro = ventana_->libroAbierto();
    ListaRegistros<RegistroVariable> *vars = libro ? variablesAmbito(*libro, a, ventana_->estado.paginaActual) : nullptr;
    if (vars && vars->cantidad() > 0) {
        for (const RegistroVariable *v : *vars) lista->Append(aWx(v->nombre.c_str()));
        // Without a record at `fila` the names are still listed, but the value box stays empty.
        if (const RegistroVariable *v = vars->obt(fila)) {
            // The pointer difference is the row's index in the table: a type found in the third
            // row presses radios[2]. An unknown type leaves the buttons as they were.
            if (const TipoVariable *t = buscarTipoVariable(v->tipo.c_str()))
                radios[t - tiposVariable().data()]->SetValue(true);
            valor->ChangeValue(aWx(v->valor.c_str()));
        }
    }
    seleccionPropia_ = true;
    // Rows count from 1 and list positions from 0, so row 3 selects position 2. A row out of range
    // leaves the freshly cleared list with no selection.
    if (fila >= 1 && fila <= static_cast<int>(lista->GetCount())) lista->SetSelection(fila - 1);
    seleccionPropia_ = false;
    llenando_ = false;
}

void DialogoEditorVar::habilitarControles() {
    // An empty list has nothing to edit. The new and exit buttons are not touched here or in
    // deshabilitarControles, so a first variable can still be added.
    if (lista->GetCount() == 0) {
        deshabilitarControles();
        return;
    }
    lista->Enable();
    botonEliminar->Enable();
    for (wxRadioButton *r : radios) r->Enable();
    valor->Enable();
    valor->SetFocus();
}

void DialogoEditorVar::deshabilitarControles() {
    lista->Disable();
    botonEliminar->Disable();
    for (wxRadioButton *r : radios) r->Disable();
    valor->Disable();
    radios[0]->SetValue(true);
}

// The row is looked up in the page that is current now, so the list has to be refilled whenever
// the scope or the page changes; otherwise a row would name another page's variable.
RegistroVariable *DialogoEditorVar::variableSeleccionada() {
    RegistroLibro *libro = ventana_->libroAbierto();
    const int fila = lista->GetSelection();
    if (!libro || fila == wxNOT_FOUND) return nullptr;
    ListaRegistros<RegistroVariable> *vars = variablesAmbito(*libro, ambito, ventana_->estado.paginaActual);
    return vars ? vars->obt(fila + 1) : nullptr;
}

void DialogoEditorVar::alSeleccionarVariable(wxCommandEvent &) {
    // A selection made by cargarVariables itself must not load again, or the two would call each
    // other.
    if (!seleccionPropia_) {
        const int fila = lista->GetSelection();
        if (fila != wxNOT_FOUND) cargarVariables(ambito, fila + 1);
    }
    habilitarControles();
}

void DialogoEditorVar::alCambiarValor(wxCommandEvent &) {
    if (llenando_) return;
    RegistroVariable *v = variableSeleccionada();
    const std::string texto = deWx(valor->GetValue());
    // An emptied box stores nothing: the variable keeps its last value.
    if (!v || texto.empty()) return;
    // The snapshot has to come before the assignment, so that undo finds the old value. The group
    // number lets the following keystrokes share it.
    ventana_->tomarInstantanea(kGrupoValor);
    v->valor = texto.c_str();
    ventana_->estModificado(true);
}

void DialogoEditorVar::alCambiarTipo(wxCommandEvent &) {
    RegistroVariable *v = variableSeleccionada();
    if (!v) return;
    // No group is given here, unlike for typing in the value box.
    ventana_->tomarInstantanea();
    for (size_t i = 0; i < 4; ++i) {
        if (!radios[i]->GetValue()) continue;
        const TipoVariable &t = tiposVariable()[i];
        v->tipo = t.tipo;
        // The type's default fills an empty box, which stores it as an edit of the value.
        if (valor->GetValue().empty() && *t.porDefecto) {
            // ChangeValue sends no text event, so alCambiarValor does not run and the record's
            // value is set by hand on the next line.
            valor->ChangeValue(aWx(t.porDefecto));
            v->valor = t.porDefecto;
        }
        break;
    }
    valor->SetFocus();
    ventana_->estModificado(true);
}

void DialogoEditorVar::alPulsarEliminar(wxCommandEvent &) {
    if (ventana_->dialogos().preguntar(this, "¿Desea eliminar esta variable?"_cp, "Aviso",
                                       wxYES_NO | wxICON_INFORMATION) == wxYES) {
        RegistroLibro *libro = ventana_->libroAbierto();
        const int fila = lista->GetSelection();
        if (libro && fila != wxNOT_FOUND) {
            if (ListaRegistros<RegistroVariable> *vars = variablesAmbito(*libro, ambito, ventana_->estado.paginaActual)) {
                ventana_->tomarInstantanea();
                vars->quitar(fila + 1);
                ventana_->estModificado(true);
                // Removal shifts the later rows, so the list is built again and its first row
                // shown. If the last variable went, nothing is selected and the check at the end
                // disables the controls.
                cargarVariables(ambito, 1);
            }
        }
    }
    if (lista->GetSelection() == wxNOT_FOUND) deshabilitarControles();
}

void DialogoEditorVar::alPulsarNueva(wxCommandEvent &) {
    // The box takes the scope before it runs, so that the new variable goes to the list on show.
    caja->ambito = ambito;
    caja->CentreOnParent();
    caja->nombre->SetFocus();
    ventana_->dialogos().mostrarModal(*caja);
}

// ---- "Nueva variable" ----

DialogoCaja::DialogoCaja(DialogoEditorVar *editor, VentanaPrincipal *ventana)
    : wxDialog(editor, wxID_ANY, wxASCII_STR("Nueva variable"), wxDefaultPosition, wxSize(237, 90),
               wxCAPTION | wxCLOSE_BOX | wxDIALOG_NO_PARENT),
      editor_(editor), ventana_(ventana) {
    nombre = new wxTextCtrl(this, ID_NOMBRE_CAJA, wxString(), wxPoint(9, 8), wxSize(215, 20));
    aceptar = new wxButton(this, ID_ACEPTAR_CAJA, wxASCII_STR("&Aceptar"), wxPoint(83, 38), wxSize(65, 26));
    cancelar = new wxButton(this, ID_CANCELAR_CAJA, wxASCII_STR("&Cancelar"), wxPoint(156, 38), wxSize(68, 26));
    aceptar->Bind(wxEVT_BUTTON, &DialogoCaja::alPulsarAceptar, this);
    cancelar->Bind(wxEVT_BUTTON, &DialogoCaja::alPulsarCancelar, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { terminar(wxID_CANCEL); });
}

void DialogoCaja::terminar(int codigo) {
    // EndModal is valid only during a modal run. A Dialogos that answers without one leaves the
    // box non-modal, and then the code is stored and the box hidden.
    if (IsModal())
        EndModal(codigo);
    else {
        SetReturnCode(codigo);
        Hide();
    }
}

void DialogoCaja::alPulsarAceptar(wxCommandEvent &) {
    RegistroLibro *libro = ventana_->libroAbierto();
    const std::string texto = deWx(nombre->GetValue());
    RegistroPagina *pagina = ventana_->estado.paginaActual;
    if (libro) {
        ventana_->tomarInstantanea();
        // The call answers null on success and otherwise the message to show. After a refusal the
        // box stays open with its name cleared, ready for another try.
        if (const char *mensaje = agregarVariableAmbito(*libro, ambito, pagina, texto)) {
            ventana_->dialogos().preguntar(this, mensaje, "Error", wxOK | wxICON_INFORMATION);
        } else {
            ventana_->estModificado(true);
            // The count after the addition is also the number of the last row: with 3 variables,
            // row 3 is shown.
            editor_->cargarVariables(ambito, variablesAmbito(*libro, ambito, pagina)->cantidad());
            terminar(wxID_OK);
        }
        // Runs on success and on refusal alike: a first variable enables the controls, while a
        // list still empty keeps them disabled.
        editor_->habilitarControles();
    }
    nombre->Clear();
}

void DialogoCaja::alPulsarCancelar(wxCommandEvent &) {
    // The same box is shown again next time, so the rejected name must not remain in it.
    nombre->Clear();
    terminar(wxID_CANCEL);
}
