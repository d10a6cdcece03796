/*
 * Builds the find and replace dialog and turns its buttons into operations on the code control of
 * ventana_. The search actions read the boxes afresh and wrap the current control in a
 * TextoControl, on which the functions of buscar_texto.h do the work. The selection in the control
 * links the steps: buscar leaves a match selected, and reemplazar needs a selection, replaces it
 * and searches on. Closing hides the window, so its texts and options stay for the next use.
 */
#include "editor/script/dial_buscar.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/script/buscar_texto.h"
#include "editor/script/editor_qx.h"
#include "editor/script/fuentes_wx.h"
#include "player/texto_wx.h"
#include "editor/script/ventana_editor.h"
#include "engine/text.h"

namespace {

wxString wx(const char *cp1252) { return aWx(cp1252); }

}  // namespace

DialBuscarReemplazar::DialBuscarReemplazar(VentanaParaEditor *ventana)
    : wxDialog(ventana, wxID_ANY, wx("Buscar y reemplazar"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wx("dialog")),
      ventana_(ventana) {
    crearControles();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { buscar(); }, wxID_FIND);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { reemplazar(); }, wxID_REPLACE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { reemplazarTodo(); }, ID_BUSCAR_REEMPLAZAR_TODO);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { cerrar(); }, wxID_CANCEL);
    // The close event is vetoed where it may be, which keeps the window from being destroyed.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &e) {
        cerrar();
        if (e.CanVeto()) e.Veto();
    });
}

void DialBuscarReemplazar::crearControles() {
    // Created in the order of their tab order.
    const wxFont fuente = fuenteDeCara("Tahoma", 8);
    // The width is fixed at 91 and the height left to the control (-1), so the buttons line up in
    // their column.
    auto boton = [&](wxWindowID id, const char *etiqueta, const char *nombre) {
        auto *b = new wxButton(this, id, wx(etiqueta), wxDefaultPosition, wxSize(91, -1), 0, wxDefaultValidator, wx(nombre));
        b->SetFont(fuente);
        return b;
    };
    // wxDialog turns Escape into a press of the wxID_CANCEL button, so the key reaches the same
    // handler.
    wxButton *cerrarBoton = boton(wxID_CANCEL, "&Cerrar", "WxButton4");
    wxButton *todo = boton(ID_BUSCAR_REEMPLAZAR_TODO, "R&eemplazar Todo", "WxButton3");
    wxButton *uno = boton(wxID_REPLACE, "&Reemplazar", "WxButton2");
    wxButton *buscarBoton = boton(wxID_FIND, "&Buscar", "WxButton1");
    mayusculas_ = new wxCheckBox(this, ID_BUSCAR_MAYUSCULAS, wx("Coincidir &mayúsculas/minúsculas"_cp), wxDefaultPosition,
                                 wxDefaultSize, 0, wxDefaultValidator, wx("WxCheckBox2"));
    palabra_ = new wxCheckBox(this, ID_BUSCAR_PALABRA, wx("Pala&bra completa"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wx("WxCheckBox1"));
    auto *grupo = new wxStaticBox(this, wxID_ANY, wx("Opciones"), wxDefaultPosition, wxDefaultSize, 0, wx("groupBox"));
    reemplazarCon_ = new wxTextCtrl(this, ID_BUSCAR_CON, wxString(), wxDefaultPosition, wxSize(150, -1), 0,
                                    wxDefaultValidator, wx("WxEdit2"));
    auto *textoCon = new wxStaticText(this, wxID_ANY, wx("Reemplazar con:"), wxDefaultPosition, wxDefaultSize, 0,
                                      wx("staticText"));
    buscarQue_ = new wxTextCtrl(this, ID_BUSCAR_QUE, wxString(), wxDefaultPosition, wxSize(150, -1), 0,
                                wxDefaultValidator, wx("WxEdit1"));
    auto *textoQue = new wxStaticText(this, wxID_ANY, wx("Buscar qué:"_cp), wxDefaultPosition, wxDefaultSize, 0,
                                      wx("WxStaticText1"));
    // The list type is spelled out because the pointers are of different classes and none would be
    // deduced.
    for (wxWindow *w : std::initializer_list<wxWindow *>{mayusculas_, palabra_, grupo, reemplazarCon_, textoCon, buscarQue_,
                                                         textoQue})
        w->SetFont(fuente);

    auto *campos = new wxFlexGridSizer(2, 2, 6, 8);
    campos->Add(textoQue, 0, wxALIGN_CENTER_VERTICAL);
    campos->Add(buscarQue_, 1, wxEXPAND);
    campos->Add(textoCon, 0, wxALIGN_CENTER_VERTICAL);
    campos->Add(reemplazarCon_, 1, wxEXPAND);
    auto *opciones = new wxStaticBoxSizer(grupo, wxVERTICAL);
    opciones->Add(palabra_, 0, wxALL, 2);
    opciones->Add(mayusculas_, 0, wxALL, 2);
    auto *izquierda = new wxBoxSizer(wxVERTICAL);
    izquierda->Add(campos, 0, wxEXPAND | wxBOTTOM, 8);
    izquierda->Add(opciones, 0, wxEXPAND);
    auto *botones = new wxBoxSizer(wxVERTICAL);
    // Shown in the reverse of the order of creation: Buscar on top, Cerrar at the bottom.
    for (wxButton *b : {buscarBoton, uno, todo, cerrarBoton}) botones->Add(b, 0, wxEXPAND | wxBOTTOM, 6);
    auto *todoSizer = new wxBoxSizer(wxHORIZONTAL);
    todoSizer->Add(izquierda, 1, wxEXPAND | wxALL, 8);
    todoSizer->Add(botones, 0, wxALL, 8);
    SetSizerAndFit(todoSizer);
    CentreOnParent();
    buscarBoton->SetFocus();
}

// Both boxes ticked give 2 | 4 = 6; neither gives 0, a search that ignores case and accepts parts
// of words.
int DialBuscarReemplazar::banderas() const {
    return (palabra_->GetValue() ? BUSCAR_PALABRA_COMPLETA : 0) | (mayusculas_->GetValue() ? BUSCAR_MAYUSCULAS : 0);
}

void DialBuscarReemplazar::aviso(const std::string &texto, const char *titulo) {
    wxMessageBox(aWx(texto), wx(titulo), wxOK | wxICON_INFORMATION | wxCENTRE, this);
}

// False when the find box is empty or nothing matches; no message is shown in either case.
bool DialBuscarReemplazar::buscar() {
    TextoControl texto(*ventana_->control());
    return buscarYSeleccionar(texto, deWx(buscarQue_->GetValue()), banderas());
}

// Needs text in both boxes and a selection in the control: the first check that fails shows its
// message and ends the call with nothing changed.
void DialBuscarReemplazar::reemplazar() {
    if (buscarQue_->IsEmpty()) return aviso("Entre texto en Buscar qué:"_cp);
    if (reemplazarCon_->IsEmpty()) return aviso("Entre texto en Reemplazar con:");
    if (ventana_->control()->GetSelectedText().empty()) return aviso("No hay texto seleccionado en el editor");
    ventana_->control()->ReplaceSelection(reemplazarCon_->GetValue());
    // Selects the next match, so that pressing the button again replaces that one.
    buscar();
}

// An empty find text is not refused here: the loop then makes no replacement and the message
// reports 0.
void DialBuscarReemplazar::reemplazarTodo() {
    if (reemplazarCon_->IsEmpty()) return aviso("Debe especificar con qué reemplazar"_cp);
    TextoControl texto(*ventana_->control());
    // One undoable change for the whole pass.
    ventana_->control()->BeginUndoAction();
    // The :: is needed: inside the class the plain name means this method, which hides the free
    // function.
    const int n = ::reemplazarTodo(texto, deWx(buscarQue_->GetValue()), deWx(reemplazarCon_->GetValue()), banderas());
    ventana_->control()->EndUndoAction();
    aviso(std::to_string(n) + " reemplazos realizados.", "Reemplazar todo");
}

void DialBuscarReemplazar::cerrar() { Hide(); }
