#include "editor/editing/ventana_exportar.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "editor/behaviour/carpeta_dialogos.h"
#include "engine/text.h"
#include "player/texto_wx.h"

namespace {

enum IdExportar : int {
    ID_IMAGEN_LINUX = 233,
    ID_ENCUADERNAR = 234,
    ID_CANCELAR = 235,
    ID_IMAGEN_WINDOWS = 238,
    ID_WINDOWS = 239,
    ID_LINUX = 240,
    ID_MARCO_SISTEMA = 241,
    ID_EXAMINAR = 242,
    ID_DIRECTORIO = 243,
    ID_MARCO_DIRECTORIO = 244,
    ID_NOMBRE = 245,
    ID_MARCO_NOMBRE = 246,
};

constexpr long kEstilo = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT;

wxFont fuente(int puntos) {
    return wxFont(puntos, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString());
}

// The dialog's controls, in the order the keyboard goes through them: the name, the folder
// and its "...", the system, the buttons. Place and size in pixels; a control whose label
// needs more room than this gets what the toolkit asks for (below); 0 points: the default
// font. A picture's text is its file in the application folder.
enum class Clase { Marco, Texto, Boton, Imagen, Opcion };
struct Control {
    int id;
    Clase clase;
    const char *texto;
    int x, y, ancho, alto, puntos;
};
const Control kControles[] = {
    {ID_MARCO_NOMBRE, Clase::Marco, "Nombre del ejecutable", 15, 9, 282, 48, 9},
    {ID_NOMBRE, Clase::Texto, "", 22, 30, 266, 20, 0},
    {ID_MARCO_DIRECTORIO, Clase::Marco, "Directorio", 16, 65, 281, 47, 9},
    {ID_DIRECTORIO, Clase::Texto, "", 24, 85, 234, 20, 0},
    {ID_EXAMINAR, Clase::Boton, "...", 263, 85, 25, 20, 10},
    {ID_MARCO_SISTEMA, Clase::Marco, "Sistema Operativo", 17, 121, 282, 61, 9},
    {ID_IMAGEN_LINUX, Clase::Imagen, "recursos/lin", 38, 138, 32, 32, 0},
    {ID_LINUX, Clase::Opcion, "GNU/Linux", 77, 149, -1, -1, 8},
    {ID_IMAGEN_WINDOWS, Clase::Imagen, "recursos/win", 170, 138, 32, 32, 0},
    {ID_WINDOWS, Clase::Opcion, "Windows", 208, 148, 64, 20, 8},
    {ID_CANCELAR, Clase::Boton, "Cancelar", 121, 200, 76, 26, 10},
    {ID_ENCUADERNAR, Clase::Boton, "Encuadernar", 203, 200, 90, 26, 10},
};

void error(wxWindow *padre, const char *texto) {
    wxMessageDialog caja(padre, aWx(texto), wxASCII_STR("Error"), wxOK | wxICON_ERROR);
    caja.ShowModal();
}

}  // namespace

Ventana_Exportar::Ventana_Exportar(wxWindow *padre, const std::string &carpetaAplicacion)
    : wxDialog(padre, wxID_ANY, wxASCII_STR("Encuadernar"), wxDefaultPosition, wxDefaultSize, kEstilo) {
    crearControles(carpetaAplicacion);
    Bind(wxEVT_BUTTON, &Ventana_Exportar::alPulsarExaminar, this, ID_EXAMINAR);
    Bind(wxEVT_BUTTON, &Ventana_Exportar::alPulsarEncuadernar, this, ID_ENCUADERNAR);
    Bind(wxEVT_BUTTON, &Ventana_Exportar::alPulsarCancelar, this, ID_CANCELAR);
    Bind(wxEVT_CLOSE_WINDOW, &Ventana_Exportar::alCerrar, this);
}

void Ventana_Exportar::crearControles(const std::string &carpetaAplicacion) {
    SetSize(213, 26, 320, 260);
    for (const Control &c : kControles) {
        const wxPoint lugar(c.x, c.y);
        const wxSize tamano(c.ancho, c.alto);
        wxWindow *w = nullptr;
        switch (c.clase) {
        case Clase::Marco: w = new wxStaticBox(this, c.id, aWx(c.texto), lugar, tamano); break;
        case Clase::Texto: w = new wxTextCtrl(this, c.id, wxString(), lugar, tamano, wxTE_PROCESS_ENTER); break;
        case Clase::Boton:
            w = new wxButton(this, c.id, aWx(c.texto), lugar, tamano, c.id == ID_EXAMINAR ? wxBU_EXACTFIT : 0);
            break;
        case Clase::Opcion:
            // The first option opens the group of two.
            w = new wxRadioButton(this, c.id, aWx(c.texto), lugar, tamano, c.id == ID_LINUX ? wxRB_GROUP : 0);
            break;
        case Clase::Imagen: {
            // A missing picture leaves its place empty.
            wxImage imagen;
            wxLogNull sinAvisos;
            if (imagen.LoadFile(aWx(carpetaAplicacion + c.texto), wxBITMAP_TYPE_ANY))
                new wxStaticBitmap(this, c.id, wxBitmap(imagen), lugar, tamano);
            continue;
        }
        }
        if (c.puntos) w->SetFont(fuente(c.puntos));
    }
    darSitio();
    cajaNombre = static_cast<wxTextCtrl *>(FindWindow(ID_NOMBRE));
    cajaDirectorio = static_cast<wxTextCtrl *>(FindWindow(ID_DIRECTORIO));
    opcionLinux = static_cast<wxRadioButton *>(FindWindow(ID_LINUX));
    opcionWindows = static_cast<wxRadioButton *>(FindWindow(ID_WINDOWS));
    // The system the editor runs on comes first; afterwards the author's last choice stays.
    opcionLinux->SetValue(true);
    // Enter in either box confirms, Escape cancels.
    SetDefaultItem(FindWindow(ID_ENCUADERNAR));
    SetEscapeId(ID_CANCELAR);
    for (wxTextCtrl *caja : {cajaNombre, cajaDirectorio})
        caja->Bind(wxEVT_TEXT_ENTER, &Ventana_Exportar::alPulsarEncuadernar, this);
    CentreOnScreen();
}

void Ventana_Exportar::darSitio() {
    // GTK draws "..." and the options with more room than the layout gives them, and cuts
    // their labels otherwise: "..." grows to the left, where the folder box gives way, and
    // the options grow to the right, inside their group box.
    wxWindow *examinar = FindWindow(ID_EXAMINAR), *directorio = FindWindow(ID_DIRECTORIO);
    const wxRect boton = examinar->GetRect();
    const wxSize necesita = examinar->GetBestSize();
    const int falta = std::max(0, necesita.x - boton.width);
    examinar->SetSize(boton.x - falta, boton.y, boton.width + falta, std::max(boton.height, necesita.y));
    directorio->SetSize(directorio->GetSize().x - falta, directorio->GetSize().y);
    for (int id : {ID_LINUX, ID_WINDOWS}) {
        wxWindow *opcion = FindWindow(id);
        wxSize tamano = opcion->GetSize();
        tamano.IncTo(opcion->GetBestSize());
        opcion->SetSize(tamano);
    }
}

int Ventana_Exportar::ShowModal() {
    cajaNombre->SetFocus();
    return wxDialog::ShowModal();
}

PeticionEncuadernado Ventana_Exportar::peticion() const {
    return {deWx(cajaDirectorio->GetValue()), deWx(cajaNombre->GetValue()),
            opcionLinux->GetValue() ? SISTEMA_LINUX : SISTEMA_WINDOWS};
}

void Ventana_Exportar::alPulsarExaminar(wxCommandEvent &) {
    wxDirDialog dialogo(this, wxASCII_STR("Seleccione el directorio"), carpetaInicialDialogos());
    if (dialogo.ShowModal() == wxID_OK) cajaDirectorio->SetValue(dialogo.GetPath());
}

void Ventana_Exportar::alPulsarEncuadernar(wxCommandEvent &) {
    const bool sinDirectorio = cajaDirectorio->GetValue().empty();
    if (sinDirectorio) error(this, MENSAJE_DIRECTORIO_NO_VALIDO);
    // A name that would leave the chosen folder is refused like an empty one.
    const bool sinNombre = !ejecutableValido(deWx(cajaNombre->GetValue()));
    if (sinNombre) error(this, MENSAJE_EJECUTABLE_NO_VALIDO);
    if (sinDirectorio || sinNombre) return;
    EndModal(wxID_OK);
}

void Ventana_Exportar::alPulsarCancelar(wxCommandEvent &) {
    if (IsModal()) EndModal(wxID_CANCEL);
}

void Ventana_Exportar::alCerrar(wxCloseEvent &) {
    if (IsModal()) EndModal(wxID_CANCEL);
}
