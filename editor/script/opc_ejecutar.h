// "Opciones de ejecutar": a small dialog in which an author would choose the runtime to run
// with (a path, through "...") and type extra run options. Nothing opens it and nothing
// reads it; the class is complete all the same.
#pragma once

#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

class opc_ejecutarDialog : public wxDialog {
public:
    // The identifier, position and size are not used: the dialog fits its controls.
    explicit opc_ejecutarDialog(wxWindow *padre, wxWindowID id = wxID_ANY, const wxPoint &posicion = wxDefaultPosition,
                                const wxSize &tamano = wxDefaultSize);

    void estRuntime(const std::string &ruta);
    std::string obtRuntime() const;
    std::string obtOpciones() const;
    void elegirRuntime();
    // Asks the dialog to close (not forced); bound to nothing.
    void cerrar();
    // Does nothing; bound to nothing.
    void alIniciar();

    // Identifiers of the five controls, drawn from the toolkit once.
    static wxWindowID idTextoRuntime();
    static wxWindowID idCajaRuntime();
    static wxWindowID idBotonRuntime();
    static wxWindowID idTextoOpciones();
    static wxWindowID idCajaOpciones();

private:
    wxTextCtrl *runtime_ = nullptr;
    wxTextCtrl *opciones_ = nullptr;
};
