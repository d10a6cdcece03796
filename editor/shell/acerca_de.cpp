/*
 * Builds two About boxes that take their pictures from iconoMenu. The first sets its contents at
 * fixed pixel positions on two notebook pages, turning each row of a table of texts, places and
 * fonts into a label. The second stacks its parts in a vertical sizer and takes its size from
 * them. Both answer the close event by ending the modal run, or by hiding when they are not modal,
 * so destroying the box is left to its owner.
 */
#include "editor/shell/acerca_de.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/common/estado_editor.h"
#include "editor/shell/barras.h"
#include "engine/host.h"
#include "engine/text.h"
#include "player/texto_wx.h"

namespace {

// The texts of the page "Tarvo" at their places.
struct TextoAcercaDe {
    const char *texto;  // null: the version text
    int x, y;
    int ancho, alto;  // -1: the text's own size
    int puntos;
    bool negrita;
};
const TextoAcercaDe kTextos[] = {
    {"Tarvo", 18, 36, -1, -1, 26, false},
    {"Libros interactivos", 18, 110, 180, 40, 12, true},
    {"para aprender", 18, 130, 180, 40, 12, true},
    {"www.tarvo.example", 18, 222, -1, -1, 10, false},
    {nullptr, 250, 222, -1, -1, 10, false},
};

const char *const kCreditos =
    "Tarvo\n\n"
    "Editor y reproductor de libros interactivos\n\n"
    "Lenguaje de script, intérprete, editor de comportamiento,\n"
    "editor de código y reproductor: el equipo de Tarvo.\n\n"
    "Construido con wxWidgets."_cp;

wxFont arial(int puntos, bool negrita = false) {
    return wxFont(puntos, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, negrita ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                  false, wxASCII_STR("Arial"));
}

wxPanel *pagina(wxNotebook *libro, wxWindowID id) {
    // The page is a child of the notebook from the start, as AddPage requires, but becomes a tab
    // only when the constructor adds it.
    auto *p = new wxPanel(libro, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, wxASCII_STR("panel"));
    p->SetBackgroundColour(*wxWHITE);
    p->SetFont(arial(8));
    return p;
}

// The product's picture, 150 x 160, from the window icon's picture.
wxBitmap imagenProducto() {
    const wxBitmap icono = iconoMenu("recursos/tarvo");
    // A missing picture still yields a valid bitmap of the same size, so the static bitmap can be
    // built either way.
    if (!icono.IsOk()) return wxBitmap(150, 160);
    return wxBitmap(icono.ConvertToImage().Scale(150, 160));
}

}  // namespace

DialogoAcercaDe::DialogoAcercaDe(wxWindow *padre)
    : wxDialog(padre, wxID_ANY, wxASCII_STR("Acerca de Tarvo..."), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT) {
    auto *libro = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxASCII_STR("notebook"));
    wxPanel *tarvo = pagina(libro, 1001);
    new wxStaticBitmap(tarvo, wxID_ANY, imagenProducto(), wxPoint(237, 20), wxSize(152, 170), 0,
                       wxASCII_STR("staticBitmap"));
    for (const TextoAcercaDe &t : kTextos) {
        auto *e = new wxStaticText(tarvo, wxID_ANY, aWx(t.texto ? t.texto : textoVersion), wxPoint(t.x, t.y),
                                   wxSize(t.ancho, t.alto));
        e->SetFont(arial(t.puntos, t.negrita));
        // Measured again once the font is set: "Tarvo" must get its size at 26 points, not at the
        // 8 points of the page. Rows with a fixed size, such as 180 x 40, keep it.
        if (t.ancho < 0) e->SetSize(e->GetTextExtent(e->GetLabel()));
    }
    wxPanel *creditos = pagina(libro, wxID_ANY);
    auto *texto = new wxTextCtrl(creditos, wxID_ANY, aWx(kCreditos), wxPoint(13, 21),
                                 wxSize(407, 246), wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxTE_CENTRE | wxNO_BORDER);
    texto->SetFont(arial(11));
    // Scrolls to the top so that the credits start at their first line.
    texto->ShowPosition(0);
    libro->AddPage(tarvo, wxASCII_STR("Tarvo"));
    libro->AddPage(creditos, aWx("Créditos"_cp));
    // No sizer is used here, so the size has to fit the fixed positions: the credits text runs
    // from x 13 to 420 and from y 21 to 267.
    SetSize(437, 337);
    CentreOnParent(wxBOTH);
    Bind(wxEVT_CLOSE_WINDOW, &DialogoAcercaDe::alCerrar, this);
    // Escape closes it as its close box does; the notebook holds the keyboard meanwhile.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent &evento) {
        if (evento.GetKeyCode() == WXK_ESCAPE)
            Close();
        else
            evento.Skip();
    });
    libro->SetFocus();
}

void DialogoAcercaDe::alCerrar(wxCloseEvent &) {
    // EndModal is valid only while ShowModal is running, hence the test. The event is not skipped,
    // so no default handling follows.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

AcercaDe_EditorDialog::AcercaDe_EditorDialog(wxWindow *padre)
    : wxDialog(padre, wxID_ANY, wxASCII_STR("Acerca del editor de script")) {
    auto *columna = new wxBoxSizer(wxVERTICAL);
    wxBitmap imagen = iconoMenu("recursos/script_ima");
    // The second picture is a fallback; if neither loads, the box is laid out without one.
    if (!imagen.IsOk()) imagen = iconoMenu("recursos/script");
    if (imagen.IsOk()) {
        imagen = wxBitmap(imagen.ConvertToImage().Scale(48, 50));
        columna->Add(new wxStaticBitmap(this, wxID_ANY, imagen), 0, wxALIGN_CENTER | wxALL, 5);
    }
    auto *cabecera = new wxStaticText(this, wxID_ANY, wxString());
    cabecera->SetFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                             wxASCII_STR("URW Gothic L")));
    columna->Add(cabecera, 0, wxALIGN_CENTER | wxALL, 5);
    columna->Add(new wxStaticText(this, wxID_ANY, aWx("Editor de script de Tarvo")), 0, wxALIGN_CENTER | wxALL, 5);
    auto *version = new wxStaticText(this, wxID_ANY, aWx("Versión 0.1.1416 beta"_cp));
    version->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxASCII_STR("Sans")));
    columna->Add(version, 0, wxALIGN_CENTER | wxALL, 5);
    columna->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 5);
    auto *aceptar = new wxButton(this, wxID_ANY, wxASCII_STR("&Aceptar"));
    columna->Add(aceptar, 0, wxALIGN_CENTER | wxALL, 5);
    // Goes through the close event, so the button and the close box share one path and a modal run
    // ends with wxID_OK in both cases.
    aceptar->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { Close(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) {
        if (IsModal())
            EndModal(wxID_OK);
        else
            Hide();
    });
    // Comes last because the fit measures the children already in the sizer.
    SetSizerAndFit(columna);
}
