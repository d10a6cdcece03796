/*
 * Edits a book's list of code or data resource paths in one shared dialog class whose handlers are
 * bound from a table of buttons. A click reaches a member function through the table, which asks
 * listaLibro() for the list, takes the undo snapshot, changes the book, marks it modified and
 * refills the rows. The snapshot has to come before the change, or undo would record the new
 * state. Row r stands for entry r + 1, because ListaTextos counts from 1, and a refill drops the
 * selection, so handlers that keep one set it again. The code pane also imports libraries, which
 * needs the book to have a folder.
 */
#include "editor/shell/ventana_recursos.h"

#include <wx/button.h>
#include <wx/listbox.h>

#include "book/recursos_libro.h"
#include "book/registro_libro.h"
#include "editor/common/ids_comandos.h"
#include "editor/shell/guardado.h"
#include "editor/shell/recursos.h"
#include "editor/shell/ventana_principal.h"
#include "engine/text.h"
#include "player/texto_wx.h"

namespace {

// Caption, system menu, minimise and close boxes; not owned by the main window.
constexpr long kEstilo = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT;
// Differs from the ids in both button tables, so the lookup by id for 226 cannot meet the list.
constexpr int kIdLista = 232;

using V = VentanaListaRecursos;
// Each row gives id, label, top edge and handler. The 226 row has none because its handler belongs
// to the derived class, and a pointer to a derived member does not convert to a base member
// pointer; the derived constructor binds it.
const V::Boton kBotonesCodigo[] = {
    {231, "Agregar", 18, &V::alPulsarAgregar},
    {230, "Eliminar", 48, &V::alPulsarEliminar},
    {226, "Librerías..."_cp, 128, nullptr},  // Ventana_Recursos::alPulsarLibrerias
    {227, "Subir", 158, &V::alPulsarSubir},
    {225, "Bajar", 188, &V::alPulsarBajar},
    {229, "Cerrar", 263, &V::alPulsarCerrar},
};
// "Cerrar" sits higher than in the code table because this pane is 295 high, not 320.
const V::Boton kBotonesDatos[] = {
    {231, "Agregar", 18, &V::alPulsarAgregar},
    {230, "Eliminar", 48, &V::alPulsarEliminar},
    {229, "Cerrar", 233, &V::alPulsarCerrar},
};

}  // namespace

// The table is read only during construction; later behaviour depends on codigo_, which picks the
// list in listaLibro().
VentanaListaRecursos::VentanaListaRecursos(VentanaPrincipal *ventana, const char *titulo, int alto, bool codigo,
                                           std::span<const Boton> botones)
    : wxDialog(ventana, wxID_ANY, aWx(titulo), wxDefaultPosition, wxSize(371, alto), kEstilo),
      ventana_(ventana), codigo_(codigo) {
    // No wxLB_SORT here: sorting would break the match between row r and entry r + 1. wxWidgets
    // deletes the control with its parent.
    lista = new wxListBox(this, kIdLista, wxPoint(14, 17), wxSize(262, 242), 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL);
    for (const Boton &b : botones) {
        auto *boton = new wxButton(this, b.id, aWx(b.etiqueta), wxPoint(289, b.y), wxSize(66, 25));
        // The member pointer is copied into the lambda, so the handler does not depend on the
        // loop's reference b.
        if (b.accion) boton->Bind(wxEVT_BUTTON, [this, accion = b.accion](wxCommandEvent &) { (this->*accion)(); });
    }
    // Handled without Skip(), so no further close handling runs and the dialog stays for the next
    // Show().
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { Hide(); });
    CentreOnParent();
}

// Points into the open book, not at a copy, so a change made through it is a change to the book.
// Handlers ask for it again on each click instead of keeping it.
ListaTextos *VentanaListaRecursos::listaLibro() {
    if (!ventana_->estado.libroAbierto) return nullptr;
    RegistroLibro *libro = ventana_->libroAbierto();
    if (!libro) return nullptr;
    return codigo_ ? &libro->recursosCodigo : &libro->recursosDatos;
}

void VentanaListaRecursos::cargarRecursos() {
    lista->Clear();
    // Three entries are read as 1, 2, 3 and land in rows 0, 1, 2. With no book open the list just
    // stays empty.
    if (const ListaTextos *l = listaLibro())
        for (int i = 1; i <= l->cantidad(); ++i) lista->Append(aWx(l->obt(i)));
}

void VentanaListaRecursos::alPulsarAgregar() {
    if (!listaLibro()) return;
    const std::vector<std::string> elegido =
        ventana_->dialogos().elegirFicheros(this, "Incluir recursos", codigo_ ? "Todos (*)|*" : "Todos (*.*)|*.*", false);
    // An empty answer returns before the snapshot, so cancelling leaves neither an undo step nor a
    // modified mark.
    if (elegido.empty()) return;
    RegistroLibro &libro = *ventana_->libroAbierto();
    ventana_->tomarInstantanea();
    // A path whose file name is listed already is refused by the model; nothing is said.
    if (codigo_)
        libro.agregarRecursoCodigo(elegido.front().c_str());
    else
        libro.agregarRecursoDato(elegido.front().c_str());
    ventana_->estModificado(true);
    cargarRecursos();
}

void VentanaListaRecursos::alPulsarEliminar() {
    ListaTextos *l = listaLibro();
    if (!l) return;
    const int r = lista->GetSelection();
    // Counted before the removal. Of 3 rows, removing row 0 selects row 0 again, removing row 2
    // selects row 1, and removing an only row selects nothing.
    const int c = static_cast<int>(lista->GetCount());
    if (r != wxNOT_FOUND) {
        ventana_->tomarInstantanea();
        l->eliminar(r + 1);
    }
    cargarRecursos();
    ventana_->estModificado(true);
    if (r == wxNOT_FOUND) return;
    // The entry that moved into the row, else the one before it.
    if (r + 1 < c)
        lista->SetSelection(r);
    else if (r > 0)
        lista->SetSelection(r - 1);
}

void VentanaListaRecursos::alPulsarSubir() {
    ListaTextos *l = listaLibro();
    const int r = lista->GetSelection();
    // Row 0 has nothing above it. The test against cantidad() guards against rows that no longer
    // match the book's list.
    if (!l || r == wxNOT_FOUND || r < 1 || r >= l->cantidad()) return;
    ventana_->tomarInstantanea();
    subirElementoLista(*l, r + 1);
    ventana_->estModificado(true);
    cargarRecursos();
    // The selection follows the moved entry, so repeated clicks keep moving the same one: from row
    // 2 it goes to row 1.
    lista->SetSelection(r - 1);
}

void VentanaListaRecursos::alPulsarBajar() {
    ListaTextos *l = listaLibro();
    const int r = lista->GetSelection();
    // The last row cannot go down: with 3 entries, r = 2 gives 3 >= 3 and returns before the
    // snapshot.
    if (!l || r == wxNOT_FOUND || r + 1 >= l->cantidad()) return;
    ventana_->tomarInstantanea();
    bajarElementoLista(*l, r + 1);
    ventana_->estModificado(true);
    cargarRecursos();
    lista->SetSelection(r + 1);
}

Ventana_Recursos::Ventana_Recursos(VentanaPrincipal *ventana)
    : VentanaListaRecursos(ventana, "Recursos de código"_cp, 320, true, kBotonesCodigo) {
    // Works only because the base constructor has already made the buttons. The table must keep a
    // row with id 226, or FindWindow returns null here.
    FindWindow(226)->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { alPulsarLibrerias(); });
}

// Passing false makes the inherited handlers edit recursosDatos.
Ventana_Recursos_Datos::Ventana_Recursos_Datos(VentanaPrincipal *ventana)
    : VentanaListaRecursos(ventana, "Recursos de datos", 295, false, kBotonesDatos) {}

int Ventana_Recursos::importarLibrerias() {
    if (!ventana_->estado.libroAbierto) return 0;
    if (ventana_->estado.carpetaLibroAbierto.empty()) ventana_->ejecutarComando(ID_GUARDAR_COMO);
    // Read after the save command, which may have just set the folder. If it is still empty, there
    // is nowhere to put the libraries and the import stops.
    const std::string carpeta = ventana_->estado.carpetaLibroAbierto;
    if (carpeta.empty()) return 0;
    switch (prepararCarpetasRecursos(carpeta)) {
    case CarpetasRecursos::SinDatos:
        ventana_->mostrarError("Error al crear el directorio de recursos de datos");
        return 0;
    case CarpetasRecursos::SinInclude:
        ventana_->mostrarError("Error al crear el directorio de recursos de código"_cp);
        return 0;
    case CarpetasRecursos::Hechas: break;
    }
    const std::vector<std::string> elegido =
        ventana_->dialogos().elegirFicheros(this, "Abrir Recurso", "Recurso (*.conf)|*.conf|Todos (*)|*", false);
    if (elegido.empty()) return 0;
    ventana_->tomarInstantanea();
    // The leading :: is needed, since the member of the same name would hide the free function.
    // The book is marked modified only when the count is above zero, yet 1 is returned below even
    // for a count of zero.
    if (::importarLibrerias(*ventana_->libroAbierto(), carpeta, rutaAbsoluta(elegido.front())) > 0)
        ventana_->estModificado(true);
    cargarRecursos();
    return 1;
}
