// VentanaPrincipal: the "A&yuda" menu's commands, the reference manual and the About box.
#include <wx/log.h>
#include <wx/utils.h>

#include "editor/shell/acerca_de.h"
#include "editor/shell/ventana_principal.h"
#include "player/texto_wx.h"

void VentanaPrincipal::mostrarManual(wxCommandEvent &) {
    // Whatever the browser answers, the editor says nothing (not even the toolkit's log box).
    wxLogNull sinAvisos;
    wxLaunchDefaultBrowser(aWx("file://" + ::carpetaAplicacion + "ayuda/index.html"));
}

void VentanaPrincipal::mostrarAcercaDe(wxCommandEvent &) {
    auto *dialogo = new DialogoAcercaDe(this);
    dialogos().mostrarModal(*dialogo);
    dialogo->Destroy();
}
