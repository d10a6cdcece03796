// The toolkit is started once for the whole binary; a toolkit assertion fails the test
// that raised it.
#include <gtest/gtest.h>

#include <clocale>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace {

class AplicacionPrueba : public wxApp {
public:
    bool OnInit() override { return true; }
};

void alAfirmar(const wxString &fichero, int linea, const wxString &funcion, const wxString &condicion,
               const wxString &mensaje) {
    ADD_FAILURE() << "toolkit assertion " << fichero.utf8_str().data() << ":" << linea << " in "
                  << funcion.utf8_str().data() << ": " << condicion.utf8_str().data() << " "
                  << mensaje.utf8_str().data();
}

// A modal dialog that no test expects ends at once with Cancel and fails the test, instead
// of waiting for an answer that never comes.
class DialogoInesperado : public wxModalDialogHook {
protected:
    int Enter(wxDialog *dialogo) override {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialogo->GetTitle().utf8_str().data() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog *) override {}
};

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new AplicacionPrueba());
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    std::setlocale(LC_NUMERIC, "C");
    wxInitAllImageHandlers();
    wxSetAssertHandler(alAfirmar);
    DialogoInesperado inesperado;
    inesperado.Register();
    int r = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return r;
}
