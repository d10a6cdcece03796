// The text, file and path dialogs (parameter-form kinds 9, 10 and 11): one line of text
// with a "..." file chooser (9), one text kept byte for byte (10), and an object with a file
// (11). One class laid out from a table of the three kinds. A chosen file is referred to
// where it lies: nothing is copied into the book's folders.
#pragma once

#include "editor/behaviour/dialogo_parametros.h"

class wxListBox;
class wxTextCtrl;

class DialogoTextoFichero : public DialogoParametros {
public:
    DialogoTextoFichero(EditorIconico &editor, const PeticionDialogo &peticion);

private:
    void elegirFichero();
    void aceptar();

    wxListBox *lista_ = nullptr;  // kind 11 only
    wxTextCtrl *caja_ = nullptr;
};
