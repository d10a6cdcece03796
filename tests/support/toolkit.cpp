#include "tests/support/toolkit.h"

#include <gtest/gtest.h>

#include <clocale>
#include <thread>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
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

// Counts the input the toolkit hands to its windows: a key pressed (modifiers aside; every
// press comes first as wxEVT_CHAR_HOOK, whatever the window then does with it) or a mouse
// button released. A filter sees an event once, however far it travels up the windows.
class ContadorEntradas : public wxEventFilter {
public:
    int FilterEvent(wxEvent &evento) override {
        const wxEventType t = evento.GetEventType();
        if (t == wxEVT_LEFT_UP || t == wxEVT_MIDDLE_UP || t == wxEVT_RIGHT_UP) ++recibidas;
        if (t == wxEVT_CHAR_HOOK && !esModificador(static_cast<wxKeyEvent &>(evento).GetKeyCode())) ++recibidas;
        return Event_Skip;
    }
    long recibidas = 0;

private:
    static bool esModificador(int tecla) {
        return tecla == WXK_SHIFT || tecla == WXK_CONTROL || tecla == WXK_ALT || tecla == WXK_WINDOWS_LEFT ||
               tecla == WXK_WINDOWS_RIGHT;
    }
};

// What a started toolkit holds, and its end once every test has run.
class Toolkit : public ::testing::Environment {
public:
    void TearDown() override {
        if (!iniciado) return;
        wxEvtHandler::RemoveFilter(&entradas);
        wxEventLoopBase::SetActive(nullptr);
        delete bucle;
        bucle = nullptr;
        wxTheApp->OnExit();
        wxEntryCleanup();
        iniciado = false;
    }

    bool iniciado = false;
    wxGUIEventLoop *bucle = nullptr;
    ContadorEntradas entradas;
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
    wxEvtHandler::AddFilter(&kToolkit->entradas);
    kToolkit->iniciado = true;
    return true;
}

bool toolkitIniciado() { return kToolkit->iniciado; }

void afirmacionesFallanPrueba() { wxSetAssertHandler(alAfirmar); }

long entradasRecibidas() { return kToolkit->entradas.recibidas; }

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
