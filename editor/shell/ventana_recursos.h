// The two resource panes: Ventana_Recursos ("Recursos de código": the include files, with
// "Librerías...", "Subir" and "Bajar") and Ventana_Recursos_Datos ("Recursos de datos").
// Modeless, made once by the main window and centred on it, closing only hides them. They
// keep no copy of the paths: the list is refilled from the book after each change, which
// takes effect in the book at once (after an undo snapshot) and marks it modified. Both are
// one list pane with a table of buttons.
//
//     v->ventanaRecursos->cargarRecursos();
//     v->ventanaRecursos->Show();
#pragma once

#include <span>

#include <wx/dialog.h>

class ListaTextos;
class VentanaPrincipal;
class wxListBox;

class VentanaListaRecursos : public wxDialog {
public:
    // Empties the list and appends every path of the book's list, as stored.
    void cargarRecursos();

    wxListBox *lista = nullptr;

    // The buttons' work ("Agregar", "Eliminar", "Subir", "Bajar", "Cerrar").
    void alPulsarAgregar();
    void alPulsarEliminar();
    void alPulsarSubir();
    void alPulsarBajar();
    void alPulsarCerrar() { Hide(); }

    struct Boton {
        int id;
        const char *etiqueta;
        int y;
        void (VentanaListaRecursos::*accion)();
    };

protected:
    VentanaListaRecursos(VentanaPrincipal *ventana, const char *titulo, int alto, bool codigo,
                         std::span<const Boton> botones);
    // The book's list this pane edits; null while no book is open.
    ListaTextos *listaLibro();

    VentanaPrincipal *ventana_;
    bool codigo_;
};

class Ventana_Recursos : public VentanaListaRecursos {
public:
    explicit Ventana_Recursos(VentanaPrincipal *ventana);
    void alPulsarLibrerias() { importarLibrerias(); }
    // Asks for a resource configuration (saving a never-saved book first) and imports its
    // libraries into "datos/include" (recursos.h): 1 when it ran to its end, 0 when it
    // stopped early (no folder, a folder that could not be made, the dialog cancelled).
    int importarLibrerias();
};

class Ventana_Recursos_Datos : public VentanaListaRecursos {
public:
    explicit Ventana_Recursos_Datos(VentanaPrincipal *ventana);
};
