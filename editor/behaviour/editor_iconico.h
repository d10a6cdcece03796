// The behaviour editor window: for the current page or any of its objects it lists the
// events of its kind, the actions of a category and the actions linked to the chosen event,
// and its buttons link, edit, move and remove them through parameter dialogs. A view over
// ModeloComportamiento: handlers hand the author's choices to the model and show its answers.
//
// The main window builds it once and keeps it hidden until a "Comportamiento" command:
//   auto *e = new EditorIconico(this, anfitrion);   // hidden
//   e->Show(); e->actualizar(); e->Centre(wxBOTH);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "editor/behaviour/modelo_comportamiento.h"

class wxButton;
class wxComboBox;
class wxImageList;
class wxListBox;
class wxListCtrl;
class wxListEvent;
class wxStaticText;

class EditorIconico : public wxDialog {
public:
    EditorIconico(wxWindow *padre, AnfitrionComportamiento &anfitrion, wxWindowID id = 1,
                  const wxPoint &posicion = wxDefaultPosition, const wxSize &tamano = wxDefaultSize,
                  long estilo = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT);
    ~EditorIconico() override;

    // Refreshes the window for the main window's current page or object.
    void actualizar();
    // Fills any list with the events of an object kind (0..12) or of the page (13); the
    // list shows its pictures from an image list filled by cargarIconosEventos. The script
    // editor's events panel uses both.
    static void cargarEventos(wxListCtrl *lista, int tipo);
    static void cargarIconosEventos(wxImageList *imagenes, const std::string &carpetaAplicacion);

    void cargarCategorias();
    void cargarPaginaObjetos();
    void cargarEnlaces();
    int obtIndiceEvento() const { return modelo_.obtIndiceEvento(); }
    int obtFilaAccion() const { return modelo_.obtFilaAccion(); }

    // ---- What the parameter dialogs call back ----
    // Fills a chooser with the entries of the filter and selects the one the stored text
    // names; answers that entry (-1 none).
    int cargarListaObjetos(wxListBox *lista, const std::string &valor, int filtro);
    void agregarAccion(int fila, const std::vector<std::string> &textos);
    void reemplazarAccion(int fila, const std::vector<std::string> &textos);
    AnfitrionComportamiento &anfitrion() { return modelo_.anfitrion(); }
    ModeloComportamiento &modelo() { return modelo_; }

private:
    void crearControles();
    void seleccionarPaginaObjeto();
    void seleccionarCategoria();
    void seleccionarEvento(long fila);
    void seleccionarAccion(long fila);
    void seleccionarEnlace(long fila);
    void enlazarAccion();
    void editarAccion();
    void eliminarAccion();
    void moverAccion(bool arriba);
    void abrirDialogo(const PeticionDialogo &peticion);
    // Selects a row as the author's click would, running its handler exactly once.
    void seleccionarFila(wxListCtrl *lista, long fila, void (EditorIconico::*manejador)(long));

    ModeloComportamiento modelo_;
    std::unique_ptr<wxImageList> imagenesEventos_;
    wxComboBox *paginaObjeto_ = nullptr;
    wxComboBox *categoria_ = nullptr;
    wxListCtrl *eventos_ = nullptr;
    wxListCtrl *acciones_ = nullptr;
    wxListCtrl *enlaces_ = nullptr;
    wxStaticText *descripcion_ = nullptr;
    bool seleccionPorPrograma_ = false;
};
