/*
 * Shows the gallery as a modal dialog and hands the chosen item to the editor. The constructor
 * builds the controls, binds the events and loads the items; choosing a category then fills the
 * list and selects its first entry. Each selection refreshes the preview and stores the item's
 * path as either a page or an object, and the insert button acts on those two stored paths alone.
 */
#include "editor/editing/galeria_recursos.h"

#include <filesystem>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "editor/editing/edicion.h"
#include "engine/text.h"
#include "player/texto_wx.h"

namespace {

const wxSize kVista(150, 146);

// With the error code, a path that cannot be examined counts as no file instead of throwing.
bool esFichero(const std::string &ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(wCp1252ToUtf8(ruta)), ec);
}

}  // namespace

// The static local draws the id on the first call, so each dialog opened later reuses the same
// one.
wxWindowID GaleriaRecursos::idCategorias() {
    static const wxWindowID id = wxWindow::NewControlId();
    return id;
}

wxWindowID GaleriaRecursos::idElementos() {
    static const wxWindowID id = wxWindow::NewControlId();
    return id;
}

GaleriaRecursos::GaleriaRecursos(wxWindow *padre, Edicion &edicion, const std::string &carpeta)
    : wxDialog(padre, wxID_ANY, aWx("Galería de Recursos"_cp), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX, wxASCII_STR("wxDialog")),
      edicion_(edicion), carpeta_(carpeta) {
    auto *caja = new wxBoxSizer(wxVERTICAL);
    caja->Add(new wxStaticText(this, wxID_ANY, aWx("Categoría"_cp)), 0, wxALL, 5);
    categorias = new wxComboBox(this, idCategorias(), aWx("--Seleccione una Categoría--"_cp), wxDefaultPosition,
                                wxSize(227, 25), 0, nullptr, wxCB_READONLY);
    caja->Add(categorias, 0, wxLEFT | wxRIGHT, 5);
    caja->Add(new wxStaticText(this, wxID_ANY, wxASCII_STR("Objetos")), 0, wxALL, 5);
    lista = new wxListBox(this, idElementos(), wxDefaultPosition, wxSize(228, 118), 0, nullptr, wxLB_HSCROLL | wxLB_ALWAYS_SB);
    caja->Add(lista, 0, wxLEFT | wxRIGHT, 5);
    auto *marco = new wxStaticBoxSizer(wxVERTICAL, this, aWx("Vista previa"));
    panelVista_ = new wxPanel(marco->GetStaticBox(), wxID_ANY, wxDefaultPosition, kVista);
    // The bitmap is a child of the panel, so the positions given to it later are relative to the
    // panel's corner.
    vista_ = new wxStaticBitmap(panelVista_, wxID_ANY, wxBitmap(kVista.x, kVista.y), wxPoint(0, 0), kVista);
    marco->Add(panelVista_, 0, wxALL, 2);
    caja->Add(marco, 0, wxALL, 5);
    auto *botones = new wxBoxSizer(wxHORIZONTAL);
    auto *insertar = new wxButton(this, wxID_ANY, wxASCII_STR("Insertar"));
    auto *cerrar = new wxButton(this, wxID_ANY, wxASCII_STR("Cerrar"));
    botones->Add(insertar, 0, wxALL, 5);
    botones->Add(cerrar, 0, wxALL, 5);
    caja->Add(botones, 0, wxALIGN_CENTER);
    SetSizerAndFit(caja);

    insertar->Bind(wxEVT_BUTTON, &GaleriaRecursos::alPulsarInsertar, this);
    cerrar->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { EndModal(wxID_CANCEL); });
    // Command events travel up from the control to the dialog, where the id tells the two sources
    // apart.
    Bind(wxEVT_COMBOBOX, &GaleriaRecursos::alSeleccionarCategoria, this, idCategorias());
    Bind(wxEVT_LISTBOX, &GaleriaRecursos::alSeleccionarElemento, this, idElementos());

    // The size must be set before the first preview is shown, since pictures are fitted to it and
    // both sides start at 0.
    anchoVista = kVista.x;
    altoVista = kVista.y;
    cargarElementos(carpeta_);
    mostrarVistaPrevia("vacio.png");
}

void GaleriaRecursos::cargarElementos(const std::string &carpeta) {
    elementos = leerElementosGaleria(carpeta);
    categorias->Clear();
    for (const std::string &c : categoriasGaleria(elementos)) categorias->Append(aWx(c));
}

void GaleriaRecursos::mostrarVistaPrevia(const std::string &fichero) {
    const std::string ruta = carpeta_ + "/" + fichero;
    wxImage imagen;
    {
        // Silences the toolkit's own messages about unreadable pictures until the block ends; a
        // failed load is handled by the substitute picture instead. If that fails as well, the
        // previous preview stays.
        wxLogNull sinAvisos;
        if (!esFichero(ruta) || !imagen.LoadFile(aWx(ruta))) imagen.LoadFile(aWx(carpeta_ + "/no_disponible.jpg"));
    }
    if (imagen.IsOk()) {
        const PuntoLienzo t = tamanoVistaPrevia(imagen.GetWidth(), imagen.GetHeight(), anchoVista, altoVista);
        if (t.x != imagen.GetWidth() || t.y != imagen.GetHeight()) imagen.Rescale(t.x, t.y);
        vista_->SetBitmap(wxBitmap(imagen));
        // Centres the picture: at 100 x 80 in a 150 x 146 area it is placed at 75 - 50 = 25 and 73
        // - 40 = 33.
        vista_->SetSize(anchoVista / 2 - t.x / 2, altoVista / 2 - t.y / 2, t.x, t.y);
    }
    Refresh();
}

void GaleriaRecursos::alSeleccionarCategoria(wxCommandEvent &) {
    lista->Clear();
    const std::string categoria = deWx(categorias->GetValue());
    for (const ElementoGaleria &e : elementos)
        if (e.categoria == categoria) lista->Append(aWx(e.nombre));
    if (lista->GetCount() == 0) return;
    lista->SetSelection(0);
    // SetSelection sends no event, so the choice has to be applied by hand.
    elegirElemento(0);
}

void GaleriaRecursos::alSeleccionarElemento(wxCommandEvent &evento) { elegirElemento(evento.GetSelection()); }

void GaleriaRecursos::elegirElemento(int i) {
    // A list box reports -1 when nothing is selected, and GetString needs a valid index.
    if (i < 0 || i >= static_cast<int>(lista->GetCount())) return;
    const std::string categoria = deWx(categorias->GetValue()), nombre = deWx(lista->GetString(static_cast<unsigned>(i)));
    // The list holds names only, so the item is found again by category and name. The loop does
    // not stop at a match: among items equal in both, the last one decides the preview and the
    // paths.
    for (const ElementoGaleria &e : elementos) {
        if (e.categoria != categoria || e.nombre != nombre) continue;
        mostrarVistaPrevia(e.vistaPrevia);
        // Both paths are cleared before one is set, so at most one is filled and an item without a
        // file leaves nothing to insert.
        rutaObjeto.clear();
        rutaPagina.clear();
        if (e.fichero.empty()) continue;
        // No separator is added here: the description's path is expected to begin with "/", as the
        // description writers produce it.
        if (e.tipo == "pag") rutaPagina = carpeta_ + e.fichero;
        else if (e.tipo == "obj") rutaObjeto = carpeta_ + e.fichero;
    }
}

void GaleriaRecursos::alPulsarInsertar(wxCommandEvent &) {
    // The dialog is not closed here, so several items can be inserted in one opening; with neither
    // path set, the button does nothing.
    if (!rutaPagina.empty()) {
        edicion_.importarPagina(rutaPagina);
    } else if (!rutaObjeto.empty()) {
        edicion_.importarObjeto(rutaObjeto);
    }
}
