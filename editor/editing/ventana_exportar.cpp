#include "editor/editing/ventana_exportar.h"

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

// The dialog's group boxes and buttons: id, label, place, size, points.
struct Rotulo {
    int id;
    const char *texto;
    int x, y, ancho, alto, puntos;
    bool boton;
};
const Rotulo kRotulos[] = {
    {ID_MARCO_NOMBRE, "Nombre del ejecutable", 15, 9, 282, 48, 9, false},
    {ID_MARCO_DIRECTORIO, "Directorio", 16, 65, 281, 47, 9, false},
    {ID_EXAMINAR, "...", 263, 85, 25, 20, 10, true},
    {ID_MARCO_SISTEMA, "Sistema Operativo", 17, 121, 282, 61, 9, false},
    {ID_CANCELAR, "Cancelar", 121, 200, 76, 26, 10, true},
    {ID_ENCUADERNAR, "Encuadernar", 203, 200, 90, 26, 10, true},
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
    for (const Rotulo &r : kRotulos) {
        wxWindow *w = r.boton ? static_cast<wxWindow *>(new wxButton(this, r.id, aWx(r.texto), wxPoint(r.x, r.y),
                                                                      wxSize(r.ancho, r.alto)))
                              : new wxStaticBox(this, r.id, aWx(r.texto), wxPoint(r.x, r.y), wxSize(r.ancho, r.alto));
        w->SetFont(fuente(r.puntos));
    }
    cajaNombre = new wxTextCtrl(this, ID_NOMBRE, wxString(), wxPoint(22, 30), wxSize(266, 20), wxTE_PROCESS_ENTER);
    cajaDirectorio =
        new wxTextCtrl(this, ID_DIRECTORIO, wxString(), wxPoint(24, 85), wxSize(234, 20), wxTE_PROCESS_ENTER);
    // The pictures of the two systems; a missing one leaves its place empty.
    struct Imagen {
        int id;
        const char *fichero;
        int x;
    };
    for (const Imagen &i : {Imagen{ID_IMAGEN_LINUX, "recursos/lin", 38}, Imagen{ID_IMAGEN_WINDOWS, "recursos/win", 170}}) {
        wxImage imagen;
        wxLogNull sinAvisos;
        if (imagen.LoadFile(aWx(carpetaAplicacion + i.fichero), wxBITMAP_TYPE_ANY))
            new wxStaticBitmap(this, i.id, wxBitmap(imagen), wxPoint(i.x, 138), wxSize(32, 32));
    }
    opcionLinux = new wxRadioButton(this, ID_LINUX, wxASCII_STR("GNU/Linux"), wxPoint(77, 149), wxDefaultSize,
                                    wxRB_GROUP);
    opcionWindows = new wxRadioButton(this, ID_WINDOWS, wxASCII_STR("Windows"), wxPoint(208, 148), wxSize(64, 20));
    opcionLinux->SetFont(fuente(8));
    opcionWindows->SetFont(fuente(8));
    // The system the editor runs on comes first; afterwards the author's last choice stays.
    opcionLinux->SetValue(true);
    // Enter in either box confirms, Escape cancels.
    SetDefaultItem(FindWindow(ID_ENCUADERNAR));
    SetEscapeId(ID_CANCELAR);
    for (wxTextCtrl *caja : {cajaNombre, cajaDirectorio})
        caja->Bind(wxEVT_TEXT_ENTER, &Ventana_Exportar::alPulsarEncuadernar, this);
    CentreOnScreen();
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
