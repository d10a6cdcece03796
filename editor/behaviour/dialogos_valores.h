// The value dialogs (parameter-form kinds 0 to 5): an object chooser and none to three
// values. One class laid out from a table of the six kinds: 0 the object alone, 1 a
// multi-line text, 2 a true/false choice, 3 one value, 4 two values, 5 three values.
#pragma once

#include "editor/behaviour/dialogo_parametros.h"

class wxListBox;
class wxRadioButton;
class wxTextCtrl;

class DialogoValores : public DialogoParametros {
public:
    DialogoValores(EditorIconico &editor, const PeticionDialogo &peticion);

private:
    void aceptar();

    wxListBox *lista_ = nullptr;
    wxTextCtrl *cajas_[3] = {};
    int numCajas_ = 0;
    wxRadioButton *verdadero_ = nullptr;
};
