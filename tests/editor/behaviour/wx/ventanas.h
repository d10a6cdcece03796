// What the window tests of the behaviour editor share: the toolkit started once for the
// binary, the modal-dialog answerer, input through the toolkit's action simulator, and a
// fixture with the real EditorIconico over a small book in a temporary folder.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include "editor/behaviour/editor_iconico.h"
#include "tests/editor/behaviour/libro_prueba.h"
#include "tests/support/temp_folder.h"
#include "tests/support/toolkit.h"

class wxListCtrl;

// Answers every modal dialog in turn. An answer returns a code to end the dialog without
// showing it, or wxID_NONE to let it run (and then drives it from a CallAfter).
class Contestador : public wxModalDialogHook {
public:
    using Respuesta = std::function<int(wxDialog *)>;
    void esperar(Respuesta r) { respuestas_.push_back(std::move(r)); }
    // An answer for the dialog that opens next, before those already waiting.
    void esperarPrimero(Respuesta r) { respuestas_.push_front(std::move(r)); }
    // A message box: its text and title are kept, OK is the answer.
    void esperarMensaje();
    bool vacio() const { return respuestas_.empty(); }
    std::vector<std::string> mensajes;  // "title|text" of the message boxes answered, UTF-8

protected:
    int Enter(wxDialog *dialogo) override;
    void Exit(wxDialog *) override {}

private:
    std::deque<Respuesta> respuestas_;
};

// Lets the toolkit handle what is pending for about `ms` milliseconds.
inline void procesar(int ms = 100) { procesarToolkit(ms); }
// A real click (XTest) in the middle of a window, or on a row of a list.
void clic(wxWindow *ventana);
void clicFila(wxListCtrl *lista, long fila);
// A button press delivered as the toolkit delivers it, at once (for use inside a modal run).
void pulsar(wxWindow *dialogo, int id);
// The window of an id or a window name under a parent.
wxWindow *hijo(wxWindow *padre, int id);
wxWindow *hijoPorNombre(wxWindow *padre, const char *nombre);
// The texts of a list's rows, UTF-8.
std::vector<std::string> filas(wxListCtrl *lista);

class EditorPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "Comportamiento" of the page: the page current, no object, shown, refreshed, centred.
    void mostrarPagina();
    // Chooses a category (combo selection as the author makes it) and an action by name.
    void elegirAccion(int categoria, const char *accion);
    // Clicks the event row of that name.
    void elegirEvento(const char *evento);
    void pulsarEditor(int id);  // a real click on a button of the editor
    ListaAcciones &accionesPagina(int e) { return libro.obtPagina(1)->acciones[e]; }
    // Saves the book in its folder and reads it back into `leido`.
    void guardarYLeer(RegistroLibro &leido);

    TempFolder temporal;
    std::filesystem::path carpeta = temporal.path;
    RegistroLibro libro;
    AnfitrionPrueba anfitrion;
    EditorIconico *editor = nullptr;
    Contestador contestador;
};
