// The answers tests give to modal dialogs (see dialogos.h): a modal hook of the toolkit
// that answers each dialog from a list instead of showing it, so that no test ever waits
// on a window nobody will close.
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "engine/text.h"
#include "player/texto_wx.h"
#include "runtime/classes/dialogos.h"

namespace {

struct Respuesta {
    int codigo = wxID_CANCEL;
    std::string valor;
    bool conValor = false;
};

// What the dialog says, for the error stream: its message where it has one.
wxString textoDe(wxDialog *d) {
    if (auto *x = dynamic_cast<wxMessageDialog *>(d)) return x->GetMessage();
    if (auto *x = dynamic_cast<wxFileDialog *>(d)) return x->GetMessage();
    if (auto *x = dynamic_cast<wxDirDialog *>(d)) return x->GetMessage();
    if (auto *x = dynamic_cast<wxTextEntryDialog *>(d)) return x->GetValue();
    return wxString();
}

void aplicar(wxDialog *d, const Respuesta &r) {
    // The environment is the system's: UTF-8.
    const wxString valor = wxString::FromUTF8(r.valor.c_str());
    if (auto *x = dynamic_cast<wxTextEntryDialog *>(d)) {
        if (r.conValor) x->SetValue(valor);
    } else if (auto *x = dynamic_cast<wxFontDialog *>(d)) {
        x->GetFontData().SetChosenFont(x->GetFontData().GetInitialFont());
    } else if (auto *x = dynamic_cast<wxFileDialog *>(d)) {
        if (r.conValor) x->SetPath(valor);
    } else if (auto *x = dynamic_cast<wxDirDialog *>(d)) {
        if (r.conValor) x->SetPath(valor);
    }
}

class RespuestasDialogos : public wxModalDialogHook {
public:
    explicit RespuestasDialogos(const std::string &lista) {
        size_t i = 0;
        while (i <= lista.size()) {
            size_t fin = lista.find(';', i);
            if (fin == std::string::npos) fin = lista.size();
            const std::string item = lista.substr(i, fin - i);
            if (!item.empty()) {
                Respuesta r;
                const size_t igual = item.find('=');
                r.codigo = std::atoi(item.substr(0, igual).c_str());
                if (igual != std::string::npos) {
                    r.conValor = true;
                    r.valor = item.substr(igual + 1);
                }
                respuestas_.push_back(r);
            }
            i = fin + 1;
        }
    }

protected:
    int Enter(wxDialog *d) override {
        wConsoleWrite(stderr, "dialogo: " + deWx(d->GetTitle()) + " | " + deWx(textoDe(d)) + "\n");
        Respuesta r;
        if (siguiente_ < respuestas_.size()) r = respuestas_[siguiente_++];
        if (r.codigo == wxID_OK || r.codigo == wxID_YES) aplicar(d, r);
        d->SetReturnCode(r.codigo);
        return r.codigo;
    }
    void Exit(wxDialog *) override {}

private:
    std::vector<Respuesta> respuestas_;
    size_t siguiente_ = 0;
};

}  // namespace

void instalarRespuestasDialogos() {
    const char *lista = std::getenv("TARVO_RESPUESTAS_DIALOGOS");
    if (!lista) return;
    // Lives as long as the process, as the hook list holds it.
    static RespuestasDialogos respuestas(lista);
    static const bool registrada = (respuestas.Register(), true);
    (void)registrada;
}
