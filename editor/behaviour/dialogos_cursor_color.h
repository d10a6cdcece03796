// The pointer and colour dialogs: an object and a cursor (kind 6), a cursor alone (kind 12,
// modeless, laid out by sizers), and a polygon with a colour (kind 7). The cursors are the
// fourteen rows of tablaCursores shown as icons; the stored value is the cursor number.
#pragma once

#include <memory>

#include <wx/colourdata.h>

#include "editor/behaviour/dialogo_parametros.h"

class wxButton;
class wxColourDialog;
class wxImageList;
class wxListBox;
class wxListCtrl;

// Kinds 6 and 12 share the cursor list and the chosen row.
class DialogoCursorBase : public DialogoParametros {
protected:
    using DialogoParametros::DialogoParametros;
    ~DialogoCursorBase() override;
    // Fills the icon list and selects the row of the stored cursor text.
    void cargarCursores(wxListCtrl *lista, const std::string &cursor, bool mostrarFila);

    std::unique_ptr<wxImageList> iconos_;
    std::string posicionCursor_;  // chosen row as decimal text; "" none
};

class Dialogo_Cursores : public DialogoCursorBase {
public:
    Dialogo_Cursores(EditorIconico &editor, const PeticionDialogo &peticion);

private:
    wxListBox *lista_ = nullptr;
};

class Dialogo_CursoresSimple : public DialogoCursorBase {
public:
    Dialogo_CursoresSimple(EditorIconico &editor, const PeticionDialogo &peticion);
};

class Dialogo_color : public DialogoParametros {
public:
    Dialogo_color(EditorIconico &editor, const PeticionDialogo &peticion);

private:
    void elegirColor();

    wxListBox *lista_ = nullptr;
    wxButton *muestra_ = nullptr;
    std::string rojo_, verde_, azul_;
    wxColourData datos_;
    wxColourDialog *selector_ = nullptr;  // one chooser, child of this dialog
};
