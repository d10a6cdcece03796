/*
 * Carries choices between the window's controls and modelo_. Picking a page or object fills the
 * events list and chooses its first event, and choosing an event fills the links. The buttons then
 * act on the positions held in the model, not on what the controls show. Rows selected by the
 * program go through the same handlers as clicks, with seleccionPorPrograma_ muting the list's own
 * event meanwhile. Parameter dialogs opened here come back through agregarAccion and
 * reemplazarAccion, which reload the links after a successful change.
 */
#include "editor/behaviour/editor_iconico.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "book/catalogo_eventos.h"
#include "editor/behaviour/dialogo_parametros.h"
#include "editor/behaviour/imagenes_editor.h"
#include "editor/behaviour/selector_objetos.h"
#include "editor/behaviour/tablas_comportamiento.h"
#include "player/texto_wx.h"
#include "engine/builtin_table.h"
#include "engine/text.h"

namespace {

// The handlers are bound on the dialog and told apart by id alone, so these values must stay
// distinct.
enum : int {
    ID_EDITAR = 101,
    ID_CATEGORIA = 102,
    ID_PAGINA_OBJETO = 103,
    ID_SALIR = 104,
    ID_ELIMINAR = 105,
    ID_BAJAR = 107,
    ID_SUBIR = 108,
    ID_ENLAZAR = 109,
    ID_ACCIONES = 110,
    ID_ENLACES = 111,
    ID_EVENTOS = 112,
};

wxFont fuenteSuiza(int puntos) { return wxFont(wxFontInfo(puntos).Family(wxFONTFAMILY_SWISS)); }
wxFont fuenteTahoma() { return wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).FaceName(aWx("Tahoma"))); }

// The buttons in creation order (also the Tab order), after the two labels.
struct BotonEditor {
    int id;
    const char *texto;
    int x, y;
    const char *nombre;
};
// Kept apart from the other buttons because the two combo boxes are created in between: in Tab
// order Editar comes before them and the rest after.
const BotonEditor kBotonesAntes[] = {{ID_EDITAR, "Editar", 539, 343, "WxButton6"}};
const BotonEditor kBotonesDespues[] = {
    {ID_SALIR, "Salir", 539, 377, "WxButton7"},   {ID_ELIMINAR, "Eliminar", 539, 314, "WxButton5"},
    {ID_BAJAR, "Bajar", 539, 285, "WxButton3"},   {ID_SUBIR, "Subir", 539, 253, "WxButton2"},
    {ID_ENLAZAR, "Enlazar", 539, 75, "WxButton1"},
};

// The width is measured once, from the list's size at this moment: a client area of 250 pixels
// gives a column of 240, which stays inside it.
void prepararColumna(wxListCtrl *lista, const char *titulo) {
    lista->InsertColumn(0, aWx(titulo));
    lista->SetColumnWidth(0, lista->GetClientSize().x - 10);
}

}  // namespace

EditorIconico::EditorIconico(wxWindow *padre, AnfitrionComportamiento &anfitrion, wxWindowID id,
                             const wxPoint &posicion, const wxSize &tamano, long estilo)
    : wxDialog(padre, id, wxEmptyString, posicion, tamano, estilo, aWx("dialog")), modelo_(anfitrion) {
    crearControles();
}

// Members are destroyed before the wxDialog base, which would otherwise delete the child windows
// only after the image list was gone.
EditorIconico::~EditorIconico() {
    // The lists show pictures from imagenesEventos_: they go first.
    DestroyChildren();
}

// Everything is created and bound first and filled last, because the loading calls at the end use
// the combo boxes and lists through their member pointers.
void EditorIconico::crearControles() {
    SetTitle(aWx("Comportamiento"));
    SetSize(4, 14, 625, 460);
    Centre(wxBOTH);

    auto etiqueta = [this](const char *texto, int x, int y, int puntos, const char *nombre) {
        auto *e = new wxStaticText(this, wxID_ANY, aWx(texto), wxPoint(x, y), wxSize(260, 21), 0, aWx(nombre));
        e->SetFont(fuenteSuiza(puntos));
        return e;
    };
    auto boton = [this](const BotonEditor &b) {
        auto *w = new wxButton(this, b.id, aWx(b.texto), wxPoint(b.x, b.y), wxSize(70, 25), 0, wxDefaultValidator, aWx(b.nombre));
        w->SetFont(fuenteTahoma());
    };
    auto combo = [this](int id, int x, int ancho, const char *nombre) {
        auto *c = new wxComboBox(this, id, wxEmptyString, wxPoint(x, 38), wxSize(ancho, 21), 0, nullptr, wxCB_READONLY,
                                 wxDefaultValidator, aWx(nombre));
        c->SetFont(fuenteTahoma());
        return c;
    };
    etiqueta("Seleccione la Página o el Objeto"_cp, 21, 18, 9, "Etiqueta4");
    etiqueta("Seleccione la categoría de la acción"_cp, 294, 18, 9, "Etiquetasdf");
    for (const BotonEditor &b : kBotonesAntes) boton(b);
    categoria_ = combo(ID_CATEGORIA, 294, 233, "WxComboBox2");
    paginaObjeto_ = combo(ID_PAGINA_OBJETO, 21, 260, "WxComboBox1");
    for (const BotonEditor &b : kBotonesDespues) boton(b);
    // Starts empty; seleccionarEvento sets its text later, and the static text then resizes itself
    // to fit.
    descripcion_ = etiqueta("", 18, 411, 10, "Etiquetasdf");

    modelo_.nombreEvento.clear();
    // Here -1 means nothing chosen: enlazar refuses a negative event or action, and editing,
    // removing and moving do nothing with a negative link.
    modelo_.posicionEvento = modelo_.posicionAccion = modelo_.posicionEnlace = -1;

    // Must be filled in the order of the event numbers, since cargarEventos passes an event number
    // as the picture index.
    imagenesEventos_ = std::make_unique<wxImageList>(32, 32, true, 1);
    cargarIconosEventos(imagenesEventos_.get(), modelo_.anfitrion().carpetaAplicacion());

    const long estiloLista = wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN;
    auto lista = [&](int id, int x, int y, int ancho, int alto) {
        return new wxListCtrl(this, id, wxPoint(x, y), wxSize(ancho, alto), estiloLista, wxDefaultValidator, aWx("listCtrl"));
    };
    acciones_ = lista(ID_ACCIONES, 294, 75, 233, 170);
    acciones_->SetFont(fuenteTahoma());
    enlaces_ = lista(ID_ENLACES, 18, 255, 510, 151);
    enlaces_->SetFont(fuenteTahoma());
    eventos_ = lista(ID_EVENTOS, 21, 75, 260, 170);
    prepararColumna(acciones_, "Acciones");
    prepararColumna(enlaces_, "Enlaces");
    prepararColumna(eventos_, "Eventos");
    // SetImageList leaves ownership with imagenesEventos_, which is why two lists can share the
    // same pictures.
    eventos_->SetImageList(imagenesEventos_.get(), wxIMAGE_LIST_SMALL);
    enlaces_->SetImageList(imagenesEventos_.get(), wxIMAGE_LIST_SMALL);

    // Handled without Skip, so closing only hides the window, and its controls and model state are
    // still there at the next Show.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { Hide(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { Hide(); }, ID_SALIR);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent &) { seleccionarPaginaObjeto(); }, ID_PAGINA_OBJETO);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent &) { seleccionarCategoria(); }, ID_CATEGORIA);
    // Wraps a row handler so that it ignores the selection events raised while seleccionarFila is
    // working; that method calls the handler itself.
    auto alElegir = [this](void (EditorIconico::*manejador)(long)) {
        return [this, manejador](wxListEvent &e) {
            if (!seleccionPorPrograma_) (this->*manejador)(e.GetIndex());
        };
    };
    Bind(wxEVT_LIST_ITEM_SELECTED, alElegir(&EditorIconico::seleccionarEvento), ID_EVENTOS);
    Bind(wxEVT_LIST_ITEM_SELECTED, alElegir(&EditorIconico::seleccionarAccion), ID_ACCIONES);
    Bind(wxEVT_LIST_ITEM_SELECTED, alElegir(&EditorIconico::seleccionarEnlace), ID_ENLACES);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent &) { editarAccion(); }, ID_ENLACES);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { enlazarAccion(); }, ID_ENLAZAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { editarAccion(); }, ID_EDITAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { eliminarAccion(); }, ID_ELIMINAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { moverAccion(false); }, ID_BAJAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { moverAccion(true); }, ID_SUBIR);

    cargarCategorias();
    actualizar();
}

// A picture's position in imagenesEventos becomes its index in the list, so adding or reordering
// names there changes which picture each event gets.
void EditorIconico::cargarIconosEventos(wxImageList *imagenes, const std::string &carpetaAplicacion) {
    for (const char *nombre : imagenesEventos)
        imagenes->Add(cargarImagenEditor(carpetaAplicacion, (std::string(CARPETA_IMAGENES_EVENTOS) + nombre).c_str(), 32, 32));
}

// The row and the event number differ: if a kind's first event is number 7, it sits in row 0 with
// name 7 and picture 7.
void EditorIconico::cargarEventos(wxListCtrl *lista, int tipo) {
    lista->DeleteAllItems();
    lista->Refresh();
    long fila = 0;
    for (int e : ModeloComportamiento::eventosDeTipo(tipo)) lista->InsertItem(fila++, aWx(nombresEventos[e]), e);
}

// The position in the combo box serves as the category number that accionesDeCategoria compares
// with the table, so the names must keep their order.
void EditorIconico::cargarCategorias() {
    categoria_->Clear();
    acciones_->Refresh();
    for (const char *c : categoriasAcciones) categoria_->Append(aWx(c));
}

// Clearing also drops the visible choice while the model keeps its own; actualizar selects the
// entry again afterwards.
void EditorIconico::cargarPaginaObjetos() {
    paginaObjeto_->Clear();
    for (const std::string &e : modelo_.entradasObjetivo()) paginaObjeto_->Append(aWx(e));
}

// Row 0 is the first action of the event. Refilling loses the highlighted row but leaves
// modelo_.posicionEnlace alone, which lets callers highlight it again.
void EditorIconico::cargarEnlaces() {
    enlaces_->DeleteAllItems();
    enlaces_->Refresh();
    long fila = 0;
    for (const std::string &t : modelo_.textosEnlaces()) enlaces_->InsertItem(fila++, aWx(t), IMAGEN_ENLACE);
}

void EditorIconico::actualizar() {
    cargarPaginaObjetos();
    enlaces_->DeleteAllItems();
    enlaces_->Refresh();
    const ModeloComportamiento::Refresco r = modelo_.actualizar();
    // A negative selection, as when no book or page is open, leaves nothing to select.
    if (r.seleccion < 0) return;
    // Setting the selection from code raises no combo box event, so no event is chosen yet and the
    // links stay empty until the author picks one.
    paginaObjeto_->SetSelection(r.seleccion);
    cargarEventos(eventos_, r.tipo);
}

void EditorIconico::seleccionarFila(wxListCtrl *lista, long fila, void (EditorIconico::*manejador)(long)) {
    // Also covers an empty list and a position past the end: after removing the last of three
    // links, position 2 meets only two rows, so nothing is selected and the handler does not run.
    if (fila < 0 || fila >= lista->GetItemCount()) return;
    // A row that is already selected may raise no event, so the list's event is muted and the
    // handler called directly below, which works in both cases.
    seleccionPorPrograma_ = true;
    lista->SetItemState(fila, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    lista->EnsureVisible(fila);
    seleccionPorPrograma_ = false;
    (this->*manejador)(fila);
}

void EditorIconico::seleccionarPaginaObjeto() {
    const int tipo = modelo_.elegirObjetivo(paginaObjeto_->GetSelection(), deWx(paginaObjeto_->GetStringSelection()));
    cargarEventos(eventos_, tipo);
    seleccionarFila(eventos_, 0, &EditorIconico::seleccionarEvento);
}

// With no category chosen the selection is -1, for which the model answers no actions.
void EditorIconico::seleccionarCategoria() {
    acciones_->DeleteAllItems();
    long fila = 0;
    for (int b : ModeloComportamiento::accionesDeCategoria(categoria_->GetSelection()))
        acciones_->InsertItem(fila++, aWx(wBuiltinTable[b].name));
    // The position is -1 until an action is first chosen and 0 from then on, so a change of
    // category selects its first action and the model's action name follows the visible list.
    if (modelo_.posicionAccion >= 0) seleccionarFila(acciones_, modelo_.posicionAccion, &EditorIconico::seleccionarAccion);
}

// The model must take the event first: both the description and the links are looked up from the
// name it stores.
void EditorIconico::seleccionarEvento(long fila) {
    modelo_.elegirEvento(static_cast<int>(fila), deWx(eventos_->GetItemText(fila)));
    descripcion_->SetLabel(aWx(modelo_.descripcionEvento()));
    cargarEnlaces();
    modelo_.posicionEnlace = -1;
}

// Passed by name because the row counts only within the shown category and is not a row of
// wBuiltinTable.
void EditorIconico::seleccionarAccion(long fila) { modelo_.elegirAccion(deWx(acciones_->GetItemText(fila))); }

void EditorIconico::seleccionarEnlace(long fila) { modelo_.elegirEnlace(static_cast<int>(fila)); }

// An action without parameters is stored at once and shown here; one with parameters is stored
// only when its dialog calls agregarAccion.
void EditorIconico::enlazarAccion() {
    const ModeloComportamiento::ResultadoEnlazar r = modelo_.enlazar();
    if (r.error) {
        wxMessageBox(aWx(r.error), aWx("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    if (r.guardada) cargarEnlaces();
    if (r.dialogo) abrirDialogo(*r.dialogo);
}

void EditorIconico::editarAccion() {
    if (auto p = modelo_.editar()) abrirDialogo(*p);
}

// The position does not change, so the link that followed takes the selection: removing row 1 of
// four selects the former row 2.
void EditorIconico::eliminarAccion() {
    if (!modelo_.eliminar()) return;
    cargarEnlaces();
    seleccionarFila(enlaces_, modelo_.posicionEnlace, &EditorIconico::seleccionarEnlace);
}

// The model has already moved posicionEnlace along with the action, so the selection follows it;
// at an end of the list the same row is selected again.
void EditorIconico::moverAccion(bool arriba) {
    if (!(arriba ? modelo_.subir() : modelo_.bajar())) return;
    cargarEnlaces();
    seleccionarFila(enlaces_, modelo_.posicionEnlace, &EditorIconico::seleccionarEnlace);
}

// The request lives in a local of the calling method and is gone soon after a modeless dialog
// appears, so such a dialog needs its own copy of whatever it uses later.
void EditorIconico::abrirDialogo(const PeticionDialogo &peticion) {
    DialogoParametros *d = crearDialogoParametros(*this, peticion);
    if (!d) return;
    if (peticion.modal) {
        d->ShowModal();
        // ShowModal returns with the dialog hidden but still allocated, so it is released here; a
        // modeless one outlives this call.
        d->Destroy();
    } else {
        d->Show();
        d->CentreOnParent(wxBOTH);
    }
}

int EditorIconico::cargarListaObjetos(wxListBox *lista, const std::string &valor, int filtro) {
    const EntradasSelector e =
        entradasSelector(anfitrion().libroAbierto(), anfitrion().paginaActual(), valor, filtro);
    lista->Clear();
    for (const std::string &n : e.nombres) lista->Append(aWx(n));
    if (e.seleccion >= 0) lista->SetSelection(e.seleccion);
    return e.seleccion;
}

void EditorIconico::agregarAccion(int fila, const std::vector<std::string> &textos) {
    if (modelo_.agregarAccion(fila, textos)) cargarEnlaces();
}

void EditorIconico::reemplazarAccion(int fila, const std::vector<std::string> &textos) {
    if (modelo_.reemplazarAccion(fila, textos)) cargarEnlaces();
}
