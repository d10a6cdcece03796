/*
 * Creates three fixed-layout dialogs from tables of controls and opens them as a chain: the call
 * dialog opens the scope dialog, and accepting that opens the script dialog. Each constructor
 * passes its table to crearControles, then binds its buttons by the literal ids used in the table,
 * so the two must be changed together. Closing goes through cerrar, which copes with modal and
 * modeless windows. The opener of a child dialog destroys it once its modal run returns.
 */
#include "editor/behaviour/dialogos_llamada_script.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "player/texto_wx.h"
#include "engine/text.h"

namespace {

enum class Clase { Boton, Caja, Grupo, Radio, Etiqueta };

// Positions are relative to the dialog, even for controls drawn inside a group box, because every
// control is created as a direct child of the dialog.
struct Control {
    const char *nombre;
    Clase clase;
    const char *texto;
    int id, x, y, ancho, alto;  // ancho -1: natural size
};

// Builds the controls in table order; a radio button opening a group carries wxRB_GROUP.
void crearControles(wxDialog *d, const char *titulo, wxSize tamano, const Control *controles, size_t n) {
    // The title and size set here replace those given to the dialog's constructor: the scope
    // dialog is constructed as "Proyecto1" with the default size and ends up as "Ámbito", 169 by
    // 173. Centring comes after sizing because it depends on the final size.
    d->SetTitle(aWx(titulo));
    d->SetIcon(wxNullIcon);
    d->SetSize(tamano);
    d->CentreOnParent(wxBOTH);
    // Only the first radio button starts a group and later ones join it, so a table can hold just
    // one set of exclusive choices.
    bool primerRadio = true;
    for (size_t i = 0; i < n; ++i) {
        const Control &c = controles[i];
        const wxPoint p(c.x, c.y);
        const wxSize s(c.ancho, c.alto);
        const wxString nombre = aWx(c.nombre);
        const wxString texto = aWx(c.texto);
        switch (c.clase) {
        // The new controls are not stored, as the parent dialog owns and deletes them.
        case Clase::Boton: new wxButton(d, c.id, texto, p, s, 0, wxDefaultValidator, nombre); break;
        case Clase::Caja: new wxTextCtrl(d, c.id, texto, p, s, 0, wxDefaultValidator, nombre); break;
        case Clase::Grupo: new wxStaticBox(d, c.id, texto, p, s, 0, nombre); break;
        case Clase::Etiqueta: new wxStaticText(d, c.id, texto, p, s, 0, nombre); break;
        case Clase::Radio:
            new wxRadioButton(d, c.id, texto, p, s, primerRadio ? wxRB_GROUP : 0, wxDefaultValidator, nombre);
            primerRadio = false;
            break;
        }
    }
}

// Ends a dialog: its modal run when it has one, else the window itself.
void cerrar(wxDialog *d) {
    // Ending the modal run does not delete the window, so a dialog living on the stack or
    // destroyed by its opener is not freed twice. Without a modal run nobody is waiting on
    // ShowModal, and the window destroys itself.
    if (d->IsModal()) d->EndModal(wxID_CANCEL);
    else d->Destroy();
}

constexpr long kEstiloHijo = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT;

// The five parameter boxes run from WxEdit2 at y 71 to WxEdit6 at y 172. The last ends at 192,
// inside the frame, which spans 53 to 203.
const Control kLlamada[] = {
    {"WxButton3", Clase::Boton, "Cancelar", 170, 221, 209, 76, 22},
    {"WxButton2", Clase::Boton, "Aceptar", 171, 135, 209, 77, 22},
    {"WxEdit6", Clase::Caja, "", 172, 28, 172, 256, 20},
    {"WxEdit5", Clase::Caja, "", 173, 28, 146, 256, 20},
    {"WxEdit4", Clase::Caja, "", 174, 28, 121, 256, 20},
    {"WxEdit3", Clase::Caja, "", 175, 28, 96, 256, 20},
    {"WxEdit2", Clase::Caja, "", 176, 28, 71, 256, 20},
    {"groupBox", Clase::Grupo, "Parametros", 177, 14, 53, 283, 150},
    {"WxButton1", Clase::Boton, "...", 178, 269, 25, 27, 22},
    {"WxEdit1", Clase::Caja, "", 179, 14, 26, 253, 20},
    {"WxStaticText1", Clase::Etiqueta, "Nombre de Script", 180, 16, 10, -1, -1},
};

const Control kAmbitos[] = {
    {"WxButton2", Clase::Boton, "Cancelar", 184, 93, 79, 59, 21},
    {"WxButton1", Clase::Boton, "Aceptar", 185, 27, 79, 59, 21},
    {"WxRadioButton2", Clase::Radio, "Página actual"_cp, 186, 24, 51, 134, 21},
    {"WxRadioButton1", Clase::Radio, "Libro", 187, 24, 28, 123, 21},
    {"WxStaticText1", Clase::Etiqueta, "Selección de Ámbito"_cp, 188, 10, 7, -1, -1},
};

// The text box is 143 high but still single-line, since crearControles passes style 0 to every
// text control.
const Control kSelectScript[] = {
    {"WxButton1", Clase::Boton, "Seleccionar", 182, 362, 164, 65, 21},
    {"WxEdit1", Clase::Caja, "", 183, 9, 14, 417, 143},
};

}  // namespace

DialogoLlamadaScript::DialogoLlamadaScript(wxWindow *padre, wxWindowID id, const wxString &titulo,
                                           const wxPoint &posicion, const wxSize &tamano, long estilo)
    : wxDialog(padre, id, titulo, posicion, tamano, estilo, aWx("dialog")) {
    crearControles(this, "Llamar a Script", wxSize(320, 307), kLlamada, std::size(kLlamada));
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { cerrar(this); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { cerrar(this); }, 170);
    Bind(wxEVT_BUTTON, [](wxCommandEvent &) {}, 171);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { elegirAmbito(); }, 178);
}

// Blocks until the scope dialog's modal run ends, which includes any script dialog opened from it.
// After Destroy, ambito_ must not be followed.
void DialogoLlamadaScript::elegirAmbito() {
    auto *d = new DialogoAmbitos(this, 1, aWx("Proyecto1"), wxDefaultPosition, wxDefaultSize, kEstiloHijo);
    ambito_ = d;
    d->ShowModal();
    d->Destroy();
}

DialogoAmbitos::DialogoAmbitos(wxWindow *padre, wxWindowID id, const wxString &titulo, const wxPoint &posicion,
                               const wxSize &tamano, long estilo)
    : wxDialog(padre, id, titulo, posicion, tamano, estilo, aWx("dialog")) {
    crearControles(this, "Ámbito"_cp, wxSize(169, 173), kAmbitos, std::size(kAmbitos));
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { cerrar(this); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { cerrar(this); }, 184);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aceptar(); }, 185);
}

void DialogoAmbitos::aceptar() {
    // Hidden now; its modal run ends once this handler returns, after the script dialog.
    if (IsModal()) EndModal(wxID_OK);
    else Hide();
    // This dialog is the parent of the script dialog, so it has to outlive it. It does:
    // elegirAmbito destroys the scope dialog only after this handler has returned and ShowModal
    // has unwound.
    auto *d = new DialogoSelectScript(this, 1, aWx("Selección de Script"_cp), wxDefaultPosition, wxDefaultSize, kEstiloHijo);
    script_ = d;
    d->ShowModal();
    d->Destroy();
}

DialogoSelectScript::DialogoSelectScript(wxWindow *padre, wxWindowID id, const wxString &titulo,
                                         const wxPoint &posicion, const wxSize &tamano, long estilo)
    : wxDialog(padre, id, titulo, posicion, tamano, estilo, aWx("dialog")) {
    crearControles(this, "Script", wxSize(443, 225), kSelectScript, std::size(kSelectScript));
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { cerrar(this); });
    Bind(wxEVT_BUTTON, [](wxCommandEvent &) {}, 182);
}
