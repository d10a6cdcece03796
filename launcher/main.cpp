// larran: the launcher that a bound book folder carries under the book's chosen name.
// Started by the reader, it starts the runtime beside it on the bound book "pro" and ends
// at once; it reads no option and passes none of its arguments on. When the runtime
// cannot be started it says why on standard error and, when a display is there, in a box
// titled "Error", and ends with status 1. Only that failure starts the toolkit.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "launcher/lanzador.h"

#ifdef TARVO_CAJA_ERROR
#include <wx/app.h>
#include <wx/init.h>
#include <wx/msgdlg.h>

namespace {

void mostrarCaja(int argc, char **argv, const std::string &texto) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return;
    wxString mensaje = wxString::FromUTF8(texto.c_str());
    if (mensaje.empty() && !texto.empty()) mensaje = wxString::From8BitData(texto.c_str());
    wxMessageBox(mensaje, wxString::FromAscii("Error"), wxOK | wxICON_ERROR);
    wxEntryCleanup();
}

}  // namespace
#endif

int main(int argc, char **argv) {
    const std::string carpeta = carpetaPrograma();
    std::string razon;
    if (iniciarRuntime(carpeta, razon)) return 0;
    const std::string texto = mensajeFallo(carpeta, razon);
    std::fprintf(stderr, "%s\n", texto.c_str());
    std::fflush(stderr);
#ifdef TARVO_CAJA_ERROR
    mostrarCaja(argc, argv, texto);
#else
    (void)argc;
    (void)argv;
#endif
    return 1;
}
