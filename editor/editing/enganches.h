// What editing asks of the rest of the editor that lives elsewhere (the explorer's page menu,
// page import). The main window fills each hook when it makes its editing
// (VentanaPrincipal::crearEdicion); an empty hook is passed over.
#pragma once

#include <functional>
#include <string>

struct EnganchesEdicion {
    // The book explorer's page menu, popped up over the canvas at the mouse.
    std::function<void()> mostrarMenuPagina;
    // Reads a page file into the open book (page import).
    std::function<void(const std::string &fichero)> importarPagina;
};
