// The navigation dialogs, modeless and laid out by sizers: a page number (kind 13,
// zsnavegar), a page of the book (kind 14, zsnavegarapagina) or no page (kind 15, the next
// and previous page), each with a transition effect and a speed written as the names of
// the script constants. One class builds the three from the kind.
#pragma once

#include <memory>

#include "editor/behaviour/dialogo_parametros.h"

class wxComboBox;
class wxImageList;
class wxListCtrl;
class wxTextCtrl;

class VentanaNavegacion : public DialogoParametros {
public:
    VentanaNavegacion(EditorIconico &editor, const PeticionDialogo &peticion);
    ~VentanaNavegacion() override;

private:
    wxListCtrl *crearEfectos(const std::string &titulo);
    void cargarPaginas(const std::string &titulo, const std::string &pagina);
    void elegirEfecto(int fila);
    void aceptar();

    std::unique_ptr<wxImageList> imagenesEfectos_;
    std::unique_ptr<wxImageList> imagenesPaginas_;
    wxTextCtrl *numero_ = nullptr;     // kind 13
    wxListCtrl *paginas_ = nullptr;    // kind 14
    wxListCtrl *efectos_ = nullptr;
    wxComboBox *velocidad_ = nullptr;
    int filaPagina_ = -1;
    int filaEfecto_ = 0;
};
