/*
 * Builds the run options dialog from two labelled text boxes, a "..." button and the standard OK
 * and Cancel buttons, laid out by nested sizers. The boxes hold the only state: callers set and
 * read them as CP1252 strings, converted to and from wx strings at each call. The "..." button
 * leads to elegirRuntime, which writes the chosen path into the same box that obtRuntime reads.
 */
#include "editor/script/opc_ejecutar.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/behaviour/carpeta_dialogos.h"
#include "editor/script/texto_control.h"
#include "player/texto_wx.h"

namespace {

wxString wx(const char *cp1252) { return aWx(cp1252); }

struct Identificadores {
    wxWindowID textoRuntime, cajaRuntime, botonRuntime, textoOpciones, cajaOpciones;
};

// The identifiers are drawn on the first call and kept for the life of the program, so the static
// getters work before a dialog exists and all dialogs share the same five.
const Identificadores &ids() {
    static const Identificadores i{wxWindow::NewControlId(), wxWindow::NewControlId(), wxWindow::NewControlId(),
                                   wxWindow::NewControlId(), wxWindow::NewControlId()};
    return i;
}

}  // namespace

wxWindowID opc_ejecutarDialog::idTextoRuntime() { return ids().textoRuntime; }
wxWindowID opc_ejecutarDialog::idCajaRuntime() { return ids().cajaRuntime; }
wxWindowID opc_ejecutarDialog::idBotonRuntime() { return ids().botonRuntime; }
wxWindowID opc_ejecutarDialog::idTextoOpciones() { return ids().textoOpciones; }
wxWindowID opc_ejecutarDialog::idCajaOpciones() { return ids().cajaOpciones; }

opc_ejecutarDialog::opc_ejecutarDialog(wxWindow *padre, wxWindowID, const wxPoint &, const wxSize &)
    : wxDialog(padre, wxID_ANY, wx("Opciones de ejecutar"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wx("wxID_ANY")) {
    const Identificadores &i = ids();
    auto *textoRuntime = new wxStaticText(this, i.textoRuntime, wx("Seleccionar Runtime:"), wxDefaultPosition,
                                          wxDefaultSize, 0, wx("ID_STATICTEXT3"));
    // The window owns its child controls and destroys them with itself; runtime_ and opciones_
    // only refer to them and must not be deleted.
    runtime_ = new wxTextCtrl(this, i.cajaRuntime, wxString(), wxDefaultPosition, wxSize(271, 22), 0, wxDefaultValidator,
                              wx("ID_CAJARUN"));
    auto *boton = new wxButton(this, i.botonRuntime, wx("..."), wxDefaultPosition, wxSize(30, 22), 0, wxDefaultValidator,
                               wx("ID_BOTRUN"));
    auto *textoOpciones = new wxStaticText(this, i.textoOpciones, wx("Opciones:"), wxDefaultPosition, wxDefaultSize, 0,
                                           wx("ID_STATICTEXT2"));
    opciones_ = new wxTextCtrl(this, i.cajaOpciones, wxString(), wxDefaultPosition, wxSize(60, 22), 0,
                               wxDefaultValidator, wx("ID_CAJAOPC"));

    auto *grupoRuntime = new wxBoxSizer(wxVERTICAL);
    // A border width counts only for the sides named in the flags; with flags 0 the 5 has no
    // effect.
    grupoRuntime->Add(textoRuntime, 0, 0, 5);
    auto *fila = new wxBoxSizer(wxHORIZONTAL);
    // wxSHAPED keeps the proportions of the control when its cell grows.
    fila->Add(runtime_, 0, wxSHAPED, 5);
    fila->Add(boton, 1, wxSHAPED, 5);
    grupoRuntime->Add(fila, 1, wxEXPAND, 5);
    auto *grupoOpciones = new wxBoxSizer(wxVERTICAL);
    grupoOpciones->Add(textoOpciones, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    grupoOpciones->Add(opciones_, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    auto *todo = new wxBoxSizer(wxVERTICAL);
    todo->Add(grupoRuntime, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    todo->Add(grupoOpciones, 1, wxALL, 5);
    // These buttons carry the standard identifiers, which wxDialog handles itself, so no handler
    // is bound here.
    todo->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 1, wxALL | wxALIGN_RIGHT, 5);
    // Comes after all items are added, because the fit measures them. The dialog takes over the
    // outer sizer, and with it the nested ones.
    SetSizerAndFit(todo);
    // Capturing `this` holds because the button is a child and does not outlive the dialog.
    boton->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { elegirRuntime(); });
}

void opc_ejecutarDialog::estRuntime(const std::string &ruta) { runtime_->SetValue(aWx(ruta)); }

// Gives the box as it stands, typed or picked, without testing that the path exists.
std::string opc_ejecutarDialog::obtRuntime() const { return deWx(runtime_->GetValue()); }

std::string opc_ejecutarDialog::obtOpciones() const { return deWx(opciones_->GetValue()); }

void opc_ejecutarDialog::elegirRuntime() {
    wxFileDialog dialogo(this, wx("Seleccionar runtime"), carpetaInicialDialogos(), wxString(), wx("*"), wxFD_OPEN, wxDefaultPosition,
                         wxDefaultSize, wx("filedlg"));
    // A cancelled file dialog leaves the earlier path in the box.
    if (dialogo.ShowModal() == wxID_OK) runtime_->SetValue(aWx(rutaElegida(dialogo)));
}

// By default wxDialog treats this close request like Cancel.
void opc_ejecutarDialog::cerrar() { Close(false); }

void opc_ejecutarDialog::alIniciar() {}
