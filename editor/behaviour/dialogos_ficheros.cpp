/*
 * Lays out one dialog class from a table row picked by the form number, then carries the user's
 * input back through the base class. The constructor finds the row, creates the controls it lists,
 * fills them from the request and connects the buttons by id. Choosing a file only rewrites the
 * text box. The accept handler gathers the input, has aceptarValores turn it into a result and
 * hands that to aplicar.
 */
#include "editor/behaviour/dialogos_ficheros.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/behaviour/carpeta_dialogos.h"
#include "editor/behaviour/editor_iconico.h"
#include "player/texto_wx.h"

namespace {

struct Control {
    int id;  // 0: the kind has no such control
    int x, y, ancho, alto;
};

constexpr Control kNinguno{0, 0, 0, 0, 0};

// The constructor tests the ids of the list, the "..." button and the cancel button, and the
// second caption follows the list. The first caption, the text box and the accept button are
// created untested, so each row must give them.
struct DisenoFichero {
    int forma;
    wxSize ventana;
    const char *cara;  // font of every control; null: 9-point sans-serif on the caption only
    Control titulo1, lista, titulo2, caja, puntos, aceptar, cancelar;
    bool focoEnPuntos;  // otherwise the text box takes the focus
};

const DisenoFichero kDisenos[] = {
    {9, {314, 120}, nullptr, {193, 10, 5, -1, -1}, kNinguno, kNinguno, {192, 10, 19, 251, 19}, {189, 267, 19, 27, 19},
     {190, 165, 60, 64, 27}, {191, 232, 60, 66, 27}, true},
    {10, {260, 120}, nullptr, {1004, 10, 12, -1, -1}, kNinguno, kNinguno, {1001, 7, 28, 239, 22}, kNinguno,
     {1003, 182, 59, 65, 26}, kNinguno, false},
    {11, {221, 320}, "Tahoma", {1008, 16, 4, -1, -1}, {1001, 10, 23, 191, 180}, {1009, 17, 215, -1, -1},
     {1003, 11, 230, 146, 20}, {1004, 167, 230, 33, 20}, {1007, 138, 261, 63, 25}, {1005, 67, 261, 63, 25}, true},
};

// A form number absent from the table gets the first row, so the reference returned is valid for
// any input.
const DisenoFichero &diseno(int forma) {
    for (const DisenoFichero &d : kDisenos)
        if (d.forma == forma) return d;
    return kDisenos[0];
}

wxPoint pos(const Control &c) { return wxPoint(c.x, c.y); }
wxSize tam(const Control &c) { return wxSize(c.ancho, c.alto); }

}  // namespace

DialogoTextoFichero::DialogoTextoFichero(EditorIconico &editor, const PeticionDialogo &peticion)
    : DialogoParametros(editor, peticion, diseno(peticion.forma).ventana, kEstiloValores, aWx("dialog")) {
    const DisenoFichero &d = diseno(peticion_.forma);
    const bool conObjeto = d.lista.id != 0;
    const std::vector<std::string> textos = prepararTextos(peticion_.forma, {peticion_.valores[0], peticion_.valores[1]});
    SetIcon(wxNullIcon);
    CentreOnParent(wxBOTH);

    auto *titulo1 = new wxStaticText(this, d.titulo1.id, aWx(peticion_.titulos[0]), pos(d.titulo1));
    if (!d.cara) titulo1->SetFont(fuenteDialogo(9));
    if (conObjeto) {
        lista_ = new wxListBox(this, d.lista.id, pos(d.lista), tam(d.lista), 0, nullptr, wxLB_SINGLE);
        new wxStaticText(this, d.titulo2.id, aWx(peticion_.titulos[1]), pos(d.titulo2));
    }
    // With an object list the editable text is entry 1; without one it is entry 0.
    caja_ = new wxTextCtrl(this, d.caja.id, aWx(textos[conObjeto ? 1 : 0]), pos(d.caja), tam(d.caja));
    wxButton *puntos = nullptr;
    if (d.puntos.id) puntos = new wxButton(this, d.puntos.id, aWx("..."), pos(d.puntos), tam(d.puntos));
    wxButton *cancelar = nullptr;
    // Tab order follows creation order. Form 11 has cancel on the left (x 67 against 138), so it
    // is created before accept; form 9 has it on the right (x 232 against 165) and creates it
    // afterwards.
    if (conObjeto) cancelar = new wxButton(this, d.cancelar.id, aWx("&Cancelar"), pos(d.cancelar), tam(d.cancelar));
    auto *botonAceptar = new wxButton(this, d.aceptar.id, aWx("&Aceptar"), pos(d.aceptar), tam(d.aceptar));
    if (d.cancelar.id && !conObjeto) cancelar = new wxButton(this, d.cancelar.id, aWx("&Cancelar"), pos(d.cancelar), tam(d.cancelar));
    if (d.cara)
        for (wxWindow *w : GetChildren()) w->SetFont(fuenteDialogo(8, d.cara));

    if (lista_) {
        if (llenarSelector(lista_) < 0 && lista_->GetCount() > 0) lista_->SetSelection(0);
        // With no object to choose, only cancel stays usable. The "..." button needs no null test
        // here because the one row with a list also has that button.
        if (lista_->GetCount() == 0) {
            lista_->Disable();
            caja_->Disable();
            puntos->Disable();
            botonAceptar->Disable();
        }
    }
    if (d.focoEnPuntos && puntos) puntos->SetFocus();
    else caja_->SetFocus();

    if (puntos) Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { elegirFichero(); }, d.puntos.id);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aceptar(); }, d.aceptar.id);
    if (cancelar) Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { terminar(); }, d.cancelar.id);
}

// Cancelling the chooser leaves the box as it was. A chosen path replaces the whole text and is
// wrapped in double quotes, so a path with spaces stays one quoted text.
void DialogoTextoFichero::elegirFichero() {
    wxFileDialog dialogo(this, aWx("Abrir"), carpetaInicialDialogos(), wxEmptyString, aWx("Todos (*.*)|*.*|Todos (*)|*"), wxFD_OPEN,
                         wxDefaultPosition, wxDefaultSize, aWx("filedlg"));
    if (dialogo.ShowModal() != wxID_OK) return;
    caja_->SetValue(aWx("\"") + dialogo.GetPath() + aWx("\""));
}

void DialogoTextoFichero::aceptar() {
    EntradaFormulario e;
    if (lista_) e.objeto = elegido(lista_);
    e.valores.push_back(deWx(caja_->GetValue()));
    aplicar(aceptarValores(peticion_.forma, e));
}
