// Three dialogs that describe calling a script routine by name: the call (a script name and
// five parameter texts), the scope to look in ("Libro" or "Página actual") and the script
// box. No builtin row uses them and no command opens them; they read back nothing and store
// nothing. The caller runs each with ShowModal after constructing it.
//
//   DialogoLlamadaScript d(ventana, 1, titulo, wxDefaultPosition, wxDefaultSize, estilo);
//   d.ShowModal();
#pragma once

#include <wx/dialog.h>

class DialogoLlamadaScript : public wxDialog {
public:
    DialogoLlamadaScript(wxWindow *padre, wxWindowID id, const wxString &titulo, const wxPoint &posicion,
                         const wxSize &tamano, long estilo);

private:
    void elegirAmbito();
    wxDialog *ambito_ = nullptr;  // the scope dialog last opened (only written)
};

class DialogoAmbitos : public wxDialog {
public:
    DialogoAmbitos(wxWindow *padre, wxWindowID id, const wxString &titulo, const wxPoint &posicion, const wxSize &tamano,
                   long estilo);

private:
    void aceptar();
    wxDialog *script_ = nullptr;  // the script dialog last opened (only written)
};

class DialogoSelectScript : public wxDialog {
public:
    DialogoSelectScript(wxWindow *padre, wxWindowID id, const wxString &titulo, const wxPoint &posicion,
                        const wxSize &tamano, long estilo);
};
