// The open book, apart from the windows that show it: the book model, the program text
// generated from it, the navigator that moves the page view through its pages, and the
// book's change sink (book/cambios.h) through which the views learn what changed.
//
// The program owns one session for its whole run (the runtime's application, the
// editor's main window) and hands it to the page view it makes; the page view only refers
// to it, and connects itself as the view the navigator moves for as long as it lives. A
// session outlives its page view, as a document outlives its views. No toolkit here: the
// driver and the tests use a session without a window.
//
//     Sesion sesion;
//     auto *vista = new Proyector(padre, sesion, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
//     sesion.libro().abrir("libro.qbk", false);
//     sesion.navegador().irAPagina(1, 1, 0, 1);  // the navigator moves `vista`
#pragma once

#include <memory>

#include "book/cambios.h"
#include "book/registro_libro.h"
#include "book/texto_programa.h"
#include "player/navegador.h"

class Sesion {
public:
    Sesion();
    ~Sesion();
    Sesion(const Sesion &) = delete;
    Sesion &operator=(const Sesion &) = delete;

    RegistroLibro &libro() { return libro_; }
    const RegistroLibro &libro() const { return libro_; }
    TextoPrograma &textoPrograma() { return textoPrograma_; }
    CambiosLibro &cambios() { return cambios_; }

    // The navigator moves the view connected last (a page view connects itself when it is
    // made and goes when it does); a new view gets a new navigator, whose first navigation
    // is again the run's first.
    void conectarVista(VistaPaginas &vista);
    // The view is going: its navigator with it. Another view than the connected one changes
    // nothing.
    void desconectarVista(const VistaPaginas &vista);
    bool hayVista() const { return vista_ != nullptr; }
    // The navigator of the connected view; there must be one (hayVista).
    Navegador &navegador() { return *navegador_; }

private:
    // The book first: the program text and the navigator refer to it.
    RegistroLibro libro_;
    TextoPrograma textoPrograma_;
    CambiosLibro cambios_;
    const VistaPaginas *vista_ = nullptr;
    std::unique_ptr<Navegador> navegador_;
};
