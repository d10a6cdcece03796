/*
 * Each prompt builds a toolkit dialog on the stack over the parent window, runs it with ShowModal
 * and turns the result into a plain value. The call blocks until the user answers, so a caller can
 * use the return value at once. Text goes through aWx on the way in and deWx on the way out, which
 * keeps toolkit strings out of the interface.
 */
#include "editor/editing/preguntas.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>

#include "editor/behaviour/carpeta_dialogos.h"
#include "player/texto_wx.h"

namespace {

class PreguntasToolkit : public Preguntas {
public:
    explicit PreguntasToolkit(wxWindow *padre) : padre_(padre) {}

    // The dialog is checked through ShowModal: the toolkit's helper function cannot tell
    // Cancel from an empty answer.
    std::optional<std::string> texto(const char *mensaje, const char *titulo, const std::string &inicial) override {
        wxTextEntryDialog d(padre_, aWx(mensaje), aWx(titulo), aWx(inicial), wxOK | wxCANCEL | wxCENTRE);
        if (d.ShowModal() != wxID_OK) return std::nullopt;
        return deWx(d.GetValue());
    }

    std::optional<long> numero(const char *mensaje, const char *indicacion, const char *titulo, long inicial,
                               long minimo, long maximo) override {
        // The dialog gets the limits itself, so the value is returned without a second range check
        // here.
        wxNumberEntryDialog d(padre_, aWx(mensaje), aWx(indicacion), aWx(titulo), inicial, minimo, maximo);
        if (d.ShowModal() != wxID_OK) return std::nullopt;
        return d.GetValue();
    }

    bool aceptar(const char *mensaje, const char *titulo) override {
        wxMessageDialog d(padre_, aWx(mensaje), aWx(titulo), wxOK | wxCANCEL);
        return d.ShowModal() == wxID_OK;
    }

    bool si(const char *mensaje, const char *titulo) override {
        wxMessageDialog d(padre_, aWx(mensaje), aWx(titulo), wxYES_NO);
        // The test is for Yes and not for No, so closing the box in another way also counts as a
        // refusal.
        return d.ShowModal() == wxID_YES;
    }

    void error(const char *mensaje) override {
        wxMessageDialog d(padre_, aWx(mensaje), wxASCII_STR("Error"), wxOK | wxICON_ERROR);
        d.ShowModal();
    }

    std::optional<std::string> ficheroAbrir(const char *mensaje) override {
        wxFileDialog d(padre_, aWx(mensaje), carpetaInicialDialogos(), wxString(), wxASCII_STR("*"), wxFD_OPEN);
        if (d.ShowModal() != wxID_OK) return std::nullopt;
        return deWx(d.GetPath());
    }

    std::optional<std::string> ficheroGuardar(const char *mensaje, const std::string &propuesto) override {
        wxFileDialog d(padre_, aWx(mensaje), carpetaInicialDialogos(), aWx(propuesto), wxASCII_STR("*"), wxFD_SAVE);
        if (d.ShowModal() != wxID_OK) return std::nullopt;
        // GetPath gives the folder and the file name together, so the caller need not know which
        // folder the dialog ended in.
        return deWx(d.GetPath());
    }

private:
    // Not owned: the window must outlive this object, since each dialog takes it as parent.
    wxWindow *padre_;
};

}  // namespace

std::unique_ptr<Preguntas> crearPreguntasToolkit(wxWindow *padre) { return std::make_unique<PreguntasToolkit>(padre); }
