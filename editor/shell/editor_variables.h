// The variables editor: the modeless dialog DialogoEditorVar that lists the variables of
// the book or of the current page and changes their type and initial value, and the modal
// box DialogoCaja ("Nueva variable") that names a new one. The main window makes both once
// and refreshes the dialog with the selection (VentanaPrincipal::actualizarEditorVariables);
// closing either only hides it. Every change takes effect in the book at once, after an
// undo snapshot (typing into the value box shares one), and marks the book modified.
#pragma once

#include <wx/dialog.h>

class DialogoCaja;
class VentanaPrincipal;
class wxButton;
class wxListBox;
class wxRadioButton;
class wxTextCtrl;

class DialogoEditorVar : public wxDialog {
public:
    DialogoEditorVar(VentanaPrincipal *ventana, wxWindowID id, const wxString &titulo);

    int ambito = 0;  // 0 the book, 1 the current page
    // The title: "Editor de variables: " and the text (CP1252).
    void estTitulo(const std::string &texto);
    // Fills the list with the scope's names and shows row `fila` (1-based): its type and
    // value. Filling never counts as an edit.
    void cargarVariables(int ambito, int fila);
    void habilitarControles();
    void deshabilitarControles();

    wxListBox *lista = nullptr;
    wxButton *botonNueva = nullptr, *botonEliminar = nullptr, *botonSalir = nullptr;
    wxRadioButton *radios[4] = {};  // Variant, Integer, Number, String
    wxTextCtrl *valor = nullptr;
    DialogoCaja *caja = nullptr;

private:
    void alPulsarNueva(wxCommandEvent &evento);
    void alPulsarEliminar(wxCommandEvent &evento);
    void alSeleccionarVariable(wxCommandEvent &evento);
    void alCambiarValor(wxCommandEvent &evento);
    void alCambiarTipo(wxCommandEvent &evento);
    // The selected row's variable; null when none is selected.
    struct RegistroVariable *variableSeleccionada();

    VentanaPrincipal *ventana_;
    bool seleccionPropia_ = false;  // the dialog itself is changing the list's selection
    bool llenando_ = false;         // the controls are being filled, not edited
};

class DialogoCaja : public wxDialog {
public:
    DialogoCaja(DialogoEditorVar *editor, VentanaPrincipal *ventana);
    int ambito = 0;
    wxTextCtrl *nombre = nullptr;
    wxButton *aceptar = nullptr, *cancelar = nullptr;

private:
    void alPulsarAceptar(wxCommandEvent &evento);
    void alPulsarCancelar(wxCommandEvent &evento);
    // Ends the modal run (or hides the box when it runs without one).
    void terminar(int codigo);

    DialogoEditorVar *editor_;
    VentanaPrincipal *ventana_;
};
