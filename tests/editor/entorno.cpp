/*
 * Runs window tests against a real wxWidgets main window without entering the application's main
 * loop. The fixture starts the toolkit on first use, links the editor's resources and runtime into
 * its own application folder and shows the window. Tests then call procesar to let events through,
 * as nothing else dispatches them. The toolkit and its loop are shared by the whole binary and
 * released once, after the last test.
 */
#include "tests/editor/entorno.h"

#include <chrono>
#include <filesystem>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#ifndef TARVO_EDITOR_DIR
#error "TARVO_EDITOR_DIR names the editor's folder of the build"
#endif

namespace {

bool iniciado = false;
// The event loop the tests run by hand (procesar), active for the whole binary.
wxGUIEventLoop *bucle = nullptr;

class Toolkit : public ::testing::Environment {
public:
    void TearDown() override {
        if (!iniciado) return;
        // The loop is deactivated before it is deleted, so the toolkit never holds a freed one.
        wxEventLoopBase::SetActive(nullptr);
        delete bucle;
        wxEntryCleanup();
    }
};
// Registered during static initialisation, before the tests run; googletest owns and deletes the
// object.
const auto *const kToolkit = ::testing::AddGlobalTestEnvironment(new Toolkit);

}  // namespace

bool iniciarToolkit() {
    if (iniciado) return true;
    wxSetAssertHandler([](const wxString &file, int line, const wxString &, const wxString &cond, const wxString &msg) {
        ADD_FAILURE() << "toolkit assertion " << file.utf8_string() << ":" << line << " " << cond.utf8_string() << " "
                      << msg.utf8_string();
    });
    wxApp::SetInstance(new wxApp);
    static int argc = 1;
    static char nombre[] = "test_editor";
    static char *argv[] = {nombre, nullptr};
    iniciado = wxEntryStart(argc, argv);
    if (!iniciado) return false;
    wxInitAllImageHandlers();
    bucle = new wxGUIEventLoop;
    wxEventLoopBase::SetActive(bucle);
    return true;
}

void procesar(int ms) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        // The body runs at least once, even for 0 ms. Dispatch would block on an empty queue,
        // hence the Pending check.
        wxTheApp->ProcessPendingEvents();
        while (bucle->Pending()) bucle->Dispatch();
        bucle->ProcessIdle();
        wxMilliSleep(5);
    } while (std::chrono::steady_clock::now() < fin);
}

void VentanaPrueba::SetUp() {
    ASSERT_TRUE(iniciarToolkit()) << "no display";
    std::filesystem::create_directory_symlink(std::string(TARVO_EDITOR_DIR) + "/recursos", aplicacion.path / "recursos");
    // The runtime beside the editor: the script editor window asks it for "datamet".
    std::filesystem::create_symlink(std::string(TARVO_EDITOR_DIR) + "/run", aplicacion.path / "run");
    carpetaAplicacion = aplicacion.folder();
    v = new VentanaPrincipal(wxASCII_STR("Tarvo"), wxPoint(0, 0), wxSize(1000, 740));
    v->Show();
    v->SetSize(0, 0, 1000, 740);
    procesar(150);
}

void VentanaPrueba::TearDown() {
    // TearDown also runs when SetUp failed before creating the window. Destroy is deferred, so
    // events are processed afterwards to complete it.
    if (v) v->Destroy();
    procesar(50);
}
