/*
 * Shows an object list with up to three values beside it, for six forms laid out from one table.
 * The constructor uses the form number as the table index, creates the controls in that row, loads
 * the prepared texts and settles selection, default button and focus. Accepting collects the
 * chosen object and the values in box order, then passes them through aceptarValores to aplicar.
 * Cancelling calls terminar without reading any control.
 */
#include "editor/behaviour/dialogos_valores.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/behaviour/editor_iconico.h"
#include "player/texto_wx.h"

namespace {

struct Rect {
    int x, y, ancho, alto;  // ancho and alto -1: natural size
};

// A zero idTitulo means no caption is created, and the position in titulo is then ignored.
struct Caja {
    int idTitulo;  // label of the caption above the box; 0 when a frame carries it
    Rect titulo;
    int id;
    Rect caja;
};

struct DisenoValores {
    wxSize ventana;
    Rect titulo1;
    bool titulo1Defecto;  // the chooser's caption keeps the dialog's default font
    Rect lista;
    int idLista;
    // Only the width is tested, so a zero width drops the frame whatever the other numbers are.
    Rect marco;           // frame around the values (ancho 0: none)
    bool marcoTitulado;   // the frame shows caption 2
    Caja cajas[3];
    int numCajas;
    bool multilinea;
    int idAceptar, idCancelar;
    const char *aceptar, *cancelar;
    Rect botonAceptar, botonCancelar;
    bool primeroSiNada;   // select the first entry when none matched; disable when empty
};

constexpr Rect kNatural{0, 0, -1, -1};

// Rows are found by position, so their order is the form number and must not change. Row 4, for
// example, has no frame and two boxes, 132 and 133, under captions 136 and 137. Row 2 has a frame
// but no boxes, because the constructor places two radio buttons there.
const DisenoValores kDisenos[6] = {
    {{165, 238}, {15, 5, -1, -1}, false, {13, 28, 136, 140}, 115, {0, 0, 0, 0}, false, {}, 0, false,
     113, 114, "&Aceptar", "&Cancelar", {12, 175, 65, 27}, {85, 175, 67, 27}, true},
    {{321, 230}, {13, 5, -1, -1}, true, {13, 25, 132, 130}, 119, {160, 8, 142, 150}, true,
     {{0, kNatural, 118, {171, 26, 118, 120}}}, 1, true,
     116, 117, "Aceptar", "Cancelar", {155, 166, 68, 27}, {235, 166, 68, 27}, false},
    {{317, 211}, {13, 5, -1, -1}, true, {13, 25, 132, 130}, 125, {153, 23, 142, 108}, false, {}, 0, false,
     121, 122, "Aceptar", "Cancelar", {153, 136, 65, 28}, {229, 136, 65, 28}, false},
    {{321, 230}, {13, 5, -1, -1}, true, {13, 25, 132, 130}, 130, {153, 23, 142, 130}, true,
     {{0, kNatural, 129, {164, 60, 118, 22}}}, 1, false,
     127, 128, "&Aceptar", "&Cancelar", {153, 165, 65, 26}, {229, 165, 65, 26}, true},
    {{321, 230}, {13, 10, -1, -1}, false, {13, 28, 132, 140}, 140, {0, 0, 0, 0}, false,
     {{136, {175, 30, -1, -1}, 132, {175, 49, 108, 20}}, {137, {175, 82, -1, -1}, 133, {175, 102, 108, 20}}}, 2, false,
     135, 134, "&Aceptar", "&Cancelar", {163, 162, 65, 27}, {235, 162, 65, 27}, true},
    {{317, 265}, {13, 10, -1, -1}, false, {13, 30, 132, 177}, 152, {0, 0, 0, 0}, false,
     {{147, {175, 31, -1, -1}, 142, {174, 49, 108, 20}}, {148, {174, 75, -1, -1}, 143, {174, 93, 108, 20}},
      {149, {175, 117, -1, -1}, 144, {174, 134, 108, 20}}}, 3, false,
     146, 145, "Aceptar", "Cancelar", {163, 191, 65, 28}, {235, 191, 65, 28}, false},
};

wxPoint pos(const Rect &r) { return wxPoint(r.x, r.y); }
wxSize tam(const Rect &r) { return wxSize(r.ancho, r.alto); }

}  // namespace

// The form must be 0 to 5: it indexes the table with no range check, already in the base class
// call.
DialogoValores::DialogoValores(EditorIconico &editor, const PeticionDialogo &peticion)
    : DialogoParametros(editor, peticion, kDisenos[peticion.forma].ventana, kEstiloValores, aWx("dialog")) {
    const DisenoValores &d = kDisenos[peticion_.forma];
    std::vector<std::string> textos =
        prepararTextos(peticion_.forma, {peticion_.valores[0], peticion_.valores[1], peticion_.valores[2], peticion_.valores[3]});
    const wxFont fuente = fuenteDialogo(9);
    SetIcon(wxNullIcon);
    CentreOnParent(wxBOTH);

    auto *titulo1 = new wxStaticText(this, wxID_ANY, aWx(peticion_.titulos[0]), pos(d.titulo1));
    if (!d.titulo1Defecto) titulo1->SetFont(fuente);
    lista_ = new wxListBox(this, d.idLista, pos(d.lista), tam(d.lista), 0, nullptr, wxLB_SINGLE);
    lista_->SetFont(fuente);
    if (d.marco.ancho > 0) {
        // The frame is created before the controls it surrounds, which are its siblings and not
        // its children.
        auto *marco = new wxStaticBox(this, wxID_ANY, d.marcoTitulado ? aWx(peticion_.titulos[1]) : wxString(), pos(d.marco), tam(d.marco));
        marco->SetFont(fuente);
    }
    numCajas_ = d.numCajas;
    for (int i = 0; i < d.numCajas; ++i) {
        const Caja &c = d.cajas[i];
        // Caption 0 belongs to the object list, so box i takes caption and text i + 1.
        if (c.idTitulo) new wxStaticText(this, c.idTitulo, aWx(peticion_.titulos[i + 1]), pos(c.titulo));
        cajas_[i] = new wxTextCtrl(this, c.id, aWx(textos[i + 1]), pos(c.caja), tam(c.caja), d.multilinea ? wxTE_MULTILINE : 0);
        cajas_[i]->SetFont(fuente);
    }
    // The radio buttons sit inside the untitled frame of row 2. The first one opens the group, so
    // setting either clears the other, and reading verdadero_ alone is enough on accept.
    if (peticion_.forma == 2) {
        new wxStaticText(this, 126, aWx(peticion_.titulos[1]), wxPoint(165, 40));
        verdadero_ = new wxRadioButton(this, 123, wxGetTranslation(aWx("Verdadero  ")), wxPoint(164, 60), wxDefaultSize, wxRB_GROUP);
        auto *falso = new wxRadioButton(this, 124, wxGetTranslation(aWx("Falso  ")), wxPoint(164, 85));
        (leerBooleano(textos[1]) ? verdadero_ : falso)->SetValue(true);
    }
    // Gives the font to the captions and radio buttons that were created without it. The first
    // caption is skipped because some rows want it in the default font. The buttons do not exist
    // yet and get theirs below.
    for (wxWindow *w : GetChildren())
        if (w != titulo1 && !w->GetFont().IsSameAs(fuente)) w->SetFont(fuente);
    auto *botonAceptar = new wxButton(this, d.idAceptar, wxGetTranslation(aWx(d.aceptar)), pos(d.botonAceptar), tam(d.botonAceptar));
    auto *cancelar = new wxButton(this, d.idCancelar, wxGetTranslation(aWx(d.cancelar)), pos(d.botonCancelar), tam(d.botonCancelar));
    botonAceptar->SetFont(fuente);
    cancelar->SetFont(fuente);

    const int seleccion = llenarSelector(lista_);
    // Forms 0, 3 and 4 fall back to the first object, and leave only cancel usable when there is
    // none. The other forms may open with nothing selected.
    if (d.primeroSiNada) {
        if (seleccion < 0 && lista_->GetCount() > 0) lista_->SetSelection(0);
        if (lista_->GetCount() == 0) {
            lista_->Disable();
            for (int i = 0; i < numCajas_; ++i) cajas_[i]->Disable();
            botonAceptar->Disable();
        }
    }
    // Enter accepts in forms 0 to 3; forms 4 and 5 set no default button.
    if (peticion_.forma <= 3) {
        botonAceptar->SetDefault();
        SetDefaultItem(botonAceptar);
    }
    if (peticion_.forma == 3) cajas_[0]->SetFocus();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aceptar(); }, d.idAceptar);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { terminar(); }, d.idCancelar);
}

void DialogoValores::aceptar() {
    EntradaFormulario e;
    e.objeto = elegido(lista_);
    // The values go in box order: form 4 sends two, form 0 none. Form 2 has no boxes, so its
    // single value is the "1" or "0" added below.
    for (int i = 0; i < numCajas_; ++i) e.valores.push_back(deWx(cajas_[i]->GetValue()));
    if (verdadero_) e.valores.push_back(verdadero_->GetValue() ? "1" : "0");
    aplicar(aceptarValores(peticion_.forma, e));
}
