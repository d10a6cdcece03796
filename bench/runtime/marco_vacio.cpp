// The floor of the runtime's benchmark: a bare borderless frame, shown at the book's size
// and closed the way the runtime closes when a book asks to leave as it starts. What the
// runtime takes above this is its own share.
#include <cstdio>

#include <wx/app.h>
#include <wx/frame.h>

class MarcoVacio : public wxApp {
public:
    bool OnInit() override {
        auto *marco = new wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(20, 20),
                                  wxBORDER_NONE | wxFRAME_SHAPED, wxASCII_STR("frame"));
        marco->Show();
        marco->SetSize(800, 600);
        marco->Centre(wxBOTH);
        std::puts("appready");
        std::fflush(stdout);
        CallAfter([] { wxTheApp->ExitMainLoop(); });
        return true;
    }
};

wxIMPLEMENT_APP_NO_MAIN(MarcoVacio);

int main(int argc, char **argv) { return wxEntry(argc, argv); }
