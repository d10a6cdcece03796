// The bind dialog "Encuadernar": the executable's name, the folder in which the bound
// folder is made, and the system it is for. The main window makes it once and shows it
// modally for every bind; between binds it is hidden, never destroyed, so it keeps what the
// author last typed and chose.
//
//     if (ventanaExportar->ShowModal() == wxID_OK) {
//         PeticionEncuadernado p = ventanaExportar->peticion();
//         ...
#pragma once

#include <string>

#include <wx/dialog.h>

#include "editor/editing/encuadernado.h"

class wxRadioButton;
class wxTextCtrl;

class Ventana_Exportar : public wxDialog {
public:
    Ventana_Exportar(wxWindow *padre, const std::string &carpetaAplicacion);

    // Shows the dialog modally with the keyboard in the name box, so that a name typed at
    // once is kept.
    int ShowModal() override;

    // What the author confirmed with "Encuadernar".
    PeticionEncuadernado peticion() const;

    wxTextCtrl *cajaNombre = nullptr;      // 245
    wxTextCtrl *cajaDirectorio = nullptr;  // 243
    wxRadioButton *opcionLinux = nullptr;  // 240
    wxRadioButton *opcionWindows = nullptr;  // 239

private:
    void crearControles(const std::string &carpetaAplicacion);
    void darSitio();
    void alPulsarExaminar(wxCommandEvent &evento);
    void alPulsarEncuadernar(wxCommandEvent &evento);
    void alPulsarCancelar(wxCommandEvent &evento);
    void alCerrar(wxCloseEvent &evento);
};
