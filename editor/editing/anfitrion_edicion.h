// What the editing (edicion.h) needs of the window that holds it, and nothing more: the
// editor's state, the open book's session, the page canvas and the property grid it works
// on, the window its dialogs belong to, the one call after each change of the book, and the
// panes it refreshes after a command. The editor's main window implements it; the editing
// names no window of the shell, and its library does not link the shell's.
//
//     class Ventana : public wxFrame, public AnfitrionEdicion { ... };   // the main window
//     edicion = std::make_unique<Edicion>(*this);                        // in its constructor
//     // in Edicion, after an object was added to the current page through the model:
//     anfitrion_.libroCambiado(Cambio::dePagina(estado_.paginaActual));
//     anfitrion_.cargarExplorador();
#pragma once

#include <string>

#include "book/cambios.h"

class Proyector;
class Sesion;
class wxPropertyGrid;
class wxWindow;
struct EstadoEditor;

class AnfitrionEdicion {
public:
    virtual ~AnfitrionEdicion() = default;

    // ---- What the editing works on; each lives as long as the host ----
    // The selection, the clipboard, the flags (editor/common/estado_editor.h).
    virtual EstadoEditor &estadoEditor() = 0;
    // The open book: its model and the navigator that moves the canvas (player/sesion.h).
    virtual Sesion &sesionLibro() = 0;
    // The page canvas: the player's page view in its editor build, the session's view.
    virtual Proyector &proyector() = 0;
    virtual wxPropertyGrid &rejilla() = 0;
    // The owner of the editing's dialogs; the grid and text events of the controls on the
    // canvas travel up to it.
    virtual wxWindow &ventana() = 0;

    // ---- Changes of the book ----
    // Before a change: the book as it is becomes an undo step. Changes made in a row from
    // one control pass the same nonzero `grupo` and share the first one's step.
    virtual void tomarInstantanea(int grupo = 0) = 0;
    // After a change made through the model's setters and operations, said as the session's
    // change sink says it (book/cambios.h; a removed record as a change of what held it):
    // the refresh every change needs, which today is the modified flag (the Save tool and
    // item follow it). The views of the book that a command changes are refreshed by that
    // command, below; the host may hand the change on to the sink once its views follow
    // the sink alone.
    virtual void libroCambiado(const Cambio &cambio) = 0;
    // Saves the book as the Save command does (Save as for a book never saved; a failure
    // is reported there and leaves the book modified).
    virtual void guardar() = 0;
    // Gathers every file of the book into its folder, as the resource management command
    // does (a never-saved book is saved first).
    virtual void reunirRecursos() = 0;
    // Brings a page file in as the book's last page (a gallery page): a never-saved book
    // is saved first; without a folder nothing is read.
    virtual void importarPaginaGaleria(const std::string &fichero) = 0;

    // ---- The panes that show the book and the selection ----
    // The book explorer rebuilt from the book (nothing selected), and its node of the
    // selection selected without the selection's reaction.
    virtual void cargarExplorador() = 0;
    virtual void seleccionarEnExplorador() = 0;
    // The book becomes the selection, every pane following.
    virtual void seleccionarLibro() = 0;
    // The behaviour, variables and script editors follow the selection (the script and
    // behaviour editors let go of records the model dropped).
    virtual void actualizarEditorIconico() = 0;
    virtual void actualizarEditorVariables() = 0;
    virtual void actualizarEditorScript() = 0;
    // Menus and the main toolbar enabled for an editor state (ESTADO_*, HERRAMIENTAS_* of
    // editor/common/ids_comandos.h).
    virtual void actualizarMenusYHerramientas(int menus, int herramientas) = 0;
    // The toggled tools of the object toolbar released.
    virtual void soltarHerramientasObjeto() = 0;
    // The canvas sized to the page (estado.anchoPagina, altoPagina) and centred.
    virtual void centrarProyector() = 0;
    // The object context menu and the explorer's page menu, popped up over the canvas at
    // the mouse; the chosen command runs as a click on it would.
    virtual void mostrarMenuObjeto() = 0;
    virtual void mostrarMenuPagina() = 0;
};
