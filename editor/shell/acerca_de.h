// The About boxes. The editor's: a notebook with the page "Tarvo" (picture, name, subtitles, web
// address, version) and the page "Créditos". A new one is made at every command 85 and
// shown modally; closing it ends the modal run, and the command then destroys it.
#pragma once

#include <wx/dialog.h>

class DialogoAcercaDe : public wxDialog {
public:
    explicit DialogoAcercaDe(wxWindow *padre);

private:
    void alCerrar(wxCloseEvent &evento);
};

// The script editor's About box, laid out by sizers: picture, heading, name, version and
// "&Aceptar", which closes it as its close box would. Its window makes and shows it.
class AcercaDe_EditorDialog : public wxDialog {
public:
    explicit AcercaDe_EditorDialog(wxWindow *padre);
};
