#include "editor/shell/aplicacion.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/splash.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include "editor/common/estado_editor.h"
#include "editor/shell/arranque.h"
#include "editor/shell/gestor_ventanas.h"
#include "editor/shell/ventana_principal.h"
#include "engine/host.h"
#include "engine/memory.h"
#include "engine/source.h"
#include "engine/text.h"
#include "player/driver.h"
#include "player/options.h"
#include "player/reproductor.h"
#include "player/texto_wx.h"

namespace {

int argcEditor = 0;
char **argvEditor = nullptr;
std::string libroEditor;

constexpr int kDuracionPresentacion = 4000;  // ms

// The labels of the splash screen, each on its own background.
struct EtiquetaPresentacion {
    const char *texto;  // null: the version text
    int x, y;
    int ancho, alto;    // -1: the label's own size
    int puntos;
    bool negrita;
    unsigned char r, g, b;
};
const EtiquetaPresentacion kEtiquetas[] = {
    {nullptr, 20, 260, -1, -1, 8, false, 214, 234, 236},
    {"www.tarvo.example", 19, 240, -1, -1, 10, false, 214, 234, 236},
    {"Libros interactivos", 20, 145, 180, 40, 12, true, 223, 236, 240},
    {"para aprender", 20, 165, 180, 40, 12, true, 223, 236, 240},
    {"Tarvo", 21, 56, -1, -1, 26, true, 239, 245, 246},
};

// "Arial" where it is installed, else the sans face the swiss family gives.
wxFont fuentePresentacion(int puntos, bool negrita) {
    const wxString arial = wxASCII_STR("Arial");
    return wxFont(puntos, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, negrita ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                  false, wxFontEnumerator::IsValidFacename(arial) ? arial : wxString());
}

// The splash screen over the main window, closing itself after 4 s; null when its picture
// is missing or unreadable.
wxSplashScreen *mostrarPresentacion(VentanaPrincipal *ventana) {
    const wxString ruta = aWx(carpetaAplicacion + "recursos/splash/splashpro.png");
    if (!wxFileExists(ruta)) return nullptr;
    wxImage imagen;
    {
        wxLogNull sinAvisos;
        if (!imagen.LoadFile(ruta, wxBITMAP_TYPE_ANY)) return nullptr;
    }
    auto *splash = new wxSplashScreen(wxBitmap(imagen), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT,
                                      kDuracionPresentacion, ventana, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    wxWindow *dentro = splash->GetSplashWindow();
    for (const EtiquetaPresentacion &e : kEtiquetas) {
        auto *etiqueta = new wxStaticText(dentro, wxID_ANY, aWx(e.texto ? e.texto : textoVersion), wxPoint(e.x, e.y),
                                          wxSize(e.ancho, e.alto), wxTRANSPARENT_WINDOW);
        etiqueta->SetFont(fuentePresentacion(e.puntos, e.negrita));
        // A label of its own size takes the size of its text in its font (the toolkit keeps
        // the size it measured with the default font).
        if (e.ancho < 0) etiqueta->SetSize(etiqueta->GetTextExtent(etiqueta->GetLabel()));
        etiqueta->SetBackgroundColour(wxColour(e.r, e.g, e.b));
    }
    // The splash screen stays on top but must not keep the keyboard: the main window takes
    // it back when the splash screen goes.
    splash->Bind(wxEVT_CLOSE_WINDOW, [ventana](wxCloseEvent &evento) {
        ventana->CallAfter([ventana] { enfocar(ventana); });
        evento.Skip();
    });
    return splash;
}

}  // namespace

class aplicacionQx : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    VentanaPrincipal *ventana = nullptr;  // owned by the toolkit
};

bool aplicacionQx::OnInit() {
    instalarAvisosToolkit();
    // Numbers and dates are written the C way, whatever the toolkit's start-up chose.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    wxInitAllImageHandlers();
    // The folder of the program: its pictures, the runtime copy and "reciente.log" are there.
    carpetaAplicacion =
        carpetaDePrograma(argvEditor[0], carpetaActual(), deWx(wxStandardPaths::Get().GetExecutablePath()));

    ventana = new VentanaPrincipal(wxASCII_STR("Tarvo"), wxPoint(100, 100), wxSize(800, 600));

    wMemFree(wScriptFolder);
    wScriptFolder = wCStrDup(carpetaAplicacion.c_str());
    estArgumentosScript(argcEditor, argvEditor, 0);
    if (chdir(wCp1252ToUtf8(carpetaAplicacion).c_str()) != 0)
        wxLogError(wxASCII_STR("No se puede entrar en la carpeta del editor"));

    wxSplashScreen *splash = mostrarPresentacion(ventana);
    ventana->Show();
    maximizar(ventana);
    enfocar(ventana);
    if (splash) subirSinFoco(splash);

    // The book named on the command line; the load makes its folder the working folder.
    if (!libroEditor.empty()) {
        ventana->cargarLibro(libroEditor);
        ventana->estModificado(false);
    }
    return true;
}

int aplicacionQx::OnExit() {
    std::fflush(stdout);
    return 0;
}

wxIMPLEMENT_APP_NO_MAIN(aplicacionQx);

int ejecutarEditor(int argc, char **argv, const std::string &libro) {
    argcEditor = argc;
    argvEditor = argumentosRuntime ? argumentosRuntime : argv;
    libroEditor = libro;
    return wxEntry(argc, argv);
}
