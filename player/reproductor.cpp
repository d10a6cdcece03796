/*
 * Routes wxWidgets assertions and log messages to standard error, ties crash signals to an engine
 * error category and message, and ends the main loop on request.
 */
#include "player/reproductor.h"

#include <csignal>
#include <cstdio>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include "engine/error.h"
#include "engine/text.h"

wxTopLevelWindow *marcoAplicacion = nullptr;

namespace {

void afirmacionToolkit(const wxString &fichero, int linea, const wxString &funcion, const wxString &condicion,
                       const wxString &mensaje) {
    std::fflush(stdout);
    // The utf8_str() buffers are temporaries that last until this call ends, so their pointers
    // must not be kept.
    std::fprintf(stderr, "wx assertion: %s:%d %s: %s %s\n", static_cast<const char *>(fichero.utf8_str()), linea,
                 static_cast<const char *>(funcion.utf8_str()), static_cast<const char *>(condicion.utf8_str()),
                 static_cast<const char *>(mensaje.utf8_str()));
    std::fflush(stderr);
}

struct SenalJugador {
    int senal;
    int32_t categoria;
    const char *mensaje;
};

const SenalJugador kSenales[] = {
    {SIGILL, W_ERR_NOT_ALLOWED, "Instrucción ilegal (SIGILL)"_cp},
    {SIGSEGV, W_ERR_MEMORY, "Acceso a memoria no permitido (SIGSEGV)"},
    {SIGFPE, W_ERR_MATH, "Error matemático (SIGFPE)"_cp},
};

}  // namespace

void instalarAvisosToolkit() {
    wxSetAssertHandler(afirmacionToolkit);
    // SetActiveTarget returns the previous target, which the caller then owns.
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

void iniciarReproductor() {
    for (const SenalJugador &s : kSenales) wInstallCrashHandler(s.senal, s.categoria, s.mensaje);
    wxInitAllImageHandlers();
}

void pedirSalida() {
    std::fflush(stdout);
    if (!wxTheApp) return;
    // ExitMainLoop does nothing while no loop runs, so an early request is queued as an event for
    // the loop to handle.
    if (wxTheApp->IsMainLoopRunning()) wxTheApp->ExitMainLoop();
    else wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
}
