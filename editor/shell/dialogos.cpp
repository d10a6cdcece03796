/*
 * Runs each question as a toolkit dialog that lives on the stack and is gone once the answer is
 * returned; mostrarModal alone runs a dialog that its caller owns. Texts go in through aWx and
 * answers come out through deWx, which keeps toolkit strings away from the callers. Cancelling
 * gives an empty result of the method's own type.
 */
#include "editor/shell/dialogos.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "editor/behaviour/carpeta_dialogos.h"
#include "engine/text.h"
#include "player/texto_wx.h"

std::optional<std::string> Dialogos::pedirTexto(wxWindow *padre, const std::string &mensaje, const std::string &titulo) {
    wxTextEntryDialog dialogo(padre, aWx(mensaje), aWx(titulo), wxString(), wxOK | wxCANCEL | wxCENTRE);
    // OK on an empty box still returns a string, "", which callers can tell from the nullopt of
    // Cancel.
    if (dialogo.ShowModal() != wxID_OK) return std::nullopt;
    return deWx(dialogo.GetValue());
}

int Dialogos::preguntar(wxWindow *padre, const std::string &texto, const std::string &titulo, long estilo) {
    wxMessageDialog caja(padre, aWx(texto), aWx(titulo), estilo);
    // The labels are set by hand so that they do not depend on the toolkit's language.
    if (estilo & wxYES_NO) caja.SetYesNoLabels(aWx("Sí"_cp), wxASCII_STR("No"));
    // ShowModal answers with wxID_ codes, while callers compare with the style flags, so wxID_YES
    // has to become wxYES.
    switch (caja.ShowModal()) {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_CANCEL: return wxCANCEL;
    default: return wxOK;
    }
}

std::vector<std::string> Dialogos::elegirFicheros(wxWindow *padre, const std::string &mensaje,
                                                  const std::string &comodin, bool varios) {
    wxFileDialog dialogo(padre, aWx(mensaje), carpetaInicialDialogos(), wxString(), aWx(comodin),
                         wxFD_OPEN | (varios ? wxFD_MULTIPLE : 0), wxDefaultPosition, wxDefaultSize,
                         wxASCII_STR("filedlg"));
    std::vector<std::string> rutas;
    if (dialogo.ShowModal() != wxID_OK) return rutas;
    wxArrayString elegidas;
    dialogo.GetPaths(elegidas);
    for (const wxString &r : elegidas) rutas.push_back(deWx(r));
    return rutas;
}

std::string Dialogos::elegirCarpeta(wxWindow *padre, const std::string &mensaje) {
    wxDirDialog dialogo(padre, aWx(mensaje), carpetaInicialDialogos(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST,
                        wxDefaultPosition, wxDefaultSize, wxASCII_STR("wxDirCtrl"));
    if (dialogo.ShowModal() != wxID_OK) return std::string();
    return deWx(dialogo.GetPath());
}

int Dialogos::mostrarModal(wxDialog &dialogo) { return dialogo.ShowModal(); }
