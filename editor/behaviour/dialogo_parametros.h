// What every parameter dialog shares: the behaviour editor it stores through, the request
// it was opened with (the builtin row, "Enlazar" or "Editar", captions, texts, filter), the
// error box, and how it ends. Modal dialogs end their modal run (the opener destroys them
// after ShowModal); modeless ones destroy themselves, later, as top-level windows do.
//
// One table maps each parameter-form kind to the dialog that completes it:
//   DialogoParametros *d = crearDialogoParametros(editor, peticion);   // null for 8 and 16
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "editor/behaviour/formularios.h"
#include "editor/behaviour/modelo_comportamiento.h"

class EditorIconico;
class wxListBox;

class DialogoParametros : public wxDialog {
public:
    const PeticionDialogo &peticion() const { return peticion_; }

protected:
    // The style of the modal value dialogs: caption, system menu, close and minimise boxes,
    // fixed size, no owner window.
    static constexpr long kEstiloValores = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT;

    // Builds the window with the title "Parámetros"; the close request ends it.
    DialogoParametros(EditorIconico &editor, const PeticionDialogo &peticion, const wxSize &tamano, long estilo,
                      const wxString &nombre);

    // Stores the texts through the editor, as the request's mode says, and ends the dialog.
    void guardar(const std::vector<std::string> &textos);
    // An error shows its box (the dialog stays); texts to store are stored.
    void aplicar(const ResultadoAceptar &resultado);
    void mostrarError(const std::string &texto);
    // Ends without storing.
    void terminar();

    // Fills a chooser from the request's filter and stored object text; answers the entry
    // selected (-1 none).
    int llenarSelector(wxListBox *lista);
    // The chosen entry's text, if any.
    static std::optional<std::string> elegido(const wxListBox *lista);

    EditorIconico &editor_;
    PeticionDialogo peticion_;
};

DialogoParametros *crearDialogoParametros(EditorIconico &editor, const PeticionDialogo &peticion);

// Fonts the dialogs use.
wxFont fuenteDialogo(int puntos, const char *cara = nullptr);
