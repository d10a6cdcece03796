// The toolkit is started once for the whole binary (tests/support/toolkit.h); a modal
// dialog that no test expects fails the test that opened it.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include "tests/support/toolkit.h"

namespace {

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
    if (!iniciarToolkit("test_editor_script_wx")) return 1;
    DialogoInesperado inesperado;
    inesperado.Register();
    const int r = RUN_ALL_TESTS();
    inesperado.Unregister();
    return r;
}
