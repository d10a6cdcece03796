/*
 * Builds a navigation dialog for one of three forms, keeps the chosen page and effect rows up to
 * date, and turns them into texts on accept. The constructor creates the controls first, then
 * restores the stored choices, and only then binds the selection handlers, so restoring does not
 * run them. Effects and speeds are identified by their row in the shared tables, which means list
 * order and table order must agree. The speed box follows the effect: elegirEfecto switches it on
 * or off. On accept, aceptarNavegacion either reports an error, which leaves the dialog open, or
 * gives the texts passed to guardar.
 */
#include "editor/behaviour/dialogos_navegacion.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/windowid.h>

#include "book/registro_libro.h"
#include "editor/behaviour/editor_iconico.h"
#include "editor/behaviour/imagenes_editor.h"
#include "editor/behaviour/tablas_comportamiento.h"
#include "player/grupo.h"
#include "player/texto_wx.h"
#include "engine/text.h"

namespace {

// Identifiers of the controls, reserved once for the program's life, one set per kind.
struct IdsNavegacion {
    wxWindowIDRef numero = wxWindow::NewControlId();
    wxWindowIDRef paginas = wxWindow::NewControlId();
    wxWindowIDRef efectos = wxWindow::NewControlId();
    wxWindowIDRef velocidad = wxWindow::NewControlId();
    wxWindowIDRef cancelar = wxWindow::NewControlId();
    wxWindowIDRef aceptar = wxWindow::NewControlId();
};
// Forms 13, 14 and 15 map to sets 0, 1 and 2, and any other number shares set 0. The sets are
// created on the first call and live until the program ends, which keeps their ids reserved.
const IdsNavegacion &idsNavegacion(int forma) {
    static const IdsNavegacion ids[3];
    return ids[(forma >= 13 && forma <= 15) ? forma - 13 : 0];
}

constexpr long kEstiloLista = wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN;

}  // namespace

// The form decides which pointers are set: numero_ only for 13, paginas_ only for 14, neither for
// 15. Later code tests these pointers instead of the form.
VentanaNavegacion::VentanaNavegacion(EditorIconico &editor, const PeticionDialogo &peticion)
    : DialogoParametros(editor, peticion, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, aWx("wxID_ANY")) {
    const IdsNavegacion &ids = idsNavegacion(peticion_.forma);
    const int forma = peticion_.forma;
    // Texts by kind: 13 and 14 (page, effect, speed), 15 (effect, speed).
    const int base = forma == 15 ? 0 : 1;
    // In form 13 or 14 the effect is value 1 and the speed value 2; in form 15, without a page,
    // they are values 0 and 1.
    const std::string &tituloEfectos = peticion_.titulos[base];
    const std::string &textoEfecto = peticion_.valores[base];
    const std::string &textoVelocidad = peticion_.valores[base + 1];

    auto *columna = new wxBoxSizer(wxVERTICAL);
    if (forma == 13) {
        auto *grupo = new wxStaticBoxSizer(wxHORIZONTAL, this, aWx(peticion_.titulos[0]));
        numero_ = new wxTextCtrl(grupo->GetStaticBox(), ids.numero, aWx(peticion_.valores[0]), wxDefaultPosition,
                                 wxSize(188, 27), 0, wxDefaultValidator, aWx("ID_NUMPAG"));
        grupo->Add(numero_, 1, wxALIGN_CENTER_VERTICAL);
        columna->Add(grupo, 0, wxALL | wxEXPAND, 5);
    }
    // The sizer that takes the effects, speed and buttons. It is the main column itself, except in
    // form 14, where it becomes a nested column below the page list.
    wxSizer *debajo = columna;
    if (forma == 14) {
        auto *fila = new wxBoxSizer(wxHORIZONTAL);
        paginas_ = new wxListCtrl(this, ids.paginas, wxDefaultPosition, wxSize(197, 117), kEstiloLista, wxDefaultValidator,
                                  aWx("ID_LISTCTRL1"));
        fila->Add(paginas_, 1, wxALL | wxEXPAND, 5);
        columna->Add(fila, 0, wxALL | wxEXPAND, 5);
        debajo = new wxBoxSizer(wxVERTICAL);
        columna->Add(debajo, 0, wxALL | wxEXPAND, 5);
    }
    efectos_ = crearEfectos(tituloEfectos);
    debajo->Add(efectos_, 0, wxALL | wxEXPAND, 5);

    auto *grupoVelocidad = new wxStaticBoxSizer(
        wxHORIZONTAL, this, forma == 13 ? aWx(peticion_.titulos[2]) : wxGetTranslation(aWx("Velocidad de la animación"_cp)));
    wxArrayString velocidades;
    // Added in table order, so the box's selection index is also the row in tablaVelocidades.
    for (const Velocidad &v : tablaVelocidades) velocidades.Add(wxGetTranslation(aWx(v.etiqueta)));
    velocidad_ = new wxComboBox(grupoVelocidad->GetStaticBox(), ids.velocidad, wxEmptyString, wxDefaultPosition,
                                wxSize(92, 27), velocidades, wxCB_READONLY, wxDefaultValidator, aWx("ID_VELOCANIM"));
    velocidad_->SetToolTip(wxGetTranslation(aWx("Establece la velocidad de la animación"_cp)));
    velocidad_->SetSelection(VELOCIDAD_DEFECTO);
    grupoVelocidad->Add(velocidad_, 0, wxALL, 5);
    debajo->Add(grupoVelocidad, 0, wxALL | wxEXPAND, 5);

    auto *botones = new wxBoxSizer(wxHORIZONTAL);
    auto *cancelar = new wxButton(this, ids.cancelar, wxGetTranslation(aWx("&Cancelar")), wxDefaultPosition, wxDefaultSize,
                                  0, wxDefaultValidator, aWx("ID_CANCELAR"));
    auto *botonAceptar = new wxButton(this, ids.aceptar, wxGetTranslation(aWx("&Aceptar")), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, aWx("ID_BUTTON2"));
    botones->Add(cancelar, 1, wxALL, 5);
    botones->Add(botonAceptar, 1, wxALL, 5);
    debajo->Add(botones, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);

    // The stored transition and speed.
    elegirEfecto(filaTransicion(textoEfecto));
    efectos_->SetItemState(filaEfecto_, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    efectos_->EnsureVisible(filaEfecto_);
    velocidad_->SetSelection(indiceVelocidad(textoVelocidad));
    if (forma == 13) {
        // Without a page number there is nothing to animate, so effects and speed start disabled.
        // The first edit of the number enables the effects, and they stay enabled even if the
        // number is erased again. The speed comes back when an effect other than row 0 is
        // selected.
        efectos_->Enable(!numero_->IsEmpty());
        if (numero_->IsEmpty()) velocidad_->Disable();
        numero_->Bind(wxEVT_TEXT, [this](wxCommandEvent &) { efectos_->Enable(); });
    } else if (forma == 14) {
        cargarPaginas(peticion_.titulos[0], peticion_.valores[0]);
    } else {
        efectos_->Enable();
    }
    // Fitting comes after all controls have been added and filled, and the fitted size then
    // becomes the smallest the user can drag the window to.
    SetSizerAndFit(columna);
    SetMinSize(GetSize());
    if (numero_) numero_->SetFocus();

    efectos_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent &e) { elegirEfecto(static_cast<int>(e.GetIndex())); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { aceptar(); }, ids.aceptar);
    // Cancel goes through the window's normal close event instead of ending the dialog directly.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { Close(); }, ids.cancelar);
}

// SetImageList leaves ownership of the images with this class. The members are freed before the
// base class destructor would delete the child windows, so the lists are destroyed here, while
// their images still exist.
VentanaNavegacion::~VentanaNavegacion() { DestroyChildren(); }

// Returns the list disabled; the constructor or cargarPaginas enables it later. Image i and row i
// both come from entry i of tablaTransiciones, so the two loops must keep the same order.
wxListCtrl *VentanaNavegacion::crearEfectos(const std::string &titulo) {
    auto *lista = new wxListCtrl(this, idsNavegacion(peticion_.forma).efectos, wxDefaultPosition, wxSize(197, 191),
                                 kEstiloLista, wxDefaultValidator, aWx("ID_LISTEFECTOS"));
    lista->Disable();
    imagenesEfectos_ = std::make_unique<wxImageList>(32, 32, true, 1);
    const std::string carpeta = editor_.anfitrion().carpetaAplicacion();
    for (const FilaTransicion &t : tablaTransiciones) imagenesEfectos_->Add(cargarImagenEditor(carpeta, t.fichero, 32, 32));
    lista->SetImageList(imagenesEfectos_.get(), wxIMAGE_LIST_SMALL);
    lista->InsertColumn(0, aWx(titulo));
    for (int i = 0; i < NUM_TRANSICIONES; ++i) lista->InsertItem(i, aWx(tablaTransiciones[i].etiqueta), i);
    lista->SetColumnWidth(0, wxLIST_AUTOSIZE);
    return lista;
}

void VentanaNavegacion::cargarPaginas(const std::string &titulo, const std::string &pagina) {
    imagenesPaginas_ = std::make_unique<wxImageList>(20, 20, true, 1);
    imagenesPaginas_->Add(cargarImagenEditor(editor_.anfitrion().carpetaAplicacion(), IMAGEN_PAGINA, 20, 20));
    paginas_->SetImageList(imagenesPaginas_.get(), wxIMAGE_LIST_SMALL);
    paginas_->InsertColumn(0, aWx(titulo), wxLIST_FORMAT_LEFT, 193);
    std::string limpio;
    // The stored page may be a quoted text, while the book's names are compared bare: "Intro" with
    // its quotes becomes Intro.
    for (char c : pagina)
        if (c != '"') limpio += c;
    // Row 0 is the fallback when no name matches. Pages count from 1 and rows from 0, so page 3 is
    // row 2. The search does not stop at a match, so among equal names the last one is selected.
    filaPagina_ = 0;
    if (const RegistroLibro *libro = editor_.anfitrion().libroAbierto()) {
        for (int n = 1; n <= libro->obtCantidadPaginas(); ++n) {
            const char *nombre = libro->obtPagina(n)->nombre.c_str();
            paginas_->InsertItem(n - 1, aWx(nombre), 0);
            if (limpio == nombre) filaPagina_ = n - 1;
        }
    }
    // With no open book, or one without pages, the list is empty and there is no row to select.
    if (paginas_->GetItemCount() > 0) {
        paginas_->SetItemState(filaPagina_, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        paginas_->EnsureVisible(filaPagina_);
    }
    efectos_->Enable();
    paginas_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent &e) {
        filaPagina_ = static_cast<int>(e.GetIndex());
        efectos_->Enable();
    });
}

void VentanaNavegacion::elegirEfecto(int fila) {
    filaEfecto_ = fila;
    // Row 0 is the one effect without a speed, so the box is disabled for it.
    velocidad_->Enable(filaEfecto_ != 0);
}

void VentanaNavegacion::aceptar() {
    std::string pagina;
    if (numero_) pagina = deWx(numero_->GetValue());
    else if (paginas_ && filaPagina_ >= 0 && filaPagina_ < paginas_->GetItemCount()) pagina = deWx(paginas_->GetItemText(filaPagina_));
    const ResultadoAceptar r = aceptarNavegacion(peticion_.forma, pagina, filaEfecto_, velocidad_->GetSelection());
    if (!r.error.empty()) {
        mostrarError(r.error);
        numero_->SetFocus();
        return;
    }
    guardar(r.textos);
}
