#include "editor/editing/proceso_runtime.h"

#include <unistd.h>

#include <algorithm>

#include <wx/process.h>
#include <wx/stream.h>
#include <wx/utils.h>

#include "editor/editing/informe_runtime.h"
#include "engine/text.h"
#include "player/texto_wx.h"

namespace {

constexpr int kIntervaloLecturaMs = 50;

// Reads what the stream has now; keeps it in `destino` up to the limit (null: drops it).
void vaciar(wxInputStream *flujo, bool hayDatos, std::string *destino) {
    if (!flujo || !hayDatos) return;
    char bloque[1024];
    flujo->Read(bloque, sizeof bloque);
    const size_t leidos = flujo->LastRead();
    if (destino && destino->size() < MAX_INFORME)
        destino->append(bloque, std::min(leidos, MAX_INFORME - destino->size()));
}

}  // namespace

// The process object of one child. While it belongs to a ProcesoRuntime it reports its
// end there; once let go (a newer run, or the editor closing) it only deletes itself when
// the child ends.
class ProcesoRuntime::Hijo : public wxProcess {
public:
    explicit Hijo(ProcesoRuntime *dueno) : wxProcess(wxPROCESS_REDIRECT), dueno_(dueno) {}
    void soltar() { dueno_ = nullptr; }
    void OnTerminate(int, int) override {
        if (dueno_) dueno_->alAcabar(this);
        delete this;
    }
    // Drains both streams once: the error stream into `informe`, standard output dropped.
    bool leer(std::string *informe) {
        bool algo = false;
        while (IsErrorAvailable()) {
            vaciar(GetErrorStream(), true, informe);
            algo = true;
        }
        while (IsInputAvailable()) {
            vaciar(GetInputStream(), true, nullptr);
            algo = true;
        }
        return algo;
    }

private:
    ProcesoRuntime *dueno_;
};

ProcesoRuntime::ProcesoRuntime() : reloj_(this) {
    Bind(wxEVT_TIMER, [this](wxTimerEvent &) { leer(); });
}

ProcesoRuntime::~ProcesoRuntime() { soltar(); }

bool ProcesoRuntime::iniciar(const std::vector<std::string> &argumentos, const std::string &carpetaTrabajo,
                             AlTerminar alTerminar) {
    terminar();
    // The toolkit reports a program that cannot run only once it has "ended"; a missing or
    // non-executable program is refused here, so nothing starts and nothing is read.
    if (argumentos.empty() || ::access(wCp1252ToUtf8(argumentos.front()).c_str(), X_OK) != 0) return false;
    std::vector<wxString> textos;
    for (const std::string &a : argumentos) textos.push_back(aWx(a));
    std::vector<const wchar_t *> argv;
    for (const wxString &t : textos) argv.push_back(t.wc_str());
    argv.push_back(nullptr);
    wxExecuteEnv entorno;
    entorno.cwd = aWx(carpetaTrabajo);
    wxGetEnvMap(&entorno.env);

    auto *hijo = new Hijo(this);
    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC, hijo, &entorno);
    if (pid <= 0) {
        delete hijo;
        return false;
    }
    hijo_ = hijo;
    informe_.clear();
    alTerminar_ = std::move(alTerminar);
    reloj_.Start(kIntervaloLecturaMs);
    return true;
}

void ProcesoRuntime::terminar() {
    if (!hijo_) return;
    const long pid = hijo_->GetPid();
    soltar();
    if (pid > 0 && wxProcess::Exists(static_cast<int>(pid))) wxProcess::Kill(static_cast<int>(pid), wxSIGTERM);
}

long ProcesoRuntime::pid() const { return hijo_ ? hijo_->GetPid() : 0; }

void ProcesoRuntime::leer() {
    if (hijo_) hijo_->leer(&informe_);
}

void ProcesoRuntime::alAcabar(Hijo *hijo) {
    if (hijo != hijo_) return;
    // What the child wrote before it ended is still in the pipes.
    while (hijo->leer(&informe_)) {
    }
    AlTerminar alTerminar = std::move(alTerminar_);
    std::string informe = std::move(informe_);
    soltar();
    if (alTerminar) alTerminar(informe);
}

void ProcesoRuntime::soltar() {
    reloj_.Stop();
    if (hijo_) hijo_->soltar();
    hijo_ = nullptr;
    alTerminar_ = nullptr;
    informe_.clear();
}
