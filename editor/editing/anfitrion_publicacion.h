// What the publishing (publicacion_libro.h) needs of the window that holds it, and nothing
// more: the editor's state and the book it edits, the window its boxes and tool windows
// belong to, the script editor's host, the save that comes before a preview or a bind, the
// messages pane, and the panes that follow when a report selects a script or the book is
// read again. The editor's main window implements it; the publishing names no window of the
// shell, and its library does not link the shell's.
//
//     class Ventana : public wxFrame, public AnfitrionPublicacion { ... };   // the main window
//     publicacion = std::make_unique<PublicacionLibro>(*this);
#pragma once

#include <string>

class AnfitrionScript;
class RegistroLibro;
class wxWindow;
struct EstadoEditor;

class AnfitrionPublicacion {
public:
    virtual ~AnfitrionPublicacion() = default;

    // ---- What the publishing works on; each lives as long as the host ----
    // The selection and flags (editor/common/estado_editor.h).
    virtual EstadoEditor &estadoEditor() = 0;
    // The book the editor edits (empty while none is open).
    virtual RegistroLibro &libroEditado() = 0;
    // The owner of the publishing's boxes, of the script editor window and the bind dialog.
    virtual wxWindow &ventana() = 0;
    // What the script editor window asks of the main window.
    virtual AnfitrionScript &anfitrionScript() = 0;

    // ---- The book ----
    // Saves the book as the Save command does (Save as for a book never saved; a failure
    // is reported there and leaves the book modified).
    virtual void guardar() = 0;
    // Reads the book again from its file (an assistant changed it) and shows it as a load
    // does: its first page, else the book node.
    virtual void releerLibro(const std::string &ruta) = 0;

    // ---- The panes ----
    // Menus, tools, the canvas, the grid and the variables editor follow the selection
    // just set in the state (the page and object a report pointed at, or the book).
    virtual void aplicarSeleccion() = 0;
    // The current page on the canvas (centred), the explorer rebuilt with its node selected.
    virtual void mostrarPaginaActual() = 0;
    // The behaviour editor follows the selection when it is shown.
    virtual void actualizarEditorIconico() = 0;
    // The messages pane: a line appended after a line break (none before the pane's first
    // line), in the colour of ordinary lines or of failures; and the pane emptied. CP1252.
    virtual void agregarMensaje(const std::string &texto) = 0;
    virtual void agregarError(const std::string &texto) = 0;
    virtual void limpiarMensajes() = 0;
};
