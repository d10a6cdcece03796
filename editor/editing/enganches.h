// What editing asks of the rest of the editor that lives elsewhere (the book explorer, the
// script and variables editors, the file commands, page import, resource management). The
// owner of each fills its hook when the main window is built; an empty hook is passed over,
// except the Save hook, whose absence editing covers itself (Edicion::guardarLibro).
#pragma once

#include <functional>
#include <string>

struct EnganchesEdicion {
    std::function<void()> cargarExplorador;         // rebuild the book explorer
    std::function<void()> seleccionarEnExplorador;  // select the current node, no reaction
    std::function<void()> actualizarEditorScript;   // reload the script editor when shown
    std::function<void()> actualizarEditorVariables;
    // The script editor shows the book's script (title "Libro"), when it is shown.
    std::function<void()> mostrarScriptLibro;
    // The book explorer's page menu, popped up over the canvas at the mouse.
    std::function<void()> mostrarMenuPagina;
    // Save: true when the book was written (a failure is reported by the save itself).
    std::function<bool()> guardarLibro;
    // Resource management (command 17).
    std::function<void()> gestionarRecursos;
    // Reads a page file into the open book (page import).
    std::function<void(const std::string &fichero)> importarPagina;
};
