// The resource gallery's dialog: a category, its items, the chosen item's preview, and
// "Insertar", which brings the item into the open book (a page through page import, an
// object into the current page). Built anew by each opening; the items are read once then.
#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

#include "editor/editing/galeria.h"

class Edicion;
class wxComboBox;
class wxListBox;
class wxPanel;
class wxStaticBitmap;

// The gallery folder: "galeria" in the application folder.
std::string carpetaGaleria();

class GaleriaRecursos : public wxDialog {
public:
    GaleriaRecursos(wxWindow *padre, Edicion &edicion, const std::string &carpeta);

    // The control ids, drawn once and kept.
    static wxWindowID idCategorias();
    static wxWindowID idElementos();

    std::vector<ElementoGaleria> elementos;
    std::string rutaObjeto;  // the chosen item's object file, or ""
    std::string rutaPagina;  // the chosen item's page file, or ""
    int anchoVista = 0;
    int altoVista = 0;
    wxComboBox *categorias = nullptr;
    wxListBox *lista = nullptr;

    void cargarElementos(const std::string &carpeta);
    void mostrarVistaPrevia(const std::string &fichero);
    void alSeleccionarCategoria(wxCommandEvent &evento);
    void alSeleccionarElemento(wxCommandEvent &evento);
    void alPulsarInsertar(wxCommandEvent &evento);

private:
    void elegirElemento(int i);

    Edicion &edicion_;
    std::string carpeta_;
    wxPanel *panelVista_ = nullptr;
    wxStaticBitmap *vista_ = nullptr;
};
