/*
 * Opens the parameter dialog that fits a request and carries its outcome back to the behaviour
 * editor. The table picks the class from the request's form. A derived dialog passes what its
 * accept step worked out to aplicar, which shows an error and leaves the window open, or stores
 * the texts through guardar. Storing and cancelling both end the window, each choosing between the
 * modal and the modeless way.
 */
#include "editor/behaviour/dialogo_parametros.h"

#include <wx/listbox.h>
#include <wx/msgdlg.h>

#include "editor/behaviour/dialogos_cursor_color.h"
#include "editor/behaviour/dialogos_ficheros.h"
#include "editor/behaviour/dialogos_navegacion.h"
#include "editor/behaviour/dialogos_valores.h"
#include "editor/behaviour/editor_iconico.h"
#include "player/texto_wx.h"
#include "engine/text.h"

DialogoParametros::DialogoParametros(EditorIconico &editor, const PeticionDialogo &peticion, const wxSize &tamano,
                                     long estilo, const wxString &nombre)
    : wxDialog(&editor, wxID_ANY, aWx("Parámetros"_cp), wxDefaultPosition, tamano, estilo, nombre),
      editor_(editor), peticion_(peticion) {
    // The event is not skipped, so terminar alone decides how a closed window ends.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { terminar(); });
}

void DialogoParametros::terminar() {
    if (IsModal()) EndModal(wxID_CANCEL);
    else Destroy();
}

// An editando of 0 adds a new action; other values replace one. The editor is called before the
// window ends, while the dialog is still whole.
void DialogoParametros::guardar(const std::vector<std::string> &textos) {
    if (peticion_.editando == 0) editor_.agregarAccion(peticion_.fila, textos);
    else editor_.reemplazarAccion(peticion_.fila, textos);
    if (IsModal()) EndModal(wxID_OK);
    else Destroy();
}

// With neither an error nor texts to store, nothing happens and the dialog stays open.
void DialogoParametros::aplicar(const ResultadoAceptar &resultado) {
    if (!resultado.error.empty()) mostrarError(resultado.error);
    else if (resultado.guardar) guardar(resultado.textos);
}

void DialogoParametros::mostrarError(const std::string &texto) {
    wxMessageBox(aWx(texto), aWx("Error"), wxOK | wxICON_ERROR, this);
}

int DialogoParametros::llenarSelector(wxListBox *lista) {
    return editor_.cargarListaObjetos(lista, peticion_.valores[0], peticion_.filtro);
}

// No selection gives nullopt, which the accept step can tell apart from an entry whose text is
// empty.
std::optional<std::string> DialogoParametros::elegido(const wxListBox *lista) {
    const int n = lista->GetSelection();
    if (n == wxNOT_FOUND) return std::nullopt;
    return deWx(lista->GetString(n));
}

wxFont fuenteDialogo(int puntos, const char *cara) {
    wxFontInfo info(puntos);
    info.Family(wxFONTFAMILY_SWISS);
    if (cara) info.FaceName(aWx(cara));
    return wxFont(info);
}

namespace {

using CreadorDialogo = DialogoParametros *(*)(EditorIconico &, const PeticionDialogo &);

// A constructor has no address, so each class gets this function, with one shared signature the
// table can hold.
template <class Dialogo>
DialogoParametros *crear(EditorIconico &editor, const PeticionDialogo &peticion) {
    return new Dialogo(editor, peticion);
}

// The dialog of each parameter-form kind (its "Enlazar" values: tablas_comportamiento).
const struct {
    int forma;
    CreadorDialogo crear;
} kDialogos[] = {
    {0, crear<DialogoValores>},          {1, crear<DialogoValores>},
    {2, crear<DialogoValores>},          {3, crear<DialogoValores>},
    {4, crear<DialogoValores>},          {5, crear<DialogoValores>},
    {6, crear<Dialogo_Cursores>},        {7, crear<Dialogo_color>},
    {9, crear<DialogoTextoFichero>},     {10, crear<DialogoTextoFichero>},
    {11, crear<DialogoTextoFichero>}, {12, crear<Dialogo_CursoresSimple>},
    {13, crear<VentanaNavegacion>},      {14, crear<VentanaNavegacion>},
    {15, crear<VentanaNavegacion>},
};

}  // namespace

DialogoParametros *crearDialogoParametros(EditorIconico &editor, const PeticionDialogo &peticion) {
    // The form is matched by value, not used as an index, so gaps in the numbering do no harm.
    for (const auto &d : kDialogos)
        if (d.forma == peticion.forma) return d.crear(editor, peticion);
    return nullptr;
}
