// The floor of the runtime's benchmark: a bare borderless frame, shown at the book's size
// and closed the way the runtime closes when a book asks to leave as it starts. What the
// runtime takes above this is its own share.
//
// With the argument "texto" the frame first measures one caption, as a page does: what
// that costs above the bare frame is the start of the toolkit's font machinery, which any
// page with text pays (the bare frame starts it too, but leaves before it is done).
#include <cstdio>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

class MarcoVacio : public wxApp {
public:
    bool OnInit() override {
        if (argc > 1 && argv[1] == wxASCII_STR("texto")) {
            wxBitmap hoja(4, 4);
            wxMemoryDC dc(hoja);
            int ancho = 0, alto = 0;
            dc.GetTextExtent(wxASCII_STR("B1"), &ancho, &alto);
        }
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
