// The book explorer: the tree of the open book (the book, its pages in order, each page's
// objects in order), rebuilt whole from the book model by the main window after every
// change of the book's structure. Each node carries its key (reglas_explorador.h); the
// main window keeps, per rebuild, the node and record of every page and object, and reacts
// to the tree's events (selection, Delete key, drag and drop: explorador.cpp). The tree's
// right button pops up the menu of the current selection: the book's, a page's, or the
// object context menu.
//
//     auto *e = new ExploradorLibro(ventana, ID_EXPLORADOR_LIBRO, wxPoint(0, 50), wxSize(160, 300));
#pragma once

#include <string>
#include <vector>

#include <wx/treectrl.h>

class VentanaPrincipal;
class wxImageList;
class wxMenu;
class wxMenuItem;
struct RegistroObjeto;
struct RegistroPagina;

// The key of a node.
class MiTreeItemData : public wxTreeItemData {
public:
    explicit MiTreeItemData(std::string c) : clave(std::move(c)) {}
    std::string clave;
};

class ExploradorLibro : public wxTreeCtrl {
public:
    ExploradorLibro(VentanaPrincipal *ventana, wxWindowID id, const wxPoint &posicion, const wxSize &tamano);
    ~ExploradorLibro() override;

    VentanaPrincipal *ventana;
    wxMenu *menuPagina = nullptr;  // owned by the explorer
    wxMenuItem *itemPegar = nullptr;
    wxMenu *menuLibro = nullptr;
    // The nodes and records of the last rebuild, by page number and object number (1-based;
    // entry 0 unused): sized at each rebuild.
    struct NodoPagina {
        wxTreeItemId nodo;
        RegistroPagina *pagina = nullptr;
        std::vector<std::pair<wxTreeItemId, RegistroObjeto *>> objetos;
    };
    std::vector<NodoPagina> nodos;

    // The key of a node; "" for a node without one.
    std::string claveDe(const wxTreeItemId &nodo) const;

    // The page menu (Paste enabled while an object is copied), popped up over `sobre` at
    // the mouse: the explorer's own right press, or the canvas's.
    void mostrarMenuPagina(wxWindow *sobre);

private:
    void alPulsarBotonDerecho(wxMouseEvent &evento);
    // The icon list, loaded once (a missing picture is a blank one, so indexes stay).
    void cargarIconos();
};
