// "Buscar y reemplazar": the modeless find and replace dialog of the script editor window,
// working on the window's code control. "&Cerrar", the close box and Escape only hide it.
#pragma once

#include <wx/dialog.h>

class VentanaParaEditor;
class wxCheckBox;
class wxTextCtrl;

enum IdDialBuscar : int {
    ID_BUSCAR_REEMPLAZAR_TODO = 10002,
    ID_BUSCAR_MAYUSCULAS = 10005,
    ID_BUSCAR_PALABRA = 10006,
    ID_BUSCAR_CON = 10007,
    ID_BUSCAR_QUE = 10008,
};

class DialBuscarReemplazar : public wxDialog {
public:
    explicit DialBuscarReemplazar(VentanaParaEditor *ventana);

    wxTextCtrl *cajaBuscar() const { return buscarQue_; }
    wxTextCtrl *cajaReemplazar() const { return reemplazarCon_; }
    wxCheckBox *palabraCompleta() const { return palabra_; }
    wxCheckBox *mayusculas() const { return mayusculas_; }

    bool buscar();
    void reemplazar();
    void reemplazarTodo();
    void cerrar();

private:
    VentanaParaEditor *ventana_;
    wxTextCtrl *buscarQue_ = nullptr;
    wxTextCtrl *reemplazarCon_ = nullptr;
    wxCheckBox *palabra_ = nullptr;
    wxCheckBox *mayusculas_ = nullptr;

    void crearControles();
    int banderas() const;
    void aviso(const std::string &texto, const char *titulo = "Message");
};
