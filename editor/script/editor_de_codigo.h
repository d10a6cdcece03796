// A second, plain editor for the script of the book, of a page or of an object: a frame
// with a text box (no highlighting, no completion; the toolkit's styled text control set
// up as plain text, which gives undo and redo), "Aplicar" and "Cerrar", and menus to open
// and export files and to search. Nothing opens it; the main window may own one:
//
//     auto *e = new EditorDeCodigo(principal, anfitrion);
//     e->estTitulo("Libro");
//     e->cargarScript(AMBITO_LIBRO);
//     e->Show();
//
// It stores scripts only through the book model's setters, and looks its page or object up
// in the book again before each apply (a record removed meanwhile counts as none).
#pragma once

#include <string>

#include <wx/frame.h>

#include "editor/script/anfitrion_script.h"

class wxStyledTextCtrl;

enum IdEditorDeCodigo : int {
    ID_EDC_ABRIR = 247,
    ID_EDC_EXPORTAR = 248,
    ID_EDC_APLICAR = 249,
    ID_EDC_CERRAR = 250,
    ID_EDC_DESHACER = 251,
    ID_EDC_REHACER = 252,
    ID_EDC_COPIAR = 253,
    ID_EDC_CORTAR = 254,
    ID_EDC_PEGAR = 255,
    ID_EDC_SELECCIONAR_TODO = 256,
    ID_EDC_LIMPIAR = 257,
    ID_EDC_BUSCAR = 258,
    ID_EDC_BUSCAR_SIGUIENTE = 259,
};

class EditorDeCodigo : public wxFrame {
public:
    EditorDeCodigo(wxWindow *padre, AnfitrionScript &anfitrion, wxWindowID id = wxID_ANY,
                   const wxPoint &posicion = wxDefaultPosition, const wxSize &tamano = wxDefaultSize,
                   long estilo = wxDEFAULT_FRAME_STYLE);

    void estTitulo(const std::string &nombre);
    // Scope 0 the book (no record), 1 a page, 2 an object.
    void cargarScript(int ambito, RegistroPagina *pagina = nullptr, RegistroObjeto *objeto = nullptr);
    void aplicar();
    void cerrar();
    void abrirFichero();
    void exportar();
    void buscar();
    void buscarSiguiente();
    // Position of the next occurrence of the search word, starting one past the insertion
    // point (case-sensitive, byte by byte); -1 when none, or when the word is empty.
    int buscarEnTexto() const;

    wxStyledTextCtrl *texto() const { return texto_; }
    bool modificado() const;
    const std::string &palabraBuscada() const { return palabra_; }

private:
    AnfitrionScript &anfitrion_;
    wxStyledTextCtrl *texto_ = nullptr;
    int ambito_ = 0;
    RegistroPagina *pagina_ = nullptr;
    RegistroObjeto *objeto_ = nullptr;
    std::string palabra_;
    bool exportado_ = false;  // an export marks the text modified until it is stored or reloaded

    void crearControles();
    void crearMenus();
    void alPulsarTecla(wxKeyEvent &evento);
    void sinCambios();
    bool preguntarSiGuardar();
    void seleccionarEncontrado(int posicion);
};
