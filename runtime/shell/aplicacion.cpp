#include "runtime/shell/aplicacion.h"

#include <clocale>
#include <cstdio>
#include <string_view>

#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/fs_inet.h>
#include <wx/msgdlg.h>
#include <wx/sysopt.h>

#include "engine/host.h"
#include "player/boton_oculto.h"
#include "player/driver.h"
#include "player/limites.h"
#include "player/options.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "player/sesion.h"
#include "player/texto_wx.h"
#include "runtime/classes/registro.h"
#include "runtime/shell/familias.h"
#include "runtime/shell/marco.h"

namespace {

// The command line as the system gave it: the toolkit keeps its own, converted, copy.
int argcSistema = 0;
char **argvSistema = nullptr;

constexpr int kAnchoScript = 800;
constexpr int kAltoScript = 600;

void mostrarCargaFallida() {
    wxMessageDialog caja(proyectorActual, wxASCII_STR("Carga fallida"), wxASCII_STR("Error"), wxOK | wxICON_ERROR);
    caja.ShowModal();
}

// A report of the book model (a book not written, a missing resource), without the line
// end it has on standard error.
void mostrarErrorLibro(const char *texto) {
    std::string_view t = texto ? texto : "";
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    wxMessageDialog caja(proyectorActual, aWx(t), wxASCII_STR("Error"), wxOK | wxICON_ERROR);
    caja.ShowModal();
}

}  // namespace

class MyApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    // The open book; the toolkit deletes the frame, and the page view with it, before the
    // application.
    Sesion sesion_;
};

bool MyApp::OnInit() {
    if (argcSistema <= 1) return false;
    instalarAvisosToolkit();
    // Script numbers and dates are written the C way, whatever the toolkit's start-up chose.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    auto *marco = new MyFrame(sesion_);
    // A second child keeps the frame from stretching the page view over its client area. It
    // lies off the window, at the toolkit's own size for it.
    crearBotonOculto(marco, wxPoint(-100, 100), "button");
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    wxSystemOptions::SetOption(wxASCII_STR("no-maskblt"), 1);
    iniciarReproductor();
    Proyector &vista = marco->proyector();
    vista.SetBackgroundColour(*wxBLACK);
    marco->SetSize(1, 1);

    EntornoRuntime entorno;
    entorno.familias = familiasRuntime;
    entorno.registrar = registrarApiScript;
    entorno.sesion = &sesion_;
    entorno.cargaFallida = mostrarCargaFallida;
    entorno.errorLibro = mostrarErrorLibro;
    if (!ejecutarRuntime(argcSistema, argvSistema, entorno)) {
        // Metadata mode is answered before the toolkit starts; nothing more to do here.
        marco->Destroy();
        return false;
    }

    int ancho = kAnchoScript, alto = kAltoScript;
    if (modoProyecto) {
        const DimensionesLibro d = sesion_.libro().obtDimensiones();
        ancho = d.ancho;
        alto = d.alto;
        acotarPagina(ancho, alto);
    }
    vista.SetSize(0, 0, ancho, alto);
    sesion_.navegador().irAPagina(1, 1, 0, 1);
    if (paginaInicial != 1) sesion_.navegador().irAPagina(paginaInicial, 1, 0, 1);
    // Sizes of a top-level window hold only while it is shown.
    marco->Show();
    marco->SetSize(ancho, alto);
    marco->Centre(wxBOTH);
    DatosEvento listo;
    vista.dispararEvento(0, EV_APPREADY, &listo);
    return true;
}

int MyApp::OnExit() {
    std::fflush(stdout);
    return 0;
}

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int ejecutarAplicacion(int argc, char **argv) {
    argcSistema = argc;
    argvSistema = argv;
    return wxEntry(argc, argv);
}
