// The modal questions of the main window's commands, behind one face: the text entry, the
// message and question boxes, the file and folder dialogs. The main window asks through a
// `Dialogos`; the editor uses the toolkit's dialogs (dialogos.cpp), and a test puts in one
// that answers from a script, so that a command runs to its end without a modal loop.
// Texts are CP1252.
//
//     if (auto nombre = v->dialogos().pedirTexto(v, "Nombre: ", "Crear un nuevo libro")) ...
//     if (v->dialogos().preguntar(v, texto, "Cerrar", wxYES_NO) == wxYES) ...
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxDialog;
class wxWindow;

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // A text-entry dialog (OK and Cancel) centred on the parent; nothing on Cancel.
    virtual std::optional<std::string> pedirTexto(wxWindow *padre, const std::string &mensaje,
                                                  const std::string &titulo);
    // A message box with the toolkit's style flags (wxOK, wxYES_NO, wxCANCEL, wxICON_*);
    // answers wxOK, wxYES, wxNO or wxCANCEL.
    virtual int preguntar(wxWindow *padre, const std::string &texto, const std::string &titulo, long estilo);
    // A file dialog for opening: the chosen paths (one unless `varios`); none on Cancel.
    virtual std::vector<std::string> elegirFicheros(wxWindow *padre, const std::string &mensaje,
                                                    const std::string &comodin, bool varios);
    // A folder dialog; "" on Cancel.
    virtual std::string elegirCarpeta(wxWindow *padre, const std::string &mensaje);
    // A modal run of one of the editor's own dialogs; the code it ended with.
    virtual int mostrarModal(wxDialog &dialogo);
};
