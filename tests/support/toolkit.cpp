#include "tests/support/toolkit.h"

#include <gtest/gtest.h>

#include <clocale>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

// The application of a test binary: nothing to do at start, no command line of its own.
class AplicacionPrueba : public wxApp {
public:
    bool OnInit() override { return true; }
};

void alAfirmar(const wxString &fichero, int linea, const wxString &funcion, const wxString &condicion,
               const wxString &mensaje) {
    ADD_FAILURE() << "toolkit assertion " << fichero.utf8_string() << ":" << linea << " in " << funcion.utf8_string()
                  << ": " << condicion.utf8_string() << " " << mensaje.utf8_string();
}

// What a started toolkit holds, and its end once every test has run.
class Toolkit : public ::testing::Environment {
public:
    void TearDown() override {
        if (!iniciado) return;
        wxEventLoopBase::SetActive(nullptr);
        delete bucle;
        bucle = nullptr;
        wxTheApp->OnExit();
        wxEntryCleanup();
        iniciado = false;
    }

    bool iniciado = false;
    wxGUIEventLoop *bucle = nullptr;
};
Toolkit *const kToolkit = static_cast<Toolkit *>(::testing::AddGlobalTestEnvironment(new Toolkit));

}  // namespace

bool iniciarToolkit(const char *nombrePrograma) {
    if (kToolkit->iniciado) return true;
    wxSetAssertHandler(alAfirmar);
    wxApp::SetInstance(new AplicacionPrueba);
    static int argc = 1;
    static char nombre[64];
    snprintf(nombre, sizeof nombre, "%s", nombrePrograma);
    static char *argv[] = {nombre, nullptr};
    if (!wxEntryStart(argc, argv)) return false;
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return false;
    }
    std::setlocale(LC_NUMERIC, "C");
    wxInitAllImageHandlers();
    kToolkit->bucle = new wxGUIEventLoop;
    wxEventLoopBase::SetActive(kToolkit->bucle);
    kToolkit->iniciado = true;
    return true;
}

bool toolkitIniciado() { return kToolkit->iniciado; }

void afirmacionesFallanPrueba() { wxSetAssertHandler(alAfirmar); }

void procesarToolkit(int ms) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        wxEventLoopBase *bucle = wxEventLoopBase::GetActive();
        wxTheApp->ProcessPendingEvents();
        while (bucle->Pending()) bucle->Dispatch();
        bucle->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < fin);
}
