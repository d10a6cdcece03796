// What the script editor windows need of the editor's main window: what the behaviour
// editor needs (the open book, the current page and object, the modified flag, the
// application folder), and the owner of their question boxes and the About box. The main
// window implements it; the tests implement it with a book of their own.
//
//     class VentanaPrincipal : public wxFrame, public AnfitrionScript { ... };
//     VentanaParaEditor *script = new VentanaParaEditor(this, *this);
//     void VentanaPrincipal::actualizarEditorScript() { script->actualizar(); }
#pragma once

#include "editor/behaviour/modelo_comportamiento.h"

class wxWindow;

class AnfitrionScript : public AnfitrionComportamiento {
public:
    // The main window: the owner of the question boxes.
    virtual wxWindow *ventanaPrincipal() = 0;
    // The script editor's About box, modal, over the given window.
    virtual void mostrarAcercaDeEditor(wxWindow *padre) = 0;
};
