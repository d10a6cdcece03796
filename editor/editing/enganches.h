// What editing asks of the rest of the editor that lives elsewhere (the explorer's page menu,
// page import, resource management). The main window fills each hook when it makes its
// editing (VentanaPrincipal::crearEdicion); an empty hook is passed over.
#pragma once

#include <functional>
#include <string>

struct EnganchesEdicion {
    // The book explorer's page menu, popped up over the canvas at the mouse.
    std::function<void()> mostrarMenuPagina;
    // Resource management (command 17).
    std::function<void()> gestionarRecursos;
    // Reads a page file into the open book (page import).
    std::function<void(const std::string &fichero)> importarPagina;
};
